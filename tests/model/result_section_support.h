// Helpers of the result-section tests: records filled with index-valued words, and runs of
// values as lines hold them.
#pragma once

#include "model/building_model.h"
#include "tests/model/section_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vk_test {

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
