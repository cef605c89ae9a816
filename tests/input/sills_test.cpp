// The sill calculator: its check, its sheet and verdicts, its page and its sketch, on a
// model built in code, with the lines captured in the memo of the open text input.
#include "input/calculators/calculator_frame.h"
#include "input/calculators/sill_page.h"
#include "input/calculators/sills.h"
#include "model/building_model.h"
#include "output/output_context.h"
#include "platform/canvas_recorder.h"
#include "platform/printer.h"
#include "platform/simulate.h"
#include "platform/text_views.h"
#include "tests/input/text_input_fixture.h"
#include "tests/support/timber_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Uplift in kN, lengths in cm. The defaults are an accepted corner sill whose shear fails and
// whose bending passes. An l2 of 0 is valid at a corner and an input error in a general run.
struct sill_input {
    int place = sill_corner;
    int species = 1;
    float uplift = 10, b = 10.5f, d = 10.5f, l1 = 20, l2 = 0;
};

// A sill in a general run with the column between two bolts: l1 stays at 20 cm and the caller
// chooses l2.
sill_input general_sill(float l2) {
    sill_input s;
    s.place = sill_general;
    s.l2 = l2;
    return s;
}

class SillTest : public TextInputTest {
protected:
    void SetUp() override {
        TextInputTest::SetUp();
        // Species 1 as the timber tab gives it; species 2 without stresses.
        set_timber_species(0, "すぎ", 800, 66, 700000);
        // Clears the whole row of species 2, which separates two errors: a species whose row holds
        // no stresses, and number 13, which has no row.
        std::fill_n(vkcom.wood_stresses.wood_stress_table[1], 20, 0.0f);
        vkcom.calculator_output_to_memo = 1;
    }

    // Writes the inputs and leaves the valid mark to the check. The values are addressed by their
    // named indices, so the order of the assignments does not matter.
    static void put(int entry, const sill_input& s) {
        sill_entry& e = vkcom.sills[entry];
        e.sill_part = s.place;
        e.sill_species = s.species;
        e.sill_values[sill_uplift] = s.uplift;
        e.sill_values[sill_width] = s.b;
        e.sill_values[sill_depth] = s.d;
        e.sill_values[sill_bolt_distance_1] = s.l1;
        e.sill_values[sill_bolt_distance_2] = s.l2;
    }

    sill_page& calculator() { return *form().sill_calculator; }
    std::vector<std::string> lines() { return calculator().frame.memo.lines(); }

    bool has_line(const std::string& text) { return contains_line(lines(), text); }
};

// Status is 1 for accepted, 2 for an input error and 0 for not in use, and valid accompanies 1
// alone. Lines of in_order must appear in that sequence; those of absent must not appear at all.
struct sill_sheet_case {
    const char* name;
    sill_input input;
    int status;
    int valid;
    std::vector<std::string> in_order;
    std::vector<std::string> absent;
};

// Works on a copy, so a case states just the fields in which it differs from its starting sill.
sill_input with(sill_input s, void (*change)(sill_input&)) {
    change(s);
    return s;
}

// This string and the next must stand above the table: objects of one source file are initialized
// in the order of their definitions, and the table copies both while it is built.
const std::string corner_title = "No.1  隅角部";
const std::string shear_ok_at_zero = "                 =   0.00 (N/mm2) ≦  1.20 (sfs)  ＯＫ";

