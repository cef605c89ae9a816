// The member plans of the building "two-by-three" with a main beam Y2 X1-X3: the required
// depths along the member lines, the beam and column groups, windows holding a single grid
// line, and the outline of a joist-less floor cut to the page window, on a screen image and
// in a DXF file.
#include "report/member_plans.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "output/figure_page.h"
#include "output/page_windows.h"
#include "output/window_points.h"
#include "tests/report/plan_readout.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/figure_grid.h"
#include "tests/support/output_fixture.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using vk_test::paper_line;
using vk_test::paper_text;

// "two-by-three" with the required depth of W1 (24.0 cm) and of a main beam Y2 X1-X3
// (23.1 cm), W2 in beam group 2 and the column X1/Y1 in column group 3.
void build_member_plan_building() {
    vk_test::build_two_by_three();
    case_bearing_wall_tables[0][0][0].sized_depth = 24.0f;
    vk_test::set_design(case_bearing_wall_tables[0][0][1], {0, 2, 12.0f, 30.0f});
    beam_record& beam = vk_test::add_beam(1, 2, 3, 2, {});
    beam.dt = main_beam;
    beam.sized_depth = 23.1f;
    column_tables[0][0].group_number = 3;
    rebuild_node_index();
}

model_point plan_at(double x, double y) { return window_paper_point(x, y); }

// A member label's point from the ends of its line (model mm, 50 mm inside the nodes).
model_point along_x(double x0, double y0, double x1, double y1, double half_cells) {
    const model_point p0 = plan_at(x0, y0), p1 = plan_at(x1, y1);
    return {p0.x + 0.6 * (p1.x - p0.x), (p0.y + p1.y) / 2 + 6 * half_cells, 0.0};
}
model_point along_y(double x0, double y0, double x1, double y1) {
    const model_point p0 = plan_at(x0, y0), p1 = plan_at(x1, y1);
    return {(p0.x + p1.x) / 2 + 9, p0.y + 0.7 * (p1.y - p0.y), 0.0};
}

model_point w1_label() { return along_x(50, 0, 5950, 0, 3); }
model_point w2_label() { return along_x(50, 4000, 1950, 4000, 3); }
model_point w3_label() { return along_y(0, 50, 0, 3950); }
model_point w4_label() { return along_y(6000, 50, 6000, 1950); }
model_point beam_label() { return along_x(50, 2000, 3950, 2000, 4); }
model_point column_x1_y1_label() { return {plan_at(0, 0).x + 9, plan_at(0, 0).y - 6, 0.0}; }

struct placed_member_text {
    std::string text;
    model_point (*anchor)();
};

// The member plans on a fine screen page; the figure and its axes drawn first and left out.
class MemberPlanScreen : public ::testing::Test {
protected:
    MemberPlanScreen() : fixture_(vk_test::ResultWindowLayout().image("Image13", 800, 800)) {}
    void SetUp() override {
        build_member_plan_building();
        vk_test::select_fine_screen_page("Image13");
        vk_test::whole_grid_window();
    }

    platform::CanvasRecorder& recorder() { return fixture_.image_recorder("Image13"); }
    std::vector<paper_line> lines() { return vk_test::paper_lines(recorder()); }

    vk_test::OutputFixture fixture_;
};

struct label_case {
    const char* name;
    std::function<int()> figure;
    std::function<int()> members;
    std::vector<placed_member_text> texts;
};

class MemberLabels : public MemberPlanScreen, public ::testing::WithParamInterface<label_case> {};

CASE_TEST(MemberLabels, ByPlan) {
    const label_case& c = GetParam();
    ASSERT_EQ(c.figure(), 1);
    recorder().clear();
    EXPECT_EQ(c.members(), 1);
    std::vector<paper_text> expected;
    for (const placed_member_text& t : c.texts) expected.push_back({t.text, t.anchor()});
    vk_test::expect_texts(vk_test::paper_texts(recorder()), expected);
}

