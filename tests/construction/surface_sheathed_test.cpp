// Surface-sheathed walls: the worked example of one plywood board over three storey
// heights, the arrangements of several boards, and the boards and faces that are dropped.
#include "construction/sheathed_wall.h"

#include "tests/construction/construction_model.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vk_test {
namespace {

// Gives the tests one storey and one surface make-up to start from. Tests that need other storeys
// or boards rebuild or overwrite this model themselves, and the checks for an untouched multiplier
// rely on its starting at 0.
class SurfaceSheathedTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_construction_model(1);
        fill_surface_make_up();
    }
};

// Storey height in metres with the multiplier expected for it, after the cap.
struct HeightCase {
    float height;
    float multiplier;
};

// With the rest fixed, the multiplier varies inversely with height: 0.841316 x 2.8 / 2.9 =
// 0.812305, and x 2.8 / 0.3 = 7.8523, which the cap cuts to 7.
TEST_F(SurfaceSheathedTest, WorkedExampleOfOneBoard) {
    // 910 x 3030 mm upright, t 12 mm, nail N-50 at 150 mm, Ixy 0.5, Zxy 0.05, Cxy 1.2.
    const HeightCase cases[] = {
        {2.8f, 0.841316f}, {2.9f, 0.812305f}, {0.3f, 7.0f},  // computed 7.8523, capped
    };
    for (const HeightCase& c : cases) {
        // The height enters only at the storey step, so the expectations for the board, K0 and the
        // totals are the same in the three passes.
        vkcom.storey_heights.storey_height[0] = c.height;
        surface_face_result result;
        ASSERT_EQ(compute_surface_sheathed_face(1, result), 0);
        EXPECT_EQ(result.work.board_count, 1);
        EXPECT_EQ(result.work.arrangement, arrangement_single);
        EXPECT_TRUE(near_relative(result.work.wall_length, 91.0));
        EXPECT_TRUE(near_relative(result.boards[0].area, 27573.0));
        EXPECT_TRUE(near_relative(result.k0, 63024.0));
        // The totals hang together: 63024 / 150 = 420.16, and Mu is 1.2 x 1351.077 = 1621.292,
        // with 1.2 being the board's Cxy.
        EXPECT_TRUE(near_relative(result.totals.m150, 420.16));
        EXPECT_TRUE(near_relative(result.totals.my, 1351.077));
        EXPECT_TRUE(near_relative(result.totals.mu, 1621.292));
        EXPECT_TRUE(near_relative(result.totals.ductility, 6.986395));
        EXPECT_TRUE(near_relative(result.totals.ductility_term, 1167.906));
        EXPECT_TRUE(result.storeys[0].computed);
        if (c.height == 2.8f) {
            // M150 is the smallest of the moments here, and 420.16 / 280 cm = 1.500571. Dividing
            // that by 1.96 and by the wall length of 0.91 m gives the multiplier 0.841316.
            EXPECT_TRUE(near_relative(result.storeys[0].pa, 1.500571));
        }

        // The compute routine only fills `result`; the multiplier reaches the model through this
        // call in store mode.
        ASSERT_EQ(calc_surface_sheathed_face(face_mode_store, 1, 0), 0);
        EXPECT_TRUE(near_relative(face_multiplier(1, 0), c.multiplier))
            << c.height << ": " << face_multiplier(1, 0);
    }
}

// The calculation still runs and reports success in these modes; what must not happen is a write
// to the stored multiplier.
TEST_F(SurfaceSheathedTest, ModesOtherThanStoreLeaveTheModelAlone) {
    for (int mode : {0, 6}) {
        ASSERT_EQ(calc_surface_sheathed_face(mode, 1, 0), 0);
        EXPECT_EQ(face_multiplier(1, 0), 0.0f) << mode;
    }
}

TEST_F(SurfaceSheathedTest, StoreysBelowTheLeastHeightGetNoValue) {
    // Starts the model again with two storeys, so the make-up from SetUp has to be filled in once
    // more.
    start_construction_model(2);
    fill_surface_make_up();
    // At 0.05 mm the storey has no usable height to divide by. It is passed over on its own: the
    // call still succeeds and the other storey gets its usual value.
    vkcom.storey_heights.storey_height[1] = 0.00005f;
    surface_face_result result;
    ASSERT_EQ(compute_surface_sheathed_face(1, result), 0);
    EXPECT_TRUE(result.storeys[0].computed);
    EXPECT_FALSE(result.storeys[1].computed);
    ASSERT_EQ(calc_surface_sheathed_face(face_mode_store, 1, 0), 0);
    EXPECT_TRUE(near_relative(face_multiplier(1, 0), 0.841316));
    EXPECT_EQ(face_multiplier(1, 1), 0.0f);
}

