// The foundation plans drawn into a DXF file and read back: the list labels of kinds 7-9,
// the loads of kinds 12 and 14-18, the division of kind 13, the silent division of kind 20,
// the bands of kind 19 with their joins and FG labels, a page window over a few spans of
// the grid, and one kind each on a result-window image and a printed page.
#include "calc/foundation/foundation_work.h"
#include "drawings/foundation/foundation_plan.h"
#include "model/member_tables.h"
#include "output/figure_page.h"
#include "output/page_views.h"
#include "output/page_windows.h"
#include "output/paged_printing.h"
#include "output/plan_grid.h"
#include "tests/calc/listed_layout.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Layer names as they appear in the DXF file. The tests filter by them, so numbers, band outlines
// and load lines can be counted apart from the grid.
const char* const plan_values_layer = "数値";
const char* const plan_bands_layer = "基礎・基礎梁";
const char* const plan_load_lines_layer = "荷重線";


// Gives the live setting, which tests both write before a figure and read after it to see whether
// it was kept.
int& mean_reaction_flag() {
    return vkcom.zone_info.average_ground_reaction_flag;
}

// A figure drawn into a DXF file with the page window the print job sets, and the paper
// frame it was drawn in.
struct plan_drawing {
    // Keeps the result together with the frame, so that checks made after the drawing can still
    // turn model points into DXF points. The result of -1 stands until a figure has returned its
    // own.
    dxf_readout dxf;
    int result = -1;
    double origin[2] = {0.0, 0.0};
    double scale = 0.0;

    // The DXF point of a model point (mm) of the window.
    plane_point at(double x, double y) const {
        // Model millimetres are scaled first and then moved by the figure origin; DXF y gets a
        // further 26500, x does not.
        return {origin[0] + x * scale, 26500 + origin[1] + y * scale};
    }
    // A number whose top-left corner lies dx right of the model point and `rows` cells up.
    bool number_at(const std::string& text, double x, double y, double dx, double rows) const {
        // The offsets are added after the conversion, so dx is in page units and rows in cells of
        // 120 units, whatever the figure scale is.
        const plane_point p = at(x, y);
        return text_top_left_at(dxf, plan_values_layer, text, p.x + dx, p.y + rows * 120);
    }
    // A line of the layer between the model points, either way round.
    bool line(const std::string& layer, double x1, double y1, double x2, double y2) const {
        const plane_point a = at(x1, y1), b = at(x2, y2);
        // Both directions are tried because a side may be drawn from either end, and the tests
        // care only about where it lies.
        return dxf.has("LINE", layer, {a.x, a.y, b.x, b.y}) ||
               dxf.has("LINE", layer, {b.x, b.y, a.x, a.y});
    }
};

// Draws one kind for the first storey through the given page window. Tests of another storey call
// draw_foundation_diagram themselves.
plan_drawing draw_plan(OutputFixture& fixture, int kind,
                       const std::function<void()>& window = whole_grid_window) {
    plan_drawing drawing;
    drawing.dxf = drawn_in_dxf(fixture, [&] {
        // The window must be set before the figure is drawn, and the origin and scale are read in
        // the same callback right after it, while they still belong to this figure.
        window();
        drawing.result = draw_foundation_diagram(kind, 0);
        drawing.origin[0] = figure_origin[0];
        drawing.origin[1] = figure_origin[1];
        drawing.scale = figure_scale;
    });
    return drawing;
}

// Layout F of the lists as a mat foundation using the mean ground reaction.
layout_f_beams build_listed_mat() {
    const layout_f_beams f = build_listed_layout_f();
    // Both settings are made after the layout is built. The returned beam numbers let a test alter
    // single beams later.
    vkcom.design_policy.mat_foundation_flag = 1;
    mean_reaction_flag() = 1;
    return f;
}

// A label and its place: x and y are a model point in millimetres, dx a shift to the right in page
// units and rows a shift upwards in cells of 120.
struct expected_number {
    const char* text;
    double x, y, dx, rows;
};

// The count covers all texts on the values layer, so a label too many fails a case even when the
// expected ones are in place. An empty alter leaves the layout as built.
struct plan_label_case {
    const char* name;
    bool mat;
    std::function<void(const layout_f_beams&)> alter;
    int kind;
    std::vector<expected_number> expected;
    std::size_t number_count;
};

class FoundationPlanLabels : public ::testing::TestWithParam<plan_label_case> {};

