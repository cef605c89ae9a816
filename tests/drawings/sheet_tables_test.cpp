// The legend tables and the grid lines the structural sheets share, on a DXF sheet where one
// page unit is one millimetre.
#include "drawings/sheet_tables.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "tests/drawings/joint_plan_readout.h"
#include "tests/drawings/sheet_building.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/figure_grid.h"
#include "tests/support/output_fixture.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using vk_test::dxf_readout;
using vk_test::Lines;

// The legend origin O on the page; it lands at DXF (1000, 27500).
constexpr double origin_x = 1000.0;
constexpr double origin_y = 1000.0;
constexpr double dxf_origin_y = origin_y + 26500.0;

// Rows are matched as whole strings, so the padding is part of the expectation. The letter follows
// the class in iroha order: class 5 is ほ and class 8 is ち. The part name stands in the row of
// joint 1 alone.
const std::string joint_1_row =
    " 柱頭・柱脚        HD5       ほ    ホールダウン金物5kN                                      "
    "1.60";
const std::string joint_3_row =
    "                   HD10      ち    ホールダウン金物10kN                                     "
    "3.70";
// Code -1 asks for this row, which explains the mark used where no joint could be chosen.
const std::string unchosen_row = "　                　*       　      　柱接合部選定不能時の記号";
const std::string joint_header =
    "　     部位   　  　 記号　                        仕様                                  "
    "接合部倍率";
const std::string size_header = "  記号  　　　寸法　　　";

// The expected rows leave out the header, which is checked apart. header_drop is the distance from
// the table's top edge down to the header text: 7 units in the joint table, 0 in the size tables.
struct table_case {
    const char* name;
    std::function<void()> adjust;  // changes to the sheet building
    std::function<int(model_point&)> draw;
    int result;
    std::vector<std::string> rows;  // top to bottom; empty: origin unchanged, nothing drawn
    std::string header;
    double header_drop;
};

int joint_table(model_point& o) {
    // The codes are out of order, with the unchosen mark in the middle, so the expected order of
    // rows must come from the table itself: entry 1, entry 3, then the mark.
    const int codes[] = {3, -1, 1};
    return draw_joint_legend_table(o, 3, codes);
}

int joint_table_without_unchosen(model_point& o) {
    // Without -1 the table has no row for unchosen joints.
    const int codes[] = {3, 1};
    return draw_joint_legend_table(o, 2, codes);
}

int beam_table(model_point& o) {
    return draw_beam_size_table(0, o);
}
int column_table(model_point& o) {
    return draw_column_size_table(0, o);
}

// Sections are in centimetres and the table prints millimetres, so 10.5 by 24.0 reads 105 × 240.
void place_beam_groups() {
    const int check = vk_test::add_check_record(12.0f);
    vk_test::add_beam(1, 1, 2, 1, {check, 1, 12.0f, 24.0f});
    vk_test::add_beam(2, 1, 3, 1, {check, 2, 10.5f, 24.0f});
    // Depth 0 marks a log, whose one diameter is printed for both sides: 240 × 240.
    vk_test::add_beam(3, 1, 4, 1, {check, 3, 24.0f, 0.0f});
    vk_test::add_beam(1, 2, 2, 2, {check, 600, 15.0f, 30.0f});
}

class LegendTable : public ::testing::TestWithParam<table_case> {};

