// The outline framing plans and the load plans of the building "two-by-three" with its
// members' sections, wall numbers, braces, an added column load, a main beam and a
// cantilever carrying a beam setting: labels by plan kind, beam symbols in whole and cut
// page windows, brace marks, on a screen image, a printed page and in a DXF file.
#include "report/load_plans.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "output/page_views.h"
#include "output/page_windows.h"
#include "output/paged_printing.h"
#include "output/window_points.h"
#include "report/floor_multiplier_plan.h"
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

using vk_test::paper_line;
using vk_test::paper_text;
using vk_test::placed;
using vk_test::placed_text;

constexpr int default_key = 1;  // group 1: 105 x 240, the section of W1

// The building: "two-by-three" (bearing walls W1 Y1 X1-X4, W2 Y3 X1-X2, W3 X1 Y1-Y3, W4 X4
// Y1-Y2) with the sections, numbers and braces of its walls, a wall Y3 X3-X4, a load on the
// column X1/Y1, a main beam Y2 X1-X3, a cantilever Y2 X3-X4 under a beam setting, and a
// floor panel in the cell X1-X2 / Y1-Y2.
void build_load_plan_building() {
    vk_test::build_two_by_three();
    bearing_wall_record* walls = case_bearing_wall_tables[0][0];
    vk_test::set_design(walls[0], {0, 1, 10.5f, 24.0f});
    vk_test::set_design(walls[1], {0, 2, 12.0f, 30.0f});
    vk_test::set_design(walls[2], {0, 2, 12.0f, 30.0f});
    vk_test::set_design(walls[3], {0, 1000, 12.0f, 30.0f});
    walls[0].line_load_no() = 12;
    walls[0].wall_spec_no() = 3;
    walls[0].wall_load_selection() = 2;
    walls[0].brace_spec() = 1;
    walls[0].brace_shape() = 1;
    walls[2].wall_spec_no() = 4;
    walls[2].brace_spec() = 1;
    walls[2].brace_shape() = 2;
    wall_record& wall = vk_test::add_wall(3, 3, 4, 3, {0, 2, 12.0f, 30.0f});
    wall.wall_load_selection() = 5;
    wall.line_load_no() = 7;
    column_tables[0][0].additional_load = 2500.0f;  // X1/Y1
    vk_test::add_beam(1, 2, 3, 2, {}).dt = main_beam;
    vk_test::add_beam(3, 2, 4, 2, {}).dt = cantilever_from_start;
    beam_tables[0][0].line_load_no() = 9;
    beam_spec_record& setting = beam_spec_table[0];
    setting.storey = 1;
    vk_test::place(setting, 3, 2, 4, 2);
    setting.added_w = 500.0f;
    setting.added_p = 1200.0f;
    setting.transfer_added_load = 0;
    vkcom.hcnt[beam_spec_kind][0] = 1;
    vkcom.s_h[0][1][1].dt = 128;  // a floor panel spanning in X
    rebuild_node_index();
}

// Page point of a model point (mm) of the current window.
model_point load_at(double x, double y) { return window_paper_point(x, y); }

model_point shifted(const model_point& p, double dx, double dy) {
    return {p.x + dx, p.y + dy, 0.0};
}

// The page middle of a member's line between two model points (its nodes 50 mm in).
model_point middle(double x1, double y1, double x2, double y2) {
    const model_point a = load_at(x1, y1), b = load_at(x2, y2);
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, 0.0};
}

// The page length of 50 mm, the radius of a column circle.
double column_radius() { return load_at(50, 0).x - load_at(0, 0).x; }

// Page middles of the members' lines, the corner of the column load and the panel centre.
model_point w1() { return middle(50, 0, 5950, 0); }
model_point w2() { return middle(50, 4000, 1950, 4000); }
model_point w3() { return middle(0, 50, 0, 3950); }
model_point wall_y3() { return middle(4050, 4000, 5950, 4000); }
model_point main_beam_middle() { return middle(50, 2000, 3950, 2000); }
model_point cantilever_middle() { return middle(4050, 2000, 5950, 2000); }
model_point column_load_corner() {
    const double r = column_radius();
    return shifted(load_at(0, 0), 2 * r, -2 * r);
}
model_point panel_centre() { return middle(70, 70, 1930, 1930); }

// The members of the plan drawn on a screen page; the figure and its axes are drawn first
// and left out of the record.
class LoadPlanScreen : public ::testing::Test {
protected:
    LoadPlanScreen() : fixture_(vk_test::ResultWindowLayout().image("Image13", 800, 800)) {}
    void SetUp() override {
        build_load_plan_building();
        vk_test::select_fine_screen_page("Image13");
    }

