// Numeric and text lines of the project file and the master files, described once and
// used for reading and for writing alike.
//
// A numeric line is a row of values separated by single blanks: 16-bit integers ("%hd"),
// 32-bit integers ("%d") and reals (written "%g" with six significant digits, read as
// "%f"). Reading follows the system's formatted input: white space before each value is
// skipped, and after the last value all white space up to the next visible character, line
// ends included. A text line is a colon followed by the text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/building_value_ranges.h"

class project_stream;

// The whole numbers a field of the building can hold, when they are few: a set of numbers
// from -1 to 62 (a check box's 0, 1 and -1, the items of a choice). A field without such a
// set takes any number its kind holds.
class allowed_values {
public:
    constexpr allowed_values() = default;
    static constexpr allowed_values any() { return allowed_values(); }
    // lowest to highest, both within -1 to 62.
    static constexpr allowed_values range(int lowest, int highest) {
        std::uint64_t set = 0;
        for (int value = lowest; value <= highest; ++value) set |= bit(value);
        return allowed_values(set);
    }
    // The numbers listed, each within -1 to 62.
    static constexpr allowed_values of(std::initializer_list<int> values) {
        std::uint64_t set = 0;
        for (int value : values) set |= bit(value);
        return allowed_values(set);
    }
    constexpr bool limits() const { return set_ != 0; }
    constexpr bool holds(long value) const {
        return !limits() || (value >= -1 && value <= 62 && (set_ & bit(static_cast<int>(value))));
    }
    constexpr bool operator==(const allowed_values& other) const { return set_ == other.set_; }

private:
    constexpr explicit allowed_values(std::uint64_t set) : set_(set) {}
    static constexpr std::uint64_t bit(int value) { return std::uint64_t{1} << (value + 1); }
    std::uint64_t set_ = 0;  // bit v + 1 for value v; none: any value
};

// A check box's field: 0 off; on is -1 as the text input writes it, or 1.
constexpr allowed_values flag_values = allowed_values::range(-1, 1);

// The items of a choice of `count` items held as their index (0 to count - 1) or, counted
// from 1, as index + 1.
constexpr allowed_values choice_index(int count) { return allowed_values::range(0, count - 1); }
constexpr allowed_values choice_number(int count) { return allowed_values::range(1, count); }

// The values of one numeric line, in file order. A section describes its line once and
// calls exchange() with its mode; values the model does not carry are written as 0 and
// read into a scratch place. A whole-number field may name the values the building can
// hold, a real field the range: reading a project file refuses any other where it stands
// (a real that is no number stays, for the calculation to name).
class value_line {
public:
    // A 16-bit value.
    value_line& hd(int16_t& value, allowed_values allowed = allowed_values::any());
    // A 32-bit slot written as a signed 16-bit value ("%hd"); reading sets the whole slot
    // to the signed 16-bit value read.
    value_line& hd(int32_t& value, allowed_values allowed = allowed_values::any());
    // A 32-bit value written with "%d".
    value_line& d(int32_t& value, allowed_values allowed = allowed_values::any());
    // A check box's field, written with "%d".
    value_line& flag(int32_t& value) { return d(value, flag_values); }
    value_line& g(float& value);
    value_line& g(float& value, const real_range& range);
    // A factor carried in the file as its complement to 1: written as 1 - factor, and the
    // value read v is held as 1 - v (a 0 left by an older file is the neutral factor 1).
    value_line& g_complement(float& factor);
    value_line& g_complement(float& factor, const real_range& range);
    // A real written with six decimals ("%f").
    value_line& f(float& value);
    value_line& f(float& value, const real_range& range);

    // Runs of consecutive values of one kind.
    value_line& hd(int16_t* values, int count, allowed_values allowed = allowed_values::any());
    value_line& hd(int32_t* values, int count, allowed_values allowed = allowed_values::any());
    value_line& d(int32_t* values, int count, allowed_values allowed = allowed_values::any());
    value_line& g(float* values, int count);
    value_line& g(float* values, int count, const real_range& range);
    // Bytes written as their signed value with "%hd"; reading keeps the low byte of the
    // value read, so "-1" and "255" both give 0xFF.
    value_line& hd(int8_t* values, int count);
    // Double-precision values: written "%g" like the others, read whole as doubles.
    value_line& lg(double* values, int count);

