// The foundation calculator: strip footings and mat foundations checked and calculated into
// the memo of the open text input, the verdict listing, the page's inputs and the transfer
// from the placed foundation beams.
#include "input/calculators/calculator_frame.h"
#include "input/calculators/foundation_calculator.h"
#include "input/calculators/foundation_page.h"
#include "model/building_model.h"
#include "model/text_numbers.h"
#include "output/output_context.h"
#include "platform/canvas_recorder.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "platform/text_views.h"
#include "tests/calc/foundation_layouts.h"
#include "tests/input/foundation_examples.h"
#include "tests/input/text_input_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using lines = std::vector<std::string>;

// A change to an example and what must follow from it. The lines to find or to miss are whole
// lines of the memo, blanks included. input_ok of 0 means that the check has stopped the
// calculation.
struct sheet_case {
    const char* name;
    std::function<void(foundation_calculator_input&)> change;
    int input_ok;
    int status0;  // a listing that stops the calculation keeps the statuses it found
    lines present;
    lines absent;
};

class FoundationCalculatorTest : public TextInputTest {
protected:
    void SetUp() override {
        TextInputTest::SetUp();
        // Value 1 sends the calculation sheet to the memo; the listing tests below use 2 for the
        // verdicts alone.
        vkcom.calculator_output_to_memo = 1;
    }

    foundation_page& calculator() { return *form().foundation_calculator; }
    lines memo_lines() { return calculator().frame.memo.lines(); }

    // The form's way: the listing for the kind, then the common sheet and every entry.
    lines calculate(int selector = 0) {
        // The memo is emptied because one test may calculate many cases, and a line left from an
        // earlier case would satisfy or break the next one.
        calculator().frame.memo.clear();
        vkcom.calculator_output_to_memo = 1;
        // The check has to run first: it sets foundation_input_ok and the status of each entry,
        // which decide what the calls below write. Selector 0 lists a strip footing, 1 a mat
        // foundation, and 99 checks without listing.
        check_foundation_input(selector);
        // Index -1 writes the part common to the whole foundation, so it comes before entry 0.
        // Entries without input are passed over by the calculation itself.
        for (int index = -1; index < calculator_entry_count; ++index) calc_foundation(index);
        return memo_lines();
    }

    // Each case changes the example, then is listed and calculated as the form does.
    template <std::size_t n>
    void expect_cases(const sheet_case (&cases)[n], void (*put_example)(), int selector);
};

// The comparison is exact, so a change in column width or in a double-byte character counts as a
// missing line.
bool holds_line(const lines& all, const std::string& line) { return std::find(all.begin(), all.end(), line) != all.end(); }

TEST_F(FoundationCalculatorTest, TheStripExampleGivesItsWidthsMomentAndShear) {
    put_strip_example();
    const lines all = calculate();
    EXPECT_EQ(vkcom.foundation_input_ok, 1);
    EXPECT_EQ(calculator_entry_status[0], 1);
    EXPECT_EQ(calculator_entry_status[1], 0);
    expect_lines_in_order(all, {"基礎　入力チェック", "No.1", "有効地耐力", "fe' = fe - 20.0 × Df = 50.0 - 20.0 × 0.50",
                          "    = 40.0 (kN/m2)", "基礎幅(B)の検討",
                          "Ｂ = ∑w / (fe' × ∑L) × α = (600.00 + 100.00) / (40.00 × 40.00) × 1.2",
                          "   = 52.5 → 60 (cm)", "個別基礎幅、基礎配筋の検討", "布基礎",
                          "FC21   ｺﾝｸﾘｰﾄせん断許容応力度  Lfs =    0.70 (N/mm2)",
                          "SD295A 鉄筋引張許容応力度      Lft =     195 (N/mm2)", "No.1  通り名称  X1",
                          "             = 50.00 / (40.0 × 5.00) × 1.20", "             = 30.0 → 45 (cm)",
                          "有効せい  d' =  10.0 (cm)      応力中心間距離  j  =    8.75 (cm)",
                          "出の長さ  l  =  16.5 (cm)　　　地反力          ω =   40.0  (kN/m2)",
                          "曲げモーメント  M  = ω × l × l / 2 =      0.54 (kN･m)",
                          "必要鉄筋断面積  at = M / (Lft × j)   =      0.32 (cm2)",
                          // τ = 0.0754, truncated to its decimals in the fixed field
                          "せん断応力度    τ = Q / (j × 100)   =      0.07 ≦  0.70 ＯＫ"});
    // The example fills only the first line, and an empty line must not get a heading.
    EXPECT_FALSE(holds_line(all, "No.2  通り名称  "));
}

