// The bearing-wall step as the calculation runs it: its results published into the storey
// results of the case, the height check, repeated runs and the project file.
#include "calc/wall_quantity/bearing_wall_step.h"

#include "model/project_file.h"
#include "model/storey_result_fields.h"
#include "tests/calc/wall_step_model.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace vk_test {
namespace {

// The tests build a small building in the shared model, run calc_bearing_walls and read what it
// left in the storey results of vkcom.kcal through the field accessors. The building is made
// afresh for each case, so a test changes its inputs after two_storey_building and before the run.
// Where warnings are checked, the log is emptied just before the run, so that only lines of the
// step are counted.
class BearingWallStepTest : public WallStepTest {
protected:
    // Two storeys of 2.9 and 2.8 m over X1-X3 x Y1-Y2 (1.82 m spans), first floor 0.5 m,
    // eaves 6.2 m, every area entered, bearing walls round each storey: multiplier 2.5
    // along X, 1.0 along Y.
    static void two_storey_building() {
        start_walls(2, {1.82, 1.82}, {1.82});
        vkcom.storey_heights.storey_height[1] = 2.8f;
        // 0.5 + 2.9 + 2.8 = 6.2 m, so the building as built passes the height check.
        vkcom.storey_heights.eaves_height = 6.2f;
        vkcom.storey_heights.maximum_height = 7.2f;
        enter_wind_areas(10);
        vkcom.storey_heights.floor_areas.storey_area[0] = 60;
        vkcom.storey_heights.floor_areas.storey_area[1] = 40;
        for (int storey = 0; storey < 2; ++storey) {
            bearing_wall(storey, 1, 1, 3, 1, 2.5f);
            bearing_wall(storey, 1, 2, 3, 2, 2.5f);
            bearing_wall(storey, 1, 1, 1, 2, 1.0f);
            bearing_wall(storey, 3, 1, 3, 2, 1.0f);
        }
        finish();
    }

