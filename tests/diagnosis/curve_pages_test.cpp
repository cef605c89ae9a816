// The printed pages of the load-deformation curves, counted in the PDF the printer writes:
// three pages a wall line after the heading, one a wall line after the torsion correction,
// and three passes over the storeys and directions.

#include "diagnosis/curve_pages.h"

#include "diagnosis/curve_lines.h"
#include "diagnosis/curve_tables.h"
#include "diagnosis/wall_elements.h"
#include "model/building_model.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "tests/diagnosis/curve_example.h"
#include "tests/support/case_table.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/sheet_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace vk_test;

// Pages of the PDF of a print run begun as the report begins one.
int printed_pages(const OutputFixture& output, const std::function<void()>& run) {
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    run();
    end_print_document();
    return static_cast<int>(pdf_page_texts(output.pdf_file()).size());
}

// Example C with wall lines at 0 m and, when asked, at 1.82 m.
void build_lines(int count) {
    build_example_c();
    std::memcpy(vkcom.building_shape.axis_names_y[0], "Y1", 3);
    std::memcpy(vkcom.building_shape.axis_names_y[1], "Y2", 3);
    for (auto& storey : element_records)
        for (auto& elements : storey) elements.clear();
    for (int i = 0; i < count; ++i) {
        element_record e = example_c_board(2.0f);
        e.line_number = i + 1;
        e.line_coordinate = 1.82f * i;
        element_records[0][0].push_back(e);
    }
}

// Example C with `lines` wall lines, each of `boards` boards of joint factors apart:
// a line's element table as long as its boards.
void build_long_lines(int lines, int boards) {
    build_lines(lines);
    const std::vector<element_record> line_starts = element_records[0][0];
    for (const element_record& line_start : line_starts)
        for (int i = 1; i < boards; ++i) {
            element_record board = example_c_board(2.0f);
            board.joint_factor = 1.0f - 0.005f * static_cast<float>(i);
            board.line_number = line_start.line_number;
            board.line_coordinate = line_start.line_coordinate;
            element_records[0][0].push_back(board);
        }
}

// Blanks are gone from the page texts.
const char* const page_marks[] = {"壁要素の耐力低減係数別集計", "降伏点及び剛性関連数値",
                                  "終局耐力及び塑性率関連数値"};

// The chapter's heading opens the first wall line's first page: no sheet holds it alone.
TEST(curve_pages, evaluation_prints_three_pages_a_wall_line_the_first_under_the_heading) {
    for (int count = 1; count <= 2; ++count) {
        SCOPED_TRACE(count);
        OutputFixture output;
        build_lines(count);
        const int pages = printed_pages(output, [] { run_curve_evaluation(1); });
        const std::vector<std::string> texts = pdf_page_texts(output.pdf_file());
        ASSERT_EQ(static_cast<int>(texts.size()), pages);
        ASSERT_EQ(pages, 3 * count);
        EXPECT_TRUE(holds(texts[0], "2.7荷重変形曲線による保有水平耐力の検討"));
        EXPECT_TRUE(holds(texts[0], "壁要素の標準骨格曲線"));
        for (int line = 0; line < count; ++line)
            for (int page = 0; page < 3; ++page)
                EXPECT_TRUE(holds(texts[3 * line + page], page_marks[page]))
                    << line << " " << page;
        if (count == 1) {
            EXPECT_TRUE(pdf_page_to_png(output.pdf_file(), pages - 1,
                                        std::string(VK_TEST_OUTPUT_DIR) + "/curve_line_yield_page.png"));
        }
    }
}

// Every sheet of the wall lines' pages is handed in: no table runs below the body's last
// row, however long the line's element table and whichever line comes after another.
TEST(curve_pages, line_pages_keep_their_tables_within_the_body) {
    for (int boards : {1, 30, 45, 60, 90}) {
        SCOPED_TRACE(boards);
        OutputFixture output;
        build_long_lines(2, boards);
        printed_pages(output, [] { run_curve_evaluation(1); });
        const std::string pdf = output.pdf_file();
        for (const std::string& fault :
             faults_of_sheets(pdf, pdf_sheet_layouts(pdf), pdf_page_lines(pdf), pdf_line_segments(pdf)))
            ADD_FAILURE() << fault;
    }
}

// A text line of a printed sheet on its row of the report's text grid, found from the page
// header's line, which stands on row 3 of the header's own grid of 73 rows. The texts of one
// row are joined from left to right.
struct grid_line {
    int row;
    double top;  // in rows, the text's top
    std::string text;
};

