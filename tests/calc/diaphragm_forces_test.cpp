// The diaphragm arithmetic of a storey: the line forces with the lever rule from the storey
// above, the seismic balance of fixture D, and the interval capacities of its floor with the
// placements and node moves that change them.
#include "calc/member_design/diaphragm_forces.h"

#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "tests/calc/diaphragm_model.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Two storeys over Y lines at y 0, 2, 4, 8 and 10 m: storey 1 has wall lines on 0, 4 and 8,
// storey 2 on 0 (Qw 3.0, wind 6.0), 2 (4.0, 8.0) and 10 (1.0, 2.0).
class LineForceTest : public WallStepTest {
protected:
    void SetUp() override {
        WallStepTest::SetUp();
        start_walls(2, {3.0}, {2.0, 2.0, 4.0, 2.0});
        finish();
        for (int g : {0, 2, 3}) line_wall_flag(vkcom.kcal[0], 0, g) = 1;
        const struct {
            int g;
            float seismic, wind;
        } upper[] = {{0, 3.0f, 6.0f}, {1, 4.0f, 8.0f}, {4, 1.0f, 2.0f}};
        for (const auto& line : upper) {
            line_wall_flag(vkcom.kcal[1], 0, line.g) = 1;
            line_seismic_shear(vkcom.kcal[1], 0, line.g, 0) = line.seismic;
            line_wind_shear(vkcom.kcal[1], 0, line.g, 0) = line.wind;
        }
    }
};

TEST_F(LineForceTest, UpperShearsReachTheWallLinesByTheLeverRule) {
    struct force_case {
        int mode, s, line;
        float alpha, C, W, P;
    };
    const force_case cases[] = {
        // The upper line on 0 m wholly, half of the one on 2 m.
        {0, 0, 0, 1.0f, 0.2f, 0.0f, 5.0f},
        // The other half of the line on 2 m.
        {0, 0, 2, 1.0f, 0.2f, 0.0f, 2.0f},
        // The line on 10 m lies beyond the last wall line on 8 m.
        {0, 0, 3, 1.0f, 0.2f, 0.0f, 1.0f},
        {0, 0, 3, 1.5f, 0.2f, 10.0f, 4.0f},
        // Under wind the upper lines' wind shears.
        {1, 0, 0, 1.0f, 1.0f, 0.0f, 10.0f},
        {1, 0, 2, 1.0f, 1.0f, 0.0f, 4.0f},
        {1, 0, 3, 1.0f, 1.0f, 0.0f, 2.0f},
        // The top storey takes α × C × W alone.
        {0, 1, 0, 1.5f, 0.2f, 10.0f, 3.0f},
        {1, 1, 4, 1.2f, 1.0f, 5.0f, 6.0f},
    };
    for (const force_case& c : cases)
        EXPECT_NEAR(line_diaphragm_force(c.mode, c.s, 0, c.line, 0, c.alpha, c.C, c.W), c.P, 1e-5)
            << "mode " << c.mode << " storey " << c.s << " line " << c.line;
}

TEST_F(DiaphragmTest, SeismicBalanceOfTheStorey) {
    const seismic_balance b = calc_seismic_balance(0, x_loading, 0);
    EXPECT_NEAR(b.balance_sum_p, 7.88, 1e-5);
    EXPECT_NEAR(b.balance_sum_v, 15.5, 1e-5);
    EXPECT_NEAR(b.balance_sum_prev, 7.6, 1e-5);
    EXPECT_NEAR(b.balance_sum_cur, 8.32, 1e-5);
    EXPECT_NEAR(b.c_alpha, 0.7 / 0.72, 1e-5);
    // The first wall line opens no interval.
    ASSERT_EQ(b.band_factor_count, 2);
    EXPECT_NEAR(b.band_factors[0], 1.0, 1e-5);
    EXPECT_NEAR(b.band_factors[1], 1.2 - 0.2 * 0.7 / 0.72, 1e-5);
}

TEST_F(DiaphragmTest, EqualWeightedSumsLeaveCAlphaZero) {
    line_torsion_factor(storey(), x_loading, y3, 0) = 1.0f;
    const seismic_balance b = calc_seismic_balance(0, x_loading, 0);
    EXPECT_EQ(b.c_alpha, 0.0f);
    ASSERT_EQ(b.band_factor_count, 2);
    EXPECT_EQ(b.band_factors[1], 1.0f);
}

TEST_F(DiaphragmTest, AWallLineWithoutFactorOpensNoBand) {
    line_torsion_factor(storey(), x_loading, y1, 0) = 0.0f;
    const seismic_balance b = calc_seismic_balance(0, x_loading, 0);
    EXPECT_EQ(b.band_factor_count, 1);
    EXPECT_NEAR(b.balance_sum_prev, 0.2 * 18.0, 1e-5);
}

TEST_F(DiaphragmTest, ADirectionWithoutWallLinesIsEmpty) {
    const seismic_balance b = calc_seismic_balance(0, 1, 0);
    EXPECT_EQ(b.balance_sum_p, 0.0f);
    EXPECT_EQ(b.balance_sum_v, 0.0f);
    EXPECT_EQ(b.c_alpha, 0.0f);
    EXPECT_EQ(b.band_factor_count, 0);
}

struct segment_values {
    float multiplier, depth, shear;
};

