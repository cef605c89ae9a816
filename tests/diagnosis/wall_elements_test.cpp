// The wall data of the diagnosis: strengths and stiffnesses of the storeys and the elements
// of the walls, on a one-storey building with one braced wall and its variations.
#include "diagnosis/wall_elements.h"

#include "diagnosis/diagnosis_results.h"
#include "tests/support/diagnosis_building.h"
#include "tests/support/named_cases.h"
#include "tests/diagnosis/diagnosis_tables.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace vk_test;


// X lines X1-X4 at 0, 910, 1820, 2730 mm, Y lines Y1-Y3 at 0, 1820, 3640 mm, 2.8 m high;
// make-up 1: a 9 mm plywood face and a 45x90 brace.
void build_fixture_w(const diagnosis_grid& grid = {{0.91, 0.91, 0.91}, {1.82, 1.82}}) {
    build_diagnosis_grid(grid);
    set_board_capacity(1, "構造用合板9mm", 2.5f, 400.0f);
    // The last argument, 0.8, multiplies the brace's strength and its stiffness alike: 1.5 becomes
    // 1.2 and 300 becomes 240. With the plywood, the wall then has Q = 2.5 + 1.2 = 3.7 and a
    // stiffness of 400 + 240 = 640 per metre, from which many expected values below start.
    set_brace_capacity(1, "筋かい45×90", 1.5f, 300.0f, 0.8f);
    // Board 1 on the first face, none (0) on the second, brace 1. Cases may replace this entry
    // after the wall has been placed, because the make-up is read when the walls are built.
    set_wall_make_up(1, 1, 0, 1, 1.0f);
}

// Builds the walls of a fixture W model whose members are placed.
void build_walls() {
    // The plan is indexed after the last member has been placed and before the build, which has to
    // find the columns at a wall's ends and the walls that continue it.
    index_plan();
    build_wall_curve_elements(0);
}

// Strength is per metre and already includes the brace's own reductions (1.2, not 1.5); length is
// in metres and counts both diagonals of a cross brace.
struct expected_element {
    int spec_number;
    int element_kind;
    float strength;
    float length;
};

// The order counts: a wall's elements are compared as first face, second face, brace. A failed
// ASSERT_EQ leaves this helper only, so the calling test goes on; it is there to keep the loop
// from reading past the end of `expected`.
void expect_elements(int storey, int direction, const std::vector<expected_element>& expected) {
    const std::vector<element_record>& built = element_records[storey][direction];
    ASSERT_EQ(built.size(), expected.size());
    for (std::size_t k = 0; k < built.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(built[k].spec_number, expected[k].spec_number);
        EXPECT_EQ(built[k].element_kind, expected[k].element_kind);
        EXPECT_NEAR(built[k].strength, expected[k].strength, 1e-5);
        EXPECT_NEAR(built[k].length, expected[k].length, 1e-5);
    }
}

// `change` turns the common one-wall model into the case. The two totals are those of storey 0 in
// the X direction, after the reduction factor; `x_elements` are the records before it.
struct wall_case {
    const char* name;
    std::function<void()> change;
    float strength;
    float stiffness;
    std::vector<expected_element> x_elements;
};

class fixture_w : public ::testing::TestWithParam<wall_case> {
protected:
    // The condition source outlives a test, so a lambda set by one case would otherwise still give
    // its foundation, nails or deterioration to the walls of the next.
    void TearDown() override { set_wall_condition_source(nullptr); }
};

