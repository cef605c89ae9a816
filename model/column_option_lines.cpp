// Column option flags packed four to a hexadecimal digit.
#include "model/column_option_lines.h"

#include "model/building_model.h"
#include "model/project_sections.h"

namespace {

constexpr int columns_per_digit = 4;
// Ties the longest line to the column table: 500 digits of four columns reach entry 1999, the last
// one, so apply_line cannot index past the end.
static_assert(column_option_digits_limit * columns_per_digit == members_per_storey);

// Bit value of the column at place 0-3 within its digit.
int digit_bit(int place) {
    // Place 0 is the highest bit, so flags at places 0 and 3 give 8 + 1 = 9.
    return 8 >> place;
}

int live_columns(int storey) {
    const column_record* columns = vkcom.c_h[storey];
    int live = 0;
    for (int entry = 0; entry < vkcom.hcnt[0][storey]; ++entry)
        if (columns[entry].grid_x >= 0) ++live;
    return live;
}

// Entries with a negative grid_x take no place in the line. Five live columns with OPT set on the
// first and fifth give "88": the first digit is complete after four columns, the second holds the
// fifth alone.
std::string build_line(int storey) {
    const column_record* columns = vkcom.c_h[storey];
    std::string text;
    int digit = 0;
    int live = 0;
    for (int entry = 0; entry < vkcom.hcnt[0][storey]; ++entry) {
        if (columns[entry].grid_x < 0) continue;
        if (columns[entry].OPT != 0) digit |= digit_bit(live % columns_per_digit);
        if (++live % columns_per_digit == 0) {
            text.push_back(hex_digit_char(digit));
            digit = 0;
        }
    }
    // A count divisible by four has already written its last digit in the loop, and a storey
    // without live columns gives an empty line.
    if (live % columns_per_digit != 0) text.push_back(hex_digit_char(digit));
    return text;
}

int apply_line(const std::string& text, int storey) {
    // Both checks come before the first write, so a refused line leaves the columns unchanged.
    if (text.size() > static_cast<std::size_t>(column_option_digits_limit)) return bad_project_file;
    column_record* columns = vkcom.c_h[storey];
    // The digits are written 0-9 and A-F: anything else is no flag of a column.
    if (text.find_first_not_of("0123456789ABCDEF") != std::string::npos) return bad_project_file;
    for (std::size_t k = 0; k < text.size(); ++k) {
        int digit = hex_digit_value(text[k]);
        for (int place = 0; place < columns_per_digit; ++place)
            if (digit & digit_bit(place)) columns[k * columns_per_digit + place].OPT |= 1;
    }
    return 0;
}

}  // namespace

bool is_written_flag_line(const std::string& text, int storey) {
    const int columns = live_columns(storey);
    const int digits = (columns + columns_per_digit - 1) / columns_per_digit;
    if (text.size() != static_cast<std::size_t>(digits)) return false;
    const int last_digit = text.empty() ? 0 : hex_digit_value(text.back());
    // Starts at the first place without a column. Six columns need two digits, so places 2 and 3
    // of the last must be clear; with eight columns or none it starts at 4 and checks nothing.
    for (int place = columns - (digits - 1) * columns_per_digit; place < columns_per_digit; ++place)
        if (last_digit & digit_bit(place)) return false;
    return true;
}

int column_option_line(std::string& text, int mode, int storey) {
    if (mode == section_read_mode) return apply_line(text, storey);
    text = build_line(storey);
    return 0;
}

char hex_digit_char(int value) {
    if (value < 0 || value > 15) return 0;
    return "0123456789ABCDEF"[value];
}

int hex_digit_value(char character) {
    if (character >= '1' && character <= '9') return character - '0';
    if (character >= 'A' && character <= 'F') return character - 'A' + 10;
    return 0;
}
