// The storey rows of the diagnosis's closing tables: storeys from the top down, each row
// after its separator line, the direction's name beside the top row only.
#pragma once

#include <functional>
#include <string>
#include <vector>

// Storey indices from the top storey down to the first, without the first storey when it
// is left out.
std::vector<int> printed_storeys(int storey_count, bool first_storey_left_out);

// The direction's label for "%6s": "Ｘ方向" or "Ｙ方向" above, six blanks below.
std::string direction_label(int direction, bool top_row);

// Puts, for every storey, the separator (top_separator before the first row, else
// inner_separator) and then the row that row_text makes of the storey index and label.
void put_storey_rows(const std::vector<int>& storeys, int direction, const char* top_separator,
                     const char* inner_separator,
                     const std::function<std::string(int storey, const std::string& label)>& row_text);
