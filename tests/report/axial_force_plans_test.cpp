// The column-value plans of the building "two-by-three" with a column X2/Y1 between the spans
// of W1 and node forces at X1/Y1 and X2/Y1: the horizontal-force axial forces, the uplift,
// the allowable-strength uplift, the long-term axial forces and the centroid marks, placed
// on a screen image, written to a DXF file and printed.
#include "report/allowable_uplift_plan.h"
#include "report/axial_force_plans.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "output/figure_page.h"
#include "output/page_views.h"
#include "output/page_windows.h"
#include "output/paged_printing.h"
#include "output/window_points.h"
#include "platform/text.h"
#include "tests/report/plan_readout.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/figure_grid.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using vk_test::paper_text;
using vk_test::placed;
using vk_test::placed_text;

// Node-force record numbers of the two columns on Y1.
constexpr int x1_y1 = 1;
// Record numbers count from 1; a node whose force_no is 0 has no record.
constexpr int x2_y1 = 2;

// "two-by-three" with a column at X2/Y1 and a zeroed node-force record at X1/Y1 and X2/Y1.
void build_column_force_building() {
    vk_test::build_two_by_three();
    // The column goes in before the node index is rebuilt, so that the index takes it in.
    vk_test::add_column(2, 1);
    rebuild_node_index();
    // The records are reserved before the count and the nodes refer to them. A failed ASSERT
    // leaves only this helper, not the test that called it.
    ASSERT_EQ(reserve_node_force_records(2), 0);
    vkcom.node_force_count = 2;
    vkcom.htbl[0][0][0].force_no = x1_y1;
    vkcom.htbl[0][0][1].force_no = x2_y1;
    // A percentage: a snow part of 5.0 adds 3.5 to the long-term force, so 10.0 becomes 13.500 in
    // the plans with snow.
    vkcom.general_items.long_term_snow_reduction = 70.0f;
}

// The added column is the fifth of the storey, behind the building's own four; entry 0 is the
// column at X1/Y1.
column_record& column_x2_y1() { return column_tables[0][4]; }

// Value at a position of the node-force record (positions counted as in the record's
// published layout, from 2).
float& force(int record, int position) {
    // Record 1, position 51 is values[49] of the first block. Neither number is checked, so a
    // record of 0 would read before the array.
    return vkcom.node_force_block[record - 1].values[position - 2];
}

// Page point of a plan point of the figure as set up, with no window origin.
model_point paper(double x, double y) {
    const model_point plan{x, y, 0.0};
    model_point out;
    // The conversion uses the figure set up last, so a point is right only after the plan in
    // question has been drawn.
    to_paper_points(1, &plan, &out);
    return out;
}

// The case tables hold this function rather than its result, because they are built before any
// figure exists; it is called once the plan is drawn.
model_point p11() { return paper(0, 0); }
model_point p21() { return paper(2000, 0); }

// The plans on a fine screen page over the whole grid.
class ColumnPlanScreen : public ::testing::Test {
protected:
    ColumnPlanScreen() : fixture_(vk_test::ResultWindowLayout().image("Image13", 800, 800)) {}
    void SetUp() override {
        // The building comes first, since the window is laid over its grid.
        build_column_force_building();
        vk_test::select_fine_screen_page("Image13");
        vk_test::whole_grid_window();
    }

    std::vector<paper_text> texts_of(const std::function<int()>& draw) {
        // Without clearing, the texts of an earlier draw would be counted with this one. Each plan
        // answers 1 when it has drawn.
        recorder().clear();
        EXPECT_EQ(draw(), 1);
        return vk_test::paper_texts(recorder());
    }

    // The texts the plan adds to those it draws without node forces (axes, centre marks).
    void expect_value_texts(const std::function<int()>& draw, const std::vector<placed_text>& values) {
        node_record& n11 = vkcom.htbl[0][0][0];
        node_record& n21 = vkcom.htbl[0][0][1];
        // The numbers are kept rather than set back to 1 and 2, because a case may have cleared
        // one itself, as long_term_forces does.
        const int kept[2] = {n11.force_no, n21.force_no};
        n11.force_no = n21.force_no = 0;
        std::vector<paper_text> expected = texts_of(draw);
        n11.force_no = kept[0];
        n21.force_no = kept[1];
        const std::vector<paper_text> drawn = texts_of(draw);
        // The points are worked out only here, after the last draw, while its figure is still set
        // up.
        for (const paper_text& t : placed(values)) expected.push_back(t);
        vk_test::expect_texts(drawn, expected);
    }