struct capacity_case {
    std::string name;
    std::function<void()> change;
    double far_node_shift;  // mm in x of node X3-Y3
    int from, to;
    std::vector<segment_values> segments;
    float total, span, largest, tension;
    int hardware;
};

void clear_placements() {
    vkcom.room_count[0] = 0;
}

const capacity_case capacity_cases[] = {
    {"FirstInterval", {}, 0.0, 0, 1, {{1.0f, 6.0f, 11.76f}}, 11.76f, 4.0f, 1.0f, 3.92f, 1},
    {"SecondInterval",
     {},
     0.0,
     1,
     2,
     {{1.0f, 3.0f, 5.88f}, {0.5f, 3.0f, 2.94f}},
     8.82f,
     4.0f,
     1.0f,
     3.92f,
     1},
    // The far side of the half cell is 1 m shorter (node X3-Y3 moved 1 m towards X2).
    {"ShorterFarSide",
     {},
     -1000.0,
     1,
     2,
     {{1.0f, 3.0f, 5.88f}, {0.5f, 2.0f, 1.96f}},
     7.84f,
     4.0f,
     1.0f,
     3.92f,
     1},
    // A far side shorter than 0.1 m leaves the depth alone.
    {"FarSideBelowATenth",
     {},
     -2950.0,
     1,
     2,
     {{1.0f, 3.0f, 5.88f}, {0.5f, 3.0f, 2.94f}},
     8.82f,
     4.0f,
     1.0f,
     3.92f,
     1},
    {"WeakRow",
     [] { place_floor_multiplier(0, 1, 2, 3, 3, 100); },
     0.0,
     1,
     2,
     {{0.1f, 6.0f, 1.176f}},
     1.176f,
     4.0f,
     0.1f,
     0.392f,
     1},
    // The weaker section of two rows decides.
    {"WeakestOfTwoRows",
     [] { place_floor_multiplier(0, 1, 1, 3, 2, 200); },
     0.0,
     0,
     2,
     {{0.2f, 6.0f, 2.352f}},
     2.352f,
     8.0f,
     0.2f,
     1.568f,
     1},
    {"NoPlacement", clear_placements, 0.0, 0, 1, {{0.0f, 0.0f, 0.0f}}, 0.0f, 4.0f, 0.0f, 0.0f, 1},
    // No hardware entry reaches TN1.
    {"StrongFloor",
     [] {
         clear_placements();
         place_floor_multiplier(0, 1, 1, 3, 3, 7000);
     },
     0.0,
     0,
     1,
     {{7.0f, 6.0f, 82.32f}},
     82.32f,
     4.0f,
     7.0f,
     27.44f,
     0},
    // A corner beyond the grid from a damaged file covers the cells up to the grid's last.
    {"CornerBeyondTheGrid",
     [] {
         clear_placements();
         place_floor_multiplier(0, 1, 1, 30000, 3, 2000);
     },
     0.0,
     1,
     2,
     {{2.0f, 6.0f, 23.52f}},
     23.52f,
     4.0f,
     2.0f,
     7.84f,
     1},
    // A placement with a corner below 1 is left out.
    {"CornerZero",
     [] { place_floor_multiplier(0, 0, 1, 3, 3, 100); },
     0.0,
     0,
     1,
     {{1.0f, 6.0f, 11.76f}},
     11.76f,
     4.0f,
     1.0f,
     3.92f,
     1},
    {"NegativeCorner",
     [] { place_floor_multiplier(0, 1, 1, 3, -5, 100); },
     0.0,
     0,
     1,
     {{1.0f, 6.0f, 11.76f}},
     11.76f,
     4.0f,
     1.0f,
     3.92f,
     1},
    // A placement whose second corner lies before its first covers nothing.
    {"ReversedCorners",
     [] { place_floor_multiplier(0, 3, 3, 1, 1, 100); },
     0.0,
     0,
     1,
     {{1.0f, 6.0f, 11.76f}},
     11.76f,
     4.0f,
     1.0f,
     3.92f,
     1},
};

class IntervalCapacity : public DiaphragmTest,
                         public ::testing::WithParamInterface<capacity_case> {};

CASE_TEST(IntervalCapacity, SegmentsOfTheWeakestSection) {
    const capacity_case& c = GetParam();
    if (c.change) c.change();
    move_node(3, 3, c.far_node_shift, 0.0);
    finish();
    interval_capacity_record record;
    ASSERT_EQ(interval_capacity(0, x_loading, c.from, c.to, record),
              static_cast<int>(c.segments.size()));
    for (size_t n = 0; n < c.segments.size(); ++n) {
        EXPECT_NEAR(record.segments[n].multiplier, c.segments[n].multiplier, 1e-5) << n;
        EXPECT_NEAR(record.segments[n].depth, c.segments[n].depth, 1e-5) << n;
        EXPECT_NEAR(record.segments[n].shear, c.segments[n].shear, 1e-4) << n;
    }
    EXPECT_NEAR(record.total_shear, c.total, 1e-4);
    EXPECT_NEAR(record.span, c.span, 1e-5);
    EXPECT_NEAR(record.largest_multiplier, c.largest, 1e-5);
    EXPECT_NEAR(record.required_tension, c.tension, 1e-4);
    EXPECT_EQ(record.hardware, c.hardware);
}

CASE_TABLE(Storey, IntervalCapacity, capacity_cases, case_name());

}  // namespace
}  // namespace vk_test