// The board sides to arrange, with the code and wall length in centimetres expected for them. An
// arrangement that makes no wall has length 0.
struct ArrangementCase {
    const char* boards;
    std::vector<std::pair<float, float>> sides;  // W x H, cm
    int code;
    float length;
};

TEST(BoardArrangement, CodeAndWallLengthOfTheBoards) {
    // Equal heights stand side by side and their widths add up, 91 + 45.5 = 136.5. Equal widths
    // with different heights are stacked and keep the single width. Three boards may also be one
    // wide board with two of equal height whose widths fill it, 45.5 + 45.5 = 91; with 45.5 + 30 =
    // 75.5 the wall is invalid.
    const ArrangementCase cases[] = {
        {"91 x 303", {{91.0f, 303.0f}}, arrangement_single, 91.0f},
        {"91 x 182, 45.5 x 182",
         {{91.0f, 182.0f}, {45.5f, 182.0f}},
         arrangement_side_by_side,
         136.5f},
        {"91 x 182, 91 x 91", {{91.0f, 182.0f}, {91.0f, 91.0f}}, arrangement_stacked, 91.0f},
        {"91 x 182, 45.5 x 91", {{91.0f, 182.0f}, {45.5f, 91.0f}}, arrangement_invalid, 0.0f},
        {"91 x 91, 45.5 x 182, 45.5 x 182",
         {{91.0f, 91.0f}, {45.5f, 182.0f}, {45.5f, 182.0f}},
         arrangement_wide_and_two,
         91.0f},
        {"three of 91 x 182",
         {{91.0f, 182.0f}, {91.0f, 182.0f}, {91.0f, 182.0f}},
         arrangement_side_by_side,
         273.0f},
        {"91 x 182, 91 x 182, 45.5 x 91",
         {{91.0f, 182.0f}, {91.0f, 182.0f}, {45.5f, 91.0f}},
         arrangement_invalid,
         0.0f},
        {"91 x 91, 45.5 x 182, 45.5 x 91",
         {{91.0f, 91.0f}, {45.5f, 182.0f}, {45.5f, 91.0f}},
         arrangement_invalid,
         0.0f},
        {"91 x 91, 45.5 x 182, 30 x 182",
         {{91.0f, 91.0f}, {45.5f, 182.0f}, {30.0f, 182.0f}},
         arrangement_invalid,
         0.0f},
    };
    for (const ArrangementCase& c : cases) {
        board_work_record boards[face_board_capacity];
        for (size_t i = 0; i < c.sides.size(); ++i) {
            boards[i].width = c.sides[i].first;
            boards[i].height = c.sides[i].second;
        }
        // Starting from -1 shows that the length is written for invalid arrangements too, as 0.
        float length = -1.0f;
        EXPECT_EQ(board_arrangement(boards, int(c.sides.size()), length), c.code) << c.boards;
        EXPECT_FLOAT_EQ(length, c.length) << c.boards;
    }
}

TEST_F(SurfaceSheathedTest, BoardsOfTheFaceArrangedInTheWall) {
    // A 91 x 91 cm board under two narrow ones, the third typed with its sides the other
    // way round: arrangement 4 over 91 cm.
    fill_board(1, 910.0f, 910.0f);
    // Board sides are entered in millimetres and worked with in centimetres, so 455 becomes 45.5.
    fill_board(2, 455.0f, 1820.0f);
    fill_board(3, 1820.0f, 455.0f);
    fill_face(1, wall_kind_surface, 1, 2, 3);
    surface_face_result result;
    ASSERT_EQ(compute_surface_sheathed_face(1, result), 0);
    EXPECT_EQ(result.work.arrangement, arrangement_wide_and_two);
    EXPECT_FLOAT_EQ(result.work.wall_length, 91.0f);
    EXPECT_FLOAT_EQ(result.work.boards[2].width, 45.5f);  // upright: the smaller side across
    EXPECT_STREQ(result.work.boards[1].symbol, "B2");

    // Two boards of different widths and heights make no wall.
    fill_face(1, wall_kind_surface, 1, 2);
    // 91 x 91 and 45.5 x 182 share neither a width nor a height, so they can be neither stacked
    // nor set side by side.
    EXPECT_EQ(compute_surface_sheathed_face(1, result), -1);
    EXPECT_EQ(result.failure, face_failure::invalid_arrangement);
    EXPECT_EQ(calc_surface_sheathed_face(face_mode_store, 1, 0), -1);
    // The successful run above did not store anything, so 0 here shows that the failed store call
    // wrote no value.
    EXPECT_EQ(face_multiplier(1, 0), 0.0f);
}

