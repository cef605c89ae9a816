// The end forces of the bearing walls under their allowable shear and their way down the
// node forces: loading senses, the wall moment, the zone heights, a wall that loses its
// height, and the axial transfers.
#include "calc/horizontal_wall_stresses.h"

#include "model/result_lists.h"
#include "model/storey_result_fields.h"
#include "tests/calc/wall_step_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Places of the five force pairs of a node-force entry.
enum force_field { end_force_field, end_force_2_field, moment_field, seismic_field, wind_field };

// Runs calc_horizontal_wall_stresses on a small timber grid and reads the results back from the
// node-force block. A test places its walls and columns first, then calls place_entries, then runs
// the calculation. A test that needs two storeys calls build again before it places anything.
class HorizontalWallStressTest : public WallStepTest {
protected:
    // One storey of 3.0 m over spans of 1.82 m, 1960 N/m per multiplier, the seismic
    // shear at half the allowable strength in both directions.
    void SetUp() override {
        WallStepTest::SetUp();
        build(1);
    }

    // The spans give grid lines X1 to X4 and Y1 to Y3. The height is written to the whole array,
    // but the seismic ratios are set just for the storeys asked for.
    void build(int storeys) {
        start_walls(storeys, {1.82, 1.82, 1.82}, {1.82, 1.82});
        for (float& height : vkcom.storey_heights.storey_height) height = 3.0f;
        vkcom.wall_capacity_per_multiplier = 1960;
        for (int s = 0; s < storeys; ++s)
            for (int d = 0; d < 2; ++d) seismic_shear_ratio(vkcom.kcal[s], d) = 0.5f;
        // A second build in the same test must start from an empty list, since leftover entries
        // would shift the entry numbers that force() takes.
        entries.clear();
    }

    // A column and a node-force entry at grid node (x, y) of the storey (from 1).
    void column_with_entry(int storey, int x, int y) {
        column(storey, x, y);
        // The storey argument counts from 0 and the record's storey from 1, while x and y count
        // from 1 in both. The braces follow the record's field order, with y before x.
        entries.push_back({static_cast<int16_t>(storey + 1),
                           static_cast<int16_t>(y),
                           static_cast<int16_t>(x),
                           {}});
    }

    // The entries placed, the node grid indexed.
    void place_entries() {
        // The block has to be reserved before the copy writes into it, and the count has to be set
        // before finish() indexes the nodes. A failed reservation leaves this helper through
        // ASSERT_EQ before anything is copied.
        ASSERT_EQ(reserve_node_force_records(static_cast<int>(entries.size())), 0);
        std::copy(entries.begin(), entries.end(), vkcom.node_force_block);
        vkcom.node_force_count = static_cast<int>(entries.size());
        finish();
    }

    // Reads one value of an entry; d is 0 for X and 1 for Y. The fields lie as X/Y pairs in enum
    // order, so moment_field (2) along X is at offset 4 and wind_field (4) along Y at offset 9.
    static float force(int entry, force_field field, int d) {
        return vkcom.node_force_block[entry].values[node_force_horizontal_values + 2 * field + d];
    }

    // Entry numbers in the tests are the order of the column_with_entry calls, since the list is
    // copied to the block unchanged.
    std::vector<node_force_record> entries;
};

