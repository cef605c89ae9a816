// Printing the lines of a rich edit or memo: page after page in a fixed-pitch font.
#pragma once

#include "platform/canvas.h"
#include "platform/printer.h"

#include <string>
#include <vector>

namespace platform {

// Margin of a printed text page on every side, in printer pixels (10 mm).
constexpr int text_page_margin = 236;

// Prints the CP932 lines as one document titled `title`, each line in the font's fixed
// cells (one byte, one half-width cell), as many lines a page as the page holds. A line
// wider than the page goes on over the next lines, never splitting a double-byte
// character. Returns the number of pages printed, 0 when the document failed.
int print_text_lines(Printer& printer, const std::string& cp932_title,
                     const std::vector<std::string>& lines, const Font& font);

}  // namespace platform
