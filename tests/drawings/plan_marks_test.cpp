// Brackets, joist hatching and log-beam outlines, observed as the DXF lines they write on a
// sheet whose coordinates are page units, in a view where page units equal model units.
#include "drawings/plan_marks.h"

#include "model/member_records.h"
#include "output/figure_page.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using vk_test::DxfPiece;

// Figure scale 1 and paper origin (0, 0), cells 9 x 12.
class UnitView {
public:
    // Members are constructed before this body runs, so the sheet already exists when the globals
    // are set. A view must be made before anything is drawn; the values are not put back
    // afterwards.
    UnitView() {
        figure_scale = 1.0f;
        figure_origin[0] = 0;
        figure_origin[1] = 0;
        figure_cell_width = 9;
        figure_cell_height = 12;
    }
    vk_test::DxfSheet sheet;
};

// The closed outline through the points, as drawn line by line.
std::vector<DxfPiece> closed_outline(const std::vector<plane_point>& points) {
    std::vector<DxfPiece> pieces;
    // The remainder joins the last point to the first, so five points give five pieces. An empty
    // list gives none, as the loop never reaches the division.
    for (std::size_t k = 0; k < points.size(); ++k)
        pieces.push_back({points[k], points[(k + 1) % points.size()]});
    return pieces;
}

// The draw function is called only inside the test body, when the view is in place; the lines are
// in page units, equal to model millimetres.
struct mark_case {
    const char* name;
    std::function<void()> draw;
    std::vector<DxfPiece> lines;
};

// Two case tables below, the marks and the beam symbols, run through this one test.
class PlanMarks : public ::testing::TestWithParam<mark_case> {};

CASE_TEST(PlanMarks, DrawTheirLines) {
    UnitView view;
    GetParam().draw();
    vk_test::expect_pieces(view.sheet.pieces(), GetParam().lines);
}

// The corners run counter-clockwise from the lower left, the order the bands below follow too.
const model_point unit_square[4] = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}};

// Hatching starts one pitch inside the edge: a pitch of 455 across 1000 gives lines at 455 and
// 910, while 1365 would be outside. A pitch of 0 draws nothing.
CASE_TABLE(
    Cases, PlanMarks,
    vk_test::case_list(
        mark_case{"bracket_left",
                  [] {
                      // The second point needs a variable of its own, because the bracket takes it
                      // by reference and can move it. The slanted ends go 7.2 in and 7.2 sideways,
                      // which leaves the long side from 7.2 to 92.8.
                      model_point end{100, 0, 0};
                      draw_side_bracket(bracket_left, {0, 0, 0}, end);
                  },
                  {{{0, 0}, {7.2, 7.2}}, {{7.2, 7.2}, {92.8, 7.2}}, {{92.8, 7.2}, {100, 0}}}},
        mark_case{"bracket_right",
                  [] {
                      // The same bracket mirrored: seen from the first point to the second, right
                      // is the negative Y side.
                      model_point end{100, 0, 0};
                      draw_side_bracket(bracket_right, {0, 0, 0}, end);
                  },
                  {{{0, 0}, {7.2, -7.2}}, {{7.2, -7.2}, {92.8, -7.2}}, {{92.8, -7.2}, {100, 0}}}},
        mark_case{"hatching_along_x",
                  [] { draw_quad_hatching(0, 455, unit_square); },
                  {{{0, 455}, {1000, 455}}, {{0, 910}, {1000, 910}}}},
        mark_case{"hatching_along_y",
                  [] { draw_quad_hatching(1, 455, unit_square); },
                  {{{455, 0}, {455, 1000}}, {{910, 0}, {910, 1000}}}},
        mark_case{"hatching_without_pitch", [] { draw_quad_hatching(0, 0, unit_square); }, {}},
        mark_case{"log_beam_along_x",
                  [] {
                      // The band is 60 wide. The extra point lies at 45 degrees from the corner
                      // (0, 30), 120 times the root of 2 (about 169.7) away in both X and Y, which
                      // is a distance of 240.
                      const model_point band[4] = {
                          {0, -30, 0}, {2000, -30, 0}, {2000, 30, 0}, {0, 30, 0}};
                      draw_log_beam_symbol(0, band);
                  },
                  closed_outline({{0, -30},
                                  {2000, -30},
                                  {2000, 30},
                                  {120 * std::sqrt(2.0), 30 + 120 * std::sqrt(2.0)},
                                  {0, 30}})},
        mark_case{"log_beam_along_y",
                  [] {
                      // Along Y the extra point leaves from the corner (30, 0) instead, so it
                      // stands on the positive X side, near the start of the band.
                      const model_point band[4] = {
                          {-30, 0, 0}, {30, 0, 0}, {30, 2000, 0}, {-30, 2000, 0}};
                      draw_log_beam_symbol(1, band);
                  },
                  closed_outline({{-30, 0},
                                  {30, 0},
                                  {30 + 120 * std::sqrt(2.0), 120 * std::sqrt(2.0)},
                                  {30, 2000},
                                  {-30, 2000}})}),
    [](const auto& info) { return std::string(info.param.name); });

