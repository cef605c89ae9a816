// The projected areas for wind: the estimate from the building's extent when no roof model
// gives them, and whether the roof model is to give them.
#include "calc/wall_quantity/projected_areas.h"

#include "tests/calc/wind_area_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vk_test {
namespace {

constexpr int x_wind = 0;
constexpr int y_wind = 1;

struct expected_area {
    int set;
    int direction;
    int part;
    double value;
};

void expect_areas(const std::vector<expected_area>& expected, double factor = 1.0) {
    for (const expected_area& e : expected)
        EXPECT_NEAR(vkcom.wind_areas[e.set][e.direction][e.part], e.value * factor, 1e-3)
            << "set " << e.set << " direction " << e.direction << " part " << e.part;
}

void estimate_both() {
    estimate_projected_areas(0);
    estimate_projected_areas(1);
}

// The estimate gives the areas as they stand, and 5 % more of each with the surcharge.
void expect_estimate_with_and_without_surcharge(const std::vector<expected_area>& expected) {
    for (int surcharge : {0, 1}) {
        clear_wind_areas();
        vkcom.projected_area_surcharge = surcharge;
        estimate_both();
        SCOPED_TRACE(surcharge);
        expect_areas(expected, surcharge != 0 ? 1.05 : 1.0);
    }
}

// One storey 7.28 x 5.46 m with a penthouse of 2.0 m over x 0-3.64.
class PenthouseBoxTest : public WindAreaTest {
protected:
    void SetUp() override {
        WindAreaTest::SetUp();
        start_box(1, {3.64, 3.64}, {5.46}, {2.9f}, 5.4f);
        vkcom.penthouse_flag = 1;
        vkcom.storey_heights.penthouse_storey_height = 2.0f;
        wall_round(0, 3, 2);
        wall_round(1, 2, 2);
        rebuild_node_index();
    }
};

const std::vector<expected_area> penthouse_box_areas = {
    {0, x_wind, 0, 8.463},  {0, y_wind, 0, 11.284}, {1, x_wind, 0, 8.463}, {1, y_wind, 0, 11.284},
    {0, x_wind, 4, 3.549},  {0, y_wind, 4, 2.366},  {1, x_wind, 4, 0},     {1, y_wind, 4, 0},
    {0, x_wind, 10, 7.371}, {0, y_wind, 10, 4.914}, {1, x_wind, 10, 0},    {1, y_wind, 10, 0},
    {0, x_wind, 9, 0},      {0, y_wind, 9, 0},      {1, x_wind, 9, 10.92}, {1, y_wind, 9, 7.28},
};

TEST_F(PenthouseBoxTest, SetZeroKeepsThePenthouseAndSetOneAddsItToTheRoof) {
    expect_estimate_with_and_without_surcharge(penthouse_box_areas);
    EXPECT_NEAR(vkcom.wind_areas[0][x_wind][0], 8.88615, 1e-3);
}

TEST_F(PenthouseBoxTest, ATypedAreaStaysAndTheOtherSetIsStillFilled) {
    vkcom.wind_areas[0][y_wind][0] = 20;
    estimate_both();
    EXPECT_FLOAT_EQ(vkcom.wind_areas[0][y_wind][0], 20);
    EXPECT_NEAR(vkcom.wind_areas[1][y_wind][0], 11.284, 1e-3);
}

// Two storeys 7.28 x 5.46 m of 2.9 and 2.8 m; maximum height 7.0 m.
class TwoStoreyBoxTest : public WindAreaTest {
protected:
    void SetUp() override {
        WindAreaTest::SetUp();
        start_box(2, {3.64, 3.64}, {5.46}, {2.9f, 2.8f}, 7.0f);
        wall_round(0, 3, 2);
        wall_round(1, 3, 2);
        rebuild_node_index();
    }
};

std::vector<expected_area> in_both_sets(const std::vector<expected_area>& set_zero) {
    std::vector<expected_area> both = set_zero;
    for (expected_area e : set_zero) {
        e.set = 1;
        both.push_back(e);
    }
    return both;
}

const std::vector<expected_area> two_storey_areas = in_both_sets({
    {0, y_wind, 0, 11.284}, {0, y_wind, 7, 9.828}, {0, y_wind, 1, 10.556}, {0, y_wind, 9, 5.824},
    {0, x_wind, 0, 8.463},  {0, x_wind, 7, 7.371}, {0, x_wind, 1, 7.917},  {0, x_wind, 9, 4.368},
});

TEST_F(TwoStoreyBoxTest, EachStoreyGivesItsUpperAndLowerPartAndTheFlatRoofItsRectangle) {
    expect_estimate_with_and_without_surcharge(two_storey_areas);
}

TEST_F(TwoStoreyBoxTest, ANonTimberFirstStoreyGetsNoArea) {
    vkcom.building_shape.structure_kind = 2;
    estimate_both();
    for (int set = 0; set < 2; ++set)
        for (int direction = 0; direction < 2; ++direction)
            EXPECT_EQ(vkcom.wind_areas[set][direction][0], 0);
    EXPECT_NEAR(vkcom.wind_areas[0][y_wind][7], 9.828, 1e-3);
}

TEST_F(TwoStoreyBoxTest, AMissingMaximumHeightLeavesTheRoofEmptyUntilItIsEntered) {
    vkcom.storey_heights.maximum_height = 0;
    estimate_both();
    for (int set = 0; set < 2; ++set) {
        EXPECT_EQ(vkcom.wind_areas[set][y_wind][9], 0);
        EXPECT_EQ(vkcom.wind_areas[set][x_wind][9], 0);
    }
    vkcom.storey_heights.maximum_height = 7.0f;
    estimate_both();
    EXPECT_NEAR(vkcom.wind_areas[0][y_wind][9], 5.824, 1e-3);
    EXPECT_NEAR(vkcom.wind_areas[0][x_wind][9], 4.368, 1e-3);
}

TEST_F(TwoStoreyBoxTest, AGableEndRisesFromTheStoreyAndTheEavesSideStopsAtTheEaves) {
    storey_heights_area& heights = vkcom.storey_heights;
    heights.roof_shape = 1;
    heights.roof_pitch_x = 4;
    heights.roof_pitch_y = 0;
    heights.eaves_height = 6.0f;
    estimate_both();
    expect_areas({{0, y_wind, 1, 10.556},
                  {0, y_wind, 7, 9.828},
                  {0, y_wind, 9, (7.28 - 2.0) * 0.8},
                  {0, x_wind, 1, 6.825},
                  {0, x_wind, 7, 7.371},
                  {0, x_wind, 9, 5.46}});
}

class RoofModelPresentTest : public WindAreaTest {
protected:
    void SetUp() override {
        WindAreaTest::SetUp();
        start_box(1, {3.64}, {3.64}, {2.9f}, 3.4f);
    }

    static roof_plane& add_plane(int level, int vertices) {
        roof_storey& roof = vkcom.roof_model[level];
        roof_plane& plane = roof.planes[roof.plane_count++];
        set_plane_vertex_count(plane, vertices);
        for (int i = 0; i < vertices; ++i)
            set_plane_vertex(plane, i, {1000.0 * (i % 2), 1000.0 * (i / 2), 3400});
        return plane;
    }
};

TEST_F(RoofModelPresentTest, OnlyAFlaggedRoofWithAPlaneOfThreeFiniteVerticesCounts) {
    vkcom.wind_area_from_roof = 1;
    EXPECT_EQ(roof_model_present(), 0);
    add_plane(0, 2);
    EXPECT_EQ(roof_model_present(), 0);
    roof_plane& damaged = add_plane(2, 3);
    set_plane_vertex(damaged, 1, {std::numeric_limits<double>::quiet_NaN(), 0, 3400});
    EXPECT_EQ(roof_model_present(), 0);
    add_plane(4, 3);
    EXPECT_EQ(roof_model_present(), 1);
    vkcom.wind_area_from_roof = 0;
    EXPECT_EQ(roof_model_present(), 0);
}

}  // namespace
}  // namespace vk_test
