// Load panels carried to their supporting lines and booked on the members, and the polygon
// operations that cut panels before a transfer.
#include "calc/roof_load/panel_transfer.h"

#include "calc/roof_load/member_line_loads.h"
#include "geometry/polygon_geometry.h"
#include "tests/calc/roof_load_storey.h"

#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace vk_test;

// Carries the share of a load panel to a supporting line and books it in up to four places: the
// end force totals, the areas at the member's end nodes, the member's own entry and the running
// handed_out_area. The context flags have to be set before a panel is transferred or its record
// built, since they decide whether the totals are kept. The record tests look at the step in
// between, the panel seen in the frame of the line. The polygon tests cover cutting by a line and
// clipping to a span, both of which change the ring in place and return its new vertex count.
// Geometry is in mm, booked areas are in m2.
constexpr double panel_tolerance = 1e-6;
// Rise of a panel 2000 mm deep at 30 degrees.
constexpr double rise_30 = 1154.700538;

const model_segment along_y1{{0, 0, 0}, {4000, 0, 0}};
const model_segment along_y2{{0, 2000, 0}, {4000, 2000, 0}};
const std::vector<model_point> square{{0, 0, 0}, {4000, 0, 0}, {4000, 2000, 0}, {0, 2000, 0}};
const std::vector<model_point> mirrored_square{
    {0, 0, 0}, {4000, 0, 0}, {4000, -2000, 0}, {0, -2000, 0}};
// The same plan as the square, but with a true depth of 2000 / cos 30 = 2309.401 mm, which tells
// surface area from plan area.
const std::vector<model_point> sloped_30{
    {0, 0, 0}, {4000, 0, 0}, {4000, 2000, rise_30}, {0, 2000, rise_30}};
const std::vector<model_point> vertical{{0, 0, 0}, {4000, 0, 0}, {4000, 0, 1000}, {0, 0, 1000}};
const std::vector<model_point> strip_beyond_y2{
    {0, 2000, 0}, {4000, 2000, 0}, {4000, 3000, 0}, {0, 3000, 0}};
const model_segment reversed_y1{{4000, 0, 0}, {0, 0, 0}};

// What a share books.
struct booking {
    double reaction;     // each end, in every component of the totals
    double node_area;    // MEN[kind - 1] of each end node of the member
    double member_area;  // the member's entry of the load kind
    double handed_out;   // mm2
};

// One panel, the line it goes to and what must be booked. The flags go to the transfer context,
// not to the transfer call, and the tag names the member, with -1 for none. An expected booking of
// {} means that nothing at all may change.
struct panel_transfer_case {
    const char* name;
    int mode;
    model_segment line;
    std::vector<model_point> panel;
    int kind;
    int tag;
    int flags;
    int result;
    booking expected;
};

class PanelTransfer : public RoofLoadStorey, public ::testing::WithParamInterface<panel_transfer_case> {
protected:
    // The member the tag names (the beam for none), its end nodes on grid row 0 or 1.
    static bool on_y2(int tag) { return tag / 100000 > 1; }
    static float member_entry(int tag, int kind) {
        if (!on_y2(tag)) return *roof_load_area(vkcom.g_h[0][0], kind);
        // Dividing the tag by 100000 leaves the member class: up to 1 is the beam, 2 the bearing
        // wall in w_h, anything higher the entry in k_h. The tag -1 divides to 0 and so reads the
        // beam, which must then have stayed empty.
        return tag / 100000 == 2 ? *roof_load_area(vkcom.w_h[0][0], kind)
                                 : *roof_load_area(vkcom.k_h[0][0], kind);
    }
};

