// Numeric and text lines of the project file, read and written from one description.
#include "model/value_lines.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "model/project_sections.h"
#include "model/project_stream.h"
#include "model/section_markers.h"

value_line& value_line::add(kind type, void* place, int count, std::size_t step,
                            allowed_values allowed, const real_range* range) {
    if (count <= 0) {
        return *this;
    }
    // Values that follow the last run in the model (or, not carried, follow it in the file)
    // lengthen it: most lines then fit in the room of the line itself.
    if (run_count_ > 0) {
        slot& last = (runs_elsewhere_.empty() ? runs_in_place_ : runs_elsewhere_.data())[run_count_ - 1];
        const bool follows = place == nullptr
                                 ? last.first == nullptr
                                 : last.first != nullptr && step != 0 && last.step == step &&
                                       static_cast<char*>(place) == last.first + last.count * step;
        if (follows && last.type == type && last.allowed == allowed && last.range == range) {
            last.count += count;
            return *this;
        }
    }
    const slot run{static_cast<char*>(place),       count,   type,
                   static_cast<std::uint8_t>(step), allowed, range};
    if (run_count_ < room_in_place) {
        runs_in_place_[run_count_] = run;
    } else {
        if (runs_elsewhere_.empty()) {
            runs_elsewhere_.assign(runs_in_place_, runs_in_place_ + room_in_place);
        }
        runs_elsewhere_.push_back(run);
    }
    ++run_count_;
    return *this;
}

value_line& value_line::hd(int16_t& value, allowed_values allowed) {
    return hd(&value, 1, allowed);
}
value_line& value_line::hd(int32_t& value, allowed_values allowed) {
    return hd(&value, 1, allowed);
}
value_line& value_line::d(int32_t& value, allowed_values allowed) {
    return d(&value, 1, allowed);
}
value_line& value_line::g(float& value) {
    return g(&value, 1);
}
value_line& value_line::g(float& value, const real_range& range) {
    return g(&value, 1, range);
}
value_line& value_line::g_complement(float& factor) {
    return add(kind::real_complement, &factor, 1, 0);
}
value_line& value_line::g_complement(float& factor, const real_range& range) {
    return add(kind::real_complement, &factor, 1, 0, allowed_values::any(), &range);
}
value_line& value_line::f(float& value) {
    return add(kind::fixed_real, &value, 1, 0);
}
value_line& value_line::f(float& value, const real_range& range) {
    return add(kind::fixed_real, &value, 1, 0, allowed_values::any(), &range);
}

value_line& value_line::hd(int16_t* values, int count, allowed_values allowed) {
    return add(kind::short_value, values, count, sizeof(int16_t), allowed);
}
value_line& value_line::hd(int32_t* values, int count, allowed_values allowed) {
    return add(kind::short_in_int, values, count, sizeof(int32_t), allowed);
}
value_line& value_line::d(int32_t* values, int count, allowed_values allowed) {
    return add(kind::int_value, values, count, sizeof(int32_t), allowed);
}
value_line& value_line::g(float* values, int count) {
    return add(kind::real, values, count, sizeof(float));
}
value_line& value_line::g(float* values, int count, const real_range& range) {
    return add(kind::real, values, count, sizeof(float), allowed_values::any(), &range);
}
value_line& value_line::hd(int8_t* values, int count) {
    return add(kind::short_in_byte, values, count, sizeof(int8_t));
}
value_line& value_line::lg(double* values, int count) {
    return add(kind::double_value, values, count, sizeof(double));
}
value_line& value_line::hd_zeros(int count) {
    return add(kind::short_value, nullptr, count, 0);
}
value_line& value_line::g_zeros(int count) {
    return add(kind::spare_real, nullptr, count, 0);
}
value_line& value_line::g_spare(float* values, int count) {
    return add(kind::spare_real, values, count, sizeof(float));
}

value_line& value_line::ending_its_line() {
    ends_its_line_ = true;
    return *this;
}

bool value_line::exchange(int mode, project_stream& stream) const {
    if (mode == section_read_mode) {
        return read(stream);
    }
    write(stream);
    return true;
}

