// The member-calculator frame on the page "２次部材": entries switched by tabs, the kind's
// inputs and diagram, and the buttons that calculate into the memo.
#include "input/calculators/calculator_diagrams.h"
#include "input/calculators/calculator_frame.h"
#include "input/calculators/secondary_member_page.h"
#include "input/calculators/secondary_members.h"
#include "model/building_model.h"
#include "platform/bitmap.h"
#include "platform/canvas_recorder.h"
#include "platform/simulate.h"
#include "tests/input/text_input_fixture.h"
#include "tests/support/timber_table.h"
#include "platform/prompt_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace vk_test {
namespace {

class CalculatorFrameTest : public TextInputTest {
protected:
    // The species goes into the timber table first and Label81Click loads the model into the form
    // after it, so the page starts from a table that already holds the species put_purlin refers
    // to.
    void SetUp() override {
        TextInputTest::SetUp();
        set_timber_species(0, "すぎ", 800, 66, 700000);
        form().Label81Click();
    }

    secondary_member_page& calculator() { return *form().secondary_member_calculator; }

    // Writes into the model alone. The page takes the entry over when Label81Click runs or when
    // its tab is chosen, so a test that changes an entry the page may be showing has to load it
    // again. Species 1 is the first item of the species list, since the model counts species from
    // 1.
    static void put_purlin(int entry, float depth) {
        secondary_member_entry& e = vkcom.secondary_members[entry];
        e.sm_kind = purlin_span;
        e.sm_species = 1;
        // The order is that of the indexes into sm_values, and all thirteen numbers are
        // overwritten, so nothing of an earlier entry stays behind. The depth at index 1 is the
        // one number the tests vary.
        const float values[13] = {10.5f, depth, 0, 182, 91, 0, 100, 500, 0, 0, 0, 6, -1};
        std::copy(values, values + 13, e.sm_values);
    }

    std::vector<std::string> memo_lines() { return calculator().frame.memo.lines(); }