// A beam's numbers stand a text row (140 units, in cells of 120) apart, clear of its band of
// 450 mm footing by 30 units and starting 30 units past its axis' middle: along X below the
// band, or above it on the first grid line with the grid names below; along Y right of it.
// A mat section's numbers stand at its middle, which the grid line X2 runs through: 30 units
// right of the line.
constexpr double clear = 450.0 / 2 + 30;
// A text row in cells: 140 / 120 is about 1.167, and number_at multiplies by 120 again, so 2 * row
// puts a top 280 units up.
constexpr double row = 140.0 / 120;
// Added to the y of a grid line: the labels under the beam on Y2 hang from 2000 - 255 = 1745.
constexpr double below = -clear;
// Used alone as a y, since the first grid line lies at 0.
constexpr double above = clear;
// An x distance from the beam's axis: 255 for the beam on X1 and 4000 + 255 = 4255 for the one on
// X3.
constexpr double right = clear;
constexpr double past_middle = 30;

CASE_TEST(FoundationPlanLabels, NumbersStandBesideTheirBeamsAndCentredInTheirSections) {
    const plan_label_case& c = GetParam();
    const layout_f_beams f = c.mat ? build_listed_mat() : build_listed_layout_f();
    // The alteration goes in before build_and_number, so the model that is drawn is built from the
    // altered beams and openings.
    if (c.alter) c.alter(f);
    build_and_number();
    OutputFixture fixture;
    const plan_drawing drawing = draw_plan(fixture, c.kind);
    EXPECT_EQ(drawing.result, 1);
    for (const expected_number& e : c.expected)
        EXPECT_TRUE(drawing.number_at(e.text, e.x, e.y, e.dx, e.rows)) << e.text;
    EXPECT_EQ(drawing.dxf.texts(plan_values_layer).size(), c.number_count);
}

// Sets the added load of FB1 in newtons. The figure prints kilonewtons: 1500 becomes 1.50, while
// 1234 needs a third decimal and becomes 1.234.
void point_load(const layout_f_beams& f, float newtons) {
    beam(f.fb1).added_point_load() = newtons;
}

