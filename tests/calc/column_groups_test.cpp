// Column groups on the twelve columns of S1: user groups, automatic groups of equal
// columns, the representative with the largest wind ratio, and the placement errors of
// a user group whose columns differ.
#include "calc/member_design/column_groups.h"
#include "tests/calc/axial_model.h"

#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Sorts the columns of building S1 into groups and checks the group numbers, the representatives
// and the logged placement errors. A test shapes the columns, changes a few of them, calls
// run_grouping and reads group_number and output_flag back from the same records. The changes must
// come after the shaping, which overwrites section, grade, tenon and wind ratio. Results are
// listed in scan order, X running fastest within Y, and that order also decides ties.
class ColumnGroupTest : public AxialTest {
protected:
    // S1's twelve columns, 10.5 cm square of grade 1 with tenons of 3.0 x 3.0 cm, and their
    // wind ratios: 0.48 on the corners, 0.69 on the edges, 0.27 on the two inner columns.
    static void start_columns() {
        start_s1();
        for (int storey = 0; storey < vkcom.kai; ++storey) shape_columns(storey);
    }

    // Needs a column at all twelve places of the storey, since the result of column_of is used
    // without a null check.
    static void shape_columns(int storey) {
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 4; ++x) {
                column_record& c = *column_of(storey, x, y);
                c.d = 10.5f;
                c.k = 1;
                c.tenon_size[0] = c.tenon_size[1] = 3.0f;
                const bool x_edge = x == 1 || x == 4;
                const bool y_edge = y == 1 || y == 3;
                // The corner test comes first because a corner is also an edge. X2/Y1 is the first
                // column in scan order with 0.69, which makes it the usual representative.
                c.case_wind_ratio = x_edge && y_edge ? 0.48f : x_edge || y_edge ? 0.69f : 0.27f;
            }
    }

    // The storey counts from 0, the grid lines from 1. The result is null where the storey has no
    // column at that place.
    static column_record* column_of(int storey, int x, int y) {
        for (int i = 0; i < vkcom.hcnt[column_kind][storey]; ++i) {
            column_record& c = vkcom.c_h[storey][i];
            if (c.grid_x == x && c.grid_y == y) return &c;
        }
        return nullptr;
    }

    static void run_grouping() {
        finish();
        // Warnings logged while the model was built would otherwise be taken for messages of the
        // grouping.
        clear_warnings();
        ASSERT_EQ(group_columns(), 0);
    }

    // Group numbers of storey 1 in scan order: Y1 X1-X4, Y2 X1-X4, Y3 X1-X4.
    static std::vector<int> groups() {
        // The place of a column in the list is 4(y - 1) + (x - 1), so X3/Y2 is entry 6, the
        // seventh number in the expected lists.
        std::vector<int> numbers;
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 4; ++x) numbers.push_back(column_at(x, y)->group_number);
        return numbers;
    }

    // The columns of storey 1 with output_flag 1, as "X2/Y1" texts in scan order.
    static std::vector<std::string> representatives() {
        std::vector<std::string> places;
        for (int y = 1; y <= 3; ++y)
            for (int x = 1; x <= 4; ++x)
                if (column_at(x, y)->output_flag == 1)
                    places.push_back("X" + std::to_string(x) + "/Y" + std::to_string(y));
        return places;
    }
};

struct grouping_case {
    const char* name;
    std::function<void()> change;
    std::vector<int> groups;
    std::vector<std::string> representatives;
};