CASE_TEST(LegendTable, RowsUnderTheHeaderAndTheOriginAtTheTopEdge) {
    const table_case& c = GetParam();
    vk_test::OutputFixture fixture;
    vk_test::build_sheet_building();
    c.adjust();
    // The adjustments may have placed members, and the node index has to include them before a
    // table is drawn.
    rebuild_node_index();
    model_point origin{origin_x, origin_y, 0.0};
    int result = 0;
    const dxf_readout dxf = vk_test::drawn_in_unit_view(fixture, [&] { result = c.draw(origin); });
    EXPECT_EQ(result, c.result);
    const double n = static_cast<double>(c.rows.size());
    // A floor with nothing to list must leave the origin where it was, so whatever is stacked
    // above it does not move.
    if (c.result == -1) {
        EXPECT_DOUBLE_EQ(origin.y, origin_y);
        EXPECT_EQ(dxf.of_kind("LINE"), Lines{});
        EXPECT_EQ(dxf.of_kind("TEXT"), Lines{});
        return;
    }
    // Each row and the header are 150 high. Three rows give 1000 + 4 × 150 = 1600, and the origin
    // moves up to that edge, ready for the next table.
    const double top = origin_y + (n + 1) * 150.0;
    EXPECT_NEAR(origin.y, top, 1e-6);
    EXPECT_NEAR(origin.x, origin_x, 1e-6);
    const double left = origin_x + 140.0;
    // Row 0 is the highest. With n = 3 its text starts at 27500 + 450 - 7 = 27943, and the last
    // row at 27500 + 150 - 7 = 27643.
    for (std::size_t k = 0; k < c.rows.size(); ++k)
        EXPECT_TRUE(vk_test::joint_plan::text_at(dxf, "", c.rows[k], left,
                                                 dxf_origin_y + (n - k) * 150.0 - 7.0))
            << c.rows[k];
    EXPECT_TRUE(vk_test::joint_plan::text_at(dxf, "", c.header, left,
                                             dxf_origin_y + (n + 1) * 150.0 - c.header_drop));
    // One text for each row and one for the header; a joint that should be left out would raise
    // this count.
    EXPECT_EQ(dxf.of_kind("TEXT").size(), c.rows.size() + 1);
}