// The lines under the page header of each sheet of the PDF, top down.
std::vector<std::vector<grid_line>> sheet_grid_lines(const std::string& pdf) {
    constexpr double header_rows = 73.0;
    constexpr double header_line_row = 3.0;
    std::vector<std::vector<grid_line>> sheets;
    for (const PdfSheetLayout& sheet : pdf_sheet_layouts(pdf)) {
        const auto header =
            std::find_if(sheet.lines.begin(), sheet.lines.end(),
                         [](const PdfTextBox& line) { return holds(line.text, "物件"); });
        std::vector<grid_line> lines;
        if (header != sheet.lines.end()) {
            const double grid_top = header->top - header_line_row * pdf_report_row_height *
                                                      report_text_rows / header_rows;
            std::vector<PdfTextBox> boxes;
            for (const PdfTextBox& box : sheet.lines)
                if (box.top >= header->bottom) boxes.push_back(box);
            std::sort(boxes.begin(), boxes.end(), [](const PdfTextBox& a, const PdfTextBox& b) {
                return a.top < b.top - 0.5 || (std::abs(a.top - b.top) <= 0.5 && a.left < b.left);
            });
            for (const PdfTextBox& box : boxes) {
                const double top = (box.top - grid_top) / pdf_report_row_height;
                const int row = static_cast<int>(std::lround(top));
                if (!lines.empty() && lines.back().row == row)
                    lines.back().text += box.text;
                else
                    lines.push_back({row, top, box.text});
            }
        }
        sheets.push_back(lines);
    }
    return sheets;
}

bool starts_with(const std::string& text, const char* start) {
    return text.rfind(start, 0) == 0;
}

// The lines the first row of a table continued on a sheet writes: the row, and the subtotal
// or the totals with the line joining the cells into them when they follow it.
int first_row_lines(const std::vector<grid_line>& sheet) {
    const auto head_end = std::find_if(sheet.begin(), sheet.end(), [](const grid_line& line) {
        return starts_with(line.text, "├");
    });
    if (head_end == sheet.end() || head_end + 1 == sheet.end()) return 0;
    const auto row = head_end + 1;
    const bool summed = row + 2 < sheet.end() && starts_with(row[1].text, "├") &&
                        (holds(row[2].text, "小計") || holds(row[2].text, "合計"));
    return summed ? 3 : 1;
}

// The row of the top of a wall line's graph in the lower half of the sheet, its title (the
// graph writes the direction "Ⅹ", which no table does); none on other sheets.
std::optional<int> lower_graph_top_row(const std::vector<grid_line>& sheet) {
    for (const grid_line& line : sheet)
        if (holds(line.text, "Ⅹ方向") && line.top > report_text_rows / 2.0)
            return static_cast<int>(std::floor(line.top));
    return std::nullopt;
}

bool table_line(const grid_line& line) {
    return starts_with(line.text, "┌") || starts_with(line.text, "│") ||
           starts_with(line.text, "├") || starts_with(line.text, "└");
}

// Wall lines of element tables as long as their boards: ones that just fit above the graph
// or a sheet's body and ones that just do not.
TEST(curve_pages, line_pages_fill_each_sheet_and_move_on_only_what_does_not_fit) {
    int tables_broken = 0;
    int graphs_moved = 0;
    for (int boards : {1, 27, 28, 29, 60, 74, 75, 76, 90}) {
        SCOPED_TRACE(boards);
        OutputFixture output;
        build_long_lines(2, boards);
        printed_pages(output, [] { run_curve_evaluation(1); });
        const std::vector<std::vector<grid_line>> sheets = sheet_grid_lines(output.pdf_file());
        ASSERT_FALSE(sheets.empty());
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            SCOPED_TRACE("sheet " + std::to_string(i + 1));
            const std::vector<grid_line>& sheet = sheets[i];
            ASSERT_FALSE(sheet.empty());
            for (const grid_line& line : sheet)
                EXPECT_LT(line.row, page_body_end) << platform::cp932_to_utf8(line.text);
            const bool next_continues_a_table = i + 1 < sheets.size() && !sheets[i + 1].empty() &&
                                                starts_with(sheets[i + 1].front().text, "┌");
            if (starts_with(sheet.back().text, "└") && next_continues_a_table) {
                // The bottom frame line stands where the next row would have started.
                EXPECT_GE(sheet.back().row + first_row_lines(sheets[i + 1]), page_body_end);
                ++tables_broken;
            }
            const std::optional<int> graph_top = lower_graph_top_row(sheet);
            if (!graph_top) continue;
            const auto last_table_line = std::find_if(sheet.rbegin(), sheet.rend(), table_line);
            if (last_table_line != sheet.rend()) {
                EXPECT_LT(last_table_line->row, *graph_top);
            } else {
                ASSERT_GT(i, 0u);
                EXPECT_GE(sheets[i - 1].back().row, *graph_top)
                    << "the graph would have fit under the tables";
                ++graphs_moved;
            }
        }
    }
    EXPECT_GT(tables_broken, 0);
    EXPECT_GT(graphs_moved, 0);
}

