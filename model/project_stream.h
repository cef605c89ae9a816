// The project file as its section routines see it.
//
// Project files, master tables and the roof and overview readers share this stream. Reading
// works on the whole file held in memory, with fscanf-like conversions and whole-line text
// input; writing gathers the text in memory and hands it to an open file in large blocks.
// Numbers always go through the C locale, and every line is written with "\r\n".
#pragma once

#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Append a number as printf writes it in the C locale with "%d" (and "%hd" of a short),
// "%g" and "%f", byte for byte, without the cost of a format.
void append_integer(std::string& text, long value);
void append_general(std::string& text, double value);
void append_fixed(std::string& text, double value);

// The same into `out`, which has room for 24 bytes; the end of what was written. Of "%g" only
// the values written straight from their six digits (0, and 1e-4 up to 1e6 but for a few
// near-halves: most of a file's reals); null for the others, which append_general writes.
char* format_integer(char* out, long value);
char* format_general_briefly(char* out, double value);

// Whether `number`, its sign left off, is spelled as a decimal number (digits with a point
// and an exponent) and not in the hexadecimal form strtod also reads; what follows the first
// character is not looked at beyond that.
bool is_decimal_spelling(std::string_view number);

// Whether a text field of field_size bytes holds `text` whole: at most field_size - 1 bytes,
// and no NUL byte, which would end it early.
bool fits_text_field(const std::string& text, std::size_t field_size);

// Stores `text` in a slot of `slot_size` bytes, cut to slot_size - 1 bytes without splitting
// a double-byte character.
void store_text(const std::string& text, char* slot, std::size_t slot_size);
template <std::size_t N>
void store_text(const std::string& text, char (&slot)[N]) {
    store_text(text, slot, N);
}

class project_stream {
public:
    // A stream that reads `content`, the bytes of a file.
    explicit project_stream(std::string content);
    // A stream that writes to `output`, which the caller opened and closes; what is still
    // gathered is written out when the stream ends.
    explicit project_stream(FILE* output);
    // A stream that writes into memory: what it writes is added to `written`, which
    // outlives the stream, at the latest when the stream ends or is asked failed().
    static project_stream writing_into(std::string& written);
    // A stream into memory for a check of the numbers alone, which writes only what can hide a
    // number that is no number: the reals of numeric lines are not written but looked at
    // (lines_with_no_number), whole numbers are left out where a writer knows them to be
    // whole, and the text of a text line, which names things, is left out (a ":" and the
    // line end stay); of a dead load's finish line only its numbers are written. Every
    // line is still ended where it would be, so the text holds the same lines.
    static project_stream checking_numbers_into(std::string& written);
    ~project_stream();
    project_stream(project_stream&& other) noexcept;
    project_stream& operator=(project_stream&&) = delete;

    // Opens `path` (CP932) for reading only and takes its whole content; none when the file
    // cannot be opened or read.
    static std::optional<project_stream> open_for_reading(const std::string& path);

    // Reading.

    // Like fscanf: %d (int*), %hd (short*), %f %g %e (float*), %lf %lg %le (double*); white
    // space in the format, "\n" included, skips all white space, line ends too (of a
    // project file, see take_values_whole, only "\n" goes past a line end); any other
    // character must match. Returns the number of values stored, or -1 (EOF) when the input
    // ends before the first. A failed conversion (no number, or an integer outside its
    // field's range) consumes only the white space before it, leaves its field unchanged
    // and, unless the content has ended, is noted as a refused value.
    int scan(const char* format, ...) __attribute__((format(scanf, 2, 3)));
    // One number, as scan reads it with "%hd", "%d", "%f" and "%lf", without the cost of a
    // format: white space skipped, false when none converts (the field is then unchanged).
    bool read_number(short& value);
    bool read_number(int& value);
    bool read_number(float& value);
    bool read_number(double& value);
    // The rest of the current line, without its line end (a real "\r\n" or "\n" only).
    // False at the end of the file.
    bool read_line(std::string& line);
    // Reads a line like read_line, drops its first `skip` bytes (1 for a ":" text line) and
    // stores the rest in `slot`, cut to slot_size - 1 bytes on a character boundary.
    // False at the end of the file, with the slot unchanged. Of a project file (see
    // take_values_whole) a ":" line must start with its colon and its text fit the slot
    // whole, or the line is refused (false, the slot unchanged): a text cut here would be
    // saved otherwise.
    bool read_text(char* slot, std::size_t slot_size, std::size_t skip);
    // The same for a text slot of fixed size.
    template <std::size_t N>
    bool read_text(char (&slot)[N], std::size_t skip = 0) {
        return read_text(slot, N, skip);
    }
    // The rest of the current line, without its line end, left unread (empty at the end).
    std::string_view line_ahead() const;
    // Consumes the rest of the current line through its line end, and nothing more: the
    // text line after a numeric line keeps its leading blanks.
    void end_line();
    // True when everything has been read.
    bool at_end() const { return position_ >= content_.size(); }
    // True when a read wanted a number, a text or a line after everything had been read:
    // the file ended before what its reader expected.
    bool read_past_end() const { return read_past_end_; }
    // True when the content is empty or its last byte ends a line, as a written file's does.
    bool ends_with_line_end() const { return content_.empty() || content_.back() == '\n'; }
    // From now on a number converts only whole, as the project file's numbers do: it must end
    // at white space or at the end of the content ("0.5" is no whole number, "1e" no real),
    // and a real must be a decimal number or one of the words nan, inf and infinity ("0x1C2"
    // and "nan(1)" are none) and lie within its type's range ("1e39" is no float). And every
    // line is read as a line: a number is looked for on the current line alone (one missing
    // at its end is refused there), and a "\n" of scan's format ends the line, which must
    // hold nothing more (a value too many is refused there, and the rest of the line dropped).
    void take_values_whole() { whole_values_ = true; }
    bool takes_values_whole() const { return whole_values_; }
    // Where the stream stands in the content: a place refuse_value_at can name.
    std::size_t position() const { return position_; }
    // Notes a value at `position` that its reader cannot take (it does not scan as its kind,
    // or lies outside what the building can have); the first one noted is kept.
    void refuse_value_at(std::size_t position) {
        if (!refused_value_) refused_value_ = position;
    }
    // Where the first value refused stands, if any was.
    std::optional<std::size_t> refused_value() const { return refused_value_; }
    // A master table's stream refuses nothing: a value outside its field's set is taken as
    // the field's value before it (the new project's) and noted.
    void take_defaults_outside_sets() { defaults_outside_sets_ = true; }
    bool takes_defaults_outside_sets() const { return defaults_outside_sets_; }
    // Notes a value at `position` that a master table's stream took as its field's value
    // before it; the first one noted is kept.
    void note_value_taken_as_default(std::size_t position) {
        if (!value_taken_as_default_) value_taken_as_default_ = position;
    }
    std::optional<std::size_t> value_taken_as_default() const { return value_taken_as_default_; }
    // The line of the content at `position`, counted from 1 at the line starting at `from`.
    int line_number(std::size_t from, std::size_t position) const;