    void draw(int kind, const std::function<void()>& window = vk_test::whole_grid_window) {
        window();
        const int key = kind <= outline_plan ? default_key : 0;
        ASSERT_EQ(draw_load_plan(key, 0, kind), 1);
        recorder().clear();
        draw_plan_members(key, 0, kind);
    }

    platform::CanvasRecorder& recorder() { return fixture_.image_recorder("Image13"); }
    std::vector<paper_text> texts() { return vk_test::paper_texts(recorder()); }
    std::vector<paper_line> lines() { return vk_test::paper_lines(recorder()); }
    int lines_between(const model_point& a, const model_point& b) {
        return vk_test::count_lines(lines(), a, b);
    }

    vk_test::OutputFixture fixture_;
};

struct kind_case {
    const char* name;
    int kind;
    std::vector<placed_text> texts;  // every text of the plan's members
    bool panel_line;
};

class LoadPlanKinds : public LoadPlanScreen, public ::testing::WithParamInterface<kind_case> {};

CASE_TEST(LoadPlanKinds, LabelTheirMembers) {
    const kind_case& c = GetParam();
    draw(c.kind);
    vk_test::expect_texts(texts(), placed(c.texts));
    // The centre line of the floor panel along X, 70 mm inside its cell.
    EXPECT_EQ(lines_between(load_at(70, 1000), load_at(1930, 1000)), c.panel_line ? 1 : 0);
}

// W1 carries the default section and W4 group 1000: neither is labelled. A wall's number
// and section stand a quarter cell (3) clear of its line and of its middle, where another
// member may meet it: below a wall along X, the number ending before the middle and the
// section starting after it; right of a wall along Y beyond the room of its brace mark
// (20), the number above the middle and the section stacked a text row (14) apart below it.
CASE_TABLE(
    Cases, LoadPlanKinds,
    vk_test::case_list(
        kind_case{"line_loads",
                  line_load_plan,
                  {{"12", w1, -9, -2.4}, {"7", wall_y3, 0, -2.4}, {"9", main_beam_middle, 0, -2.4}},
                  false},
        kind_case{"outline_of_the_main_report",
                  outline_plan,
                  {{"W3", w1, -21, -3},
                   {"W4", w3, 23, 17},
                   {"120×300", w2, 3, -3},
                   {"120×300", wall_y3, 3, -3},
                   {"120", w3, 23, -3},
                   {"×", w3, 27.5, -17},
                   {"300", w3, 23, -31},
                   {"ﾕ", panel_centre, -9, 12}},
                  true},
        kind_case{"outline_of_the_wall_quantity_report",
                  wall_quantity_outline_plan,
                  {{"120×300", w2, 3, -3},
                   {"120×300", wall_y3, 3, -3},
                   {"120", w3, 23, -3},
                   {"×", w3, 27.5, -17},
                   {"300", w3, 23, -31}},
                  true},
        kind_case{
            "column_and_wall_loads",
            column_wall_load_plan,
            {{"W2", w1, -21, -3}, {"W5", wall_y3, -21, -3}, {"2500", column_load_corner, 0, 0}},
            false},
        kind_case{
            "beam_loads",
            beam_load_plan,
            {{"*500", cantilever_middle, -18, -1.2}, {"S:*1200", cantilever_middle, -18, -13.2}},
            false}),
    [](const auto& info) { return std::string(info.param.name); });

// The beam settings' loads by the setting's code, its beam and its direction.
struct setting_case {
    const char* name;
    std::function<void()> change;
    std::vector<placed_text> texts;
};

class BeamSettingLoads : public LoadPlanScreen,
                         public ::testing::WithParamInterface<setting_case> {};

CASE_TEST(BeamSettingLoads, AreLabelled) {
    GetParam().change();
    rebuild_node_index();
    draw(beam_load_plan);
    vk_test::expect_texts(texts(), placed(GetParam().texts));
}

// Moves the beam setting off X3-X4 on Y2; its old start node X3/Y2 no longer names it.
void move_setting(int start_x, int start_y, int end_x, int end_y) {
    vkcom.htbl[0][1][2].sg[0] = 0;
    vk_test::place(beam_spec_table[0], start_x, start_y, end_x, end_y);
}

// A cantilever along Y, X3 Y2-Y3, fixed at its end.
model_point y_cantilever_middle() { return middle(4000, 2050, 4000, 3950); }