CASE_TABLE(Cases, MemberLabels,
           vk_test::case_list(label_case{"beam_depths",
                                         [] { return draw_beam_depth_plan(0); },
                                         [] { return draw_beam_depth_members(0); },
                                         {{"240", w1_label},
                                          {"0", w2_label},
                                          {"0", w3_label},
                                          {"0", w4_label},
                                          {"231", beam_label}}},
                              label_case{"beam_groups",
                                         [] { return draw_member_grouping_plan(0, beam_grouping); },
                                         [] { return draw_grouping_members(0, beam_grouping); },
                                         {{"G2", w2_label}}},
                              label_case{
                                  "column_groups",
                                  [] { return draw_member_grouping_plan(0, column_grouping); },
                                  [] { return draw_grouping_members(0, column_grouping); },
                                  {{"C3", column_x1_y1_label}}}),
           [](const auto& info) { return std::string(info.param.name); });

// A beam along Y3 with a required depth (cm): over the bearing wall W2 (X1-X2) or alone
// (X3-X4). A beam the sizing left without a depth over a wall writes no "0" over the
// wall's figure; one with a depth keeps its figure a text row (14 units) above the wall's,
// one alone four half cells above its line.
struct beam_over_wall_case {
    const char* name;
    int start_x, end_x;
    float sized_depth;
    double half_cells_above;
    std::vector<std::string> beam_labels;
};

class BeamDepthOverAWall : public MemberPlanScreen,
                           public ::testing::WithParamInterface<beam_over_wall_case> {};

CASE_TEST(BeamDepthOverAWall, LabelsTheBeamOnlyWithAFigureOfItsOwn) {
    const beam_over_wall_case& c = GetParam();
    beam_record& beam = vk_test::add_beam(c.start_x, 3, c.end_x, 3, {});
    beam.dt = main_beam;
    beam.sized_depth = c.sized_depth;
    rebuild_node_index();
    ASSERT_EQ(draw_beam_depth_plan(0), 1);
    const double x0 = 2000.0 * (c.start_x - 1) + 50, x1 = 2000.0 * (c.end_x - 1) - 50;
    const model_point label = along_x(x0, 4000, x1, 4000, c.half_cells_above);
    std::vector<std::string> beam_labels;
    for (const paper_text& t : vk_test::paper_texts(recorder()))
        if (std::abs(t.at.x - label.x) < 0.2 && std::abs(t.at.y - label.y) < 0.2) beam_labels.push_back(t.text);
    EXPECT_EQ(beam_labels, c.beam_labels);
    const model_point wall = w2_label();
    int wall_labels = 0;
    for (const paper_text& t : vk_test::paper_texts(recorder()))
        if (t.text == "0" && std::abs(t.at.x - wall.x) < 0.2 && std::abs(t.at.y - wall.y) < 0.2) ++wall_labels;
    EXPECT_EQ(wall_labels, 1) << "the wall W2 keeps its own figure";
}

CASE_TABLE(Cases, BeamDepthOverAWall,
           vk_test::case_list(
               beam_over_wall_case{"without_a_depth_over_a_wall", 1, 2, 0.0f, 3 + 14 / 6.0, {}},
               beam_over_wall_case{"with_a_depth_over_a_wall", 1, 2, 15.0f, 3 + 14 / 6.0, {"150"}},
               beam_over_wall_case{"without_a_depth_alone", 3, 4, 0.0f, 4, {"0"}}),
           [](const auto& info) { return std::string(info.param.name); });

// A window at the last X grid line holds no span: the frame and axes alone.
TEST_F(MemberPlanScreen, WindowOfASingleGridLineDrawsTheFrameOnly) {
    vk_test::x_page_window(1, 3);
    grid_window_index first, last;
    get_page_window_range(first, last);
    ASSERT_EQ(first.x, last.x);
    for (const std::function<int()>& plan :
         {std::function<int()>([] { return draw_beam_depth_plan(0); }),
          std::function<int()>([] { return draw_member_grouping_plan(0, column_grouping); })}) {
        recorder().clear();
        EXPECT_EQ(plan(), 0);
        for (const paper_text& t : vk_test::paper_texts(recorder()))
            EXPECT_TRUE(t.text != "240" && t.text != "C3") << t.text;
        EXPECT_FALSE(recorder().records().empty());
    }
}

