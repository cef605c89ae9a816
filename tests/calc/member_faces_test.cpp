// The faces between members and the roof above them on building G1 (a gable over one storey):
// the roof profile, the face area, its shares at the member ends, the clear height, the
// plane selection by height and zone, and the face sums of the storey weights.
#include "calc/load_transfer/member_faces.h"

#include "tests/calc/axial_model.h"

#include <gtest/gtest.h>

namespace {

using namespace vk_test;

// Measures the upright face between a member and the roof over it. The planes above the member's
// line give a profile, and from the same planes come the face area in mm2, its shares at the two
// ends in m2 and the clear height in m. Tests that alter the roof planes do so between start_g1
// and finish, and measure afterwards. current_zone is shared by all of this and decides which
// planes count, so a test that sets it has to put it back to 0.
class MemberFaces : public AxialTest {
protected:
    static roof_plane& plane(int k) { return vkcom.roof_model[1].planes[k]; }
};

TEST_F(MemberFaces, ProfileUnderTheGableKeepsTheEndsAndTheRidge) {
    start_g1();
    finish();
    model_point points[roof_profile_capacity];
    const model_segment line{{0, 0, 3000}, {0, 4000, 3000}};
    ASSERT_EQ(roof_profile_above_line(1, line, points), 3);
    // The points run from the line's end back to its start and stop 0.05 mm short of both. The
    // roof rises 0.5 mm per mm from z 3000 at y -500, so at y 0.05 it stands at 3000 + 500.05 x
    // 0.5 = 3250.025.
    const model_point expected[3] = {{0, 3999.95, 3250.025}, {0, 2000, 4250}, {0, 0.05, 3250.025}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(points[k].x, expected[k].x, 1e-6) << k;
        EXPECT_NEAR(points[k].y, expected[k].y, 1e-6) << k;
        EXPECT_NEAR(points[k].z, expected[k].z, 1e-6) << k;
    }
}

struct face_case {
    const char* name;
    void (*change)();
    int x0, y0, x1, y1;
    int result;
    int profile_points;
    double area;  // mm2
    double area_tolerance;
    double clear_height;  // m
};

void planes_as_built() {}
// The plane now ends at x 3000, halfway along the 6000 mm wall at the eaves, which leaves a face
// of 3000 x 250 = 750000 mm2.
void cut_plane_a_back() {
    roof_plane& a = vkcom.roof_model[1].planes[0];
    set_plane_vertex(a, 1, {3000, -500, 3000});
    set_plane_vertex(a, 2, {3000, 2000, 4250});
}
// Lowers the ridge from 4250 to exactly 0, the limit at which a roof no longer counts.
void sink_both_planes() {
    for (int k = 0; k < 2; ++k) {
        roof_plane& p = vkcom.roof_model[1].planes[k];
        for (int v = 0; v < 4; ++v) {
            model_point point = plane_vertex(p, v);
            point.z -= 4250;
            set_plane_vertex(p, v, point);
        }
    }
}
void remove_planes() {
    vkcom.roof_model[1].plane_count = 0;
}
void zone_0_in_zone_1_run() {
    current_zone = 1;
}
void zone_0_in_zone_2_run() {
    current_zone = 2;
}
// A zone 2 run takes planes of zone 1 but not of zone 0, while a zone 1 run does take zone 0.
void zone_1_in_zone_2_run() {
    current_zone = 2;
    for (int k = 0; k < 2; ++k) set_plane_zone(vkcom.roof_model[1].planes[k], 1);
}

// Under the gable end the face is 250 mm high at the eaves and 1250 mm at the ridge, a mean of 750
// over 4000 mm, or 3000000 mm2. The 0.05 mm left out at each end takes off 0.1 x 250 = 25. The
// clear height is taken at the highest point, 1.25 m.
const face_case face_cases[] = {
    {"wall under the gable end", planes_as_built, 1, 1, 1, 3, 0, 3, 2999975, 5, 1.25},
    {"wall along the eaves", planes_as_built, 1, 1, 4, 1, 0, 2, 1499975, 5, 0.25},
    {"roof over half the wall", cut_plane_a_back, 1, 1, 4, 1, 0, 2, 750000, 2000, 0.25},
    {"roof at z 0 or below", sink_both_planes, 1, 1, 1, 3, -1, 0, 0, 0, 0},
    {"no roof plane", remove_planes, 1, 1, 1, 3, -1, 0, 0, 0, 0},
    {"zone 0 in a zone 1 run", zone_0_in_zone_1_run, 1, 1, 1, 3, 0, 3, 2999975, 5, 1.25},
    {"zone 0 in a zone 2 run", zone_0_in_zone_2_run, 1, 1, 1, 3, -1, 0, 0, 0, 0},
    {"zone 1 in a zone 2 run", zone_1_in_zone_2_run, 1, 1, 1, 3, 0, 3, 2999975, 5, 1.25},
};

TEST_F(MemberFaces, AreaSharesAndClearHeightOfTheFace) {
    for (const face_case& c : face_cases) {
        SCOPED_TRACE(c.name);
        start_g1();
        // Undoes the zone that the change of the case before may have set.
        current_zone = 0;
        c.change();
        finish();
        model_point points[roof_profile_capacity];
        const node_record& s = vkcom.htbl[0][c.y0 - 1][c.x0 - 1];
        const node_record& e = vkcom.htbl[0][c.y1 - 1][c.x1 - 1];
        const model_segment line{{s.za[0], s.za[1], s.za[2]}, {e.za[0], e.za[1], e.za[2]}};
        EXPECT_EQ(roof_profile_above_line(1, line, points), c.profile_points);

        // Starting from -1 shows that the outputs are written even when the result is -1, where 0
        // is expected.
        double area = -1, load_area = -1, shares[2] = {-1, -1}, height = -1;
        EXPECT_EQ(member_face_area_below_roof(0, c.x0, c.y0, c.x1, c.y1, area), c.result);
        EXPECT_NEAR(area, c.area, c.area_tolerance);
        EXPECT_EQ(member_face_roof_load(0, c.x0, c.y0, c.x1, c.y1, load_area, shares), c.result);
        EXPECT_DOUBLE_EQ(load_area, area);
        EXPECT_NEAR(shares[0] + shares[1], c.area * 1e-6, 1e-5 + c.area_tolerance * 1e-6);
        EXPECT_EQ(member_clear_height_below_roof(0, c.x0, c.y0, c.x1, c.y1, height), c.result);
        EXPECT_NEAR(height, c.clear_height, 1e-6);
    }
    current_zone = 0;
}

TEST_F(MemberFaces, GableFaceIsSharedEquallyByTheWallEnds) {
    start_g1();
    finish();
    double area = 0, shares[2] = {0, 0};
    ASSERT_EQ(member_face_roof_load(0, 1, 1, 1, 3, area, shares), 0);
    EXPECT_NEAR(shares[0], 1.4999875, 1e-5);
    EXPECT_NEAR(shares[1], 1.4999875, 1e-5);
}

TEST_F(MemberFaces, VertexCountBeyondThePlaneImageIsCut) {
    start_g1();
    set_image_int32(plane(0).bytes, roof_plane_field::vertex_count, 1000);
    finish();
    EXPECT_EQ(plane_vertex_count(plane(0)), 64);
    double area = 0;
    member_face_area_below_roof(0, 1, 1, 1, 3, area);
    EXPECT_GE(area, 0.0);
}

TEST_F(MemberFaces, TopFaceSumsCountOuterWallsOfTheirWeightKind) {
    start_g1();
    finish();
    double sum = -1;
    EXPECT_EQ(sum_top_member_face_areas(0, 0, sum), 0);
    EXPECT_NEAR(sum, 2999975, 5);
    // The sum still holds 2999975 from the call before and has to come back as 0, so each call
    // starts its sum afresh.
    sum_top_member_face_areas(0, 1, sum);
    EXPECT_EQ(sum, 0.0);
    vkcom.w_h[0][0].exterior = 0;
    sum_top_member_face_areas(0, 0, sum);
    EXPECT_EQ(sum, 0.0);
}

TEST_F(MemberFaces, WallWithAWallAboveHasNoTopFace) {
    start_g1();
    vkcom.kai = 2;
    vkcom.storey_heights.storey_height[1] = 3.0f;
    add_plan_wall(1, 1, 1, 1, 3);
    finish();
    double sum = -1;
    sum_top_member_face_areas(0, 0, sum);
    EXPECT_EQ(sum, 0.0);
}

}  // namespace
