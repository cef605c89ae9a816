// End forces of members under stretch, point and diagram loads, checked against hand-worked
// statics (standard beam tables and the reactions adding up to the load).
#include "calc/roof_load/end_forces.h"

#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

// Checks end-force calculations by building a load, running it through the calculation and
// comparing the six members of the ou_dt with hand-worked numbers. Closed-form loads go straight
// to their own functions, while diagrams are lists of corners that load_diagram_end_forces turns
// into forces and may lengthen on the way, so the tests hand it a local list. In the two main
// tables the reactions are also added up against the load, a check that does not depend on the
// expected forces. The geometry underneath, polygon area and the crossing of two segments, is
// tested at the end.
constexpr double force_tolerance = 1e-6;

// EXPECT rather than ASSERT lets one run show every member that is off. The default tolerance just
// leaves room for expected values rounded to six decimals, such as 13.333333 for 40/3.
void expect_end_forces(const ou_dt& actual, const ou_dt& expected, double within = force_tolerance) {
    EXPECT_NEAR(actual.cb, expected.cb, within);
    EXPECT_NEAR(actual.ca, expected.ca, within);
    EXPECT_NEAR(actual.qb, expected.qb, within);
    EXPECT_NEAR(actual.qa, expected.qa, within);
    EXPECT_NEAR(actual.mo, expected.mo, within);
    EXPECT_NEAR(actual.dl, expected.dl, within);
}

// A stretch of intensities y0 to y1 on a span l.
in_dt stretch(double l, double start, double length, double y0, double y1 = 0.0) {
    // With y1 left at 0 the uniform and triangle functions have only y0 to go by, so y0 is the
    // peak even where the load rises: stretch(3, 0, 3, 6) as a rising triangle weighs 6 × 3 / 2 =
    // 9, with 6 of it carried at the end.
    return stretch_load(1.0, l, start, length, y0, y1);
}

// The position comes before the span here but after it in point_load. Both are doubles, so a
// swapped pair would still compile.
in_dt point(double p, double at, double l) {
    return point_load(p, l, at);
}

struct closed_form_case {
    const char* name;
    // Held as a call, so that rows using different load functions fit one table and the
    // calculation runs inside the test body.
    std::function<ou_dt()> forces;
    ou_dt expected;
    double total_load;
};

class ClosedForm : public ::testing::TestWithParam<closed_form_case> {};

CASE_TEST(ClosedForm, GivesTheTabulatedEndForcesAndBalancesTheLoad) {
    const closed_form_case& c = GetParam();
    const ou_dt forces = c.forces();
    expect_end_forces(forces, c.expected);
    // The reaction at the start, qa, is negative and the one at the end, qb, positive, so their
    // difference is the whole load. For the point at a quarter that is 2.5 - (-7.5) = 10.
    EXPECT_NEAR(forces.qb - forces.qa, c.total_load, force_tolerance) << "reactions carry the load";
}