bool value_line::exchange_within_line(int mode, project_stream& stream) const {
    if (mode != section_read_mode) {
        write(stream);
        return true;
    }
    std::string line;
    const std::size_t line_start = stream.position();
    if (!stream.read_line(line)) {
        return false;
    }
    project_stream line_stream(line);
    if (stream.takes_values_whole()) line_stream.take_values_whole();
    if (stream.takes_defaults_outside_sets()) line_stream.take_defaults_outside_sets();
    const bool read_whole = read(line_stream) && !line_stream.refused_value();
    if (const std::optional<std::size_t> taken = line_stream.value_taken_as_default())
        stream.note_value_taken_as_default(line_start + *taken);
    if (read_whole) {
        return true;
    }
    // A value that does not scan, a line that ends before its last value, or one with a
    // value too many, is the file's fault at that place of the line.
    stream.refuse_value_at(line_start + line_stream.refused_value().value_or(line.size()));
    return false;
}

namespace {

bool read_short(project_stream& stream, int16_t& value) {
    short scanned = 0;
    if (!stream.read_number(scanned)) {
        return false;
    }
    value = scanned;
    return true;
}

// A real the building does not use. It must be a number all the same, since no calculation
// reads it to name one that is none: of a project file such a value is refused; of a master
// table, which refuses nothing, it is taken as 0, so that no project takes it over.
bool read_spare_real(project_stream& stream, float& value) {
    const std::size_t start = stream.position();
    if (!stream.read_number(value)) return false;
    if (std::isfinite(value)) return true;
    value = 0;
    if (!stream.takes_values_whole()) return true;
    stream.refuse_value_at(start);
    return false;
}

}  // namespace

bool value_line::read_value(project_stream& stream, kind type, void* place) {
    int16_t short_scratch = 0;
    int32_t int_scratch = 0;
    float real_scratch = 0;
    switch (type) {
        case kind::short_value:
            return read_short(stream, place ? *static_cast<int16_t*>(place) : short_scratch);
        case kind::short_in_int:
            if (!read_short(stream, short_scratch)) {
                return false;
            }
            *static_cast<int32_t*>(place) = short_scratch;
            return true;
        case kind::short_in_byte:
            if (!read_short(stream, short_scratch)) {
                return false;
            }
            *static_cast<int8_t*>(place) =
                static_cast<int8_t>(static_cast<uint8_t>(short_scratch & 0xFF));
            return true;
        case kind::int_value:
            return stream.read_number(place ? *static_cast<int*>(place) : int_scratch);
        case kind::real:
        case kind::fixed_real:
            return stream.read_number(*static_cast<float*>(place));
        case kind::spare_real:
            return read_spare_real(stream, place ? *static_cast<float*>(place) : real_scratch);
        case kind::real_complement:
            if (!stream.read_number(real_scratch)) {
                return false;
            }
            *static_cast<float*>(place) = static_cast<float>(1.0 - real_scratch);
            return true;
        case kind::double_value:
            return stream.read_number(*static_cast<double*>(place));
    }
    return false;
}

long value_line::whole_value(kind type, const void* place) {
    switch (type) {
        case kind::short_value:
            return *static_cast<const int16_t*>(place);
        case kind::short_in_byte:
            return *static_cast<const int8_t*>(place);
        default:
            return *static_cast<const int32_t*>(place);
    }
}

bool value_line::holds(const slot& run, const void* place) {
    if (!is_real(run.type)) return run.allowed.holds(whole_value(run.type, place));
    const double value = written_real(run.type, place);
    return !std::isfinite(value) || run.range->holds(value);
}

std::size_t value_line::value_size(kind type) {
    switch (type) {
        case kind::short_value:
            return sizeof(int16_t);
        case kind::short_in_byte:
            return sizeof(int8_t);
        case kind::double_value:
            return sizeof(double);
        default:
            return sizeof(int32_t);
    }
}

