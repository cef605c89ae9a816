// The roof framing of a roof block carried onto the members of its storey.
// R1: one storey, X and Y lines at 0, 2000, 4000 mm; columns at the four corners; beams along
// Y on X1 and X3 (Y1 to Y3) and along X on Y1 (X1 to X3). Roof block 1: struts A (0, 2000),
// B (4000, 2000) and C (1000, 10), all at 3000; a roof beam from A to B (priority 0) carries
// polygon 1 (4 m2 north of it, kind 1); strut C carries polygon 2 (2 m2, kind 1).
#include "calc/roof_load/roof_floor_transfer.h"

#include "tests/calc/roof_transfer_model.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace vk_test {
namespace {

constexpr double transfer_tolerance = 1e-4;
constexpr int roof_block = 1;  // the roof block and storey number of R1

using outline = std::vector<model_point>;

struct strut_result_values {
    bool present;
    float value;  // each of the three results
};

struct r1_expectation {
    double men_x1_y1;  // MEN[0] of the corners
    double men_x3_y1;
    double men_x1_y3;
    double men_x3_y3;
    double y_beam_x1;  // roof_load_areas[0]
    double y_beam_x3;
    double x_beam_y1;
    strut_result_values strut_a;
    strut_result_values strut_b;
    strut_result_values strut_c;
};

struct r1_case {
    const char* name;
    void (*change)();  // applied to the R1 roof before the transfer
    r1_expectation expected;
};

class RoofFloorTransfer : public RoofTransferTest {
public:
    static void start_r1() {
        start_walls(1, {2.0, 2.0}, {2.0, 2.0});
        vkcom.storey_heights.first_floor_height = 0;
        vkcom.storey_heights.storey_height[0] = 3.0f;
        for (int x : {1, 3})
            for (int y : {1, 3}) column(0, x, y);
        add_plan_beam(0, 1, 1, 1, 3);
        add_plan_beam(0, 3, 1, 3, 3);
        add_plan_beam(0, 1, 1, 3, 1);
    }

    static void r1_roof() {
        add_strut(roof_block, {0, 2000, 3000}, {});
        add_strut(roof_block, {4000, 2000, 3000}, {});
        const int beam_polygon = add_polygon(roof_block, roof_rectangle(0, 2000, 4000, 3000), 1, 1);
        add_roof_beam(roof_block, {0, 2000, 3000}, {4000, 2000, 3000}, 0, {beam_polygon});
        const int strut_polygon = add_polygon(roof_block, roof_rectangle(500, 0, 1500, 2000), 1, 2);
        add_strut(roof_block, {1000, 10, 3000}, {strut_polygon});
    }

    static roof_strut& strut(int index) { return block(roof_block).struts[index]; }
    static void move_strut(int index, double x, double y) {
        set_strut_position(strut(index), {x, y, 3000});
    }
    // Strut C alone, at index 0.
    static void remove_struts_a_and_b() {
        roof_storey& slot = block(roof_block);
        slot.struts[0] = slot.struts[2];
        slot.strut_count = 1;
    }

