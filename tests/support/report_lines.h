// Report lines caught from a text target: whether a line stands among them, how often, and
// their UTF-8 text for golden files and failure messages.
#pragma once

#include "platform/text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vk_test {

using Lines = std::vector<std::string>;

inline bool holds(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

inline long count_of(const Lines& lines, const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
}

inline std::string utf8_text(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += platform::cp932_to_utf8(line) + "\n";
    return text;
}

}  // namespace vk_test
