/*
 * Lays texts out on paper as a grid of equal cells, one per byte. print_text_lines derives rows
 * per page and bytes per row from the size of "0", lets wrap_line cut each line to that width, and
 * starts a new page whenever the rows run out.
 */
#include "platform/text_printing.h"

#include "platform/text.h"

#include <algorithm>

namespace platform {
namespace {

// The printed rows of a line: at most `columns` bytes each, cut at character boundaries.
std::vector<std::string> wrap_line(const std::string& line, size_t columns) {
    std::vector<std::string> rows;
    size_t start = 0;
    // The body runs at least once, so an empty line still takes up a row.
    do {
        size_t end = start;
        while (end < line.size()) {
            size_t length = is_cp932_lead_byte(static_cast<unsigned char>(line[end])) ? 2 : 1;
            // With 5 columns, three double-byte characters break into rows of 4 and 2 bytes. The
            // end > start test lets a character through even if it is wider than the row, so the
            // loop always advances.
            if (end + length - start > columns && end > start) break;
            end += length;
        }
        // A lead byte at the very end counts as two and would carry end past the text.
        end = std::min(end, line.size());
        rows.push_back(line.substr(start, end - start));
        start = end;
    } while (start < line.size());
    return rows;
}

}  // namespace

int print_text_lines(Printer& printer, const std::string& cp932_title,
                     const std::vector<std::string>& lines, const Font& font) {
    if (!printer.begin_document(cp932_title)) return 0;
    Canvas& canvas = printer.canvas();
    canvas.font = font;
    canvas.font.fixed_pitch = true;
    canvas.brush.style = BrushStyle::clear;
    int line_height = std::max(canvas.text_height("0"), 1);
    int cell_width = std::max(canvas.text_width("0"), 1);
    int lines_per_page = std::max((printer.page_height() - 2 * text_page_margin) / line_height, 1);
    // Two columns at least, so a double-byte character fits.
    size_t columns = static_cast<size_t>(
        std::max((printer.page_width() - 2 * text_page_margin) / cell_width, 2));

    int row = 0;
    for (const std::string& line : lines) {
        for (const std::string& row_text : wrap_line(line, columns)) {
            // Checked before writing, so a text that exactly fills a page adds no blank one.
            if (row == lines_per_page) {
                if (!printer.new_page()) {
                    printer.abort_document();
                    return 0;
                }
                row = 0;
            }
            canvas.text_out(text_page_margin, text_page_margin + row * line_height, row_text);
            ++row;
        }
    }
    int pages = printer.page_number();
    return printer.end_document() ? pages : 0;
}

}  // namespace platform
