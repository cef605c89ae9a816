#include "output/fixed_field.h"

#include "platform/text.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr int max_field_width = 511;
constexpr int max_decimals = 6;
constexpr char overflow_mark = '\xA5';

struct EditCode {
    bool fixed_point = false;
    bool thousands = false;
    int width = 0;
    int decimals = 0;
};

// Reads the decimal digits at `text`, stopping at a value past `limit` so that a long row
// of digits cannot overflow; advances `text` past them. -1 when there is no digit.
int read_count(const char*& text, int limit) {
    if (!std::isdigit(static_cast<unsigned char>(*text))) return -1;
    int value = 0;
    while (std::isdigit(static_cast<unsigned char>(*text))) {
        if (value <= limit) value = value * 10 + (*text - '0');
        ++text;
    }
    return value;
}

bool parse_edit_code(const char* code, EditCode& parsed) {
    if (code == nullptr || (code[0] != 'F' && code[0] != 'I')) return false;
    parsed.fixed_point = code[0] == 'F';
    const char* p = code + 1;
    parsed.thousands = *p == 'k';
    if (parsed.thousands) ++p;
    parsed.width = read_count(p, max_field_width);
    if (parsed.width < 1 || parsed.width > max_field_width) return false;
    if (parsed.fixed_point && *p == '.') {
        ++p;
        parsed.decimals = read_count(p, max_decimals);
        if (parsed.decimals < 0 || parsed.decimals > max_decimals) return false;
    }
    return !(parsed.fixed_point && parsed.width <= parsed.decimals + 1);
}

std::string with_thousands_commas(const std::string& digits) {
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// Sign, integer digits, commas, decimal point and decimals of a finite value.
std::string compose_number(const EditCode& code, double x) {
    bool negative = x < 0;
    if (negative) x = -x;
    double bias = 1.0;
    for (int i = 0; i < code.decimals + 2; ++i) bias *= 0.1;
    // "%f" gives the integer digits and six decimals; the decimals beyond d are dropped,
    // so the biased value is truncated, not rounded.
    std::string printed = platform::format_text("%f", x + bias);
    std::size_t point = printed.find('.');
    std::string integer_digits = printed.substr(0, point);
    if (code.thousands) integer_digits = with_thousands_commas(integer_digits);
    std::string text = (negative ? "-" : "") + integer_digits;
    if (code.decimals > 0) text += printed.substr(point, code.decimals + 1);
    return text;
}

}  // namespace

int format_fixed_field(const char* code, double x, char* out) {
    EditCode parsed;
    if (!parse_edit_code(code, parsed)) return -1;
    std::string text = std::isfinite(x) ? compose_number(parsed, x) : std::string();
    int width = parsed.width;
    if (text.empty() || static_cast<int>(text.size()) > width) {
        std::memset(out, overflow_mark, width);
        return 1;
    }
    std::size_t blanks = width - text.size();
    std::memset(out, ' ', blanks);
    std::memcpy(out + blanks, text.data(), text.size());
    return 1;
}

std::string with_fixed_field(std::string text, const char* code, int width, double x, int column) {
    if (width <= 0 || column < 0 || static_cast<std::size_t>(column + width) > text.size()) return text;
    std::string field(max_field_width + 1, ' ');
    if (format_fixed_field(code, x, &field[0]) == 1) text.replace(column, width, field, 0, width);
    return text;
}
