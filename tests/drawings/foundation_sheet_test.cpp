// The structural foundation plan sheet of a floor drawn into a DXF file as the DXF export
// draws it (layer mode 1, plain layer names, one page window over the whole grid), on a
// result-window image and on a printed page: that it places the foundation plan, the
// columns with their anchor bolts and joints, and builds its legend from what it drew.
// Positions are millimetres from node X1/Y1, legend positions from the legend origin.
#include "drawings/foundation_sheet.h"

#include "drawings/joint_plan_parts.h"
#include "model/building_model.h"
#include "model/builtin_joint_tables.h"
#include "model/member_tables.h"
#include "output/paged_printing.h"
#include "tests/calc/foundation_layouts.h"
#include "tests/drawings/joint_plan_readout.h"
#include "tests/drawings/sheet_building.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using vk_test::Lines;
using vk_test::joint_plan::line_between;
using vk_test::joint_plan::text_at;

// The tests tell the parts of the sheet apart by layer, counting and locating entities on one
// layer at a time, so these names must match character for character what the drawing writes in
// layer mode 1.
const std::string grid_layer = "寸法線・寸法値";
const std::string sheet_bands_layer = "基礎・基礎梁";
const std::string beam_label_layer = "梁";
const std::string sheet_column_layer = "柱";
const std::string bolt_layer = "アンカーボルト";
const std::string sheet_joint_layer = "金物";
const std::string sheet_legend_layer = "凡例・表";

constexpr double column_half = 52.5;  // of a 10.5 cm column

// The spacing, including the full-width blanks, is part of the expected text: it sets each heading
// over its column of the table.
const char* const strip_header = "  記号    ｂ    Ｄ    Ｂ    ｄ   配筋";
const char* const mat_header = "  記号   　  寸法 　   配筋";

// Fills one entry of the joint table. The entry number is 1-based, like the joint number a column
// carries, so joint 3 lands in element 2, which the legend cases below change directly.
void list_joint(int entry, const char* symbol, float capacity, float multiplier) {
    column_joint_spec& joint = vkcom.spec_tables.column_joint_specs[entry - 1];
    // strncpy fills the rest of the field with zeros, so nothing of a longer symbol stays behind a
    // short one such as "HD5".
    std::strncpy(joint.symbol, symbol, sizeof joint.symbol);
    joint.capacity = capacity;
    joint.joint_class = 5;
    joint.use_flag = 1;
    joint.multiplier = multiplier;
}

// Adds a 10.5 cm column through the helper of the same name in vk_test. Joint 0 means no joint and
// -1 one that could not be chosen; group 1 is the default because the plan labels only columns of
// other groups.
column_record& add_column(int grid_x, int grid_y, int joint, int group = 1) {
    column_record& column = vk_test::add_column(grid_x, grid_y);
    column.d = 10.5f;
    column.joint_spec = static_cast<int16_t>(joint);
    column.group_number = static_cast<int16_t>(group);
    return column;
}

// Layout F (FB1 on Y1, FB2 on Y2, FB3 on X1, FB4 on X3 12.0 cm wide) with a bearing wall on
// Y1 between X1 and X2 and columns of group 1: X1/Y1 with joint 1 "HD5" (7.5 kN, an M12
// bolt), X2/Y1 of group 2 with joint 3 "HD10" (15.0 kN, an M16 bolt), X3/Y1 without a joint
// and X1/Y2 whose joint could not be chosen.
vk_test::layout_f_beams build_bolted_layout() {
    const vk_test::layout_f_beams beams = vk_test::build_layout_f();
    bearing_wall_record& wall = vk_test::add_bearing_wall(1, 1, 2, 1, 2.0f);
    vk_test::set_design(wall, {vk_test::add_check_record(10.5f), 0, 10.5f, 0.0f});
    // The built-in tables go in before the two entries are written, so that the symbols and
    // capacities given here are the ones that stand.
    copy_builtin_joint_tables();
    list_joint(1, "HD5", 7.5f, 1.6f);
    list_joint(3, "HD10", 15.0f, 3.7f);
    add_column(1, 1, 1);
    add_column(2, 1, 3, 2);
    add_column(3, 1, 0);
    add_column(1, 2, -1);
    // Runs last, when the wall and all four columns are in the model.
    rebuild_node_index();
    return beams;
}

