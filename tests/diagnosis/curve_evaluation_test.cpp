// Load-deformation curves of the storeys and wall lines, built from wall elements entered
// straight into the element lists of a one-storey building 2.8 m high.

#include "diagnosis/curve_evaluation.h"
#include "diagnosis/curve_lines.h"
#include "diagnosis/curve_tables.h"
#include "diagnosis/wall_elements.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "tests/support/case_table.h"
#include "tests/support/diagnosis_building.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace vk_test;

// Wall-board curve per metre of curve example C.
const float example_c_curve[curve_points] = {0.0f, 1.0f, 1.8f, 2.4f, 3.2f, 3.8f,
                                             4.2f, 4.6f, 4.8f, 4.6f, 4.0f, 3.0f};

// Writes a curve into the capacity entry of a brace or, for any other kind, of a wall board. The
// number counts from 1, so 0 would reach in front of the array. Taking the curve by reference to
// an array keeps its length in the type, so sizeof covers all the points and not just a pointer.
void set_curve(int kind, int number, const float (&curve)[curve_points], float correction = 0.0f) {
    spec_tables_area& tables = vkcom.spec_tables;
    float* reals = kind == element_brace
                       ? tables.brace_capacity_specs[number - 1].capacity_reals
                       : tables.wall_board_capacity_specs[number - 1].capacity_reals;
    std::memcpy(reals, curve, sizeof curve);
    // Slot 15 holds 1 minus the designer's factor, so the default 0 means an uncorrected curve and
    // 0.2 means a factor of 0.8.
    reals[15] = correction;
}

// The common start of most tests here: a new grid, empty element lists and example C as board 1.
// The element lists are global and outlive a test, so without the clearing a test would also
// evaluate the walls of the one before.
void build_one_storey() {
    build_diagnosis_grid({{0.91, 0.91, 0.91}, {1.82, 1.82}});
    for (auto& storey : element_records)
        for (auto& elements : storey) elements.clear();
    set_curve(element_board, 1, example_c_curve);
}

struct element_input {
    int spec_number = 1;
    int element_kind = element_board;
    float effective_length = 2.0f;
    int grid = 1;
    int direction_code = 1;
    float coordinate = 0.0f;
    float joint_factor = 1.0f;
};

// A board of example C, 2 m effective, on grid line `grid` at the coordinate (m).
element_input board_at(float coordinate, int grid = 1) {
    element_input input;
    input.coordinate = coordinate;
    input.grid = grid;
    return input;
}

// Appends the element straight to the list of its storey and direction, past the plan. The
// strength and the factors set to 1 leave the board's curve unreduced, so a storey load is simply
// effective length times load per metre. The reference returned is into a vector and does not
// survive the next element added to the same list.
element_record& add_element(const element_input& input, int storey = 0) {
    element_record e{};
    e.spec_number = input.spec_number;
    e.element_kind = input.element_kind;
    e.line_number = input.grid;
    e.direction_code = input.direction_code;
    e.strength = 1.0f;
    e.length = input.effective_length;
    e.joint_factor = input.joint_factor;
    e.deterioration_factor = 1.0f;
    e.opening_reduction = 1.0f;
    e.lesser_factor = 1.0f;
    // Set by itself, not worked out from the joint factor: an input with another joint factor
    // still has a product of 1 here.
    e.factor_product = 1.0f;
    e.effective_length = input.effective_length;
    e.line_coordinate = input.coordinate;
    // The direction code counts from 1 and the lists from 0, so code 1 fills list 0, which the
    // tests read as [0][0].
    std::vector<element_record>& list = element_records[storey][input.direction_code - 1];
    list.push_back(e);
    return list.back();
}

// Direction 0 names an X axis line and any other value a Y line; lines count from 1. The slot is
// cleared over 8 bytes and the name copied without its terminator, so a name may have 8 bytes at
// most, and a shorter one is followed by zeros.
void set_grid_name(int direction, int line, const char* name) {
    char* slot = direction == 0 ? vkcom.building_shape.axis_names_x[line - 1]
                                : vkcom.building_shape.axis_names_y[line - 1];
    std::memset(slot, 0, 8);
    std::memcpy(slot, name, std::strlen(name));
}

// The pointer to member lets one row check the same field in both the storey's record and the
// line's.
struct expected_field {
    const char* name;
    float curve_result_record::*field;
    float value;
    float tolerance;
};