// The plan symbol of a beam 1000 mm long along X (along Y where named), by its type and by
// the ends a page window cuts.
mark_case beam_symbol(const char* name, int type, bool start_cut, bool end_cut,
                      std::vector<DxfPiece> lines, bool along_y = false) {
    // A beam along Y has the same length, so its expected lines are those along X turned by a
    // quarter: (x, y) becomes (-y, x).
    const model_segment nodes{{0, 0, 0}, along_y ? model_point{0, 1000, 0} : model_point{1000, 0, 0}};
    // The lambda copies the values it uses, since it is run long after this function has returned.
    return {name, [=] { draw_plan_beam_symbol(type, nodes, start_cut, end_cut); }, std::move(lines)};
}

CASE_TABLE(BeamSymbols, PlanMarks,
           vk_test::case_list(
               beam_symbol("main_beam", main_beam, false, false,
                           {{{50, 0}, {950, 0}},
                            {{100, 50}, {900, 50}},
                            {{50, 0}, {100, 50}},
                            {{950, 0}, {900, 50}}}),
               beam_symbol("main_beam_cut_at_its_start", main_beam, true, false,
                           {{{50, 0}, {950, 0}}, {{50, 50}, {900, 50}}, {{950, 0}, {900, 50}}}),
               beam_symbol("main_beam_cut_at_its_end", main_beam, false, true,
                           {{{50, 0}, {950, 0}}, {{100, 50}, {950, 50}}, {{50, 0}, {100, 50}}}),
               beam_symbol("main_beam_cut_at_both_ends", main_beam, true, true,
                           {{{50, 0}, {950, 0}}, {{50, 50}, {950, 50}}}),
               beam_symbol("main_beam_along_y", main_beam, false, false,
                           {{{0, 50}, {0, 950}},
                            {{-50, 100}, {-50, 900}},
                            {{0, 50}, {-50, 100}},
                            {{0, 950}, {-50, 900}}},
                           true),
               beam_symbol("secondary_beam", secondary_beam, true, true, {{{50, 0}, {950, 0}}}),
               beam_symbol("log_beam", log_beam, false, false,
                           {{{50, 0}, {950, 0}}, {{50, 0}, {350, 90}}, {{950, 0}, {350, 90}}}),
               beam_symbol("cantilever_fixed_at_its_start", cantilever_from_start, false, false,
                           {{{50, 0}, {950, 0}}, {{50, 0}, {50, 50}}, {{50, 0}, {50, -50}}}),
               beam_symbol("cantilever_fixed_at_its_end", cantilever_from_end, false, false,
                           {{{50, 0}, {950, 0}}, {{950, 0}, {950, 50}}, {{950, 0}, {950, -50}}}),
               beam_symbol("other_type", 5, false, false, {})),
           [](const auto& info) { return std::string(info.param.name); });

TEST(PlanMarks, BracketOnAPointMovesTheCallersSecondPoint) {
    UnitView view;
    // Both points are the same, so the bracket has no direction; the call moves this one by 1
    // along X, from 50 to 51, and the caller sees the change.
    model_point end{50, 50, 0};
    draw_side_bracket(bracket_left, {50, 50, 0}, end);
    EXPECT_DOUBLE_EQ(end.x, 51);
    EXPECT_DOUBLE_EQ(end.y, 50);
    const std::vector<DxfPiece> lines = view.sheet.pieces();
    // ASSERT guards the access to the third line below.
    ASSERT_EQ(lines.size(), 3u);
    // The last line ends at the moved point, so the move takes place before the drawing.
    EXPECT_NEAR(lines[2].to.x, 51, 1e-5);
}

TEST(OffsetPointToward, MovesAlongTheDirectionOrAlongX) {
    // The height 7 is a marker: only x and y are written.
    model_point out{-1, -1, 7};
    offset_point_toward({0, 0, 0}, {0, 10, 0}, 5, out);
    EXPECT_NEAR(out.x, 0, 1e-12);
    EXPECT_DOUBLE_EQ(out.y, 5);
    EXPECT_EQ(out.z, 7);
    // Two equal points give no direction, and the offset then goes along positive X, to (5, 0).
    offset_point_toward({0, 0, 0}, {0, 0, 0}, 5, out);
    EXPECT_DOUBLE_EQ(out.x, 5);
    EXPECT_DOUBLE_EQ(out.y, 0);
}

}  // namespace
