// Section routines under test: the bytes they write, and streams over given file text.
#pragma once

#include "model/project_sections.h"
#include "model/project_stream.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {

// The bytes `write` puts on a project stream.
inline std::string written_bytes(const std::function<void(project_stream&)>& write) {
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* memory = open_memstream(&buffer, &size);
    {
        project_stream stream(memory);
        write(stream);
    }
    std::fclose(memory);
    std::string bytes(buffer, size);
    std::free(buffer);
    return bytes;
}

// A section routine as the project reader calls it: the mode and the stream.
using section_call = std::function<int(int mode, project_stream& file)>;

// A per-storey section routine bound to one storey.
inline section_call storey_section(int (*routine)(int, project_stream&, int), int storey) {
    return
        [routine, storey](int mode, project_stream& file) { return routine(mode, file, storey); };
}

// The bytes `section` writes, marker line included.
inline std::string section_bytes(const section_call& section) {
    return written_bytes([&](project_stream& file) { section(section_write_mode, file); });
}

// What split_crlf_lines keeps of a last line that lacks its CR LF, so that it shows.
constexpr const char* unfinished_line = "<no line end>";

// Splits written bytes into lines, each without its CR LF.
inline std::vector<std::string> split_crlf_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(bytes.substr(start, end - start));
    }
    if (start < bytes.size()) lines.push_back(unfinished_line);
    return lines;
}

// The lines `section` writes, the marker line first, without their CR LF.
inline std::vector<std::string> written_section_lines(const section_call& section) {
    return split_crlf_lines(section_bytes(section));
}

// Joins lines with the CR LF the files use, one after every line.
inline std::string crlf_lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// `unit` written `times` times over.
inline std::string repeated(const std::string& unit, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += unit;
    return text;
}

// Reads file text section by section as the project reader dispatches it: a line that opens
// a section goes to that section's routine in the program's table, any other line is
// skipped. Returns bad_project_file when a routine reports it, else 0.
inline int read_sections(const std::string& text) {
    project_stream stream(text);
    std::string line;
    while (stream.read_line(line)) {
        const project_section_routine* routine =
            program_section_table().find(section_entry_of_line(line));
        if (routine && (*routine)(section_read_mode, stream) == bad_project_file) {
            return bad_project_file;
        }
    }
    return 0;
}

}  // namespace vk_test