// One drawn sheet read back, with the two origins its checks measure from. The plan helpers add
// the node X1/Y1 and the legend helpers the legend origin, so tests state plain millimetre
// offsets. A result of -1 means the drawing was never called, as it returns 0 or 1 in these tests.
struct drawn_foundation_sheet {
    vk_test::dxf_readout dxf;
    plane_point origin;  // node X1/Y1
    plane_point legend;  // node X3/Y1 moved one cell (90) right and 1.5 cells (180) up
    int result = -1;

    bool line(const std::string& layer, double x1, double y1, double x2, double y2) const {
        return line_between(dxf, layer, origin, x1, y1, x2, y2);
    }
    bool circle(double x, double y, double radius) const {
        return dxf.has("CIRCLE", bolt_layer, {origin.x + x, origin.y + y, radius});
    }
    // The position is the text's top-left corner, not its baseline.
    bool text(const std::string& layer, const std::string& s, double x, double top) const {
        return text_at(dxf, layer, s, origin.x + x, origin.y + top);
    }
    bool legend_text(const std::string& s, double x, double top) const {
        return text_at(dxf, sheet_legend_layer, s, legend.x + x, legend.y + top);
    }
    bool legend_line(double x1, double y1, double x2, double y2) const {
        return line_between(dxf, sheet_legend_layer, legend, x1, y1, x2, y2);
    }
    // Compares whole strings wherever they stand on the layer, which suits checks that a text is
    // absent: no position has to be guessed.
    bool has_text(const std::string& layer, const std::string& s) const {
        for (const std::string& entity : dxf.of_kind("TEXT", layer))
            if (vk_test::joint_plan::text_of(entity) == s) return true;
        return false;
    }
};

// Draws the floor into a DXF file and reads it back. Both origins are taken inside the callback,
// while the page window that places the figure is still in force, and are converted to file
// coordinates afterwards.
drawn_foundation_sheet draw_sheet(int floor = 0) {
    vk_test::OutputFixture fixture;
    drawn_foundation_sheet sheet;
    model_point origin, legend;
    // File y lies this far above the y that node_point_on_paper gives; without it every vertical
    // check would miss.
    constexpr double dxf_y_shift = 26500.0;
    sheet.dxf = vk_test::drawn_in_dxf(
        fixture,
        [&] {
            vk_test::whole_grid_window();
            sheet.result = draw_structural_foundation_plan(floor);
            origin = node_point_on_paper(0, 0, 0, figure_paper_point);
            // The last index is the X line counted from 0, so 2 is X3.
            legend = node_point_on_paper(0, 0, 2, figure_paper_point);
        },
        1, -1);
    sheet.origin = {origin.x, origin.y + dxf_y_shift};
    sheet.legend = {legend.x + 90.0, legend.y + 180.0 + dxf_y_shift};
    return sheet;
}

// --- The plan ---

