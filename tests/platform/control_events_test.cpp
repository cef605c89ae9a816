// The events that values set from code fire, the events a user's actions fire, and the
// order of leaving one control for another.
#include "tests/platform/sample_form.h"

#include "platform/application.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vk_test::SampleForm;

// create_form sets this pointer for each test and free_form destroys the form afterwards, so tests
// share no control state. The name is global because handlers and table entries work on the same
// form.
SampleForm* Sample = nullptr;

class ControlEvents : public ::testing::Test {
protected:
    void SetUp() override {
        platform::create_form(Sample);
        Sample->show();
        // Showing the form can fire events of its own. They are worked off first and the list is
        // then cleared, so that fired holds only what the test itself causes.
        platform::process_messages();
        Sample->fired.clear();
    }
    void TearDown() override { platform::free_form(Sample); }
};

struct CodeChange {
    const char* name;
    std::function<void(SampleForm&)> set;
    // The second setting shows whether a repeated value stays silent: a check box set to true
    // twice gives one click, not two.
    std::vector<std::string> expected;  // everything fired after setting twice
};

// Joins the fixture with the table parameter, so every row gets a freshly created and shown form
// with an empty event list.
class CodeChanges : public ControlEvents, public ::testing::WithParamInterface<CodeChange> {};

CASE_TEST(CodeChanges, FireExactlyTheEventsOfTheOriginalLibrary) {
    const CodeChange& change = GetParam();
    change.set(*Sample);
    change.set(*Sample);
    EXPECT_EQ(Sample->fired, change.expected);
}

