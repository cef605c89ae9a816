// The check of one foundation-beam run as the calculation sees it: one warning line per
// failed check, in the order the run's page prints the checks, and none outside the
// calculation; the record the run's page is printed from.
#include "calc/foundation/run_verification.h"

#include "app/keisan_form.h"
#include "tests/app/main_window_fixture.h"
#include "tests/calc/foundation_run_building.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

namespace vk_test {
namespace {

// The calculation writes no line, one warning per failed check.
class RunWarningTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start_calculation_window();
        build_run_r();
    }
    static Lines warnings_of(const foundation_run& run) {
        Keisan->RichEdit2.clear();
        check_foundation_beam_run(run);
        return Keisan->RichEdit2.lines();
    }
};

TEST_F(RunWarningTest, EachFailedCheckWritesItsWarning) {
    EXPECT_EQ(warnings_of(run_r(2)),
              Lines{"ワーニング　基礎梁　Y1通り（X1～X3） （長期）上端筋応力検定比　　NG"});
    make_l_footing();
    EXPECT_EQ(warnings_of(run_r(2, 60.0)),
              (Lines{"ワーニング　基礎梁　Y1通り（X1～X3） （長期）上端筋応力検定比　　NG",
                     "ワーニング　基礎梁　Y1通り（X1～X3） （長期）ねじりモーメントとせん断力の複合応力に対する検定　　NG"}));
}

TEST_F(RunWarningTest, ShearChecksOfAFailedConcreteGrade) {
    make_mixed_run();
    vkcom.kiso.kiso_concrete_grade = 7;
    const Lines warnings = warnings_of(run_r(2));
    EXPECT_TRUE(holds(warnings, "ワーニング　基礎梁　Y1通り（X1～X3） （長期）せん断力検定比　　NG"));
    EXPECT_TRUE(holds(warnings, "ワーニング　基礎梁　（短期）せん断力検定比　　NG"));
    EXPECT_EQ(warnings.size(), 2u);
}

// A lever arm below zero fails every check of a mixed run on an L footing with an opening;
// the shear bars fall short of 0.2 % and the run carries more than its footing takes.
TEST_F(RunWarningTest, EveryFailedCheckWarnsInThePagesOrder) {
    make_mixed_run();
    make_l_footing();
    make_opening();
    run_r_set().bar_centroid_depth() = 95.0f;
    run_r_set().shear_bar_pitch() = 400.0f;
    vkcom.foundation_beam_openings[0].bar_centroid_depth() = 60.0f;
    const std::string run = "ワーニング　基礎梁　Y1通り（X1～X3） ";
    EXPECT_EQ(warnings_of(run_r(2, 600.0)),
              (Lines{run + "布基礎底盤補強筋検定比　　NG",
                     run + "（長期）上端筋応力検定比　　NG",
                     run + "（長期）下端筋応力検定比　　NG",
                     run + "（長期）せん断力検定比　　NG",
                     run + "（長期）人通口下－上端筋応力検定比　　NG",
                     run + "（長期）人通口下－下端筋応力検定比　　NG",
                     run + "（長期）ねじりモーメントとせん断力の複合応力に対する検定　　NG",
                     run + "（短期）上端筋応力検定比　　NG",
                     run + "（短期）下端筋応力検定比　　NG",
                     "ワーニング　基礎梁　（短期）せん断力検定比　　NG",
                     run + "せん断補強筋の鉄筋比　　NG",
                     run + "（短期）人通口下－上端筋応力検定比　　NG",
                     run + "（短期）人通口下－下端筋応力検定比　　NG"}));
}

TEST_F(RunWarningTest, OnlyTheCalculationWarns) {
    make_mixed_run();
    run_r_set().bar_centroid_depth() = 80.0f;
    for (int type : {0, 1, 4}) EXPECT_TRUE(warnings_of(run_r(type)).empty()) << type;
}

class RunRecordTest : public ::testing::Test {
protected:
    void SetUp() override { build_run_r(); }
};

TEST_F(RunRecordTest, AMixedRunIsWorkedOutForItsPage) {
    make_mixed_run();
    foundation_run_check check;
    ASSERT_EQ(work_out_foundation_beam_run(run_r(1), check), 1);
    EXPECT_EQ(check.model.run_class, mixed_run);
    EXPECT_NEAR(check.slab.allowable, 8.67, 0.005);
    EXPECT_NEAR(check.slab.moment, 0.45, 0.005);
    EXPECT_NEAR(check.allowable_moment[0], 27.30, 0.005);
    EXPECT_DOUBLE_EQ(check.top_moment, 9.0);
    EXPECT_DOUBLE_EQ(check.bottom_moment, 6.0);
    EXPECT_NEAR(check.top_ratio, 9.0 / check.allowable_moment[0], 1e-12);
    EXPECT_NEAR(check.short_allowable[0], 41.31, 0.005);
    EXPECT_DOUBLE_EQ(check.short_bottom, 10.0);
    EXPECT_DOUBLE_EQ(check.short_shear, 21.0);
    EXPECT_NEAR(check.short_allowable_shear, 86.82, 0.005);
    EXPECT_TRUE(check.horizontal_shear_acts);
    EXPECT_FALSE(check.fixed_ends);
    EXPECT_TRUE(check.pw_enough);
    EXPECT_FALSE(check.long_term_opening.checked);
    EXPECT_FALSE(check.crossing.found);
    EXPECT_FALSE(check.eccentric.checked);
}

TEST_F(RunRecordTest, NothingIsWorkedOutForASurveyOrAnIncompleteSet) {
    foundation_run_check check;
    EXPECT_EQ(work_out_foundation_beam_run(run_r(4), check), 0);
    EXPECT_DOUBLE_EQ(check.top_moment, 0.0);
    run_r_set().shear_bar_pitch() = 0.5f;
    EXPECT_EQ(work_out_foundation_beam_run(run_r(1), check), -1);
    EXPECT_EQ(check_foundation_beam_run(run_r(2)), -1);
}

}  // namespace
}  // namespace vk_test
