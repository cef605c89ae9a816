// Helpers of the result-section tests: records filled with index-valued words, and section
// routines run on text.
#pragma once

#include "model/building_model.h"
#include "model/project_sections.h"
#include "model/project_stream.h"

#include "tests/support/stream_capture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {

using section_call = std::function<int(int mode, project_stream& file)>;

// Int16 word n of a record holds n, float32 word n holds n + 0.5, for the words given.
template <typename Record>
void set_int16_words(Record& record, int first, int last) {
    for (int n = first; n <= last; ++n) {
        int16_t value = static_cast<int16_t>(n);
        std::memcpy(reinterpret_cast<char*>(&record) + 2 * n, &value, sizeof value);
    }
}

template <typename Record>
void set_float_words(Record& record, int first, int last) {
    for (int n = first; n <= last; ++n) {
        float value = static_cast<float>(n) + 0.5f;
        std::memcpy(reinterpret_cast<char*>(&record) + 4 * n, &value, sizeof value);
    }
}

template <typename Record>
int16_t int16_word(const Record& record, int n) {
    int16_t value;
    std::memcpy(&value, reinterpret_cast<const char*>(&record) + 2 * n, sizeof value);
    return value;
}

template <typename Record>
float float_word(const Record& record, int n) {
    float value;
    std::memcpy(&value, reinterpret_cast<const char*>(&record) + 4 * n, sizeof value);
    return value;
}

// The bytes a section writes, marker line included.
inline std::string section_bytes(const section_call& section) {
    return written_bytes([&](project_stream& file) { section(section_write_mode, file); });
}

// The lines after the marker line of written section bytes.
inline std::vector<std::string> body_lines(const std::string& bytes) {
    std::vector<std::string> lines = split_crlf_lines(bytes);
    lines.erase(lines.begin());
    return lines;
}

// Reads written section bytes, marker line included, as the frame would call the routine.
inline int read_section_bytes(const section_call& section, const std::string& bytes) {
    project_stream file(bytes);
    std::string marker;
    file.read_line(marker);
    return section(section_read_mode, file);
}

// "from to" -> the values from..to joined by blanks, each with the given suffix.
inline std::string value_run(int from, int to, const char* suffix = "") {
    std::string text;
    for (int n = from; n <= to; ++n) text += (text.empty() ? "" : " ") + std::to_string(n) + suffix;
    return text;
}

// The number of blank-separated values of a line.
inline int value_count(const std::string& line) {
    return line.empty() ? 0 : 1 + static_cast<int>(std::count(line.begin(), line.end(), ' '));
}

}  // namespace vk_test