    // Index of the line in the memo, or -1.
    int line_at(const std::string& text) {
        // The whole line has to match: "No.5" finds the line of the listing and not the sheet
        // heading "No.5  母屋・一般部". Of equal lines the first one counts.
        const std::vector<std::string> lines = memo_lines();
        const auto at = std::find(lines.begin(), lines.end(), text);
        return at == lines.end() ? -1 : static_cast<int>(at - lines.begin());
    }
};

TEST_F(CalculatorFrameTest, SwitchingTabsStoresTheEntryLeftAndLoadsTheEntryChosen) {
    // Written straight into the model before tab 6 is loaded, so the 364.5 expected in B2Edit4
    // later can come from loading that entry and not from text typed for entry 2.
    vkcom.secondary_members[6].sm_values[sm_span] = 364.5f;
    platform::simulate_tab_choice(calculator().frame.tabs, 2);
    // Set to 1 after the tab choice, so that the 0 expected below has to come from storing the
    // entry when its tab is left.
    vkcom.secondary_members[2].valid = 1;
    calculator().B2RadioGroup1.set_item_index(joist);
    calculator().B2Edit1.set_text("10.5");
    calculator().B2Edit6.set_text("0.3");
    calculator().B2Edit9.set_text("abc");

    // A text that is no number is named and leaves the value held.
    platform::script_prompt(
        platform::PromptKind::confirm_box,
        "積載荷重 wl (N/m2)の入力値[abc]は数値ではありません。数値を入力してください");
    // One tab choice does two things in order: it stores entry 2 from the controls, asking about
    // "abc" on the way, and then loads entry 6. The answer must be scripted before this line.
    platform::simulate_tab_choice(calculator().frame.tabs, 6);
    const secondary_member_entry& left = vkcom.secondary_members[2];
    EXPECT_EQ(left.valid, 0);
    EXPECT_EQ(left.sm_kind, joist);
    EXPECT_EQ(left.sm_species, 0);  // never chosen: the entry's species as read
    EXPECT_FLOAT_EQ(left.sm_values[sm_width], 10.5f);
    EXPECT_FLOAT_EQ(left.sm_values[sm_live_load], 0);
    EXPECT_EQ(calculator().B2Edit4.text(), "364.5");
    EXPECT_EQ(calculator().B2RadioGroup1.item_index(), 0);

    // Coming back loads entry 2 from the model. The rejected "abc" is gone and B2Edit9 shows the 0
    // that was kept.
    platform::simulate_tab_choice(calculator().frame.tabs, 2);
    EXPECT_EQ(calculator().B2Edit1.text(), "10.5");
    EXPECT_EQ(calculator().B2Edit6.text(), "0.3");
    EXPECT_EQ(calculator().B2Edit9.text(), "0");
    EXPECT_EQ(calculator().B2RadioGroup1.item_index(), joist);
}

// Species 0 (an entry never filled) or beyond the list shows no item, and going through
// the entry leaves it as read; a species chosen is stored.
TEST_F(CalculatorFrameTest, ASpeciesTheListDoesNotOfferStaysAsRead) {
    // The item index is the species less 1: 0 would give -1, and 13 would give 12, which is past
    // the end of the list. Both show as -1, so a store that simply added 1 would turn 13 into 0.
    for (const int species : {0, 13}) {
        put_purlin(3, 15);
        vkcom.secondary_members[3].sm_species = species;
        platform::simulate_tab_choice(calculator().frame.tabs, 3);
        EXPECT_EQ(calculator().B2RadioGroup2.item_index(), -1) << species;
        platform::simulate_tab_choice(calculator().frame.tabs, 0);
        EXPECT_EQ(vkcom.secondary_members[3].sm_species, species);
    }
    // Entry 3 still holds species 13 from the last round. Choosing item 4 now stores 4 + 1 = 5.
    platform::simulate_tab_choice(calculator().frame.tabs, 3);
    calculator().B2RadioGroup2.set_item_index(4);
    platform::simulate_tab_choice(calculator().frame.tabs, 0);
    EXPECT_EQ(vkcom.secondary_members[3].sm_species, 5);
}

struct kind_inputs {
    int kind;
    bool overhang, slope, loads, snow, wind;
};

TEST_F(CalculatorFrameTest, AKindShowsOnlyTheInputsItUses) {
    const kind_inputs cases[] = {{rafter_eaves, true, true, true, true, true},
                                 {joist, false, false, true, false, false},
                                 {ridge_beam, false, false, true, true, false},
                                 {wind_beam, false, false, false, false, true}};
    secondary_member_page& p = calculator();
    // The kinds are set one after another on the same page, so a row also checks that inputs
    // switched by the row before are switched back. Snow, for instance, is hidden for the joist,
    // shown for the ridge beam and hidden again for the wind beam.
    for (const kind_inputs& c : cases) {
        SCOPED_TRACE(c.kind);
        p.B2RadioGroup1.set_item_index(c.kind);
        EXPECT_EQ(p.B2Edit3.visible(), c.overhang);
        // B2Edit3 and B2Edit4 exclude each other: a kind with an overhang shows the first, a kind
        // without one the second.
        EXPECT_EQ(p.B2Edit4.visible(), !c.overhang);
        EXPECT_EQ(p.B2Edit6.visible() && p.B2Label14.visible(), c.slope);
        EXPECT_EQ(p.B2Edit8.visible() && p.B2Edit9.visible(), c.loads);
        EXPECT_EQ(p.B2Edit10.visible() && p.B2Label11.visible(), c.snow);
        EXPECT_EQ(p.B2Edit12.visible() && p.B2Edit13.visible(), c.wind);
    }
}

TEST_F(CalculatorFrameTest, TheKindsDiagramCarriesItsTitle) {
    auto recorder = std::make_shared<platform::CanvasRecorder>();
    // The recorder has to be attached before the kind is set, because setting the kind is what
    // draws the diagram.
    platform::attach_recorder(calculator().frame.image.canvas(), recorder);
    calculator().B2RadioGroup1.set_item_index(joist);
    const std::vector<std::string> calls = recorder->text_forms();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "text_out 0 0 根太"), calls.end());
    platform::attach_recorder(calculator().frame.image.canvas(), nullptr);
}

