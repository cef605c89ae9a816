// The mat slab check: one area's spans, moments and bars, the support case by the sides on
// the mat's outline, the governing grade of the slab bars, the thickness against the short
// span and slabs too thin for a lever arm, with their warnings in the calculation.
#include "calc/foundation/mat_slab.h"

#include "calc/foundation/foundation_ratios.h"
#include "platform/text.h"
#include "tests/calc/foundation_checks.h"
#include "tests/calc/foundation_mat_building.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk_test {
namespace {

// Checks the mat slab from two sides: mat_slab_checks returns the figures of each area, and
// check_mat_slab writes the warnings drawn from them. A test builds a one-area mat, changes
// thickness, grades or structure kind in the shared condition sets, and then runs the checks,
// which read those settings at that moment. Each call of warnings() runs the check anew, so
// settings must be complete before it. The support case is tested apart, from sides and spans
// alone.
class MatSlab : public FoundationCheckTest {
protected:
    static CheckLines warnings() { return warned([] { check_mat_slab(2, 0); }); }
    // The checks of the storey's areas; the first must be there.
    static std::vector<mat_slab_area> checked_areas() {
        // The checks here do not stop the test, because the fatal ASSERT forms cannot be used in a
        // function that returns a value. Callers index the first area directly.
        std::vector<mat_slab_area> areas;
        EXPECT_EQ(mat_slab_checks(0, areas), 0);
        EXPECT_FALSE(areas.empty());
        return areas;
    }
};

// The 3.0 x 4.0 m area, its four sides on the mat's outline, at 8 kN/m2.
TEST_F(MatSlab, OneAreaIsCheckedOnItsShortSpanWithThePinnedSidesMoments) {
    build_mat_foundation({3.0}, {4.0}, 24.0f);
    const std::vector<mat_slab_area> areas = checked_areas();
    ASSERT_EQ(areas.size(), 1u);
    const mat_slab_area& a = areas[0];
    EXPECT_EQ(a.label, "基礎区画 (X1～X2，Y1～Y2)");
    EXPECT_DOUBLE_EQ(a.lx, 3.0);
    EXPECT_DOUBLE_EQ(a.ly, 4.0);
    EXPECT_TRUE(a.thick_enough);
    EXPECT_DOUBLE_EQ(a.j, 70.0);
    EXPECT_DOUBLE_EQ(a.pressure, 8.0);
    // The load is shared by the fourth powers of the spans, 3^4 = 81 and 4^4 = 256, so the short
    // direction takes 8 x 256 / 337 = 6.08 kN/m2.
    EXPECT_DOUBLE_EQ(a.x_pressure, 8.0 * 256.0 / (81.0 + 256.0));
    EXPECT_EQ(a.support_case, 4);
    // Entries 1 and 3 are the middles of the short and long directions; entries 0 and 2 stay zero
    // because pinned sides carry no end moment. The short middle gets 6.077 x 9 / 8 = 6.84 kNm.
    // The long middle uses the full pressure, still with the short span squared: 8 x 9 / 27 = 2.67
    // kNm.
    const int divisors[] = {0, 8, 0, 27};
    const double moments[] = {0.0, a.x_pressure * 9.0 / 8.0, 0.0, 8.0 * 9.0 / 27.0};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(a.moments[k].divisor, divisors[k]) << k;
        EXPECT_DOUBLE_EQ(a.moments[k].moment, moments[k]) << k;
    }
    EXPECT_DOUBLE_EQ(a.x_bars.per_metre, 635.0);
    EXPECT_DOUBLE_EQ(a.x_bars.allowable, 635.0 * 195.0 * 70.0 * 0.000001);
    // About 6.84 / 8.67 = 0.79, below 1, so neither list gets a line.
    EXPECT_DOUBLE_EQ(a.moments[1].ratio, a.moments[1].moment / a.x_bars.allowable);
    EXPECT_TRUE(warnings().empty());
    EXPECT_TRUE(written([] { check_mat_slab(2, 0); }).empty());
}

TEST_F(MatSlab, ASlabNoThickerThanAThirtiethOfTheShortSpanFailsAndTheCheckGoesOn) {
    build_mat_foundation({3.0}, {4.0}, 24.0f);
    // The thickness is in centimetres: 10 is 0.100 m, exactly 3.000 / 30. Equality already fails,
    // so a slab must be thicker than the limit.
    run_r_set().slab_thickness() = 10.0f;
    EXPECT_FALSE(checked_areas()[0].thick_enough);
    const CheckLines warned_lines = warnings();
    ASSERT_FALSE(warned_lines.empty());
    // Just the first line is compared, as the check goes on to the bars and may add more.
    EXPECT_EQ(warned_lines[0], "ワーニング　基礎　基礎区画 (X1～X2，Y1～Y2)　0.100≦3.000／30.0＝0.100(m)   "
                               "底盤厚さdがLxの1/30以下　　 NG");
}

