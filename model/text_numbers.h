// Numbers typed into edit boxes and grid cells, and the texts that show them.
#pragma once

#include <optional>
#include <string>

// The text with the full-width digits, decimal point and signs a Japanese input method types
// ("０" to "９", "．", "－", "＋", and "ー" where it stands as a sign: first, or after the
// exponent's letter) read as their ASCII forms; every other character stays as it is.
std::string ascii_number_text(const std::string& text);

// The number a designer typed into a box or a cell: the whole text, blanks around it aside
// and read through ascii_number_text, one decimal number (sign, digits, decimal point,
// exponent); an empty text is 0. Nothing for a text that is not one number whole ("abc",
// "2,9", "1.2.3", "12kN", "inf", "nan", "0x1C"). A number beyond the double range gives the
// nearest finite limit.
std::optional<double> typed_number(const std::string& text);

// typed_number of a text read to show or to guide, never stored (a view's scale, a preview),
// or one a command has already made sure is a number: a text that is no number reads as 0.
double typed_number_or_zero(const std::string& text);

// The value of the longest leading decimal number (after blanks and white space: sign,
// digits, decimal point, exponent); 0 when the text starts with none. What follows the
// number is ignored. Only decimal notation counts: "inf", "nan" and hexadecimal give the
// value of their decimal prefix.
// A number beyond the double range gives the nearest finite limit.
double text_to_double(const std::string& text);

// A value for a field held in single precision: beyond the float range the nearest finite
// limit, so that a typed "1e39" never becomes an infinity in the project.
float clamp_to_float(double value);

// text_to_double for a field held in single precision, through clamp_to_float.
float text_to_float(const std::string& text);

// The value of the leading decimal integer (after blanks and white space: sign, digits);
// 0 without digits. A value beyond the int range gives the nearest limit.
int text_to_int(const std::string& text);

// The value as "%g" shows it in the C locale (six significant digits): 0.1 gives "0.1",
// 0.00001 "1e-05", 910 "910".
std::string float_to_text(float value);

// Removes the trailing, then the leading blanks (0x20 only) of the text. Returns 0.
int trim_text(std::string& text);

// The code of the method by which the report and the result display evaluate the
// load-deformation curves; they print those pages only for 96 or 97.
int get_curve_method_code();