    // Places the model does not carry: written as 0, read and dropped.
    value_line& hd_zeros(int count);
    value_line& g_zeros(int count);
    // Reals the building does not use, kept as the file holds them and written back so (a
    // new project holds 0 there). Each must be a number all the same, since no calculation
    // reads it to name one that is none: of a project file one that is none is refused, of a
    // master table it is taken as 0.
    value_line& g_spare(float* values, int count);

    // Reading drops the rest of the line after the last value, through its line end, and
    // nothing more, so that a text line after it keeps its leading blanks. (A project
    // file's numeric line always ends so, and holds nothing after its values.)
    value_line& ending_its_line();

    // Mode 0 reads the line into its values, any other mode writes it. Reading stops at the
    // first value that does not scan (the end of the file included) and returns false; the
    // values not reached keep what they held. Of a project file the values are those of one
    // line: a line short of a value, or with one too many, is refused at that line.
    bool exchange(int mode, project_stream& stream) const;
    // The same, except that reading takes the values from the current line alone and then
    // goes past its line end, dropping the rest of it (of a project file, where the line
    // holds nothing more): the next line is read as it stands, leading blanks and all, even
    // when it is empty.
    bool exchange_within_line(int mode, project_stream& stream) const;

private:
    enum class kind : std::uint8_t {
        short_value,
        short_in_int,
        short_in_byte,
        int_value,
        real,
        fixed_real,
        real_complement,
        double_value,
        spare_real
    };
    // A run of `count` values of one kind, `step` bytes apart from `first` on.
    struct slot {
        char* first;  // null: not carried
        int count;
        kind type;
        std::uint8_t step;
        allowed_values allowed;
        const real_range* range;  // null: any real
    };
    value_line& add(kind type, void* place, int count, std::size_t step,
                    allowed_values allowed = allowed_values::any(),
                    const real_range* range = nullptr);

    bool read(project_stream& stream) const;
    void write(project_stream& stream) const;
    // For a check of the numbers: the reals are looked at and not written, the whole numbers
    // left out; the line is ended all the same.
    void look_at_reals(project_stream& stream) const;
    static bool is_real(kind type) {
        return type == kind::real || type == kind::fixed_real || type == kind::real_complement ||
               type == kind::double_value || type == kind::spare_real;
    }
    // One value at `place` (null: not carried).
    static bool read_value(project_stream& stream, kind type, void* place);
    // The whole number a value of an integer kind holds at `place`.
    static long whole_value(kind type, const void* place);
    // Whether the value read at `place` is one the run can hold.
    static bool holds(const slot& run, const void* place);
    // The bytes a value of the kind takes in the model.
    static std::size_t value_size(kind type);
    // Writes the value into `out` (24 bytes) where no format is needed: the integers, and
    // the reals that format_general_briefly writes. The end of what was written, or null.
    static char* format_value(char* out, kind type, const void* place);
    // The value of a real kind as the file carries it.
    static double written_real(kind type, const void* place);
    // The reals format_value leaves: with "%g" or, for fixed_real, "%f".
    static void append_real_value(std::string& line, kind type, const void* place);

    const slot* runs() const {
        return runs_elsewhere_.empty() ? runs_in_place_ : runs_elsewhere_.data();
    }

    // A line is described and exchanged once per line of the file, and the lines of a
    // record are copied into one list: its runs stay in the line itself, without a heap
    // block of their own, unless it has more of them than that small room holds; then all
    // of them move to runs_elsewhere_.
    static constexpr std::size_t room_in_place = 4;
    slot runs_in_place_[room_in_place];
    std::vector<slot> runs_elsewhere_;
    std::size_t run_count_ = 0;
    bool ends_its_line_ = false;
};