    // Writing.

    // Like printf in the C locale (floats are widened, so "%g" takes them); each "\n" is
    // written as "\r\n". A write error marks the stream failed.
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // Writes `text`, which holds no line end, and "\r\n".
    void write_line(const std::string& text);
    // Writes `text` as it stands, line ends and all.
    void write_text(std::string_view text);
    // Writing in place: room for `size` bytes (at most room_limit) where the stream gathers
    // what it writes. The caller puts its bytes there and hands the end of them to
    // gathered_up_to before it writes anything else.
    static constexpr std::size_t room_limit = 4096;
    char* room_for(std::size_t size) {
        if ((output_ || written_) && gathered_size_ + size <= block_size_)
            return gathered_.get() + gathered_size_;
        return room_after_writing_out(size);
    }
    void gathered_up_to(const char* end) {
        gathered_size_ = static_cast<std::size_t>(end - gathered_.get());
    }
    // Writes out what is gathered, then tells whether a write has failed (or was attempted
    // on a reading stream).
    bool failed();

    // A stream from checking_numbers_into: what a writer need not write, it may leave out.
    bool checks_numbers() const { return checks_numbers_; }
    // Looks at a real the stream does not write: the line it stands on is remembered when it
    // is no number.
    void look_at_real(double value) {
        if (!std::isfinite(value)) note_line_with_no_number();
    }
    // Whether a real looked at was no number.
    bool no_number_seen() const { return !lines_with_no_number_.empty(); }
    // The lines of the text written, counted from 0, on which a real looked at was no
    // number, in order.
    const std::vector<int>& lines_with_no_number() const { return lines_with_no_number_; }
    // Whether the next byte written starts a line (of a stream into memory: a stream into a
    // file takes what it has written out as ending one).
    bool at_line_start() const;

private:
    // One conversion of scan into the next argument; false when it fails.
    bool convert(char size, char conversion, va_list& arguments);
    bool scan_integer(long lowest, long highest, long& value);
    template <typename Integer>
    bool read_integer(Integer& value);
    template <typename Real>
    bool read_real_number(Real& value);
    void skip_white_space();
    // Whether the stream stands at a line end ("\n" or "\r\n").
    bool at_line_end() const;
    // Skips white space up to a line end, not past it.
    void skip_blanks();
    // A "\n" of scan's format: skips white space, and of a project file goes past the line
    // end that must follow the values.
    void skip_to_next_line();
    void note_line_with_no_number();
    // Skips white space; false, and the end noted, when nothing follows it.
    bool skip_to_value();
    // Adds bytes to the text gathered for writing, written out in large blocks.
    void gather(const char* bytes, std::size_t size);
    void write_out();
    // room_for when the gathered bytes must be written out first (or the stream reads).
    char* room_after_writing_out(std::size_t size);

    // What is gathered is written out whenever the next bytes would not fit in this.
    static constexpr std::size_t write_block_size = 1 << 20;
    // A stream into memory hands on its text in smaller blocks: it is made for one section
    // or one check at a time.
    static constexpr std::size_t memory_block_size = 4 * room_limit;

    std::string content_;
    std::size_t position_ = 0;
    bool read_past_end_ = false;
    std::optional<std::size_t> refused_value_;
    std::optional<std::size_t> value_taken_as_default_;
    bool defaults_outside_sets_ = false;
    bool whole_values_ = false;
    FILE* output_ = nullptr;
    std::string* written_ = nullptr;  // the memory a stream from writing_into writes to
    std::unique_ptr<char[]> gathered_;  // block_size_ bytes
    std::size_t block_size_ = write_block_size;
    std::size_t gathered_size_ = 0;
    bool failed_ = false;
    bool checks_numbers_ = false;
    std::vector<int> lines_with_no_number_;
};
