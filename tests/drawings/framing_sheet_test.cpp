// The structural framing plan sheet of a floor on a DXF sheet (layer mode 2, storey argument
// 0): how member bands end where members meet, the labels and marks on members and columns,
// and the notes of the legend. Positions are millimetres from node X1/Y1.
#include "drawings/framing_sheet.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_records.h"
#include "tests/drawings/joint_plan_readout.h"
#include "tests/drawings/sheet_building.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/figure_grid.h"
#include "tests/support/output_fixture.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using vk_test::drawn_sheet;
using vk_test::Lines;
using vk_test::member_design;
namespace layer = vk_test::sheet_layer;

// Label positions in the cases are multiples of this height from a member's edge: 1.6 cells is 192
// mm and 0.6 of a cell is 72 mm.
constexpr double cell_height = 120.0;  // of the DXF sheet; cells are 90 wide

// One expected line by its two ends, in millimetres from node X1/Y1. The sheet's origin is not
// included, so the values can be read straight against the grid, whose nodes lie 2000 apart.
struct line_points {
    double x1, y1, x2, y2;
};

// A member of the group designed width x 24.0 cm with a check record of that width.
member_design designed(float width, int group = 1) {
    // Each call adds its own check record, so two members of the same group and size still refer
    // to different records. Widths are in centimetres here and in millimetres in the expected
    // lines: 12.0 becomes a band from -60 to 60 about the member's axis.
    return {vk_test::add_check_record(width), group, width, 24.0f};
}

// Three beams of group 1, 12.0 x 24.0, along Y3: the usual beam of the floor.
void usual_beams_on_y3() {
    // The loop places X1-X2, X2-X3 and X3-X4, which cover the whole line from 0 to 6000. Cases
    // that add one other beam rely on these three making G1, 120×240, the floor's usual beam.
    for (int x = 1; x <= 3; ++x) vk_test::add_beam(x, 3, x + 1, 3, designed(12.0f));
}

// Takes the text's corner relative to node X1/Y1 and adds the sheet's origin, because the
// read-back lists positions on the sheet itself.
bool text_top_left(const drawn_sheet& sheet, const std::string& layer_name, const std::string& text,
                   double x, double top) {
    return vk_test::joint_plan::text_at(sheet.dxf, layer_name, text, sheet.origin.x + x,
                                        sheet.origin.y + top);
}

// The rotation the read-back lists for the first text of the layer with that text.
double text_rotation(const drawn_sheet& sheet, const std::string& layer_name,
                     const std::string& text) {
    // Field 5 of a TEXT line holds the rotation. Only the first match counts, so the cases ask for
    // texts that stand once on their layer.
    for (const std::string& line : sheet.dxf.of_kind("TEXT", layer_name))
        if (vk_test::joint_plan::text_of(line) == text)
            return vk_test::number(vk_test::fields(line)[5]);
    // No case expects this value, so a missing label fails the comparison with 0.0 or 90.0 and
    // does not pass as an unrotated text.
    return -1.0;
}

// Compares the whole text, not a part of it. Blanks inside a table row count, and a note that
// merely begins with the wanted words is no match.
bool has_text(const drawn_sheet& sheet, const std::string& layer_name, const std::string& text) {
    for (const std::string& line : sheet.dxf.of_kind("TEXT", layer_name))
        if (vk_test::joint_plan::text_of(line) == text) return true;
    return false;
}

// Runs one case from an empty building to the read-back sheet. The fixture lives only inside this
// function, so the checks work on the returned copy of the drawing and not on the output itself.
drawn_sheet sheet_of(const std::function<void()>& place, int label_mode = 1, int floor = 0) {
    vk_test::OutputFixture output;
    vk_test::build_sheet_building();
    // Members go in after the building exists and before the node index is rebuilt; with the last
    // two steps swapped, the index would be built without the members of the case.
    place();
    rebuild_node_index();
    return vk_test::draw_sheet_in_dxf(output, label_mode, floor);
}

// --- Band joins ---

struct join_case {
    // The name becomes the test's name through the generator at the end of the table, so it has to
    // be unique and made of letters, digits and underscores.
    const char* name;
    std::function<void()> place;
    std::vector<line_points> drawn;  // on the beam layer
    // Lines that would appear if a band were closed or cut at the wrong place.
    std::vector<line_points> absent;
    // The total on the beam layer. It catches stray or doubled lines that neither list names.
    std::size_t beam_lines;
};

class FramingSheetJoins : public ::testing::TestWithParam<join_case> {};

