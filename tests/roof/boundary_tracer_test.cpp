// Which member carries a point of a roof plane, and the boundary step over a hand-made
// situation: marked members on a 3640 x 2730 plane.
#include "roof/boundary_tracer.h"
#include "roof/division_points.h"
#include "roof/roof_members.h"
#include "tests/roof/roof_store_test_support.h"

#include <cmath>
#include <string>

namespace vk_test {
namespace {

using roof::ownership_rule;
using roof::traced_segment;

// Tests here share one rule for storey 1 and one rectangular plane. Members are added per test,
// and their order of adding gives the index that the owner strings show.
class BoundaryTracerTest : public RoofStoreTest {
protected:
    void SetUp() override {
        RoofStoreTest::SetUp();
        // The list of pieces is global, so one filled by an earlier test would otherwise still be
        // there.
        roof::division_segment_list.clear();
        rule.storey = 1;
        rule.outline = plane;
        rule.count = 4;
    }
    void add_beam(const plane_point& a, const plane_point& b) {
        // The old count is the index and the count grows in the same step, so the first beam added
        // is "1:0" and the next "1:1".
        roof_beam& beam = slot(1).beams[slot(1).beam_count++];
        set_beam_start(beam, {a.x, a.y, 0});
        set_beam_end(beam, {b.x, b.y, 0});
        set_beam_split_mark(beam, 1);
    }
    void add_strut(const plane_point& p) {
        roof_strut& strut = slot(1).struts[slot(1).strut_count++];
        set_strut_position(strut, {p.x, p.y, 0});
        set_strut_split_mark(strut, 1);
    }
    // A step of 10 mm for the area of beam 0 from a to b.
    int step(const plane_point& a, const plane_point& b, double angle_mode,
             plane_point& out) const {
        return roof::next_boundary_point(rule, {1, 0, 0}, a, b, 10, out, angle_mode);
    }
    // The member carrying the point, as "kind:index"; "none" when no member does.
    std::string owner(const plane_point& point) const {
        int kind = 0;
        // The kind comes back through the reference argument and is read only when the index is
        // not negative.
        const int index = roof::nearest_transfer_member(rule, point, kind, true);
        if (index < 0) return "none";
        return std::to_string(kind) + ":" + std::to_string(index);
    }