// The wall carries 2.5 × 1.96 kN/m × 1.82 m = 8.918 kN. Over its height of 3.0 m that gives a
// couple of 8.918 × 3.0 / 1.82 = 14.7 kN at the two ends, negative at the start node and positive
// at the end node.
TEST_F(HorizontalWallStressTest, AWallPutsOpposedForcesOnItsEnds) {
    bearing_wall_record& wall = bearing_wall(0, 1, 1, 2, 1, 2.5f);
    column_with_entry(0, 1, 1);
    column_with_entry(0, 2, 1);
    place_entries();
    const struct {
        int analysis_case;
        float sign;
    } cases[] = {{0, 1}, {1, 1}, {3, -1}, {2, 1}};
    // The four cases run on the same entries, so forces that added up from run to run would show
    // from the second pass on. Case 2 follows case 3 to show that the reversed X sense does not
    // stay behind.
    for (const auto& c : cases) {
        // Both logs are emptied in each pass, so the two progress lines checked after the loop
        // come from the last run alone.
        clear_warnings();
        Keisan->RichEdit1.clear();
        calc_horizontal_wall_stresses(c.analysis_case);
        EXPECT_NEAR(force(0, end_force_field, 0), -14.7f * c.sign, 1e-4) << c.analysis_case;
        EXPECT_NEAR(force(1, end_force_field, 0), 14.7f * c.sign, 1e-4) << c.analysis_case;
        EXPECT_NEAR(force(0, end_force_2_field, 0), -14.7f * c.sign, 1e-4);
        // The moment is 8.918 × 3.0 / 2 = 13.377 kNm at both ends and, unlike the end forces,
        // keeps its sign when the loading is reversed.
        EXPECT_NEAR(force(0, moment_field, 0), 13.377f, 1e-4);
        EXPECT_NEAR(force(1, moment_field, 0), 13.377f, 1e-4);
        // Half the allowable strength is used, so the seismic end force is 0.5 × 14.7 = 7.35 kN.
        EXPECT_NEAR(force(0, seismic_field, 0), -7.35f * c.sign, 1e-4);
        EXPECT_NEAR(force(1, seismic_field, 0), 7.35f * c.sign, 1e-4);
        EXPECT_FLOAT_EQ(force(1, wind_field, 0), 0);
        EXPECT_FLOAT_EQ(force(1, end_force_field, 1), 0);
    }
    EXPECT_NEAR(wall.allowable_shear, 8.918f, 1e-4);
    // The diagonal force is the resultant of shear and end force: √(8.918² + 14.7²) = 17.194 kN.
    EXPECT_NEAR(wall.diagonal_force, 17.194f, 2e-3);
    EXPECT_NEAR(wall.end_force, 14.7f, 1e-4);
    EXPECT_NEAR(wall.allowable_shear_2, 8.918f, 1e-4);
    EXPECT_NEAR(wall.end_force_2, 14.7f, 1e-4);
    EXPECT_NEAR(wall.seismic_end_force, 7.35f, 1e-4);
    EXPECT_EQ(Keisan->RichEdit1.lines(),
              (std::vector<std::string>{"・ 水平応力の計算", "・ 水平応力の伝達"}));
}

TEST_F(HorizontalWallStressTest, AWallAlongYKeepsItsSenseWhenXIsNegative) {
    bearing_wall(0, 1, 1, 1, 2, 2.5f);
    column_with_entry(0, 1, 1);
    column_with_entry(0, 1, 2);
    place_entries();
    // Case 3 reverses X loading, so a wall along Y keeps the positive sense here; case 4 below is
    // the one that turns it round.
    calc_horizontal_wall_stresses(3);
    EXPECT_NEAR(force(0, end_force_field, 1), -14.7f, 1e-4);
    EXPECT_NEAR(force(1, end_force_field, 1), 14.7f, 1e-4);
    calc_horizontal_wall_stresses(4);
    EXPECT_NEAR(force(0, end_force_field, 1), 14.7f, 1e-4);
}