    platform::CanvasRecorder& recorder() { return fixture_.image_recorder("Image13"); }

    vk_test::OutputFixture fixture_;
};

// A case enters its forces with set, draws, and lists each value with its column's point and the
// offset of the text from it. An offset of 18 is the upper place, used for X, and -6 the lower
// one, used for Y; the long-term plans put their two forces there instead.
struct value_case {
    const char* name;
    std::function<void()> set;
    std::function<int()> draw;
    std::vector<placed_text> texts;
};

class ColumnValues : public ColumnPlanScreen, public ::testing::WithParamInterface<value_case> {};

CASE_TEST(ColumnValues, StandAtTheirColumns) {
    // The forces are entered after SetUp has built the building, so they land in fresh records.
    GetParam().set();
    expect_value_texts(GetParam().draw, GetParam().texts);
}

// One value of each horizontal-force pair at X1/Y1: X of the allowable strength, X of the
// seismic and Y of the wind stresses.
void horizontal_forces() {
    // Each kind of plan reads its own pair, so a single one of these values may show in each. The
    // last stands below the wall line, being a Y value.
    force(x1_y1, 51) = -0.5f;
    force(x1_y1, 57) = 1.25f;
    force(x1_y1, 60) = 2.0f;
}

// The uplift of both columns: the allowable-strength force X pulling, the seismic axial
// force holding down.
void uplift_forces(float horizontal) {
    for (int record : {x1_y1, x2_y1}) {
        // A negative horizontal force pulls. With -4.0 the uplift at X2/Y1 is 4.0 × 0.5 - 1.0 =
        // 1.000, and at X1/Y1 4.0 × 0.8 - 1.0 = 2.200. With +4.0 nothing is written.
        force(record, 51) = horizontal;
        force(record, 49) = 1.0f;
    }
}

void allowable_uplift_forces() {
    force(x2_y1, 53) = -4.0f;
    // In this plan the size of the force counts and not its sign: +4.0 here and -4.0 on the next
    // line both give 4.0 × 0.8 - 1.0 = 2.200, one for X and one for Y.
    force(x1_y1, 53) = 4.0f;
    force(x1_y1, 54) = -4.0f;
    force(x1_y1, 48) = force(x2_y1, 48) = 1.0f;
}

// The long-term forces of X1/Y1; X2/Y1 has no record. The long-term plans write them right
// of the column's circle (half a cell, 6, and a quarter cell, 3), above and below the wall
// lines by a quarter cell, the upper one a text row (14) high.
void long_term_forces() {
    vkcom.htbl[0][0][1].force_no = 0;
    force(x1_y1, 48) = 10.0f;
    force(x1_y1, 50) = 5.0f;
    // This force is written in brackets in the lower place, and only by the plain plan; the
    // centroid plan leaves it out.
    force(x1_y1, 49) = 8.0f;
}