// Status and valid speak of the input and not of strength: the corner is accepted although its
// shear fails, 1.5 × 10000 N / 110.25 cm2 = 136.05 N/cm2 = 1.36 N/mm2 against 1.20. In the midway
// case Q = 10 × 20 / 40 = 5 kN and M = 10 × 20 × 20 / 40 = 100 kN･cm. An l1 of 0, 1200 or NaN
// makes the entry unused, so it gets neither number nor sheet, while a wrong value in a used entry
// gets a message and a sheet that declines to calculate.
const sill_sheet_case sill_sheet_cases[] = {
    {"corner",
     {},
     1,
     1,
     {"No.1", corner_title, "材種　すぎ", "短期せん断許容応力度  sfs     1.20 (N/mm2)",
      "有効断面積        Ao = b × D          =   110.25 (cm2)", "有効断面係数      Zo = b × D × D / 6 =   192.94 (cm3)",
      "引抜き力          Q  = VT              =    10.00 (kN)",
      "引抜きによる曲げ  M  = Q × l1         =   200.00 (kN･cm)",
      // τ 1.3605; σ 10.366 is truncated to its two decimals
      "                 =   1.36 (N/mm2) ＞  1.20 (sfs)  ＮＧ！！", "                 =  10.36 (N/mm2) ≦ 14.54 (sfb)  ＯＫ"},
     {"アンカーボルト間距離  l2      0.00 (cm)"}},
    {"corner ignores l2",
     with({}, [](sill_input& s) { s.l2 = 80; }),
     1,
     1,
     {corner_title, "引抜きによる曲げ  M  = Q × l1         =   200.00 (kN･cm)"},
     {"アンカーボルト間距離  l2     80.00 (cm)"}},
    // The general run by hand: Q = VT × max(l1, l2) / (l1 + l2), M = VT × l1 × l2 / (l1 + l2).
    {"general run, the column near bolt 1",
     general_sill(80),
     1,
     1,
     {"No.1  一般部", "アンカーボルト間距離  l2     80.00 (cm)",
      "引抜き力          Q  = VT × max(l1, l2) / (l1 + l2) =     8.00 (kN)",
      "引抜きによる曲げ  M  = VT × l1 × l2 / (l1 + l2)     =   160.00 (kN･cm)",
      // τ = 1.5 × 8000 / 110.25 / 100 = 1.088
      "                 =   1.08 (N/mm2) ≦  1.20 (sfs)  ＯＫ"},
     {}},
    {"general run, 12 kN between bolts at 20 and 40 cm",
     with(general_sill(40), [](sill_input& s) { s.uplift = 12; }),
     1,
     1,
     {"引抜き力          Q  = VT × max(l1, l2) / (l1 + l2) =     8.00 (kN)",
      "引抜きによる曲げ  M  = VT × l1 × l2 / (l1 + l2)     =   160.00 (kN･cm)",
      // σ = 160000 / 192.94 / 100 = 8.293
      "                 =   8.29 (N/mm2) ≦ 14.54 (sfb)  ＯＫ"},
     {}},
    {"general run, the column midway",
     general_sill(20),
     1,
     1,
     {"引抜き力          Q  = VT × max(l1, l2) / (l1 + l2) =     5.00 (kN)",
      "引抜きによる曲げ  M  = VT × l1 × l2 / (l1 + l2)     =   100.00 (kN･cm)"},
     {}},
    {"general run without l2 is not calculated",
     general_sill(0),
     2,
     0,
     {" エラー!　　　アンカーボルト間距離Ｌ２の値が不正です", "No.1  一般部", "入力エラーのため計算しません"},
     {"引抜き力          Q  = VT × max(l1, l2) / (l1 + l2) =    10.00 (kN)"}},
    {"l1 0 is not in use", with({}, [](sill_input& s) { s.l1 = 0; }), 0, 0, {"土台　入力チェック"}, {"No.1", corner_title}},
    {"l1 1200 is not in use", with({}, [](sill_input& s) { s.l1 = 1200; }), 0, 0, {}, {"No.1", corner_title}},
    {"l1 not a number is not in use",
     with({}, [](sill_input& s) { s.l1 = std::numeric_limits<float>::quiet_NaN(); }), 0, 0, {}, {"No.1"}},
    {"zero section and no pull-out",
     with({},
          [](sill_input& s) {
              // Three wrong fields at once: each must get its own message, so the check may not
              // stop at the first. Zero uplift would give stresses of 0.00 and two passing
              // verdicts, which is why those lines are listed as absent.
              s.uplift = 0;
              s.b = 0;
              s.d = 101;
          }),
     2,
     0,
     {" エラー!　　　引き抜き力の値が不正です", " エラー!　　　有効幅の値が不正です", " エラー!　　　有効せいの値が不正です",
      corner_title, "入力エラーのため計算しません"},
     {shear_ok_at_zero, "                 =   0.00 (N/mm2) ≦ 14.54 (sfb)  ＯＫ"}},
    {"species without stresses", with({}, [](sill_input& s) { s.species = 2; }), 2, 0,
     {" エラー！　　　材種[ 2 ]の許容応力度を入力して下さい", corner_title, "入力エラーのため計算しません"},
     {"                 =   1.36 (N/mm2) ＞  0.00 (sfs)  ＮＧ！！"}},
    {"species without a row", with({}, [](sill_input& s) { s.species = 13; }), 2, 0,
     {"No.1", " エラー！　　　材種[ 13 ]の許容応力度を入力して下さい", corner_title, "入力エラーのため計算しません"},
     {}},
};

