// Small pieces the report writers share: the text a fixed-size field of the model holds,
// and writing a fixed block of lines.
#pragma once

#include "output/text_targets.h"

#include <cstddef>
#include <cstring>
#include <string>

// The field's bytes up to the first NUL, or the whole field when it has none.
template <std::size_t n>
std::string field_text(const char (&field)[n]) {
    return std::string(field, strnlen(field, n));
}

// Appends each line to the current text target.
template <std::size_t n>
void put_lines(const char* const (&lines)[n]) {
    for (const char* line : lines) put_text_line(line);
}