// Places one wall on Y1 from X1 to X3, 1.82 m long, lets the case alter the model and builds.
// Besides the case's own figures it checks that the storey totals follow the wall totals and that
// nothing lands in the Y direction.
CASE_TEST(fixture_w, gives_the_storey_strength_and_the_elements) {
    const wall_case& c = GetParam();
    build_fixture_w();
    add_diagnosis_wall(0, 1, 1, 3, 1, 1, 1);
    // The wall must already exist here, since some changes write to its record, and the build must
    // still be to come, since it is what reads them.
    c.change();
    // Has to stay ahead of the build: run afterwards, it would spoil the results that are read
    // below.
    soil_diagnosis_results();
    build_walls();
    EXPECT_NEAR(results().wall_strength[0][0], c.strength, 1e-4);
    EXPECT_NEAR(results().wall_stiffness[0][0], c.stiffness, 1e-2);
    // Compared exactly, not within a tolerance: with a single wall in the model the storey total
    // and its copy must be the very same number as the wall total.
    EXPECT_EQ(results().storey_strength[0][0], results().wall_strength[0][0]);
    EXPECT_EQ(results().storey_strength_copy[0][0], results().wall_strength[0][0]);
    EXPECT_EQ(results().storey_stiffness[0][0], results().wall_stiffness[0][0]);
    EXPECT_EQ(results().wall_strength[0][1], 0.0f);
    EXPECT_EQ(results().wall_stiffness[0][1], 0.0f);
    EXPECT_EQ(results().storey_strength[0][1], 0.0f);
    EXPECT_EQ(results().storey_stiffness[0][1], 0.0f);
    EXPECT_EQ(results().storey_strength_copy[0][1], 0.0f);
    EXPECT_TRUE(element_records[0][1].empty());
    expect_elements(0, 0, c.x_elements);
    // The factors in the elements stay at 1 in all these cases, even where the wall total is
    // reduced to 0.565 or 0.35 of its full value. The reduction is applied to the total, while the
    // elements keep their full length.
    for (const element_record& e : element_records[0][0]) {
        EXPECT_EQ(e.wall_kind, 0);
        EXPECT_EQ(e.auxiliary_number, 0);
        EXPECT_EQ(e.direction_code, 1);
        EXPECT_EQ(e.line_number, 1);
        EXPECT_EQ(e.joint_factor, 1.0f);
        EXPECT_EQ(e.deterioration_factor, 1.0f);
        EXPECT_EQ(e.lesser_factor, 1.0f);
        EXPECT_EQ(e.factor_product, 1.0f);
        EXPECT_EQ(e.effective_length, e.length);
        EXPECT_EQ(e.line_coordinate, 0.0f);
    }
}

// Puts joint entry 3, with 7.5 kN hardware, on columns at X1 and X3, the two ends of the wall.
// Flag 0 makes the joints conforming (class I), flag 1 not conforming (class II); without these
// columns the wall falls into class IV.
void columns_at_both_ends(int notice_flag) {
    set_column_joint(3, 1, 7.5f, notice_flag);
    add_diagnosis_column(0, 1, 1, 3);
    add_diagnosis_column(0, 3, 1, 3);
}

// Returns a reference into the model, so an assignment through it alters the placed wall itself.
// It may be used only once the wall has been added.
bearing_wall_record& the_wall() {
    return vkcom.w_h[0][0];
}

// The bare second face still makes an element, with number 0 and strength 0, so a wall with one
// board and a brace gives three elements and not two.
const std::vector<expected_element> board_board_brace = {{1, element_board, 2.5f, 1.82f},
                                                         {0, element_board, 0.0f, 1.82f},
                                                         {1, element_brace, 1.2f, 1.82f}};