TEST_F(MatSlab, ASlabWithoutALeverArmFailsEveryLoadedRatioWithoutInfinity) {
    build_mat_foundation({3.0}, {4.0}, 24.0f);
    run_r_set().slab_thickness() = 6.0f;
    const mat_slab_area a = checked_areas()[0];
    // Without a lever arm the allowable moment gives nothing to divide by, so a loaded place takes
    // the fixed failing ratio. Places without moment keep 0 and give no warning, which leaves one
    // warning for each middle after the thickness line.
    const double ratios[] = {0.0, failed_check_ratio, 0.0, failed_check_ratio};
    for (int k = 0; k < 4; ++k) EXPECT_EQ(a.moments[k].ratio, ratios[k]) << k;
    EXPECT_EQ(warnings(),
              (CheckLines{
                  "ワーニング　基礎　基礎区画 (X1～X2，Y1～Y2)　0.060≦3.000／30.0＝0.100(m)   "
                  "底盤厚さdがLxの1/30以下　　 NG",
                  "ワーニング　基礎　基礎区画 (X1～X2，Y1～Y2) 底盤スラブの検定 Lx方向中央部　　NG",
                  "ワーニング　基礎　基礎区画 (X1～X2，Y1～Y2) 底盤スラブの検定 Ly方向中央部　　NG",
              }));
}

// At 9 kN/m2; the Lx bars (3.0 m along X) are those of the Y side.
TEST_F(MatSlab, TheGradeOfTheLowerAllowableTensionGoverns) {
    // The first two rows swap the grades of the two sides, showing that the result does not depend
    // on which side has the weaker one.
    const struct {
        int x_grade, y_grade, size;
        int grade;
        double tension;
        const char* centre_ratio;  // along Lx
    } cases[] = {
        {0, 2, 1, 0, 155.0, "1.1"},
        {2, 0, 1, 0, 155.0, "1.1"},
        {1, 0, 1, 0, 155.0, "1.1"},
        {2, 2, 6, 2, 195.0, "0.2"},
    };
    for (const auto& c : cases) {
        build_mat_foundation({3.0}, {4.0}, 27.0f, 1);
        run_r_set().slab_bar_grade() = static_cast<int16_t>(c.x_grade);
        condition_entry& y_side = vkcom.foundation_beam_conditions[1];
        y_side.slab_bar_grade() = static_cast<int16_t>(c.y_grade);
        // Both sets get the same bar size, so within a row the two sides differ by grade alone.
        run_r_set().slab_bar_size() = y_side.slab_bar_size() = static_cast<int16_t>(c.size);
        const mat_slab_area a = checked_areas()[0];
        EXPECT_EQ(a.grade, c.grade) << c.x_grade << " " << c.y_grade;
        EXPECT_DOUBLE_EQ(a.x_bars.tension, c.tension) << c.x_grade << " " << c.y_grade;
        // The governing tension applies in both directions, even to the side whose own grade is
        // higher.
        EXPECT_DOUBLE_EQ(a.y_bars.tension, c.tension) << c.x_grade << " " << c.y_grade;
        EXPECT_EQ(platform::format_text("%.1f", a.moments[1].ratio), c.centre_ratio)
            << c.x_grade << " " << c.y_grade;
    }
}

TEST(MatSlabSupport, TheCaseFollowsThePinnedSidesAndTheShortSpan) {
    // A 1 marks a pinned side. With two opposite sides pinned, 21 means they are the short ones
    // and 22 the long ones: bottom and top at 3.0 x 4.0 m are 3.0 m long, hence 21. With three
    // pinned, the remaining side decides, 31 if it is long and 32 if short; the square with its
    // bottom side left gives 32. Two adjacent sides give 2 whatever their lengths here.
    const struct {
        int sides[4];  // bottom, right, top, left
        double x, y;
        int expected;
    } cases[] = {
        {{1, 0, 1, 0}, 3.0, 4.0, 21}, {{1, 0, 1, 0}, 4.0, 3.0, 22}, {{0, 1, 0, 1}, 3.0, 4.0, 22},
        {{0, 1, 0, 1}, 4.0, 3.0, 21}, {{1, 1, 0, 0}, 3.0, 4.0, 2},   {{1, 1, 1, 0}, 3.0, 4.0, 31},
        {{1, 1, 1, 0}, 4.0, 3.0, 32}, {{0, 1, 1, 1}, 3.0, 4.0, 32},  {{0, 1, 1, 1}, 3.0, 3.0, 32},
        {{0, 0, 0, 0}, 3.0, 4.0, 0},  {{0, 0, 1, 0}, 3.0, 4.0, 1},   {{1, 1, 1, 1}, 3.0, 4.0, 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mat_slab_support_case(c.sides, c.x, c.y), c.expected)
            << c.sides[0] << c.sides[1] << c.sides[2] << c.sides[3] << " " << c.x << "x" << c.y;
}

TEST_F(MatSlab, TheFirstStoreyOfAConcreteBaseIsNotChecked) {
    build_mat_foundation({3.0}, {4.0}, 24.0f);
    // This thickness fails in the tests above, so the empty warnings show that the storey was
    // skipped and did not simply pass.
    run_r_set().slab_thickness() = 6.0f;
    vkcom.building_shape.structure_kind = 2;
    std::vector<mat_slab_area> areas;
    EXPECT_EQ(mat_slab_checks(0, areas), -1);
    EXPECT_TRUE(areas.empty());
    EXPECT_EQ(check_mat_slab(2, 0), -1);
    EXPECT_TRUE(warnings().empty());
}

}  // namespace
}  // namespace vk_test