TEST(curve_pages, torsion_pages_add_one_page_a_wall_line) {
    int pages[2] = {};
    for (int count = 1; count <= 2; ++count) {
        OutputFixture output;
        build_lines(count);
        run_curve_evaluation(0);
        pages[count - 1] = printed_pages(output, [] { out_line_curve_pages(1); });
    }
    EXPECT_EQ(pages[1] - pages[0], 1);
}

TEST(curve_pages, storey_pages_take_three_passes_over_storeys_and_directions) {
    OutputFixture output;
    build_lines(1);
    run_curve_evaluation(0);
    const int pages = printed_pages(output, [] { out_storey_curve_pages(1); });
    EXPECT_EQ(pages, 3 * 2);
    const std::vector<std::string> texts = pdf_page_texts(output.pdf_file());
    ASSERT_EQ(static_cast<int>(texts.size()), pages);
    EXPECT_TRUE(holds(texts[0], "荷重変形曲線の各点の値"));
    EXPECT_TRUE(holds(texts[2], "降伏点及び剛性関連数値"));
    EXPECT_TRUE(holds(texts[5], "終局耐力及び塑性率関連数値"));
}

TEST(curve_pages, storey_pages_leave_out_a_concrete_first_storey) {
    OutputFixture output;
    diagnosis_grid grid{{0.91}, {1.82}};
    grid.kai = 3;
    grid.storey_heights = {2.8f, 2.8f, 2.8f};
    grid.structure_kind = 2;
    build_diagnosis_grid(grid);
    const int pages = printed_pages(output, [] { out_storey_curve_pages(1); });
    EXPECT_EQ(pages, 3 * 2 * 2);
}

struct printing_pass {
    const char* name;
    std::function<void()> print;
};

class CurvePrintingPass : public ::testing::TestWithParam<printing_pass> {};

// What a pass printed is not left in the text target, where the page printed after it (the
// storey's eccentricity in the book) would print it a second time.
CASE_TEST(CurvePrintingPass, LeavesNothingItPrintedForThePageAfterIt) {
    OutputFixture output;
    build_lines(2);
    run_curve_evaluation(0);
    printed_pages(output, GetParam().print);
    EXPECT_TRUE(current_text_target_lines().empty());
}

// What a pass prints stands within the body, the tables under its graphs too.
CASE_TEST(CurvePrintingPass, KeepsItsTablesWithinTheBody) {
    OutputFixture output;
    build_lines(2);
    run_curve_evaluation(0);
    printed_pages(output, GetParam().print);
    const std::vector<std::vector<grid_line>> sheets = sheet_grid_lines(output.pdf_file());
    ASSERT_FALSE(sheets.empty());
    for (std::size_t i = 0; i < sheets.size(); ++i)
        for (const grid_line& line : sheets[i])
            EXPECT_LT(line.row, page_body_end)
                << "sheet " << i + 1 << ": " << platform::cp932_to_utf8(line.text);
}

CASE_TABLE(Passes, CurvePrintingPass,
           case_list(printing_pass{"line_pages_under_the_heading", [] { run_curve_evaluation(1); }},
                     printing_pass{"torsion_corrected_line_pages", [] { out_line_curve_pages(1); }},
                     printing_pass{"storey_pages", [] { out_storey_curve_pages(1); }}),
           [](const auto& info) { return std::string(info.param.name); });

TEST(curve_pages, without_printing_only_the_storey_curves_are_worked_out_again) {
    OutputFixture output;
    build_lines(1);
    run_curve_evaluation(0);
    line_curve_results[0][0][0].torsion_factor = 2.0f;
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    const size_t calls_before = output.printer_calls().size();
    out_line_curve_pages(0);
    out_storey_curve_pages(0);
    EXPECT_EQ(output.printer_calls().size(), calls_before);
    EXPECT_TRUE(current_text_target_lines().empty());
    for (int k = 0; k < curve_points; ++k)
        EXPECT_FLOAT_EQ(storey_curves[0][0][k],
                        static_cast<float>(line_curve_results[0][0][0].corrected_points[k][1]))
            << k;
    // Stretched by 2, the line reaches the 60/1000 rad load at 30/1000 rad.
    EXPECT_NEAR(storey_curves[0][0][9], 6.0f, 1e-4f);
    end_print_document();
}

}  // namespace
