// Number parsers of the edit boxes, in the C locale whatever the process locale is.
#include "model/text_numbers.h"

#include "platform/c_locale.h"
#include "platform/sjis_text.h"
#include "platform/text.h"

#include <algorithm>
#include <cfloat>
#include <climits>

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

bool is_white_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Position after the blanks and white space that precede a number.
size_t skip_leading_space(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && is_white_space(text[i])) ++i;
    return i;
}

size_t skip_sign(const std::string& text, size_t i) {
    return (i < text.size() && (text[i] == '+' || text[i] == '-')) ? i + 1 : i;
}

size_t skip_digits(const std::string& text, size_t i) {
    while (i < text.size() && is_digit(text[i])) ++i;
    return i;
}

// End of the decimal number that starts at `start`, or `start` when there is none.
size_t decimal_number_end(const std::string& text, size_t start) {
    const size_t integer_start = skip_sign(text, start);
    size_t i = skip_digits(text, integer_start);
    size_t digits = i - integer_start;
    if (i < text.size() && text[i] == '.') {
        const size_t fraction_end = skip_digits(text, i + 1);
        digits += fraction_end - (i + 1);
        i = fraction_end;
    }
    if (digits == 0) return start;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        const size_t exponent_digits = skip_sign(text, i + 1);
        const size_t exponent_end = skip_digits(text, exponent_digits);
        if (exponent_end > exponent_digits) i = exponent_end;
    }
    return i;
}

// The CP932 full-width forms of the characters of a number and their ASCII forms.
constexpr char full_width_lead = '\x82';
constexpr char full_width_zero = '\x4F';  // "０" .. "９": 0x824F .. 0x8258
constexpr char symbol_lead = '\x81';
struct full_width_symbol {
    char trail;
    char ascii;
};
constexpr full_width_symbol full_width_symbols[] = {
    {'\x44', '.'},  // "．"
    {'\x7C', '-'},  // "－"
    {'\x7B', '+'},  // "＋"
};
constexpr char long_vowel_mark = '\x5B';  // "ー", a minus where a sign stands

// The ASCII form of the double-byte character `lead` `trail`, or 0 when it has none. `sign_place`:
// whether a sign may stand where it is.
char ascii_of(char lead, char trail, bool sign_place) {
    if (lead == full_width_lead && trail >= full_width_zero && trail <= full_width_zero + 9)
        return static_cast<char>('0' + (trail - full_width_zero));
    if (lead != symbol_lead) return 0;
    for (const full_width_symbol& symbol : full_width_symbols)
        if (trail == symbol.trail) return symbol.ascii;
    return trail == long_vowel_mark && sign_place ? '-' : 0;
}

}  // namespace

std::string ascii_number_text(const std::string& text) {
    std::string ascii;
    ascii.reserve(text.size());
    // Whether a sign may stand next: before anything but blanks, or after an exponent's letter.
    bool sign_place = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool double_byte = is_sjis_lead_byte(text[i]) && i + 1 < text.size();
        char single = text[i];
        if (double_byte) single = ascii_of(text[i], text[i + 1], sign_place);
        if (single)
            ascii += single;
        else
            ascii.append(text, i, 2);
        if (double_byte) ++i;
        sign_place = single == 'e' || single == 'E' || (single == ' ' && sign_place);
    }
    return ascii;
}

std::optional<double> typed_number(const std::string& text) {
    const std::string ascii = ascii_number_text(text);
    const size_t start = skip_leading_space(ascii);
    const size_t end = decimal_number_end(ascii, start);
    const size_t last = ascii.find_last_not_of(" \t");
    if (last == std::string::npos) return 0.0;
    if (end == start || end != last + 1) return std::nullopt;
    return text_to_double(ascii.substr(start, end - start));
}

double typed_number_or_zero(const std::string& text) {
    return typed_number(text).value_or(0.0);
}

double text_to_double(const std::string& text) {
    const size_t start = skip_leading_space(text);
    const size_t end = decimal_number_end(text, start);
    if (end == start) return 0.0;
    const std::string number = text.substr(start, end - start);
    const double value = platform::c_strtod(number.c_str(), nullptr);
    return std::clamp(value, -DBL_MAX, DBL_MAX);
}

float clamp_to_float(double value) {
    return static_cast<float>(std::clamp(value, double(-FLT_MAX), double(FLT_MAX)));
}

float text_to_float(const std::string& text) { return clamp_to_float(text_to_double(text)); }

int text_to_int(const std::string& text) {
    const size_t start = skip_leading_space(text);
    const size_t digits_start = skip_sign(text, start);
    const bool negative = digits_start > start && text[start] == '-';
    long long magnitude = 0;
    for (size_t i = digits_start; i < text.size() && is_digit(text[i]); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > static_cast<long long>(INT_MAX) + 1) break;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

std::string float_to_text(float value) {
    return platform::format_text("%g", static_cast<double>(value));
}

int trim_text(std::string& text) {
    const size_t last = text.find_last_not_of(' ');
    if (last == std::string::npos) {
        text.clear();
        return 0;
    }
    text.erase(last + 1);
    text.erase(0, text.find_first_not_of(' '));
    return 0;
}

int get_curve_method_code() { return 96; }
