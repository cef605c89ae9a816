// The roof editor's geometry: its tolerances over the shared routines and its own tests of
// outlines, crossings, areas and heights on the roof.
#include "roof/roof_geometry.h"
#include "roof/roof_item_passes.h"
#include "tests/roof/roof_plan_test_support.h"
#include "tests/support/case_table.h"

#include <cmath>

namespace vk_test {
namespace {

// Most checks here run from tables: a row holds the input shape and the expected code, and one
// parameterised test passes it to the routine, so a new case is a new row. Result codes and
// tolerance bands are pinned with points a few millimetres or less from a boundary. The free tests
// cover lengths and planes whose defining points are collinear. The last fixture needs an open
// project, because its routines read planes and marks from storey slots and draw on the recorded
// canvas.
struct LocateCase {
    const char* name;
    std::vector<plane_point> outline;
    plane_point point;
    int coarse;  // locate_point_in_outline
    int fine;    // locate_point_in_outline_fine
};

const std::vector<plane_point> square = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};

// Read from the rows, 3 is at a vertex, 2 on an edge, 1 inside and 0 outside. The offsets of 4 mm
// lie within the coarse band but beyond the fine one: (1004, 0) is a vertex hit for the first
// routine and outside for the second. In the last two rows a horizontal line through the point
// meets a vertex, where a careless crossing count would go wrong.
const LocateCase locate_cases[] = {
    {"at_a_vertex", square, {0, 0}, 3, 3},
    {"beyond_an_edge_end", square, {1004, 0}, 3, 0},
    {"inside_beside_an_edge", square, {500, 4}, 2, 1},
    {"outside_beside_an_edge", square, {500, -4}, 2, 0},
    {"level_with_a_vertex_of_a_diamond",
     {{500, 0}, {1000, 500}, {500, 1000}, {0, 500}},
     {200, 500},
     1,
     1},
    {"level_with_a_triangle_apex", {{0, 0}, {1000, 0}, {500, 1000}}, {100, 1000}, 0, 0},
};

class LocateTest : public ::testing::TestWithParam<LocateCase> {};

CASE_TEST(LocateTest, UsesTheRoofBands) {
    const LocateCase& c = GetParam();
    const int n = int(c.outline.size());
    EXPECT_EQ(roof::locate_point_in_outline(n, c.outline.data(), c.point), c.coarse);
    EXPECT_EQ(roof::locate_point_in_outline_fine(n, c.outline.data(), c.point), c.fine);
}

CASE_TABLE(Cases, LocateTest, locate_cases,
           [](const auto& info) { return std::string(info.param.name); });

// The corners run anticlockwise from (x0, y0) when x0 < x1 and y0 < y1, all at height 0, and the
// first corner is not repeated at the end.
std::vector<model_point> rectangle(double x0, double y0, double x1, double y1) {
    return {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
}

// The order of the two outlines matters: 2 means a lies in b and 3 means a surrounds b, so
// swapping them swaps the code.
struct RelationCase {
    const char* name;
    std::vector<model_point> a;
    std::vector<model_point> b;
    int relation;
};

// Touching is not overlapping: the two squares that share the edge x = 1000 give 0, the same as
// squares 2000 mm apart.
const RelationCase relation_cases[] = {
    {"identical", rectangle(0, 0, 1000, 1000), rectangle(0, 0, 1000, 1000), 4},
    {"sharing_one_edge", rectangle(0, 0, 1000, 1000), rectangle(1000, 0, 2000, 1000), 0},
    {"small_in_large", rectangle(200, 200, 400, 400), rectangle(0, 0, 1000, 1000), 2},
    {"large_around_small", rectangle(0, 0, 1000, 1000), rectangle(200, 200, 400, 400), 3},
    {"partly_over", rectangle(0, 0, 1000, 1000), rectangle(500, 500, 1500, 1500), 1},
    {"apart", rectangle(0, 0, 1000, 1000), rectangle(3000, 0, 4000, 1000), 0},
};

class RelationTest : public ::testing::TestWithParam<RelationCase> {};

CASE_TEST(RelationTest, RelatesTwoOutlines) {
    const RelationCase& c = GetParam();
    EXPECT_EQ(roof::polygon_relation(int(c.a.size()), c.a.data(), int(c.b.size()), c.b.data()),
              c.relation);
}

CASE_TABLE(Cases, RelationTest, relation_cases,
           [](const auto& info) { return std::string(info.param.name); });

struct CrossCase {
    const char* name;
    model_segment second;  // against (0, 0)-(1000, 0)
    int crosses;
};

// The last row does cross the first segment at x = 999.5, but only 0.5 mm from its end at x =
// 1000, so it has to count as a touch and give 0.
const CrossCase cross_cases[] = {
    {"x", {{500, -500, 0}, {500, 500, 0}}, 1},
    {"t", {{500, 0, 0}, {500, 500, 0}}, 0},
    {"l", {{1000, 0, 0}, {1000, 500, 0}}, 0},
    {"half_a_millimetre_from_an_end", {{999.5, -500, 0}, {999.5, 500, 0}}, 0},
};

class SegmentsCrossTest : public ::testing::TestWithParam<CrossCase> {};

CASE_TEST(SegmentsCrossTest, CrossOnlyAwayFromTheEnds) {
    const model_segment first{{0, 0, 0}, {1000, 0, 0}};
    EXPECT_EQ(roof::segments_cross(first, GetParam().second), GetParam().crosses);
}

CASE_TABLE(Cases, SegmentsCrossTest, cross_cases,
           [](const auto& info) { return std::string(info.param.name); });

// Areas are in square millimetres. The result is 0 for a usable plane outline and 1 when a vertex
// leaves the plane; both areas are checked in either case.
struct AreaCase {
    const char* name;
    std::vector<model_point> outline;
    double plan;
    double factor;  // true area / plan area
    int result;
};

// The first row rises 728 over 1820, that is 0.4, so 910 x 1820 = 1656200 in plan becomes about
// 1783782 on the slope. The 15 mm outline rises 3 over 15, which would give about 229.5, yet its
// true area is expected to equal the plan area of 225.
const AreaCase area_cases[] = {
    {"sloping_4_in_10_across_the_first_edge",
     {{0, 0, 0}, {910, 0, 0}, {910, 1820, 728}, {0, 1820, 728}},
     1656200,
     std::sqrt(1.16),
     0},
    {"flat", rectangle(0, 0, 910, 1820), 1656200, 1.0, 0},
    {"within_20_mm_of_the_first_vertex",
     {{0, 0, 0}, {15, 0, 3}, {15, 15, 3}, {0, 15, 0}},
     225,
     1.0,
     0},
    {"one_vertex_10_mm_off_the_plane",
     {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 10}, {0, 1000, 0}},
     1000000,
     1.0,
     1},
};

class AreaTest : public ::testing::TestWithParam<AreaCase> {};

CASE_TEST(AreaTest, MeasuresPlanAndTrueArea) {
    const AreaCase& c = GetParam();
    double true_area = 0.0;
    double plan_area = 0.0;
    EXPECT_EQ(roof::polygon_areas(int(c.outline.size()), c.outline.data(), true_area, plan_area),
              c.result);
    EXPECT_NEAR(plan_area, c.plan, 1e-6);
    // The tolerance grows with the area. For the outline with a vertex 10 mm off it is 100 square
    // millimetres, while a tilt of 10 in 1000 would add only about 50.
    EXPECT_NEAR(true_area, c.plan * c.factor, c.plan * 1e-4);
}

CASE_TABLE(Cases, AreaTest, area_cases,
           [](const auto& info) { return std::string(info.param.name); });

// In plan 300 and 400 give 500; with the height difference, 500 and 1200 give 1300. The negative y
// difference must not matter.
TEST(RoofGeometry, SegmentLengths) {
    double length = 0.0;
    double plan_length = 0.0;
    EXPECT_EQ(roof::segment_lengths({0, 0, 0}, {300, -400, 1200}, length, plan_length), 0);
    EXPECT_DOUBLE_EQ(length, 1300.0);
    EXPECT_DOUBLE_EQ(plan_length, 500.0);
}

TEST(RoofGeometry, ThePlaneIsTakenFromTheFirstThreeVertices) {
    // Collinear first three vertices: no plane, though the fourth would give one.
    const model_point collinear[] = {{0, 0, 0}, {500, 0, 0}, {1000, 0, 0}, {0, 1000, 0}};
    // Recognisable values go in first, so that the check of z after the refusal shows the point
    // was left alone.
    model_point hit{1, 2, 3};
    EXPECT_EQ(roof::segment_hits_roof_plane(collinear, {100, 100, -10}, {100, 100, 10}, 4, hit),
              -10);
    EXPECT_EQ(hit.z, 3.0);
    // A segment almost parallel to a plane still meets it with the roof's finer bound.
    const model_point level[] = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}};
    // The line sinks 2e-4 over 1e7 mm and passes height 0 halfway, at x = 5e6. That is far outside
    // the 1000 mm outline, so this routine treats the plane as unbounded.
    EXPECT_EQ(roof::intersect_line_plane(level, {0, 500, 1e-4}, {1e7, 500, -1e-4}, hit), 0);
    EXPECT_NEAR(hit.x, 5e6, 1.0);
}