CASE_TABLE(Cases, BeamSettingLoads,
           vk_test::case_list(setting_case{"carried_on_as_axial_forces",
                                           [] { beam_spec_table[0].transfer_added_load = 1; },
                                           {{"500", cantilever_middle, -18, -1.2},
                                            {"S:1200", cantilever_middle, -18, -13.2}}},
                              setting_case{"over_a_main_beam_no_tip_load",
                                           [] { move_setting(1, 2, 3, 2); },
                                           {{"*500", main_beam_middle, -18, -1.2}}},
                              setting_case{"tip_load_alone_takes_the_first_row",
                                           [] { beam_spec_table[0].added_w = 0.0f; },
                                           {{"S:*1200", cantilever_middle, -18, -1.2}}},
                              setting_case{"loads_too_small_to_show",
                                           [] {
                                               beam_spec_table[0].added_w = 0.000005f;
                                               beam_spec_table[0].added_p = -0.000005f;
                                           },
                                           {}},
                              setting_case{"along_y",
                                           [] {
                                               vk_test::add_beam(3, 2, 3, 3, {}).dt =
                                                   cantilever_from_end;
                                               move_setting(3, 2, 3, 3);
                                           },
                                           {{"*500", y_cantilever_middle, 4.5, 6},
                                            {"S:*1200", y_cantilever_middle, 4.5, -6}}}),
           [](const auto& info) { return std::string(info.param.name); });

// References the plan cannot follow leave the member or its label out.
struct reference_case {
    const char* name;
    int kind;
    std::function<void()> change;  // on the indexed model
    std::vector<placed_text> texts;
};

class BrokenReferences : public LoadPlanScreen,
                         public ::testing::WithParamInterface<reference_case> {};

CASE_TEST(BrokenReferences, LeaveTheMemberOut) {
    GetParam().change();
    draw(GetParam().kind);
    vk_test::expect_texts(texts(), placed(GetParam().texts));
}

CASE_TABLE(Cases, BrokenReferences,
           vk_test::case_list(
               reference_case{"dead_bearing_wall",
                              line_load_plan,
                              [] { case_bearing_wall_tables[0][0][0].start_x = -1; },
                              {{"7", wall_y3, 0, -2.4}, {"9", main_beam_middle, 0, -2.4}}},
               reference_case{"beam_number_beyond_the_table",
                              line_load_plan,
                              [] { vkcom.htbl[0][1][0].gg[0] = members_per_storey + 1; },
                              {{"12", w1, -9, -2.4}, {"7", wall_y3, 0, -2.4}}},
               reference_case{"setting_number_beyond_the_list",
                              beam_load_plan,
                              [] { vkcom.htbl[0][1][2].sg[0] = beam_spec_capacity + 1; },
                              {}},
               reference_case{
                   "dead_setting", beam_load_plan, [] { beam_spec_table[0].storey = 0; }, {}},
               reference_case{"setting_off_the_node_grid",
                              beam_load_plan,
                              [] { beam_spec_table[0].end_x = node_grid_size + 1; },
                              {}},
               reference_case{"column_number_beyond_the_table",
                              column_wall_load_plan,
                              [] { vkcom.htbl[0][0][0].cc = members_per_storey + 1; },
                              {{"W2", w1, -21, -3}, {"W5", wall_y3, -21, -3}}}),
           [](const auto& info) { return std::string(info.param.name); });

// Beam symbols in whole and cut page windows: the lines within 100 mm of Y2.
struct symbol_case {
    const char* name;
    int unit, start_x;  // page windows of `unit` X spans (0: the whole grid), from X index start_x
    std::vector<std::vector<double>> lines;  // model x1, y1, x2, y2
};

class BeamSymbols : public LoadPlanScreen, public ::testing::WithParamInterface<symbol_case> {};

CASE_TEST(BeamSymbols, ByTypeAndWindow) {
    const symbol_case& c = GetParam();
    draw(line_load_plan, [&c] {
        if (c.unit == 0)
            vk_test::whole_grid_window();
        else
            vk_test::x_page_window(c.unit, c.start_x);
    });
    std::vector<paper_line> expected;
    for (const std::vector<double>& l : c.lines) expected.push_back({load_at(l[0], l[1]), load_at(l[2], l[3])});
    const double y2 = load_at(0, 2000).y, reach = load_at(0, 2100).y - y2;
    vk_test::expect_lines(vk_test::lines_near_height(lines(), y2, reach), expected);
}