TEST_F(FoundationCalculatorTest, TheChosenWidthIsTheFirstStepAboveTheRequiredWidth) {
    struct width_case {
        double required, chosen;
    };
    // The widths go from 30 cm in steps of 15. The cases fit a required width rounded to whole
    // centimetres first, with the step taken strictly above it: 29.4 becomes 29 and gets 30, but
    // 29.5 becomes 30 and gets 45. Not-a-number and infinity fall back to the smallest width.
    const width_case cases[] = {{0, 30}, {29.4, 30}, {29.5, 45}, {29.6, 45}, {30.0, 45}, {44.6, 60}, {52.5, 60},
                                {std::numeric_limits<double>::quiet_NaN(), 30},
                                {std::numeric_limits<double>::infinity(), 30}};
    for (const width_case& c : cases) EXPECT_EQ(chosen_footing_width(c.required), c.chosen) << c.required;
    // A required width from a tiny bearing capacity is chosen at once, and finite.
    EXPECT_TRUE(std::isfinite(chosen_footing_width(1e30)));
    EXPECT_GE(chosen_footing_width(1e30), 1e30);
}

// Status 1 is a line that is calculated, 2 one whose input is refused, and 0 one that is empty or
// was not reached. An error in one line leaves input_ok at 1, so the other lines go on; a cover
// that is not less than the slab or a grade outside its table stops the whole calculation.
const sheet_case strip_cases[] = {
    {"cover not above the slab stops everything",
     [](foundation_calculator_input& k) { k.strip_values[strip_cover] = 15; }, 0, 1,
     {"エラー！！　　共通項目　dt < d で入力して下さい"}, {"有効地耐力", "No.1  通り名称  X1"}},
    {"FC27 designs with the law's long-term shear",
     [](foundation_calculator_input& k) { k.kiso_concrete_grade = 3; }, 1, 1,
     {"FC27   ｺﾝｸﾘｰﾄせん断許容応力度  Lfs =    0.76 (N/mm2)",
      "せん断応力度    τ = Q / (j × 100)   =      0.07 ≦  0.76 ＯＫ"},
     {}},
    {"a load out of bounds is named and not calculated",
     [](foundation_calculator_input& k) { k.footing_loads[0] = 2000; }, 1, 2,
     {" エラー!　　　合計軸力の値が不正です"}, {"No.1  通り名称  X1", "合計軸力  W  = 2000.00 (kN)"}},
    {"a length without a load is named and not calculated",
     [](foundation_calculator_input& k) { k.footing_loads[0] = 0; }, 1, 2,
     {" エラー!　　　合計軸力の値が不正です"}, {"No.1  通り名称  X1"}},
    // Line 1 needs B 30 cm and is given 45 cm.
    {"a stem wider than the footing is named and not calculated",
     [](foundation_calculator_input& k) { k.strip_values[strip_stem] = 60; }, 1, 2,
     {"No.1", " エラー!　　　基礎の形状ｂが基礎幅Ｂを超えています"},
     {"No.1  通り名称  X1", "出の長さ  l  =  -7.5 (cm)　　　地反力          ω =   40.0  (kN/m2)"}},
    // Without a projection the slab carries no shear: τ = 0 is not judged against Lfs.
    {"a stem as wide as the footing is accepted and its shear not judged",
     [](foundation_calculator_input& k) { k.strip_values[strip_stem] = 45; }, 1, 1,
     {"出の長さ  l  =   0.0 (cm)　　　地反力          ω =   40.0  (kN/m2)",
      "せん断応力度    τ = Q / (j × 100)   =      0.00 出の長さがないため判定できません"},
     {" エラー!　　　基礎の形状ｂが基礎幅Ｂを超えています",
      "せん断応力度    τ = Q / (j × 100)   =      0.00 ＞  0.70 ＮＧ！！"}},
    {"FC24 prints the shear it designs with",
     [](foundation_calculator_input& k) { k.kiso_concrete_grade = 2; }, 1, 1,
     {"FC24   ｺﾝｸﾘｰﾄせん断許容応力度  Lfs =    0.73 (N/mm2)",
      "せん断応力度    τ = Q / (j × 100)   =      0.07 ≦  0.73 ＯＫ"},
     {}},
    {"a wide footing fails in shear",
     [](foundation_calculator_input& k) { k.footing_loads[0] = 600; }, 1, 1,
     // B 360 → 375 cm, l 181.5 cm, τ = 72.6 / 87.5 = 0.830
     {"せん断応力度    τ = Q / (j × 100)   =      0.82 ＞  0.70 ＮＧ！！"}, {}},
    // fe' = fe - 20 Df = 50 - 20 x 3.00 = -10 kN/m2: no capacity is left to bear a load,
    // and the negative τ is not judged against Lfs.
    {"an embedment that leaves no bearing capacity is not judged",
     [](foundation_calculator_input& k) { k.strip_values[strip_embedment] = 300; }, 1, 1,
     {"    = -10.0 (kN/m2)", "   = -210.0 → 30 (cm)",
      "せん断応力度    τ = Q / (j × 100)   =     -0.01 有効地耐力がないため判定できません"},
     {"せん断応力度    τ = Q / (j × 100)   =     -0.01 ＞  0.70 ＮＧ！！"}},
    {"no bearing capacity and no weight", [](foundation_calculator_input& k) { k.val[0] = k.val[1] = 0; }, 0, 0, {},
     {"基礎　入力チェック", "有効地耐力"}},
    {"a bar grade outside the table", [](foundation_calculator_input& k) { k.kiso_rebar_grade = 7; }, 0, 0, {},
     {"基礎　入力チェック", "有効地耐力"}},
    {"a concrete outside the table", [](foundation_calculator_input& k) { k.kiso_concrete_grade = -1; }, 0, 0, {},
     {"有効地耐力"}},
    {"values from a file that are not numbers are listed",
     [](foundation_calculator_input& k) {
         // Comparisons with not-a-number are false, so a test for too small or too large lets it
         // through. The check must name such a value as invalid like one out of bounds.
         k.val[0] = std::numeric_limits<float>::quiet_NaN();
         k.footing_loads[0] = std::numeric_limits<float>::quiet_NaN();
     },
     1, 2, {"エラー！！　　共通項目　地耐力の値が不正です", " エラー!　　　合計軸力の値が不正です"}, {}},
    {"values out of bounds are listed", [](foundation_calculator_input& k) {
         // These two are reported but do not stop the calculation: input_ok stays 1 and the sheet
         // goes on with them, as fe' = 50 - 20 × 0.00 shows.
         k.strip_values[strip_safety] = 2;
         k.strip_values[strip_embedment] = 0;
     },
     1, 1, {"エラー！！　　共通項目　安全率の値が不正です", "エラー！！　　共通項目　根入れの値が不正です",
            "fe' = fe - 20.0 × Df = 50.0 - 20.0 × 0.00"},
     {}},
};