CASE_TEST(PanelTransfer, BooksTheShareOnItsMemberAndInTheTotals) {
    const panel_transfer_case& c = GetParam();
    const booking& expected = c.expected;
    // With flags 0 the totals and the handed-out area stay 0, while the nodes and the member still
    // get their areas.
    set_load_transfer_context(c.flags, 0, 0, 0);
    end_force_totals totals{};
    EXPECT_EQ(transfer_panel_load(c.mode, c.line, c.panel, c.kind, 1, &totals, c.tag), c.result);

    for (const float* pair : {totals.component_0_reactions, totals.component_1_reactions,
                              totals.component_2_reactions}) {
        EXPECT_NEAR(pair[0], expected.reaction, 1e-5);
        EXPECT_NEAR(pair[1], expected.reaction, 1e-5);
    }
    // The shears have the size of the reactions, negative at the start of the line and positive at
    // its end.
    EXPECT_NEAR(totals.shears[0], -expected.reaction, 1e-5);
    EXPECT_NEAR(totals.shears[1], expected.reaction, 1e-5);
    // Kinds 1 to 11 have an entry at kind - 1; kind 0 would read before the array. Outside this
    // range the sums below still show that nothing was booked.
    if (c.kind >= 1 && c.kind <= 11) {
        const int row = on_y2(c.tag) ? 1 : 0;
        EXPECT_NEAR(men(0, row)[c.kind - 1], expected.node_area, panel_tolerance);
        EXPECT_NEAR(men(1, row)[c.kind - 1], expected.node_area, panel_tolerance);
        EXPECT_NEAR(member_entry(c.tag, c.kind), expected.member_area, 1e-5);
    }
    // Compares the sum over all nodes with the two end shares, 2 x 4.0 = 8.0 for the square, so a
    // share booked anywhere else fails here.
    EXPECT_NEAR(men_total(), 2 * expected.node_area, panel_tolerance) << "no other node or kind";
    EXPECT_NEAR(member_array_total(), expected.member_area, 1e-5) << "no other entry";
    EXPECT_NEAR(handed_out_area, expected.handed_out, 0.5);
}

// The square of 4 m x 2 m gives 8 m2, 4.0 to each end, on whichever side of the line it lies and
// whichever way the line runs. At 30 degrees the surface counts, not the plan: 4 x 2.309401 =
// 9.237604. A vertical panel has no plan area and is refused with -1 in mode 0, but mode 3 takes
// its face, 4 x 1 = 4 m2. Mode 1 adds only to the handed-out area. Kinds 0 and 12 return 0 and
// book nothing.
CASE_TABLE(Panels, PanelTransfer,
           vk_test::case_list(
               panel_transfer_case{"square_beside_the_beam",
                                   0,
                                   along_y1,
                                   square,
                                   2,
                                   beam_1,
                                   1,
                                   0,
                                   {4.0, 4.0, 8.0, 8000000}},
               panel_transfer_case{"square_on_the_other_side",
                                   0,
                                   along_y1,
                                   mirrored_square,
                                   2,
                                   beam_1,
                                   1,
                                   0,
                                   {4.0, 4.0, 8.0, 8000000}},
               panel_transfer_case{"line_along_minus_x",
                                   0,
                                   reversed_y1,
                                   square,
                                   2,
                                   beam_1,
                                   1,
                                   0,
                                   {4.0, 4.0, 8.0, 8000000}},
               panel_transfer_case{"panel_at_30_degrees_on_its_eave",
                                   0,
                                   along_y1,
                                   sloped_30,
                                   2,
                                   beam_1,
                                   1,
                                   0,
                                   {4.618802, 4.618802, 9.237604, 9237604}},
               panel_transfer_case{
                   "no_member", 0, along_y1, square, 2, -1, 1, 0, {4.0, 0.0, 0.0, 8000000}},
               panel_transfer_case{
                   "no_result_group", 0, along_y1, square, 2, beam_1, 0, 0, {0.0, 4.0, 8.0, 0}},
               panel_transfer_case{"load_kind_0", 0, along_y1, square, 0, beam_1, 1, 0, {}},
               panel_transfer_case{"load_kind_12", 0, along_y1, square, 12, beam_1, 1, 0, {}},
               panel_transfer_case{"bearing_wall_kind_6",
                                   0,
                                   along_y2,
                                   strip_beyond_y2,
                                   6,
                                   bearing_wall_1,
                                   1,
                                   0,
                                   {2.0, 2.0, 4.0, 4000000}},
               panel_transfer_case{"vertical_panel", 0, along_y1, vertical, 2, beam_1, 1, -1, {}},
               panel_transfer_case{"vertical_member_face",
                                   3,
                                   along_y1,
                                   vertical,
                                   2,
                                   beam_1,
                                   1,
                                   0,
                                   {2.0, 2.0, 4.0, 4000000}},
               panel_transfer_case{
                   "area_total", 1, along_y1, square, 2, beam_1, 1, 0, {0.0, 0.0, 0.0, 8000000}}),
           vk_test::case_name());

TEST_F(RoofLoadStorey, ASquareShareGivesTheUniformLoadsEndForces) {
    end_force_totals totals{};
    ASSERT_EQ(transfer_panel_load(0, along_y1, square, 2, 1, &totals, beam_1), 0);
    // The 8.0 spread over 4 m is a uniform load w of 2.0 per m. The end moments are those of a
    // beam fixed at both ends, w x 4 x 4 / 12 = 2.666667, and mo is the midspan moment of a simple
    // beam, w x 4 x 4 / 8 = 4.0.
    EXPECT_NEAR(totals.end_moments[0], -2.666667, 1e-5);
    EXPECT_NEAR(totals.end_moments[1], 2.666667, 1e-5);
    EXPECT_NEAR(totals.mo, 4.0, 1e-5);
    EXPECT_NEAR(totals.dl, 6.666667, 1e-5);
}

