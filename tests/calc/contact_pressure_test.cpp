// The contact pressure under strip footings (runs, groups of equal footings, the printed
// sketch) and under a mat foundation (the governing mat area, the whole with the mean
// ground reaction), with their warnings in the calculation.
#include "calc/foundation/contact_pressure.h"

#include "calc/foundation/foundation_work.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/paged_printing.h"
#include "tests/calc/foundation_checks.h"
#include "tests/calc/foundation_mat_building.h"
#include "tests/support/foundation_builder.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// A strip footing X1-X3 grid (2.0 m spans, one Y span), Df 0.5 m, qa 50 kN/m2.
void start_strip_grid() {
    start_foundation_building({2.0, 2.0}, {2.0});
    vkcom.general_items.embedment_depth = 0.5f;
    vkcom.general_items.ground_bearing_capacity = 50.0f;
}

// A footing b 15, B 100, H 40 cm between the grid numbers, 2.0 m long per span, carrying
// the column load and 4 + 6 kN of wall and added load.
int place_footing(int sx, int sy, int ex, int ey, float column_load, float footing_width = 100.0f) {
    foundation_beam_spec footing{sx, sy, ex, ey};
    footing.footing_width = footing_width;
    const int number = place_foundation_beam(0, footing);
    foundation_beam_record& beam = *foundation_beam(number);
    beam.column_load() = column_load;
    beam.wall_weight() = 4.0f;
    beam.added_load() = 6.0f;
    beam.length() = 2.0f * static_cast<float>((ex - sx) + (ey - sy));
    return number;
}

class StripPressure : public FoundationCheckTest {
protected:
    static CheckLines displayed() { return written([] { check_strip_footing_pressure(1, 0); }); }
    static CheckLines warnings() { return warned([] { check_strip_footing_pressure(2, 0); }); }
};

TEST_F(StripPressure, OneFootingShowsItsSectionLoadsAndPressure) {
    start_strip_grid();
    place_footing(1, 1, 2, 1, 20.0f);
    EXPECT_EQ(displayed(),
              (CheckLines{
                  "■布基礎の接地圧の検定",
                  "",
                  "　長期許容地耐力＝50.0(kN/m2)",
                  "",
                  "　●Y1通り（X1～X2）",
                  "　　　基礎高さ h＝900(mm)、基礎幅 b＝150(mm)、底盤幅 B＝1000(mm)、底盤厚さ d＝150(mm)",
                  "　　　基礎長さ＝2.00(m)",
                  "　　　根入れ深さ＝0.50(m)、長期有効地耐力＝50.0－20×0.50＝40.0(kN/m2)",
                  "　　　単位長さあたりの荷重＝15.0(kN/m)、底盤幅＝1.00(m)",
                  "　　　接地圧＝15.0／1.00＝15.0 ≦ 40.0  OK",
                  "",
              }));
    EXPECT_TRUE(warnings().empty());
}

TEST_F(StripPressure, APressureAboveTheEffectiveCapacityFailsWithItsWarning) {
    const struct {
        float capacity;
        const char* line;
        CheckLines warnings;
    } cases[] = {
        {25.0f, "　　　接地圧＝15.0／1.00＝15.0 ≦ 15.0  OK", {}},
        {20.0f, "　　　接地圧＝15.0／1.00＝15.0 ＞ 10.0  NG",
         {"ワーニング　基礎　Y1通り（X1～X2） 接地圧　　NG"}},
    };
    for (const auto& c : cases) {
        start_strip_grid();
        place_footing(1, 1, 2, 1, 20.0f);
        vkcom.general_items.ground_bearing_capacity = c.capacity;
        EXPECT_TRUE(holds(displayed(), c.line)) << c.capacity;
        EXPECT_EQ(warnings(), c.warnings) << c.capacity;
        EXPECT_TRUE(written([] { check_strip_footing_pressure(2, 0); }).empty());
    }
}

struct strip_case {
    const char* name;
    std::function<void()> build;
    CheckLines expected;  // the footing and pressure lines shown, in order
};

void PrintTo(const strip_case& c, std::ostream* out) { *out << c.name; }