template <std::size_t n>
void FoundationCalculatorTest::expect_cases(const sheet_case (&cases)[n], void (*put_example)(), int selector) {
    for (const sheet_case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one model, so the input is cleared and the example put in again for
        // each. Otherwise the change of one case would carry over into the next.
        vkcom.kiso = foundation_calculator_input{};
        put_example();
        c.change(vkcom.kiso);
        const lines all = calculate(selector);
        EXPECT_EQ(vkcom.foundation_input_ok, c.input_ok);
        // Only the first entry is compared, because the cases change the first line or panel or
        // the values common to the foundation.
        EXPECT_EQ(calculator_entry_status[0], c.status0);
        for (const std::string& line : c.present) EXPECT_TRUE(holds_line(all, line)) << line;
        for (const std::string& line : c.absent) EXPECT_FALSE(holds_line(all, line)) << line;
    }
}

TEST_F(FoundationCalculatorTest, StripFootingCasesListAndCalculate) { expect_cases(strip_cases, put_strip_example, 0); }

TEST_F(FoundationCalculatorTest, TheMatExampleGivesItsPressureAndPanelMoments) {
    put_mat_example();
    const lines all = calculate(1);
    // The pressure check and the slab design use different weights. The first adds 200 to the 600
    // and gives 1.2 × 800 / 100 = 9.6, the second adds 100 and gives 8.4. With λ = 4.55 / 3.64 =
    // 1.25 the short side takes λ⁴ / (1 + λ⁴) = 0.709 of the 8.4, which is 5.96. The moments My
    // use the full 8.4 and not this share, and their bars lie 1 cm lower, at 9.5 cm instead of
    // 10.5.
    expect_lines_in_order(all, {"地耐力の検討", "w  = α × (∑w ＋ WF) / A = 1.20 × (600.00 + 200.00) / 100.00",
                          "   =    9.60 (kN/m2) ≦    50.0　ＯＫ", "ω = α × ∑w / A = 1.20 × (600.00 + 100.00) / 100.00",
                          "   =    8.40 (kN/m2)", "スラブの配筋", "べた基礎", "FC21",
                          "SD295A 鉄筋引張許容応力度      Lft =     195 (N/mm2)", "No.1",
                          "短辺スパン  lx =     3.64 (m)    長辺スパン  ly =    4.55 (m)", "λ(ly / lx)    =     1.25",
                          "短辺方向の計算用単位荷重 ωx = ly^4/(lx^4+ly^4) × ω =     5.96 (kN/m2)",
                          "有効せい            dx =   10.50 (cm)        dy =    9.50 (cm)",
                          "応力中心間距離      jx =    9.19 (cm)        jy =    8.31 (cm)",
                          // Mx1 = 5.959 × 3.64² / 12, at = Mx1 × 1000 / (195 × 9.1875)
                          "Mx1 = ωx × lx × lx / 12 =    6.58 (kN･m)   at =    3.67 (cm2)",
                          "Mx2 = ωx × lx × lx / 18 =    4.39 (kN･m)   at =    2.45 (cm2)",
                          "My1 = ω × lx × lx / 24  =    4.64 (kN･m)   at =    2.86 (cm2)",
                          "My2 = ω × lx × lx / 36  =    3.09 (kN･m)   at =    1.91 (cm2)"});
}