// The second argument of the long-term plan chooses 10.000 without snow (1) or 13.500 with it (2).
// A kind of horizontal force that is not known, such as 7, is drawn as the allowable strength.
CASE_TABLE(Cases, ColumnValues,
           vk_test::case_list(
               value_case{
                   "horizontal_allowable_strength",
                   horizontal_forces,
                   [] { return draw_horizontal_axial_force_plan(0, allowable_strength_forces); },
                   {{"-0.500", p11, 9, 18}}},
               value_case{"horizontal_seismic",
                          horizontal_forces,
                          [] { return draw_horizontal_axial_force_plan(0, seismic_stress_forces); },
                          {{"1.250", p11, 9, 18}}},
               value_case{"horizontal_wind",
                          horizontal_forces,
                          [] { return draw_horizontal_axial_force_plan(0, wind_stress_forces); },
                          {{"2.000", p11, 9, -6}}},
               value_case{"horizontal_other_kind_as_allowable_strength",
                          horizontal_forces,
                          [] { return draw_horizontal_axial_force_plan(0, 7); },
                          {{"-0.500", p11, 9, 18}}},
               value_case{"uplift",
                          [] { uplift_forces(-4.0f); },
                          [] { return draw_uplift_plan(0); },
                          {{"1.000", p21, 9, 18}, {"2.200", p11, 9, 18}}},
               value_case{"uplift_pushed_down",
                          [] { uplift_forces(4.0f); },
                          [] { return draw_uplift_plan(0); },
                          {}},
               value_case{"allowable_uplift",
                          allowable_uplift_forces,
                          [] { return draw_allowable_uplift_plan(0); },
                          {{"1.000", p21, 9, 18}, {"2.200", p11, 9, 18}, {"2.200", p11, 9, -6}}},
               value_case{"allowable_uplift_over_the_whole_grid_whatever_the_window",
                          allowable_uplift_forces,
                          [] {
                              // This window holds neither column, yet both keep their values, so
                              // the plan must set its own window over the grid.
                              vk_test::x_page_window(1, 2);
                              return draw_allowable_uplift_plan(0);
                          },
                          {{"1.000", p21, 9, 18}, {"2.200", p11, 9, 18}, {"2.200", p11, 9, -6}}},
               value_case{"uplift_less_the_seismic_force",
                          [] {
                              force(x2_y1, 51) = force(x2_y1, 53) = -4.0f;
                              force(x2_y1, 49) = 1.0f;
                              // The uplift plan takes off position 49: 4.0 × 0.5 - 1.0 = 1.000.
                              // Were this 5.0 taken off instead, nothing would be left to write.
                              force(x2_y1, 48) = 5.0f;
                          },
                          [] { return draw_uplift_plan(0); },
                          {{"1.000", p21, 9, 18}}},
               value_case{"allowable_uplift_less_the_long_term_force",
                          [] {
                              force(x2_y1, 51) = force(x2_y1, 53) = -4.0f;
                              force(x2_y1, 49) = 1.0f;
                              // The same forces in the allowable plan: position 48 is taken off,
                              // 4.0 × 0.5 - 5.0 is below zero and no text appears. Position 49
                              // would have given 1.000.
                              force(x2_y1, 48) = 5.0f;
                          },
                          [] { return draw_allowable_uplift_plan(0); },
                          {}},
               value_case{"long_term_with_snow",
                          long_term_forces,
                          [] { return draw_column_axial_force_plan(0, 2, 0); },
                          {{"13.500", p11, 9, 18}, {"(8.000)", p11, 9, -6}}},
               value_case{"long_term_without_snow",
                          long_term_forces,
                          [] { return draw_column_axial_force_plan(0, 1, 0); },
                          {{"10.000", p11, 9, 18}, {"(8.000)", p11, 9, -6}}},
               value_case{"centroid_plan",
                          long_term_forces,
                          [] { return draw_column_axial_force_plan(1, 2, 0); },
                          {{"13.500", p11, 9, 18}}}),
           [](const auto& info) { return std::string(info.param.name); });

// The factor beta of X2/Y1 (walls of W1 on both sides along X) and of X1/Y1 (on the first
// grid lines) in the uplift plan.
struct beta_case {
    const char* name;
    // Zero stands for no entry, and the plan then finds the factor from the walls: 0.5 for X2/Y1
    // along X and 0.8 for X1/Y1.
    float beta_x_x2, beta_y_x1;  // entered factors
    std::vector<placed_text> texts;
};

class UpliftFactors : public ColumnPlanScreen, public ::testing::WithParamInterface<beta_case> {};

// The factors belong to the column tables and the forces to the node records, and the plan brings
// them together. An entered 0.6 turns both values it concerns into 4.0 × 0.6 - 1.0 = 1.400, while
// X at X1/Y1 has no entry and stays at 2.200.
CASE_TEST(UpliftFactors, ReduceTheHorizontalForce) {
    const beta_case& c = GetParam();
    uplift_forces(-4.0f);
    // uplift_forces enters only X; this adds a Y force at X1/Y1, where beta_y applies.
    force(x1_y1, 52) = -4.0f;
    column_x2_y1().beta_x = c.beta_x_x2;
    column_tables[0][0].beta_y = c.beta_y_x1;
    expect_value_texts([] { return draw_uplift_plan(0); }, c.texts);
}

