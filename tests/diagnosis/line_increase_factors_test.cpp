// The increase factor Pu / Pa of every wall line, with Pa from the wall-line results of the
// analysis case in force, and its table.

#include "diagnosis/line_increase_factors.h"

#include "diagnosis/curve_tables.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/storey_result_fields.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/support/diagnosis_building.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace vk_test;

struct factor_line {
    const char* name;
    int grid;
    float pu;
};

// The wall lines of the storey and direction, whose storey curve carries what they carry.
void set_factor_lines(int storey, int direction, const std::vector<factor_line>& lines) {
    curve_lines[storey][direction].assign(lines.size(), curve_line{});
    line_curve_results[storey][direction].assign(lines.size(), curve_result_record{});
    storey_curve_results[storey][direction] = curve_result_record{};
    for (size_t i = 0; i < lines.size(); ++i) {
        storey_curve_results[storey][direction].pu += lines[i].pu;
        storey_curve_results[storey][direction].k += 100.0f * lines[i].pu;
        curve_lines[storey][direction][i].name = lines[i].name;
        curve_lines[storey][direction][i].grid_number = lines[i].grid;
        line_curve_results[storey][direction][i].grid_number = lines[i].grid;
        line_curve_results[storey][direction][i].pu = lines[i].pu;
    }
}

// Storeys without wall lines; the wall-line check left Pa 20 kN on X grid lines 1 and 2
// and nothing on Y grid line 1 in every analysis case.
void build_storeys(int kai, int structure_kind = 1) {
    diagnosis_grid grid{{4.0, 4.0}, {4.0}};
    grid.kai = kai;
    grid.storey_heights.assign(kai, 2.8f);
    grid.structure_kind = structure_kind;
    build_diagnosis_grid(grid);
    for (int s = 0; s < diagnosis_storeys; ++s)
        for (int d = 0; d < diagnosis_directions; ++d) set_factor_lines(s, d, {});
    for (int c = 0; c < 6; ++c)
        for (int s = 0; s < kai; ++s) {
            line_allowable_share(vkcom.storey_result_blocks[c][s], 0, 0) = 20.0f;
            line_allowable_share(vkcom.storey_result_blocks[c][s], 0, 1) = 20.0f;
        }
}

// One storey: X lines Y1 (Pu 30) and Y2 (Pu 15), Y line X1 (Pu 8).
void build_factor_storey() {
    build_storeys(1);
    set_factor_lines(0, 0, {{"Y1", 1, 30.0f}, {"Y2", 2, 15.0f}});
    set_factor_lines(0, 1, {{"X1", 1, 8.0f}});
}

Lines printed_factors() {
    select_text_target(nullptr, 1);
    EXPECT_EQ(out_line_increase_factors(), 0);
    return current_text_target_lines();
}

const Lines header = {
    " ┌─────────┬────┬──────┬──────┬──────┐",
    " │                  │        │保有する耐力│許容する耐力│  割増係数  │",
    " │                  │ 通り名 │(終局耐力Pu)│(許容耐力Pa)│  (Pu/Pa)   │",
    " │                  │        │    (kN)    │    (kN)    │1.0以下は1.0│",
};
const char* const bottom = " └────┴────┴────┴──────┴──────┴──────┘";

class increase_factors : public ::testing::Test {
protected:
    OutputFixture output;
};

TEST_F(increase_factors, one_storey) {
    build_factor_storey();
    const Lines lines = printed_factors();
    Lines expected = {"保有水平耐力と許容耐力の比による通り別割増係数の算定"};
    expected.insert(expected.end(), header.begin(), header.end());
    const Lines rows = {
        " ├────┬────┼────┼──────┼──────┼──────┤",
        " │   1階  │ Ｘ方向 │     Y1 │      30.00 │      20.00 │      1.500 │",
        " ├────┤        ├────┼──────┼──────┼──────┤",
        " │   1階  │        │     Y2 │      15.00 │      20.00 │      1.000 │",
        " ├────┼────┼────┼──────┼──────┼──────┤",
        " │   1階  │ Ｙ方向 │     X1 │       8.00 │       0.00 │      1.000 │",
        bottom,
    };
    expected.insert(expected.end(), rows.begin(), rows.end());
    EXPECT_EQ(lines, expected) << utf8_text(lines);
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), 75u) << i;
}

TEST_F(increase_factors, take_pa_of_the_analysis_case_in_force) {
    build_factor_storey();
    const char* const rows[5] = {
        " │   1階  │ Ｘ方向 │     Y1 │      30.00 │      10.00 │      3.000 │",
        " │   1階  │ Ｘ方向 │     Y1 │      30.00 │      12.00 │      2.500 │",
        " │   1階  │ Ｘ方向 │     Y1 │      30.00 │      14.00 │      2.143 │",
        " │   1階  │ Ｘ方向 │     Y1 │      30.00 │      16.00 │      1.875 │",
        " │   1階  │ Ｘ方向 │     Y1 │      30.00 │      18.00 │      1.667 │",
    };
    for (int c = 0; c < 5; ++c)
        line_allowable_share(vkcom.storey_result_blocks[c][0], 0, 0) = 10.0f + 2.0f * c;
    for (int c = 0; c < 5; ++c) {
        select_analysis_case(c);
        const Lines lines = printed_factors();
        EXPECT_TRUE(holds(lines, rows[c])) << c << "\n" << utf8_text(lines);
    }
    select_analysis_case(0);
}

