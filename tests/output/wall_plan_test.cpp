// The bearing-wall plan of the building "two-by-three" in a DXF file, on a screen image and
// on a printed page; walls clipped to page windows.
#include "output/wall_plan.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "output/figure_page.h"
#include "output/page_views.h"
#include "output/page_windows.h"
#include "output/paged_printing.h"
#include "output/pen_font.h"
#include "tests/support/figure_grid.h"
#include "tests/support/two_by_three.h"

#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using vk_test::count_text;
using vk_test::drawn_in_dxf;
using vk_test::dxf_readout;
using vk_test::fields;
using vk_test::Lines;
using vk_test::whole_grid_window;

// Page windows of `unit` X spans; the window starting at X index start_x.
void x_window(int unit, int start_x) {
    // The split unit goes into vkcom before the page split is set up, and the window start after
    // it, so a caller passes only the two numbers. With unit 1 and start_x 0 the window covers
    // X1-X2. The split counts returned in split_x and split_y are not used.
    vkcom.plan_split_unit[0] = unit;
    int split_x = 0, split_y = 0;
    setup_page_split(1, split_x, split_y);
    set_page_window_origin(0, 0, 0, start_x, 0);
    set_page_window_start({start_x, 0, 0});
}

class WallPlanDxf : public ::testing::Test {
protected:
    // Each test of this fixture reads one finished drawing: the building comes first, then the
    // figure is drawn inside the callback. The return value is carried out through result_, whose
    // initial -1 cannot be mistaken for the 0 or 1 the figure returns.
    void SetUp() override {
        vk_test::build_two_by_three();
        dxf_ = drawn_in_dxf(fixture_, [this] {
            whole_grid_window();
            result_ = draw_wall_plan_figure(2, 1, 1, 0);
        });
    }

    vk_test::OutputFixture fixture_;
    int result_ = -1;
    dxf_readout dxf_;
};

TEST_F(WallPlanDxf, WallsWithTheirValues) {
    // A 1 here also proves that the drawing callback ran, since result_ starts at -1.
    EXPECT_EQ(result_, 1);
    EXPECT_EQ(dxf_.of_kind("AUDIT-ERROR"), Lines{});
    // The wall line stops 50 short of both column centres, which is the radius of the column
    // circles: X1 is at 1080 and X4 at 7080, so it runs from 1130 to 7030.
    EXPECT_TRUE(dxf_.has("LINE", "1階壁・ブレース", {1130, 27100, 7030, 27100}, "CONTINUOUS"));
    EXPECT_EQ(dxf_.of_kind("LINE", "1階壁・ブレース").size(), 4u);
    // W1's multiplier above its line: the text (140 high) stands a quarter cell clear of it,
    // and its three cells (270) end a quarter cell before the quarter-division line through
    // the wall's middle (x 4080).
    EXPECT_TRUE(dxf_.has("TEXT", "数値", {3780, 27130}, "140.000000"));
    const Lines values = dxf_.texts("数値");
    // Four wall multipliers, one reduction and the coordinates of the two centres, each written
    // exactly once.
    for (const char* text : {"2.0", "5.6", "2.5", "1.0", "(0.72)", "(3.00,2.00)", "(2.50,1.50)"})
        EXPECT_EQ(count_text(values, text), 1) << text;
    // Kind 1 writes the multiplier 5.6 as it is; 5.0 would mean that the cap of the wall quantity
    // plan (kind 0) had been applied.
    EXPECT_EQ(count_text(values, "5.0"), 0);
}

TEST_F(WallPlanDxf, ColumnsAndCentres) {
    // One unit is a millimetre of the building, with X1 Y1 at (1080, 27100). Three 2000 spans put
    // X4 at 7080, and two put Y3 at 31100.
    EXPECT_TRUE(dxf_.has("CIRCLE", "1階柱", {1080, 27100, 50}));
    EXPECT_TRUE(dxf_.has("CIRCLE", "1階柱", {7080, 31100, 50}));
    // The centre of gravity, labelled (3.00,2.00), is two concentric circles: 1080 + 3000 = 4080
    // and 27100 + 2000 = 29100.
    EXPECT_TRUE(dxf_.has("CIRCLE", "1階柱", {4080, 29100, 100}));
    EXPECT_TRUE(dxf_.has("CIRCLE", "1階柱", {4080, 29100, 50}));
    // The centre of rigidity, labelled (2.50,1.50), is one circle with a cross through it: 1080 +
    // 2500 = 3580 and 27100 + 1500 = 28600. The arms of the cross end on the circle, 100 from its
    // middle.
    EXPECT_TRUE(dxf_.has("CIRCLE", "1階柱", {3580, 28600, 100}));
    EXPECT_TRUE(dxf_.has("LINE", "1階柱", {3480, 28600, 3680, 28600}));
    EXPECT_TRUE(dxf_.has("LINE", "1階柱", {3580, 28500, 3580, 28700}));
    // Four columns, and the three circles of the two centres on the same layer.
    EXPECT_EQ(dxf_.of_kind("CIRCLE", "1階柱").size(), 4u + 3u);
}