// The values run cb, ca, qb, qa, mo, dl: fixed-end moments and reactions with the end before the
// start, then moment and EI times deflection at mid-span of the simple beam. For 10 at 1 on a span
// of 4 the moments are 10 × 1² × 3 / 4² = 1.875 and 10 × 1 × 3² / 4² = 5.625, and mo is 2.5 × 2 =
// 5. The trapezoid from 1 to 4 is a uniform 1 plus a triangle of 3, so qb = 1.5 + 3 = 4.5. A
// stretch without length or a member without span must give zeros, not a division by zero.
CASE_TABLE(Loads, ClosedForm,
           vk_test::case_list(
               closed_form_case{"uniform_over_the_span",
                                [] { return partial_uniform_load_end_forces(stretch(3, 0, 3, 2)); },
                                {1.5, -1.5, 3, -3, 2.25, 2.109375},
                                6},
               closed_form_case{"point_at_a_quarter",
                                [] { return point_load_end_forces(point(10, 1, 4)); },
                                {1.875, -5.625, 2.5, -7.5, 5.0, 9.166667},
                                10},
               closed_form_case{"point_at_mid_span",
                                [] { return point_load_end_forces(point(10, 2, 4)); },
                                {5, -5, 5, -5, 10, 13.333333},
                                10},
               closed_form_case{"point_at_the_start",
                                [] { return point_load_end_forces(point(10, 0, 4)); },
                                {0, 0, 0, -10, 0, 0},
                                10},
               closed_form_case{"rising_triangle",
                                [] { return rising_triangle_end_forces(stretch(3, 0, 3, 6)); },
                                {2.7, -1.8, 6, -3, 3.375, 3.1640625},
                                9},
               closed_form_case{"falling_triangle",
                                [] { return falling_triangle_end_forces(stretch(3, 0, 3, 6)); },
                                {1.8, -2.7, 3, -6, 3.375, 3.1640625},
                                9},
               closed_form_case{"partial_uniform",
                                [] { return partial_uniform_load_end_forces(stretch(4, 1, 1, 2)); },
                                {0.697917, -1.135417, 0.75, -1.25, 1.5, 2.375},
                                2},
               closed_form_case{"trapezoid",
                                [] { return trapezoid_end_forces(stretch(3, 0, 3, 1, 4)); },
                                {2.1, -1.65, 4.5, -3, 2.8125, 2.636719},
                                7.5},
               closed_form_case{"trapezoid_down_to_zero_is_the_falling_triangle",
                                [] { return trapezoid_end_forces(stretch(3, 0, 3, 6, 0)); },
                                {1.8, -2.7, 3, -6, 3.375, 3.1640625},
                                9},
               closed_form_case{"triangle_of_no_length",
                                [] { return rising_triangle_end_forces(stretch(3, 1, 0, 6)); },
                                {},
                                0},
               closed_form_case{"member_of_no_span",
                                [] { return partial_uniform_load_end_forces(stretch(0, 0, 3, 2)); },
                                {},
                                0}),
           vk_test::case_name());

// A diagram on the member from 0 to member_end.
struct diagram_case {
    const char* name;
    load_diagram diagram;
    double member_end;
    ou_dt expected;
};

class LoadDiagram : public ::testing::TestWithParam<diagram_case> {};

CASE_TEST(LoadDiagram, SumsItsStretchesAndPointLoads) {
    const diagram_case& c = GetParam();
    // The calculation can insert a corner into the list it is given, and the parameter is const,
    // so it works on a copy.
    load_diagram diagram = c.diagram;
    // Taken before the call, so that the load compared below is that of the diagram as the case
    // gives it.
    const double load = diagram_area(diagram);
    ou_dt forces;
    ASSERT_EQ(load_diagram_end_forces(diagram, 1.0, 0.0, c.member_end, 0.0, forces), 0);
    expect_end_forces(forces, c.expected);
    EXPECT_NEAR(forces.qb - forces.qa, load, force_tolerance) << "reactions carry the load";
}

// A diagram height 1 from `start` to `end`, base first.
load_diagram band(double start, double end) {
    return {{start, 0, 0}, {end, 0, 0}, {end, 1, 0}, {start, 1, 0}};
}

// Load past a member end still counts in full: the band to 3.02 on a member of 3 gives 1.520022 +
// 1.499978 = 3.02, its whole area. Nearly all of the extra 0.02 goes to the near support, while
// the far one is slightly relieved, from 1.5 to 1.499978. Overhanging the start swaps the sizes of
// the two ends and leaves mo and dl alone. The sloped top from 1 to 2 is a uniform 1 plus a
// triangle of 1, hence qb = 1.5 + 1 = 2.5.
CASE_TABLE(
    Diagrams, LoadDiagram,
    vk_test::case_list(diagram_case{"rectangle_is_the_uniform_load",
                                    {{0, 0}, {3, 0}, {3, 2}, {0, 2}},
                                    3,
                                    {1.5, -1.5, 3, -3, 2.25, 2.109375}},
                       diagram_case{"sloped_top",
                                    {{0, 0}, {3, 0}, {3, 2}, {0, 1}},
                                    3,
                                    {1.2, -1.05, 2.5, -2, 1.6875, 1.582031}},
                       diagram_case{"triangle_of_a_hip",
                                    {{0, 0}, {3.64, 0}, {1.82, 1.82}},
                                    3.64,
                                    {1.255952, -1.255952, 1.6562, -1.6562, 2.009523, 2.662537}},
                       diagram_case{"just_within_the_end",
                                    band(0, 3.005),
                                    3,
                                    {0.749987, -0.75, 1.505004, -1.499996, 1.124994, 1.054680}},
                       diagram_case{"overhanging_the_end",
                                    band(0, 3.02),
                                    3,
                                    {0.749933, -0.75, 1.520022, -1.499978, 1.124967, 1.054650}},
                       // The mirror image of the overhang at the end.
                       diagram_case{"overhanging_the_start",
                                    band(-0.02, 3),
                                    3,
                                    {0.75, -0.749933, 1.499978, -1.520022, 1.124967, 1.054650}}),
    vk_test::case_name());

