// The bar, steel and concrete tables of the foundation design.
#include "calc/foundation/rebar_tables.h"

#include "platform/text.h"

#include <gtest/gtest.h>

namespace vk_test {
namespace {

TEST(RebarTableTest, LongTermTensionKeepsSd345LargeBarsAtTheSd295Value) {
    // Grade and size count from 1 here, unlike the lookups in the next test. Grade 3 drops from
    // 215 to 195 between sizes 6 and 7, and only that case reports 1.
    struct {
        int grade, size;
        double stress;
        int reduced;
    } cases[] = {{3, 7, 195.0, 1}, {3, 6, 215.0, 0}, {1, 1, 155.0, 0}, {4, 11, 195.0, 0},
                 {2, 11, 195.0, 0}, {5, 1, 0.0, 0}, {0, 1, 0.0, 0}, {1, 12, 0.0, 0},
                 {1, 0, 0.0, 0}};
    for (const auto& c : cases) {
        // Starting at -1 shows that the function writes 0 for an unknown grade or size instead of
        // leaving the variable alone.
        double stress = -1.0;
        EXPECT_EQ(long_term_rebar_tension(c.grade, c.size, stress), c.reduced)
            << c.grade << ", " << c.size;
        EXPECT_EQ(stress, c.stress) << c.grade << ", " << c.size;
    }
}

// Indices run from 0 to 10 for bars and 0 to 3 for grades; outside them the name is empty and the
// number 0.
TEST(RebarTableTest, BarsAndGradesByIndexWithNothingOutsideTheTables) {
    EXPECT_STREQ(rebar_size_name(0), "D10");
    EXPECT_EQ(rebar_area(0), 71.3);
    EXPECT_STREQ(rebar_size_name(10), "D41");
    EXPECT_EQ(rebar_area(10), 1340.0);
    EXPECT_STREQ(rebar_size_name(11), "");
    EXPECT_EQ(rebar_area(-1), 0.0);
    EXPECT_STREQ(steel_grade_name(3), "SD295B");
    EXPECT_EQ(steel_short_term_tension(2), 345.0);
    EXPECT_STREQ(steel_grade_name(4), "");
    EXPECT_EQ(steel_short_term_tension(-1), 0.0);
}

// Long-term shear follows the law's F/30 up to Fc 21 and 0.49 + Fc/100 above.
TEST(RebarTableTest, ConcreteLongTermShearHasTheLawsValues) {
    // 18 / 30 = 0.60 and 21 / 30 = 0.70; from there 0.49 + 24 / 100 = 0.73. Comparing as text with
    // two decimals avoids rounding differences.
    const char* expected[] = {"0.60", "0.70", "0.73", "0.76", "0.79"};
    const double strengths[] = {18.0, 21.0, 24.0, 27.0, 30.0};
    for (int grade = 0; grade < 5; ++grade) {
        EXPECT_EQ(platform::format_text("%.2f", concrete_long_term_shear(grade)), expected[grade]);
        EXPECT_EQ(concrete_design_strength(grade), strengths[grade]);
    }
    EXPECT_EQ(concrete_design_strength(7), 0.0);
    EXPECT_EQ(concrete_short_term_shear(7), 0.0);
    EXPECT_EQ(concrete_long_term_shear(-1), 0.0);
}

}  // namespace
}  // namespace vk_test
