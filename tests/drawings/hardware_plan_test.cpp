// The hardware plan of the two-by-three building in a DXF file: the report form over one
// page window and the whole-floor DXF form.
#include "drawings/hardware_plan.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "tests/drawings/joint_building.h"
#include "tests/drawings/joint_plan_readout.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/output_fixture.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using vk_test::dxf_readout;
using vk_test::fields;
using vk_test::Lines;
using vk_test::number;
using namespace vk_test::joint_plan;

// Draws the whole-floor form and keeps the fixture and the result for the test. The beam-kind and
// report tests derive from it and share both members.
class HardwarePlanDxf : public ::testing::Test {
protected:
    // Builds the joint building, applies the test's change and reads the drawing back. A test may
    // call it more than once, for instance to compare a changed drawing with the plain one.
    dxf_readout drawn(const std::function<void()>& change = [] {}) {
        vk_test::build_joint_building();
        // The change edits tables that the line above has filled, so it has to come after it, and
        // before the node index is rebuilt from them.
        change();
        rebuild_node_index();
        return vk_test::drawn_in_dxf(fixture_, [this] {
            vk_test::whole_grid_window();
            // The plan's return value is kept in a member because the function returns the
            // read-back.
            result_ = draw_hardware_plan_dxf(0);
        });
    }
    vk_test::OutputFixture fixture_;
    // Stays at -1 until a plan has been drawn, so it cannot be taken for the expected 1.
    int result_ = -1;
};

// W1 runs along Y1 from X1 to X4. Its two lines lie 70 to either side of the axis and stop 70
// short of the nodes at 0 and 6000.
TEST_F(HardwarePlanDxf, BearingWallsAsDoubleLinesWithMultiplierAndBraces) {
    const dxf_readout dxf = drawn();
    EXPECT_EQ(result_, 1);
    EXPECT_EQ(dxf.of_kind("AUDIT-ERROR"), Lines{});
    const plane_point o = origin_of(dxf);
    EXPECT_TRUE(line_between(dxf, wall_layer, o, 70, 70, 5930, 70));
    EXPECT_TRUE(line_between(dxf, wall_layer, o, 70, -70, 5930, -70));
    // W1's cross brace: the base twice and the high corners over both ends.
    int bases = 0;
    // Counted by hand because line_between tells only whether a line is there, not how often.
    // Fields 3 to 6 are the two ends, compared with the origin added.
    for (const std::string& line : dxf.of_kind("LINE", wall_layer)) {
        const std::vector<std::string> f = fields(line);
        if (std::abs(number(f[3]) - (o.x + 210)) < 1e-6 && std::abs(number(f[4]) - (o.y + 140)) < 1e-6 &&
            std::abs(number(f[5]) - (o.x + 5790)) < 1e-6 && std::abs(number(f[6]) - (o.y + 140)) < 1e-6)
            ++bases;
    }
    EXPECT_EQ(bases, 2);
    // The brace starts 210 in from each node and lies between 140 and 210 above the axis. This
    // slope and the side below belong to one triangle; the other has its side at 210.
    EXPECT_TRUE(line_between(dxf, wall_layer, o, 5790, 140, 210, 210));
    EXPECT_TRUE(line_between(dxf, wall_layer, o, 5790, 140, 5790, 210));
    // 4 walls x 2 lines + 6 brace lines.
    EXPECT_EQ(dxf.of_kind("LINE", wall_layer).size(), 14u);
    // Four walls, each with its multiplier written once.
    const Lines multipliers = dxf.texts(wall_layer);
    for (const char* text : {"2.0", "5.6", "2.5", "1.0"})
        EXPECT_EQ(vk_test::count_text(multipliers, text), 1) << text;
}

TEST_F(HardwarePlanDxf, MultiplierOnTheOtherSideOfTheFirstYLine) {
    const dxf_readout dxf = drawn();
    const plane_point o = origin_of(dxf);
    // In a TEXT line field 3 is x, field 4 is y and the last field is the text. Taking off the
    // origin gives millimetres from node X1/Y1.
    auto text_y = [&](const std::string& text) {
        for (const std::string& line : dxf.of_kind("TEXT", wall_layer))
            if (fields(line).back() == text) return number(fields(line)[4]) - o.y;
        return -1e9;
    };
    auto text_x = [&](const std::string& text) {
        for (const std::string& line : dxf.of_kind("TEXT", wall_layer))
            if (fields(line).back() == text) return number(fields(line)[3]) - o.x;
        return -1e9;
    };
    EXPECT_GT(text_y("2.0"), 70.0);          // W1 on Y1: above its upper line
    EXPECT_LT(text_y("5.6"), 4000.0 + 70);   // W2 on Y3: below its upper line
    EXPECT_GT(text_x("2.5"), 0.0);           // W3 on X1: right of the wall
}