// Load falling from 1 at the start to 0 at the end, given with a sloped base: the reactions
// of the falling triangle (1/3 and 2/3 of the load), a fifth of a millimetre of flat start
// aside.
TEST(LoadDiagram, ASlopedStartGainsAFlatBaseInTheCallersList) {
    // The base climbs from 0 to 1 under a level top at 1, which leaves a height of 1 at the start
    // and 0 at the end. Only the first corner has a third value, so a 7 in the new corner must
    // have come from there.
    load_diagram diagram{{0, 0, 7}, {3, 1, 0}, {0, 1, 0}};
    ou_dt forces;
    ASSERT_EQ(load_diagram_end_forces(diagram, 1.0, 0, 3, 0, forces), 0);
    // The flat start of 0.0002 shifts the forces a little from the exact triangle, hence 1e-3
    // instead of the usual tolerance. The moments are 1 × 3² / 30 = 0.3 and 1 × 3² / 20 = 0.45.
    EXPECT_NEAR(forces.qb, 0.5, 1e-3);
    EXPECT_NEAR(forces.qa, -1.0, 1e-3);
    EXPECT_NEAR(forces.cb, 0.3, 1e-3);
    EXPECT_NEAR(forces.ca, -0.45, 1e-3);
    // Stops the test here if no corner was added, before diagram[1] is read as the new one.
    ASSERT_EQ(diagram.size(), 4u);
    EXPECT_DOUBLE_EQ(diagram[1].x, 0.0002);
    EXPECT_DOUBLE_EQ(diagram[1].y, 0.0);
    EXPECT_DOUBLE_EQ(diagram[1].z, 7.0) << "the third value goes with the copy";
}

// A beam carrying a uniform load that starts inside the span, given with a sloped base (so
// that the diagram gains its flat start), and a point load: the simple-beam moment and
// deflection at mid-span of the two together, worked by hand.
struct sloped_base_case {
    const char* name;
    double span;
    load_diagram diagram;
    double point, at;
    double mo, dl;  // M(l/2); EI times the deflection at l/2
};

class SlopedBaseWithPointLoad : public ::testing::TestWithParam<sloped_base_case> {};

CASE_TEST(SlopedBaseWithPointLoad, GivesTheMidSpanMomentAndDeflection) {
    const sloped_base_case& c = GetParam();
    load_diagram diagram = c.diagram;
    ou_dt forces;
    ASSERT_EQ(load_diagram_end_forces(diagram, 1.0, 0.0, c.span, 0.0, forces), 0);
    // The case keeps its own untouched list, which gives the count from before the call.
    ASSERT_EQ(diagram.size(), c.diagram.size() + 1) << "the flat start was inserted";
    // Adds the point load's forces onto those of the diagram, so mo and dl below are sums over
    // both loads.
    add_end_forces(forces, point_load_end_forces(point(c.point, c.at, c.span)));
    EXPECT_NEAR(forces.mo, c.mo, 1e-3);
    EXPECT_NEAR(forces.dl, c.dl, 1e-3);
}

// q = 2 from 1 to 3 on a 4 m span and 3 at mid-span: M max = 1.5 q + P = 6 at mid-span,
// EI δ = 4.75 (the load) + P l³/48 = 4. q = 2 from 1.5 to 4 on 5 m and 4 at 1 m: the load
// gives R = 2.25 and M(2.5) = 2.25 × 2.5 - 2 × 1² / 2 = 4.625, the point R = 0.8 and
// M(2.5) = 2; EI δ = 11.450521 + P a (3 l² - 4 a²) / 48 = 5.916667.
CASE_TABLE(Beams, SlopedBaseWithPointLoad,
           vk_test::case_list(sloped_base_case{"symmetric_with_the_point_at_mid_span",
                                               4,
                                               {{1, 0}, {3, 0.5}, {3, 2.5}, {1, 2}},
                                               3,
                                               2,
                                               6.0,
                                               8.75},
                              sloped_base_case{"towards_the_end_with_the_point_near_the_start",
                                               5,
                                               {{1.5, 0}, {4, 0.5}, {4, 2.5}, {1.5, 2}},
                                               4,
                                               1,
                                               6.625,
                                               17.367188}),
           vk_test::case_name());