// Looks for each expected line, then for each forbidden one, and last compares the total, so a
// case passes only if the layer holds the right lines and no others beside them.
CASE_TEST(FramingSheetJoins, BandsEndAtTheFacesTheyMeet) {
    const join_case& c = GetParam();
    const drawn_sheet sheet = sheet_of(c.place);
    EXPECT_EQ(sheet.result, 1);
    for (const line_points& l : c.drawn)
        EXPECT_TRUE(vk_test::sheet_line(sheet, layer::beam, l.x1, l.y1, l.x2, l.y2))
            << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
    for (const line_points& l : c.absent)
        EXPECT_FALSE(vk_test::sheet_line(sheet, layer::beam, l.x1, l.y1, l.x2, l.y2))
            << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
    EXPECT_EQ(sheet.dxf.of_kind("LINE", layer::beam).size(), c.beam_lines);
}

// The column's faces lie at -60 and 60 about X1, and the Y beam's faces at 1940 and 2060. A beam
// 105 wide has its edges at ±52.5, within the column, and starts at the face, 60. At 135 wide its
// edges at ±67.5 pass the column, and it starts at the node, 0.
void beam_from_column_to_y_beam(float beam_width) {
    vk_test::add_sheet_column(0, 1, 1, 12.0f);
    vk_test::add_beam(1, 1, 2, 1, designed(beam_width));
    vk_test::add_beam(2, 1, 2, 2, designed(12.0f));
}

// In the first two cases the upper edge stops at the Y beam's near face, 1940, while the lower
// edge runs on to the far face, 2060, and so closes the corner below the Y beam. The five lines
// are two edges for each beam and the one closed end at Y2.
CASE_TABLE(Cases, FramingSheetJoins,
           vk_test::case_list(join_case{"column_face_and_the_near_and_far_face_of_a_y_beam",
                                        [] { beam_from_column_to_y_beam(10.5f); },
                                        {{60, 52.5, 1940, 52.5},
                                         {60, -52.5, 2060, -52.5},
                                         // The Y beam: open at its far end only.
                                         {1940, 52.5, 1940, 2000},
                                         {2060, -52.5, 2060, 2000},
                                         {1940, 2000, 2060, 2000}},
                                        {{60, -52.5, 60, 52.5}, {2060, -52.5, 1940, 52.5}},
                                        5},
                              join_case{"beam_wider_than_the_column_is_not_cut",
                                        [] { beam_from_column_to_y_beam(13.5f); },
                                        {{0, 67.5, 1940, 67.5}, {0, -67.5, 2060, -67.5}},
                                        {{0, -67.5, 0, 67.5}, {60, -67.5, 60, 67.5}},
                                        5},
                              join_case{"open_ends_closed_and_collinear_beams_joined",
                                        [] {
                                            // The two beams meet at X2, where no line may cross
                                            // the band. Four long edges and the closing lines at 0
                                            // and 4000 make the six lines.
                                            vk_test::add_beam(1, 3, 2, 3, designed(12.0f));
                                            vk_test::add_beam(2, 3, 3, 3, designed(12.0f));
                                        },
                                        {{0, 3940, 0, 4060},
                                         {4000, 3940, 4000, 4060},
                                         {0, 4060, 2000, 4060},
                                         {2000, 3940, 4000, 3940}},
                                        {{2000, 3940, 2000, 4060}},
                                        6}),
           [](const auto& info) { return std::string(info.param.name); });

// --- Labels, marks and legend notes ---

struct sheet_case {
    // One sheet with its own check. Unlike the join cases, these look at several layers and at the
    // legend, so the expectations are code and not a list of lines.
    const char* name;
    std::function<void()> place;
    // With 0 beams are labelled by their group, such as G4, and the legend has the beam table.
    // With 1 they are labelled by their size, such as 105×240, and there is no table.
    int label_mode;
    // The storey argument of the sheet. With 1, columns placed on storey 0 are drawn as the
    // columns below.
    int floor;
    std::function<void(const drawn_sheet&)> check;
};

class FramingSheetMarks : public ::testing::TestWithParam<sheet_case> {};

// Checks for all cases alike that the plan was drawn and that the read-back lists no audit error,
// then hands the sheet to the case's own check.
CASE_TEST(FramingSheetMarks, AsTheDesignerReadsThem) {
    const sheet_case& c = GetParam();
    const drawn_sheet sheet = sheet_of(c.place, c.label_mode, c.floor);
    EXPECT_EQ(sheet.result, 1);
    EXPECT_EQ(sheet.dxf.of_kind("AUDIT-ERROR"), Lines{});
    c.check(sheet);
}