TEST(FoundationSheetPlan, BeamsColumnsBoltsAndJointsInPlace) {
    build_bolted_layout();
    const drawn_foundation_sheet sheet = draw_sheet();
    ASSERT_EQ(sheet.result, 1);
    // Four beams with two outlines of two lines each give 16; the mat foundation test expects half
    // of that.
    EXPECT_EQ(sheet.dxf.of_kind("LINE", sheet_bands_layer).size(), 16u) << "two outlines per beam";
    // The inner edge of FB1 lies 75 mm, half of its 150 mm width, from the axis. It starts at the
    // inner edge of FB3, x = 75, and ends at that of the 120 mm wide FB4, 4000 - 60 = 3940. The
    // outer edge runs on to 4000 + 60 = 4060.
    EXPECT_TRUE(sheet.line(sheet_bands_layer, 75, 75, 3940, 75)) << "FB1 meets FB3";
    EXPECT_TRUE(sheet.line(sheet_bands_layer, -75, -75, 4060, -75));
    // Only FB4 has its type written beside it; the other three are FG1, which the legend note
    // covers.
    EXPECT_EQ(sheet.dxf.texts(beam_label_layer), Lines{"FG2"});
    EXPECT_FALSE(sheet.dxf.of_kind("LINE", grid_layer).empty());
    const double c = column_half;
    EXPECT_TRUE(sheet.line(sheet_column_layer, -c, -c, c, c)) << "diagonal";
    EXPECT_TRUE(sheet.line(sheet_column_layer, c, -c, -c, c)) << "diagonal";
    // Each of the four columns has four sides and two diagonals.
    EXPECT_EQ(sheet.dxf.of_kind("LINE", sheet_column_layer).size(), 4u * 6u) << "outline and diagonals";
    EXPECT_TRUE(sheet.circle(120, 0, 30));
    EXPECT_TRUE(sheet.circle(0, 120, 30));
    EXPECT_TRUE(sheet.circle(1880, 0, 30));
    EXPECT_TRUE(sheet.circle(1880, 0, 15));
    // The four are two single circles for the M12 bolts at X1/Y1 and two concentric ones, radius
    // 30 and 15, for the M16 bolt at X2/Y1. X1/Y2, whose joint is undecided, gets none either.
    EXPECT_EQ(sheet.dxf.of_kind("CIRCLE", bolt_layer).size(), 4u) << "none at X3/Y1";
    // The joint symbol hangs from the lower right corner of its column, 52.5 mm right of and below
    // the node.
    EXPECT_TRUE(sheet.text(sheet_joint_layer, "HD5", c, -c));
    EXPECT_TRUE(sheet.text(sheet_joint_layer, "HD10", 2000 + c, -c));
    EXPECT_TRUE(sheet.text(sheet_joint_layer, "[*]", c, 2000 - c));
    EXPECT_EQ(sheet.dxf.texts(sheet_joint_layer).size(), 3u);
    EXPECT_EQ(sheet.dxf.texts(sheet_column_layer), Lines{"C2"}) << "only the column of group 2";
    // The group label ends at the lower left corner of the column. Two characters of 90 * 0.8 = 72
    // take 144, so the text starts at 2000 - 52.5 - 144 = 1803.5.
    EXPECT_TRUE(sheet.text(sheet_column_layer, "C2", 2000 - c - 2 * 90 * 0.8, -c));
}

TEST(FoundationSheetPlan, ThroughColumnsGetTheirCircle) {
    build_bolted_layout();
    // Element 2 is the third column added, the one at X3/Y1 without a joint, so no bolt circle
    // lies near the one expected here.
    vkcom.c_h[0][2].OPT = 1;
    const drawn_foundation_sheet sheet = draw_sheet();
    EXPECT_TRUE(sheet.dxf.has("CIRCLE", sheet_column_layer, {sheet.origin.x + 4000, sheet.origin.y, 100}));
    EXPECT_FALSE(sheet.has_text(sheet_legend_layer, "・○：通し柱")) << "no legend line for it";
}

// With no spans the drawing returns 0 and leaves the file without a line or text, legend included.
TEST(FoundationSheetPlan, AGridWithoutSpansDrawsNothing) {
    vk_test::start_foundation_building({}, {});
    const drawn_foundation_sheet sheet = draw_sheet();
    EXPECT_EQ(sheet.result, 0);
    EXPECT_TRUE(sheet.dxf.of_kind("LINE").empty());
    EXPECT_TRUE(sheet.dxf.of_kind("TEXT").empty());
}

// --- The legend ---