// The multipliers 5.60 and 5.61 enclose the limit of the strongest class: a value equal to it
// keeps the joint's own letter, a greater one gives ぬ超. The last row places beams but no columns,
// so the column table must not take beams for its own.
CASE_TABLE(
    Cases, LegendTable,
    vk_test::case_list(
        table_case{"joints_by_entry_with_the_unchosen_row_last",
                   [] {},
                   joint_table,
                   0,
                   {joint_1_row, joint_3_row, unchosen_row},
                   joint_header,
                   7.0},
        table_case{"unlisted_joint_has_no_row",
                   [] { vkcom.spec_tables.column_joint_specs[2].use_flag = 0; },
                   joint_table,
                   0,
                   {joint_1_row, unchosen_row},
                   joint_header,
                   7.0},
        table_case{"joint_of_an_unknown_class_has_no_row",
                   [] { vkcom.spec_tables.column_joint_specs[2].joint_class = 13; },
                   joint_table,
                   0,
                   {joint_1_row, unchosen_row},
                   joint_header,
                   7.0},
        table_case{"multiplier_of_the_strongest_class_keeps_its_letter",
                   [] { vkcom.spec_tables.column_joint_specs[2].multiplier = 5.6f; },
                   joint_table_without_unchosen,
                   0,
                   {joint_1_row,
                    "                   HD10      ち    ホールダウン金物10kN                       "
                    "              5.60"},
                   joint_header,
                   7.0},
        table_case{"multiplier_above_the_strongest_class",
                   [] { vkcom.spec_tables.column_joint_specs[2].multiplier = 5.61f; },
                   joint_table_without_unchosen,
                   0,
                   {joint_1_row,
                    "                   HD10      ぬ超  ホールダウン金物10kN                       "
                    "              5.61"},
                   joint_header,
                   7.0},
        table_case{"beam_groups_with_a_log_and_a_group_above_five_hundred",
                   place_beam_groups,
                   beam_table,
                   0,
                   {"  G1       120 ×  240", "  G2       105 ×  240", "  G3       240 ×  240",
                    "  G600     150 ×  300"},
                   size_header,
                   0.0},
        table_case{"square_column_shows_its_side_twice",
                   [] {
                       vk_test::add_sheet_column(0, 1, 1, 10.5f, 1);
                       // Setting the second side to 15.0 makes the section 120 × 150; the column
                       // before it has no second side, so its 10.5 is printed twice.
                       vk_test::add_sheet_column(0, 2, 1, 12.0f, 700).size_y() = 15.0f;
                   },
                   column_table,
                   0,
                   {"  C1       105 ×  105", "  C700     120 ×  150"},
                   size_header,
                   0.0},
        table_case{"floor_without_members", [] {}, beam_table, -1, {}, "", 0.0},
        table_case{"floor_without_columns", place_beam_groups, column_table, -1, {}, "", 0.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColumnJointClassText, AnEntryOutsideTheClassesHasNoClassHoweverStrong) {
    vk_test::build_sheet_building();
    struct class_case {
        int joint_class;
        float multiplier;
        std::string text;
    };
    // The class is tested before the multiplier: 6.0 is above the strongest class, yet gives an
    // empty text with class 0 and ぬ超 with class 10.
    for (const class_case& c : {class_case{7, 3.7f, "と"}, class_case{7, 5.61f, "ぬ超"},
                                class_case{0, 3.7f, ""}, class_case{13, 3.7f, ""},
                                class_case{0, 6.0f, ""}, class_case{10, 6.0f, "ぬ超"}}) {
        // Works on a copy, so each case starts from the same entry and the table stays unchanged.
        column_joint_spec joint = vkcom.spec_tables.column_joint_specs[2];
        joint.joint_class = static_cast<int16_t>(c.joint_class);
        joint.multiplier = c.multiplier;
        EXPECT_EQ(column_joint_class_text(joint), c.text) << c.joint_class << " " << c.multiplier;
    }
}

TEST(JointTableFrame, RulesOfThreeRows) {
    vk_test::OutputFixture fixture;
    vk_test::build_sheet_building();
    model_point origin{origin_x, origin_y, 0.0};
    const dxf_readout dxf = vk_test::drawn_in_unit_view(fixture, [&] {
        draw_joint_table_frame(3, origin, {"a", "b", "c"});
    });
    // Three rows and the header make 4 × 150 = 600, with the header taking the top 150.
    const double bottom = dxf_origin_y, top = bottom + 600.0, header_bottom = bottom + 450.0;
    // Offsets from the left edge at 140; the columns between these full-height rules are 1260,
    // 700, 4200 and 840 wide.
    for (double column : {0.0, 1260.0, 1960.0, 6160.0, 7000.0})
        EXPECT_TRUE(dxf.has("LINE", "",
                            {origin_x + 140.0 + column, bottom, origin_x + 140.0 + column, top}))
            << column;
    // This rule stops under the header, so one header cell spans the class letter and the
    // description beside it.
    EXPECT_TRUE(dxf.has("LINE", "", {origin_x + 2520.0, bottom, origin_x + 2520.0, header_bottom}));
    for (double y : {bottom, top, header_bottom})
        EXPECT_TRUE(dxf.has("LINE", "", {origin_x + 140.0, y, origin_x + 7140.0, y})) << y;
    // Five full-height rules, the short one and three horizontal ones. The rows have no rules
    // between them.
    EXPECT_EQ(dxf.of_kind("LINE").size(), 9u);
}

TEST(SheetGridLines, OneXSpanReachesTwoHundredBeyondBothNodes) {
    vk_test::OutputFixture fixture;
    // One span of 3.0 m by 2.0 m puts the nodes at x = 0 and 3000 and at y = 0 and 2000. Every
    // line then runs 200 past its end nodes, for instance from -200 to 3200.
    vk_test::build_figure_building({{3.0}, {2.0}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    const dxf_readout dxf = vk_test::drawn_in_unit_view(fixture, [] { draw_sheet_grid_lines(0); });
    const double y0 = 26500.0;
    EXPECT_TRUE(dxf.has("LINE", "", {-200.0, y0, 3200.0, y0}));
    EXPECT_TRUE(dxf.has("LINE", "", {-200.0, y0 + 2000.0, 3200.0, y0 + 2000.0}));
    EXPECT_TRUE(dxf.has("LINE", "", {0.0, y0 - 200.0, 0.0, y0 + 2200.0}));
    EXPECT_TRUE(dxf.has("LINE", "", {3000.0, y0 - 200.0, 3000.0, y0 + 2200.0}));
    // Two lines in each direction, one through each pair of nodes.
    EXPECT_EQ(dxf.of_kind("LINE").size(), 4u);
}

}  // namespace