TEST_F(WallPlanDxf, QuarterDivisionLinesAcrossTheGrid) {
    // The X length of 6000 is divided in quarters of 1500: 1080 + 1500 = 2580, then 4080 and 5580.
    // The Y length of 4000 gives steps of 1000 from 27100 in the same way.
    for (double x : {2580.0, 4080.0, 5580.0})
        EXPECT_TRUE(dxf_.has("LINE", "", {x, 27100, x, 31100}, "HIDDEN")) << x;
    // Lines along X run from the window's right edge, which they cross first.
    for (double y : {28100.0, 29100.0, 30100.0})
        EXPECT_TRUE(dxf_.has("LINE", "", {7080, y, 1080, y}, "CENTER")) << y;
    // The third field of a LINE entry is its line type. Three HIDDEN and three CENTER lines make
    // six, so a broken line anywhere else in the figure fails the count.
    int broken = 0;
    for (const std::string& line : dxf_.of_kind("LINE"))
        broken += fields(line)[2] != "CONTINUOUS";
    EXPECT_EQ(broken, 6);
}

TEST_F(WallPlanDxf, AxisNamesAndSpans) {
    // A character cell is 90 wide at this height, so a two-character name centred on X1 starts one
    // cell to the left of it: 1080 - 90 = 990.
    EXPECT_TRUE(dxf_.has("TEXT", "階名称・通り名称", {990, 26540}, "140.000000"));
    const Lines names = dxf_.texts("階名称・通り名称");
    for (const char* name : {"X1", "X2", "X3", "X4", "Y1", "Y2", "Y3"})
        EXPECT_EQ(count_text(names, name), 1) << name;
    // Three spans along X and two along Y, all of 2000.
    EXPECT_EQ(count_text(dxf_.texts("寸法線・寸法値"), "2000"), 5);

    // The text value (group 1) and then the turn (group 50) of each span text.
    const Lines file = vk_test::file_lines(fixture_.folder.file("図.DXF"));
    // In a DXF file a group code and its value stand on successive lines, so four neighbouring
    // lines hold the text, the code 50 and the angle. Writing the bound as i + 3 < size keeps it
    // right for a file of fewer than three lines, where size - 3 would wrap around.
    Lines turns;
    for (std::size_t i = 0; i + 3 < file.size(); ++i)
        if (file[i] == "  1" && file[i + 1] == "2000" && file[i + 2] == " 50")
            turns.push_back(file[i + 3]);
    // Sorting makes the check independent of the order in which the spans are written: the three
    // along X lie flat, the two along Y are turned by 90 degrees.
    std::sort(turns.begin(), turns.end());
    EXPECT_EQ(turns, (Lines{"0.000000", "0.000000", "0.000000", "90.000000", "90.000000"}));
}

