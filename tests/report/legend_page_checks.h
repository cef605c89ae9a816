// What every check-page legend shares once printed: it stands from column 10, row 6 of the
// 106 x 73 grid, its units line up in one column and the legend ends its page.
#pragma once

#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk_test {

// The lines of the legend whose unit "(…)" ends them have it at unit_column; the line of
// index `line_index` is read back from its grid row of the printed page, and the page ends
// with a new page.
inline void expect_printed_legend(OutputFixture& output, const std::vector<std::string>& lines,
                                  std::size_t unit_column, std::size_t line_index) {
    for (const std::string& line : lines) {
        if (line.size() > unit_column && line.back() == ')') {
            EXPECT_EQ(line[unit_column], '(') << line;
        }
    }
    const int cell_width = 46, cell_height = 96;
    const int first_row = 6, first_column = 10;
    EXPECT_EQ(rebuilt_cell_row(output.printer_recorder(),
                               static_cast<int>(first_row + line_index) * cell_height,
                               first_column * cell_width, cell_width),
              lines[line_index]);
    const std::vector<std::string> calls = output.printer_calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "new_page");
}

}  // namespace vk_test