// A negative entry counts as no entry: the automatic factor, never a flipped uplift.
CASE_TABLE(Cases, UpliftFactors,
           vk_test::case_list(
               beta_case{"automatic",
                         0.0f,
                         0.0f,
                         {{"1.000", p21, 9, 18}, {"2.200", p11, 9, 18}, {"2.200", p11, 9, -6}}},
               beta_case{"entered",
                         0.6f,
                         0.6f,
                         {{"1.400", p21, 9, 18}, {"2.200", p11, 9, 18}, {"1.400", p11, 9, -6}}},
               beta_case{"negative_entry_as_automatic",
                         -0.3f,
                         -0.3f,
                         {{"1.000", p21, 9, 18}, {"2.200", p11, 9, 18}, {"2.200", p11, 9, -6}}}),
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColumnPlanScreen, LongTermTotalCoversTheWholeStorey) {
    force(x1_y1, 48) = 10.0f;
    force(x1_y1, 50) = 5.0f;
    force(x2_y1, 48) = 2.0f;
    force(x2_y1, 50) = 1.0f;
    vk_test::x_page_window(1, 2);  // X3-X4: neither column
    float total = 0.0f;
    sum_column_axial_forces(1, 0, total);
    // Kind 1 leaves the snow out: 10.0 + 2.0, although the window shows neither column.
    EXPECT_FLOAT_EQ(total, 12.0f);
    sum_column_axial_forces(2, 0, total);
    // With snow the sum is 10.0 + 3.5 + 2.0 + 0.7. The total still holds 12.0 on entry, so the
    // function must start it afresh and not add to it.
    EXPECT_FLOAT_EQ(total, 16.2f);
}

TEST_F(ColumnPlanScreen, DeadOrMisplacedColumnsShowNoValues) {
    // Both columns get a force that would show as -0.500 if they were in order.
    force(x1_y1, 51) = force(x2_y1, 51) = -0.5f;
    // The node index is not rebuilt, so both nodes still name their records. It is the column's
    // own grid position that has to keep the values out.
    column_x2_y1().grid_x = -1;                       // deleted
    column_tables[0][0].grid_y = node_grid_size + 1;  // off the grid
    expect_value_texts([] { return draw_horizontal_axial_force_plan(0, 0); }, {});
}

// Centre marks by kind and window: their coordinate labels.
struct centre_case {
    const char* name;
    // 1 takes the centres without snow, 2 those with snow.
    int kind;
    int unit;  // X spans per window from X index 0; 0 the whole grid
    std::vector<std::vector<double>> marks;  // centres in metres
};

class CentroidMarks : public ColumnPlanScreen, public ::testing::WithParamInterface<centre_case> {};

CASE_TEST(CentroidMarks, StandInTheirWindow) {
    const centre_case& c = GetParam();
    // One span from the first axis reaches X2 at 2.0 m. Of the centres with snow, 0.5 m lies
    // inside and 5.5 m outside; without snow, 2.5 m and 3.0 m both lie outside.
    if (c.unit > 0) vk_test::x_page_window(c.unit, 0);
    // With no forces to write, the texts that open with a bracket are the centre labels alone.
    vkcom.htbl[0][0][0].force_no = vkcom.htbl[0][0][1].force_no = 0;
    const std::vector<paper_text> drawn = texts_of([&c] { return draw_column_axial_force_plan(1, c.kind, 0); });
    std::vector<paper_text> marks;
    for (const paper_text& t : drawn)
        if (!t.text.empty() && t.text[0] == '(') marks.push_back(t);
    std::vector<paper_text> expected;
    for (const std::vector<double>& m : c.marks) {
        // Centres are listed in metres as the labels show them, while plan points are in
        // millimetres. The point is taken after the draw, when the window is set up.
        const model_point centre = window_paper_point(m[0] * 1000, m[1] * 1000);
        const std::string text = platform::format_text("(%.2f,%.2f)", m[0], m[1]);
        expected.push_back({text, {centre.x - 45, centre.y - 12, 0.0}});
    }
    vk_test::expect_texts(marks, expected);
}

CASE_TABLE(Cases, CentroidMarks,
           vk_test::case_list(centre_case{"without_snow", 1, 0, {{2.5, 1.5}, {3.0, 2.0}}},
                              centre_case{"with_snow", 2, 0, {{5.5, 0.5}, {0.5, 3.5}}},
                              centre_case{"window_without_the_centres", 1, 1, {}},
                              centre_case{"window_with_one_centre", 2, 1, {{0.5, 3.5}}}),
           [](const auto& info) { return std::string(info.param.name); });