// Labels above a beam are stacked upwards, so the first of three has its top at 3 * row and the
// last at row. Totals stand over their value per metre or square metre in brackets: 36.3 over the
// 4 m of FB1 gives 9.075, shown as 9.1; the mat's 77.8 over 8 square metres gives 9.7; the
// division load of 29.2 over 4 m gives 7.3.
CASE_TABLE(LayoutF, FoundationPlanLabels,
           vk_test::case_list(
               plan_label_case{"opening_sizes_and_position",
                               false,
                               {},
                               access_opening_plan,
                               {{"600", 2000, above, past_middle, 3 * row},
                                {"1200", 2000, above, past_middle, 2 * row},
                                {"2500", 2000, above, past_middle, row}},
                               3},
               plan_label_case{"list_numbers_with_the_opening_list",
                               false,
                               {},
                               list_number_plan,
                               {{"K:1", 2000, above, past_middle, 2 * row},
                                {"J:1", 2000, above, past_middle, row},
                                {"K:1", 2000, 2000 + below, past_middle, 0}},
                               5},
               plan_label_case{"opening_without_own_bars_uses_the_beam_list",
                               false,
                               [](const layout_f_beams&) {
                                   // Without bars of its own the opening's label changes from J:1
                                   // to J:K, while the number of labels stays at five.
                                   vkcom.foundation_beam_openings[0].own_reinforcement() = 0;
                               },
                               list_number_plan,
                               {{"J:K", 2000, above, past_middle, row}},
                               5},
               plan_label_case{"mat_section_slab_list",
                               true,
                               {},
                               list_number_plan,
                               {{"T:1", 2000, 1000, past_middle, 0.5}},
                               6},
               plan_label_case{"strip_shape_numbers",
                               false,
                               {},
                               shape_plan,
                               {{"(1)", 2000, above, past_middle, row},
                                {"(1)", 2000, 2000 + below, past_middle, 0},
                                {"(1)", right, 1000 - past_middle, 0, 0},
                                {"(1)", 4000 + right, 1000 - past_middle, 0, 0}},
                               4},
               plan_label_case{"mat_wall_sizes_and_slab_thickness",
                               true,
                               {},
                               shape_plan,
                               {{"400", 2000, above, past_middle, 2 * row},
                                {"150", 2000, above, past_middle, row},
                                {"150", 2000, 1000, past_middle, 0.5}},
                               9},
               plan_label_case{"loads_in_detail",
                               false,
                               {},
                               load_detail_plan,
                               {{"20.0", 2000, above, past_middle, 3 * row},
                                {"10.6", 2000, above, past_middle, 2 * row},
                                {"5.8", 2000, above, past_middle, row}},
                               12},
               plan_label_case{"run_totals",
                               false,
                               {},
                               total_load_plan,
                               {{"36.3", 2000, above, past_middle, 2 * row},
                                {"(9.1)", 2000, above, past_middle, row},
                                {"12.9", right, 1000 - past_middle, 0, 0},
                                {"(6.4)", right, 1000 - past_middle, 0, -row}},
                               8},
               plan_label_case{"strip_reaction_run_totals",
                               false,
                               {},
                               ground_reaction_plan,
                               {{"36.3", 2000, above, past_middle, 2 * row},
                                {"(9.1)", 2000, above, past_middle, row}},
                               8},
               plan_label_case{"entered_loads",
                               false,
                               {},
                               floor_load_plan,
                               {{"1.00", 2000, above, past_middle, 3 * row},
                                {"0.00", 2000, above, past_middle, 2 * row},
                                {"0.910", 2000, above, past_middle, row}},
                               3},
               plan_label_case{"point_load_in_whole_tens",
                               false,
                               [](const layout_f_beams& f) { point_load(f, 1500.0f); },
                               floor_load_plan,
                               {{"1.50", 2000, above, past_middle, 2 * row}},
                               3},
               plan_label_case{"point_load_with_single_newtons",
                               false,
                               [](const layout_f_beams& f) { point_load(f, 1234.0f); },
                               floor_load_plan,
                               {{"1.234", 2000, above, past_middle, 2 * row}},
                               3},
               plan_label_case{
                   "mat_reaction_and_contact_pressure",
                   true,
                   {},
                   ground_reaction_plan,
                   {{"77.8", 2000, 1000, past_middle, 1.3}, {"(9.7)", 2000, 1000, past_middle, 0}},
                   2},
               plan_label_case{"mat_division_load_runs_once",
                               true,
                               {},
                               division_load_plan,
                               {{"29.2", 2000, above, past_middle, 2 * row},
                                {"(7.3)", 2000, above, past_middle, row}},
                               8}),
           [](const ::testing::TestParamInfo<plan_label_case>& info) {
               return std::string(info.param.name);
           });

// Layout F as a mat on storey 2 as well, its beams given the same loads once the model is
// built; storey 1 keeps its beams, which the sections of storey 2 leave undivided. The
// division-load figure of storey 2 labels storey 2's four runs and nothing of storey 1.
TEST(FoundationPlanMat, TheDivisionLoadRunsAreThoseOfTheStoreyDrawn) {
    const layout_f_beams lower = build_listed_mat();
    // The second storey needs its count, height, node coordinates and span counts before any beam
    // can be placed on it.
    vkcom.kai = 2;
    vkcom.storey_heights.storey_height[1] = 3.0f;
    update_node_coordinates();
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    std::vector<int> upper;
    for (int number : {lower.fb1, lower.fb2, lower.fb3, lower.fb4}) {
        foundation_beam_record& below = beam(number);
        // Only the grid ends and the wall width are carried over here; the loads follow after the
        // model is built.
        foundation_beam_spec shape{below.start_x, below.start_y, below.end_x, below.end_y};
        shape.rising_width = below.rising_width();
        // Storey index 1 is storey 2. The beams are collected in the order of the lower ones, and
        // the load loop pairs them by that position.
        upper.push_back(place_foundation_beam(1, shape));
    }
    build_and_number();
    const int lower_beams[4] = {lower.fb1, lower.fb2, lower.fb3, lower.fb4};
    for (int k = 0; k < 4; ++k) {
        foundation_beam_record& below = beam(lower_beams[k]);
        foundation_beam_record& above = beam(upper[k]);
        above.column_load() = below.column_load();
        above.wall_weight() = below.wall_weight();
        above.added_load() = below.added_load();
    }
    OutputFixture fixture;
    plan_drawing drawing;
    // Calls the figure directly because draw_plan is fixed to the first storey.
    drawing.dxf = drawn_in_dxf(fixture, [&] {
        whole_grid_window();
        drawing.result = draw_foundation_diagram(division_load_plan, 1);
    });
    EXPECT_EQ(drawing.result, 1);
    const Lines values = drawing.dxf.texts(plan_values_layer);
    // Eight values are four runs with a total and a value per metre each. A run of the undivided
    // storey 1 would show up as 0.0.
    EXPECT_EQ(count_text(values, "29.2"), 2) << "the two runs along X";
    EXPECT_EQ(count_text(values, "0.0"), 0) << "no run of storey 1";
    EXPECT_EQ(values.size(), 8u);
}