TEST_F(CalculatorFrameTest, AnUnknownDiagramTypeDrawsTheBackgroundOnly) {
    platform::Bitmap picture(160, 160);
    auto recorder = std::make_shared<platform::CanvasRecorder>();
    platform::attach_recorder(picture.canvas(), recorder);
    draw_calculator_diagram(99, 80, 80, 1.0, 160, 160, picture.canvas());
    // Exactly one record proves that nothing was drawn over the background. The assertion also
    // stops the test before records()[0] is read from an empty list.
    ASSERT_EQ(recorder->records().size(), 1u);
    EXPECT_EQ(recorder->records()[0].text_form(), "fill_rect 0 0 160 160");
    EXPECT_EQ(recorder->records()[0].brush.colour, platform::colour_black);
}

TEST_F(CalculatorFrameTest, CalculatingAnUnusedEntryShowsTheHeadingOnly) {
    calculator().frame.calculate_button.click();
    // The full list is compared: the heading and three empty lines, with no "No." line for an
    // entry that was not filled in.
    EXPECT_EQ(memo_lines(), (std::vector<std::string>{"２次部材　入力チェック", "", "", ""}));
    EXPECT_TRUE(calculator().frame.memo.visible());
    EXPECT_TRUE(calculator().frame.input_button.visible());
    calculator().frame.input_button.click();
    EXPECT_FALSE(calculator().frame.memo.visible());
    EXPECT_FALSE(calculator().frame.input_button.visible());
}

TEST_F(CalculatorFrameTest, CalculatingOneEntryChecksOnlyThatEntry) {
    put_purlin(4, 10.5f);
    put_purlin(5, 36);
    form().Label81Click();
    // 7 marks a status as untouched. After the calculation entry 4 must hold 1 and the others
    // still 7, which shows that they were not even reset.
    std::fill(std::begin(calculator_entry_status), std::end(calculator_entry_status), 7);
    platform::simulate_tab_choice(calculator().frame.tabs, 4);
    calculator().frame.calculate_button.click();
    EXPECT_EQ(vkcom.calculator_output_to_memo, 1);
    for (int i = 0; i < calculator_entry_count; ++i) EXPECT_EQ(calculator_entry_status[i], i == 4 ? 1 : 7) << i;
    // Entry index 4 is "No.5" to the designer. Its line stands at index 2, below the heading and
    // one more line, and its sheet follows further down.
    EXPECT_EQ(line_at("No.5"), 2);
    EXPECT_GT(line_at("No.5  母屋・一般部"), 2);
}

TEST_F(CalculatorFrameTest, CalculatingAllListsEveryEntryThenTheAcceptedSheets) {
    put_purlin(0, 10.5f);
    put_purlin(1, 36);
    // Entries 0 and 2, of depth 10.5 and 12, get a sheet. Entry 1, of depth 36, is listed but gets
    // none.
    put_purlin(2, 12);
    form().Label81Click();
    calculator().frame.calculate_all_button.click();
    const int listed[] = {line_at("No.1"), line_at("No.2"), line_at("No.3")};
    const int sheets[] = {line_at("No.1  母屋・一般部"), line_at("No.3  母屋・一般部")};
    EXPECT_EQ(listed[0], 2);
    EXPECT_LT(listed[0], listed[1]);
    EXPECT_LT(listed[1], listed[2]);
    // A missing sheet would make line_at return -1, so this comparison fails for a missing sheet
    // as well as for one in the wrong place.
    EXPECT_LT(listed[2], sheets[0]);
    EXPECT_LT(sheets[0], sheets[1]);
    EXPECT_EQ(line_at("No.2  母屋・一般部"), -1);
}

}  // namespace
}  // namespace vk_test