    plane_point plane[4] = {{0, 0}, {3640, 0}, {3640, 2730}, {0, 2730}};
    ownership_rule rule;
};

TEST_F(BoundaryTracerTest, CoincidentPointsAreRefusedWithoutASearch) {
    // 100 + 1e-14 rounds to the next double above 100, so the two points are not equal and the
    // refusal has to come from a tolerance. The 7 shows that a refused step leaves the output
    // untouched.
    plane_point out{7, 7};
    EXPECT_EQ(step({100, 100}, {100, 100 + 1e-14}, roof::boundary_scan, out), -1);
    EXPECT_EQ(out.x, 7);
}

TEST_F(BoundaryTracerTest, AStepWithOneOwnerAllRoundFindsNothing) {
    add_beam({0, 1365}, {3640, 1365});
    for (double angle_mode : {roof::boundary_scan, roof::boundary_bisection}) {
        plane_point out;
        EXPECT_EQ(step({1000, 1000}, {1100, 1000}, angle_mode, out), 0) << angle_mode;
    }
}

TEST_F(BoundaryTracerTest, AScanStopsOnTheEdgeOfThePlane) {
    add_beam({0, 1365}, {3640, 1365});
    plane_point out;
    // The edge at 2730 is 5 mm beyond the second point and the step is 10 mm, so the circle round
    // (1000, 2725) meets the edge about 8.66 mm to one side. The test accepts either side.
    ASSERT_EQ(step({1000, 2700}, {1000, 2725}, roof::boundary_scan, out), 1);
    EXPECT_NEAR(out.y, 2730, 0.02);
    EXPECT_NEAR(std::hypot(out.x - 1000, out.y - 2725), 10, 1e-6);
}

TEST_F(BoundaryTracerTest, AStartPointLiesWhereThePieceStops) {
    add_beam({0, 1365}, {3640, 1365});
    plane_point out;
    // In this mode the result is not held to the 10 mm step: it lies 2640 mm beyond the second
    // point, where the line leaves the plane at x = 3640.
    ASSERT_EQ(step({-1000, 1000}, {1000, 1000}, roof::boundary_start, out), 1);
    EXPECT_NEAR(out.x, 3640, 0.02);
    EXPECT_NEAR(out.y, 1000, 1e-9);
}

TEST_F(BoundaryTracerTest, OnATieTheBeamHoldingTheFootCarriesInEitherOrder) {
    for (bool foot_first : {true, false}) {
        // The second round adds its beams afresh; without the reset they would become beams 2 and
        // 3.
        roof::reset_roof_data();
        const plane_point holding_a{0, 0}, holding_b{2000, 0};
        const plane_point ending_a{1500, 500}, ending_b{3000, 500};
        if (foot_first) {
            add_beam(holding_a, holding_b);
            add_beam(ending_a, ending_b);
        } else {
            add_beam(ending_a, ending_b);
            add_beam(holding_a, holding_b);
        }
        // Both beams are 500 mm from (1000, 500): one at its foot (1000, 0), the other at its end
        // (1500, 500).
        EXPECT_EQ(owner({1000, 500}), foot_first ? "1:0" : "1:1") << foot_first;
    }
}

struct DirectionCase {
    const char* name;
    int mode;
    bool fallback;
    plane_point point;
    const char* owner;
};

// Beam 0 along y at x = 3000 over the whole depth, beam 1 along x at y = 2000 up to x = 2500,
// beam 2 along y at x = 1000 up to y = 1365.
TEST_F(BoundaryTracerTest, TheJoistDirectionChoosesTheMemberAlongItsLine) {
    add_beam({3000, 0}, {3000, 2730});
    add_beam({0, 2000}, {2500, 2000});
    add_beam({1000, 0}, {1000, 1365});
    // Mode 0 takes the nearest member, 1 looks along X and 2 along Y. From (500, 1900) beam 1 is
    // 100 mm away, yet along X beam 2 has already ended at y = 1365, so the line runs on to beam
    // 0.
    const DirectionCase cases[] = {
        {"nearest", 0, false, {500, 1900}, "1:1"},
        {"along X meets the far beam", 1, false, {500, 1900}, "1:0"},
        {"along X meets the short beam", 1, false, {500, 500}, "1:2"},
        {"along Y meets the parallel beam's line", 2, false, {500, 500}, "1:1"},
        {"along Y beyond every beam", 2, false, {2800, 500}, "none"},
        {"along Y beyond every beam, nearest instead", 2, true, {2800, 500}, "1:0"},
    };
    for (const DirectionCase& c : cases) {
        rule.mode = c.mode;
        rule.nearest_fallback = c.fallback;
        EXPECT_EQ(owner(c.point), c.owner) << c.name;
    }
}

TEST_F(BoundaryTracerTest, AlongXAPointWhoseLineMeetsNoMemberHasNoOwnerUnlessNearestIsAllowed) {
    add_beam({1000, 0}, {1000, 1365});
    rule.mode = 1;
    EXPECT_EQ(owner({500, 500}), "1:0");
    EXPECT_EQ(owner({500, 2000}), "none");
    rule.nearest_fallback = true;
    EXPECT_EQ(owner({500, 2000}), "1:0");
}

TEST_F(BoundaryTracerTest, AStrutCarriesOnlyByNearness) {
    add_strut({1000, 1000});
    EXPECT_EQ(owner({1200, 1000}), "2:0");
    for (int mode : {1, 2}) {
        rule.mode = mode;
        // The line y = 1000 passes straight through the strut, and still the directed modes do not
        // give it the point.
        EXPECT_EQ(owner({1200, 1000}), "none") << mode;
    }
}

TEST_F(BoundaryTracerTest, APointOutsideThePlaneHasNoOwner) {
    add_beam({0, 1365}, {3640, 1365});
    // A point 0.005 mm outside the edge still counts as on the plane; 0.02 mm is too far.
    EXPECT_EQ(owner({3640.005, 1000}), "1:0");
    EXPECT_EQ(owner({3640.02, 1000}), "none");
}

TEST_F(BoundaryTracerTest, TheNearestPieceOfAMember) {
    // An empty list answers 0, the same as the first piece, so the result alone does not tell a
    // caller that a piece exists.
    EXPECT_EQ(roof::nearest_division_segment({500, 100}, 0, 0.0), 0);
    roof::division_segment_list = {{{0, 0, 0}, {1000, 0, 0}}};
    EXPECT_EQ(roof::nearest_division_segment({1800, 100}, 0, 0.0), 0);
    roof::division_segment_list.push_back({{1000, 0, 0}, {2000, 0, 0}});
    EXPECT_EQ(roof::nearest_division_segment({1800, 100}, 0, 0.0), 1);
    EXPECT_EQ(roof::nearest_division_segment({200, 100}, 0, 0.0), 0);
}

}  // namespace
}  // namespace vk_test
