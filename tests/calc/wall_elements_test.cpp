// Wall elements, wall types and member multipliers of the element lists on one storey of
// height 2.9 m under a 0.2 m floor zone, so the clear height is 270 cm.
#include "calc/wall_quantity/wall_elements.h"
#include "model/case_zone_selection.h"
#include "model/project_file.h"
#include "model/result_lists.h"
#include "tests/calc/plan_model.h"
#include "tests/support/case_table.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

using namespace vk_test;

// Absolute tolerance for multipliers and ratios that have been through float arithmetic.
constexpr float curve_tolerance = 1e-4f;

// Boards are numbered from 1, as the walls refer to them, and stored from index 0. A wall face
// holding 0 has no board.
void set_board(int number, const char* name, float multiplier, bool through_opening) {
    wall_face_capacity_record& board = vkcom.spec_tables.wall_board_capacity_specs[number - 1];
    board.multiplier = multiplier;
    board.variant_flag = through_opening ? 1 : 0;
    std::strncpy(board.name, name, sizeof board.name - 1);
}

// One storey with the boards, brace and opening of the tests, and walls round the outline
// of the given spans except the bottom line, which each test fills itself.
void start_element_plan(const std::vector<double>& spans_x) {
    start_plan_model(1, spans_x, {2.73, 2.73});
    vkcom.storey_heights.storey_height[0] = 2.9f;
    vkcom.storey_heights.storey_height_difference = 0.2f;
    // Boards 1 and 3 share name and multiplier and differ only in whether they count through an
    // opening, so a test picks that behaviour by number alone.
    set_board(1, "構造用合板", 2.5f, false);
    set_board(2, "せっこうボード", 0.9f, false);
    set_board(3, "構造用合板", 2.5f, true);
    set_board(4, "木ずり", 0.5f, true);
    // Index 3 is brace number 4, the number the tests pass to add_braced_wall.
    brace_capacity_record& brace = vkcom.spec_tables.brace_capacity_specs[3];
    brace.kind = 4;
    brace.multiplier = 2.0f;
    opening_spec& opening = vkcom.spec_tables.opening_specs[0];
    // Heights are in centimetres here, whereas the storey heights above are in metres.
    opening.opening_height = 30;
    opening.second_height = 0;
    opening.reference_height = 90;
    std::strncpy(opening.symbol, "腰壁", sizeof opening.symbol - 1);
    // There is one more grid line than there are spans.
    const int last_x = static_cast<int>(spans_x.size()) + 1;
    add_plan_wall(0, 1, 3, last_x, 3);
    add_plan_wall(0, 1, 1, 1, 3);
    add_plan_wall(0, last_x, 1, last_x, 3);
}

// The brace is a number counted from 1. Shapes 1 and 2 are the one-way braces of either hand and 3
// is the crossed brace. The returned reference lets a test set boards before the lists are built
// and read the wall's elements afterwards.
bearing_wall_record& add_braced_wall(int x1, int y1, int x2, int y2, int brace, int shape) {
    bearing_wall_record& wall = add_plan_bearing_wall(0, x1, y1, x2, y2);
    wall.brace_spec() = static_cast<int16_t>(brace);
    wall.brace_shape() = static_cast<int16_t>(shape);
    return wall;
}

// Type numbers count from 1, and 0 means the wall has no type. With 0, at() throws instead of
// reading outside the list.
const wall_shape_record& shape(int number) {
    return result_lists.wall_shape_list.at(number - 1);
}

// The bottom outline as one bearing wall of brace 4 in the shape, gypsum board on its
// interior face 1 and plywood on its exterior face 2.
bearing_wall_record& build_boarded_outline(int brace_shape) {
    start_element_plan({2.73, 2.73, 2.73});
    bearing_wall_record& wall = add_braced_wall(1, 1, 4, 1, 4, brace_shape);
    wall.face_board(0) = 2;
    wall.face_board(1) = 1;
    // Has to follow the last wall placed and come before the lists are built; the other tests that
    // place walls keep the same order.
    rebuild_node_index();
    return wall;
}

