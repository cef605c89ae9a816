// Between-post walls: the decided points of the steps (the clearance play, the brace's
// resultant on both branches, the yield moment where the branches meet), and the guards and
// failures of a face, storey by storey.
#include "construction/sheathed_wall.h"

#include "tests/construction/construction_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace vk_test {
namespace {

// Checks the between-post calculation from its single formulas up to the multiplier stored for a
// storey. The first group calls the step functions with plain numbers; the fixture's tests run a
// whole face from the model. There compute_between_post_face returns its intermediate values in a
// result, while calc_between_post_face returns only a code and, in the storing mode, writes the
// multiplier into the face's storey slot. Both take a storey index from 0 and return 0 on success
// or -1 on failure. A multiplier of 0 can therefore be a valid outcome as well as the mark of a
// storey never stored.
TEST(BetweenPostSteps, InitialPlayOfTheClearances) {
    // (2 (⊿1 Wf + ⊿2 h) − ⊿1² − ⊿2²) / (2 Wf h): the squares counted once.
    EXPECT_TRUE(near_relative(initial_play_angle(1.0f, 1.0f, 10.0f, 10.0f), 0.19));
    // Without clearances the play is exactly 0, hence the exact comparison. In the next two lines
    // a zero width would make the divisor 0, and the result has to be 0 and not NaN or infinity.
    EXPECT_EQ(initial_play_angle(0.0f, 0.0f, 91.0f, 273.3f), 0.0f);
    EXPECT_EQ(initial_play_angle(0.0f, 0.0f, 0.0f, 273.3f), 0.0f);  // no division
    EXPECT_EQ(initial_play_angle(0.3f, 0.3f, 0.0f, 273.3f), 0.0f);
}

TEST(BetweenPostSteps, BraceResultantOnBothBranches) {
    struct Case {
        float slip, resultant;
    };
    const Case cases[] = {
        {0.1f, 0.4f},       // at δv both branches give k δ / 2
        {0.05f, 0.2f},      // linear below δv
        {0.3f, 0.733333f},  // curved beyond
        {0.0f, 0.0f},      {-0.2f, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(compression_resultant(8.0f, 0.125f, 0.1f, c.slip), c.resultant, 1e-6) << c.slip;
}

TEST(BetweenPostSteps, YieldMomentBranchesMeet) {
    // At Ry等 = R0 + Ry圧 the secant brace moment equals K圧 (Ry等 − R0).
    const float width = 91.0f, thickness = 0.9f, beta = 0.35f, ce = 1234.5f, theta = 0.004f;
    const float play = 0.002f;
    // Subtracting the play from nail_angle leaves (1 + β)θ = 0.0054, so 1 + β cancels in the
    // elastic moment: 2/3 × 91 × 1234.5 × 0.004, about 299.57. A gap between the branches here
    // would make the moment jump at the switch.
    const float brace_yield_angle = (1.0f + beta) * theta;
    const float nail_angle = play + brace_yield_angle;
    const float k = 8.0f / (width * width * thickness) * ce;
    const float yield_slip = width / 2.0f * theta;
    const float elastic = (2.0f / 3.0f) * width * ce / (1.0f + beta) * (nail_angle - play);
    const float secant =
        brace_secant_moment(k, 0.125f, yield_slip, width, thickness, beta, nail_angle, play);
    EXPECT_TRUE(near_relative(secant, elastic, 1e-6)) << secant << " " << elastic;
}

// SetUp doubles as a reset: tests call it again to undo their changes to the face, board or
// species table. The accessors look the entry up at each call.
class BetweenPostTest : public ::testing::Test {
protected:
    void SetUp() override {
        start_construction_model(1);
        fill_board(1, 910.0f, 2730.0f);
        fill_face(1, wall_kind_between_post, 1);
        fill_wall_spec(1, 1);
    }

    static spec_list_entry& face() { return list_entry(spec_list_kind::wall_face, 1); }
    static spec_list_entry& board() { return list_entry(spec_list_kind::board, 1); }
};

// Zero passes as a multiplier, since a face without ductility is still a valid result.
void expect_sound(const between_post_face_result& result, const char* what) {
    const float values[] = {
        result.totals.my,          result.totals.m150,           result.totals.mu,
        result.totals.ductility,   result.totals.ductility_term, result.capacity.pa,
        result.capacity.multiplier};
    for (float value : values) EXPECT_TRUE(std::isfinite(value)) << what;
    EXPECT_GE(result.capacity.multiplier, 0.0f) << what;
    EXPECT_LE(result.capacity.multiplier, highest_face_multiplier) << what;
}

TEST_F(BetweenPostTest, FaceThatComputesStoresAFinitePositiveMultiplier) {
    between_post_face_result result;
    ASSERT_EQ(compute_between_post_face(1, 0, result), 0);
    expect_sound(result, "normal face");
    // 910 x 2730 mm, clearances 3 mm, storey 2.8 m: Ry等 0.0355 passes R0 + Ry圧 0.0058,
    // so the brace works at its secant; Pa = X / H = 528.22 / 280 = 1.82392 kN over
    // Lc = 101.8 cm (worked in double precision).
    EXPECT_TRUE(result.boards[0].secant_branch);
    EXPECT_TRUE(near_relative(result.capacity.pa, 1.823917, 1e-4)) << result.capacity.pa;
    // Pa over 1.96 kN/m and the length: 1.823917 / (1.96 × 1.018) = 0.914116.
    EXPECT_TRUE(near_relative(result.capacity.multiplier, 0.914116, 1e-4))
        << result.capacity.multiplier;
    // Lengths in the work are in cm although the face is entered in mm: the 910 mm board, 3 mm
    // clearance and 105 mm column give 101.8.
    EXPECT_TRUE(near_relative(result.work.centre_length, 91.0f + 0.3f + 10.5f));
    EXPECT_TRUE(near_relative(result.work.far_spare, 10.5f - 3.0f - 1.2f));
    EXPECT_EQ(result.work.substitution_factor, 5);
    // The shallower horizontal member governs, here the 105 mm sill against the 180 mm upper
    // member.
    EXPECT_FALSE(result.work.governing_is_upper);
    // These modes run the calculation and return 0 but leave the stored multiplier alone. They
    // must come before the storing call, or the slot would no longer be 0.
    for (int mode : {0, 6}) {
        ASSERT_EQ(calc_between_post_face(mode, 1, 0), 0);
        EXPECT_EQ(face_multiplier(1, 0), 0.0f) << mode;
    }
    ASSERT_EQ(calc_between_post_face(face_mode_store, 1, 0), 0);
    EXPECT_EQ(face_multiplier(1, 0), result.capacity.multiplier);
}

// One change to the sound face, the storey index to compute and the code both functions must
// return.
struct GuardCase {
    const char* what;
    std::function<void()> set_up;
    int storey;
    int code;
};

TEST_F(BetweenPostTest, GuardsAndFailures) {
    // Most cases break a single input of a face that otherwise computes. The contact spare of 100
    // mm, for example, together with the 12 mm board exceeds the 105 mm member. The cases with
    // code 0 are extreme but valid and must still give finite totals.
    const GuardCase cases[] = {
        {"governing member species 0", [] { face().ints[wall_face_lower_member_species] = 0; }, 0,
         -1},
        {"governing member of depth 0",
         [] { face().floats[wall_face_lower_member_width + 1] = 0.0f; }, 0, -1},
        {"both horizontal members of depth 0",
         [] {
             face().floats[wall_face_lower_member_width + 1] = 0.0f;
             face().floats[wall_face_upper_member_width + 1] = 0.0f;
         },
         0, -1},
        {"governing species without Young's modulus",
         [] { vkcom.wood_stresses.wood_stress_table[0][5] = 0.0f; }, 0, -1},
        {"board and receiving member wider than the member",
         [] { face().floats[wall_face_contact_spare] = 100.0f; }, 0, -1},
        {"receiving-member species 3", [] { face().ints[wall_face_receiving_species] = 3; }, 0, -1},
        {"receiving member 0.5 mm wide", [] { face().floats[wall_face_receiving_width] = 0.5f; }, 0,
         -1},
        {"receiving-member nail pitch 0.5 mm",
         [] { face().floats[wall_face_receiving_nail_pitch] = 0.5f; }, 0, -1},
        {"lying board of 2000 x 300 mm as the only board",
         [] { fill_board(1, 2000.0f, 300.0f, true); }, 0, -1},
        {"storey index outside the slots", [] {}, 4, -1},
        {"storey index -1", [] {}, -1, -1},
        {"storey of no height", [] { vkcom.storey_heights.storey_height[0] = 0.0f; }, 0, -1},
        {"play past the ultimate angle: no brace at the ultimate state",
         [] {
             face().floats[wall_face_column_clearance] = 30.0f;
             face().floats[wall_face_member_clearance] = 30.0f;
         },
         0, 0},
        {"nail angle far past 1/30: no ductility", [] { board().floats[board_zxy] = 0.2f; }, 0, 0},
        {"both clearances 0",
         [] {
             face().floats[wall_face_column_clearance] = 0.0f;
             face().floats[wall_face_member_clearance] = 0.0f;
         },
         0, 0},
    };
    for (const GuardCase& c : cases) {
        // Without this reset a case would also carry the faults of those before it.
        SetUp();
        c.set_up();
        between_post_face_result result;
        EXPECT_EQ(compute_between_post_face(1, c.storey, result), c.code) << c.what;
        EXPECT_EQ(calc_between_post_face(face_mode_store, 1, c.storey), c.code) << c.what;
        if (c.code == 0) expect_sound(result, c.what);
        // A failure must leave all slots at 0, and a success may fill only its own. For an index
        // outside the slots this also shows that no other storey was written instead.
        for (int storey = 0; storey < storey_slot_count; ++storey) {
            if (c.code == 0 && storey == c.storey) continue;
            EXPECT_EQ(face_multiplier(1, storey), 0.0f) << c.what;
        }
    }
}

// Clearances of 3 cm give a play of about 0.044, beyond the ultimate angle 1/30 = 0.033. The brace
// never closes its gap, the slip comes out negative and the resultant is held at 0.
TEST_F(BetweenPostTest, PlayPastTheUltimateAngleLeavesTheBraceNothing) {
    face().floats[wall_face_column_clearance] = 30.0f;
    face().floats[wall_face_member_clearance] = 30.0f;
    between_post_face_result result;
    ASSERT_EQ(compute_between_post_face(1, 0, result), 0);
    EXPECT_GT(result.boards[0].initial_play, 1.0f / 30.0f);
    EXPECT_LT(result.boards[0].ultimate_slip, 0.0f);
    EXPECT_EQ(result.boards[0].ultimate_resultant, 0.0f);
}

// Zxy is four times the usual 0.05, which raises the nail yield angle from 0.0355 to 0.142.
// Ductility then falls below 0.5, where √(2μ − 1) has no real value; the term is set to 0 and
// takes the multiplier with it.
TEST_F(BetweenPostTest, NailAngleFarPastTheUltimateLeavesNoDuctility) {
    board().floats[board_zxy] = 0.2f;
    between_post_face_result result;
    ASSERT_EQ(compute_between_post_face(1, 0, result), 0);
    EXPECT_NEAR(result.boards[0].nail_yield_angle, 0.142, 0.001);
    EXPECT_LT(result.totals.ductility, 0.5f);
    EXPECT_EQ(result.totals.ductility_term, 0.0f);
    EXPECT_EQ(result.capacity.multiplier, 0.0f);
}

// The fault flags are combined, so one unusable species reports all three missing properties at
// once. They can be read from the result even though the call failed.
TEST_F(BetweenPostTest, GoverningMemberFaultsAreNamed) {
    face().ints[wall_face_lower_member_species] = 13;
    between_post_face_result result;
    ASSERT_EQ(compute_between_post_face(1, 0, result), -1);
    EXPECT_EQ(result.failure, face_failure::governing_member);
    EXPECT_EQ(result.work.governing_faults, governing_substitution_invalid |
                                                governing_modulus_invalid |
                                                governing_embedment_invalid);
    // The shallower upper member governs when the sill is deeper.
    SetUp();
    // The second width field is the depth. At 240 mm the sill is deeper than the 180 mm upper
    // member, which then governs with 18 cm.
    face().floats[wall_face_lower_member_width + 1] = 240.0f;
    ASSERT_EQ(compute_between_post_face(1, 0, result), 0);
    EXPECT_TRUE(result.work.governing_is_upper);
    EXPECT_FLOAT_EQ(result.work.governing_depth, 18.0f);
}

TEST_F(BetweenPostTest, OnlyTheStoreyWithoutHeightFails) {
    // Starting a new model replaces the one from SetUp, so board and face are filled again. No
    // make-up is added; the face is computed without one.
    start_construction_model(3);
    fill_board(1, 910.0f, 2730.0f);
    fill_face(1, wall_kind_between_post, 1);
    vkcom.storey_heights.storey_height[1] = 0.0f;
    // The failing storey comes between the two sound ones, so the last checks also show that its
    // failure neither clears a stored multiplier nor blocks a later one.
    EXPECT_EQ(calc_between_post_face(face_mode_store, 1, 2), 0);
    EXPECT_EQ(calc_between_post_face(face_mode_store, 1, 1), -1);
    EXPECT_EQ(calc_between_post_face(face_mode_store, 1, 0), 0);
    EXPECT_GT(face_multiplier(1, 0), 0.0f);
    EXPECT_EQ(face_multiplier(1, 1), 0.0f);
    EXPECT_GT(face_multiplier(1, 2), 0.0f);
}

}  // namespace
}  // namespace vk_test