TEST(FoundationPlanMat, TheReactionFigureKeepsTheMeanAndItsTotals) {
    build_listed_mat();
    build_and_number();
    OutputFixture fixture;
    // The figure is drawn for what it leaves in foundation_work: 77.832 of load over 8.0 square
    // metres gives the mean of 9.729.
    draw_plan(fixture, ground_reaction_plan);
    EXPECT_NEAR(foundation_work.mean_ground_reaction, 9.729, 1e-4);
    EXPECT_NEAR(foundation_work.mean_reaction_total_load, 77.832, 1e-3);
    EXPECT_NEAR(foundation_work.mean_reaction_total_area, 8.0, 1e-6);
}

TEST(FoundationPlanMat, TheDivisionFigureDrawsTheFourTilesWithTheirLoads) {
    build_listed_mat();
    build_and_number();
    OutputFixture fixture;
    const plan_drawing drawing = draw_plan(fixture, load_division_plan);
    // The 4 m by 2 m section splits into two trapezoids of four sides and two triangles of three.
    // A trapezoid covers (4 + 2) / 2 * 1 = 3 square metres and carries 3 * 9.729 = 29.2; a
    // triangle covers 1 and carries 9.7.
    EXPECT_EQ(drawing.dxf.of_kind("LINE", plan_load_lines_layer).size(), 4u + 3u + 4u + 3u);
    const Lines values = drawing.dxf.texts(plan_values_layer);
    EXPECT_EQ(count_text(values, "29.2"), 2);
    EXPECT_EQ(count_text(values, "9.7"), 2);
    EXPECT_EQ(values.size(), 4u);
}

TEST(FoundationPlanMat, KindTwentyDrawsNothingAndDividesAsTheReactionFigure) {
    build_listed_mat();
    build_and_number();
    OutputFixture fixture;
    draw_plan(fixture, ground_reaction_plan);
    const std::vector<float> after_reaction = division_values();
    // Clears four stored values of every beam between the two drawings, so the comparison below
    // cannot pass on what the reaction figure left behind.
    for (foundation_beam_record& b : vkcom.foundation_beam_layout)
        std::fill(b.beam_reals + 10, b.beam_reals + 14, 0.0f);
    const plan_drawing drawing = draw_plan(fixture, mat_division_only);
    // The result is 1 although no line or text is drawn: this kind only carries out the division.
    EXPECT_EQ(drawing.result, 1);
    EXPECT_TRUE(drawing.dxf.of_kind("LINE").empty());
    EXPECT_TRUE(drawing.dxf.of_kind("TEXT").empty());
    EXPECT_EQ(division_values(), after_reaction);
}

TEST(FoundationPlanMat, PreparingTheDivisionLoadsDividesWithTheMean) {
    build_listed_mat();
    build_and_number();
    // Runs without an output fixture, since the division loads are prepared without drawing a
    // figure.
    EXPECT_EQ(prepare_mat_division_loads(), 0);
    EXPECT_NEAR(foundation_work.mean_ground_reaction, 9.729, 1e-4);
    EXPECT_EQ(mean_reaction_flag(), 1);
}

// The parameter is the setting of the mean ground reaction before a figure is drawn.
class FoundationPlanMeanFlag : public ::testing::TestWithParam<int> {};

CASE_TEST(FoundationPlanMeanFlag, AFigureGivesTheSavedSettingBack) {
    build_listed_mat();
    // Replaces the 1 that build_listed_mat has just set, so the case value is the one to be kept.
    mean_reaction_flag() = GetParam();
    build_and_number();
    OutputFixture fixture;
    // The four kinds run one after another on the same building, with a check after each, so a
    // kind that changes the setting is named by its own message.
    for (int kind : {ground_reaction_plan, load_division_plan, division_load_plan,
                     mat_division_only}) {
        draw_plan(fixture, kind);
        EXPECT_EQ(mean_reaction_flag(), GetParam()) << "kind " << kind;
    }
}

