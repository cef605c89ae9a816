// The frame stress and check-ratio plans: the trimmed bands of the bearing walls read back
// from DXF lines, and the line values beside the grid lines.
#include "drawings/frame_force_plan.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/storey_result_fields.h"
#include "output/figure_page.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/plan_grid.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/figure_grid.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using vk_test::dxf_readout;

// Model mm at figure scale 1 and paper origin (0, 0) land at DXF (x, 26500 + y).
std::vector<double> dxf_line(double x1, double y1, double x2, double y2) {
    // Lets the expected lines be written in model mm. The order x1, y1, x2, y2 is that of a LINE's
    // values, so a reversed line does not match; has_piece covers that.
    return {x1, 26500 + y1, x2, 26500 + y2};
}

// Three spans of 2.0 m in X and two in Y, no members yet.
void build_empty_grid() {
    // Gives X1 to X4 at x 0 to 6000 and Y1 to Y3 at y 0 to 4000. Unlike a single frame, the plan
    // needs a third Y line so that a wall can meet another in mid-length.
    vk_test::figure_building building;
    building.spans_x = {2.0, 2.0, 2.0};
    building.spans_y = {2.0, 2.0};
    vk_test::build_figure_building(building);
    vk_test::name_grid_lines();
}

// A bearing wall of 12.0 cm between grid numbers.
void wall_between(int start_x, int start_y, int end_x, int end_y) {
    // 12.0 cm wide, so the band's edges lie 60 mm either side of the grid line. Grid numbers count
    // from 1: a wall from (1, 1) starts at the origin.
    bearing_wall_record& wall = vk_test::add_bearing_wall(start_x, start_y, end_x, end_y, 1.0f);
    vk_test::set_design(wall, {vk_test::add_check_record(12.0f), 0, 12.0f, 24.0f});
}

// A drawn line between the two model points, in either direction.
bool has_piece(const dxf_readout& dxf, const std::vector<double>& l) {
    // Which end of a band edge is drawn first is no part of what is tested, so both orders are
    // accepted.
    return dxf.has("LINE", "", dxf_line(l[0], l[1], l[2], l[3])) ||
           dxf.has("LINE", "", dxf_line(l[2], l[3], l[0], l[1]));
}

// Each inner vector must hold four numbers, x1, y1, x2, y2; has_piece and the failure messages
// index them directly.
struct band_case {
    std::string name;
    std::function<void()> build;
    std::vector<std::vector<double>> present;  // model mm
    std::vector<std::vector<double>> absent;
};

class FrameBandEnds : public ::testing::TestWithParam<band_case> {};

CASE_TEST(FrameBandEnds, TrimmedAtWhatMeetsThem) {
    // The grid must exist before the row adds its walls, and the node index is rebuilt after them,
    // since the trimming depends on which members meet at a node.
    build_empty_grid();
    GetParam().build();
    rebuild_node_index();
    vk_test::OutputFixture fixture;
    const dxf_readout dxf =
        vk_test::drawn_in_unit_view(fixture, [] { draw_frame_force_plan(0, 0); });
    for (const std::vector<double>& l : GetParam().present)
        EXPECT_TRUE(has_piece(dxf, l)) << l[0] << " " << l[1] << " " << l[2] << " " << l[3];
    for (const std::vector<double>& l : GetParam().absent)
        EXPECT_FALSE(has_piece(dxf, l)) << l[0] << " " << l[1] << " " << l[2] << " " << l[3];
}

void column_at_origin(float size) {
    // The wall's start lies under the column and its other end at x 2000 is free, so the column's
    // size alone decides where the band begins.
    wall_between(1, 1, 2, 1);
    vk_test::add_column(1, 1).d = size;
}