TEST(ColumnPlanFigures, GridWithoutSpansDrawsNothing) {
    vk_test::OutputFixture fixture(vk_test::ResultWindowLayout().image("Image13", 800, 800));
    // Both lists of spans are empty, so there is no grid to draw.
    vk_test::build_figure_building({{}, {}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    vk_test::select_screen_page("Image13");
    vk_test::whole_grid_window();
    // What setting up the page may have drawn is dropped, so that the last check sees the plans
    // alone.
    fixture.image_recorder("Image13").clear();
    // The plans answer 0 here and leave the image without a single call, not even axes or a frame.
    EXPECT_EQ(draw_horizontal_axial_force_plan(0, 0), 0);
    EXPECT_EQ(draw_uplift_plan(0), 0);
    EXPECT_EQ(draw_column_axial_force_plan(1, 1, 0), 0);
    EXPECT_EQ(draw_allowable_uplift_plan(0), 0);
    EXPECT_TRUE(fixture.image_calls("Image13").empty());
}

// The plans in a DXF file: page units are DXF units, the page origin 26500 higher.
class ColumnPlanDxf : public ::testing::Test {
protected:
    void SetUp() override { build_column_force_building(); }

    // Runs draw and then read while the DXF page is still set up. Page points have to be fetched
    // in read, since they depend on that figure; after a failed draw the ASSERT leaves the lambda
    // and read is not run.
    vk_test::dxf_readout drawn(const std::function<int()>& draw, const std::function<void()>& read) {
        return vk_test::drawn_in_dxf(fixture_, [&] {
            vk_test::whole_grid_window();
            ASSERT_EQ(draw(), 1);
            read();
        });
    }

    static model_point in_dxf(const model_point& p) { return {p.x, p.y + 26500, 0.0}; }

    static bool circle_on(const vk_test::dxf_readout& dxf, const std::string& layer,
                          const model_point& centre, double radius) {
        // The caller gives page points, and the shift to the DXF origin is made here, so a point
        // already passed through in_dxf must not be handed in.
        const model_point d = in_dxf(centre);
        return dxf.has("CIRCLE", layer, {d.x, d.y, radius});
    }

    vk_test::OutputFixture fixture_;
};

const std::string column_layer = "1階柱", wall_layer = "1階壁・ブレース", value_layer = "数値";

// Whether a text of the value layer, blanks and all, has its top-left corner at the DXF point.
bool text_with_blanks_at(const vk_test::dxf_readout& dxf, const std::string& text, double x,
                         double top) {
    for (const std::string& line : dxf.of_kind("TEXT", value_layer)) {
        // The fields are split at blanks, which would cut a text with blanks into pieces. Only the
        // leading numbers are taken from them, and the text is compared with the end of the line.
        const std::vector<std::string> f = vk_test::fields(line);
        // The length is compared first, as the subtraction after it would wrap round on a shorter
        // line.
        const bool ends_with_text =
            line.size() > text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0;
        // Field 3 is x, field 4 the lower edge and field 2 the text height, so the top is their
        // sum: a lower edge of 100 and a height of 50 put it at 150.
        if (ends_with_text && std::abs(vk_test::number(f[3]) - x) < 1e-6 &&
            std::abs(vk_test::number(f[4]) + vk_test::number(f[2]) - top) < 1e-6)
            return true;
    }
    return false;
}

TEST_F(ColumnPlanDxf, HorizontalForcePlanOnItsLayers) {
    force(x1_y1, 51) = -0.5f;
    model_point c11, c21, w1_start;
    const vk_test::dxf_readout dxf = drawn([] { return draw_horizontal_axial_force_plan(0, 0); },
                                           [&] {
                                               c11 = p11(), c21 = p21();
                                               // The wall line starts 50 clear of the axis X1.
                                               w1_start = paper(50, 0);
                                           });
    EXPECT_EQ(dxf.of_kind("AUDIT-ERROR"), vk_test::Lines{});
    EXPECT_TRUE(circle_on(dxf, column_layer, c11, 30));
    EXPECT_TRUE(circle_on(dxf, column_layer, c21, 30));
    // Four columns of the building and the added one.
    EXPECT_EQ(dxf.of_kind("CIRCLE", column_layer).size(), 5u);
    EXPECT_EQ(dxf.of_kind("LINE", wall_layer).size(), 4u);
    const model_point w = in_dxf(w1_start);
    // W1 is one line of 5900, not broken at the column X2/Y1.
    EXPECT_TRUE(dxf.has("LINE", wall_layer, {w.x, w.y, w.x + 5900, w.y}));
    // Ten times the 9 and 18 of the screen cases.
    EXPECT_TRUE(vk_test::text_top_left_at(dxf, value_layer, "-0.500", in_dxf(c11).x + 90,
                                          in_dxf(c11).y + 180));
    // X2/Y1 has a record too, but its forces are zero and no text is written for them.
    EXPECT_EQ(dxf.texts(value_layer), vk_test::Lines{"-0.500"});
}

TEST_F(ColumnPlanDxf, UpliftPlanColumnsOfThirty) {
    uplift_forces(-4.0f);
    model_point c21;
    const vk_test::dxf_readout dxf = drawn([] { return draw_uplift_plan(0); }, [&] { c21 = p21(); });
    EXPECT_TRUE(circle_on(dxf, column_layer, c21, 30));
    // The values come in the order of the column table, X1/Y1 before X2/Y1.
    EXPECT_EQ(dxf.texts(value_layer), (vk_test::Lines{"2.200", "1.000"}));
}

TEST_F(ColumnPlanDxf, CentroidPlanWithMarksAndTheTotal) {
    force(x1_y1, 48) = 10.0f;
    force(x1_y1, 50) = 5.0f;
    force(x2_y1, 48) = 2.0f;
    force(x2_y1, 50) = 1.0f;
    model_point c11, gravity, rigidity, total_at;
    const vk_test::dxf_readout dxf = drawn([] { return draw_column_axial_force_plan(1, 2, 0); },
                                           [&] {
                                               c11 = p11();
                                               // The centres with snow, (0.5, 3.5) and (5.5, 0.5)
                                               // in metres, given here in millimetres.
                                               gravity = window_paper_point(500, 3500);
                                               rigidity = window_paper_point(5500, 500);
                                               total_at = window_paper_point(0, 4000);
                                           });
    EXPECT_EQ(dxf.of_kind("AUDIT-ERROR"), vk_test::Lines{});
    // Columns have a radius of 50 in this plan, against 30 in the force plans above.
    EXPECT_TRUE(circle_on(dxf, column_layer, c11, 50));
    // The mark of this centre is two circles, one inside the other.
    EXPECT_TRUE(circle_on(dxf, column_layer, gravity, 100));
    EXPECT_TRUE(circle_on(dxf, column_layer, gravity, 50));
    EXPECT_TRUE(circle_on(dxf, column_layer, rigidity, 100));
    const model_point t = in_dxf(total_at);
    // The total is 10.0 + 3.5 + 2.0 + 0.7. Its text contains a blank, so the check by fields
    // cannot be used.
    EXPECT_TRUE(text_with_blanks_at(dxf, "鉛直軸力合計 16.200(kN)", t.x, t.y + 600));
    EXPECT_EQ(vk_test::count_text(dxf.texts(value_layer), "(5.50,0.50)"), 1);

}

TEST(ColumnPlanPrint, LongTermPlanOnAPrintedPage) {
    vk_test::OutputFixture fixture;
    vk_test::PageSetupAnswer answer(1, 0);
    build_column_force_building();
    long_term_forces();
    begin_print_document();
    // The view is set after the document has begun and restored before it ends.
    set_plan_view_upper_half();
    vk_test::whole_grid_window();
    EXPECT_EQ(draw_column_axial_force_plan(0, 2, 0), 1);
    restore_view();
    end_print_document();
    // The file is read only after the document has ended.
    const std::vector<std::string> pages = vk_test::pdf_page_texts(fixture.pdf_file());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(vk_test::holds(pages[0], "13.500"));
    EXPECT_TRUE(vk_test::holds(pages[0], "(8.000)"));
    // The total belongs to the centroid plan, and this is the plain one.
    EXPECT_FALSE(vk_test::holds(pages[0], "鉛直軸力合計"));
    EXPECT_TRUE(vk_test::pdf_page_to_png(fixture.pdf_file(), 1,
                                         VK_TEST_OUTPUT_DIR "/long_term_axial_force_plan.png"));
}

}  // namespace