TEST_F(SillTest, TheCheckAndTheSheetFollowTheInput) {
    for (const sill_sheet_case& c : sill_sheet_cases) {
        SCOPED_TRACE(c.name);
        // Each case reuses entry 0 and the same memo, so old lines have to go before the order and
        // the absences are checked.
        calculator().frame.memo.clear();
        put(0, c.input);
        // The check must run before the sheet, which depends on the status set here to choose
        // between figures, the refusal line and no output.
        check_sill_input(0);
        calc_sill(0);
        EXPECT_EQ(calculator_entry_status[0], c.status);
        EXPECT_EQ(vkcom.sills[0].valid, c.valid);
        expect_lines_in_order(lines(), c.in_order);
        for (const std::string& line : c.absent) EXPECT_FALSE(has_line(line)) << line;
    }
}

// Entries 0 and 2 are filled and entry 1 is left unused. The listing numbers entries from 1, so
// No.3 follows No.1 directly, and its error stands right beneath its number. The argument -1 makes
// one call list them all.
TEST_F(SillTest, TheListingNamesEveryEntryInUseWithItsErrors) {
    put(0, {});
    put(2, general_sill(0));
    check_sill_input(-1);
    EXPECT_EQ(lines(), (std::vector<std::string>{"土台　入力チェック", "", "No.1", "", "No.3",
                                                 " エラー!　　　アンカーボルト間距離Ｌ２の値が不正です", "", ""}));
    EXPECT_EQ(calculator_entry_status[1], 0);
}

// The five entries cover a failing sill, a passing one and three kinds of input error. An accepted
// entry is judged by its stresses; a rejected one is named as in error even where zero stresses
// would pass.
TEST_F(SillTest, TheListingModeJudgesEveryAcceptedEntryAndNamesTheRestAsInError) {
    platform::RichEdit target{&form().TabSheet11, "ListingTarget"};
    // The target lives on this test's stack, so the shared context gets its former pointer and
    // flag back before the test ends.
    platform::RichEdit* const saved_target = output_ctx.richedit_target;
    const int saved_flag = output_ctx.memo_target_flag;
    output_ctx.richedit_target = &target;
    output_ctx.memo_target_flag = 0;
    put(0, {});            // shear fails
    put(1, general_sill(80));   // passes
    put(2, general_sill(0));    // an input error: not judged
    put(3, with({}, [](sill_input& s) { s.species = 13; }));
    put(4, with({}, [](sill_input& s) { s.b = 0; }));  // τ and σ would be 0
    // Runs while the output mode is still 1, yet the memo must be empty at the end: this call sets
    // the status of the entries without writing a listing there.
    check_sill_input(99);
    // With mode 2 the calculation sends its verdicts to the target of the output context and not
    // to the calculator's memo.
    vkcom.calculator_output_to_memo = 2;
    for (int i = 0; i < calculator_entry_count; ++i) calc_sill(i);
    output_ctx.richedit_target = saved_target;
    output_ctx.memo_target_flag = saved_flag;
    EXPECT_EQ(target.lines(),
              (std::vector<std::string>{"No.1　　ＮＧ！！", "", "No.2　　ＯＫ", "", "No.3　　入力エラー", "",
                                        "No.4　　入力エラー", "", "No.5　　入力エラー", ""}));
    EXPECT_TRUE(lines().empty());
}