// Check boxes, radio controls and edits report a value set from code, while combo boxes, lists,
// tabs and pages take it silently. An unchecked box set to false has not changed and fires nothing
// either.
CASE_TABLE(
    Table, CodeChanges,
    vk_test::case_list(
        CodeChange{"check_box_checked",
                   [](SampleForm& f) { f.CheckBox1.set_checked(true); },
                   {"CheckBox1.click"}},
        CodeChange{
            "check_box_unchanged", [](SampleForm& f) { f.CheckBox1.set_checked(false); }, {}},
        CodeChange{"radio_button_checked",
                   [](SampleForm& f) { f.RadioButton1.set_checked(true); },
                   {"RadioButton1.click"}},
        CodeChange{"radio_button_switch_clears_sibling_silently",
                   [](SampleForm& f) {
                       // Setting one button clears the other, and that clearing fires nothing. As
                       // each call switches twice, both buttons really change again in the second
                       // round, which gives four clicks.
                       f.RadioButton1.set_checked(true);
                       f.RadioButton2.set_checked(true);
                   },
                   {"RadioButton1.click", "RadioButton2.click", "RadioButton1.click",
                    "RadioButton2.click"}},
        CodeChange{"radio_group_index",
                   [](SampleForm& f) { f.RadioGroup1.set_item_index(1); },
                   {"RadioGroup1.click"}},
        CodeChange{"edit_text", [](SampleForm& f) { f.Edit1.set_text("75"); }, {"Edit1.change"}},
        CodeChange{"combo_index", [](SampleForm& f) { f.ComboBox1.set_item_index(1); }, {}},
        CodeChange{"list_index", [](SampleForm& f) { f.ListBox1.set_item_index(1); }, {}},
        CodeChange{"tab_index", [](SampleForm& f) { f.TabControl1.set_tab_index(1); }, {}},
        CodeChange{
            "active_page", [](SampleForm& f) { f.PageControl1.set_active_page(&f.TabSheet2); }, {}},
        CodeChange{"quiet_check_box",
                   [](SampleForm& f) {
                       // The guard silences the control as long as it lives. The value is flipped
                       // rather than set, so it changes in both rounds and the silence can come
                       // only from the guard.
                       platform::QuietChanges quiet(f.CheckBox1);
                       f.CheckBox1.set_checked(!f.CheckBox1.checked());
                   },
                   {}},
        CodeChange{"quiet_edit",
                   [](SampleForm& f) {
                       // Appending a character changes the text in both rounds, so without the
                       // guard two change events would be listed.
                       platform::QuietChanges quiet(f.Edit1);
                       f.Edit1.set_text(f.Edit1.text() + "1");
                   },
                   {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControlEvents, CodeChangesSetTheValues) {
    Sample->RadioButton1.set_checked(true);
    Sample->RadioButton2.set_checked(true);
    EXPECT_FALSE(Sample->RadioButton1.checked());
    Sample->RadioGroup1.set_item_index(1);
    // An index of -1 clears the choice. The following index 2 is not taken, and the group still
    // reports -1.
    Sample->RadioGroup1.set_item_index(-1);
    EXPECT_EQ(Sample->RadioGroup1.item_index(), -1);
    Sample->RadioGroup1.set_item_index(2);
    EXPECT_EQ(Sample->RadioGroup1.item_index(), -1);
    // The guard holds back the event, not the change: the new text must still be there.
    platform::QuietChanges quiet(Sample->Edit1);
    Sample->Edit1.set_text("12");
    EXPECT_EQ(Sample->Edit1.text(), "12");
}

TEST_F(ControlEvents, UserClicksFireClickEvents) {
    platform::simulate_click(Sample->Button1);
    platform::simulate_click(Sample->SpeedButton1);
    platform::simulate_click(Sample->CheckBox1);
    platform::simulate_click(Sample->Label1);
    platform::simulate_click(Sample->RadioButton2);
    // The second click on a button that is already chosen changes nothing, so RadioButton2 appears
    // once in the list.
    platform::simulate_click(Sample->RadioButton2);
    EXPECT_EQ(Sample->fired, (std::vector<std::string>{"Button1.click", "SpeedButton1.click",
                                                       "CheckBox1.click", "Label1.click",
                                                       "RadioButton2.click"}));
    EXPECT_TRUE(Sample->CheckBox1.checked());
    EXPECT_TRUE(Sample->RadioButton2.checked());
}

// The order lets an exit handler finish with the edited text before the click handler runs and
// perhaps reads it.
TEST_F(ControlEvents, LeavingAnEditRunsItsExitBeforeTheClickThatTookTheFocus) {
    platform::simulate_click(Sample->Edit1);
    platform::simulate_click(Sample->CheckBox1);
    EXPECT_EQ(Sample->fired,
              (std::vector<std::string>{"Edit1.enter", "Edit1.exit", "CheckBox1.click"}));
}

TEST_F(ControlEvents, TypingFiresChangeAndCountsTheLimitInBytes) {
    // Each of the three characters takes two bytes, so the limit of 4 admits two. The third is
    // refused as a whole, not cut in half, and fires no change event.
    Sample->Edit1.set_max_length(4);
    platform::simulate_typing(Sample->Edit1, "あいう");
    EXPECT_EQ(Sample->Edit1.text(), "あい");
    EXPECT_EQ(Sample->count("Edit1.change"), 2);
}

TEST_F(ControlEvents, AMemoRefusesTypingBeyondItsLimitInBytes) {
    // The two characters use four of the five bytes. Enter (13) is still accepted and uses up the
    // rest, so neither the two-byte character nor the single x fits after it. Backspace (8)
    // removes the line break, which leaves room for x: 4 + 1 = 5.
    Sample->Memo1.set_max_length(5);
    platform::simulate_typing(Sample->Memo1, "あい");
    platform::simulate_key(Sample->Memo1, 13);
    platform::simulate_typing(Sample->Memo1, "うx");
    EXPECT_EQ(Sample->Memo1.lines(), (std::vector<std::string>{"あい", ""}));
    platform::simulate_key(Sample->Memo1, 8);
    platform::simulate_typing(Sample->Memo1, "x");
    EXPECT_EQ(Sample->Memo1.lines(), std::vector<std::string>{"あいx"});
}

TEST_F(ControlEvents, CharactersThatShiftJisLacksAreRefused) {
    platform::simulate_typing(Sample->Edit1, "梁");
    // These characters are given as code points, as a Shift JIS string cannot hold them. The text
    // must stay as it was, with no substitute character put in.
    platform::simulate_typing_character(Sample->Edit1, U'\u20AC');  // euro sign
    platform::simulate_typing_character(Sample->Edit1, U'\u00E9');  // e with acute
    EXPECT_EQ(Sample->Edit1.text(), "梁");
    platform::simulate_typing(Sample->Memo1, "柱");
    platform::simulate_typing_character(Sample->Memo1, U'\u20AC');
    EXPECT_EQ(Sample->Memo1.lines(), std::vector<std::string>{"柱"});
}

TEST_F(ControlEvents, MaskedEditTakesOneOptionalDigit) {
    EXPECT_EQ(Sample->MaskEdit1.text(), "0");
    Sample->MaskEdit1.set_text("");
    EXPECT_EQ(Sample->MaskEdit1.text(), "");
    // Key 36 is Home and puts the caret at the start of the mask. The letter x is refused, 3 takes
    // the only place, and 4 finds no place left and does not replace it.
    platform::simulate_key(Sample->MaskEdit1, 36);
    platform::simulate_typing(Sample->MaskEdit1, "x3");
    EXPECT_EQ(Sample->MaskEdit1.text(), "3");
    platform::simulate_typing(Sample->MaskEdit1, "4");
    EXPECT_EQ(Sample->MaskEdit1.text(), "3");
}

TEST_F(ControlEvents, UpDownReportsTheArrowAndKeepsItsRange) {
    Sample->UpDown1.set_range(-2, 2);
    std::vector<platform::UpDownButton> pressed;
    Sample->UpDown1.on_click_button = [&pressed](platform::UpDownButton b) { pressed.push_back(b); };
    // The upper half of the control is the up arrow and the lower half the down arrow, so y = 4
    // and y = 20 pick the button. Starting from 0 in steps of 1, the position goes 1, 0, -1, -2
    // and ends on the lower limit.
    platform::simulate_click(Sample->UpDown1, 8, 4);
    platform::simulate_click(Sample->UpDown1, 8, 20);
    platform::simulate_click(Sample->UpDown1, 8, 20);
    platform::simulate_click(Sample->UpDown1, 8, 20);
    EXPECT_EQ(pressed, (std::vector<platform::UpDownButton>{
                           platform::UpDownButton::up, platform::UpDownButton::down,
                           platform::UpDownButton::down, platform::UpDownButton::down}));
    EXPECT_EQ(Sample->UpDown1.position(), -2);
}

TEST_F(ControlEvents, TabChangesAskWhileTheOldPageIsStillActive) {
    platform::TabSheet* active_when_asked = nullptr;
    bool allow = false;
    // The handler notes which page is active at the moment of asking and can forbid the change
    // through its argument. A refused choice keeps the old page and fires no change event; the
    // same choice goes through once it is allowed.
    Sample->PageControl1.on_changing = [&](bool& allowed) {
        active_when_asked = Sample->PageControl1.active_page();
        allowed = allow;
    };
    platform::simulate_tab_choice(Sample->PageControl1, 1);
    EXPECT_EQ(active_when_asked, &Sample->TabSheet1);
    EXPECT_EQ(Sample->PageControl1.active_page(), &Sample->TabSheet1);
    EXPECT_EQ(Sample->count("PageControl1.change"), 0);
    allow = true;
    platform::simulate_tab_choice(Sample->PageControl1, 1);
    EXPECT_EQ(Sample->PageControl1.active_page(), &Sample->TabSheet2);
    EXPECT_EQ(Sample->count("PageControl1.change"), 1);

    // Starts at -2, a value that is neither a tab nor the -1 for none, so an unchanged variable
    // shows that the handler did not run. This handler leaves its argument alone and the change
    // goes ahead, so the answer is yes unless a handler says no.
    int tab_when_asked = -2;
    Sample->TabControl1.on_changing = [&](bool&) { tab_when_asked = Sample->TabControl1.tab_index(); };
    Sample->TabControl1.set_tab_index(0);
    platform::simulate_tab_choice(Sample->TabControl1, 1);
    EXPECT_EQ(tab_when_asked, 0);
    EXPECT_EQ(Sample->TabControl1.tab_index(), 1);
    EXPECT_EQ(Sample->count("TabControl1.change"), 1);
}

TEST_F(ControlEvents, ComboChoiceByTheUserFiresChangeAndRefillKeepsTheIndex) {
    Sample->ComboBox1.set_item_index(1);
    // The index stays and the shown text follows the new item at that place. With a single item
    // left, index 1 no longer fits and becomes -1.
    Sample->ComboBox1.set_items({"1 :床、屋根", "2 :瓦屋根", "3 :その他2"});
    EXPECT_EQ(Sample->ComboBox1.item_index(), 1);
    EXPECT_EQ(Sample->ComboBox1.text(), "2 :瓦屋根");
    Sample->ComboBox1.set_items({"1 :床、屋根"});
    EXPECT_EQ(Sample->ComboBox1.item_index(), -1);
    // Setting a text that equals an item also selects that item.
    Sample->ComboBox1.set_text("1 :床、屋根");
    EXPECT_EQ(Sample->ComboBox1.item_index(), 0);
    EXPECT_TRUE(Sample->fired.empty());
}

// A list filled again holds the new items in their order and keeps its chosen index where
// the new list still reaches it, firing nothing; a combo box and a list box alike.
TEST_F(ControlEvents, RefilledListHoldsTheNewItemsAndKeepsAnIndexThatFits) {
    const std::vector<std::string> longer = {"1.構造用合板", "2.せっこうボード", "3.構造用パネル"};
    // Both controls are handled through their common base ItemList, so one loop checks the same
    // rules for each. The name is printed on failure to tell them apart.
    for (platform::ItemList* list :
         std::vector<platform::ItemList*>{&Sample->ComboBox1, &Sample->ListBox1}) {
        list->set_items({"a", "b"});
        list->set_item_index(1);
        // Index 1 exists in the longer list and is kept; the one-item list below no longer reaches
        // it, so the index falls to -1. An empty list must be accepted too.
        list->set_items(longer);
        ASSERT_EQ(list->item_count(), 3) << list->name();
        for (int k = 0; k < 3; ++k) EXPECT_EQ(list->item(k), longer[k]) << list->name();
        EXPECT_EQ(list->item_index(), 1) << list->name();
        list->set_items({"x"});
        EXPECT_EQ(list->item_count(), 1) << list->name();
        EXPECT_EQ(list->item_index(), -1) << list->name();
        list->set_items({});
        EXPECT_EQ(list->item_count(), 0) << list->name();
    }
    EXPECT_TRUE(Sample->fired.empty());
}

TEST_F(ControlEvents, ListBoxKeepsItsMultipleSelection) {
    Sample->ListBox1.set_multi_select(true);
    Sample->ListBox1.add_item("3.構造用パネル");
    Sample->ListBox1.set_selected(0, true);
    Sample->ListBox1.set_selected(2, true);
    EXPECT_EQ(Sample->ListBox1.selected_count(), 2);
    EXPECT_TRUE(Sample->ListBox1.selected(2));
    EXPECT_FALSE(Sample->ListBox1.selected(1));
    // Items move up by one when the first is deleted, and the selection moves with its item: the
    // line selected at index 2 must now be selected at index 1.
    Sample->ListBox1.delete_item(0);
    EXPECT_EQ(Sample->ListBox1.item(0), "2.せっこうボード");
    EXPECT_TRUE(Sample->ListBox1.selected(1));
    EXPECT_TRUE(Sample->fired.empty());
}

TEST_F(ControlEvents, ListLineClickAndDoubleClickReachTheList) {
    int double_clicks = 0;
    Sample->ListBox1.on_double_click = [&double_clicks] { ++double_clicks; };
    // A click at y = 5 hits the first line and selects index 0.
    platform::simulate_click(Sample->ListBox1, 20, 5);
    EXPECT_EQ(Sample->ListBox1.item_index(), 0);
    platform::simulate_double_click(Sample->ListBox1, 20, 5);
    EXPECT_EQ(double_clicks, 1);
    // At least one click is asked for, not an exact number, because the double click may add
    // clicks of its own.
    EXPECT_GE(Sample->count("ListBox1.click"), 1);
}

TEST_F(ControlEvents, AnErrorEscapingAHandlerIsShownAndTheProgramGoesOn) {
    Sample->Button1.on_click = [] { throw std::runtime_error("zero division"); };
    // The expected box is scripted before the click, since the error is shown while the click is
    // being handled. Its text is a fixed prefix followed by the message of the exception.
    platform::script_prompt(platform::PromptKind::error_box, "内部エラー: zero division");
    platform::simulate_click(Sample->Button1);
    // A click on another control must still work, which shows that the error ended the one handler
    // and not the handling of events.
    platform::simulate_click(Sample->CheckBox1);
    EXPECT_EQ(Sample->count("CheckBox1.click"), 1);
}

TEST_F(ControlEvents, FindComponentReachesControlsOnPanelsAndPages) {
    for (const char* name : {"Label1", "Button1", "CheckBox1", "RadioGroup1", "Memo1", "RichEdit1",
                             "TabSheet2", "Image1", "StatusBar1", "StringGrid1"})
        EXPECT_NE(Sample->find_component(name), nullptr) << name;
    // A name that no control has gives a null pointer rather than an error, so callers have to
    // check the result.
    EXPECT_EQ(Sample->find_component("RichEdit2"), nullptr);
    // The result is the form's own member and not a copy, so changes made through it reach the
    // visible control.
    EXPECT_EQ(Sample->find_component("Image1"), &Sample->Image1);
}

}  // namespace
