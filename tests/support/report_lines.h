// Report lines caught from a text target: whether a line stands among them, how often, and
// their UTF-8 text for golden files and failure messages.
#pragma once

#include "output/text_target_lines.h"
#include "output/text_targets.h"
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

// The contents entry the heading `line` of the current text target opens, whose page is the
// page it is printed on; no_contents_entry when it opens none or is not there.
inline int contents_entry_opened_by(const std::string& line) {
    const Lines& lines = current_text_target_lines();
    const auto found = std::find(lines.begin(), lines.end(), line);
    if (found == lines.end()) return no_contents_entry;
    return contents_entry_of_line(lines, static_cast<std::size_t>(found - lines.begin()));
}

}  // namespace vk_test
