// End forces of the joist-less floor strips on their members, per unit load: shears are the
// strip areas carried by the member ends (m2).
#include "calc/load_transfer/area_loads.h"
#include "tests/calc/two_way_floor_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace vk_test {
namespace {

// Everything is per unit load. The start shear is negative and the end shear positive, so the load
// on a member is end_shear minus start_shear.
struct end_force_values {
    double start_shear;
    double end_shear;
    double start_moment;
    double end_moment;
    double span_moment;
    double deflection_term;
};

// Side 1 is the bottom and 3 the top of the panel; 0 takes the strips of all sides. The expected
// list must hold one entry for each matching record, in record order.
struct end_force_case {
    std::string name;
    std::vector<double> spans_x;  // m
    std::vector<int> bottom_lines;
    int side;  // records of this side, in order
    std::vector<end_force_values> expected;
};

// The triangle over 3.64 m has an area of 3.64 x 1.82 / 2 = 3.3124 m2, and each end carries half,
// 1.6562. Its span moment is that of a simply supported member, 3.3124 x 3.64 / 6 = 2.009523.
const end_force_values square_triangle{-1.6562, 1.6562, -1.255952, 1.255952, 2.009523, 2.662537};
// The area is (7.28 + 3.64) / 2 x 1.82 = 9.9372 m2, so each end carries 4.9686.
const end_force_values long_trapezoid{-4.9686, 4.9686, -7.158924, 7.158925, 11.052375, 60.073495};

// In the last case an inner grid line cuts the bottom trapezoid into two members. The first takes
// the rising triangle, 1.82 x 1.82 / 2 = 1.6562 m2, shared 1 to 2 between its ends; the second
// takes the remaining 8.281 m2. Together they again carry the 9.9372 m2 of the undivided strip.
const std::vector<end_force_case> end_force_cases = {
    {"triangles of the square",
     {3.64},
     {1, 2},
     0,
     {square_triangle, square_triangle, square_triangle, square_triangle}},
    {"bottom trapezoid of the long panel", {7.28}, {1, 2}, 1, {long_trapezoid}},
    {"top trapezoid of the long panel", {7.28}, {1, 2}, 3, {long_trapezoid}},
    {"bottom segments of 1,820 and 5,460",
     {1.82, 5.46},
     {1, 2, 3},
     1,
     {{-0.552067, 1.104133, -0.200952, 0.301428, 0.376785, 0.130007},
      {-4.784578, 3.496422, -4.387458, 3.818093, 6.279758, 19.272193}}},
};

// Single-precision sums of the values given to six places.
void expect_end_forces(const joistless_strip_record& record, const end_force_values& expected) {
    // The margin grows with the value above 1 and has a fixed part for small ones: about 0.00006
    // at 60.07 but 0.000002 at 0.13.
    const auto near = [](double actual, double wanted) {
        return std::fabs(actual - wanted) <= 1e-6 * std::max(1.0, std::fabs(wanted)) + 1e-6;
    };
    EXPECT_PRED2(near, record.start_shear, expected.start_shear);
    EXPECT_PRED2(near, record.end_shear, expected.end_shear);
    EXPECT_PRED2(near, record.start_moment, expected.start_moment);
    EXPECT_PRED2(near, record.end_moment, expected.end_moment);
    EXPECT_PRED2(near, record.span_moment, expected.span_moment);
    EXPECT_PRED2(near, record.deflection_term, expected.deflection_term);
}

class AreaLoadTest : public TwoWayFloorTest {
protected:
    // The order matters: the two-way step creates the strips, and the load step then fills in
    // their end forces.
    static void run_steps() {
        run_two_way_step();
        distribute_area_loads();
    }