TEST_F(HardwarePlanDxf, NoMultiplierWithoutAGroup) {
    const dxf_readout dxf =
        drawn([] { case_bearing_wall_tables[0][0][1].design.section_number = 0; });
    // The wall whose section number is set to 0 is the one marked 5.6. The other three keep their
    // texts, which shows that the rest of the plan is unaffected.
    EXPECT_EQ(vk_test::count_text(dxf.texts(wall_layer), "5.6"), 0);
    EXPECT_EQ(dxf.texts(wall_layer).size(), 3u);
}

// Covers the column layer, the joint symbols and the legend of one plain drawing.
TEST_F(HardwarePlanDxf, ColumnsWithTheirJointsAndTheThroughColumnLegend) {
    const dxf_readout dxf = drawn();
    const plane_point o = origin_of(dxf);
    EXPECT_TRUE(dxf.has("CIRCLE", column_layer, {o.x + 2000, o.y, 100}));
    EXPECT_TRUE(line_between(dxf, column_layer, o, -70, -70, 70, -70));
    // Five columns, each a square of four lines reaching 70 from its node.
    EXPECT_EQ(dxf.of_kind("LINE", column_layer).size(), 5u * 4u);
    // The symbols are shifted left by 90 mm for each whole pair of characters: HD10 by 180, HD5 by
    // 90 and the single * not at all. All have their top 60 below the node.
    EXPECT_TRUE(text_at(dxf, joint_layer, "HD10", o.x - 180, o.y - 60));
    EXPECT_TRUE(text_at(dxf, joint_layer, "HD5", o.x + 6000 - 90, o.y - 60));
    EXPECT_TRUE(text_at(dxf, joint_layer, "*", o.x, o.y + 4000 - 60));
    EXPECT_EQ(dxf.texts(joint_layer).size(), 3u);
    // The legend is placed from the last X line, 450 to its right.
    EXPECT_TRUE(text_at(dxf, legend_layer, "・○  通し柱", o.x + 6000 + 450, o.y + 120))
;
}

TEST_F(HardwarePlanDxf, NoLegendWithoutAThroughColumn) {
    // This column is the building's only through column, so without its mark both the circle and
    // the note go.
    const dxf_readout dxf = drawn([] { column_tables[0][4].OPT = 0; });
    EXPECT_EQ(dxf.of_kind("CIRCLE").size(), 0u);
    EXPECT_EQ(vk_test::count_text(dxf.texts(legend_layer), "・○  通し柱"), 0);
}

// A symbol read from a project file may hold a CR byte; the DXF text stays one line.
TEST_F(HardwarePlanDxf, LineEndInsideAJointSymbolBecomesABlank) {
    // The count from an unchanged drawing. The changed one must match it, so the text is neither
    // split in two nor lost.
    const std::size_t entities = drawn().lines.size();
    // Replaces the symbol of the joint at X1/Y1, where HD10 stood. The new one has three
    // characters and is therefore shifted by 90 and not by 180.
    const dxf_readout dxf =
        drawn([] { std::strcpy(vkcom.spec_tables.column_joint_specs[4].symbol, "A\rB"); });
    EXPECT_EQ(dxf.of_kind("AUDIT-ERROR"), Lines{});
    EXPECT_EQ(dxf.lines.size(), entities);
    const plane_point o = origin_of(dxf);
    EXPECT_TRUE(text_at(dxf, joint_layer, "A B", o.x - 90, o.y - 60));
}

// A beam kind and the full set of lines it gives. An empty set means that the kind is not drawn.
struct beam_kind_case {
    const char* name;
    int dt;
    std::vector<std::vector<double>> lines;  // mm from node X1/Y1, beam X1-X2 on Y2
};

class HardwarePlanBeamKinds : public HardwarePlanDxf,
                              public ::testing::WithParamInterface<beam_kind_case> {};

