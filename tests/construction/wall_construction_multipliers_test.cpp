// The multipliers of a wall make-up: the faces recomputed, summed per storey, the input
// multiplier added and reduced by the opening factor; storeys of concrete below, the
// extra storey and references that reach nothing.
#include "construction/wall_construction_multipliers.h"

#include "construction/sheathed_wall.h"
#include "tests/construction/construction_model.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

namespace vk_test {
namespace {

// Reads a field of wall make-up 1 afresh on each call, so a value planted before an update and the
// one left after it go through the same path. List entries count from 1 here, while
// update_wall_spec_multipliers counts from 0: its argument 0 is this make-up.
float spec_value(int field) {
    return list_entry(spec_list_kind::wall_spec, 1).floats[field];
}

struct MakeUpCase {
    const char* what;
    int storeys;
    // With 2 the first storey is of concrete and takes nothing from the faces; with 1 the faces
    // count from the first storey up.
    int structure_kind;
    // Changes the surface-sheathed make-up 1 over face 1 over board 1; may be empty.
    std::function<void()> change;
    // Expected face-derived and adopted multipliers of storeys 1-3.
    std::vector<float> derived;
    // Must be as long as derived, whose length alone decides how many storeys are checked. Each
    // value is (derived + 1.5) * 0.5, so a make-up whose faces give 0 still adopts 0.75, and one
    // face gives (0.841316 + 1.5) * 0.5 = 1.170658.
    std::vector<float> adopted;
};

TEST(WallConstructionMultipliers, FacesSummedAndAdoptedPerStorey) {
    const float single = 0.841316f;
    const float between_post = 0.914116f;
    const MakeUpCase cases[] = {
        {"one face over one storey of 2.8 m", 1, 1, {}, {single}, {(single + 1.5f) * 0.5f}},
        {"both faces 0",
         3,
         1,
         [] { fill_wall_spec(1, 0, 0); },
         {0.0f, 0.0f, 0.0f},
         {0.75f, 0.75f, 0.75f}},
        {"the same face twice",
         1,
         1,
         [] { fill_wall_spec(1, 1, 1); },
         {2.0f * single},
         {(2.0f * single + 1.5f) * 0.5f}},
        {"face number 150", 1, 1, [] { fill_wall_spec(1, 150); }, {0.0f}, {0.75f}},
        {"face number -3 beside face 1",
         1,
         1,
         [] { fill_wall_spec(1, -3, 1); },
         {single},
         {(single + 1.5f) * 0.5f}},
        {"a concrete first storey", 2, 2, {}, {0.0f, single}, {0.75f, (single + 1.5f) * 0.5f}},
        {"a between-post face",
         2,
         1,
         [] {
             // The board is resized as well as the face kind changed, so 0.914116 belongs to a
             // between-post face with a board of 910 x 2730, not to the kind alone.
             fill_board(1, 910.0f, 2730.0f);
             fill_face(1, wall_kind_between_post, 1);
         },
         {between_post, between_post},
         {(between_post + 1.5f) * 0.5f, (between_post + 1.5f) * 0.5f}},
    };
    // Each case starts from a new model, since the make-up lives in the global vkcom. The change
    // comes after the standard make-up and before the update, so that it overrides what was filled
    // in and is seen by the calculation.
    for (const MakeUpCase& c : cases) {
        start_construction_model(c.storeys);
        vkcom.building_shape.structure_kind = c.structure_kind;
        fill_surface_make_up();
        if (c.change) c.change();
        ASSERT_EQ(update_wall_spec_multipliers(0), 0) << c.what;
        for (size_t storey = 0; storey < c.derived.size(); ++storey) {
            EXPECT_TRUE(near_relative(spec_value(wall_spec_face_derived_1 + int(storey)),
                                      c.derived[storey], 1e-4))
                << c.what << " storey " << storey + 1;
            EXPECT_TRUE(near_relative(spec_value(wall_spec_adopted_1 + int(storey)),
                                      c.adopted[storey], 1e-4))
                << c.what << " storey " << storey + 1;
        }
    }
}

TEST(WallConstructionMultipliers, ConcreteFirstStoreyKeepsTheFacesFirstSlotEmpty) {
    start_construction_model(2);
    vkcom.building_shape.structure_kind = 2;
    fill_surface_make_up();
    // A leftover value in the concrete storey's slot: the test passes only if the update writes 0
    // over it, not if it merely skips the storey.
    list_entry(spec_list_kind::wall_face, 1).floats[wall_face_multiplier_1] = 5.0f;
    ASSERT_EQ(update_wall_spec_multipliers(0), 0);
    EXPECT_EQ(face_multiplier(1, 0), 0.0f);
    EXPECT_TRUE(near_relative(face_multiplier(1, 1), 0.841316));
}

// Two ordinary storeys and an extra one: the face keeps the extra storey in its third slot, while
// the make-up has separate fields for it. The expected 1.177843 is 0.841316 * 2.8 / 2.0, and the
// adopted value is (1.177843 + 1.5) * 0.5 = 1.338921.
TEST(WallConstructionMultipliers, ExtraStoreyGoesToItsOwnFields) {
    // A flag of 5 from a file counts as one extra storey, like 1.
    for (int flag : {1, 5}) {
        start_construction_model(2, 2.0f);
        vkcom.penthouse_flag = flag;
        fill_surface_make_up();
        spec_list_entry& entry = list_entry(spec_list_kind::wall_spec, 1);
        // Markers in the make-up's third-storey fields. They must still be 9 afterwards, which
        // shows that the extra storey is not written there as if it were storey 3.
        entry.floats[wall_spec_face_derived_1 + 2] = 9.0f;
        entry.floats[wall_spec_adopted_1 + 2] = 9.0f;
        ASSERT_EQ(update_wall_spec_multipliers(0), 0);
        EXPECT_TRUE(near_relative(face_multiplier(1, 2), 1.177843)) << flag;
        // A flag of 5 taken as a number of storeys would reach beyond the third slot; 0 here shows
        // that just one was added.
        EXPECT_EQ(face_multiplier(1, 3), 0.0f) << flag;
        EXPECT_TRUE(near_relative(spec_value(wall_spec_extra_face_derived), 1.177843)) << flag;
        EXPECT_TRUE(near_relative(spec_value(wall_spec_extra_adopted), 1.338921)) << flag;
        EXPECT_EQ(spec_value(wall_spec_face_derived_1 + 2), 9.0f) << flag;
        EXPECT_EQ(spec_value(wall_spec_adopted_1 + 2), 9.0f) << flag;
        EXPECT_TRUE(near_relative(spec_value(wall_spec_face_derived_1 + 1), 0.841316)) << flag;
    }
}

// Here the third slot belongs to an ordinary storey, so its result goes to the third-storey field,
// and the extra storey's fields keep the values planted in them.
TEST(WallConstructionMultipliers, WithoutAnExtraStoreyItsFieldsAreKept) {
    start_construction_model(3);
    fill_surface_make_up();
    spec_list_entry& entry = list_entry(spec_list_kind::wall_spec, 1);
    entry.floats[wall_spec_extra_face_derived] = 4.0f;
    entry.floats[wall_spec_extra_adopted] = 4.5f;
    ASSERT_EQ(update_wall_spec_multipliers(0), 0);
    EXPECT_EQ(spec_value(wall_spec_extra_face_derived), 4.0f);
    EXPECT_EQ(spec_value(wall_spec_extra_adopted), 4.5f);
    EXPECT_TRUE(near_relative(spec_value(wall_spec_face_derived_1 + 2), 0.841316));
}

TEST(WallConstructionMultipliers, FaceWithoutBoardsIsClearedAndNotComputed) {
    start_construction_model(1);
    fill_surface_make_up();
    spec_list_entry& face = list_entry(spec_list_kind::wall_face, 1);
    face.ints[wall_face_board_1] = 0;
    // Old multipliers in each slot, so that clearing can be told from leaving the face alone.
    for (int storey = 0; storey < storey_slot_count; ++storey)
        face.floats[wall_face_multiplier_1 + storey] = 3.0f;
    // A face without boards is no error: the update still returns 0, and the make-up adopts (0 +
    // 1.5) * 0.5 = 0.75.
    ASSERT_EQ(update_wall_spec_multipliers(0), 0);
    for (int storey = 0; storey < storey_slot_count; ++storey)
        EXPECT_EQ(face_multiplier(1, storey), 0.0f);
    EXPECT_FLOAT_EQ(spec_value(wall_spec_adopted_1), 0.75f);
}

TEST(WallConstructionMultipliers, EntriesOutsideTheListChangeNothing) {
    start_construction_model(1);
    fill_surface_make_up();
    std::vector<char> before(sizeof vkcom.wall_floor_spec_tables);
    std::memcpy(before.data(), &vkcom.wall_floor_spec_tables, before.size());
    // One index below the list and two above it; 99 is already outside, as the index counts from
    // 0. Both functions must refuse them with -1 before writing, which the byte comparison of the
    // whole table area confirms.
    for (int entry : {-1, 99, 100}) {
        EXPECT_EQ(update_wall_spec_multipliers(entry), -1) << entry;
        EXPECT_EQ(sum_wall_spec_multipliers(entry), -1) << entry;
    }
    EXPECT_EQ(std::memcmp(before.data(), &vkcom.wall_floor_spec_tables, before.size()), 0);
}

}  // namespace
}  // namespace vk_test
