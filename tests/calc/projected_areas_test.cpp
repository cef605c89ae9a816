// The projected areas for wind: from the roof model or, without one, estimated from the
// building's extent; both paths agree on a plain box, and the saved project keeps them.
#include "calc/wall_quantity/projected_areas.h"

#include "calc/calc_steps.h"
#include "calc/zone_snapshots.h"
#include "model/computed_wind_areas.h"
#include "tests/calc/wind_area_model.h"
#include "tests/support/case_table.h"
#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>

namespace vk_test {
namespace {

// The direction is the second index of vkcom.wind_areas, after the set and before the part.
constexpr int x_wind = 0;
constexpr int y_wind = 1;

struct expected_area {
    int set;
    int direction;
    int part;
    double value;
};

// The factor scales all expected values at once, so one table serves with and without the
// surcharge. The message names the failing entry, since the loop alone would not show which one it
// was.
void expect_areas(const std::vector<expected_area>& expected, double factor = 1.0) {
    for (const expected_area& e : expected)
        EXPECT_NEAR(vkcom.wind_areas[e.set][e.direction][e.part], e.value * factor, 1e-3)
            << "set " << e.set << " direction " << e.direction << " part " << e.part;
}

// The two calls together fill both directions of both sets, as the expectations below require.
void estimate_both() {
    estimate_projected_areas(0);
    estimate_projected_areas(1);
}

// The areas as they stand, and 5 % more of each with the surcharge.
void expect_with_and_without_surcharge(const std::function<void()>& find_areas,
                                       const std::vector<expected_area>& expected) {
    for (int surcharge : {0, 1}) {
        // An area already present counts as entered and would be kept, so without clearing, the
        // second pass could not be checked on its own. The surcharge of the last pass stays
        // switched on after the loop.
        clear_wind_areas();
        vkcom.projected_area_surcharge = surcharge;
        find_areas();
        SCOPED_TRACE(surcharge);
        expect_areas(expected, surcharge != 0 ? 1.05 : 1.0);
    }
}

enum class area_path { estimate, roof_model };

// One storey 7.28 x 5.46 m with a penthouse of 2.0 m over x 0-3.64, flat roofs on both;
// the areas come from the building's extent or from the roof model.
class PenthouseBoxTest : public WindAreaTest, public ::testing::WithParamInterface<area_path> {
protected:
    void SetUp() override {
        WindAreaTest::SetUp();
        start_box(1, {3.64, 3.64}, {5.46}, {2.9f}, 5.4f);
        vkcom.penthouse_flag = 1;
        vkcom.storey_heights.penthouse_storey_height = 2.0f;
        // The storey has three X lines and two Y lines; the penthouse covers only the first X span
        // and so has two of each. The node index is rebuilt once all walls stand.
        wall_round(0, 3, 2);
        wall_round(1, 2, 2);
        rebuild_node_index();
        if (GetParam() == area_path::roof_model) {
            vkcom.wind_area_from_roof = 1;
            // The two planes cover the plan side by side: the low roof at 3400 mm from x 3640 on,
            // the penthouse roof at 5400 mm before it.
            add_flat_roof(0, 3640, 0, 7280, 5460, 3400);
            add_flat_roof(1, 0, 0, 3640, 5460, 5400);
        }
        snapshot_zone_models();
    }