TEST(WallElements, SplitsABearingWallIntoBoardsAndACrossedBrace) {
    const bearing_wall_record& wall = build_boarded_outline(3);
    EXPECT_EQ(build_wall_element_lists(), 0);
    const wall_element_fields& fields = wall.elements;
    EXPECT_NEAR(fields.board_multipliers[0], 0.9f, curve_tolerance);
    EXPECT_NEAR(fields.board_multipliers[1], 2.5f, curve_tolerance);
    // A crossed brace counts twice its specified 2.0, and the total is 0.9 + 2.5 + 4.0 = 7.4.
    EXPECT_NEAR(fields.brace_multiplier, 4.0f, curve_tolerance);
    EXPECT_NEAR(fields.total_multiplier, 7.4f, curve_tolerance);
    // One type each for the interior board, the exterior board and the brace, which type_numbers
    // refers to at indices 0, 1 and 2.
    ASSERT_EQ(vkcom.wall_shape_count, 3);
    const wall_shape_record& brace = shape(fields.type_numbers[2]);
    EXPECT_STREQ(brace.shape_texts[2], "たすき掛け筋かい (45×90)");
    EXPECT_EQ(brace.shape_factor, 0);
    EXPECT_STREQ(shape(fields.type_numbers[0]).shape_texts[0], "せっこうボード");
    EXPECT_STREQ(shape(fields.type_numbers[1]).shape_texts[2], "構造用合板");
}

TEST(WallElements, EveryAnalysisCaseReadsTheBoardsEnteredInCaseZero) {
    build_boarded_outline(1);
    // The boards were entered before the switch, with case 0 selected, and must still be found
    // from case 2.
    select_analysis_case(2);
    build_wall_element_lists();
    const wall_element_fields& fields = vkcom.w_h[0][0].elements;
    EXPECT_NEAR(fields.board_multipliers[0], 0.9f, curve_tolerance);
    EXPECT_NEAR(fields.board_multipliers[1], 2.5f, curve_tolerance);
    // The one-way brace counts once, so the total is 0.9 + 2.5 + 2.0 = 5.4.
    EXPECT_NEAR(fields.total_multiplier, 5.4f, curve_tolerance);
    // The selected case is shared state that would carry over into later tests.
    select_analysis_case(0);
}

// Two brace shapes and the number of types they should form: one-way braces of opposite hand share
// a type, while a crossed brace and a one-way brace need one each.
struct brace_pair_case {
    int first_shape;
    int second_shape;
    int expected_types;
};

class WallElementBracePairs : public testing::TestWithParam<brace_pair_case> {};

CASE_TEST(WallElementBracePairs, GroupOneWayBracesOfEitherHand) {
    const brace_pair_case c = GetParam();
    start_element_plan({2.73, 2.73, 2.73});
    // Closes the outline with a wall that has no boards, so it adds no type to the count.
    add_plan_wall(0, 1, 1, 4, 1);
    const bearing_wall_record& first = add_braced_wall(2, 1, 2, 2, 4, c.first_shape);
    const bearing_wall_record& second = add_braced_wall(3, 1, 3, 2, 4, c.second_shape);
    rebuild_node_index();
    build_wall_element_lists();
    ASSERT_EQ(vkcom.wall_shape_count, c.expected_types);
    // The checks below describe the single shared type and do not apply to the pair that stays
    // apart.
    if (c.expected_types != 1) return;
    EXPECT_STREQ(shape(1).shape_texts[2], "片方向筋かい (45×90)");
    EXPECT_NEAR(shape(1).shape_multiplier, 2.0f, curve_tolerance);
    EXPECT_NEAR(shape(1).shape_factor, 0.5f, curve_tolerance);
    EXPECT_NEAR(first.elements.total_multiplier, 2.0f, curve_tolerance);
    EXPECT_NEAR(second.elements.total_multiplier, 2.0f, curve_tolerance);
}

CASE_TABLE(Shapes, WallElementBracePairs,
           vk_test::case_list(brace_pair_case{1, 2, 1}, brace_pair_case{3, 1, 2}));

