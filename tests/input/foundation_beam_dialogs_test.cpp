// The foundation-beam dialog and its two condition lists, answered through the prompt
// script: what each control stands for, what leaving a tab or closing a list stores, and
// what the beam dialog's set boxes show afterwards.
#include "input/foundation_beam_dialogs.h"

#include "input/haichi_dialogs.h"
#include "model/building_model.h"
#include "platform/folders.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The prompt script picks its answer by the caption of the form that opens, so these two texts
// must match the captions of the lists exactly.
const char* const condition_list_caption = "基礎梁の配筋等の条件リスト";
const char* const opening_list_caption = "基礎梁の人通口の条件リスト";

// The beam dialog KISOG opens the reinforcement list KISOGJYO with Button4 and the opening list
// jintuko with Button5. The lists edit sets kept in vkcom, so a test prepares the model, drives a
// list through the script and then checks both the model and the set boxes of KISOG.
class FoundationBeamDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        // The model is reset before the forms are made, so that no test meets sets or names stored
        // by the one before it.
        reset_model(true);
        platform::create_form(KISOG);
        platform::create_form(KISOGJYO);
        platform::create_form(jintuko);
    }

    void TearDown() override {
        platform::free_form(jintuko);
        platform::free_form(KISOGJYO);
        platform::free_form(KISOG);
    }

    // Returns the stored set itself and not a copy, so a test can prepare it before a list opens
    // and read what the list stored after it closes.
    static condition_entry& condition_set(int index) {
        return vkcom.foundation_beam_conditions[index];
    }
    static condition_entry& opening_set(int index) { return vkcom.foundation_beam_openings[index]; }

    // Opens the reinforcement list from the beam dialog, driven by `drive`.
    static void edit_conditions(const std::function<void(TKISOGJYO&)>& drive) {
        // The answer must be scripted before the click, because the click shows the list modally
        // and returns only once it is closed. The list is ended with cancel throughout, and the
        // tests still expect their input in the model: closing stores the shown set whatever the
        // answer.
        platform::script_modal_form(condition_list_caption, platform::modal_cancel,
                                    [drive](platform::Form& form) {
                                        drive(static_cast<TKISOGJYO&>(form));
                                    });
        KISOG->Button4.click();
    }

    static void edit_openings(const std::function<void(Tjintuko&)>& drive) {
        platform::script_modal_form(opening_list_caption, platform::modal_cancel,
                                    [drive](platform::Form& form) {
                                        // The cast is unchecked. It holds because the caption
                                        // given above belongs to this form class alone among the
                                        // dialogs of the test.
                                        drive(static_cast<Tjintuko&>(form));
                                    });
        KISOG->Button5.click();
    }
};

TEST_F(FoundationBeamDialogs, CreatedAsTheDialogOfThePlacementEditor) {
    EXPECT_EQ(foundation_beam_dialog(), KISOG);
    EXPECT_EQ(KISOG->caption(), "基礎梁の入力");
    EXPECT_EQ(KISOG->ComboBox4.item_index(), 0);
    // The sets are numbered from 1 in the box, so index 9 is set 10, and an unnamed set shows its
    // number with nothing after the colon.
    EXPECT_EQ(KISOG->ComboBox3.item(9), "10:  ");
    EXPECT_FALSE(KISOG->GroupBox1.visible());
    // TearDown frees this form a second time, so free_form has to accept a form that is already
    // gone.
    platform::free_form(KISOG);
    EXPECT_EQ(foundation_beam_dialog(), nullptr);
}