// The column rows compare half sizes with the band's 60 mm. A column of 13.5 cm reaches 67.5 and
// cuts the band there; one of 10.5 cm reaches 52.5, less than the band, which then starts at the
// grid line. In both the closing line at that end is left out.
CASE_TABLE(Ends, FrameBandEnds,
           vk_test::case_list(band_case{"LCorner",
                                        [] {
                                            // The outer edges meet at (-60, -60) and the inner
                                            // ones at (60, 60), so the two bands form one outline.
                                            // The absent lines are the ends that would close
                                            // either band across the corner.
                                            wall_between(1, 1, 2, 1);
                                            wall_between(1, 1, 1, 2);
                                        },
                                        {{60, 60, 2000, 60},
                                         {-60, -60, 2000, -60},
                                         {-60, -60, -60, 2000},
                                         {60, 60, 60, 2000}},
                                        {{-60, -60, -60, 60}, {-60, -60, 60, -60}}},
                              band_case{"TJunction",
                                        [] {
                                            // The wall along X2 passes through Y2, so the one that
                                            // meets it starts at its face, 2000 + 60 = 2060, and
                                            // stays open there.
                                            wall_between(2, 1, 2, 3);
                                            wall_between(2, 2, 3, 2);
                                        },
                                        {{2060, 2060, 4000, 2060}, {2060, 1940, 4000, 1940}},
                                        {{2060, 1940, 2060, 2060}}},
                              band_case{"FreeEnds",
                                        [] { wall_between(1, 1, 2, 1); },
                                        {{0, -60, 0, 60}, {2000, -60, 2000, 60}},
                                        {}},
                              band_case{"WideColumn",
                                        [] { column_at_origin(13.5f); },
                                        {{67.5, 60, 2000, 60}, {67.5, -60, 2000, -60}},
                                        {{67.5, -60, 67.5, 60}, {0, -60, 0, 60}}},
                              band_case{"NarrowColumn",
                                        [] { column_at_origin(10.5f); },
                                        {{0, 60, 2000, 60}, {0, -60, 2000, -60}},
                                        {{0, -60, 0, 60}}}),
           vk_test::case_name{});

// Line Y1 (row 0) of storey 1 with the forces of a line of D 2 in ΣD 10: wind 6.0,
// earthquake 12.0 and ratio 1.5, in case 2 only.
void give_y1_forces() {
    // The capacities below are multiples of this: 3920 / 1960 = 2 for Y1 and 15680 / 1960 = 8 for
    // Y3, which makes ΣD 10 and gives Y1 a share of 0.2.
    vkcom.wall_capacity_per_multiplier = 1960.0f;
    vkcom.torsion_correction = 1;
    storey_result_record& slot = vkcom.storey_result_blocks[2][0];
    slot.spfv[0][0][1] = 8.0f;
    slot.spfv[0][0][12] = 3920.0f;
    slot.spfv[0][2][12] = 15680.0f;
    slot.line_codes[0][0][1] = 1;
    slot.line_codes[0][2][1] = 1;
    // These values agree with each other: 5.0 - 4.0 is the eccentric distance 1.0. Y1 lies 4.0
    // from the rigidity centre, and 1 + 10 * 1.0 * 4.0 / 200 = 1.2 is the torsion factor that fits
    // the expected earthquake force.
    gravity_centre_axial(slot, 0) = 5.0f;
    rigidity_centre_2(slot, 0) = 4.0f;
    eccentric_distance_2(slot, 0) = 1.0f;
    eccentricity_ratio_2(slot, 0) = 0.2f;
    torsional_stiffness_2(slot) = 200.0f;
    // The share of Y1 is 40 * 0.2 = 8.0; the earthquake force 12.0 against it gives the ratio 1.5,
    // above the 6.0 / 8.0 = 0.75 of the wind.
    existing_strength(slot, 0) = 40.0f;
    // 30 * 0.2 = 6.0 is the wind force, without the torsion factor.
    wind_shear(slot, 0) = 30.0f;
    // Set in slot 1, while the other values of the line are in slot 0. 50 * 0.2 = 10, times 1.2,
    // gives the 12.0.
    qi(vkcom.storey_result_blocks[2][1]) = 50.0f;
}