// Collinear points give a zero cross product and hence no direction to project along. The point is
// dropped vertically to their height instead: (300, 400, 900) lands at z = 100 with x and y kept.
TEST(RoofGeometry, ThreePointsWithoutANormalCountAsLevel) {
    const model_point collinear[] = {{0, 0, 100}, {500, 0, 100}, {1000, 0, 100}};
    model_point foot;
    EXPECT_EQ(roof::project_point_on_plane(collinear, {300, 400, 900}, foot), 0);
    EXPECT_DOUBLE_EQ(foot.x, 300.0);
    EXPECT_DOUBLE_EQ(foot.y, 400.0);
    EXPECT_DOUBLE_EQ(foot.z, 100.0);
}

class RoofStoreGeometryTest : public RoofPlanTest {};

TEST_F(RoofStoreGeometryTest, DropsAPointOntoTheFirstPlaneAboveOrBelow) {
    open_grid();
    add_plane(1, {{0, 0, 3000}, {1000, 0, 3000}, {1000, 1000, 3400}, {0, 1000, 3400}});
    // x = 2000 is beyond the plane, so the call must return 0 and leave the height of 77 in place.
    model_point outside{2000, 500, 77};
    EXPECT_EQ(roof::drop_point_onto_roof(1, outside), 0);
    EXPECT_EQ(outside.z, 77.0);
    model_point inside{500, 500, 77};
    EXPECT_EQ(roof::drop_point_onto_roof(1, inside), 1);
    // The plane climbs 400 over 1000 in y, so halfway along it is 3000 + 200 = 3200; the point's
    // former height has no influence.
    EXPECT_NEAR(inside.z, 3200.0, 1e-6);
    EXPECT_EQ(roof::drop_point_onto_roof(42, inside), 0);
}