bool value_line::read(project_stream& stream) const {
    for (const slot* run = runs(), *end = run + run_count_; run != end; ++run) {
        // A field with a set of values or a range takes none but those: of a project file
        // another is refused; of a master table, which refuses nothing, it is taken as the
        // value the field held before (the new project's), and noted.
        const bool checked = (run->allowed.limits() || run->range) && run->first &&
                             (stream.takes_values_whole() || stream.takes_defaults_outside_sets());
        for (int i = 0; i < run->count; ++i) {
            char* const place = run->first ? run->first + i * run->step : nullptr;
            unsigned char held[sizeof(double)];
            if (checked) std::memcpy(held, place, value_size(run->type));
            if (!read_value(stream, run->type, place)) {
                return false;
            }
            if (!checked || holds(*run, place)) continue;
            if (stream.takes_values_whole()) {
                stream.refuse_value_at(stream.position());
                return false;
            }
            std::memcpy(place, held, value_size(run->type));
            stream.note_value_taken_as_default(stream.position());
        }
    }
    // A project file's line holds nothing after its values (see take_values_whole).
    if (ends_its_line_ && !stream.takes_values_whole()) {
        stream.end_line();
    } else {
        stream.scan("\n");
    }
    return true;
}

inline char* value_line::format_value(char* out, kind type, const void* place) {
    switch (type) {
        case kind::short_value:
            return format_integer(out, place ? *static_cast<const int16_t*>(place) : 0);
        case kind::short_in_int:
            // A 32-bit slot goes out as the signed 16-bit value it holds: 65535 is "-1".
            return format_integer(
                out,
                static_cast<int16_t>(static_cast<uint16_t>(*static_cast<const int32_t*>(place))));
        case kind::short_in_byte:
            return format_integer(out, *static_cast<const int8_t*>(place));
        case kind::int_value:
            return format_integer(out, *static_cast<const int32_t*>(place));
        case kind::fixed_real:
            return nullptr;
        default:
            return format_general_briefly(out, written_real(type, place));
    }
}

inline double value_line::written_real(kind type, const void* place) {
    switch (type) {
        case kind::real:
            return *static_cast<const float*>(place);
        case kind::spare_real:
            return place ? *static_cast<const float*>(place) : 0.0;
        case kind::real_complement:
            return 1.0 - static_cast<double>(*static_cast<const float*>(place));
        case kind::double_value:
            return *static_cast<const double*>(place);
        case kind::fixed_real:
            return *static_cast<const float*>(place);
        default:
            return 0;
    }
}

void value_line::append_real_value(std::string& line, kind type, const void* place) {
    if (type == kind::fixed_real)
        append_fixed(line, written_real(type, place));
    else
        append_general(line, written_real(type, place));
}

void value_line::look_at_reals(project_stream& stream) const {
    for (const slot* run = runs(), *end = run + run_count_; run != end; ++run) {
        if (!is_real(run->type)) continue;
        for (int i = 0; i < run->count; ++i) {
            const char* place = run->first ? run->first + i * run->step : nullptr;
            stream.look_at_real(written_real(run->type, place));
        }
    }
    stream.write_text("\r\n");
}

void value_line::write(project_stream& stream) const {
    if (stream.checks_numbers()) {
        look_at_reals(stream);
        return;
    }
    // Each value, with the blank before it, goes straight where the stream gathers what it
    // writes; the few that need a format go through a text of their own.
    constexpr std::size_t value_room = 32;
    bool first = true;
    for (const slot* run = runs(), *end = run + run_count_; run != end; ++run) {
        for (int i = 0; i < run->count; ++i) {
            const char* place = run->first ? run->first + i * run->step : nullptr;
            char* const room = stream.room_for(value_room);
            char* const value = first ? room : room + 1;
            *room = ' ';
            first = false;
            if (const char* formatted = format_value(value, run->type, place)) {
                stream.gathered_up_to(formatted);
                continue;
            }
            stream.gathered_up_to(value);
            std::string text;
            append_real_value(text, run->type, place);
            stream.write_text(text);
        }
    }
    stream.write_text("\r\n");
}