// A refused panel leaves status 0 here, where a refused strip line gets 2. The slab of 5.5 cm less
// the cover of 4.5 is exactly 1, and the condition asks for more than 1, so it stops. An area of 0
// would divide by zero; the pressure is given as 0.00 instead and passes.
const sheet_case mat_cases[] = {
    {"a panel with the long side first",
     [](foundation_calculator_input& k) { std::swap(k.mat_panels[0][0], k.mat_panels[0][1]); }, 1, 0,
     {"No.1", " エラー!　　　lx < ly で入力して下さい"}, {"λ(ly / lx)    =     0.80"}},
    {"a bad long side is named as the text reads",
     [](foundation_calculator_input& k) { k.mat_panels[0][1] = 120; }, 1, 0,
     {" エラー!　　　長辺 lx の値が不正です"}, {}},
    {"a slab of 1 cm over the cover is stopped by the listing",
     [](foundation_calculator_input& k) { k.mat_values[mat_thickness] = 5.5f; }, 0, 1,
     {"エラー！！　　共通項目　t - dt > 1 で入力して下さい"}, {"地耐力の検討"}},
    {"a cover as thick as the slab", [](foundation_calculator_input& k) { k.mat_values[mat_cover] = 15; }, 0, 1,
     {"エラー！！　　共通項目　dt < t で入力して下さい"}, {"地耐力の検討"}},
    {"no slab area", [](foundation_calculator_input& k) { k.mat_values[mat_area] = 0; }, 1, 1,
     {"エラー！！　　共通項目　基礎断面積の値が不正です", "   =    0.00 (kN/m2) ≦    50.0　ＯＫ",
      "ω = α × ∑w / A = 1.20 × (600.00 + 100.00) / 0.00"},
     {}},
    {"a pressure above the bearing capacity", [](foundation_calculator_input& k) { k.val[0] = 9; }, 1, 1,
     {"   =    9.60 (kN/m2) ＞     9.0　ＮＧ！！"}, {}},
    {"a slab thickness and a short side that are not numbers are listed",
     [](foundation_calculator_input& k) {
         // A thickness that is not a number is named as invalid but does not stop the sheet,
         // unlike a real thickness too close to the cover. The short side is judged separately,
         // under its own panel number.
         k.mat_values[mat_thickness] = std::numeric_limits<float>::quiet_NaN();
         k.mat_panels[0][0] = std::numeric_limits<float>::quiet_NaN();
     },
     1, 0, {"エラー！！　　共通項目　底板厚の値が不正です", "No.1", " エラー!　　　短辺 lx の値が不正です"}, {}},
};

TEST_F(FoundationCalculatorTest, MatFoundationCasesListAndCalculate) { expect_cases(mat_cases, put_mat_example, 1); }

