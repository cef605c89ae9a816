// Floor and roof multipliers: the worked examples of one plywood board over a joist-less
// floor, joists, blocking and a pitched roof; the averaging of several boards; the input
// checks and their messages; boards that cannot be computed.
#include "construction/diaphragm_strength.h"
#include "construction/floor_multipliers.h"

#include "model/field_text.h"
#include "output/output_context.h"
#include "output/text_targets.h"
#include "tests/construction/floor_model.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vk_test {
namespace {

using Lines = std::vector<std::string>;
using result_value = std::pair<float diaphragm_result::*, float>;

// The face already carries the joist sizes, species and length from fill_floor_face, so this flag
// alone makes them count in the derivation.
void set_joists(int face) {
    list_entry(spec_list_kind::floor_face, face).ints[floor_face_joists] = 1;
}

void set_pitch(float pitch) {
    list_entry(spec_list_kind::floor_face, 1).floats[floor_face_roof_pitch] = pitch;
}

// The derivation of board 1 on face 1, floor or roof as the face says.
diaphragm_result derivation_of_first_board() {
    // Board and face are given by number, so this derives board 1 on face 1 even when the face's
    // slots name other boards. The returned codes are ignored; a failed check shows in
    // failed_checks, which the caller tests.
    diaphragm_result result;
    if (list_entry(spec_list_kind::floor_face, 1).ints[floor_face_face_kind] == 1) {
        roof_board_calc record;
        prepare_roof_board_calc(5, 1, 1, record);
        compute_roof_diaphragm(record, result);
    } else {
        floor_board_calc record;
        prepare_floor_board_calc(5, 1, 1, record);
        compute_floor_diaphragm(record, result);
    }
    return result;
}

// The recompute functions count entries from 0 and list_entry counts numbers from 1, so entry 0 is
// make-up 1. Both passes run whatever the face kind; the roof pass leaves the floor pass's figure
// alone when the face is no roof.
void recompute_entry_1() {
    recompute_floor_multiplier(0);
    recompute_roof_multiplier(0);
}

struct ValueCase {
    const char* name;
    std::function<void()> change;  // of the joist-less floor make-up 1
    float allowable;               // ΔQa of board 1, kN/m
    float derived;                 // real 2 of make-up 1; below 0: not compared
    std::vector<result_value> values;
};

class DiaphragmValues : public ::testing::TestWithParam<ValueCase> {
protected:
    void SetUp() override {
        start_construction_model(1);
        fill_floor_make_up();
    }
};

CASE_TEST(DiaphragmValues, AllowableShearAndMultiplier) {
    const ValueCase& c = GetParam();
    // The joist_less case has an empty function, and calling that would throw
    // std::bad_function_call.
    if (c.change) c.change();
    const diaphragm_result result = derivation_of_first_board();
    EXPECT_TRUE(result.failed_checks.empty());
    EXPECT_TRUE(near_relative(result.allowable_shear, c.allowable)) << result.allowable_shear;
    for (const result_value& value : c.values)
        EXPECT_TRUE(near_relative(result.*value.first, value.second)) << result.*value.first
                                                                      << " for " << value.second;
    recompute_entry_1();
    if (c.derived >= 0.0f) {
        // The multiplier is ΔQa divided by 1.96: for joist_less 1.523810 / 1.96 = 0.777454. The
        // adopted value adds the input multiplier 0.5 from fill_floor_spec, giving 1.277454.
        EXPECT_TRUE(near_relative(floor_spec_value(1, floor_spec_face_derived), c.derived))
            << floor_spec_value(1, floor_spec_face_derived);
        EXPECT_TRUE(near_relative(floor_spec_value(1, floor_spec_adopted), 0.5f + c.derived));
    }
}

const auto joisted = [] { set_joists(1); };

// In joist_less, strength_150 is the stiffness over 150, 2.285714 / 150 = 0.0152381, and ΔQa is
// 100 times that. The ductility_term is 0.2 x sqrt(2 x ductility - 1) x ultimate, so 6.986395 and
// 0.0588 give 0.0423569. With joists, ultimate_angle is yield_angle plus the plastic part of the
// sheathing's own angle: 6.986395 x 0.0214375 - 0.0214375 = 0.128333, and 0.0358557 + 0.128333 =
// 0.164189. Divided by yield_angle, that is the ductility 4.579161.
CASE_TABLE(Cases, DiaphragmValues,
           vk_test::case_list(
               ValueCase{"joist_less",
                         {},
                         1.523810f,
                         0.777454f,
                         {{&diaphragm_result::sheathing_stiffness, 2.285714f},
                          {&diaphragm_result::stiffness, 2.285714f},
                          {&diaphragm_result::strength_150, 0.0152381f},
                          {&diaphragm_result::sheathing_yield, 0.049f},
                          {&diaphragm_result::yield_strength, 0.049f},
                          {&diaphragm_result::sheathing_ultimate, 0.0588f},
                          {&diaphragm_result::ultimate, 0.0588f},
                          {&diaphragm_result::sheathing_ductility, 6.986395f},
                          {&diaphragm_result::ductility, 6.986395f},
                          {&diaphragm_result::ductility_term, 0.0423569f}}},
               ValueCase{"joists",
                         joisted,
                         0.911059f,
                         0.464826f,
                         {{&diaphragm_result::young, 700.0f},
                          {&diaphragm_result::timber_shear_modulus, 46.6667f},
                          {&diaphragm_result::torsion_constant, 98.40744f},
                          {&diaphragm_result::joist_count_factor, 3.003300f},
                          {&diaphragm_result::rotation_stiffness, 1.401815f},
                          {&diaphragm_result::stiffness, 1.366589f},
                          {&diaphragm_result::strength_150, 0.00911059f},
                          {&diaphragm_result::joint_strength, 2.0545f},
                          {&diaphragm_result::joint_yield, 0.0678053f},
                          {&diaphragm_result::yield_angle, 0.0358557f},
                          {&diaphragm_result::ultimate, 0.0588f},
                          {&diaphragm_result::sheathing_yield_angle, 0.0214375f},
                          {&diaphragm_result::ultimate_angle, 0.164189f},
                          {&diaphragm_result::ductility, 4.579161f},
                          {&diaphragm_result::ductility_term, 0.0335898f}}},
               ValueCase{"joists_under_a_square_nailed_board",
                         [] {
                             // With nail arrangement 2 the joist flag makes no difference: the
                             // stiffness and ΔQa are those of joist_less. A stud pitch of 0 is
                             // accepted here too, since the test wants no failed checks.
                             set_joists(1);
                             spec_list_entry& board = list_entry(spec_list_kind::board, 1);
                             board.ints[board_nail_arrangement] = 2;
                             board.floats[board_stud_pitch] = 0.0f;
                         },
                         1.523810f,
                         0.777454f,
                         {{&diaphragm_result::stiffness, 2.285714f}}},
               ValueCase{"joists_with_blocking",
                         [] {
                             // Blocking adds its stiffness to that of the joists: 1.401815 +
                             // 4.043437 = 5.445253 within rounding. The total stiffness rises from
                             // 1.366589 to 1.800596, and 1.800596 / 150 x 100 gives ΔQa 1.200397.
                             set_joists(1);
                             list_entry(spec_list_kind::floor_face, 1).ints[floor_face_blocking] =
                                 1;
                         },
                         1.200397f,
                         0.612448f,
                         {{&diaphragm_result::blocking_stiffness, 4.043437f},
                          {&diaphragm_result::rotation_stiffness, 5.445253f},
                          {&diaphragm_result::stiffness, 1.800596f},
                          {&diaphragm_result::strength_150, 0.01200398f}}},
               ValueCase{"the_same_board_in_three_slots",
                         [] { fill_floor_face(1, 1, 1, 1); },
                         1.523810f,
                         0.777454f,
                         {}},
               ValueCase{"roof_of_pitch_0", [] { make_roof_face(1); }, 0.911059f, 0.464826f, {}},
               ValueCase{"roof_of_pitch_4",
                         [] {
                             // The slope reduces the flat roof's value by the cosine of its angle.
                             // Pitch 4 means 4 in 10, so 0.911059 / sqrt(1 + 0.4 x 0.4) =
                             // 0.845897.
                             make_roof_face(1);
                             set_pitch(4.0f);
                         },
                         0.845897f,
                         0.845897f / 1.96f,
                         {}},
               ValueCase{"roof_uses_its_first_board_only",
                         [] {
                             fill_floor_board(5);
                             fill_floor_board(7).floats[board_ixy] = 0.9f;
                             // Slot 1 is empty, so board 5 is the first one found. It matches
                             // board 1 and yields 0.464826, while averaging in board 7 with its
                             // Ixy of 0.9 would move the result. ΔQa still comes from board 1,
                             // which derivation_of_first_board names directly.
                             fill_floor_face(1, 0, 5, 7);
                             make_roof_face(1);
                         },
                         0.911059f,
                         0.464826f,
                         {}}),
           case_name());

TEST(FloorMultipliers, SeveralBoardsWeightedByTheirWidths) {
    start_construction_model(1);
    fill_floor_make_up();
    fill_floor_board(3, true).floats[board_ixy] = 0.8f;
    fill_floor_face(2, 3);
    fill_floor_spec(2, 2);
    // Board 2 keeps its slot but has to drop out of both sums: counting its width of 1.82 m would
    // make the divisor 4.55 instead of 2.73.
    fill_floor_board(2).floats[board_nail_pitch] = 0.0f;  // fails its check
    fill_floor_face(3, 1, 2, 3);
    fill_floor_spec(3, 3);
    for (int entry = 0; entry < 3; ++entry) recompute_floor_multiplier(entry);
    // Upright, board 1 weighs 1.82 m; lying, board 3 weighs 0.91 m.
    const float single_1 = floor_spec_value(1, floor_spec_face_derived);
    const float single_3 = floor_spec_value(2, floor_spec_face_derived);
    // With equal single values any weighting would give the same average, and the comparison below
    // would prove nothing.
    ASSERT_NE(single_1, single_3);
    EXPECT_TRUE(near_relative(floor_spec_value(3, floor_spec_face_derived),
                              (single_1 * 1.82 + single_3 * 0.91) / 2.73))
        << floor_spec_value(3, floor_spec_face_derived);
}

TEST(FloorMultipliers, RecordsTakeSidesJointsAndRoofAngles) {
    start_construction_model(1);
    fill_floor_make_up();
    fill_floor_board(2, true);
    fill_floor_face(2, 2);
    floor_board_calc upright;
    floor_board_calc lying;
    ASSERT_EQ(prepare_floor_board_calc(0, 1, 1, upright), 0);
    ASSERT_EQ(prepare_floor_board_calc(0, 2, 2, lying), 0);
    // The lists hold millimetres and the records centimetres: 910 x 1820 mm becomes 91 x 182, and
    // a lying board swaps the two. The width is also the averaging weight, 182 for the upright
    // board.
    EXPECT_DOUBLE_EQ(upright.side_a, 91.0);
    EXPECT_FLOAT_EQ(upright.width, 182.0f);
    EXPECT_DOUBLE_EQ(lying.side_a, 182.0);
    EXPECT_FLOAT_EQ(lying.width, 91.0f);
    EXPECT_EQ(prepare_floor_board_calc(0, 0, 1, upright), -1);
    EXPECT_EQ(prepare_floor_board_calc(0, 1, 100, upright), -1);

    spec_list_entry& face = list_entry(spec_list_kind::floor_face, 1);
    // The joists are 60 mm deep and fill_floor_face also sets the rolling dimension to 60; a value
    // of 30 tells the two apart. Stored joint 2 takes the 30 mm and gives 3.0, while joints 0 and
    // 1 give 6.0.
    face.floats[floor_face_rolling_dimension] = 30.0f;
    for (int joint = 0; joint < 3; ++joint) {
        face.ints[floor_face_joist_joint] = joint;
        prepare_floor_board_calc(0, 1, 1, upright);
        EXPECT_FLOAT_EQ(upright.rolling, joint == 2 ? 3.0f : 6.0f) << "joint kind " << joint + 1;
    }

    make_roof_face(1);
    // Pitch 10 means 10 in 10, hence an angle of atan(1) = 45 degrees.
    face.floats[floor_face_roof_pitch] = 10.0f;
    face.ints[floor_face_blocking] = 1;
    face.ints[floor_face_blocking_joint] = 3;
    roof_board_calc roof;
    ASSERT_EQ(prepare_roof_board_calc(0, 1, 1, roof), 0);
    EXPECT_NEAR(roof.angle_deg, 45.0, 1e-9);
    EXPECT_FLOAT_EQ(roof.blocking_joint.stiffness, 19.34f);
    EXPECT_FLOAT_EQ(roof.blocking_joint.yield_slip, 0.36f);

    // Kinds count from 1 here, unlike the joist joint stored in the face. The flag selects the
    // rafter wordings, where kind 3 has no text and yields a single space, not an empty string.
    EXPECT_STREQ(end_joint_wording(3, false), "根太を梁の根太堀に半分落とし2-N75斜め釘止め");
    EXPECT_STREQ(end_joint_wording(2, true), "軒桁、棟木に3-N75斜め釘止め");
    EXPECT_STREQ(end_joint_wording(3, true), " ");
}

// Make-ups that derive nothing keep real 5 equal to the input multiplier.
struct NothingCase {
    const char* name;
    std::function<void()> change;
};

class FloorMultipliersNothingDerived : public ::testing::TestWithParam<NothingCase> {};

CASE_TEST(FloorMultipliersNothingDerived, StoresZeroAndTheInputMultiplier) {
    start_construction_model(1);
    fill_floor_make_up();
    // A stale 9.0 stands in the field so that a recompute which returned without writing would be
    // noticed.
    list_entry(spec_list_kind::floor_spec, 1).floats[floor_spec_face_derived] = 9.0f;
    GetParam().change();
    recompute_entry_1();
    EXPECT_EQ(floor_spec_value(1, floor_spec_face_derived), 0.0f);
    EXPECT_EQ(floor_spec_value(1, floor_spec_adopted), 0.5f);
}

CASE_TABLE(
    Cases, FloorMultipliersNothingDerived,
    vk_test::case_list(
        NothingCase{"no_face", [] { fill_floor_spec(1, 0); }},
        NothingCase{"face_number_150", [] { fill_floor_spec(1, 150); }},
        NothingCase{
            "face_kind_2",
            [] { list_entry(spec_list_kind::floor_face, 1).ints[floor_face_face_kind] = 2; }},
        NothingCase{"floor_board_with_ixy_0",
                    [] { list_entry(spec_list_kind::board, 1).floats[board_ixy] = 0.0f; }},
        NothingCase{
            "floor_board_with_nail_kind_0",
            [] { list_entry(spec_list_kind::floor_face, 1).ints[floor_face_nail_kind] = 0; }},
        NothingCase{"roof_whose_first_board_fails",
                    [] {
                        // Board 2 has valid values and stands in the next slot, but a roof does
                        // not fall back on it. A floor differs: it leaves out the failing board
                        // and averages the rest.
                        fill_floor_board(2);
                        fill_floor_face(1, 1, 2);
                        make_roof_face(1);
                        list_entry(spec_list_kind::board, 1).floats[board_nail_pitch] = 0.0f;
                    }}),
    case_name());

TEST(FloorMultipliers, EntriesOutsideTheListAndRoofFaceNumbers) {
    start_construction_model(1);
    fill_floor_make_up();
    EXPECT_EQ(recompute_floor_multiplier(-1), -1);
    EXPECT_EQ(recompute_floor_multiplier(99), -1);
    EXPECT_EQ(recompute_roof_multiplier(-1), -1);
    // A make-up without a face is an error for the roof pass, -1, whereas the face of another kind
    // below gives a normal 0 with nothing written.
    fill_floor_spec(1, 0);
    EXPECT_EQ(recompute_roof_multiplier(0), -1);
    // A face that is no roof face leaves the entry alone.
    fill_floor_spec(1, 1).floats[floor_spec_face_derived] = 9.0f;
    list_entry(spec_list_kind::floor_face, 1).ints[floor_face_face_kind] = 2;
    EXPECT_EQ(recompute_roof_multiplier(0), 0);
    EXPECT_EQ(floor_spec_value(1, floor_spec_face_derived), 9.0f);
}

TEST(FloorMultipliers, WorkingOutStoresNothing) {
    start_construction_model(1);
    fill_floor_make_up();
    recompute_entry_1();
    const float stored = floor_spec_value(1, floor_spec_face_derived);
    // Changing Ixy from 0.5 to 0.6 after the recompute puts the stored figure out of date, so a
    // fresh calculation differs from it and shows which call writes.
    list_entry(spec_list_kind::board, 1).floats[board_ixy] = 0.6f;
    spec_list_entry& face = list_entry(spec_list_kind::floor_face, 1);
    // This marker sits in a field of the face that recompute_floor_multiplier resets to 0. Its
    // survival after work_out_floor_multiplier shows that the face, too, is left alone.
    face.floats[16] = 2.5f;
    floor_multiplier_figures figures;
    EXPECT_EQ(work_out_floor_multiplier(0, figures), 0);
    EXPECT_NE(figures.derived, stored);
    EXPECT_EQ(floor_spec_value(1, floor_spec_face_derived), stored);
    EXPECT_EQ(face.floats[16], 2.5f);
    recompute_floor_multiplier(0);
    EXPECT_EQ(face.floats[16], 0.0f);
    EXPECT_NE(floor_spec_value(1, floor_spec_face_derived), stored);
}

// The input checks: every failed value gives its message, in order, and the derivation
// gives no ΔQa and writes nothing.
struct CheckCase {
    const char* name;
    std::function<void()> change;  // of the joist-less floor make-up 1
    Lines messages;
};

class DiaphragmChecks : public ::testing::TestWithParam<CheckCase> {};

CASE_TEST(DiaphragmChecks, ListEveryFailedValue) {
    const CheckCase& c = GetParam();
    OutputFixture fixture;
    start_construction_model(1);
    fill_floor_make_up();
    c.change();
    select_text_target(nullptr, 1);
    diaphragm_result result;
    // The value starts away from 0 so that the zero expected below has to be written by the
    // strength function when it fails.
    float allowable = 1.0f;
    if (list_entry(spec_list_kind::floor_face, 1).ints[floor_face_face_kind] == 1) {
        roof_board_calc record;
        prepare_roof_board_calc(0, 1, 1, record);
        EXPECT_EQ(compute_roof_diaphragm(record, result), -1);
        EXPECT_EQ(calc_roof_diaphragm_strength(record, allowable), -1);
    } else {
        floor_board_calc record;
        prepare_floor_board_calc(0, 1, 1, record);
        EXPECT_EQ(compute_floor_diaphragm(record, result), -1);
        EXPECT_EQ(calc_floor_diaphragm_strength(record, allowable), -1);
    }
    EXPECT_EQ(allowable, 0.0f);
    EXPECT_EQ(Lines(result.failed_checks.begin(), result.failed_checks.end()),
              c.messages);
    // The messages come back in failed_checks alone; no line of them is printed here.
    EXPECT_EQ(fixture.target_lines("RichEdit2"), Lines{});
}

// The reference is fetched when a case's change runs, which is after start_construction_model and
// fill_floor_make_up have set up the lists.
spec_list_entry& board_1() {
    return list_entry(spec_list_kind::board, 1);
}
spec_list_entry& face_1() {
    return list_entry(spec_list_kind::floor_face, 1);
}

CASE_TABLE(Cases, DiaphragmChecks,
           vk_test::case_list(CheckCase{"nail_pitch_and_thickness_0",
                                        [] {
                                            // Two bad values at once show that checking goes on
                                            // after the first failure and lists the pitch before
                                            // the thickness.
                                            board_1().floats[board_nail_pitch] = 0.0f;
                                            face_1().floats[floor_face_thickness] = 0.0f;
                                        },
                                        {"　　　面材釘ピッチが正しくありません",
                                         "　　　面材厚さが正しくありません"}},
                              CheckCase{"ixy_0",
                                        [] { board_1().floats[board_ixy] = 0.0f; },
                                        {"　　　Ixyが正しくありません"}},
                              CheckCase{"nail_kind_0",
                                        [] { face_1().ints[floor_face_nail_kind] = 0; },
                                        {"　　　面材釘の種類が正しくありません"}},
                              CheckCase{"joists_of_species_0",
                                        [] {
                                            set_joists(1);
                                            face_1().ints[floor_face_timber_species] = 0;
                                        },
                                        {"　　　根太の材種が正しくありません"}},
                              CheckCase{"joists_of_a_species_without_modulus",
                                        [] {
                                            set_joists(1);
                                            // Species 2 is row 1 of the stress table, as rows
                                            // count from 0. Clearing its column 5 leaves a species
                                            // number that exists but has no modulus, and the
                                            // message is the same as for species 0.
                                            face_1().ints[floor_face_timber_species] = 2;
                                            vkcom.wood_stresses.wood_stress_table[1][5] = 0.0f;
                                        },
                                        {"　　　根太の材種が正しくありません"}},
                              CheckCase{"rafters_of_species_0",
                                        [] {
                                            // A roof checks the same species field without the
                                            // joist flag, and its message speaks of rafters
                                            // instead of joists.
                                            make_roof_face(1);
                                            face_1().ints[floor_face_timber_species] = 0;
                                        },
                                        {"　　　垂木の材種が正しくありません"}}),
           case_name());

TEST(DiaphragmRecords, NamesAreCutOnACharacterBoundary) {
    // Lengths count a kanji as two: 合板 takes 4 of the 8, leaving room for ABCD. In the next line 合
    // would need places 4 and 5, so at a limit of 4 it is dropped whole.
    EXPECT_EQ(cut_text("合板ABCDEF", 8), "合板ABCD");
    EXPECT_EQ(cut_text("ABC合板", 4), "ABC");
    EXPECT_EQ(cut_text("B1", 8), "B1");
    // The work records keep their symbols and names whole to the last character.
    start_construction_model(1);
    fill_floor_make_up();
    make_roof_face(1);
    // Seven letters and a kanji need 9 places, and the symbol is cut back to the letters instead
    // of ending in half a kanji. The cut is no failure: the record is still prepared with 0.
    std::snprintf(board_1().texts[1], sizeof board_1().texts[1], "%s", "ABCDEFG合");
    roof_board_calc record;
    ASSERT_EQ(prepare_roof_board_calc(0, 1, 1, record), 0);
    EXPECT_STREQ(record.board_symbol, "ABCDEFG");
}

}  // namespace
}  // namespace vk_test