TEST(WallElements, AnInteriorWallAddsBothFacesToTheInteriorSide) {
    start_element_plan({2.73, 2.73, 2.73});
    add_plan_wall(0, 1, 1, 4, 1);
    wall_record& wall = add_plan_wall(0, 2, 1, 2, 3);
    wall.face_board(0) = 2;
    wall.face_board(1) = 2;
    rebuild_node_index();
    build_wall_element_lists();
    // An interior wall has no exterior side, so both gypsum faces add up at index 0, 0.9 + 0.9 =
    // 1.8, and index 1 stays 0.
    EXPECT_NEAR(wall.elements.board_multipliers[0], 1.8f, curve_tolerance);
    EXPECT_EQ(wall.elements.board_multipliers[1], 0);
    EXPECT_EQ(vkcom.wall_shape_count, 1);
}

// A wall with one board counted through opening 1, on the bottom line between two bearing
// walls with one-way braces.
wall_record& build_spandrel_wall(const std::vector<double>& spans_x, int board) {
    // The middle span sets the length of the spandrel wall, which is what the tests vary to cross
    // the length limit.
    start_element_plan(spans_x);
    add_braced_wall(1, 1, 2, 1, 4, 1);
    add_braced_wall(3, 1, 4, 1, 4, 1);
    wall_record& wall = add_plan_wall(0, 2, 1, 3, 1);
    wall.face_board(0) = static_cast<int16_t>(board);
    // Refers to the opening stored at index 0, since openings too are numbered from 1.
    wall.opening_spec_no() = 1;
    rebuild_node_index();
    return wall;
}

TEST(WallElements, ASpandrelWallBetweenBearingWallsGetsAnOpeningType) {
    const wall_record& wall = build_spandrel_wall({2.73, 1.82, 2.73}, 3);
    build_wall_element_lists();
    // The two bearing walls share the one-way brace type, number 1, which leaves number 2 for the
    // opening.
    ASSERT_EQ(vkcom.wall_shape_count, 2);
    const wall_shape_record& opening = shape(2);
    EXPECT_EQ(opening.shape_kind, 2);
    EXPECT_NEAR(opening.shape_multiplier, 2.5f, curve_tolerance);
    EXPECT_NEAR(opening.shape_value2, 30.0f, curve_tolerance);
    EXPECT_NEAR(opening.shape_values[0][0], 90.0f, curve_tolerance);
    EXPECT_NEAR(opening.shape_values[1][0], 270.0f, curve_tolerance);
    EXPECT_NEAR(opening.shape_values[2][0], 60.0f, curve_tolerance);
    // The ratio is 90 cm over the clear height of 270 cm, and the wall keeps a copy of it in its
    // opening_data.
    EXPECT_NEAR(opening.shape_values[3][0], 0.333333f, curve_tolerance);
    EXPECT_STREQ(opening.shape_texts[2], "構造用合板（腰壁 h=30.00）");
    EXPECT_EQ(wall.opening_kind, 2);
    EXPECT_EQ(wall.elements.type_numbers[0], 2);
    EXPECT_NEAR(wall.elements.opening_data[0][4], 0.333333f, curve_tolerance);
    EXPECT_NEAR(wall.length, 1.82f, curve_tolerance);
}

TEST(WallElements, ASpandrelWallLongerThanTwoMetresLosesItsTypes) {
    const wall_record& wall = build_spandrel_wall({2.73, 2.73, 2.73}, 3);
    build_wall_element_lists();
    // At 2.73 m the wall is still recognised as a spandrel, but its type numbers are cleared, so
    // opening_kind alone does not show that a type applies.
    EXPECT_EQ(wall.opening_kind, 2);
    EXPECT_EQ(wall.elements.type_numbers[0], 0);
    EXPECT_EQ(wall.elements.type_numbers[1], 0);
}

TEST(WallElements, ALathBoardCountsAtHalfItsEffectiveHeight) {
    build_spandrel_wall({2.73, 1.82, 2.73}, 4);
    build_wall_element_lists();
    ASSERT_EQ(vkcom.wall_shape_count, 2);
    // 0.111111 of the 270 cm clear height is 30 cm, half of 60 cm; the plywood of board 3 gets
    // 0.333333 on the same wall.
    EXPECT_NEAR(shape(2).shape_values[3][0], 0.111111f, curve_tolerance);
}