    static int height_warnings() {
        const std::vector<std::string> lines = warnings();
        // Whole lines are compared, so the run of spaces inside the text has to match too.
        return static_cast<int>(std::count(
            lines.begin(), lines.end(), "入力警告               軒高と合計の高さが合ってません。"));
    }
};

TEST_F(BearingWallStepTest, TheStoreyHeightsMustAddUpToTheEavesHeight) {
    const struct {
        float eaves;
        int expected;
    } cases[] = {{7.56f, 1}, {7.50f, 0}, {4.84f, 1}};
    // The heights add up to 6.2 m. Eaves of 7.56 and 4.84 m are 1.36 m off, above and below, and
    // give one warning each; 7.50 m is 1.30 m off and gives none.
    for (const auto& c : cases) {
        two_storey_building();
        vkcom.storey_heights.eaves_height = c.eaves;
        clear_warnings();
        EXPECT_EQ(calc_bearing_walls(), 0);
        EXPECT_EQ(height_warnings(), c.expected) << c.eaves;
        // The published total comes from the storey heights, so it stays 6.2 m whatever eaves
        // height was entered.
        EXPECT_FLOAT_EQ(total_height(vkcom.kcal[0]), 6.2f);
    }
}

TEST_F(BearingWallStepTest, PublishesTheStoreyQuantities) {
    two_storey_building();
    clear_warnings();
    calc_bearing_walls();
    // Each unexpected warning becomes a failure of its own that shows its text.
    for (const std::string& line : warnings()) ADD_FAILURE() << line;
    for (int storey = 0; storey < 2; ++storey) {
        storey_result_record& r = vkcom.kcal[storey];
        // Two walls of 3.64 m at multiplier 2.5 make 18.2 m along X; two of 1.82 m at 1.0 make
        // 3.64 m along Y.
        EXPECT_NEAR(existing_wall_length(r, 0), 18.2, 1e-5);
        EXPECT_NEAR(existing_wall_length(r, 1), 3.64, 1e-5);
        EXPECT_NEAR(existing_strength(r, 0), 18.2 * 1.96, 1e-4);
        EXPECT_NEAR(unreduced_wall_length(r, 1), 3.64, 1e-5);
        // Line strengths are in N and their indices count from 0, while the storey strength above
        // is in kN. Line Y2 has 3.64 x 2.5 = 9.1 m at 1960 N/m, line X3 1.82 m.
        EXPECT_NEAR(line_strength(r, 0, 1), 9.1 * 1960, 0.01);
        EXPECT_NEAR(line_strength(r, 1, 2), 1.82 * 1960, 0.01);
        // The walls follow the outline only: 2 x (3.64 + 1.82) = 10.92 m, which leaves no interior
        // length.
        EXPECT_NEAR(exterior_length(r), 10.92, 1e-5);
        EXPECT_NEAR(interior_length(r), 0, 1e-5);
    }
    EXPECT_NEAR(art46_ratio(vkcom.kcal[0]), 0.29, 1e-6);
    EXPECT_NEAR(art46_ratio(vkcom.kcal[1]), 0.15, 1e-6);
    // The ratio 0.29 times the 60 m2 entered for the first storey.
    EXPECT_NEAR(required_quake_length(vkcom.kcal[0]), 17.4, 1e-5);
    EXPECT_NEAR(projected_area(vkcom.kcal[1], 0), 20, 1e-6);
}

TEST_F(BearingWallStepTest, StoreysAboveTheTimberPartShiftTheRatiosAndAFourthStoreyHasNone) {
    const struct {
        int storeys, lower_storeys, penthouse_as_fourth;
        // Both rows draw on the series 0.46, 0.34, 0.18 of three storeys. One storey below the
        // timber part makes the two timber storeys the second and third, so they start at 0.34; a
        // penthouse counted as fourth storey leaves the first three as they are and gets 0 itself.
        float expected[4];
    } cases[] = {{2, 1, 0, {0.34f, 0.18f, 0, 0}}, {3, 0, 1, {0.46f, 0.34f, 0.18f, 0}}};
    for (const auto& c : cases) {
        two_storey_building();
        vkcom.kai = c.storeys;
        vkcom.zone_info.storey_number_offset = c.lower_storeys;
        vkcom.penthouse_flag = vkcom.penthouse_as_fourth = c.penthouse_as_fourth;
        calc_bearing_walls();
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_NEAR(art46_ratio(vkcom.kcal[slot]), c.expected[slot], 1e-6)
                << c.storeys << " slot " << slot;
    }
}

TEST_F(BearingWallStepTest, ASecondRunGivesTheSameStoreyResults) {
    two_storey_building();
    calc_bearing_walls();
    std::vector<storey_result_record> first(vkcom.kcal, vkcom.kcal + storey_result_slots);
    calc_bearing_walls();
    // Comparing the bytes of all slots also covers fields without an accessor here, and shows up a
    // sum that went on from the first run instead of starting at zero.
    EXPECT_EQ(
        std::memcmp(first.data(), vkcom.kcal, sizeof(storey_result_record) * storey_result_slots),
        0);
}

TEST_F(BearingWallStepTest, AnEarlierRunsResultsOfAnotherBuildingAreCleared) {
    two_storey_building();
    calc_bearing_walls();
    // Only the storey count changes. The walls of the second storey stay in their tables, so its
    // results must become zero because the storey is no longer part of the building.
    vkcom.kai = 1;
    calc_bearing_walls();
    EXPECT_FLOAT_EQ(existing_wall_length(vkcom.kcal[1], 0), 0);
    EXPECT_FLOAT_EQ(art46_ratio(vkcom.kcal[1]), 0);
    EXPECT_FLOAT_EQ(exterior_length(vkcom.kcal[1]), 0);
}

TEST_F(BearingWallStepTest, TheProjectFileKeepsThePublishedResults) {
    two_storey_building();
    calc_bearing_walls();
    // Copied before the reset, which would otherwise take away the values to compare with. The
    // third slot lies above the two storeys.
    const std::vector<storey_result_record> computed(vkcom.kcal, vkcom.kcal + 3);
    TempFolder folder;
    const std::string path = folder.file("walls.VKP");
    ASSERT_EQ(write_project_file(path.c_str()), 0);
    reset_model(true);
    ASSERT_EQ(read_project_file(path.c_str()), 0);
    for (int slot = 0; slot < 3; ++slot) {
        storey_result_record& read = vkcom.kcal[slot];
        storey_result_record expected = computed[slot];
        for (int d = 0; d < 2; ++d) {
            EXPECT_NEAR(existing_wall_length(read, d), existing_wall_length(expected, d), 1e-4);
            EXPECT_NEAR(existing_strength(read, d), existing_strength(expected, d), 1e-4);
            EXPECT_NEAR(projected_area(read, d), projected_area(expected, d), 1e-4);
            // Line strengths are in N and run to thousands, for example 9.1 x 1960 = 17836, hence
            // the wider tolerance.
            EXPECT_NEAR(line_strength(read, d, 0), line_strength(expected, d, 0), 0.1);
            EXPECT_NEAR(line_unreduced_strength(read, d, 0),
                        line_unreduced_strength(expected, d, 0), 0.1);
            EXPECT_EQ(line_wall_flag(read, d, 0), line_wall_flag(expected, d, 0));
        }
        EXPECT_NEAR(art46_ratio(read), art46_ratio(expected), 1e-6);
        EXPECT_NEAR(required_quake_length(read), required_quake_length(expected), 1e-4);
        EXPECT_NEAR(floor_area(read), floor_area(expected), 1e-4);
        EXPECT_NEAR(exterior_length(read), exterior_length(expected), 1e-4);
        EXPECT_NEAR(total_height(read), total_height(expected), 1e-5);
    }
    // Guards against a comparison of zeros with zeros, which would pass above without anything
    // having been kept.
    EXPECT_GT(art46_ratio(vkcom.kcal[0]), 0);
}

}  // namespace
}  // namespace vk_test