    static void expect_strut(int index, const strut_result_values& expected, const char* name) {
        if (!expected.present) return;
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(strut_result(strut(index), c), expected.value, transfer_tolerance)
                << name << " result " << c;
    }
};

class RoofFloorCases : public RoofFloorTransfer, public ::testing::WithParamInterface<r1_case> {};

CASE_TEST(RoofFloorCases, PlacesStrutLoadsAndRoofBeamReactionsOnTheMembers) {
    const r1_case& c = GetParam();
    start_r1();
    r1_roof();
    c.change();
    prepare();
    ASSERT_EQ(Veda_Jido(roof_block), 0);

    const r1_expectation& e = c.expected;
    EXPECT_NEAR(roof_men(1, 1), e.men_x1_y1, transfer_tolerance);
    EXPECT_NEAR(roof_men(3, 1), e.men_x3_y1, transfer_tolerance);
    EXPECT_NEAR(roof_men(1, 3), e.men_x1_y3, transfer_tolerance);
    EXPECT_NEAR(roof_men(3, 3), e.men_x3_y3, transfer_tolerance);
    EXPECT_NEAR(beam_at(1, 1, 1, 3)->roof_load_areas[0], e.y_beam_x1, transfer_tolerance);
    EXPECT_NEAR(beam_at(3, 1, 3, 3)->roof_load_areas[0], e.y_beam_x3, transfer_tolerance);
    EXPECT_NEAR(beam_at(1, 1, 3, 1)->roof_load_areas[0], e.x_beam_y1, transfer_tolerance);
    const int c_index = block(roof_block).strut_count - 1;
    if (c_index == 2) {
        expect_strut(0, e.strut_a, "A");
        expect_strut(1, e.strut_b, "B");
    }
    expect_strut(c_index, e.strut_c, "C");
}

// The roof beam's 2.0 at each end stands 1999 mm along the Y beams; strut C's 2.0 stands
// 999 mm along the X beam.
const r1_expectation r1_whole = {2.501, 1.5, 0.9995,       0.9995,       2.0,
                                 2.0,   2.0, {true, 2.0f}, {true, 2.0f}, {true, 2.0f}};
const r1_expectation r1_without_strut_c = {
    1.0005, 1.0005, 0.9995, 0.9995, 2.0, 2.0, 0.0, {true, 2.0f}, {true, 2.0f}, {true, 0.0f}};

using R1 = RoofFloorTransfer;

CASE_TABLE(
    Cases, RoofFloorCases,
    vk_test::case_list(
        r1_case{"R1", [] {}, r1_whole},
        r1_case{"StrutThirtyMillimetresFromTheBeam", [] { R1::move_strut(2, 1000, 30); }, r1_whole},
        r1_case{"StrutFurtherFromTheBeam", [] { R1::move_strut(2, 1000, 30.5); },
                r1_without_strut_c},
        // A strut position from a damaged roof file is carried by no member.
        r1_case{"StrutPositionNotANumber",
                [] {
                    const double nan = std::numeric_limits<double>::quiet_NaN();
                    R1::move_strut(2, nan, nan);
                },
                r1_without_strut_c},
        r1_case{"StrutPolygonBelowTheSmallestArea",
                [] {
                    const outline small = roof_rectangle(500, 0, 509, 10);
                    for (int k = 0; k < 4; ++k)
                        set_polygon_vertex(R1::polygon(roof_block, 2), k, small[k]);
                },
                r1_without_strut_c},
        // Neither roof-beam end rests on anything: its reactions stay at its ends and are
        // dropped.
        r1_case{"WithoutStrutsUnderTheRoofBeam",
                R1::remove_struts_a_and_b,
                {1.5005, 0.4995, 0.0, 0.0, 0.0, 0.0, 2.0, {}, {}, {true, 2.0f}}},
        // The beam end on the support line along X1 takes the whole 4.0, through no strut.
        r1_case{"SupportLineUnderTheRoofBeamEnd",
                [] {
                    R1::remove_struts_a_and_b();
                    R1::add_support_line(roof_block, {0, 0, 3000}, {0, 4000, 3000}, {});
                },
                {2.001 + 1.5005, 0.4995, 1.999, 0.0, 4.0, 0.0, 2.0, {}, {}, {true, 2.0f}}},
        // Strut C 3 mm from the corner (X1, Y1) rests on both beams that start there: half
        // each, only on their end nodes.
        r1_case{"StrutAtABeamEnd",
                [] { R1::move_strut(2, 0, 3); },
                {1.0005 + 0.9995 + 0.9995,
                 1.0005 + 0.0005,
                 0.9995 + 0.0005,
                 0.9995,
                 2.0,
                 2.0,
                 0.0,
                 {true, 2.0f},
                 {true, 2.0f},
                 {true, 2.0f}}},
        r1_case{"StrutPolygonOfZoneOneInZoneOne",
                [] {
                    set_polygon_zone(R1::polygon(roof_block, 2), 1);
                    current_zone = 1;
                },
                r1_without_strut_c},
        // In zone 2 the roof beam's polygon of zone 0 drops out.
        r1_case{
            "StrutPolygonOfZoneOneInZoneTwo",
            [] {
                set_polygon_zone(R1::polygon(roof_block, 2), 1);
                current_zone = 2;
            },
            {1.5005, 0.4995, 0.0, 0.0, 0.0, 0.0, 2.0, {true, 0.0f}, {true, 0.0f}, {true, 2.0f}}}),
    case_name());

TEST_F(RoofFloorTransfer, EmptyBlockClearsEveryRoofLoadOfTheStorey) {
    start_r1();
    add_plan_bearing_wall(0, 1, 3, 3, 3);
    add_plan_wall(0, 1, 3, 3, 3);
    prepare();
    for (int k = 1; k <= 11; ++k) {
        for (int i = 0; i < 3; ++i) *roof_load_area(vkcom.g_h[0][i], k) = 9.0f;
        *roof_load_area(vkcom.w_h[0][0], k) = 9.0f;
        *roof_load_area(vkcom.k_h[0][0], k) = 9.0f;
    }
    ASSERT_EQ(Veda_Jido(roof_block), 0);
    for (int k = 1; k <= 11; ++k) {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(*roof_load_area(vkcom.g_h[0][i], k), 0.0f) << k;
        EXPECT_EQ(*roof_load_area(vkcom.w_h[0][0], k), 0.0f) << k;
        EXPECT_EQ(*roof_load_area(vkcom.k_h[0][0], k), 0.0f) << k;
    }
}

// T2's framing: X lines at 0, 2000, 4000 and Y lines at 0, 4000; storeys of 3.0 m from the
// ground; storey 1 with columns at all nodes but (X2, Y1), a beam along Y1 from X1 to X3 and
// two along Y2; storey 2 with columns at all six nodes and two beams along each of Y1 and Y2.
// Roof block 2 has a support line over each of Y1 and Y2 carrying the half of the plan on
// its side.
TEST_F(RoofFloorTransfer, SupportLinesOfTheUpperStoreyReachItsBeams) {
    start_walls(2, {2.0, 2.0}, {4.0});
    vkcom.storey_heights.first_floor_height = 0;
    vkcom.storey_heights.storey_height[0] = 3.0f;
    vkcom.storey_heights.storey_height[1] = 3.0f;
    for (int y : {1, 2})
        for (int x : {1, 2, 3}) {
            if (x != 2 || y != 1) column(0, x, y);
            column(1, x, y);
            if (x < 3) add_plan_beam(1, x, y, x + 1, y);
        }
    add_plan_beam(0, 1, 1, 3, 1);
    add_plan_beam(0, 1, 2, 2, 2);
    add_plan_beam(0, 2, 2, 3, 2);
    const int south = add_polygon(2, roof_rectangle(0, 0, 4000, 2000), 1, 3);
    const int north = add_polygon(2, roof_rectangle(0, 2000, 4000, 4000), 1, 3);
    add_support_line(2, {0, 0, 6000}, {4000, 0, 6000}, {south});
    add_support_line(2, {0, 4000, 6000}, {4000, 4000, 6000}, {north});
    prepare();

    ASSERT_EQ(Veda_Jido(2), 0);
    for (int y : {1, 2}) {
        EXPECT_NEAR(roof_men(1, y, 1), 2.0, transfer_tolerance) << y;
        EXPECT_NEAR(roof_men(2, y, 1), 4.0, transfer_tolerance) << y;
        EXPECT_NEAR(roof_men(3, y, 1), 2.0, transfer_tolerance) << y;
        for (int x : {1, 2})
            EXPECT_NEAR(storey_beam(1, x, y, x + 1, y).roof_load_areas[0], 4.0, transfer_tolerance) << x;
    }
    EXPECT_NEAR(roof_men(1, 1), 0.0, transfer_tolerance);
    EXPECT_EQ(support_line_leaks, 0);
}

}  // namespace
}  // namespace vk_test
