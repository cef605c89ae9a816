// Roof-beam end reactions from their load polygons and the hand-over at beam-on-beam ends,
// on the main program's five roof storeys (storey 1), as its per-storey driver runs them.
#include "calc/roof_load/roof_beam_loads.h"

#include "model/building_model.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"
#include "tests/support/roof_items.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace vk_test {
namespace {

// Builds small roofs by hand, runs wj_yanehari on them and compares the beam-end reactions with
// values worked out on paper. Coordinates are in mm while reactions count load area in square
// metres, so a 2000 x 1000 mm polygon is worth 2.0. A test places struts, beams and polygons
// through the fixture, binds each polygon to one beam, runs the storey and reads the results
// through roof_beam_reaction. Struts decide where load may stay: an end without one hands its
// share to a beam it touches or to its own beam's other end. Two tests go round this path, one
// probing storeys outside the model and one calling move_end_reaction directly.
constexpr int storey = 1;
constexpr double beam_load_tolerance = 1e-6;

using outline = std::vector<model_point>;

class RoofBeamLoads : public ::testing::Test {
protected:
    // The results are cleared separately from the model, so no reaction from an earlier test can
    // satisfy a later one. The active roof model is pointed at the main program's storeys.
    void SetUp() override {
        reset_model(true);
        std::memset(roof_beam_results, 0, sizeof roof_beam_results);
        active_roof_model = {vkcom.roof_model, roof_storey_count};
    }

    static roof_storey& slot() { return vkcom.roof_model[storey]; }

    // A roof beam; returns its index.
    static int add_beam(const model_point& a, const model_point& b, int priority = 0) {
        roof_beam& beam = slot().beams[slot().beam_count];
        set_beam_start(beam, a);
        set_beam_end(beam, b);
        set_beam_transfer_priority(beam, priority);
        // Beams are known by their index from 0, unlike polygons, whose numbers start at 1.
        return slot().beam_count++;
    }
    static void add_strut(double x, double y) {
        set_strut_position(slot().struts[slot().strut_count++], {x, y, 0.0});
    }
    // A load polygon bound to the beam in its next free entry; returns its number.
    static int add_polygon(int beam, const outline& points, int kind = 1) {
        // The polygon is written in place before the count is raised, so the slot at the old count
        // is the free one.
        load_polygon& polygon = slot().load_polygons[slot().load_polygon_count];
        set_polygon_vertex_count(polygon, static_cast<int>(points.size()));
        for (size_t k = 0; k < points.size(); ++k)
            set_polygon_vertex(polygon, static_cast<int>(k), points[k]);
        set_polygon_load_kind(polygon, kind);
        set_polygon_allocated_to(polygon, 1);
        // The raised count is the polygon's number, one more than its index. Beams store this
        // number, and polygon() subtracts the one again.
        const int number = ++slot().load_polygon_count;
        bind_to_beam(slot().beams[beam], number);
        return number;
    }
    static load_polygon& polygon(int number) { return slot().load_polygons[number - 1]; }

    // The beam from (0, 0) to (2000, 0), with struts under the ends asked for.
    static int test_beam(bool strut_at_start = true, bool strut_at_end = true) {
        // An end left without a strut is unsupported unless the test puts another beam there, and
        // its share then moves away.
        if (strut_at_start) add_strut(0.0, 0.0);
        if (strut_at_end) add_strut(2000.0, 0.0);
        return add_beam({0.0, 0.0, 0.0}, {2000.0, 0.0, 0.0});
    }