// Half the multiplier must halve all six values of the 3 by 2 rectangle, mid-span moment and
// deflection included: 2.25 becomes 1.125.
TEST(LoadDiagram, TheMultiplierScalesEveryForce) {
    load_diagram diagram{{0, 0}, {3, 0}, {3, 2}, {0, 2}};
    ou_dt forces;
    ASSERT_EQ(load_diagram_end_forces(diagram, 0.5, 0, 3, 0, forces), 0);
    expect_end_forces(forces, {0.75, -0.75, 1.5, -1.5, 1.125, 1.0546875});
}

TEST(LoadDiagram, NoLoadWithoutAMemberOrAnArea) {
    struct refused {
        load_diagram diagram;
        double x1;
    };
    // The first diagram is a line without area on a real member, the second a triangle of area 3
    // on a member from 0 to 0.
    for (const refused& r : {refused{{{0, 0}, {3, 0}}, 3}, refused{{{0, 0}, {3, 0}, {3, 2}}, 0}}) {
        load_diagram diagram = r.diagram;
        // Filled with ones so that the zeros expected below prove that a refused call clears the
        // result and does not just leave it alone.
        ou_dt forces{1, 1, 1, 1, 1, 1};
        EXPECT_EQ(load_diagram_end_forces(diagram, 1.0, 0, r.x1, 0, forces), -1);
        expect_end_forces(forces, {});
    }
}

// The second list is the first one backwards, which would turn the sign of a plain signed area.
// Both must give 3.64 × 1.82 / 2 = 3.3124.
TEST(DiagramArea, IsPositiveWhicheverWayRound) {
    EXPECT_NEAR(diagram_area({{0, 0}, {3.64, 0}, {1.82, 1.82}}), 3.3124, force_tolerance);
    EXPECT_NEAR(diagram_area({{1.82, 1.82}, {3.64, 0}, {0, 0}}), 3.3124, force_tolerance);
}

struct crossing_case {
    const char* name;
    plane_point p1, p2, s1, s2;
    // 0 for parallel lines, otherwise 1, plus 2 when the crossing lies outside s1-s2 and plus 4
    // when it lies outside p1-p2. Outside both is therefore 1 + 2 + 4 = 7.
    int code;
    plane_point crossing;
};

class SegmentCrossing : public ::testing::TestWithParam<crossing_case> {};

CASE_TEST(SegmentCrossing, NamesWhereTheCrossingLies) {
    const crossing_case& c = GetParam();
    // Matches no expected crossing, so a call that returns the right code without writing the
    // point still fails.
    plane_point out{-99, -99};
    EXPECT_EQ(segment_crossing(c.p1, c.p2, c.s1, c.s2, out), c.code);
    // Parallel lines have no crossing to compare, and what the call leaves in the point is not
    // checked.
    if (c.code == 0) return;
    EXPECT_NEAR(out.x, c.crossing.x, force_tolerance);
    EXPECT_NEAR(out.y, c.crossing.y, force_tolerance);
}

// A crossing beyond a segment is still reported, as the point where the extended lines meet: x = 1
// and y = 12 meet at (1, 12) although the first pair stops at y = 10. A shared end point counts as
// within both.
CASE_TABLE(Cases, SegmentCrossing,
           vk_test::case_list(
               crossing_case{"parallel", {0, 0}, {0, 10}, {1, 0}, {1, 10}, 0, {}},
               crossing_case{"within_both", {1, 0}, {1, 10}, {0, 2}, {4, 2}, 1, {1, 2}},
               crossing_case{"at_an_end_of_both", {1, 0}, {1, 10}, {1, 0}, {4, 5}, 1, {1, 0}},
               crossing_case{
                   "outside_the_first_pair", {1, 0}, {1, 10}, {0, 12}, {4, 12}, 5, {1, 12}},
               crossing_case{"outside_the_segment", {1, 0}, {1, 10}, {2, 2}, {4, 2}, 3, {1, 2}},
               crossing_case{"outside_both", {1, 0}, {1, 10}, {2, 12}, {4, 12}, 7, {1, 12}}),
           vk_test::case_name());

}  // namespace