// A panel and the vertices expected for it in the line's frame, where x runs along the line from
// its start and y points away from it towards the panel.
struct record_case {
    const char* name;
    int mode;
    model_segment line;
    std::vector<model_point> panel;
    std::vector<plane_point> vertices;
    int line_length;
    int x_offset;
};

class PanelRecord : public ::testing::TestWithParam<record_case> {};

CASE_TEST(PanelRecord, HoldsThePanelInTheLinesFrame) {
    const record_case& c = GetParam();
    set_load_transfer_context(1, 0, 0, 0);
    panel_load_record record;
    // Building the record needs no totals, so null is passed for them; the context is still set
    // first.
    ASSERT_EQ(build_panel_load_record(c.mode, c.line, c.panel, 2, 1, nullptr, record), 0);
    ASSERT_EQ(record.vertices.size(), c.vertices.size());
    for (std::size_t i = 0; i < c.vertices.size(); ++i) {
        EXPECT_NEAR(record.vertices[i].x, c.vertices[i].x, 1e-3) << i;
        EXPECT_NEAR(record.vertices[i].y, c.vertices[i].y, 1e-3) << i;
    }
    EXPECT_EQ(record.line_length, c.line_length);
    EXPECT_EQ(record.x_offset, c.x_offset);
    EXPECT_EQ(record.load_kind, 2);
    EXPECT_EQ(record.edge_line_load, 0);
    EXPECT_FALSE(record.has_loaded_edge);
}

const std::vector<plane_point> square_in_frame{{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}};

// A panel on the other side gives the same record, since y is positive towards the panel. On the
// reversed line x counts from (4000, 0), so the corner at the origin lands at x 4000. The slanted
// panel keeps its true depth of 2309.401. In mode 1 the vertices are relative to the first one, so
// x 1000 and 3000 become 0 and 2000, and x_offset keeps the 1000 taken off while line_length stays
// that of the line.
CASE_TABLE(Records, PanelRecord,
           vk_test::case_list(
               record_case{"square_beside_the_line", 0, along_y1, square, square_in_frame, 4000, 0},
               record_case{"square_on_the_other_side", 0, along_y1, mirrored_square,
                           square_in_frame, 4000, 0},
               record_case{"line_along_minus_x",
                           0,
                           reversed_y1,
                           square,
                           {{4000, 0}, {0, 0}, {0, 2000}, {4000, 2000}},
                           4000,
                           0},
               record_case{"panel_at_30_degrees",
                           0,
                           along_y1,
                           sloped_30,
                           {{0, 0}, {4000, 0}, {4000, 2309.401}, {0, 2309.401}},
                           4000,
                           0},
               record_case{"area_total_relative_to_its_first_vertex",
                           1,
                           along_y1,
                           {{1000, 0, 0}, {3000, 0, 0}, {3000, 500, 0}, {1000, 500, 0}},
                           {{0, 0}, {2000, 0}, {2000, 500}, {0, 500}},
                           4000,
                           1000}),
           vk_test::case_name());

// --- Polygon operations ---

using ring = std::vector<plane_point>;

// Rings have to agree in starting vertex and direction too, not only in shape. The size is
// asserted first because the loop indexes both rings.
void expect_ring(const ring& actual, const ring& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, panel_tolerance) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, panel_tolerance) << i;
    }
}

// The result is positive for either direction of the ring: the two halves of the cut square run
// opposite ways and both give 2000000.
double area(const ring& polygon) {
    return polygon_area_pairs(static_cast<int>(polygon.size()), polygon.data());
}

const ring square_2000{{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}};

// For a line running towards plus x, side 0 keeps the part with the larger y and side 1 the part
// with the smaller y.
struct cut_case {
    const char* name;
    plane_point line_start, line_end;
    int side;
    ring expected;
    double expected_area;
};

class CutPolygon : public ::testing::TestWithParam<cut_case> {};

CASE_TEST(CutPolygon, KeepsOneSideOfTheLine) {
    const cut_case& c = GetParam();
    ring polygon = square_2000;
    EXPECT_EQ(cut_polygon_by_line(c.line_start, c.line_end, polygon, c.side),
              static_cast<int>(c.expected.size()));
    expect_ring(polygon, c.expected);
    EXPECT_NEAR(area(polygon), c.expected_area, 1e-3);
}

