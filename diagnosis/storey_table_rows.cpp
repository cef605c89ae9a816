/*
 * Lists the storeys of a table from the top down and prints them, each as a separator followed by
 * the caller's row text.
 */
#include "diagnosis/storey_table_rows.h"

#include "output/text_targets.h"

std::vector<int> printed_storeys(int storey_count, bool first_storey_left_out) {
    std::vector<int> storeys;
    // Three storeys without the first give 2, 1; a count of 0 gives an empty list.
    for (int s = storey_count - 1; s >= (first_storey_left_out ? 1 : 0); --s) storeys.push_back(s);
    return storeys;
}

std::string direction_label(int direction, bool top_row) {
    // Six blanks fill the label's place, keeping the column edges aligned.
    if (!top_row) return "      ";
    return direction == 0 ? "Ｘ方向" : "Ｙ方向";
}

void put_storey_rows(const std::vector<int>& storeys, int direction, const char* top_separator,
                     const char* inner_separator,
                     const std::function<std::string(int storey, const std::string& label)>& row_text) {
    bool top = true;
    for (int s : storeys) {
        put_text_line(top ? top_separator : inner_separator);
        put_text_line(row_text(s, direction_label(direction, top)));
        top = false;
    }
}