// The whole listing comes before the first sheet, so No.1 and No.3 appear there and then again as
// sheet titles. The entry with l1 0 is left out of both, and the entry in error still gets its
// title and the refusal line.
TEST_F(SillTest, CalculatingAllShowsTheListingThenEverySheetInOrder) {
    put(0, general_sill(80));
    put(1, with({}, [](sill_input& s) { s.l1 = 0; }));
    put(2, general_sill(0));
    // The entries were written straight into vkcom, so the form is loaded from it before the
    // button on the page is pressed.
    form().Label81Click();
    calculator().frame.calculate_all_button.click();
    EXPECT_EQ(lines().front(), "土台　入力チェック");
    expect_lines_in_order(lines(), {"No.1", "No.3", "No.1  一般部", "No.3  一般部", "入力エラーのため計算しません"});
    EXPECT_FALSE(has_line("No.2"));
    EXPECT_TRUE(calculator().frame.memo.visible());
}

TEST_F(SillTest, ThePageStoresTheBoxesIntoTheirValuesAndTheCornerHidesL2) {
    sill_page& p = calculator();
    // Tabs count from 0 like the entries, so tab 2 shows sills[2]. Leaving a tab is what stores
    // its boxes.
    platform::simulate_tab_choice(p.frame.tabs, 2);
    // Item 1 is the corner and item 0 the general run. A corner has one bolt distance, so the box
    // and the label of l2 disappear together.
    p.DORadioGroup1.set_item_index(1);
    EXPECT_FALSE(p.DOEdit5.visible());
    EXPECT_FALSE(p.DOLabel5.visible());
    // List items count from 0 and species from 1: item 3 is stored as species 4.
    p.DORadioGroup2.set_item_index(3);
    // In box order: b, D, VT, l1, l2. This differs from the order of the stored values, and five
    // different numbers make a swapped pair show up.
    const char* texts[] = {"12", "10.5", "7.5", "20", "45"};
    platform::Edit* edits[] = {&p.DOEdit1, &p.DOEdit2, &p.DOEdit3, &p.DOEdit4, &p.DOEdit5};
    for (int k = 0; k < 5; ++k) edits[k]->set_text(texts[k]);

    platform::simulate_tab_choice(p.frame.tabs, 5);
    // A reference into vkcom, read after the change of tab has stored the boxes.
    const sill_entry& stored = vkcom.sills[2];
    // Storing the boxes is not a check, so the entry is not yet marked valid.
    EXPECT_EQ(stored.valid, 0);
    EXPECT_EQ(stored.sill_part, sill_corner);
    EXPECT_EQ(stored.sill_species, 4);
    const float values[] = {7.5f, 12, 10.5f, 20, 45};  // VT, b, D, l1, l2: l2 kept though hidden
    for (int k = 0; k < sill_value_count; ++k) EXPECT_FLOAT_EQ(stored.sill_values[k], values[k]) << k;

    // Coming back fills the boxes from the entry again; the hidden 45 must survive this, so that a
    // switch to the general run shows it once more.
    platform::simulate_tab_choice(p.frame.tabs, 2);
    EXPECT_EQ(p.DOEdit5.text(), "45");
    EXPECT_EQ(p.DORadioGroup1.item_index(), 1);
    p.DORadioGroup1.set_item_index(0);
    EXPECT_TRUE(p.DOEdit5.visible());
    // The new place reaches the entry when the tab is left, not when the choice is clicked.
    platform::simulate_tab_choice(p.frame.tabs, 0);
    EXPECT_EQ(vkcom.sills[2].sill_part, sill_general);
}