TEST_F(FoundationCalculatorTest, TheSilentCheckCalculatesAThinSlabTheListingStops) {
    put_mat_example();
    vkcom.kiso.mat_values[mat_thickness] = 5.5f;
    // Selector 99 writes nothing and does not apply the limit on the thin slab, so the calculation
    // has to cope with a slab that the listing would have stopped.
    check_foundation_input(99);
    EXPECT_EQ(vkcom.foundation_input_ok, 1);
    calc_foundation(-1);
    calc_foundation(0);
    EXPECT_TRUE(holds_line(memo_lines(), "有効せい            dx =    1.00 (cm)        dy =    0.00 (cm)"));
    // The effective depth is 5.5 - 4.5 = 1 cm in one direction and 1 cm less, 0, in the other. The
    // steel area divides by that depth, so it is expected as 0.00, while the moment does not
    // depend on the thickness and stays 4.64.
    EXPECT_TRUE(holds_line(memo_lines(), "My1 = ω × lx × lx / 24  =    4.64 (kN･m)   at =    0.00 (cm2)"));
}

// The verdict listing into a rich edit of its own.
class FoundationListingTest : public FoundationCalculatorTest {
protected:
    lines listing() {
        platform::RichEdit target{&form().TabSheet12, "ListingTarget"};
        // The output context is global and the target is a local object. Both settings are saved
        // here and put back before the return, as the context would otherwise point to a control
        // that no longer exists.
        platform::RichEdit* const saved_target = output_ctx.richedit_target;
        const int saved_flag = output_ctx.memo_target_flag;
        output_ctx.richedit_target = &target;
        output_ctx.memo_target_flag = 0;
        check_foundation_input(99);
        // Value 2 makes calc_foundation write one verdict for each entry instead of the sheet. It
        // is not put back, which does no harm to calculate(), as that sets its own value.
        vkcom.calculator_output_to_memo = 2;
        // The loop starts at 0 and not at -1, because the common sheet has no place among the
        // verdicts.
        for (int index = 0; index < calculator_entry_count; ++index) calc_foundation(index);
        output_ctx.richedit_target = saved_target;
        output_ctx.memo_target_flag = saved_flag;
        return target.lines();
    }
};

TEST_F(FoundationListingTest, StripLinesGetTheirVerdictsThenTwoBlankLines) {
    put_strip_example();
    vkcom.kiso.footing_loads[2] = 600;
    vkcom.kiso.footing_lengths[2] = 5;
    vkcom.kiso.footing_loads[4] = 2000;  // out of bounds: not judged
    vkcom.kiso.footing_lengths[4] = 5;
    // Indexes 0, 2 and 4 are printed as No.1, No.3 and No.5, and the empty lines between them
    // leave no trace. Each verdict has a blank line after it, and two more close the list.
    EXPECT_EQ(listing(), (lines{"No.1　　ＯＫ", "", "No.3　　ＮＧ！！", "", "No.5　　入力エラー", "", "", ""}));
}

// A line whose shear cannot be judged says why instead of failing.
TEST_F(FoundationListingTest, StripLinesThatCannotBeJudgedSaySo) {
    const struct {
        const char* name;
        int value;
        float entered;
        const char* verdict;
    } cases[] = {
        // Line 1 is 45 cm wide: a stem of 45 cm leaves no projection.
        {"stem as wide as the footing", strip_stem, 45, "No.1　　出の長さがないため判定できません"},
        // fe' = 50 - 20 x 3.00 < 0
        {"embedment of 3 m", strip_embedment, 300, "No.1　　有効地耐力がないため判定できません"},
    };
    // The input is built anew in each round so that the stem of the first case does not reach the
    // second. The expected list also shows that the reason takes the place of the verdict and is
    // not added to it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vkcom.kiso = foundation_calculator_input{};
        put_strip_example();
        vkcom.kiso.strip_values[c.value] = c.entered;
        EXPECT_EQ(listing(), (lines{c.verdict, "", "", ""}));
    }
}

TEST_F(FoundationListingTest, TheMatVerdictIsWrittenOnceWithoutPanels) {
    put_mat_example();
    // Both sides at 0 make the panel empty. The pressure concerns the whole slab, so its verdict
    // must appear even when no panel does, and just once for all the entries that are called.
    vkcom.kiso.mat_panels[0][0] = vkcom.kiso.mat_panels[0][1] = 0;
    EXPECT_EQ(listing(), (lines{"地耐力の検討　　ＯＫ", ""}));
    vkcom.kiso.mat_values[mat_area] = 0;  // w = 0 passes on the sheet, not in the listing
    EXPECT_EQ(listing(), (lines{"地耐力の検討　　ＮＧ！！", ""}));
}