TEST_F(FoundationBeamDialogs, PicturesToLookAt) {
    const std::string folder = platform::current_directory() + "/";
    // The shapes are chosen to show the inputs that are otherwise disabled or hidden: the
    // eccentric distance in one list and the bars of the opening in the other.
    condition_set(0).strip_shape() = 2;
    opening_set(0).own_reinforcement() = 1;
    // The forms were created before the sets were changed, so the shown set has to be loaded again
    // before the picture is taken.
    KISOGJYO->load_shown_set();
    jintuko->load_shown_set();
    EXPECT_TRUE(KISOG->grab_to_png(folder + "foundation_beam_dialog.png"));
    EXPECT_TRUE(KISOGJYO->grab_to_png(folder + "foundation_condition_list.png"));
    EXPECT_TRUE(jintuko->grab_to_png(folder + "foundation_opening_list.png"));
}

TEST_F(FoundationBeamDialogs, CheckBoxesEnableTheEditsTheyGovern) {
    KISOG->Edit5.set_text("30");
    // The two boxes work in opposite directions: checking CheckBox2 disables its edit and keeps
    // the text in it, while checking CheckBox3 enables Edit8.
    KISOG->CheckBox2.set_checked(true);
    EXPECT_FALSE(KISOG->Label3.enabled());
    EXPECT_FALSE(KISOG->Edit5.enabled());
    EXPECT_EQ(KISOG->Edit5.text(), "30");
    KISOG->CheckBox2.set_checked(false);
    EXPECT_TRUE(KISOG->Edit5.enabled());

    EXPECT_FALSE(KISOG->Edit8.enabled());
    KISOG->CheckBox3.set_checked(true);
    EXPECT_TRUE(KISOG->Edit8.enabled());
}

TEST_F(FoundationBeamDialogs, ConditionListOpensOnTheChosenSetAndRenamesIt) {
    KISOG->ComboBox3.set_item_index(2);
    std::string shown_tab;
    edit_conditions([&](TKISOGJYO& list) {
        // The tab is read while the list is open, as it is the choice of ComboBox3 at that moment
        // that decides it: item 2 opens tab 3.
        shown_tab = list.KGJTabControl1.tab(list.KGJTabControl1.tab_index());
        list.KGJEdit1.set_text("外周");
    });
    EXPECT_EQ(shown_tab, "3");
    EXPECT_STREQ(condition_set(2).condition_texts[0], "外周");
    EXPECT_EQ(KISOG->ComboBox3.item(2), " 3: 外周");
    // The item's text has changed with the new name, and that refresh must not lose the user's
    // choice.
    EXPECT_EQ(KISOG->ComboBox3.item_index(), 2);
}

TEST_F(FoundationBeamDialogs, OpeningListWithNoOpeningShowsTheFirstSet) {
    // This box starts with an item for no opening, so its items are one ahead of the sets: set 0
    // is item 1. Item 0 has no set of its own, and the list falls back to the first tab while the
    // choice stays at 0.
    KISOG->ComboBox4.set_item_index(0);
    std::string shown_tab;
    edit_openings([&](Tjintuko& list) {
        shown_tab = list.JTTabControl1.tab(list.JTTabControl1.tab_index());
        list.KGJEdit1.set_text("点検口");
    });
    EXPECT_EQ(shown_tab, "1");
    EXPECT_EQ(KISOG->ComboBox4.item(0), " 0: 無し");
    EXPECT_EQ(KISOG->ComboBox4.item(1), " 1: 点検口");
    EXPECT_EQ(KISOG->ComboBox4.item_index(), 0);
}