// Example C: 2 m of a board whose curve reaches 4.8 kN/m at 1/50 rad.
TEST(example_c, evaluates_the_storey_and_its_line_alike) {
    build_one_storey();
    add_element({});
    run_curve_evaluation(0);
    ASSERT_EQ(line_curve_results[0][0].size(), 1u);
    const std::vector<expected_field> fields = {
        {"pmax", &curve_result_record::pmax, 9.6f, 1e-5f},
        {"p01_disp", &curve_result_record::p01_disp, 1.344f, 1e-4f},
        {"p04_disp", &curve_result_record::p04_disp, 6.16f, 1e-4f},
        {"p09_disp", &curve_result_record::p09_disp, 32.2f, 1e-3f},
        {"line3_a_disp", &curve_result_record::line3_a_disp, 6.16f, 1e-4f},
        {"line3_a_load", &curve_result_record::line3_a_load, 4.95484f, 1e-4f},
        {"line3_b_disp", &curve_result_record::line3_b_disp, 32.2f, 1e-3f},
        {"line3_b_load", &curve_result_record::line3_b_load, 9.75484f, 1e-4f},
        {"tangent_disp", &curve_result_record::tangent_disp, 14.0f, 1e-4f},
        {"tangent_load", &curve_result_record::tangent_load, 6.4f, 1e-4f},
        {"cross13_disp", &curve_result_record::cross13_disp, 8.85496f, 1e-3f},
        {"cross13_load", &curve_result_record::cross13_load, 5.45161f, 1e-4f},
        {"py", &curve_result_record::py, 5.45161f, 1e-4f},
        {"dy", &curve_result_record::dy, 10.68062f, 1e-3f},
        {"k", &curve_result_record::k, 1429.18f, 0.1f},
        {"du", &curve_result_record::du, 120.96f, 1e-3f},
        {"load_at_du", &curve_result_record::load_at_du, 7.68f, 1e-4f},
        {"area_s", &curve_result_record::area_s, 987.806f, 0.01f},
        {"pu", &curve_result_record::pu, 8.79246f, 1e-3f},
        {"d0", &curve_result_record::d0, 17.2259f, 0.002f},
        {"mu", &curve_result_record::mu, 7.0220f, 0.001f},
        {"ds", &curve_result_record::ds, 0.27688f, 1e-4f},
    };
    const curve_result_record& storey = storey_curve_results[0][0];
    const curve_result_record& line = line_curve_results[0][0][0];
    for (const expected_field& f : fields) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(storey.*f.field, f.value, f.tolerance);
        // Exact equality, not a tolerance: with a single line in the storey both records come from
        // the same loads and must agree to the last digit.
        EXPECT_EQ(line.*f.field, storey.*f.field);
    }
    EXPECT_EQ(line.grid_number, 1);
    EXPECT_EQ(line.direction_code, 1);
    EXPECT_EQ(line.ultimate_flag, 1);
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(line_held_strength(vkcom.storey_result_blocks[c][0], 0, 0), line.pu) << c;
    // No element was entered in the second direction, so its curve must stay at 0 and not pick up
    // the first direction's loads.
    EXPECT_EQ(storey_curve_results[0][1].pmax, 0.0f);
}

// Loads at the curve points of a storey 2.8 m high, with the displacement Du in mm and the load
// there in kN. The last point lies at 168 mm, short of the limit of 1/15 rad at 186.667 mm.
struct ultimate_case {
    const char* name;
    float loads[curve_points];
    float du;
    float load_at_du;
};

class ultimate_displacement : public ::testing::TestWithParam<ultimate_case> {};

// Calls evaluate_curve on the bare loads, without elements or tables, so a failure here lies in
// the evaluation of the curve and not in the summing.
CASE_TEST(ultimate_displacement, lies_on_the_falling_branch_or_at_one_fifteenth) {
    const ultimate_case& c = GetParam();
    curve_result_record result{};
    evaluate_curve(c.loads, 2.8f, result);
    EXPECT_NEAR(result.du, c.du, 1e-3);
    EXPECT_NEAR(result.load_at_du, c.load_at_du, 1e-3);
}

// The last piece is extended beyond 168 mm where needed. Rising from 10 to 11 over 56 mm, it
// reaches 11 + 18.667 / 56 = 11.333 at the limit. Falling from 10 to 8.2, it needs 0.2 more to
// come down to 8, which takes 6.222 mm and gives 174.222 mm. Reaching the level exactly counts as
// a fall even if the load then holds or recovers: with Pmax 6, the 4.8 at 14 mm already ends the
// curve.
CASE_TABLE(curves, ultimate_displacement,
           vk_test::case_list(
               ultimate_case{
                   "rising_at_the_end", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 186.667f, 11.333f},
               ultimate_case{"falling_to_the_level_beyond_the_last_point",
                             {0, 2, 4, 5, 6, 7, 7.9f, 8.5f, 9, 9.5f, 10, 8.2f},
                             174.222f,
                             8.0f},
               ultimate_case{"falling_between_two_points",
                             {0, 2, 3.6f, 4.8f, 6.4f, 7.6f, 8.4f, 9.2f, 9.6f, 9.2f, 8.0f, 6.0f},
                             120.96f,
                             7.68f},
               ultimate_case{"holding_at_the_level",
                             {0, 2, 4, 6, 4.8f, 4.8f, 4.8f, 4.8f, 4.8f, 4.8f, 4.8f, 4.8f},
                             14.0f,
                             4.8f},
               ultimate_case{
                   "ending_at_the_level", {0, 2, 4, 6, 6, 6, 6, 6, 6, 6, 6, 4.8f}, 168.0f, 4.8f},
               ultimate_case{"touching_the_level_and_recovering",
                             {0, 2, 4, 6, 4.8f, 6, 6, 6, 6, 6, 6, 6},
                             14.0f,
                             4.8f}),
           case_name{});