// The extra beam differs from the usual beams in its group but not in its section. The same
// building therefore gives no label in section mode and G4 in group mode.
void group_4_beam_of_the_usual_section() {
    usual_beams_on_y3();
    vk_test::add_beam(1, 1, 2, 1, designed(12.0f, 4));
}

// One column for each way a joint can show: joint 3 gives HD10, -1 gives [*], and 0 with a placed
// joint gives that joint in brackets, [HD5]. The fourth column, with joint 51, gets no symbol.
void corner_columns_with_joints() {
    vk_test::add_sheet_column(0, 1, 1, 12.0f, 3).joint_spec = 3;
    vk_test::add_sheet_column(0, 4, 1, 12.0f).joint_spec = -1;
    column_record& placed = vk_test::add_sheet_column(0, 1, 3, 12.0f);
    placed.joint_spec = 0;
    placed.placed_joint() = 1;
    vk_test::add_sheet_column(0, 4, 3, 12.0f).joint_spec = 51;
}

// Returns the stored record by reference, so a case can set its braces or construction number
// after the wall is placed. At 105 thick on Y1 its edges lie at ±52.5.
bearing_wall_record& x_bearing_wall() {
    bearing_wall_record& wall = vk_test::add_bearing_wall(1, 1, 2, 1, 2.0f);
    vk_test::set_design(wall, designed(10.5f));
    return wall;
}

// The floor cell X1-X2 / Y1-Y2 with panel code 129 (odd: joists along Y).
void joist_cell() {
    vkcom.s_h[0][1][1].dt = 129;
}

// The single through-column note is the beginning of the combined one. They can be told apart only
// because the whole text is compared.
const char* const both_column_notes = "・○：通し柱     ×：下階柱";
const char* const through_column_note = "・○：通し柱";
const char* const lower_column_note = "・×：下階柱";

// Checks all three notes each time, those that must be missing as well. An empty list therefore
// demands that none of them is on the sheet.
void expect_column_notes(const drawn_sheet& sheet, const std::vector<std::string>& shown) {
    for (const char* note : {both_column_notes, through_column_note, lower_column_note}) {
        // The list holds strings, so the search compares characters and not pointers.
        const bool expected = std::find(shown.begin(), shown.end(), note) != shown.end();
        EXPECT_EQ(has_text(sheet, layer::legend, note), expected) << note;
    }
}