TEST_F(FoundationBeamDialogs, LeavingATabStoresItsSet) {
    std::string shown_on_tab_2, shown_back;
    edit_conditions([&](TKISOGJYO& list) {
        list.KGJComboBox12.set_text("3");
        list.ComboBox1.set_text("2");
        list.KGJEdit2.set_text("12.5");
        // Choosing another tab stores the set being left before the next one is shown. Without
        // that order the 12.5 would be lost, or would end up in the second set.
        platform::simulate_tab_choice(list.KGJTabControl1, 1);
        shown_on_tab_2 = list.KGJEdit2.text();
        platform::simulate_tab_choice(list.KGJTabControl1, 0);
        shown_back = list.KGJEdit2.text();
    });
    EXPECT_EQ(shown_on_tab_2, "0");
    EXPECT_EQ(shown_back, "12.5");
    EXPECT_EQ(condition_set(0).upper_bar_count(), 3);
    // The text 2 is stored as 1, unlike the upper bar count, where the text 3 is stored as 3. The
    // shear bar count must not be read as the number shown.
    EXPECT_EQ(condition_set(0).shear_bar_count(), 1);
    EXPECT_FLOAT_EQ(condition_set(0).slab_thickness(), 12.5f);
    // The second set was shown and left again without an edit, so it must still hold its zero.
    EXPECT_FLOAT_EQ(condition_set(1).slab_thickness(), 0.0f);
}

TEST_F(FoundationBeamDialogs, EccentricityIsTypedOnlyForAnEccentricT) {
    condition_set(0).strip_shape() = 2;
    condition_set(0).eccentric_distance() = 5.0f;
    // The flags start with the opposite of what is expected, so the test also fails if the script
    // never runs the lambda.
    bool enabled_for_t = false, enabled_for_normal = true;
    std::string kept;
    edit_conditions([&](TKISOGJYO& list) {
        enabled_for_t = list.KGJEdit5.enabled() && list.Label4.enabled();
        // Leaving the eccentric shape disables the distance but does not clear it. The list stores
        // it on closing along with the new shape, so the 5 is there again if the user goes back.
        list.KGJRadioGroup4.set_item_index(0);
        enabled_for_normal = list.KGJEdit5.enabled();
        kept = list.KGJEdit5.text();
    });
    EXPECT_TRUE(enabled_for_t);
    EXPECT_FALSE(enabled_for_normal);
    EXPECT_EQ(kept, "5");
    EXPECT_EQ(condition_set(0).strip_shape(), 0);
    EXPECT_FLOAT_EQ(condition_set(0).eccentric_distance(), 5.0f);
}

TEST_F(FoundationBeamDialogs, MatFoundationHidesTheStripShapeAndKeepsIt) {
    vkcom.design_policy.mat_foundation_flag = 1;
    // A value other than 0 is needed here: a list that stored a default for its hidden group would
    // otherwise go unnoticed.
    condition_set(0).strip_shape() = 1;
    bool shown = true;
    edit_conditions([&](TKISOGJYO& list) { shown = list.KGJGroupBox2.visible(); });
    EXPECT_FALSE(shown);
    EXPECT_EQ(condition_set(0).strip_shape(), 1);
}

TEST_F(FoundationBeamDialogs, OpeningBarsShownWhileTheOpeningHasItsOwn) {
    bool shown_checked = false, shown_unchecked = true;
    edit_openings([&](Tjintuko& list) {
        EXPECT_FALSE(list.Panel1.visible());
        list.CheckBox1.set_checked(true);
        shown_checked = list.Panel1.visible();
        list.KGJComboBox13.set_text("4");
        list.KGJComboBox14.set_text("D16");
        list.Edit1.set_text("60");
        // The panel is hidden and shown again after the values were entered. They must survive
        // this, as the checks below read them from the stored set.
        list.CheckBox1.set_checked(false);
        shown_unchecked = list.Panel1.visible();
        list.CheckBox1.set_checked(true);
    });
    EXPECT_TRUE(shown_checked);
    EXPECT_FALSE(shown_unchecked);
    EXPECT_EQ(opening_set(0).own_reinforcement(), 1);
    EXPECT_EQ(opening_set(0).lower_bar_count(), 4);
    // The bar size is stored as a number for the chosen item and not as its diameter: D16 is 2.
    EXPECT_EQ(opening_set(0).lower_bar_size(), 2);
    EXPECT_FLOAT_EQ(opening_set(0).opening_height(), 60.0f);
}