    static float reaction(int beam, int end, int kind = 1, int component = 0) {
        return roof_beam_reaction(storey, beam, end, component, kind);
    }
    static double total(int beam, int kind = 1) {
        // Added in double, so that summing two float reactions brings in no further rounding
        // against the tolerance.
        return double(reaction(beam, 0, kind)) + reaction(beam, 1, kind);
    }
    static void expect_ends(int beam, double start, double end, int kind = 1) {
        // A polygon's load goes into all three components alike, so each of them must show the
        // same pair of values.
        for (int component = 0; component < 3; ++component) {
            EXPECT_NEAR(reaction(beam, 0, kind, component), start, beam_load_tolerance) << component;
            EXPECT_NEAR(reaction(beam, 1, kind, component), end, beam_load_tolerance) << component;
        }
    }
};

// --- reactions from the allocated polygons ---

struct polygon_case {
    const char* name;
    outline points;
    int kind;
    // Half the polygon's load area in square metres, since each shape in the table is centred
    // along the 2000 mm beam.
    double each_end;
};

class RoofBeamPolygons : public RoofBeamLoads,
                         public ::testing::WithParamInterface<polygon_case> {};

CASE_TEST(RoofBeamPolygons, SplitsTheLoadAreaBetweenTheEnds) {
    const polygon_case& c = GetParam();
    const int beam = test_beam();
    add_polygon(beam, c.points, c.kind);
    EXPECT_EQ(wj_yanehari(storey), 0);
    // Checks the other load kinds for zero as well, so a load booked under the wrong kind fails.
    for (int kind = 1; kind <= roof_load_kind_count; ++kind)
        expect_ends(beam, kind == c.kind ? c.each_end : 0.0, kind == c.kind ? c.each_end : 0.0,
                    kind);
}

// The slope is the hypotenuse of 1000 and 1000 mm, 1414.2 mm, so the true area is 2.828 and each
// end gets 1.414. As a roof (kind 1) the same shape counts its plan area of 2.0, giving 1.0 at
// each end.
const double inclined_area = 2.0 * std::sqrt(2.0);  // 2000 x 1414.2 mm

CASE_TABLE(Cases, RoofBeamPolygons,
           vk_test::case_list(
               polygon_case{"RectangleOnTheBeam", roof_rectangle(0, 0, 2000, 1000), 1, 1.0},
               // Touches nothing: transferred once (the literal rule would give 2.0 at each end).
               polygon_case{"RectangleOffTheBeam", roof_rectangle(0, 500, 2000, 1500), 1, 1.0},
               polygon_case{"KindThreeOnTheBeam", roof_rectangle(0, 0, 2000, 1000), 3, 1.0},
               // Rising 1000 mm over 1000 mm: the true area for a floor, the plan area for a roof.
               polygon_case{"InclinedFloor",
                            {{0, 0, 0}, {2000, 0, 0}, {2000, 1000, 1000}, {0, 1000, 1000}},
                            2,
                            inclined_area / 2.0},
               polygon_case{"InclinedRoof",
                            {{0, 0, 0}, {2000, 0, 0}, {2000, 1000, 1000}, {0, 1000, 1000}},
                            1,
                            1.0}),
           case_name());

TEST_F(RoofBeamLoads, APolygonStraddlingTheBeamGivesBothSidesTheirShare) {
    const int beam = test_beam();
    // 1000 x 1000 mm, 400 mm of it below the beam, centred on it.
    add_polygon(beam, roof_rectangle(500, -400, 1500, 600));
    wj_yanehari(storey);
    // The area is 1.0 and its middle lies at x = 1000, half-way along the beam. Counting only the
    // larger side would give 0.3 at each end.
    expect_ends(beam, 0.5, 0.5);
    // Off-centre, the sides still add up to the whole.
    add_polygon(beam, roof_rectangle(0, -700, 500, 300), 2);
    wj_yanehari(storey);
    EXPECT_NEAR(total(beam, 2), 0.5, beam_load_tolerance);
    // The second polygon has an area of 0.5 centred at x = 250, so the start takes 1750/2000 of
    // it, 0.4375, and the end 0.0625. It is of kind 2, which keeps it apart from the first
    // polygon's results of kind 1.
    EXPECT_NEAR(reaction(beam, 0, 2), 0.5 * 1750.0 / 2000.0, beam_load_tolerance);
}

TEST_F(RoofBeamLoads, AStoreysBeamsAreRebuiltFromScratchAndOtherStoreysKept) {
    const int beam = test_beam();
    add_polygon(beam, roof_rectangle(0, 0, 2000, 1000));
    // A marker in the next storey's results; it must survive both runs, which may clear only their
    // own storey.
    roof_beam_results[0][storey + 1][0].component_0_reactions[0] = 7.0f;
    wj_yanehari(storey);
    // The second run must replace the first one's results: adding to them would give 2.0 at each
    // end.
    wj_yanehari(storey);
    expect_ends(beam, 1.0, 1.0);
    EXPECT_EQ(roof_beam_results[0][storey + 1][0].component_0_reactions[0], 7.0f);
}

// --- which polygons take part ---

struct filter_case {
    const char* name;
    int state;
    int kind;
    int bound_number;  // 0: the polygon's own number
};

class RoofBeamPolygonFilter : public RoofBeamLoads,
                              public ::testing::WithParamInterface<filter_case> {};

CASE_TEST(RoofBeamPolygonFilter, TakesOnlyPolygonsInUse) {
    const filter_case& c = GetParam();
    // A polygon counts if its state is not 1, its kind lies in 1 to 11 and its beam refers to it
    // by a valid number. Each case in the table breaks one of these at most, so a failure points
    // to a single condition.
    const bool counts = c.state != 1 && c.kind >= 1 && c.kind <= 11 && c.bound_number == 0;
    const int beam = test_beam();
    add_polygon(beam, roof_rectangle(0, 0, 2000, 1000), c.kind);
    set_polygon_state(polygon(1), c.state);
    // Replaces the number that add_polygon bound in entry 0. The beam then refers to no existing
    // polygon, as only number 1 exists, and the lookup must skip it rather than index the table
    // with it.
    if (c.bound_number != 0) set_beam_allocated_polygon(slot().beams[beam], 0, c.bound_number);
    wj_yanehari(storey);
    for (int kind = 1; kind <= roof_load_kind_count; ++kind)
        expect_ends(beam, counts && kind == c.kind ? 1.0 : 0.0,
                    counts && kind == c.kind ? 1.0 : 0.0, kind);
}

CASE_TABLE(Cases, RoofBeamPolygonFilter,
           vk_test::case_list(filter_case{"InUse", 0, 1, 0}, filter_case{"StateTwo", 2, 1, 0},
                              filter_case{"Freed", 1, 1, 0}, filter_case{"FloorListZero", 0, 0, 0},
                              filter_case{"FloorListTwelve", 0, 12, 0},
                              filter_case{"NumberBeyondTheCount", 0, 1, 2},
                              filter_case{"NumberBeyondTheTable", 0, 1, 600},
                              filter_case{"NegativeNumber", 0, 1, -3}),
           case_name());

TEST_F(RoofBeamLoads, APolygonWithoutVerticesCarriesNothing) {
    const int beam = test_beam();
    // The vertices stay in the record; only the count is set to 0, so the count alone must keep
    // the polygon out.
    set_polygon_vertex_count(polygon(add_polygon(beam, roof_rectangle(0, 0, 2000, 1000))), 0);
    wj_yanehari(storey);
    expect_ends(beam, 0.0, 0.0);
}

struct zone_case {
    const char* name;
    int current;
    double each_end;  // zone 0 polygon 1000 x 2000 mm, zone 1 polygon 1000 x 1000 mm
};

class RoofBeamZones : public RoofBeamLoads, public ::testing::WithParamInterface<zone_case> {};

CASE_TEST(RoofBeamZones, AZoneRunTakesOnlyItsPolygons) {
    const int beam = test_beam();
    add_polygon(beam, roof_rectangle(0, 0, 2000, 2000));
    // The first polygon stays in zone 0 and gives 2.0 at each end; this one is put in zone 1 and
    // gives 1.0.
    set_polygon_zone(polygon(add_polygon(beam, roof_rectangle(0, 0, 2000, 1000))), 1);
    // The current zone counts from 1 while a polygon's zone counts from 0: run 1 takes zone 0, run
    // 2 takes zone 1, and 0 stands for the whole building, 2.0 + 1.0 = 3.0.
    current_zone = GetParam().current;
    wj_yanehari(storey);
    expect_ends(beam, GetParam().each_end, GetParam().each_end);
}

CASE_TABLE(Cases, RoofBeamZones,
           vk_test::case_list(zone_case{"WholeBuilding", 0, 3.0}, zone_case{"ZoneOne", 1, 2.0},
                              zone_case{"ZoneTwo", 2, 1.0}),
           case_name());

TEST_F(RoofBeamLoads, AStoreyOutsideTheModelComputesNothing) {
    // The results table has room for storeys beyond the model's last one, so a marker can stand
    // there and show whether an outside run wrote or cleared anything.
    roof_beam_results[0][roof_storey_count][0].component_0_reactions[0] = 7.0f;
    for (int outside : {-1, roof_storey_count, roof_beam_result_storeys})
        EXPECT_EQ(wj_yanehari(outside), 0);
    EXPECT_EQ(roof_beam_results[0][roof_storey_count][0].component_0_reactions[0], 7.0f);
    // The reader accepts this storey because it checks against the results table, not the model.
    // An index out of range for component, kind, end or beam gives 0 instead.
    EXPECT_EQ(roof_beam_reaction(roof_storey_count, 0, 0, 0, 1), 7.0f);
    for (int component : {-1, 3})
        EXPECT_EQ(roof_beam_reaction(roof_storey_count, 0, 0, component, 1), 0.0f);
    EXPECT_EQ(roof_beam_reaction(roof_storey_count, 0, 0, 0, 12), 0.0f);
    EXPECT_EQ(roof_beam_reaction(roof_storey_count, 0, 2, 0, 1), 0.0f);
    EXPECT_EQ(roof_beam_reaction(roof_storey_count, roof_item_capacity, 0, 0, 1), 0.0f);
}

// --- the hand-over ---

TEST_F(RoofBeamLoads, AnEndWithoutSupportGivesItsShareToTheSupportedEnd) {
    // No other beam touches the free end, so its 1.0 joins the 1.0 at the strut end and the full
    // 2.0 arrives there.
    const int beam = test_beam(true, false);
    add_polygon(beam, roof_rectangle(0, 0, 2000, 1000));
    wj_yanehari(storey);
    expect_ends(beam, 2.0, 0.0);
}

class RoofBeamOnBeam : public RoofBeamLoads, public ::testing::WithParamInterface<double> {};

CASE_TEST(RoofBeamOnBeam, AnEndOnAnotherBeamsSpanMovesOntoItsEnds) {
    const double x = GetParam();
    const int carrier = test_beam();
    // Beam 2 from 3 mm beside the carrier up to a strut, loaded 1000 x 1000 mm.
    add_strut(x, 1003.0);
    // The 3 mm gap still counts as touching the carrier. Both beams have priority 0, so resting on
    // a span needs no higher priority, unlike meeting at beam ends.
    const int resting = add_beam({x, 3.0, 0.0}, {x, 1003.0, 0.0});
    add_polygon(resting, roof_rectangle(x, 3, x + 1000, 1003));
    wj_yanehari(storey);
    EXPECT_NEAR(reaction(resting, 0), 0.0, beam_load_tolerance);
    EXPECT_NEAR(reaction(resting, 1), 0.5, beam_load_tolerance);
    // The point load 0.5 at the plan distance of the end from the carrier's start.
    const double a = std::hypot(x, 3.0) / 2000.0;
    // The distance is measured to the resting end itself, 3 mm beside the carrier. For x = 1000
    // that gives a = 0.50000225 instead of 0.5, a difference just large enough to exceed the
    // tolerance. For x = 500 the carrier gets about 0.375 and 0.125.
    for (int component = 0; component < 3; ++component) {
        EXPECT_NEAR(reaction(carrier, 0, 1, component), 0.5 * (1.0 - a), beam_load_tolerance);
        EXPECT_NEAR(reaction(carrier, 1, 1, component), 0.5 * a, beam_load_tolerance);
    }
}

CASE_TABLE(Places, RoofBeamOnBeam, vk_test::case_list(1000.0, 500.0));

struct priority_case {
    const char* name;
    int priority;
    double each_lower_beam;
    double strut_end;
};

class RoofBeamPriority : public RoofBeamLoads,
                         public ::testing::WithParamInterface<priority_case> {};

CASE_TEST(RoofBeamPriority, AFreeEndPassesItsShareOnlyToBeamsOfLowerPriority) {
    const priority_case& c = GetParam();
    // Two beams meeting at (1000, 0), each on a strut at its far end.
    add_strut(0.0, 0.0);
    add_strut(2000.0, 0.0);
    const int left = add_beam({0, 0, 0}, {1000, 0, 0});
    const int right = add_beam({1000, 0, 0}, {2000, 0, 0});
    // The loaded beam's free end touches both; its other end stands on a strut.
    add_strut(1000.0, 2000.0);
    // The polygon's 2.0 splits into 1.0 at each end. With priority 5 the free end's 1.0 is shared
    // between the two lower beams, 0.5 each. With priority 0 no beam there is lower, so the share
    // goes to the strut end, which then holds 2.0.
    const int loaded = add_beam({1000, 0, 0}, {1000, 2000, 0}, c.priority);
    add_polygon(loaded, roof_rectangle(1000, 0, 2000, 2000));
    wj_yanehari(storey);
    EXPECT_NEAR(reaction(loaded, 0), 0.0, beam_load_tolerance);
    EXPECT_NEAR(reaction(loaded, 1), c.strut_end, beam_load_tolerance);
    // Compared as totals, because the inner ends of these beams stand on no strut either and the
    // split between their ends is not the point here. The polygon is bound to the loaded beam
    // alone, so whatever they hold was handed over.
    EXPECT_NEAR(total(left), c.each_lower_beam, beam_load_tolerance);
    EXPECT_NEAR(total(right), c.each_lower_beam, beam_load_tolerance);
}

CASE_TABLE(Cases, RoofBeamPriority,
           vk_test::case_list(priority_case{"PriorityZero", 0, 0.0, 2.0},
                              priority_case{"PriorityFive", 5, 0.5, 1.0}),
           case_name());

TEST_F(RoofBeamLoads, ATargetWithoutPlanLengthTakesNothingYetTheEndIsCleared) {
    // A vertical beam standing at the loaded beam's free end.
    const int vertical = add_beam({1000, 0, 0}, {1000, 0, 1000});
    add_strut(1000.0, 2000.0);
    const int loaded = add_beam({1000, 0, 0}, {1000, 2000, 0}, 5);
    add_polygon(loaded, roof_rectangle(1000, 0, 2000, 2000));
    wj_yanehari(storey);
    // The free end's 1.0 is not sent back to the strut end, which keeps only its own 1.0; a beam
    // with no target at all would show 2.0 there.
    expect_ends(loaded, 0.0, 1.0);
    expect_ends(vertical, 0.0, 0.0);
}

TEST_F(RoofBeamLoads, MoveEndReactionIsAPointLoadOnTheSlopedTarget) {
    roof_beam target{};
    // 3000 mm along, 4000 mm up: 5000 mm true length.
    set_beam_start(target, {0, 0, 0});
    set_beam_end(target, {3000, 0, 4000});
    end_force_totals source{};
    source.component_1_reactions[1] = 2.0f;
    end_force_totals dest{};
    // Half of the source's 2.0 is moved, that is 1.0. The position is taken in plan, 750/3000 =
    // 0.25, so the near end gets 0.75 and the far end 0.25; the true length would give 0.15.
    EXPECT_EQ(move_end_reaction({750, 0, 0}, target, source, dest, 1, 0.5), 0);
    EXPECT_NEAR(dest.component_1_reactions[0], 0.75, beam_load_tolerance);
    EXPECT_NEAR(dest.component_1_reactions[1], 0.25, beam_load_tolerance);
    EXPECT_EQ(dest.component_0_reactions[0], 0.0f);
}

}  // namespace
}  // namespace vk_test
