// Shift-JIS (CP932) text at the edges of the program.
//
// Every std::string of the system holds CP932 bytes. These routines convert to and from
// UTF-8 where text meets the operating system or the toolkit, and format numbers and texts
// in the C locale with widths counted in bytes, as the system's report columns are.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// CP932 bytes to UTF-8. A byte sequence that is not CP932 becomes "?" and is counted in
// `unconvertible` when given.
std::string cp932_to_utf8(const std::string& cp932, int* unconvertible = nullptr);

// UTF-8 to CP932. A character that CP932 lacks (or bytes that are not UTF-8) becomes "?"
// and is counted in `unconvertible` when given.
std::string utf8_to_cp932(const std::string& utf8, int* unconvertible = nullptr);

// printf-style formatting into CP932 bytes, always in the C locale: "%-38s" pads to 38
// bytes, "%g" uses '.' whatever the process locale says.
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string format_text_v(const char* format, va_list arguments);

// True for the first byte of a CP932 double-byte character (0x81-0x9F, 0xE0-0xFC).
bool is_cp932_lead_byte(unsigned char byte);

// The bytes of the character that starts at `at`: two for a lead byte with a byte after it,
// one otherwise (a lead byte at the very end stands alone).
std::size_t cp932_character_length(std::string_view cp932, std::size_t at);

// The text cut into its characters, one or two bytes each.
std::vector<std::string> cp932_characters(const std::string& cp932);

}  // namespace platform
