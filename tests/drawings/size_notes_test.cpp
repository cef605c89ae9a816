// The group a floor's notes state as the size not otherwise noted, and its section text.
#include "drawings/size_notes.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "output/plan_grid.h"
#include "tests/drawings/framing_grid.h"
#include "tests/support/case_table.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using vk_test::member_design;

// Beams of one span each along the X grid lines, `count` of each group in turn.
void place_noted_beam_groups(const std::vector<std::pair<int, int>>& groups) {
    // All the beams share one check record, so the groups differ only in number and in how many
    // members they have.
    const int check = vk_test::add_check_record(12.0f);
    int edge = 0;
    // The edge number runs on from one group to the next, so no two beams share an edge.
    for (const auto& [group, count] : groups)
        for (int n = 0; n < count; ++n, ++edge) {
            // Six spans fill a grid line before the next begins: edge 5 runs from (6, 1) to (7,
            // 1), and edge 7 from (2, 2) to (3, 2).
            const int x = edge % 6 + 1, y = edge / 6 + 1;
            vk_test::add_beam(x, y, x + 1, y, {check, group, 12.0f, 24.0f});
        }
    // Done once after the last beam, since members placed after a rebuild are not yet in the
    // index.
    rebuild_node_index();
}

struct common_case {
    const char* name;
    std::vector<std::pair<int, int>> groups;  // group, members
    int expected;
};

class MostCommonBeamGroup : public ::testing::TestWithParam<common_case> {};

CASE_TEST(MostCommonBeamGroup, CountsTheWidestMemberOfEveryEdge) {
    vk_test::FramingGrid grid;
    place_noted_beam_groups(GetParam().groups);
    EXPECT_EQ(most_common_member_size(beam_size_note, 0), GetParam().expected);
}

// In the tie, group 3 is placed first and group 2 still wins, so the order of placing does not
// decide. Without members the answer is 0.
CASE_TABLE(Cases, MostCommonBeamGroup,
           vk_test::case_list(common_case{"tie_goes_to_the_lower_group", {{3, 5}, {2, 5}}, 2},
                              common_case{"no_member", {}, 0},
                              common_case{
                                  "groups_above_one_hundred_count", {{3, 2}, {150, 5}}, 150}),
           [](const auto& info) { return std::string(info.param.name); });

TEST(MostCommonMemberSize, WallsCountUnderTheirOwnGroupAndColumnsApart) {
    vk_test::FramingGrid grid;
    place_noted_beam_groups({{4, 2}});
    const int wide = vk_test::add_check_record(15.0f);
    // The walls stand on the second grid line, clear of the two beams on the first, so each edge
    // holds a single member.
    vk_test::add_wall(1, 2, 2, 2, {wide, 9, 15.0f, 30.0f});
    vk_test::add_wall(2, 2, 3, 2, {wide, 9, 15.0f, 30.0f});
    vk_test::add_wall(3, 2, 4, 2, {wide, 9, 15.0f, 30.0f});
    vk_test::add_column(1, 1).group_number = 5;
    vk_test::add_column(2, 1).group_number = 6;
    vk_test::add_column(3, 1).group_number = 6;
    rebuild_node_index();
    // Three walls of group 9 outnumber two beams of group 4, so walls are counted together with
    // beams. The columns do not enter this count.
    EXPECT_EQ(most_common_member_size(beam_size_note, 0), 9);
    EXPECT_EQ(most_common_member_size(column_size_note, 0), 6);
    // Kind 2 is neither the beam note nor the column note, and gives 0 although the floor has
    // members.
    EXPECT_EQ(most_common_member_size(2, 0), 0);
}

