// The projected areas from the roof model: the sections of a gable roof in both views, what
// the walls and the first storey's structure give, zone analysis, many small gables and a
// damaged roof.
#include "calc/wall_quantity/area_sections.h"
#include "calc/wall_quantity/projected_areas.h"

#include "calc/zone_snapshots.h"
#include "model/case_zone_selection.h"
#include "output/output_context.h"
#include "tests/calc/wind_area_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

namespace vk_test {
namespace {

constexpr int wind_x = 0;
constexpr int wind_y = 1;
constexpr int upper_storey_1 = 0;
constexpr int roof_part = 9;
constexpr int storey_band = 0;
constexpr int roof_band = 1;

const std::vector<area_section>& area_band(int direction, int index) {
    return projected_area_sections().bands[direction][index];
}

double band_sum(int direction, int index) {
    double sum = 0;
    for (const area_section& s : area_band(direction, index))
        sum += s.width() * s.height() * 1e-6 * (s.vertex_count == 3 ? 0.5 : 1.0);
    return sum;
}

// One timber storey 7.28 x 5.46 m of 2.9 m on a first floor of 0.5 m, walls round it, under
// a gable roof of pitch 4/10 whose ridge runs along X at y 2730 (ridge height 4492 mm).
class GableBoxTest : public WindAreaTest {
protected:
    void SetUp() override {
        WindAreaTest::SetUp();
        start_gable_box();
    }

    void TearDown() override {
        select_zone(0);
        set_output_zone(0);
        WindAreaTest::TearDown();
    }

    // Zone analysis at X grid line 2, both zones of the building's one storey.
    static void split_at_x_line_2() {
        zone_info_area& zones = vkcom.zone_info;
        zones.zone_analysis_flag = 1;
        zones.zone_direction = 0;
        zones.zone_boundary_line = 2;
        for (zone_record& zone : zones.zone_records) {
            zone.zone_kai = 1;
            zone.zone_heights[0] = 2.9f;
            zone.zone_heights[3] = 0.5f;
            zone.zone_heights[5] = 4.492f;
        }
    }