TEST_F(increase_factors, leave_out_what_has_no_lines_or_no_grid_line) {
    build_storeys(2, 2);
    // Storey 1 of concrete, storey 2 without X lines; a wall line without a grid line and
    // one beyond the result rows count Pa 0.
    set_factor_lines(0, 0, {{"Y1", 1, 30.0f}});
    set_factor_lines(1, 1, {{"X1", 0, 8.0f}, {"X9", 101, 12.0f}});
    const Lines lines = printed_factors();
    const Lines rows(lines.begin() + 5, lines.end());
    const Lines expected = {
        " ├────┼────┼────┼──────┼──────┼──────┤",
        " │   2階  │ Ｙ方向 │     X1 │       8.00 │       0.00 │      1.000 │",
        " ├────┤        ├────┼──────┼──────┼──────┤",
        " │   2階  │        │     X9 │      12.00 │       0.00 │      1.000 │",
        bottom,
    };
    EXPECT_EQ(rows, expected) << utf8_text(lines);
}

// A storey whose curve carries nothing in a direction shows its allowable strengths only:
// neither Pu nor a factor of its empty curve.
TEST_F(increase_factors, show_no_figure_of_an_empty_curve) {
    build_storeys(2);
    set_factor_lines(0, 0, {{"Y1", 1, 30.0f}});
    set_factor_lines(1, 0, {{"Y1", 1, 0.0f}, {"Y2", 2, 0.0f}});
    const Lines lines = printed_factors();
    const Lines expected = {
        " ├────┬────┼────┼──────┼──────┼──────┤",
        " │   2階  │ Ｘ方向 │     Y1 │            │      20.00 │            │",
        " ├────┤        ├────┼──────┼──────┼──────┤",
        " │   2階  │        │     Y2 │            │      20.00 │            │",
        " ├────┤        ├────┼──────┼──────┼──────┤",
        " │   1階  │        │     Y1 │      30.00 │      20.00 │      1.500 │",
        bottom,
    };
    EXPECT_EQ(Lines(lines.begin() + 5, lines.end()), expected) << utf8_text(lines);
}

// The first row a direction prints carries its label, also when the top storey has no wall
// line in that direction.
TEST_F(increase_factors, label_the_first_row_of_a_direction) {
    build_storeys(2);
    set_factor_lines(0, 0, {{"Y1", 1, 30.0f}});
    set_factor_lines(1, 1, {{"X1", 1, 8.0f}});
    const Lines lines = printed_factors();
    EXPECT_EQ(Lines(lines.begin() + 5, lines.begin() + 7),
              (Lines{" ├────┬────┼────┼──────┼──────┼──────┤",
                     " │   1階  │ Ｘ方向 │     Y1 │      30.00 │      20.00 │      1.500 │"}))
        << utf8_text(lines);
}

TEST_F(increase_factors, print_a_long_name_whole) {
    build_factor_storey();
    set_factor_lines(0, 1, {{"X1,X2,X3", 1, 8.0f}});
    EXPECT_TRUE(holds(printed_factors(),
                      " │   1階  │ Ｙ方向 │ X1,X2,X3 │       8.00 │       0.00 │      1.000 │"));
}

// A row that meets the full page closes the table, breaks the page, repeats the header and
// opens the next row with the direction's label.
TEST(printed_increase_factors, repeat_the_header_after_a_row_break) {
    OutputFixture output;
    PageSetupAnswer answer{1, 0};
    build_factor_storey();
    std::vector<factor_line> x_lines;
    for (const char* name : {"Y1", "Y2", "Y3", "Y4", "Y5", "Y6", "Y7", "Y8"})
        x_lines.push_back({name, 1, 30.0f});
    set_factor_lines(0, 0, x_lines);
    begin_printed_report();
    // 61 + title and header 5 + eight X lines of 2 lines each: the Y row meets 82 lines.
    set_line_count(61);
    out_line_increase_factors();
    const Lines lines = current_text_target_lines();
    ASSERT_EQ(lines.size(), 5u + 16u + 2u + 4u + 2u + 1u) << utf8_text(lines);
    Lines expected = {bottom, "\f"};
    expected.insert(expected.end(), header.begin(), header.end());
    expected.push_back(" ├────┬────┼────┼──────┼──────┼──────┤");
    expected.push_back(" │   1階  │ Ｙ方向 │     X1 │       8.00 │       0.00 │      1.000 │");
    expected.push_back(bottom);
    EXPECT_EQ(Lines(lines.begin() + 21, lines.end()), expected) << utf8_text(lines);
    end_print_document();
}

}  // namespace