TEST(MemberPlanFigures, GridWithoutSpansDrawsNothing) {
    vk_test::OutputFixture fixture(vk_test::ResultWindowLayout().image("Image13", 800, 800));
    vk_test::build_figure_building({{}, {}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    vk_test::select_screen_page("Image13");
    vk_test::whole_grid_window();
    fixture.image_recorder("Image13").clear();
    EXPECT_EQ(draw_beam_depth_plan(0), 0);
    EXPECT_EQ(draw_member_grouping_plan(0, beam_grouping), 0);
    EXPECT_TRUE(fixture.image_calls("Image13").empty());
}

// A joist-less floor strip of storey 1 with its outline (model mm).
void add_joistless_outline(int level, int index, const std::vector<std::vector<double>>& points) {
    joistless_strip_record& strip = vkcom.joistless_floor_results[level][index];
    strip.plan_strip.point_count = static_cast<int16_t>(points.size());
    for (std::size_t k = 0; k < points.size(); ++k)
        strip.plan_strip.points[k] = {points[k][0], points[k][1], 0.0};
    vkcom.joistless_strip_count[level] = std::max(vkcom.joistless_strip_count[level], index + 1);
}

const std::vector<std::vector<double>> strip_outline = {{1000, 500}, {3000, 500}, {3000, 1500}, {1000, 1500}};

// The outline's lines in the window (model x1, y1, x2, y2), within the strip's box.
struct outline_case {
    const char* name;
    int unit, start_x;  // 0: the whole grid
    std::vector<std::vector<double>> lines;
};

class JoistlessOutlines : public MemberPlanScreen,
                          public ::testing::WithParamInterface<outline_case> {};

CASE_TEST(JoistlessOutlines, AreCutToTheWindow) {
    const outline_case& c = GetParam();
    add_joistless_outline(0, 0, strip_outline);
    if (c.unit > 0) vk_test::x_page_window(c.unit, c.start_x);
    ASSERT_EQ(draw_beam_depth_plan(0), 1);
    std::vector<paper_line> expected, drawn;
    for (const std::vector<double>& l : c.lines) expected.push_back({plan_at(l[0], l[1]), plan_at(l[2], l[3])});
    // The strip lies between Y1 and Y2 and off every member line but X2.
    const double low = plan_at(0, 400).y, high = plan_at(0, 1600).y;
    for (const paper_line& l : lines())
        if (l.a.y > low && l.b.y > low && l.a.y < high && l.b.y < high &&
            !(l.a.x == l.b.x && std::abs(l.a.x - plan_at(2000, 0).x) < 0.2 && std::abs(l.a.y - l.b.y) > 100))
            drawn.push_back(l);
    vk_test::expect_lines(drawn, expected);
}

CASE_TABLE(Cases, JoistlessOutlines,
           vk_test::case_list(outline_case{"whole_grid",
                                           0,
                                           0,
                                           {{1000, 500, 3000, 500},
                                            {3000, 500, 3000, 1500},
                                            {3000, 1500, 1000, 1500},
                                            {1000, 1500, 1000, 500}}},
                              outline_case{"window_from_x2",
                                           2,
                                           1,
                                           {{2000, 500, 3000, 500},
                                            {3000, 500, 3000, 1500},
                                            {3000, 1500, 2000, 1500}}}),
           [](const auto& info) { return std::string(info.param.name); });

// Counts beyond the records' room read only what the room holds: 10000 strips of a level,
// ten points of an outline.
TEST_F(MemberPlanScreen, JoistlessCountsAreCapped) {
    add_joistless_outline(1, 0, {{500, 3000}, {1500, 3000}, {1500, 3500}});  // the next level's
    vkcom.joistless_strip_count[0] = 20000;
    std::vector<std::vector<double>> ten;
    for (int k = 0; k < 10; ++k) ten.push_back({500.0 + 100 * k, 500.0 + 100 * (k % 2)});
    add_joistless_outline(0, 0, ten);
    vkcom.joistless_floor_results[0][0].plan_strip.point_count = 12;
    vkcom.joistless_strip_count[0] = 20000;
    vk_test::x_page_window(2, 0);
    ASSERT_EQ(draw_beam_depth_plan(0), 1);
    int in_strip = 0, in_next_level = 0;
    for (const paper_line& l : lines()) {
        const bool strip = l.a.y > plan_at(0, 450).y && l.b.y > plan_at(0, 450).y && l.a.y < plan_at(0, 650).y &&
                           l.b.y < plan_at(0, 650).y && l.a.x > plan_at(450, 0).x && l.b.x > plan_at(450, 0).x;
        const bool next = l.a.y > plan_at(0, 2950).y && l.b.y > plan_at(0, 2950).y && l.a.y < plan_at(0, 3550).y &&
                          l.b.y < plan_at(0, 3550).y && l.a.x > plan_at(450, 0).x && l.a.x < plan_at(1550, 0).x;
        in_strip += strip ? 1 : 0;
        in_next_level += next ? 1 : 0;
    }
    EXPECT_EQ(in_strip, 10);
    EXPECT_EQ(in_next_level, 0);
}

// The plans in a DXF file: page units are DXF units, the page origin 26500 higher.
class MemberPlanDxf : public ::testing::Test {
protected:
    void SetUp() override { build_member_plan_building(); }

    // Draws in the window of X indices 1-3 (unit 2) or over the whole grid (unit 0).
    vk_test::dxf_readout drawn(int unit, const std::function<int()>& draw,
                               const std::function<void()>& read) {
        return vk_test::drawn_in_dxf(fixture_, [&] {
            if (unit == 0)
                vk_test::whole_grid_window();
            else
                vk_test::x_page_window(unit, 1);
            ASSERT_EQ(draw(), 1);
            read();
        });
    }

    static bool text_on(const vk_test::dxf_readout& dxf, const std::string& layer,
                        const std::string& text, const model_point& p) {
        return vk_test::text_top_left_at(dxf, layer, text, p.x, p.y + 26500);
    }

    vk_test::OutputFixture fixture_;
};

TEST_F(MemberPlanDxf, LabelsOnTheirLayersAndWholeOutlines) {
    add_joistless_outline(0, 0, strip_outline);
    model_point w1, corner;
    // A DXF file draws every outline whole, even in a window that would cut it.
    const vk_test::dxf_readout depths = drawn(2, [] { return draw_beam_depth_plan(0); }, [&] {
        w1 = along_x(2050, 0, 5950, 0, 30);
        corner = plan_at(1000, 500);
    });
    EXPECT_EQ(depths.of_kind("AUDIT-ERROR"), vk_test::Lines{});
    EXPECT_TRUE(text_on(depths, "数値", "240", w1));
    EXPECT_TRUE(depths.has("LINE", "荷重線", {corner.x, corner.y + 26500, corner.x + 2000, corner.y + 26500}));
    EXPECT_EQ(depths.of_kind("LINE", "荷重線").size(), 4u);
    model_point w2;
    const vk_test::dxf_readout groups =
        drawn(0, [] { return draw_member_grouping_plan(0, beam_grouping); },
              [&] { w2 = along_x(50, 4000, 1950, 4000, 30); });
    EXPECT_EQ(groups.texts("1階壁・ブレース"), vk_test::Lines{"G2"});
    EXPECT_TRUE(text_on(groups, "1階壁・ブレース", "G2", w2));
}

}  // namespace