    static void find_areas() {
        if (GetParam() == area_path::estimate) return estimate_both();
        // Without this check a roof model that is not recognised would show up only as wrong
        // areas. ASSERT_EQ leaves the function on failure, which works only because it returns
        // void.
        ASSERT_EQ(roof_model_present(), 1);
        calc_steps().calc_projected_areas();
    }
};

// Each area is a width times a height. For X wind the width is 5.46: part 0 is 5.46 × 1.55 =
// 8.463, and the penthouse splits into 5.46 × 0.65 = 3.549 (part 4) and 5.46 × 1.35 = 7.371 (part
// 10). Set 1 has these two in part 9 instead: 3.549 + 7.371 = 10.92. Y wind uses 7.28 for the
// storey and 3.64 for the penthouse.
const std::vector<expected_area> penthouse_box_areas = {
    {0, x_wind, 0, 8.463},  {0, y_wind, 0, 11.284}, {1, x_wind, 0, 8.463}, {1, y_wind, 0, 11.284},
    {0, x_wind, 4, 3.549},  {0, y_wind, 4, 2.366},  {1, x_wind, 4, 0},     {1, y_wind, 4, 0},
    {0, x_wind, 10, 7.371}, {0, y_wind, 10, 4.914}, {1, x_wind, 10, 0},    {1, y_wind, 10, 0},
    {0, x_wind, 9, 0},      {0, y_wind, 9, 0},      {1, x_wind, 9, 10.92}, {1, y_wind, 9, 7.28},
};

CASE_TEST(PenthouseBoxTest, SetZeroKeepsThePenthouseAndSetOneAddsItToTheRoof) {
    expect_with_and_without_surcharge(find_areas, penthouse_box_areas);
    // The last pass ran with the surcharge, so the area left behind is 8.463 × 1.05 = 8.88615.
    EXPECT_NEAR(vkcom.wind_areas[0][x_wind][0], 8.88615, 1e-3);
}

CASE_TEST(PenthouseBoxTest, ATypedAreaStaysAndTheOtherSetIsStillFilled) {
    // The value is entered before any calculation and needs no mark: a nonzero area found at that
    // point is kept.
    vkcom.wind_areas[0][y_wind][0] = 20;
    find_areas();
    EXPECT_FLOAT_EQ(vkcom.wind_areas[0][y_wind][0], 20);
    EXPECT_NEAR(vkcom.wind_areas[1][y_wind][0], 11.284, 1e-3);
}

// The lines after the section's marker line in the written file.
std::vector<std::string> saved_section(const std::string& file_bytes, const char* marker) {
    // The marker must equal a whole line. A missing marker gives an empty list; otherwise the
    // section runs to the next line that starts with "*_" or to the end of the file.
    const std::vector<std::string> lines = split_crlf_lines(file_bytes);
    auto start = std::find(lines.begin(), lines.end(), marker);
    if (start == lines.end()) return {};
    auto end = std::find_if(start + 1, lines.end(),
                            [](const std::string& line) { return line.rfind("*_", 0) == 0; });
    return {start + 1, end};
}

// The values from..to (from 1) of a line of values.
std::string values(const std::string& line, int from, int to) {
    // Words are counted from 1 and joined by single spaces: from "a b c d", 2 to 3 gives "b c". A
    // line that ends early gives fewer words, which the comparison then shows.
    std::istringstream words(line);
    std::string word, picked;
    for (int k = 1; words >> word && k <= to; ++k)
        if (k >= from) picked += (picked.empty() ? "" : " ") + word;
    return picked;
}

CASE_TEST(PenthouseBoxTest, TheSavedProjectCarriesTheAreasAndGivesThemBack) {
    find_areas();
    wind_area_values computed;
    // The whole array is copied before saving, because reading the project writes to vkcom again.
    std::memcpy(computed, vkcom.wind_areas, sizeof computed);
    const std::string path = file("BOX.VKP");
    ASSERT_EQ(write_project_file(path.c_str()), 0);
    const std::string bytes = read_file_bytes(path);
    const std::vector<std::string> areas = saved_section(bytes, "*_KAZEMEN_風見付け面積_*");
    ASSERT_EQ(areas.size(), 3u);
    // Each line after the first holds one set, with X and Y side by side for each part. The last
    // pair is the roof, which is zero in set 0 and 10.92 and 7.28 in set 1.
    EXPECT_EQ(values(areas[1], 7, 18), "8.463 11.284 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(values(areas[2], 7, 18), "8.463 11.284 0 0 0 0 0 0 0 0 10.92 7.28");
    const std::vector<std::string> wind = saved_section(bytes, "*_SOKUDOATU_速度圧_*");
    ASSERT_GE(wind.size(), 2u);
    // The penthouse parts of set 0 are stored in this other section, ordered by direction first:
    // parts 4 and 10 for X, then for Y.
    EXPECT_EQ(values(wind[1], 12, 15), "3.549 7.371 2.366 4.914");
    ASSERT_EQ(read_project_file(path.c_str()), 0);
    expect_wind_areas_near(computed, 1e-4);
}

CASE_TABLE(BothPaths, PenthouseBoxTest,
           vk_test::case_list(area_path::estimate, area_path::roof_model), [](const auto& info) {
               return info.param == area_path::estimate ? "Estimate" : "RoofModel";
           });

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

// The copy is taken by value, so the rows of set 0 stay as they are and the same rows follow with
// set 1.
std::vector<expected_area> in_both_sets(const std::vector<expected_area>& set_zero) {
    std::vector<expected_area> both = set_zero;
    for (expected_area e : set_zero) {
        e.set = 1;
        both.push_back(e);
    }
    return both;
}

// The heights are 1.55 and 1.45 for the upper parts 0 and 1, 1.35 for the lower part 7 and 0.8 for
// the roof. Y wind multiplies them by 7.28, X wind by 5.46; part 7 in Y is 7.28 × 1.35 = 9.828.
const std::vector<expected_area> two_storey_areas = in_both_sets({
    {0, y_wind, 0, 11.284}, {0, y_wind, 7, 9.828}, {0, y_wind, 1, 10.556}, {0, y_wind, 9, 5.824},
    {0, x_wind, 0, 8.463},  {0, x_wind, 7, 7.371}, {0, x_wind, 1, 7.917},  {0, x_wind, 9, 4.368},
});

TEST_F(TwoStoreyBoxTest, EachStoreyGivesItsUpperAndLowerPartAndTheFlatRoofItsRectangle) {
    expect_with_and_without_surcharge(estimate_both, two_storey_areas);
}

TEST_F(TwoStoreyBoxTest, ANonTimberFirstStoreyGetsNoArea) {
    // Only part 0, the upper part of the first storey, drops out; the lower part of the second
    // storey keeps its area.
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
    // The areas are not cleared in between: a roof area left at zero does not count as entered, so
    // the next estimate fills it.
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
    // In Y wind the gable rises 0.8 m at 4 in 10, so each side moves in by 2.0 m: 7.28 wide below,
    // 3.28 above, 5.28 on average. In X wind the eaves at 6.0 m lie 0.2 m below the storey top, so
    // part 1 is 5.46 × 1.25 = 6.825 and the roof takes 5.46 × 1.0.
    expect_areas({{0, y_wind, 1, 10.556},
                  {0, y_wind, 7, 9.828},
                  {0, y_wind, 9, (7.28 - 2.0) * 0.8},
                  {0, x_wind, 1, 6.825},
                  {0, x_wind, 7, 7.371},
                  {0, x_wind, 9, 5.46}});
}

// A change between two calculations of the two-storey box: whether a flat roof of the roof
// program at 7.0 m gives the areas (else they are estimated), what else the box is first
// and what changes.
struct building_change {
    const char* name;
    bool roof_model;
    // Runs before the first calculation, so its effect is already in the areas that the change is
    // compared with.
    std::function<void()> prepare;
    std::function<void()> change;
};

class AreasFollowTheBuilding : public TwoStoreyBoxTest,
                               public ::testing::WithParamInterface<building_change> {
protected:
    void SetUp() override {
        TwoStoreyBoxTest::SetUp();
        if (!GetParam().roof_model) return;
        vkcom.wind_area_from_roof = 1;
        add_flat_roof(1, 0, 0, 7280, 5460, 7000);
    }

    // The areas as a calculation finds them for the building as it stands.
    static void calculate() {
        // The index and the snapshots are renewed on every run because a change may have moved the
        // plan or the heights since the last one.
        rebuild_node_index();
        snapshot_zone_models();
        if (roof_model_present() != 0)
            calc_steps().calc_projected_areas();
        else
            estimate_both();
    }
};

// The areas a calculation worked out follow every height and plan dimension they depend on:
// after a change, the next calculation gives what a first calculation of the changed
// building gives, to the last bit.
CASE_TEST(AreasFollowTheBuilding, TheNextCalculationGivesTheAreasOfTheChangedBuilding) {
    // The second calculation runs without clearing, so it has to replace its own earlier results.
    // Only then are the areas cleared and worked out afresh, and the two results must match with a
    // tolerance of zero.
    GetParam().prepare();
    calculate();
    wind_area_values before;
    std::memcpy(before, vkcom.wind_areas, sizeof before);
    GetParam().change();
    calculate();
    wind_area_values followed;
    std::memcpy(followed, vkcom.wind_areas, sizeof followed);
    // A change that moved nothing would let the comparison below pass without proving anything.
    EXPECT_NE(std::memcmp(before, followed, sizeof before), 0) << "the change moves no area";
    clear_wind_areas();
    calculate();
    expect_wind_areas_near(followed, 0.0);
}

// Returns a reference, so the assignments in the table below write to the project data itself.
storey_heights_area& heights() { return vkcom.storey_heights; }

// The lambdas touch the project data only when a test calls them, after SetUp has built the box.
// The entries under the roof model change plan or storey heights while the roof plane itself
// stays.
const building_change building_changes[] = {
    {"FirstStoreyHeight", false, [] {}, [] { heights().storey_height[0] = 3.5f; }},
    {"SecondStoreyHeight", false, [] {}, [] { heights().storey_height[1] = 3.5f; }},
    {"FirstFloorHeight", false, [] {}, [] { heights().first_floor_height = 0.8f; }},
    {"EavesHeight", false, [] { heights().eaves_height = 6.2f; },
     [] { heights().eaves_height = 6.6f; }},
    {"MaximumHeight", false, [] {}, [] { heights().maximum_height = 7.6f; }},
    {"EavesProjectionX", false, [] {}, [] { heights().eaves_projection_x = 0.6f; }},
    {"EavesProjectionY", false, [] {}, [] { heights().eaves_projection_y = 0.6f; }},
    {"GablePitch", false,
     [] {
         // The gable has to be there from the first calculation, so that the pitch alone makes the
         // difference.
         heights().roof_shape = 1;
         heights().roof_pitch_x = 4;
     },
     [] { heights().roof_pitch_x = 5; }},
    {"SpanX", false, [] {}, [] { vkcom.building_shape.span_lengths_x[1] = 4.55; }},
    {"SpanY", false, [] {}, [] { vkcom.building_shape.span_lengths_y[1] = 6.37; }},
    {"SecondStoreyHeightUnderTheRoofModel", true, [] {},
     [] { heights().storey_height[1] = 3.0f; }},
    {"FirstStoreyHeightUnderTheRoofModel", true, [] {},
     [] { heights().storey_height[0] = 3.1f; }},
    {"SpanXUnderTheRoofModel", true, [] {},
     [] { vkcom.building_shape.span_lengths_x[1] = 3.0; }},
};

// The names become parts of the test names, so they must be unique and hold only letters, digits
// and underscores.
CASE_TABLE(Changes, AreasFollowTheBuilding, building_changes,
           [](const auto& info) { return std::string(info.param.name); });

// An area typed over a worked-out one is the designer's: it stays through a change of the
// building, while the same part of the other set follows.
TEST_F(TwoStoreyBoxTest, AnAreaTypedOverAWorkedOutOneStaysWhenTheBuildingChanges) {
    estimate_both();
    const float worked_out = vkcom.wind_areas[1][x_wind][1];
    vkcom.wind_areas[0][x_wind][1] = 20;
    // After a calculation a nonzero value alone does not tell a typed area from a worked-out one;
    // the mark does.
    mark_wind_area_entered(0, x_wind, 1);
    vkcom.storey_heights.storey_height[1] = 3.5f;
    estimate_both();
    EXPECT_EQ(vkcom.wind_areas[0][x_wind][1], 20.0f);
    EXPECT_GT(vkcom.wind_areas[1][x_wind][1], worked_out);
}

class RoofModelPresentTest : public WindAreaTest {
protected:
    void SetUp() override {
        WindAreaTest::SetUp();
        start_box(1, {3.64}, {3.64}, {2.9f}, 3.4f);
    }

    // Appends a plane to the level and returns it by reference, so a test can alter it afterwards.
    // Three vertices give the triangle (0, 0), (1000, 0), (0, 1000) at height 3400.
    static roof_plane& add_plane(int level, int vertices) {
        roof_storey& roof = vkcom.roof_model[level];
        roof_plane& plane = roof.planes[roof.plane_count++];
        set_plane_vertex_count(plane, vertices);
        for (int i = 0; i < vertices; ++i)
            set_plane_vertex(plane, i, {1000.0 * (i % 2), 1000.0 * (i / 2), 3400});
        return plane;
    }
};

// The planes add up from step to step: a plane with two vertices and one with a NaN coordinate do
// not count, yet they do not stop the sound plane on level 4 from counting. Taking the flag away
// turns the answer back to 0 with all planes still there.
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