    // The shears of every record summed per member-end node (x, y grid numbers), m2.
    static std::map<std::pair<int, int>, double> shears_per_node() {
        // Start shears are negative, so subtracting them and adding the end shears makes every
        // share count positively. Members that meet at a node add to the same entry.
        std::map<std::pair<int, int>, double> nodes;
        for (int k = 0; k < strip_count(); ++k) {
            member_grid_ends ends;
            EXPECT_TRUE(
                find_member_grid_ends(0, strip(k).member_kind, strip(k).member_index, ends));
            nodes[{ends.start_x, ends.start_y}] -= strip(k).start_shear;
            nodes[{ends.end_x, ends.end_y}] += strip(k).end_shear;
        }
        return nodes;
    }
};

TEST_F(AreaLoadTest, StripsCarryTheEndForcesOfAUnitLoadOnTheirMembers) {
    for (const end_force_case& c : end_force_cases) {
        SCOPED_TRACE(c.name);
        start_panel(c.spans_x, {3.64}, c.bottom_lines);
        run_steps();
        const std::vector<const joistless_strip_record*> records = strips_of_side(c.side);
        // The count is asserted before the loop because both lists are read with the same index.
        ASSERT_EQ(records.size(), c.expected.size());
        for (size_t k = 0; k < records.size(); ++k) {
            SCOPED_TRACE("strip " + std::to_string(k + 1));
            expect_end_forces(*records[k], c.expected[k]);
        }
    }
}

TEST_F(AreaLoadTest, TheShearsAddUpToThePanelArea) {
    for (const auto& [spans_x, area] : std::vector<std::pair<std::vector<double>, double>>{
             {{3.64}, 13.2496}, {{7.28}, 26.4992}}) {
        SCOPED_TRACE(area);
        start_panel(spans_x, {3.64});
        run_steps();
        double total = 0;
        for (const auto& [node, shear] : shears_per_node()) total += shear;
        EXPECT_NEAR(total, area, 1e-4);
    }
    // The loop ended with the long panel, so the square is set up again. Each of its corners gets
    // 1.6562 from two strips, a quarter of the area.
    start_panel({3.64}, {3.64});
    run_steps();
    for (const auto& [node, shear] : shears_per_node()) EXPECT_NEAR(shear, 3.3124, 1e-4);
}

TEST_F(AreaLoadTest, StripsAreTurnedIntoTheirMembersFrame) {
    start_panel({3.64}, {3.64});
    run_steps();
    ASSERT_EQ(strip_count(), 4);
    // In the member's frame the start is the origin and x runs along the member, in mm. The strip
    // lies on the negative y side, with its tip at mid-span and 1820 mm away, half the panel
    // width.
    const std::vector<model_point> expected = {{0, 0, 0}, {3640, 0, 0}, {1820, -1820, 0}};
    for (int side : {3, 4}) {
        SCOPED_TRACE(side);
        const strip_polygon& frame = strip(side - 1).member_frame_strip;
        // The side is checked because the strip is fetched by position, which is right only while
        // the records stand in side order.
        ASSERT_EQ(strip(side - 1).side, side);
        ASSERT_EQ(frame.point_count, 3);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(frame.points[k].x, expected[k].x, 0.001) << "point " << k;
            EXPECT_NEAR(frame.points[k].y, expected[k].y, 0.001) << "point " << k;
            EXPECT_EQ(frame.points[k].z, 0.0) << "point " << k;
        }
    }
}

TEST_F(AreaLoadTest, ARoofStripLiesBelowItsMemberWithTheSameEndForces) {
    start_panel({3.64}, {3.64}, {1, 2}, 128, 1);
    run_steps();
    ASSERT_EQ(strip_count(), 4);
    // A level of zero would make the depth check below pass even for a strip left in the plane of
    // its member, so the model must first prove to have a height.
    const double level = vkcom.htbl[0][0][0].za[2];
    ASSERT_NE(level, 0.0);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(strip(k).load_class, 0);
        const strip_polygon& frame = strip(k).member_frame_strip;
        for (int p = 0; p < frame.point_count; ++p) EXPECT_EQ(frame.points[p].z, -level);
        // The depth below the member must not enter the end forces, so the values of the flat
        // square apply unchanged.
        expect_end_forces(strip(k), square_triangle);
    }
}

}  // namespace
}  // namespace vk_test
