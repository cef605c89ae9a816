// Framing elevations printed two to a sheet, read back from the printed PDF: every figure
// prints its words at the one text height of a figure, whether a text line or the figure
// itself began its sheet.
#include "results/reports/report_run.h"

#include "model/building_model.h"
#include "model/new_project.h"
#include "output/paged_printing.h"
#include "output/text_targets.h"
#include "report/framing_elevation.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/sample_building.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

using vk_test::PdfSheetLayout;
using vk_test::PdfTextBox;

class ElevationSheetTest : public testing::Test {
protected:
    void SetUp() override {
        report_document_open = 0;
        report_page_pending = 0;
        reset_model(false);
        set_new_project_defaults();
        vk_test::add_second_sample_building();
    }
    void TearDown() override {
        report_document_open = 0;
        report_page_pending = 0;
    }

    vk_test::OutputFixture fixture;
};

// The lines a section writes above an upper-half figure.
struct lines_above {
    const char* name;
    std::function<void(const elevation_window&)> write;
};

const lines_above line_cases[] = {
    // The later loading cases of the wall-strength elevations: their sheets begin with the
    // figure.
    {"a heading above the first figure only",
     [](const elevation_window& w) {
         if (w.first_of_section) put_text_line("軸組図");
     }},
    {"a line above every upper figure", [](const elevation_window&) { put_text_line("軸組図"); }},
};

bool inside(const PdfTextBox& word, const PdfTextBox& line) {
    return word.left >= line.left && word.right <= line.right && word.top >= line.top &&
           word.bottom <= line.bottom;
}

// Whether the word belongs to a figure's caption ("Ｘ方向  Y1 通り"), printed larger.
bool in_caption(const PdfTextBox& word, const PdfSheetLayout& sheet) {
    return std::any_of(sheet.lines.begin(), sheet.lines.end(), [&](const PdfTextBox& line) {
        return vk_test::holds(line.text, "通り") && inside(word, line);
    });
}

// The height of the grid-line names ("X1", "Y3") the figures print, in tenths of a point,
// and how many names printed at each.
std::map<long, int> grid_name_heights(const std::vector<PdfSheetLayout>& sheets) {
    const std::regex grid_line_name("^[XY][0-9]+$");
    std::map<long, int> heights;
    for (const PdfSheetLayout& sheet : sheets)
        for (const PdfTextBox& word : sheet.words)
            if (std::regex_match(word.text, grid_line_name) && !in_caption(word, sheet))
                ++heights[std::lround(10.0 * (word.bottom - word.top))];
    return heights;
}

TEST_F(ElevationSheetTest, EveryElevationPrintsItsGridNamesAtOneHeight) {
    std::map<long, int> heights;
    for (const lines_above& lines : line_cases) {
        SCOPED_TRACE(lines.name);
        begin_report_block();
        print_elevations({lines.write,
                          [](const elevation_window& w) { draw_framing_elevation(w.direction, w.line); },
                          nullptr});
        ASSERT_EQ(end_report_document(), 0);
        const std::vector<PdfSheetLayout> sheets = vk_test::pdf_sheet_layouts(fixture.pdf_file());
        ASSERT_GE(sheets.size(), 3u) << "the house's ten frames, two to a sheet";
        for (const auto& [height, count] : grid_name_heights(sheets)) heights[height] += count;
    }
    std::string found;
    for (const auto& [height, count] : heights)
        found += std::to_string(count) + " names at " + std::to_string(height / 10.0) + " pt; ";
    EXPECT_EQ(heights.size(), 1u) << found;
}

}  // namespace