// Automatic numbers start above the highest user group: 1 without one, 4 after user group 3. The
// values -4 and 1000 lie outside the accepted numbers, so those columns join the automatic group.
TEST_F(ColumnGroupTest, GroupsAndRepresentatives) {
    const grouping_case cases[] = {
        {"no user groups", [] {}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {"X2/Y1"}},
        {"user group 3 numbers the automatic groups from 4",
         [] { column_at(3, 2)->user_group() = 3; },
         {4, 4, 4, 4, 4, 4, 3, 4, 4, 4, 4, 4},
         {"X2/Y1", "X3/Y2"}},
        {"a section turned by 90 degrees is the same section",
         [] {
             // X1/Y2 becomes 12.0 x 10.5 and X4/Y2 10.5 x 12.0, so both fall into group 2. Their
             // ratios are equal at 0.69, and X1/Y2 represents them as the first in scan order.
             column_at(1, 2)->d = 12.0f;
             column_at(1, 2)->size_y() = 10.5f;
             column_at(4, 2)->size_y() = 12.0f;
         },
         {1, 1, 1, 1, 2, 1, 1, 2, 1, 1, 1, 1},
         {"X2/Y1", "X1/Y2"}},
        {"designated with the standard tenon",
         [] { column_at(2, 2)->check_mark = -1; },
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {"X2/Y1"}},
        {"designated with a tenon of 3.0 x 4.5",
         [] {
             // The mark alone does not split the group, as the case before shows; the differing
             // tenon does. Being alone in group 2, the column represents it in spite of its low
             // ratio of 0.27.
             column_at(2, 2)->check_mark = -1;
             column_at(2, 2)->tenon_size[1] = 4.5f;
         },
         {1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 1, 1},
         {"X2/Y1", "X2/Y2"}},
        {"equal ratios: the first column in scan order",
         [] {
             // With all ratios equal, only a strictly larger one may replace the representative
             // found so far, so X1/Y1 stays.
             for (int i = 0; i < vkcom.hcnt[column_kind][0]; ++i)
                 vkcom.c_h[0][i].case_wind_ratio = 0.5f;
         },
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {"X1/Y1"}},
        {"the leeward ratio counts as well",
         [] { column_at(3, 3)->case_wind_ratio_leeward = 0.7f; },
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {"X3/Y3"}},
        {"user group -4 is no user group",
         [] { column_at(2, 2)->user_group() = -4; },
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {"X2/Y1"}},
        {"user group 1000 is no user group",
         [] { column_at(2, 2)->user_group() = 1000; },
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {"X2/Y1"}},
    };
    for (const grouping_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilding S1 for each case keeps the changes of one case out of the next.
        start_columns();
        c.change();
        run_grouping();
        EXPECT_EQ(groups(), c.groups);
        EXPECT_EQ(representatives(), c.representatives);
        EXPECT_TRUE(warnings().empty());
    }
}

TEST_F(ColumnGroupTest, UserGroupColumnThatDiffersIsReportedAndKept) {
    start_columns();
    // X2/Y2 comes first in scan order and sets the section and grade of group 5. X3/Y2 is measured
    // against it and gets one message per difference, but keeps its number.
    column_at(2, 2)->user_group() = 5;
    column_record& other = *column_at(3, 2);
    other.user_group() = 5;
    other.d = 12.0f;
    other.k = 2;
    run_grouping();
    EXPECT_EQ(warnings(),
              (std::vector<std::string>{
                  "配置エラー   階[ 1 ]   [ Y2       ，X3       ] の柱グループの柱寸法が違います。",
                  "配置エラー   階[ 1 ]   [ Y2       ，X3       ] の柱グループの材種が違います。",
              }));
    EXPECT_EQ(groups(), (std::vector<int>{6, 6, 6, 6, 6, 5, 5, 6, 6, 6, 6, 6}));
    EXPECT_EQ(representatives(), (std::vector<std::string>{"X2/Y1", "X2/Y2"}));
}

TEST_F(ColumnGroupTest, TenonOfUserGroupColumnThatDiffersIsReported) {
    start_columns();
    for (int x : {2, 3}) {
        column_at(x, 2)->user_group() = 5;
        column_at(x, 2)->check_mark = -1;
    }
    // Section and grade still agree, so the tenon, 4.5 against 3.0, gives the only message.
    column_at(3, 2)->tenon_size[0] = 4.5f;
    run_grouping();
    EXPECT_EQ(warnings(), (std::vector<std::string>{
                              "配置エラー   階[ 1 ]   [ Y2       ，X3       ] "
                              "の柱グループのほぞ寸法が違います。"}));
}

// The same user group number on two storeys makes a group on each: the upper column,
// though of another section, gets no message and is its storey's representative.
TEST_F(ColumnGroupTest, UserGroupOfTheSameNumberOnTwoStoreys) {
    start_s1();
    vkcom.kai = 2;
    vkcom.storey_heights.storey_height[1] = 3.0f;
    // The second storey needs its columns before shape_columns(1) looks them up.
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 4; ++x) column(1, x, y);
    shape_columns(0);
    shape_columns(1);
    column_at(2, 2)->user_group() = 5;
    column_record& upper = *column_of(1, 2, 2);
    upper.user_group() = 5;
    // 12.0 against 10.5 below would be reported if the comparison reached across storeys.
    upper.d = 12.0f;
    run_grouping();
    EXPECT_TRUE(warnings().empty());
    for (int storey : {0, 1}) {
        EXPECT_EQ(column_of(storey, 2, 2)->group_number, 5) << storey;
        EXPECT_EQ(column_of(storey, 2, 2)->output_flag, 1) << storey;
        // The automatic numbers start at 6 on both storeys, since each has its own user group 5.
        EXPECT_EQ(column_of(storey, 3, 2)->group_number, 6) << storey;
        EXPECT_EQ(column_of(storey, 2, 1)->output_flag, 1) << storey;
    }
}

}  // namespace
}  // namespace vk_test