CASE_TABLE(Values, FoundationPlanMeanFlag, vk_test::case_list(1, -1));

TEST(FoundationPlanMat, WithoutMatAreaTheMeanIsZero) {
    start_foundation_building({2.0}, {2.0});
    // One beam along one side of the 2 m square encloses no section, so there is no area to divide
    // the load by.
    place_foundation_beam(0, {1, 1, 2, 1});
    vkcom.design_policy.mat_foundation_flag = 1;
    mean_reaction_flag() = 1;
    // A value from an earlier figure: the zero expected below must be written by this drawing and
    // cannot be a leftover.
    foundation_work.mean_ground_reaction = 5.0f;
    build_and_number();
    OutputFixture fixture;
    draw_plan(fixture, ground_reaction_plan);
    EXPECT_EQ(foundation_work.mean_ground_reaction, 0.0f);
}

// --- Bands ---

TEST(FoundationPlanBands, StripFootingsShowTheWallAndTheFootingJoinedAtTheCorners) {
    const layout_f_beams f = build_listed_layout_f();
    // A wall of 12 cm gives FB4 a beam type of its own. The other three share the default type 1,
    // which gets no label, so FG2 is the only one.
    beam(f.fb4).rising_width() = 12.0f;
    build_and_number();
    OutputFixture fixture;
    const plan_drawing drawing = draw_plan(fixture, structural_foundation_plan);
    // Four beams with a wall and a footing outline, two sides each, make 16. Joined corners add no
    // end lines.
    EXPECT_EQ(drawing.dxf.of_kind("LINE", plan_bands_layer).size(), 16u) << "two sides per outline";
    // Sides stop where they meet those of the crossing beam. Half of FB4's 120 mm wall is 60, so
    // FB1's inner side ends at 4000 - 60 = 3940 and its outer side at 4060; at the other end half
    // of FB3's 150 mm gives 75 and -75.
    EXPECT_TRUE(drawing.line(plan_bands_layer, 75, 75, 3940, 75)) << "FB1 upper side";
    EXPECT_TRUE(drawing.line(plan_bands_layer, -75, -75, 4060, -75)) << "FB1 lower side";
    EXPECT_TRUE(drawing.line(plan_bands_layer, 75, 75, 75, 1925)) << "FB3 right side";
    EXPECT_TRUE(drawing.line(plan_bands_layer, -75, -75, -75, 2075)) << "FB3 left side";
    // The footings are all 450 mm wide, so their sides lie 225 from the axes and end at 3775
    // inside and 4225 outside.
    EXPECT_TRUE(drawing.line(plan_bands_layer, 225, 225, 3775, 225)) << "FB1 footing";
    EXPECT_TRUE(drawing.line(plan_bands_layer, -225, -225, 4225, -225)) << "FB1 footing";
    const Lines labels = drawing.dxf.texts("2階梁");
    ASSERT_EQ(labels, Lines{"FG2"});
    EXPECT_EQ(drawing.dxf.of_kind("LINE", "2階梁").size(), 3u) << "the bracket";
    const std::vector<std::string> text = fields(drawing.dxf.of_kind("TEXT", "2階梁")[0]);
    // Field 3 is the text's x: the label starts 72 units left of FB4's left face at 3940.
    EXPECT_NEAR(number(text[3]), drawing.at(3940, 0).x - 72, 1e-6);
    EXPECT_EQ(foundation_work.foundation_beam_type_count, 2);
    EXPECT_EQ(foundation_work.default_foundation_beam_type, 1);
}

TEST(FoundationPlanBands, AMatFoundationShowsOneOutlinePerBeam) {
    build_listed_mat();
    build_and_number();
    OutputFixture fixture;
    const plan_drawing drawing = draw_plan(fixture, structural_foundation_plan);
    // Two sides for each of the four beams; the second outline that strip footings show is absent
    // on a mat.
    EXPECT_EQ(drawing.dxf.of_kind("LINE", plan_bands_layer).size(), 8u);
}