TEST_F(HorizontalWallStressTest, AWallThatLostItsHeightLeavesNothingBehind) {
    bearing_wall_record& wall = bearing_wall(0, 1, 1, 2, 1, 2.5f);
    // A wind ratio above zero makes the wind end force 3.675 kN in the first run, so the zero
    // expected after the second run proves that it was cleared.
    wind_shear_ratio(vkcom.kcal[0], 0) = 0.25f;
    column_with_entry(0, 1, 1);
    column_with_entry(0, 2, 1);
    place_entries();
    calc_horizontal_wall_stresses(0);
    EXPECT_NEAR(wall.wind_end_force, 14.7f * 0.25f, 1e-4);
    // Without a height the wall has no end forces. The second run has to overwrite both the wall's
    // own results and the node entries filled by the first.
    vkcom.storey_heights.storey_height[0] = 0;
    calc_horizontal_wall_stresses(0);
    for (float value :
         {wall.allowable_shear, wall.diagonal_force, wall.end_force, wall.allowable_shear_2,
          wall.diagonal_force_2, wall.end_force_2, wall.seismic_end_force, wall.wind_end_force})
        EXPECT_FLOAT_EQ(value, 0);
    for (int entry = 0; entry < 2; ++entry)
        for (force_field field :
             {end_force_field, end_force_2_field, moment_field, seismic_field, wind_field})
            EXPECT_FLOAT_EQ(force(entry, field, 0), 0) << entry << " " << field;
}

TEST_F(HorizontalWallStressTest, ZoneHeightsBySideOfTheBoundary) {
    zone_info_area& zones = vkcom.zone_info;
    zones.zone_direction = 0;
    zones.zone_boundary_line = 3;
    zones.zone_records[0].zone_heights[0] = 3.2f;
    zones.zone_records[1].zone_heights[0] = 2.8f;
    const struct {
        bool along_y;
        int start;
        float height;
    } cases[] = {
        {false, 2, 3.2f}, {false, 3, 2.8f}, {false, 0, 3.2f}, {true, 2, 2.8f}, {true, 1, 3.2f}};
    // The table pins where the side changes: between start 2 and 3 for a wall along X, but between
    // 1 and 2 for a wall along Y. The height starts at -1 so that an output left unwritten fails.
    for (const auto& c : cases) {
        float height = -1;
        EXPECT_EQ(zone_storey_height(c.along_y, c.start, 0, 0, height), 0);
        EXPECT_FLOAT_EQ(height, c.height) << c.along_y << " " << c.start;
    }
    // A wall of the zone analysis takes its zone's height.
    zones.zone_analysis_flag = 1;
    bearing_wall_record& wall = bearing_wall(0, 4, 1, 4, 2, 1.0f);
    finish();
    EXPECT_EQ(wall_end_forces(0, wall), 0);
    // With the multiplier 1.0 the length cancels out, leaving 1.96 × 2.8 = 5.488 kN; the storey
    // height of 3.0 m would give 5.88 kN.
    EXPECT_NEAR(wall.end_force, 1.82 * 1.96 * 2.8 / 1.82, 1e-4);
}

TEST_F(HorizontalWallStressTest, ATransferCarriesItsShareOfTheSourceForces) {
    build(2);
    bearing_wall(1, 1, 1, 2, 1, 2.5f);
    column_with_entry(1, 1, 1);
    column_with_entry(1, 2, 1);
    // This column on the lower storey has no wall, so what its entry (number 2) holds must come
    // from the transfer.
    column_with_entry(0, 3, 1);
    place_entries();
    axial_transfer_record transfer{};
    transfer.from_storey = 2;
    transfer.from_y = 1;
    transfer.from_x = 2;
    transfer.to_storey = 1;
    transfer.to_y = 1;
    transfer.to_x = 3;
    // Half of the forces at X2 of the upper storey go to X3 below: 7.35 kN of the end force,
    // 6.6885 kNm of the moment and 3.675 kN of the seismic force.
    transfer.hi = 0.5f;
    result_lists.axial_transfer_table.assign(1, transfer);
    vkcom.axial_transfer_count = 1;
    calc_horizontal_wall_stresses(0);
    EXPECT_NEAR(force(2, end_force_field, 0), 0.5 * 14.7, 1e-4);
    EXPECT_NEAR(force(2, moment_field, 0), 0.5 * 13.377, 1e-4);
    EXPECT_NEAR(force(2, seismic_field, 0), 0.5 * 7.35, 1e-4);
}

}  // namespace
}  // namespace vk_test