// The legend from its origin: the bolt lines, the joint table of HD5, HD10 and "*" (three
// rows, 600 high), the foundation-beam table of two types and the column table of groups 1
// and 2.
TEST(FoundationSheetLegend, BoltsJointsTypesAndColumnsStackedUpward) {
    build_bolted_layout();
    const drawn_foundation_sheet sheet = draw_sheet();
    EXPECT_TRUE(sheet.legend_text("　◎：M16アンカーボルト", 0, 0));
    EXPECT_TRUE(sheet.legend_text("　○：M12アンカーボルト", 0, 180));
    EXPECT_TRUE(sheet.legend_line(140, 480, 140 + 100 * 70, 480)) << "joint table bottom";
    EXPECT_TRUE(sheet.legend_text("・金物名（柱右下）", 0, 480 + 600 + 180));
    // The joint heading stands at 1260 and the next table starts 240 above it, at 1500.
    const double bottom = 480 + 600 + 180 + 240;
    EXPECT_TRUE(sheet.legend_text(strip_header, 140, bottom + 450));
    // A row is 150 high and its text starts 7 below the row's upper edge. Two types and the header
    // make 450, with the last type in the lowest row.
    EXPECT_TRUE(sheet.legend_text("  FG1     150   700   450   150    1", 140, bottom + 300 - 7));
    EXPECT_TRUE(sheet.legend_text("  FG2     120   700   450   150    1", 140, bottom + 150 - 7));
    for (double x : {0, 560, 980, 1400, 1820, 2240, 2660})
        EXPECT_TRUE(sheet.legend_line(140 + x, bottom, 140 + x, bottom + 450)) << x;
    for (double y : {bottom, bottom + 300, bottom + 450})
        EXPECT_TRUE(sheet.legend_line(140, y, 140 + 2660, y)) << y;
    const double note = bottom + 450 + 180;
    EXPECT_TRUE(sheet.legend_text("・特記なき梁はFG1とする", 0, note));
    // The column table starts 180 above the note, at 2310. It stacks like the beam table, so C2,
    // the last group, fills the lowest row and its text is at 2310 + 150 - 7 = 2453.
    EXPECT_TRUE(sheet.legend_text("  C2       105 ×  105", 140, note + 180 + 150 - 7));
    EXPECT_TRUE(sheet.legend_text("・特記なき柱はC1とする（柱左下）", 0, note + 180 + 450 + 180));
}

TEST(FoundationSheetLegend, AMatFoundationListsBTimesD) {
    build_bolted_layout();
    vkcom.design_policy.mat_foundation_flag = 1;
    const drawn_foundation_sheet sheet = draw_sheet();
    EXPECT_EQ(sheet.dxf.of_kind("LINE", sheet_bands_layer).size(), 8u) << "one outline per beam";
    const double bottom = 480 + 600 + 180 + 240;
    EXPECT_TRUE(sheet.legend_text(mat_header, 140, bottom + 450));
    EXPECT_TRUE(sheet.legend_text("  FG1     150 ×  700    1", 140, bottom + 300 - 7));
    EXPECT_TRUE(sheet.legend_text("  FG2     120 ×  700    1", 140, bottom + 150 - 7));
    // The mat table has three columns and ends at 1960, as the footing sizes Ｂ and ｄ are left out;
    // the strip table's last rule at 2660 must therefore be missing.
    for (double x : {0, 560, 1540, 1960})
        EXPECT_TRUE(sheet.legend_line(140 + x, bottom, 140 + x, bottom + 450)) << x;
    EXPECT_FALSE(sheet.legend_line(140 + 2660, bottom, 140 + 2660, bottom + 450));
}

// A change made to the bolted layout before drawing, the legend texts it must remove, and the
// height to which the beam table then drops.
struct sheet_legend_case {
    const char* name;
    std::function<void()> alter;
    std::vector<std::string> absent;
    double table_bottom;  // of the foundation-beam table
};

class FoundationSheetLegendItems : public ::testing::TestWithParam<sheet_legend_case> {};

CASE_TEST(FoundationSheetLegendItems, LeftOutItemsLeaveNoGap) {
    build_bolted_layout();
    GetParam().alter();
    const drawn_foundation_sheet sheet = draw_sheet();
    for (const std::string& text : GetParam().absent)
        EXPECT_FALSE(sheet.has_text(sheet_legend_layer, text)) << text;
    // The table's bottom rule shows that the items above moved down: it is at 1500 with nothing
    // left out.
    EXPECT_TRUE(sheet.legend_line(140, GetParam().table_bottom, 140 + 2660, GetParam().table_bottom));
}

// Sets undecided joints to 0 as well, so that "*" does not keep the joint table alive.
void clear_joints() {
    for (int k = 0; k < vkcom.hcnt[column_kind][0]; ++k) vkcom.c_h[0][k].joint_spec = 0;
}