class StripRuns : public StripPressure, public ::testing::WithParamInterface<strip_case> {};

// The lines naming a footing, its length and its pressure.
CheckLines footing_lines(const CheckLines& lines) {
    CheckLines kept;
    for (const std::string& line : lines)
        if (line.find("●") != std::string::npos || line.find("基礎長さ") != std::string::npos ||
            line.find("接地圧＝") != std::string::npos)
            kept.push_back(line);
    return kept;
}

TEST_P(StripRuns, RunsEndWhereARealBeamCrossesAndEqualFootingsShowOnce) {
    start_strip_grid();
    GetParam().build();
    EXPECT_EQ(footing_lines(displayed()), GetParam().expected);
}

void two_in_line() {
    place_footing(1, 1, 2, 1, 30.0f);
    place_footing(2, 1, 3, 1, 10.0f);
}

void crossing_at_x2(int dummy) {
    foundation_beam_spec crossing{2, 1, 2, 2};
    crossing.dummy = dummy;
    place_foundation_beam(0, crossing);
}

void own_embedment(int number, float embedment_cm, float rising_height) {
    foundation_beam_record& beam = *foundation_beam(number);
    beam.use_own_embedment() = 1;
    beam.embedment_depth() = embedment_cm;
    beam.rising_height() = rising_height;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StripRuns,
    ::testing::Values(
        strip_case{"TwoInLineFormOneRun", two_in_line,
                   {"　●Y1通り（X1～X3）", "　　　基礎長さ＝4.00(m)",
                    "　　　接地圧＝15.0／1.00＝15.0 ≦ 40.0  OK"}},
        strip_case{"ARealCrossingBeamSplitsTheRun",
                   [] {
                       two_in_line();
                       crossing_at_x2(0);
                   },
                   {"　●Y1通り（X1～X2）", "　　　基礎長さ＝2.00(m)",
                    "　　　接地圧＝20.0／1.00＝20.0 ≦ 40.0  OK", "　●X2通り（Y1～Y2）",
                    "　　　基礎長さ＝0.00(m)", "　　　接地圧＝0.0／0.45＝0.0 ≦ 40.0  OK"}},
        strip_case{"ADummyCrossingBeamDoesNot",
                   [] {
                       two_in_line();
                       crossing_at_x2(1);
                   },
                   {"　●Y1通り（X1～X3）", "　　　基礎長さ＝4.00(m)",
                    "　　　接地圧＝15.0／1.00＝15.0 ≦ 40.0  OK"}},
        strip_case{"EqualFootingsOnTwoLinesShowTheLargerPressure",
                   [] {
                       place_footing(1, 1, 2, 1, 20.0f);
                       place_footing(1, 2, 2, 2, 30.0f);
                   },
                   {"　●Y2通り（X1～X2）", "　　　基礎長さ＝2.00(m)",
                    "　　　接地圧＝20.0／1.00＝20.0 ≦ 40.0  OK"}},
        strip_case{"AnotherEmbedmentOfTheSameHeightStillShowsOnce",
                   [] {
                       place_footing(1, 1, 2, 1, 20.0f);
                       own_embedment(place_footing(1, 2, 2, 2, 10.0f), 40.0f, 50.0f);
                   },
                   {"　●Y1通り（X1～X2）", "　　　基礎長さ＝2.00(m)",
                    "　　　接地圧＝15.0／1.00＝15.0 ≦ 40.0  OK"}}),
    [](const ::testing::TestParamInfo<strip_case>& info) { return info.param.name; });

// The printed page: the footing line, 13 lines kept for the sketch, then the values.
class PrintedStripPressure : public ::testing::Test {
protected:
    ~PrintedStripPressure() override { set_report_output_mode(0); }
    OutputFixture output;
    PageSetupAnswer answer{1, 0};
};

TEST_F(PrintedStripPressure, TheSketchTakesThirteenLinesUnderTheFootingLine) {
    start_strip_grid();
    place_footing(1, 1, 2, 1, 20.0f);
    begin_printed_report();
    const int before = output_ctx.line_counter;
    const std::size_t calls_before = output.printer_calls().size();
    check_strip_footing_pressure(0, 0);
    // Heading (4), an empty line, the footing line, 13 sketch lines, 5 value lines.
    EXPECT_EQ(output_ctx.line_counter - before, 24);
    EXPECT_GT(output.printer_calls().size(), calls_before + 20);
    end_print_document();
}