TEST(FoundationPlanBands, ABeamThroughANodeRunsOnAndTheArrivingBandsStopAtItsFaces) {
    start_foundation_building({2.0, 2.0}, {2.0, 2.0});
    // The first beam runs from Y1 to Y3 through the middle node, while the other two end there.
    // With walls of 150 mm its faces lie at 2000 - 75 = 1925 and 2000 + 75 = 2075, and the
    // arriving sides stop at these.
    place_foundation_beam(0, {2, 1, 2, 3});
    place_foundation_beam(0, {1, 2, 2, 2});
    place_foundation_beam(0, {2, 2, 3, 2});
    build_and_number();
    OutputFixture fixture;
    const plan_drawing drawing = draw_plan(fixture, foundation_outline_plan);
    EXPECT_TRUE(drawing.line(plan_bands_layer, 1925, 0, 1925, 4000));
    EXPECT_TRUE(drawing.line(plan_bands_layer, 2075, 0, 2075, 4000));
    EXPECT_TRUE(drawing.line(plan_bands_layer, 0, 2075, 1925, 2075));
    EXPECT_TRUE(drawing.line(plan_bands_layer, 0, 1925, 1925, 1925));
    EXPECT_TRUE(drawing.line(plan_bands_layer, 2075, 2075, 4000, 2075));
    EXPECT_TRUE(drawing.line(plan_bands_layer, 2075, 1925, 4000, 1925));
    EXPECT_FALSE(drawing.line(plan_bands_layer, 1925, 1925, 1925, 2075)) << "no end line at the node";
    EXPECT_FALSE(drawing.line(plan_bands_layer, 2075, 1925, 2075, 2075)) << "no end line at the node";
}

TEST(FoundationPlanBands, CollinearBeamsOfTwoWidthsEachKeepTheirSidesWithAJointLine) {
    start_foundation_building({2.0, 2.0}, {2.0});
    place_foundation_beam(0, {1, 1, 2, 1});
    foundation_beam_spec wide{2, 1, 3, 1};
    // 20 cm puts the sides 100 mm from the axis, against 75 mm for the beam before it, so the two
    // bands cannot run on as one.
    wide.rising_width = 20.0f;
    place_foundation_beam(0, wide);
    build_and_number();
    OutputFixture fixture;
    const plan_drawing drawing = draw_plan(fixture, foundation_outline_plan);
    EXPECT_TRUE(drawing.line(plan_bands_layer, 0, 75, 2000, 75));
    EXPECT_TRUE(drawing.line(plan_bands_layer, 2000, 100, 4000, 100));
    EXPECT_TRUE(drawing.line(plan_bands_layer, 2000, -75, 2000, 75)) << "joint line of the narrow band";
    EXPECT_TRUE(drawing.line(plan_bands_layer, 2000, -100, 2000, 100)) << "joint line of the wide band";
    // Two beams with two outlines each, at two sides and two end lines per outline, make 16.
    EXPECT_EQ(drawing.dxf.of_kind("LINE", plan_bands_layer).size(), 16u) << "walls and footings";
}

// --- Page windows ---

// The window over the spans from X index `first_x` on, one span wide.
std::function<void()> one_span_window(int first_x) {
    // The index is captured by value, because the returned function is called after
    // one_span_window has ended.
    return [first_x] {
        // The whole grid comes first as the starting state; the split, start and origin set after
        // it narrow the window to one span.
        whole_grid_window();
        page_window_split[0] = 1;
        set_page_window_start({first_x, 0, 0});
        set_page_window_origin(0, 0, 0, first_x, 0);
    };
}

TEST(FoundationPlanWindow, ABeamIsDrawnToTheWindowEdge) {
    build_listed_layout_f();
    build_and_number();
    OutputFixture fixture;
    const plan_drawing drawing = draw_plan(fixture, foundation_outline_plan, one_span_window(0));
    // FB1 goes on to X3, but the window ends at X2, so the side is cut at 2000. At its own start
    // it still reaches the joined corner at -75.
    EXPECT_TRUE(drawing.line(plan_bands_layer, -75, -75, 2000, -75)) << "FB1 lower side";
}

TEST(FoundationPlanWindow, ABeamEnteringFromTheLeftGetsNoTypeAndNoLoadLabel) {
    const layout_f_beams f = build_listed_layout_f();
    // The narrower wall makes FB1 a type that would be labelled, so the empty label layer comes
    // from the window and not from a default type.
    beam(f.fb1).rising_width() = 12.0f;
    build_and_number();
    OutputFixture fixture;
    plan_drawing drawing = draw_plan(fixture, structural_foundation_plan, one_span_window(1));
    // Model points count from the window's left edge, here X2. FB1's side starts at 0, lies 60
    // above the axis, and ends at the face of FB4: 4000 - 2000 - 75 = 1925.
    EXPECT_TRUE(drawing.line(plan_bands_layer, 0, 60, 1925, 60)) << "FB1 from the window edge";
    EXPECT_TRUE(drawing.dxf.texts("2階梁").empty());
    drawing = draw_plan(fixture, floor_load_plan, one_span_window(1));
    EXPECT_TRUE(drawing.dxf.texts(plan_values_layer).empty());
}