// Without joints the beam table falls to the origin. Lowering HD10 to 9.0 kN turns its bolt into
// an M12 and gives 300 + 600 + 180 + 240 = 1320; raising HD5 to 12.0 kN turns its bolts into M16
// and gives 1200. The joint table keeps its three rows in both.
CASE_TABLE(Cases, FoundationSheetLegendItems,
           vk_test::case_list(
               sheet_legend_case{
                   "no_joint_symbol_no_bolt_lines",
                   clear_joints,
                   {"　◎：M16アンカーボルト", "　○：M12アンカーボルト", "・金物名（柱右下）"},
                   0},
               sheet_legend_case{"m12_only_from_the_origin",
                                 [] { vkcom.spec_tables.column_joint_specs[2].capacity = 9.0f; },
                                 {"　◎：M16アンカーボルト"},
                                 300 + 600 + 180 + 240},
               sheet_legend_case{"m16_only",
                                 [] { vkcom.spec_tables.column_joint_specs[0].capacity = 12.0f; },
                                 {"　○：M12アンカーボルト"},
                                 180 + 600 + 180 + 240}),
           [](const auto& info) { return std::string(info.param.name); });

// No joints and no beam types: the header row alone is 150 high from the origin, and the note
// falls back to type number 0.
TEST(FoundationSheetLegend, WithoutTypesTheHeaderStandsAlone) {
    vk_test::start_foundation_building({2.0}, {2.0});
    const drawn_foundation_sheet sheet = draw_sheet();
    ASSERT_EQ(sheet.result, 1);
    EXPECT_TRUE(sheet.legend_text(strip_header, 140, 150));
    EXPECT_TRUE(sheet.legend_text("・特記なき梁はFG0とする", 0, 150 + 180));
    EXPECT_EQ(sheet.dxf.texts(sheet_legend_layer).size(), 2u) << "no rows, no column table";
}

// --- Other targets ---

TEST(FoundationSheetImage, BoltsSymbolsAndRowsOnTheImage) {
    vk_test::OutputFixture fixture(vk_test::ResultWindowLayout().image("Image13", 900, 800));
    build_bolted_layout();
    vk_test::select_screen_page("Image13");
    vk_test::whole_grid_window();
    ASSERT_EQ(draw_structural_foundation_plan(0), 1);
    Lines texts;
    int circles = 0;
    for (const platform::CanvasRecord& record : fixture.image_recorder("Image13").records()) {
        if (record.operation == "text_out") texts.push_back(record.text);
        // The comparison adds 1 for an ellipse and 0 for other operations.
        circles += record.operation == "ellipse";
    }
    // The same four circles as in the DXF plan, the M16 bolt counting twice.
    EXPECT_EQ(circles, 4);
    for (const char* text : {"HD5", "HD10", "[*]", "FG2", "  FG1     150   700   450   150    1",
                             "・特記なき梁はFG1とする"})
        EXPECT_EQ(vk_test::count_text(texts, text), 1) << text;
}

TEST(FoundationSheetPrint, TypesJointsAndNotesOnThePage) {
    vk_test::OutputFixture fixture;
    // The page setup answer has to exist before the print document begins, and it stays in place
    // until the test ends.
    vk_test::PageSetupAnswer answer(1, 0);
    build_bolted_layout();
    begin_print_document();
    vk_test::show_whole_sheet_on_the_page();
    vk_test::whole_grid_window();
    EXPECT_EQ(draw_structural_foundation_plan(0), 1);
    // The document is closed before its PDF is read back.
    end_print_document();
    // The pages are joined and searched for parts of texts, so the check does not depend on the
    // page or position at which a text lands.
    std::string all;
    for (const std::string& page : vk_test::pdf_page_texts(fixture.pdf_file())) all += page;
    for (const char* text : {"FG1", "HD10", "・特記なき梁はFG1とする", "M16アンカーボルト",
                             "・特記なき柱はC1とする（柱左下）"})
        EXPECT_NE(all.find(text), std::string::npos) << text;
}

}  // namespace