// The note names the commonest group of the whole floor, whatever part of the grid the
// figure drawn last showed: the first two X spans here, as a narrow window or an elevation
// leaves the figure's limits.
TEST(MostCommonMemberSize, CountsTheWholeFloorWhateverFigureWasDrawnLast) {
    vk_test::FramingGrid grid;
    place_noted_beam_groups({{4, 2}, {7, 6}});
    vk_test::add_column(1, 1).group_number = 5;
    vk_test::add_column(4, 1).group_number = 6;
    vk_test::add_column(5, 1).group_number = 6;
    rebuild_node_index();
    // If the count stopped at this limit, the first two X spans would hold two beams of each group
    // and the tie would go to 4. Among the columns only the one at X1 would remain, giving 5
    // instead of 6.
    figure_span_limit_x = 1;
    EXPECT_EQ(most_common_member_size(beam_size_note, 0), 7);
    EXPECT_EQ(most_common_member_size(column_size_note, 0), 6);
}

// Every row is looked up with key 5 on floor 0; members of group 4 are there to be passed over.
struct size_case {
    const char* name;
    std::function<void()> place;
    int result;
    std::string text;
    int width;  // mm; -1 untouched
    int depth;
};

class SizeByKey : public ::testing::TestWithParam<size_case> {};

CASE_TEST(SizeByKey, SectionOfTheFirstMemberOfTheGroup) {
    const size_case& c = GetParam();
    vk_test::FramingGrid grid;
    c.place();
    // The starting text and the -1 values below show whether a failed lookup writes to its
    // outputs: with result 0 they must come back unchanged.
    std::string text = "untouched";
    EXPECT_EQ(format_member_size_by_key(5, 0, text), c.result);
    EXPECT_EQ(text, c.text);
    int width = -1, depth = -1;
    // The numeric lookup must agree with the text one in both result and section.
    EXPECT_EQ(member_size_by_key(5, 0, width, depth), c.result);
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(depth, c.depth);
}

CASE_TABLE(Cases, SizeByKey,
           vk_test::case_list(size_case{"beam_in_millimetres",
                                        [] {
                                            vk_test::add_beam(1, 1, 2, 1, {0, 4, 12.0f, 30.0f});
                                            // The beam of group 5 is expected although a wall has
                                            // the same group, and the group 4 beam before it is
                                            // skipped.
                                            vk_test::add_beam(2, 1, 3, 1, {0, 5, 10.5f, 24.0f});
                                            vk_test::add_wall(1, 2, 2, 2, {0, 5, 12.0f, 30.0f});
                                        },
                                        1, "105×240", 105, 240},
                              size_case{"width_truncated",
                                        [] {
                                            // 10.55 cm is 105.5 mm, which is cut to 105; rounding
                                            // would give 106.
                                            vk_test::add_beam(1, 1, 2, 1, {0, 5, 10.55f, 24.0f});
                                        },
                                        1, "105×240", 105, 240},
                              size_case{"wall_before_bearing_wall",
                                        [] {
                                            // The bearing wall is placed first, but the ordinary
                                            // wall's 120×300 is expected, so the kind of member
                                            // decides and not the order of placing.
                                            vk_test::set_design(
                                                vk_test::add_bearing_wall(1, 1, 2, 1, 1.0f),
                                                {0, 5, 9.0f, 90.0f});
                                            vk_test::add_wall(1, 2, 2, 2, {0, 5, 12.0f, 30.0f});
                                        },
                                        1, "120×300", 120, 300},
                              size_case{"bearing_wall",
                                        [] {
                                            // With no beam or ordinary wall in the group, the
                                            // bearing wall supplies the section: 9.0 by 90.0 cm
                                            // reads 90×900.
                                            vk_test::set_design(
                                                vk_test::add_bearing_wall(1, 1, 2, 1, 1.0f),
                                                {0, 5, 9.0f, 90.0f});
                                        },
                                        1, "90×900", 90, 900},
                              size_case{"key_carried_by_no_member",
                                        [] {
                                            vk_test::add_beam(1, 1, 2, 1, {0, 4, 10.5f, 24.0f});
                                        },
                                        0, "untouched", -1, -1}),
           [](const auto& info) { return std::string(info.param.name); });

}  // namespace