// Species 0 (an entry never filled) or beyond the list shows no item and stays as read.
TEST_F(SillTest, ASpeciesTheListDoesNotOfferStaysAsRead) {
    for (const int species : {0, 13}) {
        sill_input sill;
        sill.species = species;
        put(1, sill);
        form().Label81Click();
        platform::simulate_tab_choice(calculator().frame.tabs, 1);
        // With no item selected the index is -1, and the usual index + 1 would store 0 on leaving
        // the tab. Species 13 would then be lost, so the store has to pass over an empty
        // selection.
        EXPECT_EQ(calculator().DORadioGroup2.item_index(), -1) << species;
        platform::simulate_tab_choice(calculator().frame.tabs, 0);
        EXPECT_EQ(vkcom.sills[1].sill_species, species);
    }
}

TEST_F(SillTest, ThePlaceChoiceDrawsItsDiagram) {
    auto recorder = std::make_shared<platform::CanvasRecorder>();
    platform::attach_recorder(calculator().frame.image.canvas(), recorder);
    // The empty entry shown is a corner; the general run, then the corner again.
    const std::string titles[] = {"text_out 0 0 一般部", "text_out 0 0 隅角部"};
    for (int item : {0, 1}) {
        // Removes the calls of the previous choice, so a title found below was drawn by the choice
        // just made.
        recorder->clear();
        calculator().DORadioGroup1.set_item_index(item);
        const std::vector<std::string> calls = recorder->text_forms();
        EXPECT_NE(std::find(calls.begin(), calls.end(), titles[item]), calls.end()) << item;
    }
    // Detaches the recorder so that drawing after this test is no longer recorded into it.
    platform::attach_recorder(calculator().frame.image.canvas(), nullptr);
}

// Texts are compared whole and in drawing order, with l2 before l1. The count of arcs follows the
// bolts: two in a general run, one at a corner.
struct figure_case {
    const char* name;
    sill_input input;
    std::vector<std::string> texts;
    int arcs;
};

TEST_F(SillTest, TheSketchShowsThePlaceWithItsBolts) {
    // The last two cases expect an empty figure: a place that is neither corner nor general run,
    // and a corner whose species number has no row in the table.
    const figure_case cases[] = {{"general run", general_sill(80), {"VT", "ｌ２", "ｌ１"}, 2},
                                 {"corner", {}, {"VT", "ｌ１"}, 1},
                                 {"unknown place", with({}, [](sill_input& s) { s.place = 5; }), {}, 0},
                                 {"species without a row", with({}, [](sill_input& s) { s.species = 13; }), {}, 0}};
    for (const figure_case& c : cases) {
        SCOPED_TRACE(c.name);
        put(0, c.input);
        auto recorder = std::make_shared<platform::CanvasRecorder>();
        platform::attach_recorder(platform::printer(), recorder);
        // No check has run on the entry, so the figure must decide from the stored place and
        // species whether there is something to draw.
        draw_sill_figure(0, 1);
        // Detached before the records are read, and before the next case attaches a fresh recorder
        // to the same printer.
        platform::attach_recorder(platform::printer(), nullptr);
        std::vector<std::string> texts;
        int arcs = 0;
        for (const platform::CanvasRecord& r : recorder->records()) {
            // Other drawing operations, such as plain lines, are passed over, so the outline may
            // change without touching this test.
            if (r.operation == "text_out") texts.push_back(r.text);
            if (r.operation == "arc") ++arcs;
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(arcs, c.arcs);
    }
}

}  // namespace
}  // namespace vk_test
