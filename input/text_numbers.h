// Numbers typed into edit boxes and grid cells.
#pragma once

#include <string>

// The value of the longest leading decimal number (after blanks and white space: sign,
// digits, decimal point, exponent); 0 when the text starts with none. What follows the
// number is ignored. Only decimal notation counts: "inf", "nan" and hexadecimal give the
// value of their decimal prefix.
double text_to_double(const std::string& text);

// The value of the leading decimal integer (after blanks and white space: sign, digits);
// 0 without digits. A value beyond the int range gives the nearest limit.
int text_to_int(const std::string& text);