CASE_TABLE(Cases, BeamSymbols,
           vk_test::case_list(
               symbol_case{"whole_window",
                           0,
                           0,
                           {{50, 2000, 3950, 2000},  // the main beam, its bracket and connectors
                            {100, 2050, 3900, 2050},
                            {50, 2000, 100, 2050},
                            {3950, 2000, 3900, 2050},
                            {4050, 2000, 5950, 2000},  // the cantilever and the bar at its start
                            {4050, 2000, 4050, 2050},
                            {4050, 2000, 4050, 1950}}},
               symbol_case{"window_cuts_the_start",
                           2,
                           1,
                           {{2050, 2000, 3950, 2000},
                            {2050, 2050, 3900, 2050},
                            {3950, 2000, 3900, 2050},
                            {4050, 2000, 5950, 2000},
                            {4050, 2000, 4050, 2050},
                            {4050, 2000, 4050, 1950}}},
               symbol_case{
                   "window_cuts_the_end",
                   1,
                   0,
                   {{50, 2000, 1950, 2000}, {100, 2050, 1950, 2050}, {50, 2000, 100, 2050}}}),
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadPlanScreen, WallEnteringTheWindowIsDrawnOnceFromItsEdge) {
    draw(line_load_plan, [] { vk_test::x_page_window(2, 1); });
    EXPECT_EQ(lines_between(load_at(2050, 0), load_at(5950, 0)), 1);
    EXPECT_EQ(lines_between(load_at(50, 0), load_at(5950, 0)), 0);
}

// Brace marks beside W1 (X, "＼") and W3 (Y, "／"), 165 mm inside the walls' nodes.
TEST_F(LoadPlanScreen, BraceMarksStandOnTheSideOfIncreasingCoordinates) {
    draw(outline_plan);
    const model_point a1 = load_at(165, 0), b1 = load_at(5835, 0);
    EXPECT_EQ(lines_between(shifted(a1, 0, 10), shifted(b1, 0, 10)), 1);
    EXPECT_EQ(lines_between(shifted(a1, 0, 10), shifted(a1, 0, 20)), 1);
    EXPECT_EQ(lines_between(shifted(a1, 0, 20), shifted(b1, 0, 10)), 1);
    const model_point a3 = load_at(0, 165), b3 = load_at(0, 3835);
    EXPECT_EQ(lines_between(shifted(a3, 10, 0), shifted(b3, 10, 0)), 1);
    EXPECT_EQ(lines_between(shifted(b3, 10, 0), shifted(b3, 20, 0)), 1);
    EXPECT_EQ(lines_between(shifted(a3, 10, 0), shifted(b3, 20, 0)), 1);
}

TEST_F(LoadPlanScreen, WallWithoutBraceEntryHasNoMark) {
    case_bearing_wall_tables[0][0][0].brace_spec() = 0;
    draw(outline_plan);
    const model_point a1 = load_at(165, 0), b1 = load_at(5835, 0);
    EXPECT_EQ(lines_between(shifted(a1, 0, 10), shifted(b1, 0, 10)), 0);
    EXPECT_EQ(lines_between(shifted(load_at(0, 165), 10, 0), shifted(load_at(0, 3835), 10, 0)), 1);
}

// A beam laid along the wall Y3 X3-X4 with the wall's section: the outline plan labels the
// edge once, where both members would write "120×300".
TEST_F(LoadPlanScreen, AWallAndTheBeamAlongItWithOneSectionAreLabelledOnce) {
    vk_test::add_beam(3, 3, 4, 3, {0, 2, 12.0f, 30.0f});
    rebuild_node_index();
    draw(outline_plan);
    std::vector<paper_text> labels;
    for (const paper_text& text : texts())
        if (text.text == "120×300") labels.push_back(text);
    vk_test::expect_texts(labels, placed({{"120×300", w2, 3, -3}, {"120×300", wall_y3, 3, -3}}));
}

