// Section routines under test as lines: what a routine writes, and what it reads from
// lines written by hand.
#pragma once

#include "model/project_sections.h"
#include "model/project_stream.h"
#include "tests/support/stream_capture.h"

#include <string>
#include <vector>

namespace vk_test {

// The lines after the marker line of written section bytes.
inline std::vector<std::string> body_lines(const std::string& bytes) {
    std::vector<std::string> lines = split_crlf_lines(bytes);
    if (!lines.empty()) lines.erase(lines.begin());
    return lines;
}

// The written lines after the marker line.
inline std::vector<std::string> section_body(const section_call& section) {
    return body_lines(section_bytes(section));
}

// Reads `lines` as the section's lines after its marker line (the frame has consumed
// that); returns the routine's result.
inline int read_section_lines(const section_call& section, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    project_stream file(text);
    return section(section_read_mode, file);
}

// Reads written section bytes, marker line included, as the frame would call the routine.
inline int read_section_bytes(const section_call& section, const std::string& bytes) {
    project_stream file(bytes);
    std::string marker;
    file.read_line(marker);
    return section(section_read_mode, file);
}

// A line of `count` whole numbers counting up from `next`, which moves past them: distinct
// values that every field kind carries exactly.
inline std::string counting_line(int& next, int count) {
    std::string line;
    for (int k = 0; k < count; ++k) line += (k ? " " : "") + std::to_string(next++);
    return line;
}

// A line of `count` zeros.
inline std::string zeros(int count) {
    std::string line = "0";
    for (int k = 1; k < count; ++k) line += " 0";
    return line;
}

}  // namespace vk_test