// --- The page ---

TEST_F(FoundationCalculatorTest, TheKindShowsItsOwnInputsAndDiagram) {
    foundation_page& p = calculator();
    auto recorder = std::make_shared<platform::CanvasRecorder>();
    platform::attach_recorder(p.frame.image.canvas(), recorder);
    for (int kind : {mat_foundation, strip_footing}) {
        SCOPED_TRACE(kind);
        // The records are cleared before the choice, so the title that is found belongs to the
        // drawing made for this kind.
        recorder->clear();
        p.KIRadioGroup1.set_item_index(kind);
        const bool strip = kind == strip_footing;
        EXPECT_EQ(p.frame.tabs.visible(), strip);
        EXPECT_EQ(p.KIEdit4.visible() && p.KIEdit10.visible() && p.KILabel17.visible(), strip);
        EXPECT_EQ(p.KITabControl2.visible(), !strip);
        EXPECT_EQ(p.KIEdit12.visible() && p.KIEdit16.visible() && p.KILabel18.visible(), !strip);
        const std::vector<std::string> calls = recorder->text_forms();
        const std::string title = strip ? "text_out 0 0 布基礎" : "text_out 0 0 べた基礎";
        EXPECT_NE(std::find(calls.begin(), calls.end(), title), calls.end());
    }
    // A kind read from a file outside the group: no item, the background alone, the inputs
    // as they were.
    recorder->clear();
    vkcom.kiso.kiso_type = 5;
    // This handler brings the model into the page. With type 5 there is no item to choose and no
    // diagram to draw, only the background.
    p.KILabel27Click();
    EXPECT_EQ(p.KIRadioGroup1.item_index(), -1);
    // An assertion and not an expectation, because the next line reads the first record and must
    // not run on an empty list.
    ASSERT_EQ(recorder->records().size(), 1u);
    EXPECT_EQ(recorder->records()[0].text_form(), "fill_rect 0 0 160 160");
    // The loop ended with the strip footing, so its tabs are the ones still showing: an unknown
    // kind leaves the inputs alone.
    EXPECT_TRUE(p.frame.tabs.visible());
    platform::attach_recorder(p.frame.image.canvas(), nullptr);
}

TEST_F(FoundationCalculatorTest, StoreAndLoadKeepTheLinesAndPanelsApart) {
    put_strip_example();
    vkcom.kiso.mat_panels[3][1] = 7.5f;
    // Shows the calculator with the values of the model, which is why the example has to be put in
    // before this call.
    form().Label81Click();
    foundation_page& p = calculator();
    EXPECT_EQ(p.KIEdit7.text(), "1.2");
    EXPECT_EQ(p.KIEdit18.text(), "50");
    EXPECT_EQ(p.KIRadioGroup2.item_index(), 1);

    // Sixteen double-byte characters do not fit the 31 bytes of a name: the last goes.
    p.KIEdit17.set_text("１２３４５６７８９０１２３４５６");
    p.KIEdit19.set_text("6.5");
    platform::simulate_tab_choice(p.frame.tabs, 4);
    EXPECT_STREQ(vkcom.kiso.footing_names[0], "１２３４５６７８９０１２３４５");
    EXPECT_FLOAT_EQ(vkcom.kiso.footing_lengths[0], 6.5f);
    EXPECT_EQ(p.KIEdit18.text(), "0");

    platform::simulate_tab_choice(p.KITabControl2, 3);
    // The panels have tabs of their own, so this is panel 4 while the lines stay at tab 5. A
    // mix-up of the two indexes would show here as a different value.
    EXPECT_EQ(p.KIEdit21.text(), "7.5");
    p.KIEdit20.set_text("2.5");
    // An emptied box is stored as 0 and does not keep the old value.
    p.KIEdit9.set_text("");
    p.KILabel28Click();
    EXPECT_FLOAT_EQ(vkcom.kiso.mat_panels[3][0], 2.5f);
    EXPECT_EQ(vkcom.kiso.strip_values[strip_slab], 0.0f);

    // A grade read from a file outside the table shows no item, and a store keeps it as read.
    vkcom.kiso.kiso_concrete_grade = 9;
    p.KILabel27Click();
    EXPECT_EQ(p.KIRadioGroup3.item_index(), -1);
    // With no item chosen the index is -1. The store must take this as no choice made and leave
    // the 9 in place.
    p.KILabel28Click();
    EXPECT_EQ(vkcom.kiso.kiso_concrete_grade, 9);
}

