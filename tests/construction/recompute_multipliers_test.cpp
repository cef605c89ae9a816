// Recomputing every make-up: which entries and values change, and which stay as they were.
#include "construction/recompute_multipliers.h"

#include "model/wall_list_fields.h"
#include "tests/construction/floor_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace vk_test {
namespace {

// Boards 1 and 2, each with a surface-sheathed wall face, a wall make-up, a floor face and
// a floor make-up of its own number over it.
void fill_two_of_each() {
    // The two chains share no entry, so a change to board 1 has no path to the make-ups numbered
    // 2. The comparison of changed and unchanged entries depends on this separation.
    for (int number = 1; number <= 2; ++number) {
        fill_board(number);
        fill_face(number, wall_kind_surface, number);
        fill_wall_spec(number, number);
        fill_floor_face(number, number);
        fill_floor_spec(number, number);
    }
}

// Copies the first 11 floats of an entry. A copy is needed because the next recompute writes into
// the same list entries, and a pointer would then show the new values.
std::vector<float> derived_values(spec_list_kind kind, int number) {
    const float* floats = list_entry(kind, number).floats;
    return std::vector<float>(floats, floats + 11);
}

TEST(RecomputeMultipliers, ABoardChangesEveryMakeUpOverItAndNoOther) {
    start_construction_model(2);
    fill_two_of_each();
    // This first run sets the baseline, so a later difference comes from the edited board and not
    // from values being filled for the first time.
    ASSERT_EQ(recompute_spec_multipliers(), 0);
    const std::vector<float> walls[] = {derived_values(spec_list_kind::wall_spec, 1),
                                        derived_values(spec_list_kind::wall_spec, 2)};
    const std::vector<float> floors[] = {derived_values(spec_list_kind::floor_spec, 1),
                                         derived_values(spec_list_kind::floor_spec, 2)};
    // Guards against a hollow comparison: if nothing had been computed, the snapshots could match
    // or differ without saying anything about the board.
    EXPECT_GT(floors[0][floor_spec_face_derived], 0.0f);
    EXPECT_GT(walls[0][wall_spec_face_derived_1 + 1], 0.0f);

    list_entry(spec_list_kind::board, 1).floats[board_ixy] = 0.6f;
    EXPECT_EQ(recompute_spec_multipliers(), 0);
    EXPECT_NE(derived_values(spec_list_kind::wall_spec, 1), walls[0]);
    EXPECT_NE(derived_values(spec_list_kind::floor_spec, 1), floors[0]);
    // Entry 2 may be recomputed as well, but from the same input, so it must come out with exactly
    // equal floats.
    EXPECT_EQ(derived_values(spec_list_kind::wall_spec, 2), walls[1]);
    EXPECT_EQ(derived_values(spec_list_kind::floor_spec, 2), floors[1]);
}

TEST(RecomputeMultipliers, LeavesTheSpareEntryAndTheExtraStoreyValues) {
    start_construction_model(1);
    fill_two_of_each();
    spec_list_entry& spare_wall = spec_list(spec_list_kind::wall_spec)[99];
    spec_list_entry& spare_floor = spec_list(spec_list_kind::floor_spec)[99];
    // The spare entries become copies of make-ups in use, so their contents alone give no reason
    // to skip them. The copies are taken before the recompute, and the 7.5 marks would show up a
    // run that wrote there.
    spare_wall = list_entry(spec_list_kind::wall_spec, 1);
    spare_floor = list_entry(spec_list_kind::floor_spec, 1);
    spare_wall.floats[3] = 7.5f;
    spare_floor.floats[2] = 7.5f;
    const spec_list_entry wall_before = spare_wall;
    const spec_list_entry floor_before = spare_floor;
    spec_list_entry& wall = list_entry(spec_list_kind::wall_spec, 1);
    // 3.25 and 4.25 have exact float values, so plain equality is enough to show that they were
    // left as typed.
    wall.floats[wall_spec_extra_face_derived] = 3.25f;
    wall.floats[wall_spec_extra_adopted] = 4.25f;

    recompute_spec_multipliers();
    // Compares the whole entry byte by byte, so a change in a text or integer field would be
    // caught as well.
    EXPECT_EQ(std::memcmp(&spare_wall, &wall_before, sizeof wall_before), 0);
    EXPECT_EQ(std::memcmp(&spare_floor, &floor_before, sizeof floor_before), 0);
    EXPECT_EQ(wall.floats[wall_spec_extra_face_derived], 3.25f);
    EXPECT_EQ(wall.floats[wall_spec_extra_adopted], 4.25f);
}

TEST(RecomputeMultipliers, AFloorEntryOnARoofFaceEndsWithTheRoofResult) {
    start_construction_model(1);
    fill_floor_board(1);
    fill_floor_face(1, 1).ints[floor_face_joists] = 1;
    // The same face 1 is filled as a joisted floor and then turned into a roof face, so the
    // make-up over it must end with the roof value.
    make_roof_face(1).floats[floor_face_roof_pitch] = 4.0f;
    // Plants an old value beside the adopted multiplier; the recompute has to replace it with 0.
    fill_floor_spec(1, 1).floats[floor_spec_adopted + 1] = 6.0f;
    recompute_spec_multipliers();
    EXPECT_TRUE(near_relative(floor_spec_value(1, floor_spec_face_derived), 0.845897f / 1.96f));
    // 0.845897 / 1.96 is about 0.4316 for the face, and the adopted value lies 0.5 above it, at
    // about 0.9316.
    EXPECT_TRUE(near_relative(floor_spec_value(1, floor_spec_adopted), 0.5f + 0.845897f / 1.96f));
    EXPECT_EQ(floor_spec_value(1, floor_spec_adopted + 1), 0.0f);
}

}  // namespace
}  // namespace vk_test