// The kept ring starts with the two crossings when the line passes through the polygon, and is
// left in its old order when the line misses it. A line along an edge leaves the whole square on
// side 0. On side 1 it leaves three points with no area, not an empty ring, so the vertex count
// alone does not tell that nothing is left.
CASE_TABLE(
    Cuts, CutPolygon,
    vk_test::case_list(
        cut_case{"middle_side_0",
                 {-1000, 1000},
                 {3000, 1000},
                 0,
                 {{0, 1000}, {2000, 1000}, {2000, 2000}, {0, 2000}},
                 2000000},
        cut_case{"middle_side_1",
                 {-1000, 1000},
                 {3000, 1000},
                 1,
                 {{0, 1000}, {2000, 1000}, {2000, 0}, {0, 0}},
                 2000000},
        cut_case{"line_that_misses", {-1000, 5000}, {3000, 5000}, 0, square_2000, 4000000},
        cut_case{"along_an_edge_side_0", {-1000, 0}, {3000, 0}, 0, square_2000, 4000000},
        cut_case{"along_an_edge_side_1", {-1000, 0}, {3000, 0}, 1, {{0, 0}, {2000, 0}, {0, 0}}, 0}),
    vk_test::case_name());

TEST(CutPolygon, AManySidedPanelGainsOnlyTheTwoCrossings) {
    ring circle;
    for (int i = 0; i < 128; ++i) {
        // The half step keeps vertices off the cut: the ones nearest the x axis lie about 24.5
        // above and below it, so the line at y 10 crosses two edges between vertices.
        const double angle = 2.0 * M_PI * (i + 0.5) / 128;
        circle.push_back({1000.0 * std::cos(angle), 1000.0 * std::sin(angle)});
    }
    ring upper = circle;
    ring lower = circle;
    const int upper_count = cut_polygon_by_line({-2000, 10}, {2000, 10}, upper, 0);
    const int lower_count = cut_polygon_by_line({-2000, 10}, {2000, 10}, lower, 1);
    EXPECT_LE(upper_count, 130);
    EXPECT_LE(lower_count, 130);
    // The two parts must make up the whole again, and the upper one is smaller because the cut
    // runs above the centre.
    EXPECT_NEAR(area(upper) + area(lower), area(circle), 1.0);
    EXPECT_LT(area(upper), area(lower));
}

// A ring and the span it is clipped to, with cuts square to the span at its ends. Flags 0 cuts at
// both ends, 1 only at the end of the span and 3 at neither, which leaves just the removal of
// repeated points.
struct clip_case {
    const char* name;
    int flags;
    plane_point start, end;
    ring polygon;
    ring expected;
};

class ClipPolygon : public ::testing::TestWithParam<clip_case> {};

CASE_TEST(ClipPolygon, KeepsThePanelBetweenTheCuts) {
    const clip_case& c = GetParam();
    ring polygon = c.polygon;
    EXPECT_EQ(clip_polygon_to_span(c.start, c.end, polygon, c.flags),
              static_cast<int>(c.expected.size()));
    expect_ring(polygon, c.expected);
}

// The first ring has a doubled corner and a last point equal to its first; both go, and six points
// become four. In the last case the slanted edge falls from 1000 at x 0 to 0 at x 4000, so the
// cuts meet it at 1000 x (1 - 3000 / 4000) = 250 and 1000 x (1 - 1000 / 4000) = 750.
CASE_TABLE(
    Spans, ClipPolygon,
    vk_test::case_list(clip_case{"repeated_points_only",
                                 3,
                                 {0, 0},
                                 {1000, 0},
                                 {{0, 0}, {1000, 0}, {1000, 0}, {1000, 500}, {0, 500}, {0, 0}},
                                 {{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}},
                       clip_case{"both_ends",
                                 0,
                                 {1000, 0},
                                 {3000, 0},
                                 {{0, 0}, {4000, 0}, {4000, 500}, {0, 500}},
                                 {{1000, 0}, {3000, 0}, {3000, 500}, {1000, 500}}},
                       clip_case{"end_only",
                                 1,
                                 {0, 0},
                                 {2000, 0},
                                 {{0, 0}, {4000, 0}, {4000, 2000}, {0, 2000}},
                                 {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}}},
                       clip_case{"sloped_edge_cut_where_it_crosses",
                                 0,
                                 {1000, 0},
                                 {3000, 0},
                                 {{0, 0}, {4000, 0}, {0, 1000}},
                                 {{1000, 0}, {3000, 0}, {3000, 250}, {1000, 750}}}),
    vk_test::case_name());

}  // namespace
