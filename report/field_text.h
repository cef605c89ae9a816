// The text a fixed-size field of the model holds: its bytes up to the first NUL, or the
// whole field when it has none.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

template <std::size_t n>
std::string field_text(const char (&field)[n]) {
    return std::string(field, strnlen(field, n));
}
