// A diagnosis pass: the seismic forces from the storey results, the wall and column steps,
// and results that never keep numbers of an earlier pass or project.
#include "diagnosis/diagnosis_results.h"
#include "diagnosis/seismic_force.h"
#include "diagnosis/wall_column_passes.h"
#include "diagnosis/wall_elements.h"
#include "model/storey_result_fields.h"
#include "output/output_context.h"
#include "tests/support/case_table.h"
#include "tests/support/diagnosis_building.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

using namespace vk_test;

// Runs a routine with output suppressed and puts the flag back.
template <typename Routine>
void silently(Routine routine) {
    // The old value is read before it is overwritten and set again after the routine, so a test
    // that starts with output on also ends with output on, and nested use restores the outer
    // state.
    const int saved = is_output_suppressed();
    set_output_suppressed(1);
    routine();
    set_output_suppressed(saved);
}

// One building shape with the forces expected from it. Both lists start at storey number 1, so
// entry s - 1 belongs to storey s, and a 0 in storey_force_x marks a storey that takes no part
// although it has a shear.
struct force_case {
    const char* name;
    int kai;
    int penthouse_as_fourth;
    int structure_kind;
    std::vector<float> shear_x;  // ΣeQi of storey numbers 1-4 (kN)
    std::vector<float> storey_force_x;
};

class seismic_forces : public ::testing::TestWithParam<force_case> {};

CASE_TEST(seismic_forces, follow_the_storey_shear_of_the_storeys_taken) {
    const force_case& c = GetParam();
    build_diagnosis_grid(
        {{0.91}, {0.91}, c.kai, {2.8f, 2.8f, 2.8f}, c.penthouse_as_fourth, 2.5f, c.structure_kind});
    for (int s = 1; s <= 4; ++s) {
        // The Y direction gets half the X shear, so a result stored under the wrong direction
        // fails the comparison.
        qi(vkcom.kcal[s], 0) = c.shear_x[s - 1];
        qi(vkcom.kcal[s], 1) = 0.5f * c.shear_x[s - 1];
    }
    // Runs before the chapter, so the zeros expected for storeys left out must hold whatever this
    // call put into the results.
    soil_diagnosis_results();
    silently([] { out_seismic_force_chapter(); });
    for (int s = 1; s <= 4; ++s) {
        SCOPED_TRACE(s);
        const float expected = c.storey_force_x[s - 1];
        // The force arrays are indexed by direction first and then by storey number from 1, unlike
        // the strength arrays, which take a storey index from 0 and then the direction.
        EXPECT_EQ(diagnosis_results.storey_seismic_force[0][s], expected);
        EXPECT_EQ(diagnosis_results.storey_seismic_force[1][s], 0.5f * expected);
        // The ultimate force is five times the storey shear: 20 kN in X gives 100 kN, and the
        // halved Y shear of 10 kN gives 50 kN.
        EXPECT_EQ(diagnosis_results.ultimate_seismic_force[0][s], 5.0f * expected);
        EXPECT_EQ(diagnosis_results.ultimate_seismic_force[1][s], 2.5f * expected);
    }
}

CASE_TABLE(diagnosis_pass, seismic_forces,
           vk_test::case_list(
               force_case{"three_timber_storeys", 3, 0, 1, {10, 20, 30, 40}, {10, 20, 30, 0}},
               force_case{
                   "penthouse_as_fourth_storey", 3, 1, 1, {10, 20, 30, 40}, {10, 20, 30, 40}},
               force_case{"concrete_first_storey", 3, 0, 2, {10, 20, 30, 40}, {0, 20, 30, 0}}),
           case_name());

TEST(required_strength, sets_both_forces_silently_and_puts_the_output_flag_back) {
    build_diagnosis_grid({{0.91}, {0.91}, 2, {2.8f, 2.8f}});
    qi(vkcom.kcal[1], 0) = 10.0f;
    qi(vkcom.kcal[2], 1) = 4.0f;
    soil_diagnosis_results();
    set_output_suppressed(0);
    EXPECT_EQ(compute_required_strength(), 0);
    EXPECT_EQ(is_output_suppressed(), 0);
    EXPECT_EQ(diagnosis_results.storey_seismic_force[0][1], 10.0f);
    EXPECT_EQ(diagnosis_results.ultimate_seismic_force[0][1], 50.0f);
    EXPECT_EQ(diagnosis_results.ultimate_seismic_force[1][2], 20.0f);
    // Storey index 2 lies above the two storeys of this building, and its wall strength must be 0
    // after the call as well.
    EXPECT_EQ(diagnosis_results.wall_strength[2][0], 0.0f);
}

TEST(storey_seismic_force, is_copied_only_while_output_is_suppressed) {
    build_diagnosis_grid({{0.91}, {0.91}});
    qi(vkcom.kcal[1], 0) = 10.0f;
    set_output_suppressed(0);
    EXPECT_EQ(out_seismic_force_chapter(), 0);
    EXPECT_EQ(diagnosis_results.storey_seismic_force[0][1], 0.0f);
    // The ultimate force is set even with output on (5 × 10 = 50); only the storey force depends
    // on the flag.
    EXPECT_EQ(diagnosis_results.ultimate_seismic_force[0][1], 50.0f);
}

// The unary plus turns the lambda into a plain function pointer, so that both steps have one type
// in the list. Three storeys and the penthouse taken as the fourth fill all four storey indexes,
// and the loops can check every one.
TEST(column_steps, leave_no_column_strength_in_the_storeys_taken) {
    for (int (*step)() :
         {out_column_layout_strength, +[] { return build_column_curve_elements(1); }}) {
        build_diagnosis_grid({{0.91}, {0.91}, 3, {2.8f, 2.8f, 2.8f}, 1, 2.5f});
        soil_diagnosis_results();
        EXPECT_EQ(step(), 1);
        for (int s = 0; s < 4; ++s)
            for (int d = 0; d < 2; ++d) {
                EXPECT_EQ(diagnosis_results.column_strength[s][d], 0.0f);
                EXPECT_EQ(diagnosis_results.column_stiffness[s][d], 0.0f);
            }
    }
}