// A skeleton typed with two decimals that rises straight to its peak at 3/1000 rad, falls to
// 0.8 of it at 5/1000 rad and holds, summed over the storey's walls in float as the storey
// curve is: whatever the sum leaves in the last digit, the storey has fallen to 0.8 Pmax at
// 5/1000 rad (14 mm on a storey 2.8 m high), for every peak from 0.05 to 9.95 kN/m.
struct float_sum_case {
    const char* name;
    std::vector<float> lengths;  // m of walls of the one make-up
    float stored_correction;     // 1 - the designer's factor
};

class falls_summed_in_float : public ::testing::TestWithParam<float_sum_case> {};

// The float a value typed with two decimals is stored as: the nearest to it.
float typed(int hundredths) {
    // Whole hundredths and 100 are both exact in float, so the single division is the only
    // rounding and gives the nearest float.
    return static_cast<float>(hundredths) / 100.0f;
}

// The walls are entered once and only the board's curve changes from peak to peak; the steps from
// merging to evaluation are then run again for each. A fall level rounded a shade too high in
// float would otherwise show up as a much later Du, since the curve stays flat after 14 mm.
CASE_TEST(falls_summed_in_float, reach_the_level_where_the_skeleton_does) {
    const float_sum_case& c = GetParam();
    build_one_storey();
    for (float length : c.lengths) {
        element_input input;
        input.effective_length = length;
        add_element(input);
    }
    std::string missed;
    // Steps of 5 hundredths keep peak * 4 / 5 whole, so the integer division loses nothing: 5
    // gives 4, that is 0.05 and 0.04 kN/m, and 995 gives 796.
    for (int peak = 5; peak < 1000; peak += 5) {
        const float p = typed(peak), fall = typed(peak * 4 / 5);
        const float skeleton[curve_points] = {0,    p / 3, 2 * p / 3, p,    fall, fall,
                                              fall, fall,  fall,      fall, fall, fall};
        set_curve(element_board, 1, skeleton, c.stored_correction);
        merge_storey_elements();
        group_storey_elements();
        sum_storey_curves();
        evaluate_storey_curves();
        const curve_result_record& storey = storey_curve_results[0][0];
        // Misses are gathered into one text, so a failure lists the peaks concerned in a single
        // message instead of stopping at the first or reporting each apart.
        if (std::fabs(storey.du - 14.0f) > 1e-3f) missed += " " + std::to_string(peak) + "/100";
    }
    EXPECT_EQ(missed, "") << "peaks whose fall was missed";
}

// The lengths and corrections vary how the products and sums round: one wall or several, with and
// without a factor. A stored 0.4 is a factor of 0.6, so that storey curve is 2.73 * 0.6 times the
// skeleton.
CASE_TABLE(storey_sums, falls_summed_in_float,
           vk_test::case_list(float_sum_case{"one_wall", {2.0f}, 0.0f},
                              float_sum_case{"one_wall_corrected", {2.73f}, 0.4f},
                              float_sum_case{"three_walls", {1.82f, 0.91f, 2.73f}, 0.0f},
                              float_sum_case{"three_walls_corrected", {1.82f, 0.91f, 3.64f}, 0.25f},
                              float_sum_case{"long_walls_corrected", {9.1f, 7.28f}, 0.15f}),
           case_name{});