class MatPressure : public FoundationCheckTest {
protected:
    static CheckLines displayed() { return written([] { check_mat_foundation_pressure(1, 0); }); }
};

TEST_F(MatPressure, TheAreaOfTheLargestPressureIsChecked) {
    build_mat_foundation({3.0}, {4.0}, 30.0f);
    vkcom.general_items.ground_bearing_capacity = 50.0f;
    EXPECT_EQ(displayed(), (CheckLines{
                               "",
                               "■べた基礎の接地圧の検定（最も接地圧が大きい基礎区画）",
                               "",
                               "　●基礎区画 (X1～X2，Y1～Y2)",
                               "　　長期許容地耐力 qa＝50.0(kN/m2)、底盤厚さ d＝0.15(m)",
                               "　　長期有効地耐力＝qa－24×d＝50.0－24×0.15＝46.4(kN/m2)",
                               "",
                               "　　長期基礎反力 W＝120.0(kN)、基礎区画面積 a＝12.00(m2)",
                               "　　接地圧＝W／a＝120.0／12.00＝10.0 ≦ 46.4  OK",
                               "",
                           }));
    vkcom.general_items.ground_bearing_capacity = 12.0f;
    EXPECT_EQ(warned([] { check_mat_foundation_pressure(2, 0); }),
              CheckLines{"ワーニング　基礎　基礎区画 (X1～X2，Y1～Y2) 接地圧の検定　　NG"});
}

TEST_F(MatPressure, NoLoadGivesNoLineAtAll) {
    build_mat_foundation({3.0}, {4.0}, 0.0f);
    EXPECT_TRUE(displayed().empty());
    EXPECT_EQ(check_mat_foundation_pressure(1, 0), 0);
}

TEST_F(MatPressure, OfTwoAreasOfEqualPressureTheFirstIsReported) {
    build_mat_foundation({3.0, 3.0}, {4.0}, 30.0f);
    ASSERT_EQ(foundation_work.mat_area_count, 2);
    const CheckLines lines = displayed();
    EXPECT_TRUE(holds(lines, "　●基礎区画 (X1～X2，Y1～Y2)"));
}

TEST_F(MatPressure, TheMeanReactionChecksTheWholeStoreyWithAnEmptyPlaceInItsWarning) {
    build_mat_foundation({3.0}, {4.0}, 30.0f);
    vkcom.general_items.ground_bearing_capacity = 50.0f;
    vkcom.zone_info.average_ground_reaction_flag = 1;
    foundation_work.mean_ground_reaction = 12.5f;
    foundation_work.mean_reaction_total_load = 150.0f;
    foundation_work.mean_reaction_total_area = 12.0f;
    const CheckLines lines = displayed();
    EXPECT_EQ(lines[1], "■べた基礎の接地圧の検定（全体）");
    EXPECT_EQ(index_of(lines, "　●基礎区画 (X1～X2，Y1～Y2)"), -1);
    EXPECT_TRUE(holds(lines, "　　長期基礎反力 W＝150.0(kN)、基礎区画面積 a＝12.00(m2)"));
    EXPECT_TRUE(holds(lines, "　　接地圧＝W／a＝150.0／12.00＝12.5 ≦ 46.4  OK"));
    vkcom.general_items.ground_bearing_capacity = 15.0f;
    EXPECT_EQ(warned([] { check_mat_foundation_pressure(2, 0); }),
              CheckLines{"ワーニング　基礎　 接地圧の検定　　NG"});
}

TEST_F(MatPressure, WithoutASlabOnTheAreaNothingIsWritten) {
    build_mat_foundation({3.0}, {4.0}, 30.0f);
    vkcom.foundation_beam_conditions[0].slab_bar_pitch() = 0.0f;
    EXPECT_EQ(check_mat_foundation_pressure(1, 0), -1);
    EXPECT_TRUE(displayed().empty());
}

}  // namespace
}  // namespace vk_test
