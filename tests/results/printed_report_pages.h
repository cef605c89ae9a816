// The pages of a printed report rebuilt from the printer's text cells, to find where a
// heading or a write-up landed: page from 1, row of the 126 x 93 page grid.
#pragma once

#include "platform/canvas_recorder.h"
#include "platform/printer.h"

#include <map>
#include <string>
#include <vector>

namespace vk_test {

// The rows of text of one printed page, by row of the 126 x 93 grid.
using printed_page = std::map<int, std::string>;

struct printed_place {
    int page = 0;
    int row = -1;
};

inline std::vector<printed_page> printed_pages(const platform::CanvasRecorder& recorder) {
    const int row_height = platform::printer().page_height() / 93;
    const int column_width = platform::printer().page_width() / 126;
    std::vector<printed_page> pages;
    for (const platform::CanvasRecord& record : recorder.records()) {
        if (record.operation == "begin_document" || record.operation == "new_page") pages.emplace_back();
        if (record.operation != "text_out" || pages.empty()) continue;
        const int x = record.arguments.at(0);
        const int y = record.arguments.at(1);
        if (x % column_width != 0 || y % row_height != 0) continue;  // a figure's text
        std::string& row = pages.back()[y / row_height];
        const std::size_t column = x / column_width;
        if (row.size() < column + record.text.size()) row.resize(column + record.text.size(), ' ');
        row.replace(column, record.text.size(), record.text);
    }
    return pages;
}

// Every place the text stands, page by page, row by row.
inline std::vector<printed_place> places_of(const std::vector<printed_page>& pages, const std::string& text) {
    std::vector<printed_place> places;
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const auto& [row, line] : pages[p])
            if (line.find(text) != std::string::npos) places.push_back({static_cast<int>(p) + 1, row});
    return places;
}

inline printed_place first_place_of(const std::vector<printed_page>& pages, const std::string& text) {
    const std::vector<printed_place> places = places_of(pages, text);
    return places.empty() ? printed_place{} : places.front();
}

}  // namespace vk_test
