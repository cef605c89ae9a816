// The division of joist-less floor panels into load strips, one per member segment along
// each side, with the points of each strip relative to the panel's bottom-left corner.
#include "tests/calc/two_way_floor_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk_test {
namespace {

using polygon = std::vector<plane_point>;

// One panel, 3.64 m deep in Y, with the strips expected from it. Entry k of strips and of depths
// describes the same record.
struct two_way_strip_case {
    std::string name;
    std::vector<double> spans_x;  // m
    // X line numbers where the bottom members begin and end: {1, 2, 3} gives two segments, from 1
    // to 2 and from 2 to 3.
    std::vector<int> bottom_lines;
    // 0 takes the records of all four sides instead of one.
    int side;                     // records of this side, in order
    std::vector<polygon> strips;  // mm from the bottom-left corner
    std::vector<double> depths;   // mm
};

// Lines at 45 degrees from the corners bound the strips and meet at half the 3640 mm depth, 1820.
// In the 7280 mm panels the ridge therefore runs from x = 1820 to 7280 - 1820 = 5460. With three
// bottom segments, the cut at x = 6000 meets the right corner's line at 7280 - 6000 = 1280, so the
// last strip is a triangle only 1280 deep. In the last row the members stop at 3640, and the rest
// of the bottom gets no strip.
const std::vector<two_way_strip_case> strip_cases = {
    {"square: four triangles",
     {3.64},
     {1, 2},
     0,
     {{{0, 0}, {3640, 0}, {1820, 1820}},
      {{3640, 0}, {3640, 3640}, {1820, 1820}},
      {{3640, 3640}, {0, 3640}, {1820, 1820}},
      {{0, 3640}, {0, 0}, {1820, 1820}}},
     {1820, 1820, 1820, 1820}},
    {"longer in X: trapezoids along the ridge",
     {7.28},
     {1, 2},
     0,
     {{{0, 0}, {7280, 0}, {5460, 1820}, {1820, 1820}},
      {{7280, 0}, {7280, 3640}, {5460, 1820}},
      {{7280, 3640}, {0, 3640}, {1820, 1820}, {5460, 1820}},
      {{0, 3640}, {0, 0}, {1820, 1820}}},
     {1820, 1820, 1820, 1820}},
    {"bottom of two segments",
     {1.82, 5.46},
     {1, 2, 3},
     1,
     {{{0, 0}, {1820, 0}, {1820, 1820}}, {{1820, 0}, {7280, 0}, {5460, 1820}, {1820, 1820}}},
     {1820, 1820}},
    {"bottom of three segments",
     {5.0, 1.0, 1.28},
     {1, 2, 3, 4},
     1,
     {{{0, 0}, {5000, 0}, {5000, 1820}, {1820, 1820}},
      {{5000, 0}, {6000, 0}, {6000, 1280}, {5460, 1820}, {5000, 1820}},
      {{6000, 0}, {7280, 0}, {6000, 1280}}},
     {1820, 1820, 1280}},
    {"segments covering part of the bottom",
     {1.82, 1.82, 3.64},
     {1, 2, 3},
     1,
     {{{0, 0}, {1820, 0}, {1820, 1820}}, {{1820, 0}, {3640, 0}, {3640, 1820}, {1820, 1820}}},
     {1820, 1820}},
};

class TwoWayStripTest : public TwoWayFloorTest {};

TEST_F(TwoWayStripTest, PanelsAreCutIntoTheStripsOfTheirSegments) {
    for (const two_way_strip_case& c : strip_cases) {
        SCOPED_TRACE(c.name);
        start_panel(c.spans_x, {3.64}, c.bottom_lines);
        run_two_way_step();
        // The stored points are plan coordinates, so the corner node's position is subtracted
        // before comparing with the table.
        const node_record& corner = vkcom.htbl[0][0][0];
        const std::vector<const joistless_strip_record*> records = strips_of_side(c.side);
        ASSERT_EQ(records.size(), c.strips.size());
        for (size_t k = 0; k < records.size(); ++k) {
            SCOPED_TRACE("strip " + std::to_string(k + 1));
            const joistless_strip_record& record = *records[k];
            // With one segment per side, the records must come in the order of sides 1 to 4.
            if (c.side == 0) {
                EXPECT_EQ(record.side, static_cast<int>(k) + 1);
            }
            EXPECT_EQ(record.member_kind, segment_member_beam);
            EXPECT_EQ(record.load_class, 1);
            EXPECT_NEAR(record.strip_depth, c.depths[k], 0.001);
            ASSERT_EQ(record.plan_strip.point_count, static_cast<int>(c.strips[k].size()));
            for (size_t p = 0; p < c.strips[k].size(); ++p) {
                EXPECT_NEAR(record.plan_strip.points[p].x - corner.za[0], c.strips[k][p].x, 0.001)
                    << "point " << p;
                EXPECT_NEAR(record.plan_strip.points[p].y - corner.za[1], c.strips[k][p].y, 0.001)
                    << "point " << p;
                EXPECT_EQ(record.plan_strip.points[p].z, 0.0);
            }
        }
    }
}

TEST_F(TwoWayStripTest, APanelWhoseRidgeLiesBeyondTheRaysGetsNoStrips) {
    // The ridge would lie 10 m from the long sides, half the shorter span. The panel is still
    // numbered, but nothing is stored for it.
    start_panel({30.0}, {20.0});
    run_two_way_step();
    EXPECT_EQ(two_way_work.two_way_panel_count, 1);
    EXPECT_EQ(strip_count(), 0);
}

TEST_F(TwoWayStripTest, AStripPointCloseToThePointBeforeIsDropped) {
    strip_polygon strip{};
    strip.point_count = 5;
    strip.points[0] = {0, 0, 7};
    strip.points[1] = {1000, 0, 7};
    // Only 0.04 mm from the point before, so this one goes and the later points move down one
    // place.
    strip.points[2] = {1000, 0.04, 7};
    strip.points[3] = {1000, 600, 7};
    strip.points[4] = {0.03, 500, 7};
    double depth = 0;
    clean_strip_polygon(strip, depth);
    ASSERT_EQ(strip.point_count, 4);
    EXPECT_EQ(strip.points[2].y, 600);
    // Nearness is judged against the preceding point alone: x = 0.03 is neither dropped nor
    // snapped to the first point's 0.
    EXPECT_EQ(strip.points[3].x, 0.03);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(strip.points[k].z, 0.0);
    // The depth is the largest distance from the strip's first edge: 600 here, not the 500 of the
    // last point.
    EXPECT_DOUBLE_EQ(depth, 600);
}

}  // namespace
}  // namespace vk_test
