// The option flags (OPT) of a storey's columns as one line of hexadecimal digits, four
// columns to a digit, as the project file carries them.
#pragma once

#include <string>

// The most digits a line may hold: four columns per digit over a whole column table.
constexpr int column_option_digits_limit = 500;

// Mode 1 builds into `text` the line of storey index 0-2: live columns are numbered from
// 0 in table order, columns 4k .. 4k + 3 give digit k with the bit values 8, 4, 2 and 1 when
// their OPT is set, and a last partial digit counts its missing columns as clear. Mode 0
// applies `text` to the column table of the storey: each set bit sets OPT of the column
// entry at that position (positions, not live numbers); nothing is cleared. Returns 0, or
// bad_project_file when a line to apply has more digits than the table has columns for.
int column_option_line(std::string& text, int mode, int storey);

// Whether `text` is a line the writer writes for the storey's live columns: a digit for every
// four of them, and no flag of a column beyond the last in the last digit.
bool is_written_flag_line(const std::string& text, int storey);

// 0-15 give '0'-'9', 'A'-'F'; any other value gives 0.
char hex_digit_char(int value);
// '1'-'9' give 1-9, 'A'-'F' give 10-15; any other character ('0' and lower case too) gives 0.
int hex_digit_value(char character);