CASE_TEST(HardwarePlanBeamKinds, DrawnByKind) {
    const dxf_readout dxf = drawn([] {
        // Kind 4 draws nothing, as the last case shows. All three beams get it first and then the
        // beam on Y2 gets the kind under test, so every line on the layer belongs to that beam.
        for (int n = 0; n < 3; ++n) beam_tables[0][n].dt = 4;
        beam_tables[0][1].dt = static_cast<int16_t>(GetParam().dt);
    });
    const plane_point o = origin_of(dxf);
    // The count goes first, as it is the only check for a kind with no lines.
    EXPECT_EQ(dxf.of_kind("LINE", beam_layer).size(), GetParam().lines.size());
    for (const std::vector<double>& l : GetParam().lines)
        EXPECT_TRUE(line_between(dxf, beam_layer, o, l[0], l[1], l[2], l[3]))
            << l[0] << " " << l[1] << " " << l[2] << " " << l[3];
}

// A third of the way along the log's base, which runs from 50 to 1950: 50 + 633.3 = 683.3. The
// peak stands there, 100 above the axis.
constexpr double third = 50 + 1900.0 / 3;

// The gap to the nodes differs by kind: 70 for main and secondary beams, 50 for logs, 120 and 170
// for the two cantilevers. A cantilever's crossbar reaches as far to each side as its gap, at the
// start in one case and at the end in the other.
CASE_TABLE(
    Cases, HardwarePlanBeamKinds,
    vk_test::case_list(
        beam_kind_case{"main", 1, {{70, 2070, 1930, 2070}, {70, 1930, 1930, 1930}}},
        beam_kind_case{"secondary", 2, {{70, 2000, 1930, 2000}}},
        beam_kind_case{
            "log", 8, {{50, 2000, 1950, 2000}, {50, 2000, third, 2100}, {1950, 2000, third, 2100}}},
        beam_kind_case{"cantilever_from_start",
                       272,
                       {{120, 2000, 1880, 2000}, {120, 2000, 120, 2120}, {120, 2000, 120, 1880}}},
        beam_kind_case{
            "cantilever_from_end",
            288,
            {{170, 2000, 1830, 2000}, {1830, 2000, 1830, 2170}, {1830, 2000, 1830, 1830}}},
        beam_kind_case{"other", 4, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The report form over one page window of the whole grid.
class HardwarePlanReport : public HardwarePlanDxf {
protected:
    // Draws the building as it was built, with no change step, and through the report function in
    // place of the DXF one.
    dxf_readout report() {
        vk_test::build_joint_building();
        return vk_test::drawn_in_dxf(fixture_, [this] {
            vk_test::whole_grid_window();
            result_ = draw_hardware_plan(0);
        });
    }
};

TEST_F(HardwarePlanReport, WallsShortOfTheirNodesAndColumnsWithJoints) {
    const dxf_readout dxf = report();
    EXPECT_EQ(result_, 1);
    EXPECT_EQ(dxf.of_kind("AUDIT-ERROR"), Lines{});
    const plane_point o = origin_of(dxf);
    // A single line on the axis, 100 short of both nodes, where the DXF form has two lines.
    EXPECT_TRUE(line_between(dxf, wall_layer, o, 100, 0, 5900, 0));
    // The brace mark 140 mm clear of both nodes, 10 and 20 units beside the line.
    EXPECT_TRUE(line_between(dxf, wall_layer, o, 140, 10, 5860, 10));
    // The brace's slope rises only from 10 to 20 over the whole length, with the side at 5860
    // closing this triangle.
    EXPECT_TRUE(line_between(dxf, wall_layer, o, 5860, 10, 140, 20));
    EXPECT_TRUE(line_between(dxf, wall_layer, o, 5860, 10, 5860, 20));
    // One line for each of the four walls and six for the cross brace.
    EXPECT_EQ(dxf.of_kind("LINE", wall_layer).size(), 4u + 6u);
    // The column's square reaches 80 from the node in this form, against 70 in the DXF form.
    EXPECT_TRUE(line_between(dxf, column_layer, o, -80, -80, 80, -80));
    // Each joint below the wall along X and right of the column's square, clear of both.
    EXPECT_TRUE(text_at(dxf, joint_layer, "HD10", o.x + 80 + 30, o.y - 30));
    EXPECT_TRUE(text_at(dxf, joint_layer, "HD5", o.x + 6000 + 80 + 30, o.y - 30));
    EXPECT_TRUE(text_at(dxf, joint_layer, "*", o.x + 80 + 30, o.y + 4000 - 30));
    EXPECT_EQ(dxf.texts(joint_layer).size(), 3u);
    // The report form has neither beams nor wall multipliers.
    EXPECT_EQ(dxf.of_kind("LINE", beam_layer).size(), 0u);
    EXPECT_EQ(dxf.texts(wall_layer).size(), 0u);
}

}  // namespace