// x is the text's left edge and top its upper edge, in model mm with the same shift of 26500 as
// the lines.
bool force_text_at(const dxf_readout& dxf, const std::string& text, double x, double top) {
    return vk_test::text_top_left_at(dxf, "", text, x, 26500 + top);
}

class FrameLineValues : public ::testing::Test {
protected:
    // One wall along the whole of Y1 makes it the single line with values. No forces are set here,
    // so the zero case can use the same setup.
    void SetUp() override {
        build_empty_grid();
        wall_between(1, 1, 4, 1);
        rebuild_node_index();
    }
    vk_test::OutputFixture fixture_;
};

// P: node (0, 3) at x 6000, moved 30 right.
TEST_F(FrameLineValues, StressPlanWritesWindAndEarthquakeForces) {
    give_y1_forces();
    const dxf_readout dxf =
        vk_test::drawn_in_unit_view(fixture_, [] { draw_frame_line_values(0, 0); });
    // 6000 + 30 is the shifted node, and one text cell of 90 further on the value begins, at 6120.
    EXPECT_TRUE(force_text_at(dxf, "6.000", 6030 + 90, 0));
    EXPECT_TRUE(force_text_at(dxf, "12.000", 6030 + 90, 140));  // a text row above
    // The count shows that grid lines without a wall get no values, not even zeros.
    EXPECT_EQ(dxf.texts("数値").size(), 2u);
}

TEST_F(FrameLineValues, CheckRatioPlanWritesTheLargestRatio) {
    give_y1_forces();
    const dxf_readout dxf =
        vk_test::drawn_in_unit_view(fixture_, [] { draw_frame_line_values(1, 0); });
    // One value instead of two, so it sits at 60, between the positions of the two rows in the
    // stress plan.
    EXPECT_TRUE(force_text_at(dxf, "1.500", 6030 + 90, 60));
    EXPECT_EQ(dxf.texts("数値").size(), 1u);
}

TEST_F(FrameLineValues, ZeroResultsWriteZeros) {
    const dxf_readout dxf =
        vk_test::drawn_in_unit_view(fixture_, [] { draw_frame_line_values(0, 0); });
    // With no capacity on the line ΣD is zero too; both rows must still be written as plain zeros
    // and not be left out.
    EXPECT_EQ(vk_test::count_text(dxf.texts("数値"), "0.000"), 2);
}

}  // namespace