// A text line ":text". Writing puts the text after a colon; reading takes the whole line,
// drops its first character (the colon) and cuts the rest to field_size - 1 bytes without
// splitting a double-byte character. False when the file ends before the line.
bool exchange_text_line(int mode, project_stream& stream, char* field, std::size_t field_size);

// A text line without the colon: the text alone, read whole and cut the same way.
bool exchange_plain_text_line(int mode, project_stream& stream, char* field,
                              std::size_t field_size);

// A text line that no field carries: written ":", read and dropped. Of a project file a
// line holding more than the colon is refused there. False when refused, or when the file
// ends before the line.
bool exchange_spare_text_line(int mode, project_stream& stream);

// The count line of a counted section ("%d"). Writing puts `count`; reading stores the count
// read in `count`. False when it does not scan.
bool exchange_count_line(int mode, project_stream& stream, int& count);

// Reads the `count` records of a counted section whose count line starts at `count_at`:
// read_record(index) reads one and returns false when the reading stops there (a record cut
// short or refused). A record is a fixed number of lines, so in a project file the count
// must name the records the section holds: it is refused when a record would start on the
// next section's marker, or when lines are left after the last record before that marker
// (the reader would drop them, and a save lose them); a file that ends where a record
// would start was cut short there. Returns 0, or bad_project_file when the count is
// refused.
int read_counted_records(project_stream& stream, std::size_t count_at, int count,
                         const std::function<bool(int index)>& read_record);

// Notes the value at `position` of the file as one its section cannot take (see
// project_stream::refuse_value_at); returns bad_project_file.
int refuse_value(project_stream& stream, std::size_t position);

// Whether reading with `mode` holds the values read to what the building can have: a project
// file's values, not those of a master table.
bool checks_building_values(int mode, const project_stream& stream);

// Whole numbers of a line, starting at `line_at`, that the building does not use and the
// model keeps no place for (the line's record is rebuilt at every save), written as 0: of a
// project file, a line holding another there is refused, since a save would lose it. False
// when refused.
bool reserved_values_are_zeros(project_stream& stream, std::size_t line_at, const int* values,
                               int count);

// Reals that a file leaves out as 0 and that are never below it, read from the line that
// starts at `line_at`: of a project file, a negative one is noted as refused there (one that
// is no number stays, for the calculation to name).
void refuse_negative_reals(int mode, project_stream& stream, std::size_t line_at,
                           std::initializer_list<float> values);

// Writes the marker line of section `marker` (an entry of the marker table) when writing;
// reading starts after it.
void exchange_marker_line(int mode, project_stream& stream, int marker);

// A section of counted entries: the marker line, the count line, then the lines of each
// entry, exchanged by exchange_entry(index). Writing writes `written_count` entries;
// reading reads as many as the count says, from index 0 (see read_counted_records).
// Returns 0, or bad_project_file when the count read is negative or above `capacity`, or,
// in a project file, below `least_count` or not the number of entries that follow. A read
// that stops early (the end of the file, a value that does not scan) leaves the entries not
// reached as they were.
int exchange_counted_section(int mode, project_stream& stream, int marker, int written_count,
                             int capacity, const std::function<bool(int index)>& exchange_entry,
                             int least_count = 0);

// A counted section over the first `count` entries of a table, every one of them written;
// exchange_entry(mode, stream, entry) exchanges the lines of one entry.
template <typename Record>
int exchange_table_section(int mode, project_stream& stream, int marker, Record* entries, int count,
                           bool (*exchange_entry)(int, project_stream&, Record&)) {
    return exchange_counted_section(mode, stream, marker, count, count, [&](int index) {
        return exchange_entry(mode, stream, entries[index]);
    });
}

template <std::size_t size>
bool exchange_text_line(int mode, project_stream& stream, char (&field)[size]) {
    return exchange_text_line(mode, stream, field, size);
}

template <std::size_t size>
bool exchange_plain_text_line(int mode, project_stream& stream, char (&field)[size]) {
    return exchange_plain_text_line(mode, stream, field, size);
}