// As built, no columns stand at the ends, so J is IV: f = 0.6 + (3.7 - 3.0) x (0.5 - 0.6) x 0.5 =
// 0.565, and 1.82 x 3.7 x 0.565 = 3.80471. Conforming joints give f = 1, the others 0.8825. The
// cross brace doubles its share: Q = 2.5 + 2.4 = 4.9, f = 0.505, stiffness (400 + 480) x 1.82 x
// 0.505 = 808.808.
CASE_TABLE(wall_elements, fixture_w,
           vk_test::case_list(
               wall_case{"as_built", [] {}, 3.80471f, 658.112f, board_board_brace},
               wall_case{"conforming_joints", [] { columns_at_both_ends(0); }, 6.734f, 1164.8f,
                         board_board_brace},
               wall_case{"joints_not_conforming", [] { columns_at_both_ends(1); }, 5.942755f,
                         1027.936f, board_board_brace},
               wall_case{"cross_brace",
                         [] { the_wall().brace_shape() = 3; },
                         4.50359f,
                         808.808f,
                         {{1, element_board, 2.5f, 1.82f},
                          {0, element_board, 0.0f, 1.82f},
                          {1, element_brace, 2.4f, 3.64f}}},
               wall_case{"capacity_numbers_outside_the_tables",
                         [] { set_wall_make_up(1, 51, 0, 31); },
                         0.0f,
                         0.0f,
                         {{0, element_board, 0.0f, 1.82f}, {0, element_board, 0.0f, 1.82f}}},
               // The diagnosis reads a wall's boards and brace from its make-up only:
               // a brace entered on the wall itself, without a make-up, counts nothing.
               wall_case{"brace_entered_on_a_wall_without_make_up",
                         [] {
                             // Without a make-up the wall leaves no elements at all, not even
                             // empty faces, in contrast to the case above, where unusable board
                             // numbers still leave two elements of strength 0.
                             the_wall().wall_spec_no() = 0;
                             the_wall().brace_spec() = 1;
                         },
                         0.0f,
                         0.0f,
                         {}},
               wall_case{"last_brace_entry",
                         [] {
                             // Entry 30 is the highest brace number accepted, as 31 in the case
                             // above is already outside. It repeats brace 1, so only the number in
                             // the element differs from the as-built case.
                             set_brace_capacity(30, "筋かい45×90", 1.5f, 300.0f, 0.8f);
                             set_wall_make_up(1, 1, 0, 30);
                         },
                         3.80471f,
                         658.112f,
                         {{1, element_board, 2.5f, 1.82f},
                          {0, element_board, 0.0f, 1.82f},
                          {30, element_brace, 1.2f, 1.82f}}},
               wall_case{"board_of_unknown_make_up",
                         [] {
                             // One face of unknown make-up takes the whole wall out: the plywood
                             // on the other face and the brace are still entered, yet neither
                             // elements nor strength remain.
                             set_board_capacity(2, "診断基準による不明壁", 1.0f, 100.0f);
                             set_wall_make_up(1, 1, 2, 1);
                         },
                         0.0f,
                         0.0f,
                         {}},
               wall_case{"reinforcing_brace_keeps_its_full_strength",
                         [] {
                             // The factor 0.8 is not applied to a reinforcing brace, neither to
                             // its strength (1.5) nor to its stiffness: (400 + 300) x 1.82 x 0.55
                             // = 700.7. The higher Q also lowers f, from 0.565 to 0.55.
                             set_wall_condition_source([](int, int) {
                                 wall_condition condition;
                                 condition.reinforcing_brace = 1;
                                 return condition;
                             });
                         },
                         // Q = 4.0, f = 0.6 + (4.0 - 3.0) x (0.5 - 0.6) x 0.5 = 0.55
                         4.004f,
                         700.7f,
                         {{1, element_board, 2.5f, 1.82f},
                          {0, element_board, 0.0f, 1.82f},
                          {1, element_brace, 1.5f, 1.82f}}},
               wall_case{"nails_wider_than_the_standard_pitch",
                         [] {
                             // The last argument is the standard pitch, 100, against 150 found on
                             // the first face. The ratio 2/3 reduces the board's strength and its
                             // stiffness, 400 to 266.67, and leaves the brace as it is.
                             set_board_capacity(1, "構造用合板9mm", 2.5f, 400.0f, 0.0f, 100);
                             set_wall_condition_source([](int, int) {
                                 wall_condition condition;
                                 condition.fastener_pitch[0] = 150;
                                 return condition;
                             });
                         },
                         // p = 100 / 150: Q = 1.6667 + 1.2; S 2, F I, J IV:
                         // f = 0.7 + (Q - 2) x (0.6 - 0.7)
                         1.82f * 2.8666667f * 0.6133333f,
                         (266.66667f + 240.0f) * 1.82f * 0.6133333f,
                         {{1, element_board, 1.6666667f, 1.82f},
                          {0, element_board, 0.0f, 1.82f},
                          {1, element_brace, 1.2f, 1.82f}}},
               wall_case{"foundation_ii",
                         [] {
                             // With conforming joints the wall reaches f = 1 on the default
                             // foundation, as in the case conforming_joints, so the 0.8325
                             // expected here is due to the foundation alone.
                             columns_at_both_ends(0);
                             set_wall_condition_source([](int, int) {
                                 wall_condition condition;
                                 condition.foundation_spec = 2;
                                 return condition;
                             });
                         },
                         // S 2, F II, J I: f = 0.85 + 0.7 x (0.80 - 0.85) x 0.5
                         1.82f * 3.7f * 0.8325f, 640.0f * 1.82f * 0.8325f, board_board_brace},
               wall_case{"deteriorated",
                         [] {
                             // The lesser of the two factors counts, not their product: 0.35
                             // replaces 0.565, where multiplying them would give about 0.198.
                             set_wall_condition_source([](int, int) {
                                 wall_condition condition;
                                 condition.deterioration_class = 2;
                                 return condition;
                             });
                         },
                         // g: S 2, band 1, class 2 below f = 0.565
                         1.82f * 3.7f * 0.35f, 640.0f * 1.82f * 0.35f, board_board_brace}),
           case_name());

}  // namespace