TEST(passes_without_effect, answer_0) {
    EXPECT_EQ(out_required_strength_floor_areas(), 0);
    EXPECT_EQ(out_seismic_force_table(), 0);
    EXPECT_EQ(out_required_strength_per_area(), 0);
    EXPECT_EQ(out_mean_floor_ratio(), 0);
    EXPECT_EQ(Ssin_Jyusin11(), 0);
}

// Make-up 1 of a plywood face and a brace, on walls of both directions.
void give_make_up() {
    set_board_capacity(1, "構造用合板9mm", 2.5f, 400.0f);
    set_brace_capacity(1, "筋かい45×90", 1.5f, 300.0f, 0.8f);
    set_wall_make_up(1, 1, 0, 1, 1.0f);
}

// Each storey gets 1.82 m of wall in X on Y1 and 3.64 m in Y on X4. Shears go to kcal[s + 1],
// which gives 10, 20, 30 kN in X and 12, 24, 36 kN in Y, while walls take the storey index s
// itself.
void build_three_storeys() {
    build_diagnosis_grid({{0.91, 0.91, 0.91}, {1.82, 1.82}, 3, {2.8f, 2.8f, 2.8f}});
    give_make_up();
    for (int s = 0; s < 3; ++s) {
        add_diagnosis_wall(s, 1, 1, 3, 1, 1, 1);
        add_diagnosis_wall(s, 4, 1, 4, 3, 1, 3);
        qi(vkcom.kcal[s + 1], 0) = 10.0f * (s + 1);
        qi(vkcom.kcal[s + 1], 1) = 12.0f * (s + 1);
    }
    index_plan();
}

// The first storey has a wall and a shear of 30 kN of its own, yet with structure kind 2 the pass
// must leave it without stiffness or force. Only the second storey, index 1, counts.
void build_concrete_below_two() {
    build_diagnosis_grid({{0.91, 0.91}, {1.82}, 2, {3.0f, 2.8f}, 0, 0.0f, 2});
    give_make_up();
    add_diagnosis_wall(0, 1, 1, 3, 1, 1, 1);
    add_diagnosis_wall(1, 1, 1, 2, 1, 1, 1);
    add_diagnosis_wall(1, 1, 1, 1, 2, 1, 2);
    qi(vkcom.kcal[1], 0) = 30.0f;
    qi(vkcom.kcal[2], 0) = 8.0f;
    qi(vkcom.kcal[2], 1) = 9.0f;
    index_plan();
}

// Output has to be suppressed here, since the chapter copies the storey seismic force only in that
// state.
void run_pass() {
    silently([] {
        out_seismic_force_chapter();
        out_wall_layout_strength();
        out_column_layout_strength();
    });
}

TEST(diagnosis_results, never_keep_numbers_of_an_earlier_project) {
    build_three_storeys();
    run_pass();
    const diagnosis_result_arrays first = diagnosis_results;
    // Makes sure the third storey really holds a strength that could be carried over; the next
    // building has only two storeys.
    ASSERT_GT(first.wall_strength[2][0], 0.0f);
    build_concrete_below_two();
    diagnosis_results = first;  // the program keeps them when it opens the next project
    run_pass();
    const diagnosis_result_arrays after_other = diagnosis_results;
    // A copy, because the second run fills the same global records again.
    const std::vector<element_record> elements = element_records[1][1];

    build_concrete_below_two();
    run_pass();
    // Compares the whole result struct byte by byte, so any number that depends on the earlier
    // project shows, in whatever array it stands.
    EXPECT_EQ(std::memcmp(&after_other, &diagnosis_results, sizeof after_other), 0);
    EXPECT_EQ(after_other.wall_stiffness[0][0], 0.0f);
    EXPECT_EQ(after_other.storey_seismic_force[0][1], 0.0f);
    EXPECT_GT(after_other.wall_stiffness[1][1], 0.0f);
    ASSERT_EQ(elements.size(), element_records[1][1].size());
    // Only storey index 1 may hold elements; index 2 had some in the three-storey project and must
    // have been emptied.
    for (int s = 0; s < 4; ++s)
        if (s != 1) {
            EXPECT_TRUE(element_records[s][0].empty());
            EXPECT_TRUE(element_records[s][1].empty());
        }
}

TEST(wall_step, leaves_what_the_element_build_leaves) {
    build_three_storeys();
    build_wall_curve_elements(0);
    // These values are the reference. The results are then soiled, so the step has to produce the
    // same numbers itself and cannot pass by leaving them in place.
    const diagnosis_result_arrays built = diagnosis_results;
    const std::size_t elements = element_records[2][1].size();
    soil_diagnosis_results();
    EXPECT_EQ(out_wall_layout_strength(), 0);
    for (int s = 0; s < 3; ++s)
        for (int d = 0; d < 2; ++d) {
            EXPECT_EQ(diagnosis_results.wall_strength[s][d], built.wall_strength[s][d]);
            EXPECT_EQ(diagnosis_results.wall_stiffness[s][d], built.wall_stiffness[s][d]);
            EXPECT_EQ(diagnosis_results.storey_strength[s][d], built.storey_strength[s][d]);
        }
    // An equal count also shows that the second build replaces the elements and does not append to
    // them.
    EXPECT_EQ(element_records[2][1].size(), elements);
    EXPECT_GT(elements, 0u);
}

}  // namespace
