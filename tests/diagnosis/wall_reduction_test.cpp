// The reductions of a wall's strength: the joint and deterioration factors over the
// reduction tables, and the joint class from the columns at the wall's ends.
#include "diagnosis/wall_reduction.h"

#include "diagnosis/plan_nodes.h"
#include "tests/support/case_table.h"
#include "tests/support/diagnosis_building.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

namespace {

using namespace vk_test;

constexpr double no_factor = -1.0;  // the case does not look at this factor

// `s`, `f` and `j` choose the row of the reduction tables and `q`, the wall's strength per metre,
// the place between their columns. `joint` and `deterioration` are the expected factors.
struct reduction_case {
    const char* name;
    int s, f, j;
    double q;
    snow_condition snow;
    int deterioration_class;
    double joint;
    double deterioration;
};

class factor_rules : public ::testing::TestWithParam<reduction_case> {};

// Both factors are read at the same `s` and `q`, but only the joint factor takes the foundation,
// the joint class and the snow.
CASE_TEST(factor_rules, read_the_tables_between_their_columns) {
    const reduction_case& c = GetParam();
    EXPECT_NEAR(joint_factor(c.s, c.f, c.j, c.q, c.snow), c.joint, 1e-9);
    if (c.deterioration != no_factor) {
        EXPECT_NEAR(deterioration_factor(c.s, c.deterioration_class, c.q), c.deterioration, 1e-9);
    }
}

const snow_condition ordinary;
const snow_condition snow_150{true, 150.0};

// The two cases at q = 5.0 differ in snow alone: 0.90 with 150 cm, 0.70 without. Beyond the last
// column the factor no longer changes with q, and below q = 1 both factors are 1.0 whatever the
// foundation, joints, deterioration or snow.
CASE_TABLE(
    wall_reduction, factor_rules,
    vk_test::case_list(
        reduction_case{"lower_storey_joint_ii", 1, 0, joint_class_ii, 4.0, ordinary, 1, 0.95, 0.80},
        reduction_case{"heavy_snow_150cm_halfway", 1, 0, joint_class_iii, 5.0, snow_150, 0, 0.90,
                       no_factor},
        reduction_case{"ordinary_region", 1, 0, joint_class_iii, 5.0, ordinary, 0, 0.70, no_factor},
        reduction_case{"top_storey_weak_wall", 0, 0, joint_class_iii, 1.5, ordinary, 0, 0.85,
                       no_factor},
        reduction_case{"beyond_last_column", 2, 0, joint_class_iv, 15.0, ordinary, 0, 0.30,
                       no_factor},
        reduction_case{"below_one_kn_ordinary", 2, 2, joint_class_iv, 0.8, ordinary, 2, 1.0, 1.0},
        reduction_case{"below_one_kn_snow", 0, 1, joint_class_iii, 0.8, snow_150, 3, 1.0, 1.0}),
    case_name());

// Joint entries of the fixture: 3 conforming, 5 not conforming, both with 7.5 kN hardware;
// 7 conforming and 9 not conforming, both with 2.0 kN hardware.
constexpr int no_column = -1;

// The start of the wall has a column in every case, so only `end_joint` may be no_column. Joint 0
// means a column without a joint entry.
struct joint_case {
    const char* name;
    int start_joint;
    int end_joint;  // no_column: no column at the wall's end
    bool through_columns_at_line_ends;
    int expected;
};

class joint_classes : public ::testing::TestWithParam<joint_case> {};

// The wall runs from X1 to X3 on Y1, with its columns at those two nodes. The plan is indexed only
// after the last column, as the class depends on which columns are found there.
CASE_TEST(joint_classes, follow_the_columns_at_the_wall_ends) {
    const joint_case& c = GetParam();
    build_diagnosis_grid({{0.91, 0.91, 0.91}, {1.82, 1.82}});
    set_column_joint(3, 1, 7.5f, 0);
    set_column_joint(5, 2, 7.5f, 1);
    set_column_joint(7, 3, 2.0f, 0);
    set_column_joint(9, 4, 2.0f, 1);
    const bearing_wall_record& wall = add_diagnosis_wall(0, 1, 1, 3, 1, 1);
    add_diagnosis_column(0, 1, 1, c.start_joint, c.through_columns_at_line_ends);
    if (c.end_joint != no_column) add_diagnosis_column(0, 3, 1, c.end_joint);
    // The line goes on to X4, past the end of the wall, so the through columns that count are
    // those at X1 and X4, not those at the wall's ends.
    if (c.through_columns_at_line_ends) add_diagnosis_column(0, 4, 1, 0, true);
    index_plan();
    EXPECT_EQ(wall_joint_class(0, 0, 0, 0, wall), c.expected);
}

// One joint decides for both ends. A joint that does not conform goes before one that does: 3 with
// 5 gives II, 3 with 9 gives IV. Between two of the same sort the smaller entry decides: 7 with 3
// gives I. Through columns at the line's ends raise class IV to III.
CASE_TABLE(
    wall_reduction, joint_classes,
    vk_test::case_list(joint_case{"no_column_at_an_end", 3, no_column, false, joint_class_iv},
                       joint_case{"no_column_through_columns_at_line_ends", 3, no_column, true,
                                  joint_class_iii},
                       joint_case{"weak_hardware", 7, 7, false, joint_class_iv},
                       joint_case{"weak_hardware_through_columns", 7, 7, true, joint_class_iii},
                       joint_case{"conforming", 3, 3, false, joint_class_i},
                       joint_case{"not_conforming", 5, 5, false, joint_class_ii},
                       joint_case{"smaller_of_two_conforming", 7, 3, false, joint_class_i},
                       joint_case{"the_one_not_conforming_wins", 3, 5, false, joint_class_ii},
                       joint_case{"the_one_not_conforming_wins_weak", 3, 9, false, joint_class_iv},
                       joint_case{"smaller_of_two_not_conforming", 9, 5, false, joint_class_ii},
                       joint_case{"a_column_without_joint", 0, 3, false, joint_class_iv},
                       joint_case{"joint_entry_outside_the_table", 3, 61, false, joint_class_iv}),
    case_name());

// The ends of a line are its first and last columns, not the ends of the grid: row Y1 has no
// column at X1 and still counts.
TEST(through_columns, count_only_distinct_through_columns_at_both_line_ends) {
    build_diagnosis_grid({{0.91, 0.91, 0.91}, {1.82, 1.82}});
    add_diagnosis_column(0, 2, 1, 0, true);  // first of row Y1
    add_diagnosis_column(0, 4, 1, 0, true);  // last of row Y1
    add_diagnosis_column(0, 1, 2, 0, true);  // alone on row Y2
    add_diagnosis_column(0, 1, 3, 0, true);  // row Y3: through, then an ordinary column
    add_diagnosis_column(0, 3, 3, 0, false);
    index_plan();
    // Lines are numbered from 0 here, while columns are placed by numbers from 1, so index 0 is
    // Y1.
    EXPECT_EQ(line_has_through_columns_at_ends(0, 0, 0, 0), 1);
    EXPECT_EQ(line_has_through_columns_at_ends(0, 0, 1, 0), 0);
    // One ordinary column at either end is enough to fail the line.
    EXPECT_EQ(line_has_through_columns_at_ends(0, 0, 2, 0), 0);
    EXPECT_EQ(line_has_through_columns_at_ends(0, 1, 0, 0), 1);  // column X1: Y2 and Y3
}

}  // namespace