namespace {

// Writes a text line, with the colon before its text or without. A text line names things
// and holds no number: a check of the numbers leaves out its text, unless the text would
// start a line of its own.
void write_text_line(project_stream& stream, const char* field, std::size_t field_size,
                     const char* colon) {
    // A field without its terminator goes out whole and no further.
    const std::size_t length = strnlen(field, field_size);
    if (stream.checks_numbers() && stream.at_line_start() && !std::memchr(field, '\n', length)) {
        stream.write_text(":\r\n");
        return;
    }
    stream.print("%s%.*s\n", colon, static_cast<int>(length), field);
}

}  // namespace

bool exchange_text_line(int mode, project_stream& stream, char* field, std::size_t field_size) {
    if (mode == section_read_mode) {
        return stream.read_text(field, field_size, 1);
    }
    write_text_line(stream, field, field_size, ":");
    return true;
}

bool exchange_plain_text_line(int mode, project_stream& stream, char* field,
                              std::size_t field_size) {
    if (mode == section_read_mode) {
        return stream.read_text(field, field_size, 0);
    }
    write_text_line(stream, field, field_size, "");
    return true;
}

bool exchange_spare_text_line(int mode, project_stream& stream) {
    if (mode == section_read_mode) {
        const std::size_t line_at = stream.position();
        std::string line;
        if (!stream.read_line(line)) return false;
        // Of a project file the line holds its colon alone: the model keeps no place for a
        // text there, which a save would lose.
        if (line == ":" || !stream.takes_values_whole()) return true;
        stream.refuse_value_at(line_at);
        return false;
    }
    stream.write_text(":\r\n");
    return true;
}

bool exchange_count_line(int mode, project_stream& stream, int& count) {
    if (mode == section_read_mode) {
        return stream.scan("%d\n", &count) == 1;
    }
    stream.print("%d\n", count);
    return true;
}

namespace {

// Whether the section being read has ended: the file has, or the next line opens a section.
bool at_section_end(const project_stream& stream) {
    return stream.at_end() || opens_a_section(stream.line_ahead());
}

}  // namespace

int read_counted_records(project_stream& stream, std::size_t count_at, int count,
                         const std::function<bool(int index)>& read_record) {
    const bool project_file = stream.takes_values_whole();
    for (int index = 0; index < count; ++index) {
        // A file that ends where a record starts was cut short there: the record's reading
        // finds its end.
        if (project_file && !stream.at_end() && opens_a_section(stream.line_ahead()))
            return refuse_value(stream, count_at);
        if (!read_record(index)) return 0;
    }
    return !project_file || at_section_end(stream) ? 0 : refuse_value(stream, count_at);
}

int refuse_value(project_stream& stream, std::size_t position) {
    stream.refuse_value_at(position);
    return bad_project_file;
}

bool checks_building_values(int mode, const project_stream& stream) {
    return mode == section_read_mode && stream.takes_values_whole();
}

bool reserved_values_are_zeros(project_stream& stream, std::size_t line_at, const int* values,
                               int count) {
    if (!stream.takes_values_whole() ||
        std::all_of(values, values + count, [](int value) { return value == 0; }))
        return true;
    refuse_value(stream, line_at);
    return false;
}

void refuse_negative_reals(int mode, project_stream& stream, std::size_t line_at,
                           std::initializer_list<float> values) {
    if (!checks_building_values(mode, stream)) return;
    for (float value : values)
        if (std::isfinite(value) && value < 0) refuse_value(stream, line_at);
}

void exchange_marker_line(int mode, project_stream& stream, int marker) {
    if (mode != section_read_mode) {
        stream.print("%s\n", section_marker_table[marker]);
    }
}

int exchange_counted_section(int mode, project_stream& stream, int marker, int written_count,
                             int capacity, const std::function<bool(int index)>& exchange_entry,
                             int least_count) {
    exchange_marker_line(mode, stream, marker);
    int count = written_count;
    const std::size_t count_at = stream.position();
    if (!exchange_count_line(mode, stream, count)) {
        return 0;
    }
    if (count < (stream.takes_values_whole() ? least_count : 0) || count > capacity) {
        return refuse_value(stream, count_at);
    }
    if (mode == section_read_mode)
        return read_counted_records(stream, count_at, count, exchange_entry);
    for (int index = 0; index < count; ++index) exchange_entry(index);
    return 0;
}
