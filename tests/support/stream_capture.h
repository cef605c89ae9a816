// Section routines under test: the bytes they write, and streams over given file text.
#pragma once

#include "model/project_stream.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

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

// Joins lines with the CR LF the files use, one after every line.
inline std::string crlf_lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace vk_test