// Gathers the written texts from the drawing records of Image13, in drawing order.
Lines image_texts(OutputFixture& fixture) {
    Lines texts;
    for (const platform::CanvasRecord& record : fixture.image_recorder("Image13").records())
        if (record.operation == "text_out") texts.push_back(record.text);
    return texts;
}

// A window over X2-X3: the left triangle of the section lies outside it.
TEST(FoundationPlanWindow, TheDivisionClipsToAPartialWindowOnlyOnScreen) {
    build_listed_mat();
    build_and_number();
    OutputFixture fixture(ResultWindowLayout().image("Image13", 800, 600));
    select_screen_page("Image13");
    one_span_window(1)();
    EXPECT_EQ(draw_foundation_diagram(load_division_plan, 0), 1);
    // 9.7 is the load of a triangle. On screen only the right one remains, while the DXF drawing
    // through the same window shows both.
    EXPECT_EQ(count_text(image_texts(fixture), "9.7"), 1);
    // The clip flag is shared state in foundation_work, so it must be back at 0 when the figure
    // returns.
    EXPECT_EQ(foundation_work.division_clip_flag, 0) << "a later division is not clipped";
    const plan_drawing drawing = draw_plan(fixture, load_division_plan, one_span_window(1));
    EXPECT_EQ(count_text(drawing.dxf.texts(plan_values_layer), "9.7"), 2) << "DXF is not clipped";
}

TEST(FoundationPlanWindow, AGridWithoutSpansDrawsNothing) {
    start_foundation_building({}, {});
    OutputFixture fixture;
    const plan_drawing drawing = draw_plan(fixture, load_detail_plan);
    // A grid without spans ends with 0, unlike kind 20, which returns 1 even though it draws
    // nothing either.
    EXPECT_EQ(drawing.result, 0);
    EXPECT_TRUE(drawing.dxf.of_kind("LINE").empty());
    EXPECT_TRUE(drawing.dxf.of_kind("TEXT").empty());
}

// --- Other outputs ---

TEST(FoundationPlanOutputs, TheDetailOnAResultWindowImage) {
    build_listed_layout_f();
    build_and_number();
    OutputFixture fixture(ResultWindowLayout().image("Image13", 800, 800));
    select_screen_page("Image13");
    whole_grid_window();
    EXPECT_EQ(draw_foundation_diagram(load_detail_plan, 0), 1);
    const Lines texts = image_texts(fixture);
    std::map<int, int> lines_by_pen;
    // Lines are sorted by pen width, which tells grid lines from band sides on an image, where the
    // records are not filtered by layer.
    for (const platform::CanvasRecord& record : fixture.image_recorder("Image13").records())
        if (record.operation == "line_to") ++lines_by_pen[record.pen.width];
    EXPECT_EQ(count_text(texts, "20.0"), 1);
    EXPECT_EQ(count_text(texts, "5.8"), 2) << "FB1 and FB2";
    ASSERT_EQ(lines_by_pen.size(), 2u) << "grid lines and band sides";
    // The map is ordered by width, so its last entry is the widest pen, the one used for the band
    // sides.
    EXPECT_EQ(lines_by_pen.rbegin()->second, 16) << "two sides of four walls and four footings";
}

TEST(FoundationPlanOutputs, TheDetailOnAPrintedPage) {
    OutputFixture fixture;
    PageSetupAnswer answer(1, 0);
    build_listed_layout_f();
    build_and_number();
    begin_print_document();
    set_plan_view_upper_half();
    whole_grid_window();
    EXPECT_EQ(draw_foundation_diagram(load_detail_plan, 0), 1);
    restore_view();
    // The page is read from the PDF file only after the document has ended; the view is restored
    // while the document is still open.
    end_print_document();
    const std::vector<std::string> pages = pdf_page_texts(fixture.pdf_file());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NE(pages[0].find("20.0"), std::string::npos);
}

}  // namespace
}  // namespace vk_test
