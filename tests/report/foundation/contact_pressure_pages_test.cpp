// The contact-pressure pages: a strip footing's lines as displayed and the sketch it takes
// on the printed page, a mat's governing area or the whole mat, and a mat with nothing to
// show.
#include "report/foundation/contact_pressure_pages.h"

#include "output/output_context.h"
#include "output/paged_printing.h"
#include "output/report_line_writer.h"
#include "tests/calc/contact_pressure_buildings.h"
#include "tests/calc/foundation_checks.h"
#include "tests/calc/foundation_mat_building.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk_test {
namespace {

// Builds a small foundation in the shared model, calls one contact-pressure print function and
// compares the result with literal lines. The building and the bearing capacity go into global
// state, so both have to be set before the call that prints. With 1 as the print function's first
// argument the lines come back as displayed text; with 0 they go to a printed page, where the line
// counter and the recorded printer calls are measured instead. The mat cases also read the
// returned code.
class StripPressurePage : public FoundationCheckTest {};

TEST_F(StripPressurePage, OneFootingShowsItsSectionLoadsAndPressure) {
    start_strip_grid();
    place_footing(1, 1, 2, 1, 20.0f);
    vkcom.general_items.ground_bearing_capacity = 20.0f;
    // Effective capacity is 20.0 - 20 x 0.50 = 10.0, so 15.0 / 1.00 = 15.0 fails. Against the
    // plain 20.0 it would pass, which makes the embedment deduction decide the verdict.
    EXPECT_EQ(written([] { print_strip_footing_pressure(1, 0); }),
              (CheckLines{
                  "■布基礎の接地圧の検定",
                  "",
                  "　長期許容地耐力＝20.0(kN/m2)",
                  "",
                  "　●Y1通り（X1～X2）",
                  "　　　基礎高さ h＝900(mm)、基礎幅 b＝150(mm)、底盤幅 B＝1000(mm)、底盤厚さ d＝150(mm)",
                  "　　　基礎長さ＝2.00(m)",
                  "　　　根入れ深さ＝0.50(m)、長期有効地耐力＝20.0－20×0.50＝10.0(kN/m2)",
                  "　　　単位長さあたりの荷重＝15.0(kN/m)、底盤幅＝1.00(m)",
                  "　　　接地圧＝15.0／1.00＝15.0 ＞ 10.0  NG",
                  "",
              }));
}

// The printed page: the footing line, 13 lines kept for the sketch, then the values.
class PrintedStripPressure : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the mode goes back to 0 while the output
    // fixture still exists, even after a failed assertion.
    ~PrintedStripPressure() override { set_report_output_mode(0); }
    OutputFixture output;
    PageSetupAnswer answer{1, 0};
};

TEST_F(PrintedStripPressure, TheSketchTakesThirteenLinesUnderTheFootingLine) {
    start_strip_grid();
    place_footing(1, 1, 2, 1, 20.0f);
    begin_printed_report();
    // Read after the report has begun, so the difference below covers this footing alone, wherever
    // the page started.
    const int before = output_ctx.line_counter;
    const std::size_t calls_before = output.printer_calls().size();
    print_strip_footing_pressure(0, 0);
    // Heading (4), an empty line, the footing line, 13 sketch lines, 5 value lines.
    EXPECT_EQ(output_ctx.line_counter - before, 24);
    // A lower bound only: the sketch may gain or lose strokes, but a page of bare text lines with
    // no drawing should not get past it.
    EXPECT_GT(output.printer_calls().size(), calls_before + 20);
    end_print_document();
}

class MatPressurePage : public FoundationCheckTest {
protected:
    static CheckLines displayed() { return written([] { print_mat_foundation_pressure(1, 0); }); }
};

TEST_F(MatPressurePage, TheAreaOfTheLargestPressureIsShown) {
    // The 3.0 x 4.0 m area gives a = 12.00, hence 120.0 / 12.00 = 10.0 against 50.0 - 24 x 0.15 =
    // 46.4.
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
}

TEST_F(MatPressurePage, TheMeanReactionShowsTheWholeStoreyWithoutAnArea) {
    build_mat_foundation({3.0}, {4.0}, 30.0f);
    vkcom.general_items.ground_bearing_capacity = 10.0f;
    // The same building now shows W = 150.0 instead of 120.0, and the line naming an area is gone.
    // 150.0 / 12.00 = 12.5 exceeds 10.0 - 3.6 = 6.4, which also covers the NG wording.
    use_mean_ground_reaction();
    EXPECT_EQ(displayed(), (CheckLines{
                               "",
                               "■べた基礎の接地圧の検定（全体）",
                               "",
                               "　　長期許容地耐力 qa＝10.0(kN/m2)、底盤厚さ d＝0.15(m)",
                               "　　長期有効地耐力＝qa－24×d＝10.0－24×0.15＝6.4(kN/m2)",
                               "",
                               "　　長期基礎反力 W＝150.0(kN)、基礎区画面積 a＝12.00(m2)",
                               "　　接地圧＝W／a＝150.0／12.00＝12.5 ＞ 6.4  NG",
                               "",
                           }));
}

TEST_F(MatPressurePage, WithoutALoadOrASlabNothingIsShown) {
    const struct {
        const char* name;
        float load;
        float slab_bar_pitch;
        int code;
    } cases[] = {{"NoLoad", 0.0f, 200.0f, 0}, {"NoSlab", 30.0f, 0.0f, -1}};
    for (const auto& c : cases) {
        build_mat_foundation({3.0}, {4.0}, c.load);
        vkcom.foundation_beam_conditions[0].slab_bar_pitch() = c.slab_bar_pitch;
        // Starts at a value neither row expects, so a code that was not assigned cannot pass. No
        // load returns 0 and no slab returns -1, though both leave the display empty.
        int code = 1;
        EXPECT_TRUE(written([&code] { code = print_mat_foundation_pressure(1, 0); }).empty())
            << c.name;
        EXPECT_EQ(code, c.code) << c.name;
    }
}

}  // namespace
}  // namespace vk_test