TEST_F(FoundationCalculatorTest, CalculateShowsTheMemoInsteadOfTheTransferButton) {
    put_strip_example();
    form().Label81Click();
    foundation_page& p = calculator();
    // The weight is only typed and not stored by the test. Finding 1200 in the model and on the
    // sheet shows that the button stores the page before it checks and calculates.
    p.KIEdit2.set_text("1200");
    p.frame.calculate_button.click();
    EXPECT_FLOAT_EQ(vkcom.kiso.val[1], 1200.0f);
    EXPECT_TRUE(p.frame.memo.visible());
    EXPECT_FALSE(p.Button4.visible());
    EXPECT_EQ(vkcom.calculator_output_to_memo, 1);
    const lines all = memo_lines();
    EXPECT_EQ(all.front(), "基礎　入力チェック");
    EXPECT_TRUE(holds_line(all, "Ｂ = ∑w / (fe' × ∑L) × α = (1200.00 + 100.00) / (40.00 × 40.00) × 1.2"));
    EXPECT_TRUE(holds_line(all, "No.1  通り名称  X1"));
    // Back to the inputs: the memo and the transfer button take turns, so one is hidden whenever
    // the other is shown here.
    p.frame.input_button.click();
    EXPECT_FALSE(p.frame.memo.visible());
    EXPECT_TRUE(p.Button4.visible());
}

class FoundationTransferTest : public FoundationCalculatorTest {
protected:
    void SetUp() override {
        FoundationCalculatorTest::SetUp();
        // The base fixture has already made the form. It is freed so that the building can be set
        // up first and the form made again over it below.
        platform::free_form(Tinp);
        // Two beams along X, columns only on Y1: Y1 is the heavier footing.
        start_foundation_building({2.0, 2.0}, {2.0});
        place_foundation_beam(0, {1, 1, 3, 1});
        place_foundation_beam(0, {1, 2, 3, 2});
        place_foundation_columns(0, {{1, 1, 10.0f}, {2, 1, 10.0f}, {3, 1, 10.0f}});
        create_text_input();
        // These texts exist only in the page. They show whether a transfer replaces what the user
        // has typed, and whether a refusal leaves it standing.
        calculator().KIEdit2.set_text("1");
        calculator().KIEdit17.set_text("OLD");
    }
};

TEST_F(FoundationTransferTest, YesFillsTheFoundationDataFromTheBeams) {
    // The question must be scripted before the click, which waits for its answer; 1 is yes and 0,
    // in the next test, is no.
    platform::script_prompt(platform::PromptKind::yes_no, "基礎梁配置等の情報をもとに基礎データへ値を転送します", 1);
    calculator().Button4.click();
    const foundation_calculator_input& k = vkcom.kiso;
    EXPECT_FLOAT_EQ(k.val[1], 30.0f);  // the three columns
    EXPECT_EQ(calculator().KIEdit2.text(), float_to_text(k.val[1]));
    EXPECT_EQ(calculator().KIEdit3.text(), float_to_text(k.val[2]));
    // The line with the larger load comes first. Y1 carries the three columns of 10, and its
    // length of 4 is the sum of the two spans of 2.0.
    EXPECT_EQ(calculator().KIEdit17.text(), "Y1(X1～X3)");
    EXPECT_EQ(calculator().KIEdit18.text(), float_to_text(k.footing_loads[0]));
    EXPECT_EQ(calculator().KIEdit19.text(), "4");
}

TEST_F(FoundationTransferTest, NoChangesNothing) {
    platform::script_prompt(platform::PromptKind::yes_no, "基礎梁配置等の情報をもとに基礎データへ値を転送します", 0);
    calculator().Button4.click();
    // After a refusal the model still holds 0 although the page shows 1, so the button has not
    // stored the page on the way to the question either.
    EXPECT_EQ(vkcom.kiso.val[1], 0.0f);
    EXPECT_EQ(calculator().KIEdit2.text(), "1");
    EXPECT_EQ(calculator().KIEdit17.text(), "OLD");
}

}  // namespace
}  // namespace vk_test