TEST_F(SurfaceSheathedTest, IncompleteBoardIsDroppedAndTheOtherCarriesTheFace) {
    struct Case {
        const char* what;
        int field;
    };
    const Case cases[] = {
        {"nail pitch 0", board_nail_pitch},
        {"end distance 0", board_end_distance},
        {"member distance 0", board_member_distance},
        {"edge distance 0", board_edge_distance},
        {"Ixy 0", board_ixy},
    };
    for (const Case& c : cases) {
        for (int dropped : {1, 2}) {
            // Both boards are refilled on each pass, because the pass before left a zero in one of
            // them.
            fill_board(1);
            fill_board(2);
            list_entry(spec_list_kind::board, dropped).floats[c.field] = 0.0f;
            fill_face(1, wall_kind_surface, 1, 2);
            surface_face_result result;
            ASSERT_EQ(compute_surface_sheathed_face(1, result), 0) << c.what;
            EXPECT_EQ(result.work.board_count, 1) << c.what;
            // The surviving board moves up to index 0, so its symbol is what tells which of the
            // two was kept.
            EXPECT_STREQ(result.work.boards[0].symbol, dropped == 1 ? "B2" : "B1") << c.what;
            // Same value as in the one-board example: a dropped board adds neither strength nor
            // wall length.
            EXPECT_TRUE(near_relative(result.storeys[0].multiplier, 0.841316)) << c.what;
        }
    }
}

TEST_F(SurfaceSheathedTest, FacesThatCannotBeComputedKeepNoMultiplier) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; they reach the
        // model through the global lists.
        void (*spoil)();
        face_failure failure;
    };
    // A zero thickness belongs to the face but is reported as no_board, the same failure as a
    // board number outside the list. Nail kinds just outside 1 to 7 have a failure of their own.
    const Case cases[] = {
        {"nail kind 0",
         [] { list_entry(spec_list_kind::wall_face, 1).ints[wall_face_nail_kind] = 0; },
         face_failure::nail_kind},
        {"nail kind 8",
         [] { list_entry(spec_list_kind::wall_face, 1).ints[wall_face_nail_kind] = 8; },
         face_failure::nail_kind},
        {"thickness 0",
         [] { list_entry(spec_list_kind::wall_face, 1).floats[wall_face_thickness] = 0.0f; },
         face_failure::no_board},
        {"board number 150",
         [] { list_entry(spec_list_kind::wall_face, 1).ints[wall_face_board_1] = 150; },
         face_failure::no_board},
        {"board number -3",
         [] { list_entry(spec_list_kind::wall_face, 1).ints[wall_face_board_1] = -3; },
         face_failure::no_board},
    };
    for (const Case& c : cases) {
        start_construction_model(3, 2.0f);
        fill_surface_make_up();
        // The damage comes after the make-up is filled, which would otherwise put the good value
        // back.
        c.spoil();
        surface_face_result result;
        EXPECT_EQ(compute_surface_sheathed_face(1, result), -1) << c.what;
        EXPECT_EQ(result.failure, c.failure) << c.what;
        EXPECT_EQ(calc_surface_sheathed_face(face_mode_store, 1, 0), -1) << c.what;
        // Goes through every storey slot, beyond the three storeys in use, so a stray write to an
        // unused one is caught too.
        for (int storey = 0; storey < storey_slot_count; ++storey)
            EXPECT_EQ(face_multiplier(1, storey), 0.0f) << c.what;
    }
    // Faces are numbered 1 to 99. Both neighbours of that range are tried, and the failure no_face
    // keeps a bad face number apart from a face whose boards are unusable.
    for (int outside : {0, 100, -1, 150}) {
        surface_face_result result;
        EXPECT_EQ(compute_surface_sheathed_face(outside, result), -1);
        EXPECT_EQ(result.failure, face_failure::no_face);
        EXPECT_EQ(calc_surface_sheathed_face(face_mode_store, outside, 0), -1);
    }
}

}  // namespace
}  // namespace vk_test