namespace {

// The fixture W wall on a storey of a building of one to three storeys, with a simplified
// region on the storey above.
struct storey_case_row {
    const char* name;
    // Number of storeys of the building.
    int kai;
    // Storey of the wall, counted from 0.
    int wall_storey;
    std::vector<int> region;  // x1, y1, x2, y2 of a region on the storey above, or none
    float strength;           // of the wall on Y1 from X1 to X3 with Q 3.7, J IV
};

class storey_cases : public ::testing::TestWithParam<storey_case_row> {};

// The wall stays the same while the storeys around it change, so the expected strengths differ by
// the factor f alone. That factor depends on whether a storey stands above and whether a region
// there covers the wall.
CASE_TEST(storey_cases, follow_the_storeys_above_the_wall) {
    const storey_case_row& c = GetParam();
    build_fixture_w({{0.91, 0.91, 0.91}, {1.82, 1.82}, c.kai, {2.8f, 2.8f, 2.8f}});
    add_diagnosis_wall(c.wall_storey, 1, 1, 3, 1, 1, 1);
    // The region belongs to the storey above the wall. To count it must cover the wall's whole
    // length: {1, 1, 3, 2} reaches X3 and gives 0.765, while {1, 1, 2, 2} ends at X2 and leaves
    // 0.565, as if there were no region.
    if (!c.region.empty())
        add_simplified_region(c.wall_storey + 1, c.region[0], c.region[1], c.region[2],
                              c.region[3]);
    build_walls();
    EXPECT_NEAR(results().wall_strength[c.wall_storey][0], c.strength, 1e-4);
}

// Q 3.7 and J IV give f 0.565 in case 2, 0.315 in case 0 and 0.765 in case 1.
CASE_TABLE(
    wall_elements, storey_cases,
    vk_test::case_list(
        storey_case_row{"single_storey", 1, 0, {}, 1.82f * 3.7f * 0.565f},
        storey_case_row{"top_of_two", 2, 1, {}, 1.82f * 3.7f * 0.315f},
        storey_case_row{"first_of_two_under_a_region", 2, 0, {1, 1, 3, 2}, 1.82f * 3.7f * 0.765f},
        storey_case_row{"first_of_two_partly_outside", 2, 0, {1, 1, 2, 2}, 1.82f * 3.7f * 0.565f},
        storey_case_row{"first_of_two_without_regions", 2, 0, {}, 1.82f * 3.7f * 0.565f},
        storey_case_row{"middle_of_three_outside", 3, 1, {}, 1.82f * 3.7f * 0.315f},
        storey_case_row{
            "middle_of_three_under_a_region", 3, 1, {1, 1, 4, 3}, 1.82f * 3.7f * 0.765f}),
    case_name());

// Board-only walls on Y1: a 0.455 m wall from X1 to X2 and what continues it.
struct chain_case {
    const char* name;
    std::vector<int> other;  // start x, start y, end x, end y of a second wall, or none
    bool other_has_plan_board;
    float effective_length;  // of the short wall's elements
};

class short_walls : public ::testing::TestWithParam<chain_case> {};

// A 0.455 m wall counts only together with a wall that carries on along the same line. The second
// wall starts at X2, where the short one ends; a wall leaving that point along Y does not help.
CASE_TEST(short_walls, count_only_when_walls_in_line_continue_them) {
    const chain_case& c = GetParam();
    build_fixture_w({{0.455, 0.455, 0.91}, {0.91}});
    // Make-up 2 has plywood on one face and no brace, so each wall gives just its two face
    // elements.
    set_wall_make_up(2, 1, 0, 0);
    add_diagnosis_wall(0, 1, 1, 2, 1, 2);
    if (!c.other.empty()) {
        bearing_wall_record& other =
            add_diagnosis_wall(0, c.other[0], c.other[1], c.other[2], c.other[3], 2);
        // Both walls have plywood through make-up 2, but a short continuation counts only with a
        // board entered on the wall itself. The long one, from X2 to X4 (1.365 m), counts without
        // it.
        if (c.other_has_plan_board) other.face_board(1) = 1;
    }
    build_walls();
    const std::vector<element_record>& built = element_records[0][0];
    // A wall that does not count still leaves its elements, with length 0, so there are at least
    // two in every case. The short wall was added first, so element 0 is its first face.
    ASSERT_GE(built.size(), 2u);
    EXPECT_FLOAT_EQ(built[0].length, c.effective_length);
}

CASE_TABLE(wall_elements, short_walls,
           vk_test::case_list(
               chain_case{"alone", {}, false, 0.0f},
               chain_case{"continued_by_a_long_wall", {2, 1, 4, 1}, false, 0.455f},
               chain_case{"continued_by_a_short_boarded_wall", {2, 1, 3, 1}, true, 0.455f},
               chain_case{"continued_by_a_short_wall_without_boards", {2, 1, 3, 1}, false, 0.0f},
               chain_case{"met_by_a_wall_across", {2, 1, 2, 2}, false, 0.0f}),
           case_name());

// The wall runs at 45 degrees yet adds to the X direction only; Y stays at zero and without
// elements. Since L x cos = 1.82 m, its strength equals that of the straight 1.82 m wall.
TEST(oblique_wall, counts_along_its_slot_with_the_cosine) {
    build_fixture_w({{1.82, 1.82}, {1.82, 1.82}});
    add_diagnosis_wall(0, 1, 1, 2, 2, 1, 1);
    build_walls();
    // L = 2.57387 m at 45 degrees, f 0.565: L x 3.7 x f x cos, 640 x L x f x cos²
    EXPECT_NEAR(results().wall_strength[0][0], 3.80471f, 1e-4);
    // Stiffness takes the cosine twice, so at 45 degrees it is halved: 640 x 2.57387 x 0.565 x 0.5
    // = 465.3555.
    EXPECT_NEAR(results().wall_stiffness[0][0], 465.3555f, 1e-2);
    EXPECT_EQ(results().wall_strength[0][1], 0.0f);
    EXPECT_EQ(results().wall_stiffness[0][1], 0.0f);
    EXPECT_TRUE(element_records[0][1].empty());
}

struct brace_case {
    const char* name;
    double span;  // m, the wall's length
    float height;
    float brace_strength;
    float wall_strength;
    float wall_stiffness;
};

class braces : public ::testing::TestWithParam<brace_case> {};

// The single X span is the wall's length, so a case sets length and height freely. The brace
// element is kept even when its strength falls to 0, hence three elements in both cases, with the
// brace last.
CASE_TEST(braces, weaken_on_short_walls) {
    const brace_case& c = GetParam();
    build_fixture_w({{c.span}, {1.82}, 1, {c.height}});
    add_diagnosis_wall(0, 1, 1, 2, 1, 1, 1);
    build_walls();
    const std::vector<element_record>& built = element_records[0][0];
    ASSERT_EQ(built.size(), 3u);
    EXPECT_EQ(built[2].spec_number, 1);
    EXPECT_NEAR(built[2].strength, c.brace_strength, 1e-5);
    EXPECT_NEAR(results().wall_strength[0][0], c.wall_strength, 1e-4);
    EXPECT_NEAR(results().wall_stiffness[0][0], c.wall_stiffness, 1e-2);
}

// The brace's stiffness falls with its strength. At 0.89 m only the board is left: 400 x 0.89 x
// 0.65 = 231.4. At 0.91 m and 3.5 m height, (400 + 240 x 0.91) x 0.91 x 0.5704 = 320.989.
CASE_TABLE(wall_elements, braces,
           vk_test::case_list(
               // Q 2.5, f 0.65
               brace_case{"too_short_for_a_brace", 0.89, 2.8f, 0.0f, 1.44625f, 231.4f},
               // the brace scaled by 0.91 x 3.5 / 3.5; Q 3.592, f 0.5704
               brace_case{"steep_brace", 0.91, 3.5f, 1.092f, 1.864478f, 320.98918f}),
           case_name());

// Two identical walls are placed one above the other. The lower one leaves no elements and no
// strength; the upper one is built as usual, with the factor 0.315 of a top storey.
TEST(concrete_first_storey, gives_no_walls_on_the_first_storey) {
    build_fixture_w({{0.91, 0.91, 0.91}, {1.82, 1.82}, 2, {2.8f, 2.8f}, 0, 0.0f, 2});
    add_diagnosis_wall(0, 1, 1, 3, 1, 1, 1);
    add_diagnosis_wall(1, 1, 1, 3, 1, 1, 1);
    build_walls();
    EXPECT_TRUE(element_records[0][0].empty());
    EXPECT_EQ(results().wall_strength[0][0], 0.0f);
    EXPECT_EQ(results().wall_stiffness[0][0], 0.0f);
    EXPECT_EQ(element_records[1][0].size(), 3u);
    EXPECT_NEAR(results().wall_strength[1][0], 1.82f * 3.7f * 0.315f, 1e-4);
}

// Fills storey 0 with as many walls as it can hold. Each gives two faces and a brace, so the 6000
// elements stand for 2000 walls, none of them dropped.
TEST(full_storey, builds_an_element_for_every_face_and_brace) {
    build_fixture_w({std::vector<double>(99, 0.91), std::vector<double>(99, 0.91)});
    for (int k = 0; k < members_per_storey; ++k) {
        // Twenty walls on each Y line, from every odd X line to the next, so no two share a node.
        // Wall 1999 gets x = 39 and y = 100, the last of the 100 lines that 99 spans make.
        const int x = (k % 20) * 2 + 1;
        const int y = k / 20 + 1;
        add_diagnosis_wall(0, x, y, x + 1, y, 1, 1);
    }
    build_walls();
    EXPECT_EQ(element_records[0][0].size(), 6000u);
    EXPECT_EQ(element_records[0][0].back().line_number, 100);
    EXPECT_NEAR(element_records[0][0].back().line_coordinate, 99 * 0.91f, 1e-3);
}

// `kind` is 0 for a board and 1 for a brace; `number` is the entry in that kind's table.
struct unknown_case {
    const char* name;
    int kind;
    int number;
    int expected;
};

class unknown_make_up : public ::testing::TestWithParam<unknown_case> {};

// The answer is 1 for an unknown make-up and 0 for any other named entry. Negative values tell why
// there is no answer: -1 for a number outside the table, 0 included, -2 for a board and -3 for a
// brace without a name.
CASE_TEST(unknown_make_up, is_told_by_the_name_of_the_entry) {
    const unknown_case& c = GetParam();
    build_fixture_w();
    set_board_capacity(3, "診断基準による不明壁", 1.0f, 100.0f);
    // Has only one of the two words that the names of entries 3 and 5 share, and so does not count
    // as unknown.
    set_board_capacity(4, "不明壁", 1.0f, 100.0f);
    set_brace_capacity(5, "診断基準の不明壁（筋かい）", 1.0f, 100.0f, 1.0f);
    EXPECT_EQ(is_unknown_wall_spec(c.kind, c.number), c.expected);
}

CASE_TABLE(wall_elements, unknown_make_up,
           vk_test::case_list(unknown_case{"board_0", 0, 0, -1},
                              unknown_case{"board_51", 0, 51, -1},
                              unknown_case{"brace_31", 1, 31, -1},
                              unknown_case{"board_without_name", 0, 2, -2},
                              unknown_case{"brace_without_name", 1, 2, -3},
                              unknown_case{"board_of_unknown_make_up", 0, 3, 1},
                              unknown_case{"board_with_one_mark", 0, 4, 0},
                              unknown_case{"brace_of_unknown_make_up", 1, 5, 1},
                              unknown_case{"plywood", 0, 1, 0}, unknown_case{"brace", 1, 1, 0}),
           case_name());

// Calls add_wall_element directly, with factors that differ from one another, so that each derived
// field shows which of them it uses.
TEST(wall_element, derives_its_factors_and_refuses_a_brace_without_number) {
    build_fixture_w();
    index_plan();
    element_records[0][1].clear();
    // Brace number 0 is refused with the return value 1 and nothing is appended; an accepted
    // element returns 0.
    EXPECT_EQ(add_wall_element(0, 1, 0, element_brace, 1.2f, 1.82f, 1.0f, 1.0f, 1.0f, 2, 3), 1);
    EXPECT_TRUE(element_records[0][1].empty());
    EXPECT_EQ(add_wall_element(0, 1, 4, element_brace, 1.2f, 1.82f, 0.8f, 0.6f, 0.5f, 2, 3), 0);
    ASSERT_EQ(element_records[0][1].size(), 1u);
    const element_record& e = element_records[0][1][0];
    EXPECT_EQ(e.direction_code, 2);
    // The length passed in, 1.82, is doubled, as for the cross brace above. The lesser factor is
    // the smaller of the first two, 0.8 and 0.6; the third, 0.5, only enters the product: 0.6 x
    // 0.5 = 0.3.
    EXPECT_FLOAT_EQ(e.length, 3.64f);
    EXPECT_FLOAT_EQ(e.lesser_factor, 0.6f);
    EXPECT_FLOAT_EQ(e.factor_product, 0.3f);
    EXPECT_FLOAT_EQ(e.effective_length, 0.3f * 3.64f);
    EXPECT_FLOAT_EQ(e.line_coordinate, 0.91f);  // X2
    element_records[0][1].clear();
}

}  // namespace