CASE_TABLE(
    Cases, FramingSheetMarks,
    vk_test::case_list(
        sheet_case{"section_mode_leaves_the_usual_section_unlabelled",
                   group_4_beam_of_the_usual_section, 1, 0,
                   [](const drawn_sheet& sheet) {
                       // The G4 beam has the usual 120×240 section, and in this mode only a
                       // differing section is written.
                       EXPECT_EQ(sheet.dxf.texts(layer::beam), Lines{});
                       // Both beams' long edges and the open ends of the line on Y3 and of the G4
                       // beam.
                       EXPECT_EQ(sheet.dxf.of_kind("LINE", layer::beam).size(), 3u * 2 + 2u + 4u);
                   }},
        sheet_case{"group_mode_labels_the_group_over_a_bracket", group_4_beam_of_the_usual_section,
                   0, 0,
                   [](const drawn_sheet& sheet) {
                       // Two bytes of 0.8 × 90 = 72 mm make the label 144 wide. Centred on 1000 it
                       // starts at 928, and its top is 192 above the beam's edge at 60.
                       EXPECT_TRUE(text_top_left(sheet, layer::beam, "G4", 1000 - 72,
                                                 60 + 1.6 * cell_height));
                       EXPECT_DOUBLE_EQ(text_rotation(sheet, layer::beam, "G4"), 0.0);
                       // The bracket runs 72 mm above the edge, at 60 + 72 = 132, and is drawn in
                       // by the same 72 at both ends. The next line is its slope from the beam's
                       // corner.
                       EXPECT_TRUE(vk_test::sheet_line(sheet, layer::beam, 72, 132, 1928, 132));
                       EXPECT_TRUE(vk_test::sheet_line(sheet, layer::beam, 0, 60, 72, 132));
                   }},
        sheet_case{"section_mode_labels_another_section_by_its_size",
                   [] {
                       usual_beams_on_y3();
                       // This beam differs in width as well as in group, so section mode has
                       // something to write.
                       vk_test::add_beam(1, 1, 2, 1, designed(10.5f, 2));
                   },
                   1, 0,
                   [](const drawn_sheet& sheet) {
                       // Eight bytes centred on the edge's middle, 0.8 of a cell each.
                       EXPECT_TRUE(text_top_left(sheet, layer::beam, "105×240", 1000 - 4 * 90 * 0.8,
                                                 52.5 + 1.6 * cell_height));
                       // The beams on Y3 have the usual section and add no text of their own.
                       EXPECT_EQ(sheet.dxf.texts(layer::beam), Lines{"105×240"});
                   }},
        sheet_case{"y_member_label_turned_along_its_left_edge",
                   [] {
                       usual_beams_on_y3();
                       vk_test::add_beam(1, 1, 1, 2, designed(12.0f, 4));
                   },
                   0, 0,
                   [](const drawn_sheet& sheet) {
                       // The left edge is at -60 and the label stands 72 further out, at -132. Its
                       // other coordinate is the middle of the beam, 1000, without the shift by
                       // half the text's width that labels along X have.
                       EXPECT_TRUE(
                           text_top_left(sheet, layer::beam, "G4", -60 - 0.6 * cell_height, 1000));
                       EXPECT_DOUBLE_EQ(text_rotation(sheet, layer::beam, "G4"), 90.0);
                   }},
        sheet_case{
            "wall_label_on_the_wall_layer_its_bracket_with_the_beams",
            [] {
                usual_beams_on_y3();
                vk_test::add_wall(1, 2, 2, 2, designed(10.5f, 3));
            },
            0, 0,
            [](const drawn_sheet& sheet) {
                // The wall's upper edge is at 2000 + 52.5. The label's top comes 192 above it and
                // the bracket 72 above it, at 2124.5, the same distances as for a beam.
                EXPECT_TRUE(
                    text_top_left(sheet, layer::wall, "G3", 1000 - 72, 2052.5 + 1.6 * cell_height));
                EXPECT_EQ(sheet.dxf.texts(layer::beam), Lines{});
                EXPECT_TRUE(vk_test::sheet_line(sheet, layer::wall, 0, 2052.5, 2000, 2052.5));
                EXPECT_TRUE(vk_test::sheet_line(sheet, layer::beam, 72, 2124.5, 1928, 2124.5));
            }},
        sheet_case{
            "column_group_ends_at_the_lower_left_corner",
            [] {
                // One column of group 3 stands against two of group 1, which makes C1 the usual
                // group. Only the C3 column is labelled, and the legend names C1.
                vk_test::add_sheet_column(0, 1, 1, 12.0f, 3);
                vk_test::add_sheet_column(0, 4, 1, 12.0f);
                vk_test::add_sheet_column(0, 4, 3, 12.0f);
            },
            1, 0,
            [](const drawn_sheet& sheet) {
                // The text ends at the column's corner, so it starts its full width of 144 mm to
                // the left, at -204.
                EXPECT_TRUE(text_top_left(sheet, layer::column, "C3", -60 - 2 * 90 * 0.8, -60));
                EXPECT_EQ(sheet.dxf.texts(layer::column), Lines{"C3"});
                EXPECT_TRUE(vk_test::sheet_line(sheet, layer::column_cross, -60, -60, 60, 60));
                EXPECT_TRUE(has_text(sheet, layer::legend, "・特記なき柱はC1とする（柱左下）"));
            }},
        sheet_case{"joint_symbols_at_the_lower_right_corner_and_their_table",
                   corner_columns_with_joints, 1, 0,
                   [](const drawn_sheet& sheet) {
                       EXPECT_TRUE(text_top_left(sheet, layer::joint, "HD10", 60, -60));
                       EXPECT_TRUE(text_top_left(sheet, layer::joint, "[*]", 6060, -60));
                       EXPECT_TRUE(text_top_left(sheet, layer::joint, "[HD5]", 60, 3940));
                       // Three symbols for four columns: the one with joint 51 stays without.
                       EXPECT_EQ(sheet.dxf.texts(layer::joint).size(), 3u);
                       // The table is four rows of 150 mm above the legend's origin. The row
                       // checked first has its top at 150, with the text 7 below that, and the
                       // title stands 180 above the table.
                       const double table_top = sheet.legend.y + 4 * 150.0;
                       EXPECT_TRUE(vk_test::joint_plan::text_at(
                           sheet.dxf, layer::legend,
                           "　                　*       　      　柱接合部選定不能時の記号",
                           sheet.legend.x + 140.0, sheet.legend.y + 150.0 - 7.0));
                       EXPECT_TRUE(vk_test::joint_plan::text_at(
                           sheet.dxf, layer::legend, "・金物名（柱右下）", sheet.legend.x,
                           table_top + 1.5 * cell_height));
                   }},
        sheet_case{"through_columns_above_the_lowest_floor",
                   [] { vk_test::add_sheet_column(1, 2, 1, 12.0f).OPT = 1; }, 1, 1,
                   [](const drawn_sheet& sheet) {
                       // With both kinds of mark on the sheet the combined note stands alone, and
                       // the two single notes must be missing.
                       expect_column_notes(sheet, {both_column_notes});
                       EXPECT_TRUE(sheet.dxf.has("CIRCLE", layer::column,
                                                 {sheet.origin.x + 2000, sheet.origin.y, 100.0}));
                   }},
        sheet_case{
            "through_columns_on_the_lowest_floor",
            [] { vk_test::add_sheet_column(0, 2, 1, 12.0f).OPT = 1; }, 1, 0,
            [](const drawn_sheet& sheet) { expect_column_notes(sheet, {through_column_note}); }},
        sheet_case{
            "no_through_column_above_the_lowest_floor", [] {}, 1, 1,
            [](const drawn_sheet& sheet) { expect_column_notes(sheet, {lower_column_note}); }},
        sheet_case{"no_through_column_on_the_lowest_floor", [] {}, 1, 0,
                   [](const drawn_sheet& sheet) {
                       expect_column_notes(sheet, {});
                       // No member is placed, so the legend has no text at all, which asks for
                       // more than the absence of the three notes.
                       EXPECT_EQ(sheet.dxf.of_kind("TEXT", layer::legend), Lines{});
                   }},
        sheet_case{
            "columns_below_crossed_at_twice_their_size",
            [] { vk_test::add_sheet_column(0, 1, 1, 12.0f); }, 1, 1,
            [](const drawn_sheet& sheet) {
                // The column is 120 wide, but its cross reaches from -120 to 120, so it still
                // shows where a column of this floor covers the middle.
                EXPECT_TRUE(vk_test::sheet_line(sheet, layer::lower_column, -120, -120, 120, 120));
                EXPECT_TRUE(vk_test::sheet_line(sheet, layer::lower_column, 120, -120, -120, 120));
                // Just the two diagonals, without an outline.
                EXPECT_EQ(sheet.dxf.of_kind("LINE", layer::lower_column).size(), 2u);
            }},
        sheet_case{
            "brace_triangles_outside_the_band",
            [] {
                // These two values together give two triangles on one base.
                bearing_wall_record& wall = x_bearing_wall();
                wall.brace_spec() = 1;
                wall.brace_shape() = 3;
            },
            1, 0,
            [](const drawn_sheet& sheet) {
                // The base is 100 long about the middle of the wall, from 950 to 1050. Both
                // triangles reach 100 down from it, to -132.5, one with its upright side at 950
                // and the other at 1050.
                for (const line_points& l : std::vector<line_points>{{950, -32.5, 1050, -32.5},
                                                                     {1050, -32.5, 950, -132.5},
                                                                     {950, -132.5, 950, -32.5},
                                                                     {950, -32.5, 1050, -132.5},
                                                                     {1050, -132.5, 1050, -32.5}})
                    EXPECT_TRUE(vk_test::sheet_line(sheet, layer::brace, l.x1, l.y1, l.x2, l.y2))
                        << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
                // The base once for each triangle.
                EXPECT_EQ(vk_test::sheet_line_count(sheet, layer::brace, 950, -32.5, 1050, -32.5),
                          2);
                // Three lines for each triangle. The list above has five entries because both
                // triangles share the place of the base.
                EXPECT_EQ(sheet.dxf.of_kind("LINE", layer::brace).size(), 6u);
            }},
        sheet_case{"wall_construction_number_along_the_upper_edge",
                   [] { x_bearing_wall().wall_spec_no() = 2; }, 1, 0,
                   [](const drawn_sheet& sheet) {
                       // The construction number follows the letter W. The text's top is one cell
                       // above the edge, at 172.5, lower than the 1.6 cells of a group label.
                       EXPECT_TRUE(
                           text_top_left(sheet, layer::wall, "W2", 1000 - 72, 52.5 + cell_height));
                       EXPECT_TRUE(has_text(sheet, layer::legend, "・W：壁仕様リスト№"));
                   }},
        sheet_case{"joists_along_y_from_the_left_grid_line", joist_cell, 1, 0,
                   [](const drawn_sheet& sheet) {
                       // The joists are 455 apart, counted from X1. The fifth would be at 2275,
                       // beyond the grid line at 2000, so four remain, each over the full depth of
                       // the cell.
                       for (double x : {455.0, 910.0, 1365.0, 1820.0})
                           EXPECT_TRUE(vk_test::sheet_line(sheet, layer::joist, x, 0, x, 2000))
                               << x;
                       EXPECT_EQ(sheet.dxf.of_kind("LINE", layer::joist).size(), 4u);
                       EXPECT_TRUE(has_text(sheet, layer::legend, "・根太 @455"));
                   }},
        sheet_case{"joistless_cell_keeps_the_note",
                   [] {
                       // The cell keeps its panel code and has only its joists switched off. The
                       // note stays although no joist is drawn.
                       joist_cell();
                       vkcom.s_h[0][1][1].joistless_code = 1;
                   },
                   1, 0,
                   [](const drawn_sheet& sheet) {
                       EXPECT_EQ(sheet.dxf.of_kind("LINE", layer::joist), Lines{});
                       EXPECT_TRUE(has_text(sheet, layer::legend, "・根太 @455"));
                   }},
        sheet_case{
            "log_beam_peaked_and_labelled_along_its_upper_edge",
            [] {
                usual_beams_on_y3();
                // A log has its class in the check record and a depth of 0, so it cannot use the
                // helper that fixes the depth at 24.0.
                const int log = vk_test::add_check_record(24.0f, 0.0f, log_beam_class);
                vk_test::add_beam(1, 1, 2, 1, {log, 2, 24.0f, 0.0f});
            },
            0, 0,
            [](const drawn_sheet& sheet) {
                // The peak is 240 mm, the log's width, from the upper left corner (0, 30) at 45
                // degrees. That puts it at about (169.7, 199.7).
                const double apex_x = 240.0 * std::cos(M_PI / 4.0);
                const double apex_y = 30.0 + 240.0 * std::sin(M_PI / 4.0);
                for (const line_points& l : std::vector<line_points>{{0, -30, 2000, -30},
                                                                     {2000, -30, 2000, 30},
                                                                     {2000, 30, apex_x, apex_y},
                                                                     {apex_x, apex_y, 0, 30},
                                                                     {0, 30, 0, -30}})
                    EXPECT_TRUE(vk_test::sheet_line(sheet, layer::beam, l.x1, l.y1, l.x2, l.y2))
                        << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
                // Here the label is only 72 above the upper edge at 30, with its top at 102.
                EXPECT_TRUE(
                    text_top_left(sheet, layer::beam, "G2", 1000 - 72, 30 + 0.6 * cell_height));
            }},
        sheet_case{"usual_beam_group_with_the_beam_table", usual_beams_on_y3, 0, 0,
                   [](const drawn_sheet& sheet) {
                       // Group mode names the usual beam by its group, so the reader needs the
                       // table row to find its size.
                       EXPECT_TRUE(has_text(sheet, layer::legend, "・特記なき梁はG1とする"));
                       EXPECT_TRUE(has_text(sheet, layer::legend, "  G1       120 ×  240"));
                   }},
        sheet_case{"usual_beam_section_without_a_table", usual_beams_on_y3, 1, 0,
                   [](const drawn_sheet& sheet) {
                       // Section mode writes the size into the note itself, and the table row must
                       // be missing.
                       EXPECT_TRUE(has_text(sheet, layer::legend, "・特記なき梁は120×240とする"));
                       EXPECT_FALSE(has_text(sheet, layer::legend, "  G1       120 ×  240"));
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// A building without spans in either direction gives the result 0 and leaves the sheet without
// lines, texts and circles.
TEST(FramingSheetWithoutSpans, DrawsNothing) {
    vk_test::OutputFixture fixture;
    vk_test::build_figure_building({{}, {}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
    // Drawn directly and not through sheet_of, which would set up the building with its spans.
    const drawn_sheet sheet = vk_test::draw_sheet_in_dxf(fixture, 1, 0);
    EXPECT_EQ(sheet.result, 0);
    for (const char* kind : {"LINE", "TEXT", "CIRCLE"})
        EXPECT_EQ(sheet.dxf.of_kind(kind), Lines{}) << kind;
}

}  // namespace
