// Section routines under test as lines: what a routine writes, and what it reads from
// lines written by hand.
#pragma once

#include "model/project_sections.h"
#include "model/project_stream.h"
#include "tests/support/stream_capture.h"

#include <functional>
#include <string>
#include <vector>

namespace vk_test {

using section_call = std::function<int(int mode, project_stream& file)>;

// The lines `section` writes, the marker line first, without their CR LF. A last line
// that lacks its CR LF is kept as "<no line end>" so that it shows.
inline std::vector<std::string> written_section_lines(const section_call& section) {
    std::string bytes =
        written_bytes([&](project_stream& file) { section(section_write_mode, file); });
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    if (start < bytes.size()) lines.push_back("<no line end>");
    return lines;
}

// Reads `lines` as the section's lines after its marker line (the frame has consumed
// that); returns the routine's result.
inline int read_section_lines(const section_call& section, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    project_stream file(text);
    return section(section_read_mode, file);
}

// The written lines after the marker line.
inline std::vector<std::string> section_body(const section_call& section) {
    std::vector<std::string> lines = written_section_lines(section);
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
}

// A line of `count` whole numbers counting up from `next`, which moves past them: distinct
// values that every field kind carries exactly.
inline std::string counting_line(int& next, int count) {
    std::string line;
    for (int k = 0; k < count; ++k) line += (k ? " " : "") + std::to_string(next++);
    return line;
}

}  // namespace vk_test
