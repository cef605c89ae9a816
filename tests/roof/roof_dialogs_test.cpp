// The roof editor's dialogs keep their controls consistent: which groups the roof shape
// shows, pitch or ridge height, the typed-value history, and how the ridge dialog closes.
#include "platform/simulate.h"
#include "tests/roof/roof_editor_test_support.h"
#include "tests/support/case_table.h"

#include <filesystem>

namespace vk_test {
namespace {

using roof::editor;

// Each test starts the editor on a path named "none" in the test folder, so no sample data is
// involved, then reaches a dialog through its global pointer. It sets one control and reads the
// state of the others, which exercises the change handlers without a real user. Dialogs that wait
// for an answer get it from a script, which has to be registered before the call that opens them.
class RoofDialogsTest : public RoofEditorTest {
protected:
    void SetUp() override {
        RoofEditorTest::SetUp();
        start(folder.file("none"));
    }
};

struct ShapeCase {
    const char* name;
    int shape;
    bool ridge_height_shown;
    bool direction_shown;
    bool gable_side_shown;
};

const ShapeCase shape_cases[] = {
    {"hip", 0, true, true, false},
    {"gable", 1, true, true, true},
    {"plate", 2, false, false, false},
};

class RoofShapeTest : public RoofDialogsTest, public ::testing::WithParamInterface<ShapeCase> {};

CASE_TEST(RoofShapeTest, ShowsTheGroupsOfTheShape) {
    roof::Tykeijo& dialog = *roof::ykeijo;
    dialog.show();
    // Setting the index has to be enough to regroup the dialog, as no click is simulated. The
    // plate shape hides the three groups that depend on the shape, while GroupBox2 stays up for
    // each shape.
    dialog.RadioGroup1.set_item_index(GetParam().shape);
    EXPECT_EQ(dialog.GroupBox3.visible(), GetParam().ridge_height_shown);
    EXPECT_EQ(dialog.GroupBox4.visible(), GetParam().direction_shown);
    EXPECT_EQ(dialog.RadioGroup2.visible(), GetParam().gable_side_shown);
    EXPECT_TRUE(dialog.GroupBox2.visible());
}

CASE_TABLE(Cases, RoofShapeTest, shape_cases,
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoofDialogsTest, RoofShapeStartsAsTheUserExpects) {
    roof::Tykeijo& dialog = *roof::ykeijo;
    EXPECT_EQ(dialog.caption(), "屋根一括");
    EXPECT_EQ(dialog.ComboBox1.item_index(), 0);
    EXPECT_EQ(dialog.ComboBox1.item_count(), 11);
    EXPECT_EQ(dialog.ComboBox2.text(), "0");
    EXPECT_TRUE(dialog.CheckBox3.checked());
    EXPECT_FALSE(dialog.Edit1.enabled());
    EXPECT_FALSE(dialog.Edit2.enabled());
    EXPECT_EQ(roof::kjwari->ComboBox1.item_index(), 0);
}

TEST_F(RoofDialogsTest, PitchInputTakesThePlaceOfTheRidgeHeight) {
    roof::Tykeijo& dialog = *roof::ykeijo;
    // CheckBox2 switches between two exclusive inputs, so both directions are tested: the one that
    // is switched off must be disabled, and come back when the box is cleared. CheckBox1 governs
    // Edit2 separately.
    dialog.CheckBox2.set_checked(true);
    EXPECT_FALSE(dialog.ComboBox2.enabled());
    EXPECT_FALSE(dialog.CheckBox3.enabled());
    EXPECT_TRUE(dialog.Edit1.enabled());
    EXPECT_TRUE(dialog.Label1.enabled());
    dialog.CheckBox2.set_checked(false);
    EXPECT_TRUE(dialog.ComboBox2.enabled());
    EXPECT_TRUE(dialog.CheckBox3.enabled());
    EXPECT_FALSE(dialog.Edit1.enabled());

    dialog.CheckBox1.set_checked(true);
    EXPECT_TRUE(dialog.Edit2.enabled());
    EXPECT_TRUE(dialog.Label2.enabled());
}

TEST_F(RoofDialogsTest, RidgeHeightTypedTwiceIsListedOnce) {
    roof::Tykeijo& dialog = *roof::ykeijo;
    for (const char* typed : {"3500", "3500", "4000"}) {
        dialog.ComboBox2.set_text(typed);
        // Leaving the box is what adds the text to its list. The second exit with "3500" finds it
        // there already, so three exits leave two entries, in the order typed.
        dialog.ComboBox2.on_exit();
    }
    EXPECT_EQ(dialog.ComboBox2.item_count(), 2);
    EXPECT_EQ(dialog.ComboBox2.item(0), "3500");
    EXPECT_EQ(dialog.ComboBox2.item(1), "4000");
}

TEST_F(RoofDialogsTest, NearestMemberChoiceFollowsTheFloorListDirection) {
    roof::TKajyuJ& dialog = *roof::KajyuJ;
    EXPECT_TRUE(dialog.CheckBox5.checked());
    EXPECT_FALSE(dialog.CheckBox5.enabled());
    dialog.CheckBox2.set_checked(true);
    EXPECT_TRUE(dialog.CheckBox5.enabled());
    EXPECT_TRUE(dialog.CheckBox3.enabled());
    // The box is cleared while it is enabled, to show that disabling it afterwards keeps the
    // user's choice and does not put back the checked state it started with.
    dialog.CheckBox5.set_checked(false);
    dialog.CheckBox2.set_checked(false);
    EXPECT_FALSE(dialog.CheckBox5.enabled());
    EXPECT_FALSE(dialog.CheckBox5.checked());
    EXPECT_FALSE(dialog.CheckBox3.visible());
}

struct RidgeButtonCase {
    const char* name;
    const char* caption;
    int modal_result;
    int cancel_all;  // -1: not changed
};

const RidgeButtonCase ridge_button_cases[] = {
    {"finish", "データ作成完了", 1, -1},
    {"cancel_all", "全てキャンセル", 2, 1},
    {"cancel_point", "現在点取り消し", 2, 0},
    {"next_point", "次の点を入力", 3, -1},
    {"next_candidate", "次の候補", 4, -1},
    {"previous_candidate", "前の候補", 5, -1},
    {"select", "選択/解除", 6, -1},
    {"select_rest", "残全て選択", 7, -1},
};

class RidgeDialogTest : public RoofDialogsTest,
                        public ::testing::WithParamInterface<RidgeButtonCase> {};

CASE_TEST(RidgeDialogTest, EachButtonClosesWithItsResult) {
    roof::Tmune& dialog = *roof::mune;
    // The value -1 is neither of the two results, 0 and 1, so a button that leaves the flag alone
    // can be told from one that writes it. Both cancel buttons close with 2, and this flag is what
    // separates them.
    editor.ridge_cancel_all = -1;
    // The script runs once show_modal has opened the dialog. It finds the button by its caption;
    // the cast gives null for children that are not buttons, and those are skipped.
    platform::script_modal_form("棟線の入力", 0, [](platform::Form& form) {
        for (platform::Control* child : form.children()) {
            auto* button = dynamic_cast<platform::Button*>(child);
            if (button && button->caption() == GetParam().caption) button->click();
        }
    });
    EXPECT_EQ(dialog.show_modal(), GetParam().modal_result);
    EXPECT_EQ(editor.ridge_cancel_all, GetParam().cancel_all);
}

CASE_TABLE(Cases, RidgeDialogTest, ridge_button_cases,
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoofDialogsTest, CheckResultClosesWithItsEndButton) {
    roof::Tdchk& dialog = *roof::dchk;
    dialog.show();
    dialog.Button2.click();
    EXPECT_FALSE(dialog.visible());
}

TEST_F(RoofDialogsTest, CheckResultThatCannotBePrintedSaysSo) {
    roof::Tdchk& dialog = *roof::dchk;
    dialog.RichEdit1.set_lines({"メッセージはありません"});
    // The print target lies in a folder that the test never creates, so the output cannot be
    // written. The two prompts are registered in the order they appear: the print dialog, then the
    // warning.
    platform::script_prompt(platform::PromptKind::print_dialog, "印刷", 1,
                            folder.file("missing/check.pdf"));
    platform::script_prompt(platform::PromptKind::warning_box, "印刷できませんでした");
    dialog.Button1.click();
    EXPECT_FALSE(std::filesystem::exists(folder.file("missing/check.pdf")));
}

}  // namespace
}  // namespace vk_test