TEST_F(FoundationBeamDialogs, LongNameCutAtACharacterAndUnknownBarSizeKept) {
    // No item stands for size 15, so the box shows -1. Closing the list must then leave the 15
    // alone and not write the -1 over it.
    condition_set(0).upper_bar_size() = 15;
    condition_set(0).upper_bar_count() = 0;
    std::string long_name;
    for (int k = 0; k < 100; ++k) long_name += "あ";  // 200 bytes
    int size_item = 0, count_item = -1;
    edit_conditions([&](TKISOGJYO& list) {
        size_item = list.KGJComboBox11.item_index();
        count_item = list.KGJComboBox12.item_index();
        list.KGJEdit1.set_text(long_name);
    });
    EXPECT_EQ(size_item, -1);
    EXPECT_EQ(count_item, 0);
    EXPECT_EQ(condition_set(0).upper_bar_size(), 15);
    // The name keeps its first 126 bytes, which are 63 whole two-byte characters.
    EXPECT_EQ(std::string(condition_set(0).condition_texts[0]), long_name.substr(0, 126));
}

// A number typed into a set of a condition list that the project file cannot hold in its
// field: refused with the field named when the list stores the set, the element keeping its
// value.
struct condition_typed_text {
    const char* name;
    bool openings;  // the access-opening list, else the reinforcement list
    std::function<platform::Edit&(platform::Form&)> box;
    std::string typed;
    std::string field;
    // A pointer to the accessor lets one test body read the element of either list. The accessor
    // returns a reference into the set, so the test copies the value it wants to compare.
    float& (condition_entry::*value)();  // the set's element the box stands for
};

// The base fixture takes no parameter, so the parameter interface is added beside it and the forms
// are still made and freed as for the other tests.
class ConditionListTypedTexts : public FoundationBeamDialogs,
                                public ::testing::WithParamInterface<condition_typed_text> {};

CASE_TEST(ConditionListTypedTexts, ANumberBeyondItsFieldIsRefusedAndTheSetKeepsItsValue) {
    const condition_typed_text& c = GetParam();
    condition_entry& set = c.openings ? opening_set(0) : condition_set(0);
    // Taken as a copy before the list opens; a reference would follow a wrong store and the
    // comparison would pass.
    const float before = (set.*c.value)();
    platform::script_modal_form(c.openings ? opening_list_caption : condition_list_caption,
                                platform::modal_cancel,
                                [&c](platform::Form& form) { c.box(form).set_text(c.typed); });
    // The list stores the set as it closes.
    platform::script_prompt(
        platform::PromptKind::confirm_box,
        c.field + "の入力値[" + c.typed + "]は範囲外です。-10000000～10000000の範囲で入力してください");
    (c.openings ? KISOG->Button5 : KISOG->Button4).click();
    EXPECT_EQ((set.*c.value)(), before);
    // The unchanged value alone would also be found if the list dropped the text without a word.
    // The problems reported by the script cover the message itself.
    for (const std::string& problem : platform::finish_prompt_script()) ADD_FAILURE() << problem;
}

// The second text is beyond the bound by a half. As a float 10000000.5 rounds to 10000000 and
// would be accepted, so the refusal needs a comparison made before the number is narrowed. The
// field name in the message is the label's text, with its blanks as they are.
CASE_TABLE(Lists, ConditionListTypedTexts,
           std::vector<condition_typed_text>{
               {"slab_thickness_of_thirty_digits", false,
                [](platform::Form&) -> platform::Edit& { return KISOGJYO->KGJEdit2; },
                "123456789012345678901234567890", "底盤厚　(cm)", &condition_entry::slab_thickness},
               {"opening_height_just_beyond_its_bound", true,
                [](platform::Form&) -> platform::Edit& { return jintuko->Edit1; }, "10000000.5",
                "高さ (cm)", &condition_entry::opening_height},
           },
           [](const auto& info) { return std::string(info.param.name); });

}  // namespace