namespace {

// Lines Y1 and Y2 62.5 paper units apart, closer than two text rows (140 each): the labels of
// Y2 move right by the width of its wind text, five cells.
TEST(FrameLineValueLabels, CloseLinesShiftTheSecondLabels) {
    build_empty_grid();
    wall_between(1, 1, 4, 1);
    wall_between(1, 2, 4, 2);
    rebuild_node_index();
    vk_test::OutputFixture fixture;
    const dxf_readout dxf = vk_test::drawn_in_unit_view(fixture, [] {
        // Set inside the callback so that it replaces the unit view's scale of 1. The 2000 mm
        // between Y1 and Y2 become 2000 * 0.03125 = 62.5.
        figure_scale = 0.03125f;
        draw_frame_line_values(0, 0);
    });
    // Only the model distance is scaled: 187.5 + 30 + 90 = 307.5. The shift and the text cells are
    // paper sizes and stay as they are.
    const double x = 6000 * 0.03125 + 30 + 90;
    EXPECT_TRUE(force_text_at(dxf, "0.000", x, 0));
    EXPECT_TRUE(force_text_at(dxf, "0.000", x, 140));
    // "0.000" has five cells, so Y2 moves by 450 to 757.5. Unmoved, its row at 62.5 would lie
    // between those of Y1 at 0 and 140 and overlap them.
    EXPECT_TRUE(force_text_at(dxf, "0.000", x + 5 * 90, 62.5));
    EXPECT_TRUE(force_text_at(dxf, "0.000", x + 5 * 90, 62.5 + 140));
}

// The building "two-by-three" with its walls 12.0 cm wide, columns of 12.0 cm and the
// forces of line Y1 in case 2.
void build_designed_two_by_three() {
    // The building comes first because the loops below run over the members it has put into the
    // tables.
    vk_test::build_two_by_three();
    // Goes through the walls of the lowest storey up to the stored count. Every wall gets a check
    // record of its own, which gives its band the 120 mm width.
    for (bearing_wall_record* wall = case_bearing_wall_tables[0][0];
         wall < case_bearing_wall_tables[0][0] + vkcom.hcnt[bearing_wall_kind][0]; ++wall)
        vk_test::set_design(*wall, {vk_test::add_check_record(12.0f), 0, 12.0f, 24.0f});
    for (column_record* column = column_tables[0];
         column < column_tables[0] + vkcom.hcnt[column_kind][0]; ++column)
        column->d = 12.0f;
    give_y1_forces();
}

// The whole figure on the building "two-by-three": columns, walls, grid lines and values
// each on their own layer.
TEST(FrameStressPlan, DrawsEveryPartOnItsLayer) {
    build_designed_two_by_three();
    vk_test::OutputFixture fixture;
    int drawn = -1;
    const dxf_readout dxf = vk_test::drawn_in_dxf(fixture, [&drawn] {
        // The window is set inside the callback, before the figure, so that it applies to this
        // drawing and takes in the whole grid.
        vk_test::whole_grid_window();
        drawn = draw_frame_stress_plan(0);
    });
    EXPECT_EQ(drawn, 1);
    // Four columns with four sides each; a side left out or drawn twice changes the count.
    EXPECT_EQ(dxf.of_kind("LINE", "1階柱").size(), 4u * 4u);
    EXPECT_FALSE(dxf.of_kind("LINE", "1階壁・ブレース").empty());
    EXPECT_FALSE(dxf.of_kind("LINE", "寸法線・寸法値").empty());
    const vk_test::Lines values = dxf.texts("数値");
    // Forces were given for Y1 alone, so its two values must each appear once and not be repeated
    // beside another line.
    EXPECT_EQ(vk_test::count_text(values, "6.000"), 1);
    EXPECT_EQ(vk_test::count_text(values, "12.000"), 1);
    EXPECT_EQ(values.size(), 8u);  // two values beside each of Y1, Y3, X1 and X4
}

TEST(FrameStressPlan, SameTextsOnAnImage) {
    vk_test::OutputFixture fixture(vk_test::ResultWindowLayout().image("Image13", 800, 800));
    build_designed_two_by_three();
    // The page is selected before the window is set, in the same order in which the drawing then
    // uses them.
    vk_test::select_screen_page("Image13");
    vk_test::whole_grid_window();
    EXPECT_EQ(draw_frame_stress_plan(0), 1);
    std::vector<std::string> texts;
    for (const platform::CanvasRecord& record : fixture.image_recorder("Image13").records())
        if (record.operation == "text_out") texts.push_back(record.text);
    // Two forces and two axis names stand for both kinds of text; exact counts show that none is
    // drawn twice on the canvas.
    for (const char* text : {"6.000", "12.000", "Y1", "X4"})
        EXPECT_EQ(vk_test::count_text(texts, text), 1) << text;
}

TEST(FrameStressPlan, ValuesAndAxisNamesOnThePrintedPage) {
    vk_test::OutputFixture fixture;
    vk_test::PageSetupAnswer answer(1, 0);
    build_designed_two_by_three();
    begin_print_document();
    set_plan_view_upper_half();
    // Follows the choice of the page half and precedes the drawing, so the grid is fitted into the
    // view that is printed.
    vk_test::whole_grid_window();
    EXPECT_EQ(draw_frame_stress_plan(0), 1);
    restore_view();
    end_print_document();
    // The file is read back after the document has ended. One page is demanded first, because the
    // search below looks at pages[0].
    const std::vector<std::string> pages = vk_test::pdf_page_texts(fixture.pdf_file());
    ASSERT_EQ(pages.size(), 1u);
    for (const char* text : {"6.000", "12.000", "X1", "X4", "Y1", "Y3"})
        EXPECT_NE(pages[0].find(text), std::string::npos) << text;
}

}  // namespace
