// The project file as its section routines see it.
//
// Project files, master tables and the roof and overview readers share this stream. Reading
// works on the whole file held in memory, with fscanf-like conversions and whole-line text
// input; writing goes to an open file with printf-like formats. Numbers always go through
// the C locale, and every line is written with "\r\n".
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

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
    // A stream that writes to `output`, which the caller opened and closes.
    explicit project_stream(FILE* output);

    // Opens `path` (CP932) for reading only and takes its whole content; none when the file
    // cannot be opened or read.
    static std::optional<project_stream> open_for_reading(const std::string& path);

    // Reading.

    // Like fscanf: %d (int*), %hd (short*), %f %g %e (float*), %lf %lg %le (double*); white
    // space in the format, "\n" included, skips all white space, line ends too; any other
    // character must match. Returns the number of values stored, or -1 (EOF) when the input
    // ends before the first. A failed conversion (no number, or an integer outside its
    // field's range) consumes only the white space before it and leaves its field unchanged.
    int scan(const char* format, ...) __attribute__((format(scanf, 2, 3)));
    // The rest of the current line, without its line end (a real "\r\n" or "\n" only).
    // False at the end of the file.
    bool read_line(std::string& line);
    // Reads a line like read_line, drops its first `skip` bytes (1 for a ":" text line) and
    // stores the rest in `slot`, cut to slot_size - 1 bytes on a character boundary.
    // False at the end of the file, with the slot unchanged.
    bool read_text(char* slot, std::size_t slot_size, std::size_t skip);
    // The same for a text slot of fixed size.
    template <std::size_t N>
    bool read_text(char (&slot)[N], std::size_t skip = 0) {
        return read_text(slot, N, skip);
    }
    // Consumes the rest of the current line through its line end, and nothing more: the
    // text line after a numeric line keeps its leading blanks.
    void end_line();
    // True when everything has been read.
    bool at_end() const { return position_ >= content_.size(); }

    // Writing.

    // Like printf in the C locale (floats are widened, so "%g" takes them); each "\n" is
    // written as "\r\n". A write error marks the stream failed.
    void print(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // True once a write has failed (or was attempted on a reading stream).
    bool failed() const { return failed_; }

private:
    // One conversion of scan into the next argument; false when it fails.
    bool convert(char size, char conversion, va_list& arguments);
    bool scan_integer(long lowest, long highest, long& value);
    bool scan_real(bool is_double, void* target);
    void skip_white_space();

    std::string content_;
    std::size_t position_ = 0;
    FILE* output_ = nullptr;
    bool failed_ = false;
};