TEST_F(RoofStoreGeometryTest, ClearingSelectionsUnmarksEveryStoreyAndRedrawsTheShownOne) {
    roof::TForm1& form = open_grid();
    // The marks differ on purpose (1, 8 and 2) and are spread over slots 1 and 7, because clearing
    // has to reset whatever value it finds, also on storeys not on show.
    set_plane_mark(add_plane(1, rectangle(0, 0, 1000, 1000)), 1);
    set_beam_mark(add_beam(1, {0, 0, 0}, {1000, 0, 0}), 8);
    // The index takes the old count and the increment then brings the new record into use.
    set_assist_point_mark(slot(1).points[slot(1).point_count++], 1);
    set_strut_mark(add_strut(7, {0, 0, 0}), 1);
    set_polygon_mark(add_polygon(7, rectangle(0, 0, 10, 10)), 2);
    form.CheckBox10.set_checked(false);
    recorder->clear();
    EXPECT_EQ(roof::clear_all_selections(), 0);
    EXPECT_EQ(plane_mark(slot(1).planes[0]), 0);
    EXPECT_EQ(beam_mark(slot(1).beams[0]), 0);
    EXPECT_EQ(assist_point_mark(slot(1).points[0]), 0);
    EXPECT_EQ(strut_mark(slot(7).struts[0]), 0);
    EXPECT_EQ(polygon_mark(slot(7).load_polygons[0]), 0);
    // The plane in lime, the registered point as its red circle; the hidden beam is not
    // drawn, and nothing of slot 7.
    EXPECT_EQ(polylines(roof::plan_lime, 2).size(), 1u);
    EXPECT_EQ(circles(roof::plan_red, 2).size(), 1u);
    EXPECT_EQ(records("polyline").size() + records("ellipse").size(), 2u);
    // Input points a change of mode left behind are dropped and the storey drawn anew.
    roof::editor.abandoned_point_count = 2;
    roof::editor.input_point_count = 2;
    recorder->clear();
    roof::clear_all_selections();
    EXPECT_EQ(roof::editor.input_point_count, 0);
    // A single background fill shows that the whole plan was redrawn once, not just the items
    // whose marks were cleared.
    EXPECT_EQ(records("fill_rect").size(), 1u);
}

}  // namespace
}  // namespace vk_test
