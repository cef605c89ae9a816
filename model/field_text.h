// The text a fixed-size character field of the model holds, whole or cut to its printed width.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

// The field's bytes up to the first NUL, or all `size` bytes when it has none.
inline std::string field_text(const char* field, std::size_t size) {
    return std::string(field, strnlen(field, size));
}
template <std::size_t n>
std::string field_text(const char (&field)[n]) {
    return field_text(field, n);
}

// The first `bytes` bytes of the text, never half a double-byte character: symbols are
// printed with 8 bytes, texts with 48. Reads no more than bytes + 1 bytes, so a fixed field
// need not end in NUL.
std::string cut_text(const char* text, int bytes);
constexpr int printed_symbol_bytes = 8;
constexpr int printed_text_bytes = 48;