TEST(WallPlanWindow, WallEnteringTheWindowIsDrawnOnceFromItsFirstLine) {
    vk_test::OutputFixture fixture;
    // Six X spans of 1 m. The wall runs from X2 to X6 while the window shows X4-X6, so the wall
    // begins outside it and only 2 m of its 4 m are visible.
    vk_test::build_figure_building({{1, 1, 1, 1, 1, 1}, {1}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    vk_test::add_bearing_wall(2, 1, 6, 1, 3.0f);
    rebuild_node_index();
    const dxf_readout dxf = drawn_in_dxf(fixture, [] {
        x_window(2, 3);
        // A failed ASSERT returns from the lambda only; the checks after drawn_in_dxf still run.
        ASSERT_EQ(begin_figure(0), 1);
        draw_wall_plan_members(0, 0, 0);
    });
    const Lines walls = dxf.of_kind("LINE", "1階壁・ブレース");
    // The wall passes more than one grid line of the window, yet gives one line and one value. The
    // window's first grid line is at 1080 and X6 at 3080; 50 is left free at both ends, hence 1130
    // to 3030.
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_TRUE(dxf.has("LINE", "1階壁・ブレース", {1130, 27100, 3030, 27100}));
    EXPECT_EQ(dxf.texts("数値"), Lines{"3.0"});
}

struct wall_value_case {
    const char* name;
    int kind;
    // Fractions taken off the wall, not factors applied to it: 0.1 leaves 0.9.
    float stiffness_reduction, beam_reduction;
    Lines texts;
};

class WallPlanValues : public ::testing::TestWithParam<wall_value_case> {};

CASE_TEST(WallPlanValues, MultiplierAndReductionByKind) {
    const wall_value_case& c = GetParam();
    vk_test::OutputFixture fixture;
    vk_test::build_figure_building({{2}, {2}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    // The helper returns a reference to the stored record, so the reductions are set on the wall
    // that is drawn. The node index is rebuilt once the wall is complete.
    bearing_wall_record& wall = vk_test::add_bearing_wall(1, 1, 2, 1, 5.6f);
    wall.stiffness_reduction() = c.stiffness_reduction;
    wall.beam_reduction = c.beam_reduction;
    rebuild_node_index();
    const dxf_readout dxf = drawn_in_dxf(fixture, [&c] {
        whole_grid_window();
        draw_wall_plan_figure(0, c.kind, 0, 0);
    });
    // The whole list is compared, so an extra text, such as a reduction that should be left out,
    // fails as well.
    EXPECT_EQ(dxf.texts("数値"), c.texts);
}

CASE_TABLE(Cases, WallPlanValues,
           vk_test::case_list(
               wall_value_case{"wall_quantity_caps_at_5", 0, 0.1f, 0.2f, {"5.0"}},
               wall_value_case{"without_snow", 1, 0.1f, 0.2f, {"5.6", "(0.72)"}},
               wall_value_case{"heavy_snow_one_reduction", 2, 0.0f, 0.5f, {"5.6", "(0.50)"}},
               wall_value_case{"reductions_too_small_to_show", 2, 0.0001f, 0.0f, {"5.6"}}),
           [](const auto& info) { return std::string(info.param.name); });

TEST(WallPlanWindow, QuarterLinesAndCentresOutsideTheWindowAreLeftOut) {
    vk_test::OutputFixture fixture;
    vk_test::build_two_by_three();
    const dxf_readout dxf = drawn_in_dxf(fixture, [] {
        x_window(1, 0);
        ASSERT_EQ(begin_figure(0), 1);
        draw_quarter_division_lines(0);
        draw_wall_plan_members(2, 1, 0);
    });
    // The window covers X1-X2 (0-2 m): of the X positions only 1.5 m lies in it, every Y
    // position crosses it; both centres lie beyond X2.
    int across_x = 0, across_y = 0;
    for (const std::string& line : dxf.of_kind("LINE")) {
        across_x += fields(line)[2] == "HIDDEN";
        across_y += fields(line)[2] == "CENTER";
    }
    EXPECT_EQ(across_x, 1);
    // The quarters are those of the whole 6 m building, not of the 2 m window: 1080 + 1500 = 2580.
    EXPECT_TRUE(dxf.has("LINE", "", {2580, 27100, 2580, 31100}, "HIDDEN"));
    EXPECT_EQ(across_y, 3);
    // The multiplier 1.0, the reduction (0.72) and both centre labels of the full plan are absent,
    // as what they belong to lies outside the window.
    EXPECT_EQ(dxf.texts("数値"), (Lines{"2.0", "2.5", "5.6"}));
    // Two of the four columns are in the window. A centre drawn outside it would raise this count,
    // since centres share the column layer.
    EXPECT_EQ(dxf.of_kind("CIRCLE", "1階柱").size(), 2u);
}

class WallPlanImage : public ::testing::Test {
protected:
    WallPlanImage() : fixture_(vk_test::ResultWindowLayout().image("Image13", 800, 800)) {}
    void SetUp() override {
        vk_test::build_two_by_three();
        vk_test::select_screen_page("Image13");
    }
    // rfind with position 0 can match only at the start of the string, which makes it a prefix
    // test on each recorded call.
    int ellipses() {
        const Lines calls = fixture_.image_calls("Image13");
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const std::string& c) {
            return c.rfind("ellipse", 0) == 0;
        }));
    }
    vk_test::OutputFixture fixture_;
};

TEST_F(WallPlanImage, ColumnsAtTheirNodes) {
    // Both limits are taken from the building that SetUp has just made, so they have to be set
    // after it and before the drawing.
    figure_span_limit_x = vkcom.spnmax[0] - 1;
    figure_span_limit_y = vkcom.spnmax[1] - 1;
    whole_grid_window();
    EXPECT_EQ(draw_wall_plan_figure(2, 1, 0, 0), 1);
    const Lines calls = fixture_.image_calls("Image13");
    // The recorded call gives the corners of the bounding box: a column circle of radius 4 around
    // (86, 752).
    EXPECT_NE(std::find(calls.begin(), calls.end(), "ellipse 82 748 90 756"), calls.end());
    EXPECT_EQ(ellipses(), 4 + 3);  // columns; two circles of gravity, one of rigidity
}

TEST_F(WallPlanImage, GridWithoutSpansDrawsNothing) {
    vk_test::build_figure_building({{}, {}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    whole_grid_window();
    // Selecting the page may already have recorded calls, so the test compares the count before
    // and after instead of expecting none.
    const std::size_t before = fixture_.image_calls("Image13").size();
    EXPECT_EQ(draw_wall_plan_figure(2, 1, 1, 0), 0);
    EXPECT_EQ(fixture_.image_calls("Image13").size(), before);
}

TEST(WallPlanPrint, WallQuantityPlanCapsTheMultiplier) {
    vk_test::OutputFixture fixture;
    // The answer to the page setup has to be in place before the print document begins.
    vk_test::PageSetupAnswer answer(1, 0);
    vk_test::build_two_by_three();
    begin_print_document();
    set_plan_view_upper_half();
    whole_grid_window();
    EXPECT_EQ(draw_wall_plan_figure(0, 0, 1, 0), 1);
    restore_view();
    end_print_document();
    // The PDF is read only after the view is restored and the document ended.
    const std::vector<std::string> pages = vk_test::pdf_page_texts(fixture.pdf_file());
    ASSERT_EQ(pages.size(), 1u);
    const std::string& page = pages[0];
    // The wall of 5.6 appears as 5.0 here, as kind 0 caps the multiplier.
    for (const char* text : {"X1", "X2", "X3", "X4", "Y1", "Y2", "Y3", "2000", "2.0", "5.0",
                             "2.5", "1.0"})
        EXPECT_NE(page.find(text), std::string::npos) << text;
    // Kind 0 shows no reduction, and a first argument of 0 leaves the centres out, so no label
    // starts with (3.00.
    for (const char* text : {"5.6", "(0.72)", "(3.00"})
        EXPECT_EQ(page.find(text), std::string::npos) << text;
}

// The printed plan of the calculation without snow, without and with the quarter-division
// lines (one of which crosses W1 at its middle): each wall's multiplier, and the reduction
// of the wall X4 Y1-Y2, stand beside their wall lines, clear of every line and of each other.
class PrintedWallPlanValues : public ::testing::TestWithParam<int> {};

CASE_TEST(PrintedWallPlanValues, StandBesideTheirWallLines) {
    vk_test::OutputFixture fixture;
    vk_test::PageSetupAnswer answer(1, 0);
    vk_test::build_two_by_three();
    begin_print_document();
    set_plan_view_upper_half();
    whole_grid_window();
    EXPECT_EQ(draw_wall_plan_figure(0, 1, GetParam(), 0), 1);
    restore_view();
    end_print_document();
    const std::vector<vk_test::PdfSheetLayout> sheets = vk_test::pdf_sheet_layouts(fixture.pdf_file());
    ASSERT_EQ(sheets.size(), 1u);
    const std::vector<vk_test::PdfLineSegment> lines = vk_test::pdf_sheet_line_segments(fixture.pdf_file(), 1);
    // With no segments the crossing check below would pass without testing anything.
    ASSERT_FALSE(lines.empty());
    constexpr double grazing = 0.5;  // points: the reader's boxes reach below the digits
    int values = 0;
    for (const vk_test::PdfTextBox& word : sheets[0].words) {
        // Only the wall values are examined; axis names and span texts are skipped here but still
        // take part in the overlap check as the other word.
        if (word.text != "2.0" && word.text != "5.6" && word.text != "2.5" && word.text != "1.0" &&
            word.text != "(0.72)")
            continue;
        ++values;
        for (const vk_test::PdfLineSegment& line : lines)
            EXPECT_FALSE(vk_test::segment_crosses_box(line, word, grazing))
                << word.text << " struck by " << line.x0 << "," << line.y0 << " - " << line.x1 << "," << line.y1;
        for (const vk_test::PdfTextBox& other : sheets[0].words) {
            // Words are told apart by address, not by text, so a second word with the same text
            // would still be compared.
            if (&other == &word) continue;
            EXPECT_FALSE(vk_test::boxes_overlap(word, other, grazing)) << word.text << " over " << other.text;
        }
    }
    // Guards against an empty pass: four multipliers and one reduction must have been found and
    // checked.
    EXPECT_EQ(values, 5);
}

// The parameter goes in as the third argument of the figure, which switches the quarter-division
// lines.
CASE_TABLE(Cases, PrintedWallPlanValues, vk_test::case_list(0, 1), [](const auto& info) {
    return std::string(info.param == 0 ? "without_quarter_lines" : "with_quarter_lines");
});

}  // namespace
