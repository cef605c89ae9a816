// Small pieces the report writers share: the text a fixed-size field of the model holds
// (field_text), and writing a fixed block of lines.
#pragma once

#include "model/field_text.h"
#include "output/text_targets.h"

#include <cstddef>

// Appends each line to the current text target.
template <std::size_t n>
void put_lines(const char* const (&lines)[n]) {
    for (const char* line : lines) put_text_line(line);
}