    static void calculate() {
        snapshot_zone_models();
        ASSERT_EQ(roof_model_present(), 1);
        EXPECT_EQ(calc_projected_areas(), 0);
    }
};

TEST_F(GableBoxTest, TheGableSideGivesOneRectangleForTheWallsAndOneForTheRoof) {
    calculate();
    EXPECT_NEAR(vkcom.wind_areas[0][wind_y][upper_storey_1], 11.284, 1e-3);
    EXPECT_NEAR(vkcom.wind_areas[0][wind_y][roof_part], 7.28 * 1.092, 1e-3);
    EXPECT_NEAR(vkcom.wind_areas[1][wind_y][roof_part], 7.28 * 1.092, 1e-3);
    for (int index : {storey_band, roof_band}) {
        ASSERT_EQ(area_band(wind_y, index).size(), 1u) << index;
        EXPECT_EQ(area_band(wind_y, index)[0].vertex_count, 4);
    }
}

TEST_F(GableBoxTest, TheGableEndGivesATriangleOnEachSideOfTheRidge) {
    calculate();
    EXPECT_NEAR(vkcom.wind_areas[0][wind_x][upper_storey_1], 8.463, 1e-3);
    EXPECT_NEAR(vkcom.wind_areas[0][wind_x][roof_part], 2.98116, 0.002);
    ASSERT_EQ(area_band(wind_x, storey_band).size(), 1u);
    ASSERT_EQ(area_band(wind_x, roof_band).size(), 2u);
    for (const area_section& triangle : area_band(wind_x, roof_band))
        EXPECT_EQ(triangle.vertex_count, 3);
    EXPECT_STREQ(area_band(wind_x, storey_band)[0].number, "1");
    EXPECT_STREQ(area_band(wind_x, roof_band)[0].number, "2");
    EXPECT_STREQ(area_band(wind_x, roof_band)[1].number, "3");
}

TEST_F(GableBoxTest, AConcreteFirstStoreyGetsNoSectionAndKeepsItsArea) {
    vkcom.building_shape.structure_kind = 2;
    vkcom.wind_areas[0][wind_x][upper_storey_1] = 3.5f;
    calculate();
    for (int direction : {wind_x, wind_y}) EXPECT_TRUE(area_band(direction, storey_band).empty());
    EXPECT_FLOAT_EQ(vkcom.wind_areas[0][wind_x][upper_storey_1], 3.5f);
    EXPECT_EQ(vkcom.wind_areas[0][wind_y][upper_storey_1], 0);
    EXPECT_NEAR(vkcom.wind_areas[0][wind_y][roof_part], 7.28 * 1.092, 1e-3);
}

TEST_F(GableBoxTest, ATypedAreaStaysWhileTheOtherSetIsComputed) {
    vkcom.wind_areas[0][wind_y][upper_storey_1] = 20;
    calculate();
    EXPECT_FLOAT_EQ(vkcom.wind_areas[0][wind_y][upper_storey_1], 20);
    EXPECT_NEAR(vkcom.wind_areas[1][wind_y][upper_storey_1], 11.284, 1e-3);
}

TEST_F(GableBoxTest, AnOverhangBeyondTheEndWallsAddsToTheRoof) {
    for (int plane = 0; plane < 2; ++plane)
        for (int vertex = 0; vertex < 4; ++vertex) {
            roof_plane& roof = vkcom.roof_model[0].planes[plane];
            model_point corner = plane_vertex(roof, vertex);
            corner.x = corner.x == 0 ? -455 : 7735;
            set_plane_vertex(roof, vertex, corner);
        }
    calculate();
    ASSERT_EQ(area_band(wind_y, roof_band).size(), 1u);
    EXPECT_NEAR(vkcom.wind_areas[0][wind_y][roof_part], 8.19 * 1.092, 1e-3);
    EXPECT_NEAR(vkcom.wind_areas[0][wind_y][upper_storey_1], 11.284, 1e-3);
}

// A hipped roof seen from its long side: the hips rise to the ridge, which runs flat.
TEST_F(GableBoxTest, AHippedRoofGivesARectangleBetweenTwoTriangles) {
    vkcom.roof_model[0].plane_count = 0;
    const model_point ridge_start{2730, 2730, 4492}, ridge_end{4550, 2730, 4492};
    add_roof_plane(0, {{0, 0, 3400}, {7280, 0, 3400}, ridge_end, ridge_start});
    add_roof_plane(0, {ridge_start, ridge_end, {7280, 5460, 3400}, {0, 5460, 3400}});
    add_roof_plane(0, {{0, 0, 3400}, ridge_start, {0, 5460, 3400}});
    add_roof_plane(0, {{7280, 0, 3400}, {7280, 5460, 3400}, ridge_end});
    calculate();
    const std::vector<area_section>& roof = area_band(wind_y, roof_band);
    ASSERT_EQ(roof.size(), 3u);
    EXPECT_EQ(roof[0].vertex_count, 3);
    EXPECT_EQ(roof[1].vertex_count, 4);
    EXPECT_EQ(roof[2].vertex_count, 3);
    EXPECT_NEAR(vkcom.wind_areas[0][wind_y][roof_part], 2.73 * 1.092 + 1.82 * 1.092, 0.002);
}

// A mono-pitch roof rising along Y from 200 mm above the walls: seen from its end, the roof
// area_band is a rectangle with a triangle on it.
TEST_F(GableBoxTest, AMonoPitchRoofOverRaisedEavesGivesARectangleUnderATriangle) {
    vkcom.roof_model[0].plane_count = 0;
    add_roof_plane(0, {{0, 0, 3600}, {7280, 0, 3600}, {7280, 5460, 4692}, {0, 5460, 4692}});
    calculate();
    const std::vector<area_section>& roof = area_band(wind_x, roof_band);
    ASSERT_EQ(roof.size(), 2u);
    EXPECT_EQ(roof[0].vertex_count, 4);
    EXPECT_EQ(roof[1].vertex_count, 3);
    EXPECT_NEAR(vkcom.wind_areas[0][wind_x][roof_part], 5.46 * 0.2 + 5.46 * 1.092 / 2, 0.002);
    EXPECT_NEAR(vkcom.wind_areas[0][wind_y][roof_part], 7.28 * 1.292, 1e-3);
}

// Split at X grid line 2 into two zones of the building's own storey: the Y view sees the
// zones side by side and scans them one after the other, the X view sees them one behind
// the other and scans the whole building. The result is the building's.
TEST_F(GableBoxTest, ZonesSideBySideCountTheRoofOnce) {
    calculate();
    wind_area_values whole;
    std::memcpy(whole, vkcom.wind_areas, sizeof whole);
    const size_t roof_sections = area_band(wind_y, roof_band).size();

    split_at_x_line_2();
    clear_wind_areas();
    calculate();
    expect_wind_areas_near(whole, 1e-3);
    EXPECT_EQ(area_band(wind_y, roof_band).size(), roof_sections);
    EXPECT_NEAR(band_sum(wind_y, roof_band), 7.28 * 1.092, 1e-3);
    EXPECT_EQ(area_band(wind_y, storey_band).size(), 2u);
}

// With zone 1 loaded only its walls and the roof planes of zone number 0 count.
TEST_F(GableBoxTest, AZoneCountsItsOwnWallsAndRoofPlanes) {
    set_plane_zone(vkcom.roof_model[0].planes[1], 1);
    split_at_x_line_2();
    snapshot_zone_models();
    select_zone(1);
    clear_wind_areas();
    EXPECT_EQ(calc_projected_areas(), 0);
    EXPECT_NEAR(vkcom.wind_areas[0][wind_y][upper_storey_1], 3.64 * 1.55, 1e-3);
    EXPECT_NEAR(vkcom.wind_areas[0][wind_x][upper_storey_1], 8.463, 1e-3);
    EXPECT_NEAR(vkcom.wind_areas[0][wind_x][roof_part], 2.73 * 1.092 / 2, 0.002);
    EXPECT_EQ(area_band(wind_x, roof_band).size(), 1u);
}

TEST_F(GableBoxTest, APlaneWithAnUnreadableVertexIsLeftOut) {
    roof_plane& damaged = add_roof_plane(0, {{0, 0, 5000}, {7280, 0, 5000}, {7280, 5460, 6000}});
    set_plane_vertex(damaged, 1, {std::numeric_limits<double>::quiet_NaN(), 0, 5000});
    calculate();
    EXPECT_NEAR(vkcom.wind_areas[0][wind_y][roof_part], 7.28 * 1.092, 1e-3);
    EXPECT_NEAR(vkcom.wind_areas[0][wind_x][roof_part], 2.98116, 0.002);
}

// A roof file whose counts run beyond what a roof level holds is read within its limits.
TEST_F(GableBoxTest, CountsBeyondTheRoofLimitsAreReadWithinThem) {
    roof_plane& plane = vkcom.roof_model[0].planes[1];
    set_image_int32(plane.bytes, roof_plane_field::vertex_count, 5000);
    vkcom.roof_model[1].plane_count = 5000;
    calculate();
    EXPECT_NEAR(vkcom.wind_areas[0][wind_y][upper_storey_1], 11.284, 1e-3);
}

// A node position that is no number leaves its spans unscanned instead of scanning on.
TEST_F(GableBoxTest, AnUnreadableNodePositionScansNothingThere) {
    vkcom.htbl[0][0][1].node_move_x = std::numeric_limits<double>::quiet_NaN();
    refresh_node_positions();
    calculate();
    EXPECT_NEAR(vkcom.wind_areas[0][wind_x][upper_storey_1], 8.463, 1e-3);
}

// Sixty gables of 0.91 m side by side, ridges along Y, pitch 4/10: the view along Y sees
// 120 triangles.
using ManyGablesTest = WindAreaTest;

TEST_F(ManyGablesTest, EveryTriangleIsASectionOfItsOwn) {
    start_box(1, std::vector<double>(60, 0.91), {5.46}, {2.9f}, 3.582f);
    wall_round(0, 61, 2);
    rebuild_node_index();
    vkcom.wind_area_from_roof = 1;
    for (int gable = 0; gable < 60; ++gable) {
        const double left = 910.0 * gable, ridge = left + 455, right = left + 910;
        add_roof_plane(
            0, {{left, 0, 3400}, {ridge, 0, 3582}, {ridge, 5460, 3582}, {left, 5460, 3400}});
        add_roof_plane(
            0, {{ridge, 0, 3582}, {right, 0, 3400}, {right, 5460, 3400}, {ridge, 5460, 3582}});
    }
    snapshot_zone_models();
    calc_projected_areas();
    const std::vector<area_section>& roof = area_band(wind_y, roof_band);
    EXPECT_EQ(roof.size(), 120u);
    const size_t sections = area_band(wind_y, storey_band).size() + roof.size();
    for (const area_section& triangle : roof) EXPECT_EQ(triangle.vertex_count, 3);
    ASSERT_FALSE(roof.empty());
    EXPECT_EQ(std::string(roof.back().number), std::to_string(sections));
    EXPECT_NEAR(vkcom.wind_areas[0][wind_y][roof_part], 60 * 0.91 * 0.182 / 2, 0.01);
}

}  // namespace
}  // namespace vk_test
