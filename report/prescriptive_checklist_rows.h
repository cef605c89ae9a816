// The rows of the four checklist pages as data: each row names the column widths it is
// framed in, its frame (junctions, ruled columns and open columns) and its column texts,
// which hold the tick and note fields ("%s", "%-60s", "%12s" ...) filled from the cells in
// order.
#pragma once

#include <string>
#include <vector>

// Widths of the columns of a framed row, in full-width cells.
using checklist_columns = std::vector<int>;

struct checklist_row {
    // Two-byte tokens alternating between a junction ("│", "├", "┼" ...) and a column:
    // "─" rules the column, "　" shows its text (or blanks). Empty for the title line,
    // which is written as it stands.
    std::string frame;
    const checklist_columns* columns = nullptr;
    std::vector<std::string> texts;  // per open column, "" for a blank one
    std::vector<int> cells;          // ticks below 1000, notes as 1000 + note number
};

// The rows of page 0-3, top to bottom; empty for any other page.
const std::vector<checklist_row>& checklist_page_rows(int page);
