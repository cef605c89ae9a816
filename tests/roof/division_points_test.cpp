// Division points of a segment by the members that cross it.
#include "roof/division_points.h"
#include "tests/roof/roof_plan_test_support.h"

namespace vk_test {
namespace {

using roof::find_division_points;

class DivisionTest : public RoofPlanTest {
protected:
    // The base fixture comes first and the roof data are reset after it, so each test starts from
    // the members it adds itself.
    void SetUp() override {
        RoofPlanTest::SetUp();
        roof::reset_roof_data();
    }
    // The segment climbs 1000 over a run of 4000, so the height at a crossing is x / 4: 250 at x =
    // 1000 and 750 at x = 3000.
    const model_segment segment{{0, 0, 0}, {4000, 0, 1000}};
    // Holds the two ends as well as the divisions, so its size is the returned count plus 2.
    std::vector<model_point> result;
};

TEST_F(DivisionTest, NothingCrossingGivesTheEnds) {
    EXPECT_EQ(find_division_points(roof::roof_beam_division, 1, segment, result), 0);
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0].x, 0.0);
    EXPECT_EQ(result[1].x, 4000.0);
    EXPECT_EQ(result[1].z, 1000.0);
}

TEST_F(DivisionTest, CrossingSupportLinesDivideWithInterpolatedHeights) {
    add_support(1, {3000, -500, 0}, {3000, 500, 0});
    add_support(1, {1000, -500, 0}, {1000, 500, 0});
    add_support(1, {1000.5, -500, 0}, {1000.5, 500, 0});  // merged into the one before
    add_support(1, {4000, -500, 0}, {4000, 0, 0});        // ends on Q
    // Of four support lines two count: 1000.5 falls together with 1000, and the one at 4000 only
    // touches an end. The line at 3000 was added first, yet the points come out in order along the
    // segment.
    ASSERT_EQ(find_division_points(roof::roof_beam_division, 1, segment, result), 2);
    EXPECT_EQ(result[1].x, 1000.0);
    EXPECT_EQ(result[1].z, 250.0);
    EXPECT_EQ(result[2].x, 3000.0);
    EXPECT_EQ(result[2].z, 750.0);
    // Two divisions make three pieces, and piece 1 runs between the two inner points.
    EXPECT_EQ(roof::build_division_segments(roof::roof_beam_division, 1, segment), 3);
    ASSERT_EQ(roof::division_segment_list.size(), 3u);
    EXPECT_EQ(roof::division_segment_list[1].start.x, 1000.0);
    EXPECT_EQ(roof::division_segment_list[1].end.x, 3000.0);
}

TEST_F(DivisionTest, AStrutBesideTheSegmentDividesAtItsOwnPoint) {
    // A strut 2 off the line still divides, one 3 off does not. The point keeps the strut's own y
    // of 2 and is not moved onto the segment. Leaving out strut 0 through {2, 0} therefore brings
    // the count to 0.
    add_strut(1, {2000, 2, 0});
    add_strut(1, {3000, 3, 0});
    ASSERT_EQ(find_division_points(roof::roof_beam_division, 1, segment, result), 1);
    EXPECT_EQ(result[1].x, 2000.0);
    EXPECT_EQ(result[1].y, 2.0);
    // The member being divided is left out.
    EXPECT_EQ(find_division_points(roof::allocation_division, 1, segment, result, {2, 0}), 0);
}

TEST_F(DivisionTest, AllocationLengthensTheMembersItCrosses) {
    add_beam(1, {2000, 0.02, 0}, {2000, 500, 0});  // reaches the segment only lengthened
    // The beam stops 0.02 short of the segment, so only the allocation division finds it. Naming
    // it as the divided member, kind 1 and index 0, takes it out again.
    EXPECT_EQ(find_division_points(roof::roof_beam_division, 1, segment, result), 0);
    EXPECT_EQ(find_division_points(roof::allocation_division, 1, segment, result), 1);
    EXPECT_EQ(find_division_points(roof::allocation_division, 1, segment, result, {1, 0}), 0);
}

TEST_F(DivisionTest, AtMost256PointsAreKept) {
    // The lines run from x = 10 to 10 + 12 * 299 = 3598, all inside the segment and too far apart
    // to merge, so the limit alone cuts 300 down to 256. With the ends that is 258 points and 257
    // pieces.
    for (int k = 0; k < 300; ++k) add_support(1, {10.0 + 12 * k, -5, 0}, {10.0 + 12 * k, 5, 0});
    EXPECT_EQ(find_division_points(roof::roof_beam_division, 1, segment, result), 256);
    EXPECT_EQ(result.size(), 258u);
    EXPECT_EQ(roof::build_division_segments(roof::roof_beam_division, 1, segment), 257);
}

TEST_F(DivisionTest, RegistrationFollowsTheChosenSources) {
    roof::TForm1& form = open_grid();
    add_plane(1, {{500, -500, 0}, {1500, -500, 0}, {1500, 500, 0}, {500, 500, 0}});
    // At y = 1000 the segment passes clear of the plane, which ends at y = 500, so only grid lines
    // can divide it.
    const model_segment across{{-100, 1000, 0}, {8000, 1000, 0}};
    // 通り: the three X grid lines.
    EXPECT_EQ(find_division_points(roof::crossing_registration, 1, across, result), 3);
    // The grid lines stay switched off for the rest of the test; the 2 found further on come from
    // the plane's edges at x = 500 and x = 1500 alone.
    form.CheckBox21.set_checked(false);
    EXPECT_EQ(find_division_points(roof::crossing_registration, 1, across, result), 0);
    // Displayed members: the plane's two edges across the segment.
    const model_segment through{{0, 0, 0}, {4000, 0, 0}};
    EXPECT_EQ(find_division_points(roof::crossing_registration, 1, through, result), 2);
    form.CheckBox9.set_checked(false);
    EXPECT_EQ(find_division_points(roof::crossing_registration, 1, through, result), 0);
}

}  // namespace
}  // namespace vk_test