// Curve shapes evaluated as the law evaluates wall curves, worked out by hand: line 3 parallel
// to line 2 through the curve's highest point above it between the 0.4 and 0.9 Pmax points
// (line 2 itself where none lies above it); Py where lines 1 and 3 cross, or, where they do
// not (a curve straight up to 0.9 Pmax), where the curve leaves its initial straight line;
// Dy where the curve first reaches Py; K = Py/Dy; Du where the load, after its maximum, first
// falls to 0.8 Pmax (else where the last piece reaches it, at most 1/15 rad); Pu of the
// elasto-plastic line that encloses the area S under the curve up to Du,
// Pu = K (Du - sqrt(Du^2 - 2 S/K)), at most Pmax, also below Py; mu = Du/(Pu/K),
// Ds = 1/sqrt(2 mu - 1). A curve already loaded at no drift has no initial line and no
// stiffness. Storey 2.8 m high, so 1/1000 rad is 2.8 mm. For instance
// "plateau_at_four_tenths_to_five_thousandths": no point lies above line 2 from (2.8, 2.4)
// to (49, 5.4), so lines 1 and 3 cross at (2.8, 2.4) on the plateau, K = 2.4/2.8 kN/mm; the
// load falls to 4.8 kN first at 134.4 mm. "dip_below_after_the_peak_that_recovers" falls to
// 0.8 x 2.48 kN at 12.88 mm after its peak, not where it falls again (48.92 mm).
struct shape_case {
    const char* name;
    float loads[curve_points];
    // The stiffness is per radian while dy is in mm, so k = py / dy * 2800 on this storey: 6 / 8.4
    // * 2800 = 2000 for the elastic-plastic shape.
    float py, dy, k;  // kN, mm, kN/rad
    float du;         // mm
    float pu, ds;     // kN, -
    bool lines_cross;
};

class curve_shape : public ::testing::TestWithParam<shape_case> {};

CASE_TEST(curve_shape, yields_and_holds_as_the_law_evaluates_it) {
    const shape_case& c = GetParam();
    curve_result_record result{};
    evaluate_curve(c.loads, 2.8f, result);
    // Each tolerance is a relative part plus a small fixed one. The fixed part is needed where 0
    // is expected, as for the curve loaded at no drift, which would otherwise allow no difference
    // at all.
    const float relative = 0.0001f;
    EXPECT_NEAR(result.py, c.py, relative * c.py + 1e-4f);
    EXPECT_NEAR(result.dy, c.dy, relative * c.dy + 1e-3f);
    EXPECT_NEAR(result.k, c.k, relative * c.k + 1e-3f);
    EXPECT_NEAR(result.du, c.du, relative * c.du + 1e-3f);
    EXPECT_NEAR(result.pu, c.pu, relative * c.pu + 1e-4f);
    EXPECT_NEAR(result.ds, c.ds, relative * c.ds + 1e-4f);
    EXPECT_EQ(lines_1_and_3_cross(result), c.lines_cross);
    // A curve has strength just where a stiffness is expected; the curve loaded at no drift is the
    // case here with none.
    EXPECT_EQ(curve_has_strength(result), c.k > 0.0f);
}

