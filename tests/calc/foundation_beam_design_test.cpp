// The foundation-beam design driver: the input check of the beams and their condition sets,
// the runs it hands to the run check, and the detailed calculation designing the
// foundations end to end.
#include "calc/foundation/foundation_beam_design.h"

#include "calc/calc_sequences.h"
#include "calc/foundation/run_rules.h"
#include "model/case_zone_selection.h"
#include "tests/calc/foundation_checks.h"
#include "tests/calc/foundation_layouts.h"
#include "tests/calc/foundation_run_building.h"
#include "tests/calc/step_recorder.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vk_test {
namespace {

// Layout F with set 1 as run R has it: complete.
layout_f_beams build_checked_layout_f() {
    const layout_f_beams f = build_layout_f();
    fill_run_r_set();
    return f;
}

struct input_case {
    const char* name;
    std::function<void()> build;
    CheckLines expected;
    int result;
};

class InputCheck : public FoundationCheckTest, public ::testing::WithParamInterface<input_case> {};

CASE_TEST(InputCheck, NamesEveryDefectOnceAndOnlyWhenLogged) {
    GetParam().build();
    int result = 0;
    EXPECT_EQ(warned([&result] { result = design_foundation_beams(10); }), GetParam().expected);
    EXPECT_EQ(result, GetParam().result);
    EXPECT_TRUE(warned([&result] { result = design_foundation_beams(11); }).empty());
    EXPECT_EQ(result, GetParam().result);
}

void without_slab(int mat) {
    build_checked_layout_f();
    run_r_set().slab_bar_pitch() = 0.0f;
    run_r_set().slab_thickness() = 0.0f;
    vkcom.design_policy.mat_foundation_flag = mat;
}

// Twelve beams of set 2 along Y1 and one of set 1 along X1, both sets lacking their bars.
void two_defective_sets() {
    start_foundation_building(std::vector<double>(12, 1.0), {2.0});
    for (int x = 1; x <= 12; ++x) {
        foundation_beam_spec along_x{x, 1, x + 1, 1};
        along_x.condition_set = 1;
        place_foundation_beam(0, along_x);
    }
    place_foundation_beam(0, {1, 1, 1, 2});
}

CASE_TABLE(
    Cases, InputCheck,
    vk_test::case_list(
        input_case{"CompleteInput", [] { build_checked_layout_f(); }, {}, 0},
        input_case{
            "StripSetWithoutSlab",
            [] { without_slab(0); },
            {"入力エラー　基礎梁の配筋等の条件リスト №1：底盤ピッチ、底盤厚が正しくありません。"},
            -1},
        input_case{"MatSetWithoutSlab",
                   [] { without_slab(1); },
                   {"入力エラー　基礎梁の配筋等の条件リスト №1：底盤ピッチが正しくありません。"},
                   -1},
        input_case{"ShearBarPitchBelowOneMillimetre",
                   [] {
                       build_checked_layout_f();
                       run_r_set().shear_bar_pitch() = 0.5f;
                   },
                   {"入力エラー　基礎梁の配筋等の条件リスト "
                    "№1：立ち上がり部補強筋ピッチが正しくありません。"},
                   -1},
        input_case{"FootingWidthZero",
                   [] {
                       const layout_f_beams f = build_checked_layout_f();
                       foundation_beam(f.fb1)->footing_width() = 0.0f;
                   },
                   {"入力エラー　基礎　Y1通り（X1～X3） フーチング幅＝０"},
                   0},
        input_case{"RisingWidthZeroDoesNotRegisterItsSet",
                   [] {
                       const layout_f_beams f = build_checked_layout_f();
                       foundation_beam(f.fb2)->rising_width() = 0.0f;
                       foundation_beam(f.fb2)->condition_set() = 1;
                   },
                   {"入力エラー　基礎　Y2通り（X1～X3） 立上がり幅＝０"},
                   0},
        input_case{"SetsAreCheckedOnceInAscendingOrder",
                   two_defective_sets,
                   {"入力エラー　基礎梁の配筋等の条件リスト №1：底盤ピッチ、主筋重心位置、"
                    "立ち上がり部補強筋ピッチが正しくありません。",
                    "入力エラー　基礎梁の配筋等の条件リスト №2：底盤ピッチ、底盤厚、主筋重心位置、"
                    "立ち上がり部補強筋ピッチが正しくありません。"},
                   -1}),
    [](const ::testing::TestParamInfo<input_case>& info) { return info.param.name; });

TEST(NumberList, ANumberEntersTheFirstFreeSlotOnce) {
    int16_t list[3] = {4, 0, 0};
    EXPECT_EQ(add_to_number_list(3, 7, list), 1);
    EXPECT_EQ(add_to_number_list(3, 4, list), 0);
    EXPECT_EQ(add_to_number_list(3, 7, list), 0);
    EXPECT_EQ(add_to_number_list(3, 9, list), 1);
    EXPECT_EQ(add_to_number_list(3, 5, list), 0);
    EXPECT_EQ(std::vector<int16_t>(list, list + 3), (std::vector<int16_t>{4, 7, 9}));
}

// Runs along Y1 of a grid of four 1.0 m spans, each span its own beam (B 60 cm).
struct run_case {
    const char* name;
    std::function<void()> alter;
    std::vector<std::pair<int, int>> runs;  // first and last X grid index of each X run
};

class RunSplitting : public ::testing::TestWithParam<run_case> {};

void crossing_at(int x, int dummy) {
    foundation_beam_spec crossing{x, 1, x, 2};
    crossing.dummy = dummy;
    place_foundation_beam(0, crossing);
}

CASE_TEST(RunSplitting, RunsEndAtRealCrossingsAndChangesOfSection) {
    start_foundation_building({1.0, 1.0, 1.0, 1.0}, {2.0});
    for (int x = 1; x <= 4; ++x) {
        foundation_beam_spec span{x, 1, x + 1, 1};
        span.footing_width = 60.0f;
        place_foundation_beam(0, span);
    }
    GetParam().alter();
    std::vector<std::pair<int, int>> runs;
    for_each_foundation_run(0, 0, [&runs](const walked_run& run) {
        runs.emplace_back(run.start.x, run.end.x);
    });
    EXPECT_EQ(runs, GetParam().runs);
}

CASE_TABLE(Cases, RunSplitting,
           vk_test::case_list(
               run_case{"EqualSpansFormOneRun", [] {}, {{0, 4}}},
               run_case{"ARealCrossingBeamSplits", [] { crossing_at(2, 0); }, {{0, 1}, {1, 4}}},
               run_case{"ADummyCrossingBeamDoesNot", [] { crossing_at(2, 1); }, {{0, 4}}},
               run_case{"AWidthWithinTheToleranceStays",
                        [] { foundation_beam(3)->footing_width() = 60.000005f; },
                        {{0, 4}}},
               run_case{"AWiderFootingSplits",
                        [] { foundation_beam(3)->footing_width() = 60.1f; },
                        {{0, 2}, {2, 3}, {3, 4}}},
               run_case{"ADummySpanIsNoPartOfARun",
                        [] { foundation_beam(2)->dummy() = 1; },
                        {{0, 1}, {2, 4}}}),
           [](const ::testing::TestParamInfo<run_case>& info) { return info.param.name; });

TEST(RunSurvey, TheLengthSurveyAnswersTheLongestRun) {
    build_checked_layout_f();
    EXPECT_DOUBLE_EQ(longest_foundation_beam_run(), 4.0);
}

// The detailed calculation of layout F without columns, FB1 overloaded.
class DesignedRun : public FoundationCheckTest {
protected:
    static void build() {
        const layout_f_beams f = build_checked_layout_f();
        vkcom.foundation_beam_layout[f.fb1 - 1].added_line_load() = 18000.0f;
    }
    static CheckLines run() {
        Keisan->RichEdit2.clear();
        run_detailed_calculation();
        return Keisan->RichEdit2.lines();
    }
    // The columns' axial forces are those the layout gives them (none); the recorder stands
    // in the step table inside it.
    const AxialForcesGiven axial_forces_given;
    StepRecorder recorder;
};

const char* const top_bar_warning =
    "ワーニング　基礎梁　Y1通り（X1～X3） （長期）上端筋応力検定比　　NG";

TEST_F(DesignedRun, EveryCaseWarnsOfTheOverloadedBeamAndThePressureIsChecked) {
    build();
    const CheckLines warnings = run();
    int headings = 0, overloaded = 0;
    for (const std::string& line : warnings) {
        if (line == top_bar_warning) {
            ++overloaded;
            EXPECT_EQ(overloaded, headings) << "one warning under each case heading";
        } else if (line.rfind("=====", 0) == 0) {
            ++headings;
        }
    }
    EXPECT_EQ(overloaded, 5);
    EXPECT_EQ(recorder.calls_of("check_strip_footing_pressure"),
              CheckLines{"check_strip_footing_pressure(2, 0)"});
}

TEST_F(DesignedRun, ADefectiveSetStopsTheFoundationSteps) {
    build();
    run_r_set().bar_centroid_depth() = 0.0f;
    const CheckLines warnings = run();
    EXPECT_TRUE(holds(warnings,
                      "入力エラー　基礎梁の配筋等の条件リスト №1：主筋重心位置が正しくありません。"));
    EXPECT_FALSE(holds(warnings, top_bar_warning));
    EXPECT_TRUE(recorder.calls_of("check_strip_footing_pressure").empty());
}

}  // namespace
}  // namespace vk_test
