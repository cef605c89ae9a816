// The printed pages read back row by row from the cells the printer drew, with the page
// numbers of their headers and the numbers of the contents entries.
#pragma once

#include "platform/canvas_recorder.h"
#include "platform/printer.h"
#include "tests/support/print_readback.h"

#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace vk_test {

// Text grids of the printed page: rows of the ordinary report text and of the wide tables.
constexpr int report_rows = 93;
constexpr int wide_rows = 87;

// Where a heading stands: printed page (from 1), row and the grid of its text.
struct heading_place {
    std::string text;
    int page;
    int row;
    int grid_rows = report_rows;
};

// The boxes of a report ticked together, and where their headings stand.
struct layout_case {
    std::string name;
    std::vector<int> boxes;
    std::vector<heading_place> headings;
};

// A row of printed cells on a page (from 1) at a device height.
struct printed_row {
    int page;
    int y;
    std::string text;
};

// The printed rows rebuilt from the cells the printer drew, page by page.
inline std::vector<printed_row> printed_rows(const platform::CanvasRecorder& recorder) {
    const int cell_width = platform::printer().page_width() / 126;
    std::map<std::pair<int, int>, std::map<int, std::string>> cells;
    int page = 1;
    for (const platform::CanvasRecord& record : recorder.records()) {
        if (record.operation == "new_page") ++page;
        if (record.operation == "text_out")
            cells[{page, record.arguments.at(1)}][record.arguments.at(0) / cell_width] = record.text;
    }
    std::vector<printed_row> rows;
    for (const auto& [place, by_column] : cells) {
        std::string text;
        for (const auto& [column, cell] : by_column) {
            if (static_cast<int>(text.size()) < column) text.resize(static_cast<std::size_t>(column), ' ');
            text.replace(static_cast<std::size_t>(column), cell.size(), cell);
        }
        rows.push_back({place.first, place.second, text});
    }
    return rows;
}

inline std::optional<printed_row> first_row_holding(const std::vector<printed_row>& rows,
                                             const std::string& wanted) {
    for (const printed_row& row : rows)
        if (holds(row.text, wanted)) return row;
    return std::nullopt;
}

// The page number printed in the page's header, after the minutes of the date.
inline int printed_page_number(const std::string& page_text) {
    std::smatch match;
    if (!std::regex_search(page_text, match, std::regex(":[0-9]{2}([0-9]+)頁"))) return -1;
    return std::stoi(match[1]);
}

// The number at the end of the contents entry's row.
inline int contents_number(const std::vector<printed_row>& rows, int contents_page, const std::string& entry) {
    for (const printed_row& row : rows) {
        if (row.page != contents_page || !holds(row.text, entry)) continue;
        std::smatch match;
        if (std::regex_search(row.text, match, std::regex("([0-9]+) *$"))) return std::stoi(match[1]);
    }
    return -1;
}

}  // namespace vk_test
