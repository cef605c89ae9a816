// The text a fixed-size character field of the model holds.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

// The field's bytes up to the first NUL, or the whole field when it has none.
template <std::size_t n>
std::string field_text(const char (&field)[n]) {
    return std::string(field, strnlen(field, n));
}