// The first shape is example C per metre: Dy, Du and Ds equal those of the 2 m wall, while Py, K
// and Pu are half. The scaled pair shows the same, with loads times 0.64 and Ds unchanged at
// 0.57135. In "one_point_late" the initial line is 6 kN at 14 mm, but the area up to 15.4 mm is
// only 24.36 kN mm, so Pu = 1.83765 stays below Py. In "peak_then_nothing_then_a_lower_rise" the
// later rise to 5 kN does not move Du from 3.36 mm.
CASE_TABLE(shapes, curve_shape,
           vk_test::case_list(
               shape_case{"three_lines_crossing",
                          {0, 1, 1.8f, 2.4f, 3.2f, 3.8f, 4.2f, 4.6f, 4.8f, 4.6f, 4.0f, 3.0f},
                          2.72580f,
                          10.68062f,
                          714.588f,
                          120.96f,
                          4.39623f,
                          0.27688f,
                          true},
               shape_case{"rounded_rise",
                          {0, 1.6f, 2.8f, 3.6f, 4.6f, 5.3f, 5.7f, 6.0f, 6.0f, 5.7f, 5.0f, 4.0f},
                          3.37742f,
                          7.62097f,
                          1240.889f,
                          123.2f,
                          5.53954f,
                          0.23117f,
                          true},
               shape_case{"elastic_perfectly_plastic",
                          {0, 2, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6},
                          6.0f,
                          8.4f,
                          2000.0f,
                          186.6667f,
                          6.0f,
                          0.15172f,
                          false},
               shape_case{"falling_after_the_maximum",
                          {0, 2, 4, 6, 5, 4, 3, 2, 1, 0, 0, 0},
                          6.0f,
                          8.4f,
                          2000.0f,
                          15.4f,
                          5.41430f,
                          0.57135f,
                          false},
               shape_case{"falling_after_the_maximum_scaled",
                          {0, 1.28f, 2.56f, 3.84f, 3.2f, 2.56f, 1.92f, 1.28f, 0.64f, 0, 0, 0},
                          3.84f,
                          8.4f,
                          1280.0f,
                          15.4f,
                          3.46515f,
                          0.57135f,
                          false},
               shape_case{"straight_to_the_maximum",
                          {0, 0.1f, 0.2f, 0.3f, 0.5f, 0.75f, 1, 1.5f, 2, 3, 4, 6},
                          6.0f,
                          168.0f,
                          100.0f,
                          186.6667f,
                          6.0f,
                          0.90453f,
                          false},
               shape_case{"straight_to_nine_tenths_of_the_maximum",
                          {0, 1, 2, 3, 5, 7.5f, 8, 8, 7, 6, 5, 4},
                          7.5f,
                          21.0f,
                          1000.0f,
                          72.8f,
                          7.40968f,
                          0.40764f,
                          false},
               shape_case{"one_point_early",
                          {0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                          3.0f,
                          2.8f,
                          3000.0f,
                          3.36f,
                          2.75147f,
                          0.78646f,
                          false},
               shape_case{"one_point_late",
                          {0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0},
                          6.0f,
                          14.0f,
                          1200.0f,
                          15.4f,
                          1.83765f,
                          0.40216f,
                          false},
               shape_case{"flat_from_the_first_point",
                          {0, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
                          6.0f,
                          2.8f,
                          6000.0f,
                          186.6667f,
                          6.0f,
                          0.08693f,
                          false},
               shape_case{"stiffening",
                          {0, 0.2f, 0.5f, 0.9f, 2, 3.6f, 5, 6, 6, 5.5f, 5, 4.5f},
                          2.4f,
                          15.75f,
                          426.667f,
                          134.4f,
                          5.49855f,
                          0.39377f,
                          false},
               shape_case{"plateau_at_four_tenths_to_five_thousandths",
                          {0, 2.4f, 2.4f, 2.4f, 2.4f, 3, 3.6f, 4.8f, 6, 5.5f, 5, 4.5f},
                          2.4f,
                          2.8f,
                          2400.0f,
                          134.4f,
                          4.74349f,
                          0.14499f,
                          true},
               shape_case{"plateau_at_half_to_one_fiftieth",
                          {0, 3, 3, 3, 3, 3, 3, 3, 3, 4.5f, 6, 5},
                          3.0f,
                          2.8f,
                          3000.0f,
                          179.2f,
                          4.39563f,
                          0.10761f,
                          true},
               shape_case{"plateau_at_seven_tenths_from_two_thousandths",
                          {0, 2.1f, 4.2f, 4.2f, 4.2f, 4.2f, 5, 6, 5.5f, 5, 4.5f, 4},
                          4.2f,
                          5.6f,
                          2100.0f,
                          95.2f,
                          5.09819f,
                          0.19241f,
                          true},
               shape_case{"spike_then_nothing_then_a_late_rise",
                          {0, 3, 0, 0, 0, 0, 0, 0, 0, 2, 4, 6},
                          3.0f,
                          2.8f,
                          3000.0f,
                          186.6667f,
                          2.79790f,
                          0.08393f,
                          true},
               shape_case{"peak_then_nothing_then_a_lower_rise",
                          {0, 6, 0, 0, 0, 0, 0, 0, 0, 2, 4, 5},
                          6.0f,
                          2.8f,
                          6000.0f,
                          3.36f,
                          5.50294f,
                          0.78646f,
                          false},
               shape_case{"dip_below_after_the_peak_that_recovers",
                          {0, 1.24f, 2.07f, 2.48f, 1.86f, 1.90f, 2.27f, 2.31f, 1.65f, 1.24f, 0.83f, 0.41f},
                          1.38107f,
                          3.27588f,
                          1180.440f,
                          12.88f,
                          2.21880f,
                          0.50672f,
                          true},
               shape_case{"two_falls_after_the_peak",
                          {0, 2, 4, 5, 3, 4, 6, 4, 5, 5.2f, 3, 2},
                          4.77099f,
                          7.75878f,
                          1721.763f,
                          36.4f,
                          4.62857f,
                          0.33959f,
                          true},
               shape_case{"loaded_at_no_drift",
                          {6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6},
                          0.0f,
                          0.0f,
                          0.0f,
                          186.6667f,
                          0.0f,
                          0.0f,
                          false}),
           case_name{});

struct merge_case {
    const char* name;
    float joint_factor_difference;
    // The entries left after two elements are merged: 1 if the second joined the first, 2 if it
    // was kept apart.
    size_t merged;
};

class merging : public ::testing::TestWithParam<merge_case> {};

// Both elements share the make-up number and the factor product; only the joint factor is moved
// between the calls, so it alone decides whether they join.
CASE_TEST(merging, joins_elements_of_equal_make_up_and_factors) {
    const merge_case& c = GetParam();
    std::vector<element_record> merged;
    element_record e{};
    e.spec_number = 3;
    e.joint_factor = 0.8f;
    e.factor_product = 0.5f;
    e.length = 1.0f;
    e.effective_length = 0.5f;
    merge_element(merged, e);
    e.joint_factor += c.joint_factor_difference;
    e.length = 2.0f;
    e.effective_length = 1.0f;
    merge_element(merged, e);
    ASSERT_EQ(merged.size(), c.merged);
    // When joined, both lengths add up in the first entry: 1 + 2 = 3 m, and 0.5 + 1 = 1.5 m
    // effective.
    if (c.merged == 1) {
        EXPECT_FLOAT_EQ(merged[0].length, 3.0f);
        EXPECT_FLOAT_EQ(merged[0].effective_length, 1.5f);
    }
}

// The two rows enclose the tolerance on the joint factor: a difference of 0.00005 still counts as
// equal, one of 0.0001 does not.
CASE_TABLE(factors, merging,
           vk_test::case_list(merge_case{"apart_by_0_00005", 0.00005f, 1},
                              merge_case{"apart_by_0_0001", 0.0001f, 2}),
           case_name{});

struct line_case {
    const char* name;
    std::vector<float> coordinates;  // of the elements, in input order
    std::vector<float> lines;        // the lines built, in order
};

class wall_lines : public ::testing::TestWithParam<line_case> {};

CASE_TEST(wall_lines, gather_elements_by_coordinate_in_ascending_order) {
    const line_case& c = GetParam();
    build_one_storey();
    for (float y : c.coordinates) add_element(board_at(y));
    run_curve_evaluation(0);
    const std::vector<curve_line>& lines = curve_lines[0][0];
    ASSERT_EQ(lines.size(), c.lines.size());
    ASSERT_EQ(line_curve_results[0][0].size(), c.lines.size());
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_FLOAT_EQ(lines[i].coordinate, c.lines[i]);
}

// A difference of 0.000004 m joins the line already there, which keeps the coordinate 1.0 of its
// first element; one of 0.00002 m starts a new line, sorted before or after by its value. In the
// last row the repeated 1.0 joins its line although other elements were entered in between.
CASE_TABLE(
    coordinates, wall_lines,
    vk_test::case_list(line_case{"within_0_00001_one_line", {1.0f, 1.000004f}, {1.0f}},
                       line_case{"apart_by_0_00002_two_lines", {1.00002f, 1.0f}, {1.0f, 1.00002f}},
                       line_case{"out_of_order", {3.0f, 1.0f, 2.0f, 1.0f}, {1.0f, 2.0f, 3.0f}}),
    case_name{});

TEST(wall_line, is_named_after_its_grid_lines_and_takes_the_last_number) {
    build_one_storey();
    set_grid_name(1, 2, "A");
    set_grid_name(1, 3, "B");
    add_element(board_at(0.0f, 2));
    add_element(board_at(0.0f, 3));
    run_curve_evaluation(0);
    ASSERT_EQ(curve_lines[0][0].size(), 1u);
    EXPECT_EQ(curve_lines[0][0][0].name, "A,B");
    EXPECT_EQ(curve_lines[0][0][0].grid_number, 3);
}

// Each name takes 6 bytes and a comma, 7 in all, so 18 of them fill 126 bytes. One byte is left of
// the 127, and half a double-byte character must not go there, so the name ends after the 18th
// comma.
TEST(wall_line, name_is_cut_whole_to_127_bytes) {
    build_one_storey();
    const std::string three = "\x8d\x5c\x91\xa2\x95\xc7";  // three double-byte characters
    for (int g = 1; g <= 40; ++g) {
        set_grid_name(1, g, three.c_str());
        add_element(board_at(0.0f, g));
    }
    run_curve_evaluation(0);
    std::string expected;
    for (int n = 0; n < 18; ++n) expected += three + ",";
    EXPECT_EQ(curve_lines[0][0][0].name, expected);
    EXPECT_EQ(curve_lines[0][0][0].name.size(), 126u);
}

// The coordinates run from 0 to 124.5 m in steps of 0.5 m, each far enough from the next to be its
// own line. The last line is checked for its strength too, so that a list grown to full size with
// later results left empty would fail.
TEST(wall_lines, of_250_coordinates_are_all_evaluated) {
    build_one_storey();
    for (int i = 0; i < 250; ++i) add_element(board_at(0.5f * i));
    run_curve_evaluation(0);
    ASSERT_EQ(line_curve_results[0][0].size(), 250u);
    EXPECT_NEAR(line_curve_results[0][0][249].pu, 8.7929f, 0.001f);
    EXPECT_FLOAT_EQ(line_curve_results[0][0][249].coordinate, 0.5f * 249);
}

// The stored value is 1 minus the factor, so 0.2 gives 0.8. Values that would give a factor below
// 0 or above 1, such as 1.5 or -0.5, count as uncorrected.
struct correction_case {
    const char* name;
    float stored;
    float kept;    // in the capacity entry after the run
    float factor;  // of the storey curve against example C
};

class designer_correction : public ::testing::TestWithParam<correction_case> {};

// Checks two things apart: the capacity entry keeps what was stored, even out of range, and the
// storey curve takes the factor. At 1/50 rad, 2 m of example C with 0.8 carries 2 * 4.8 * 0.8 =
// 7.68 kN.
CASE_TEST(designer_correction, scales_the_entry_or_stands_uncorrected_when_out_of_range) {
    const correction_case& c = GetParam();
    build_one_storey();
    set_curve(element_board, 1, example_c_curve, c.stored);
    add_element({});
    run_curve_evaluation(0);
    EXPECT_FLOAT_EQ(vkcom.spec_tables.wall_board_capacity_specs[0].capacity_reals[15], c.kept);
    for (int k = 0; k < curve_points; ++k)
        EXPECT_NEAR(storey_curves[0][0][k], 2.0f * example_c_curve[k] * c.factor, 1e-5) << k;
}

CASE_TABLE(stored, designer_correction,
           vk_test::case_list(correction_case{"factor_0_8", 0.2f, 0.2f, 0.8f},
                              correction_case{"above_one_kept", 1.5f, 1.5f, 1.0f},
                              correction_case{"below_zero_kept", -0.5f, -0.5f, 1.0f}),
           case_name{});

struct torsion_case {
    const char* name;
    float factor;
    // Expected corrected loads in kN at points 1, 5 and 11 of the first line's curve: near its
    // start, in the middle and at its last point.
    double load_1, load_5, load_11;
};

class torsion_correction : public ::testing::TestWithParam<torsion_case> {};

// Two equal boards on separate lines, of which only the first is given a torsion factor. The other
// line must come through unchanged, and the storey curve must be the sum of the two corrected
// curves.
CASE_TEST(torsion_correction, reads_the_line_curve_at_the_stretched_displacement) {
    const torsion_case& c = GetParam();
    build_one_storey();
    add_element({});
    add_element(board_at(3.64f));
    run_curve_evaluation(0);
    // Set after the run, because the line's record exists only then; the correction and the new
    // sum are therefore called again, in that order, for the factor to reach the storey curve.
    line_curve_results[0][0][0].torsion_factor = c.factor;
    correct_line_curves_for_torsion();
    sum_corrected_line_curves();
    const curve_result_record& line = line_curve_results[0][0][0];
    EXPECT_NEAR(line.corrected_points[1][1], c.load_1, 1e-4);
    EXPECT_NEAR(line.corrected_points[5][1], c.load_5, 1e-4);
    EXPECT_NEAR(line.corrected_points[11][1], c.load_11, 1e-4);
    const curve_result_record& other = line_curve_results[0][0][1];
    for (int k = 0; k < curve_points; ++k) {
        // The correction changes loads only: the points keep their own displacements, and the
        // stretched displacement serves just to look up the load.
        EXPECT_DOUBLE_EQ(line.corrected_points[k][0], line.points[k][0]);
        EXPECT_NEAR(other.corrected_points[k][1], other.points[k][1], 1e-4) << k;
        EXPECT_FLOAT_EQ(storey_curves[0][0][k], static_cast<float>(line.corrected_points[k][1] +
                                                                   other.corrected_points[k][1]));
    }
    // The factor set on the line's record does not find its way into the calculation results,
    // whose own torsion factor is still 0.
    EXPECT_EQ(line_torsion_factor(vkcom.kcal[0], 0, 0, 0), 0.0f);
}

// With 1.2 the load at 2.8 mm is read at 3.36 mm: 2 + 0.2 * 1.6 = 2.32. At 21 mm it is read at
// 25.2 mm: 7.6 + 0.6 * 0.8 = 8.08. At 168 mm it is read at 201.6 mm, on the last piece extended: 6
// - 33.6 * 2 / 56 = 4.8. The sign makes no difference, and a factor close to 0 leaves the curve as
// it was.
CASE_TABLE(factors, torsion_correction,
           vk_test::case_list(torsion_case{"factor_1_2", 1.2f, 2.32, 8.08, 4.8},
                              torsion_case{"factor_minus_1_2", -1.2f, 2.32, 8.08, 4.8},
                              torsion_case{"too_small_counts_as_one", 0.00005f, 2.0, 7.6, 6.0}),
           case_name{});

TEST(held_strength, goes_to_the_row_of_the_grid_line_in_cases_0_to_4_only) {
    build_one_storey();
    for (int c = 0; c < 6; ++c)
        for (int d = 0; d < 2; ++d)
            for (int g = 0; g < result_line_rows; ++g)
                for (int col = 0; col < 120; ++col)
                    vkcom.storey_result_blocks[c][0].spfv[d][g][col] = 0.25f * (col + g + c);
    static storey_result_record before[6];
    for (int c = 0; c < 6; ++c) before[c] = vkcom.storey_result_blocks[c][0];
    add_element(board_at(0.0f, 100));
    add_element(board_at(1.0f, 0));
    run_curve_evaluation(0);
    // Lines are sorted by coordinate, so index 1 is the line at 1 m, the one without a grid
    // number. Its strength serves for the other line as well, since both carry the same 2 m of
    // board.
    const float pu = line_curve_results[0][0][1].pu;
    // Guards the comparisons below: a strength of 0 from a line that was never evaluated would
    // prove nothing.
    ASSERT_GT(pu, 8.0f);
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        storey_result_record& after = vkcom.storey_result_blocks[c][0];
        if (c < 5) EXPECT_EQ(line_held_strength(after, 0, 99), pu);
        else EXPECT_EQ(line_held_strength(after, 0, 99), line_held_strength(before[c], 0, 99));
        // The line without a grid number writes nothing; nothing else changes.
        line_held_strength(after, 0, 99) = line_held_strength(before[c], 0, 99);
        // With the one expected cell put back to its old value, the whole array must match the
        // copy byte for byte.
        EXPECT_EQ(std::memcmp(after.spfv, before[c].spfv, sizeof after.spfv), 0);
    }
}

// The same board stands on both storeys of a two-storey building. The lower one must end with no
// curve and no held strength, while the upper one gets the usual strength for 2 m, so the skipping
// is confined to the first storey.
TEST(concrete_first_storey, gives_no_curves_on_the_first_storey) {
    build_diagnosis_grid({{0.91, 0.91, 0.91}, {1.82, 1.82}, 2, {2.8f, 2.8f}, 0, 0.0f, 2});
    // This test builds its own grid instead of calling build_one_storey, so it has to empty the
    // global element lists itself.
    for (auto& storey : element_records)
        for (auto& elements : storey) elements.clear();
    set_curve(element_board, 1, example_c_curve);
    add_element({}, 0);
    add_element({}, 1);
    run_curve_evaluation(0);
    EXPECT_EQ(storey_curve_results[0][0].pmax, 0.0f);
    EXPECT_EQ(line_held_strength(vkcom.storey_result_blocks[0][0], 0, 0), 0.0f);
    EXPECT_NEAR(storey_curve_results[1][0].pu, 8.7929f, 0.001f);
}

// Fixture W's wall on the first Y line, whose plywood face follows example C's curve (its
// second face is bare, its brace carries no curve), carries the curve's ultimate strength
// per metre of the face's effective length to its grid line.
TEST(wall_elements, hand_their_curve_strength_to_the_grid_line) {
    build_diagnosis_grid({{0.91, 0.91, 0.91}, {1.82, 1.82}});
    set_board_capacity(1, "構造用合板9mm", 2.5f, 400.0f);
    set_brace_capacity(1, "筋かい45×90", 1.5f, 300.0f, 0.8f);
    set_wall_make_up(1, 1, 0, 1, 1.0f);
    set_curve(element_board, 1, example_c_curve);
    add_diagnosis_wall(0, 1, 1, 3, 1, 1, 1);
    // From here the elements come from a wall of the plan and not from add_element, so the wall
    // has to be in place before the plan is indexed and its elements built.
    index_plan();
    build_wall_curve_elements(0);
    float board_length = 0.0f;
    // Adds up the effective lengths of the plywood's elements only, leaving out the brace, which
    // has no curve to contribute.
    for (const element_record& e : element_records[0][0])
        if (e.element_kind == element_board && e.spec_number == 1)
            board_length += e.effective_length;
    // Without this a wall that yielded no elements would expect a strength of 0, find 0 and pass.
    ASSERT_GT(board_length, 0.0f);
    // 8.7929 kN is the strength of 2 m of example C. Pu grows in proportion to the loads, so half
    // of it is the strength per metre, here multiplied by the length found.
    const float expected = 8.7929f / 2.0f * board_length;
    EXPECT_NEAR(line_held_strength(vkcom.storey_result_blocks[0][0], 0, 0), expected, 0.002f);
    // Case 4 is the last of the five that receive the strength, so the first and the last are both
    // checked.
    EXPECT_NEAR(line_held_strength(vkcom.storey_result_blocks[4][0], 0, 0), expected, 0.002f);
}

}  // namespace