TEST(LoadPlanFigures, GridWithoutSpansDrawsNothing) {
    vk_test::OutputFixture fixture(vk_test::ResultWindowLayout().image("Image13", 800, 800));
    vk_test::build_figure_building({{}, {}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    vk_test::select_screen_page("Image13");
    vk_test::whole_grid_window();
    fixture.image_recorder("Image13").clear();
    EXPECT_EQ(draw_load_plan(0, 0, outline_plan), 0);
    EXPECT_EQ(draw_floor_multiplier_plan(0), 0);
    EXPECT_TRUE(fixture.image_calls("Image13").empty());
    const vk_test::dxf_readout dxf =
        vk_test::drawn_in_dxf(fixture, [] { EXPECT_EQ(draw_load_plan(0, 0, line_load_plan), 0); });
    EXPECT_TRUE(dxf.of_kind("LINE").empty());
}

// The plan in a DXF file: page units are DXF units, the page origin 26500 higher.
class LoadPlanDxf : public ::testing::Test {
protected:
    void SetUp() override { build_load_plan_building(); }

    // Draws the plan of the kind; `read` takes the DXF positions while the figure is set.
    vk_test::dxf_readout drawn(int kind, const std::function<void()>& read) {
        return vk_test::drawn_in_dxf(fixture_, [&] {
            vk_test::whole_grid_window();
            ASSERT_EQ(draw_load_plan(0, 0, kind), 1);
            read();
        });
    }

    static model_point in_dxf(const model_point& p) { return {p.x, p.y + 26500, 0.0}; }

    // Whether a line of the layer joins a and b (page points), either way.
    static bool line_on(const vk_test::dxf_readout& dxf, const std::string& layer,
                        const model_point& a, const model_point& b) {
        const model_point p = in_dxf(a), q = in_dxf(b);
        return dxf.has("LINE", layer, {p.x, p.y, q.x, q.y}) ||
               dxf.has("LINE", layer, {q.x, q.y, p.x, p.y});
    }

    static bool text_on(const vk_test::dxf_readout& dxf, const std::string& layer,
                        const std::string& text, const model_point& p) {
        const model_point d = in_dxf(p);
        return vk_test::text_top_left_at(dxf, layer, text, d.x, d.y);
    }

    vk_test::OutputFixture fixture_;
};

TEST_F(LoadPlanDxf, WallsBeamsAndColumnsOnTheirLayers) {
    model_point a1, b1, m1, m_beam, c, c4;
    const vk_test::dxf_readout dxf = drawn(line_load_plan, [&] {
        a1 = load_at(165, 0), b1 = load_at(5835, 0), m1 = w1(), m_beam = main_beam_middle();
        c = load_at(0, 0), c4 = load_at(6000, 4000);
    });
    EXPECT_EQ(dxf.of_kind("AUDIT-ERROR"), vk_test::Lines{});
    const std::string walls = "1階壁・ブレース", beams = "2階梁", columns = "1階柱";
    EXPECT_TRUE(line_on(dxf, walls, shifted(m1, -2950, 0), shifted(m1, 2950, 0)));
    EXPECT_TRUE(text_on(dxf, walls, "12", shifted(m1, -90, -24)));
    EXPECT_TRUE(line_on(dxf, walls, shifted(a1, 0, 50), shifted(b1, 0, 50)));
    EXPECT_TRUE(line_on(dxf, walls, shifted(a1, 0, 50), shifted(a1, 0, 100)));
    EXPECT_TRUE(line_on(dxf, walls, shifted(a1, 0, 100), shifted(b1, 0, 50)));
    EXPECT_TRUE(line_on(dxf, beams, shifted(m_beam, -1950, 0), shifted(m_beam, 1950, 0)));
    EXPECT_TRUE(text_on(dxf, beams, "9", shifted(m_beam, 0, -24)));
    EXPECT_EQ(dxf.of_kind("LINE", beams).size(), 4u + 3u);
    for (const model_point& centre : {c, c4})
        EXPECT_TRUE(dxf.has("CIRCLE", columns, {centre.x, centre.y + 26500, 50})) << centre.x;
    EXPECT_EQ(dxf.of_kind("CIRCLE", columns).size(), 4u);
}

TEST_F(LoadPlanDxf, AddedLoadsOnTheValueLayer) {
    model_point column_corner, setting;
    const vk_test::dxf_readout column_loads =
        drawn(column_wall_load_plan, [&] { column_corner = column_load_corner(); });
    EXPECT_TRUE(text_on(column_loads, "数値", "2500", column_corner));
    const vk_test::dxf_readout beam_loads =
        drawn(beam_load_plan, [&] { setting = cantilever_middle(); });
    EXPECT_TRUE(text_on(beam_loads, "数値", "*500", shifted(setting, -180, -12)));
    EXPECT_TRUE(text_on(beam_loads, "数値", "S:*1200", shifted(setting, -180, -132)));
}

TEST(LoadPlanPrint, OutlinePlanOnAPrintedPage) {
    vk_test::OutputFixture fixture;
    vk_test::PageSetupAnswer answer(1, 0);
    build_load_plan_building();
    begin_print_document();
    set_plan_view_upper_half();
    vk_test::whole_grid_window();
    EXPECT_EQ(draw_load_plan(default_key, 0, outline_plan), 1);
    restore_view();
    end_print_document();
    const std::vector<std::string> pages = vk_test::pdf_page_texts(fixture.pdf_file());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(vk_test::holds(pages[0], "W3"));
    EXPECT_TRUE(vk_test::holds(pages[0], "120×300"));
    EXPECT_TRUE(vk_test::pdf_page_to_png(fixture.pdf_file(), 1,
                                         VK_TEST_OUTPUT_DIR "/outline_plan_of_the_main_report.png"));
}

}  // namespace