TEST(WallElements, NoClearHeightGivesNoQuasiMultiplierAndSavesFiniteValues) {
    const wall_record& wall = build_spandrel_wall({2.73, 1.82, 2.73}, 3);
    // Equal to the storey height, so the clear height is 0 and the ratio would divide by zero. It
    // must be set after build_spandrel_wall, which puts the difference back to 0.2 m.
    vkcom.storey_heights.storey_height_difference = 2.9f;
    build_wall_element_lists();
    // The opening type is still made; only its ratio becomes 0.
    ASSERT_EQ(vkcom.wall_shape_count, 2);
    EXPECT_EQ(shape(2).shape_values[3][0], 0);
    for (const float value : wall.elements.opening_data[0]) EXPECT_TRUE(std::isfinite(value));
    TempFolder folder;
    StartFolderScope start(folder.path());
    const std::string path = folder.file("SPANDREL.VKP");
    ASSERT_EQ(write_project_file(path.c_str()), 0);
    const std::string saved = read_file_bytes(path);
    const size_t section = saved.find("KABEKEI");
    ASSERT_NE(section, std::string::npos);
    // Keeps only this section, up to the next "*_" marker, so that text elsewhere in the file
    // cannot trip the searches below. Starting 8 characters on skips the section's own name, and
    // without a further marker the rest of the file is taken.
    const std::string kabekei = saved.substr(section, saved.find("*_", section + 8) - section);
    EXPECT_EQ(kabekei.find("inf"), std::string::npos);
    EXPECT_EQ(kabekei.find("nan"), std::string::npos);
}

TEST(WallElements, EntriesBeyondTheirTablesGiveNoElement) {
    start_element_plan({2.73, 2.73, 2.73});
    // Brace 31 and board 51 lie past the ends of their tables. They must count as no entry at all
    // rather than pick up whatever is stored there.
    bearing_wall_record& wall = add_braced_wall(1, 1, 4, 1, 31, 1);
    wall.face_board(0) = 51;
    rebuild_node_index();
    build_wall_element_lists();
    EXPECT_EQ(vkcom.wall_shape_count, 0);
    EXPECT_EQ(wall.elements.type_numbers[0], 0);
    EXPECT_EQ(wall.elements.type_numbers[2], 0);
}

TEST(WallElements, AGridOfBracedWallsGivesEveryWallItsBraceType) {
    constexpr int lines = 20;
    // 20 lines each way carry 19 one-span walls apiece, so the loops place 20 × 19 × 2 = 760
    // bearing walls.
    start_plan_model(1, std::vector<double>(lines - 1, 1.0), std::vector<double>(lines - 1, 1.0));
    set_board(1, "構造用合板", 2.5f, false);
    vkcom.spec_tables.brace_capacity_specs[3].kind = 4;
    vkcom.spec_tables.brace_capacity_specs[3].multiplier = 2.0f;
    for (int a = 1; a <= lines; ++a)
        for (int b = 1; b < lines; ++b)
            for (bool along_x : {true, false}) {
                bearing_wall_record& wall = along_x ? add_braced_wall(b, a, b + 1, a, 4, 3)
                                                    : add_braced_wall(a, b, a, b + 1, 4, 3);
                wall.face_board(0) = 1;
                wall.face_board(1) = 1;
            }
    rebuild_node_index();
    build_wall_element_lists();
    // The loop runs over the stored wall count of the storey, and the first wall left with type 0
    // ends the test and is named by its index.
    for (int k = 0; k < vkcom.hcnt[bearing_wall_kind][0]; ++k)
        ASSERT_GT(vkcom.w_h[0][k].elements.type_numbers[2], 0) << k;
}

TEST(WallElements, NoWallsLeaveAnEmptyTypeList) {
    start_plan_model(1, {2.73}, {2.73});
    // Two leftover types from an earlier run: with no walls to process, both the list and its
    // count still have to be emptied.
    result_lists.wall_shape_list.assign(2, wall_shape_record{});
    vkcom.wall_shape_count = 2;
    EXPECT_EQ(build_wall_element_lists(), 0);
    EXPECT_EQ(vkcom.wall_shape_count, 0);
    EXPECT_TRUE(result_lists.wall_shape_list.empty());
}

}  // namespace
