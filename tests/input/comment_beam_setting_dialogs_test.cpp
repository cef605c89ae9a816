// The designer's comment dialog (thirty lines of the model's comment, cut to their field)
// and the beam-calculation dialog (its notch-height rule and the results of its buttons).
#include "input/beam_setting_dialog.h"
#include "input/comment_dialog.h"

#include "input/haichi_dialogs.h"
#include "tests/input/dialog_fixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace vk_test {
namespace {

constexpr const char* comment_caption = "設計者コメントの入力（設計方針） ----  入力は30行まで有効";

class CommentDialog : public DialogTest<Tmeinp1, meinp1> {
protected:
    int show(std::function<void(Tmeinp1&)> drive) { return DialogTest::show(comment_caption, drive); }
};

std::string comment_line(int index) { return vkcom.design_comment[index]; }

TEST_F(CommentDialog, AShortCommentIsShownWithEmptyLinesUpToThirty) {
    // The first showing puts the three lines into the model and the second reads them back from
    // there, so both directions are checked. The empty line in the middle has to keep its place.
    show([](Tmeinp1& d) { d.Memo1.set_lines({"方針１", "", "方針３"}); });
    std::vector<std::string> lines;
    show([&](Tmeinp1& d) { lines = d.Memo1.lines(); });
    std::vector<std::string> expected{"方針１", "", "方針３"};
    // Adds 27 empty strings to the three lines, since the dialog fills its memo up to thirty.
    expected.resize(30);
    EXPECT_EQ(lines, expected);
}

TEST_F(CommentDialog, OnlyTheFirstThirtyLinesAreEditedAndTheRestKept) {
    std::strcpy(vkcom.design_comment[30], "三十一行目");
    std::strcpy(vkcom.design_comment[39], "四十行目");
    std::strcpy(vkcom.design_comment[5], "消える行");
    std::vector<std::string> typed;
    // One line more than the dialog takes. "行31" would land at index 30 and overwrite the text put
    // there, so the check of that index shows that it was dropped.
    for (int k = 1; k <= 31; ++k) typed.push_back("行" + std::to_string(k));
    show([&](Tmeinp1& d) { d.Memo1.set_lines(typed); });
    EXPECT_EQ(comment_line(29), "行30");
    EXPECT_EQ(comment_line(30), "三十一行目");
    EXPECT_EQ(comment_line(39), "四十行目");
    // A shorter comment clears the rest of the thirty lines: index 5 held "行6" from the showing
    // before and is now empty, while index 30 lies outside the range and stays.
    show([](Tmeinp1& d) { d.Memo1.set_lines({"一行だけ"}); });
    EXPECT_EQ(comment_line(0), "一行だけ");
    EXPECT_EQ(comment_line(5), "");
    EXPECT_EQ(comment_line(30), "三十一行目");
}

TEST_F(CommentDialog, ALineLongerThanItsFieldIsCutAtACharacterBoundary) {
    std::string wide;
    for (int k = 0; k < 150; ++k) wide += "あ";  // 300 bytes
    show([&](Tmeinp1& d) { d.Memo1.set_lines({wide, std::string(300, 'a')}); });
    // The field takes 255 bytes. Characters of 2 bytes fill 254 of them, since the 128th would be
    // cut in half, while the line of single bytes is kept up to 255.
    EXPECT_EQ(comment_line(0), wide.substr(0, 254));
    EXPECT_EQ(comment_line(1), std::string(255, 'a'));
}

class BeamSpecDialog : public DialogTest<TCHari, CHari> {
protected:
    int show(std::function<void(TCHari&)> drive, int answer = dialog_cancel) {
        return DialogTest::show("梁の計算指定", drive, answer);
    }
};

TEST_F(BeamSpecDialog, TheNotchHeightIsAskedOnlyForAnOfferedNotch) {
    // The last row has a notch chosen in a group that is not visible. The choice alone does not
    // count, so the height is not asked.
    const struct {
        bool offered;
        int notch;
        bool asked;
    } cases[] = {{true, 0, false}, {true, 1, true}, {true, 2, true}, {false, 1, false}};
    for (const auto& c : cases) {
        // Both are set before the dialog is shown, so this checks the rule as it is applied on
        // showing. The next test checks it on a change.
        dialog().RadioGroup2.set_item_index(c.notch);
        dialog().RadioGroup2.set_visible(c.offered);
        // Both start as the opposite of what is expected. If the dialog were not shown and the
        // function did not run, the checks below would fail.
        bool label = !c.asked, box = !c.asked;
        show([&](TCHari& d) {
            label = d.Label3.visible();
            box = d.Edit1.visible();
        });
        EXPECT_EQ(label, c.asked) << c.offered << c.notch;
        EXPECT_EQ(box, c.asked) << c.offered << c.notch;
    }
}

TEST_F(BeamSpecDialog, ChoosingANotchWhileShownAsksItsHeight) {
    dialog().RadioGroup2.set_item_index(0);
    std::vector<bool> asked;
    show([&](TCHari& d) {
        // The state is taken before the change, after choosing a notch and after taking it back,
        // so the edit has to follow in both directions.
        asked.push_back(d.Edit1.visible());
        d.RadioGroup2.set_item_index(1);
        asked.push_back(d.Edit1.visible());
        d.RadioGroup2.set_item_index(0);
        asked.push_back(d.Edit1.visible());
    });
    EXPECT_EQ(asked, (std::vector<bool>{false, true, false}));
}

TEST_F(BeamSpecDialog, ItsThreeButtonsEndItWithTheirResults) {
    const struct {
        platform::Button TCHari::*button;
        int result;
    } cases[] = {{&TCHari::Button1, dialog_add}, {&TCHari::Button2, dialog_delete}, {&TCHari::Button3, dialog_cancel}};
    // The script gives no answer of its own, so the result can only come from the button clicked.
    for (const auto& c : cases)
        EXPECT_EQ(show([&](TCHari& d) { (d.*c.button).click(); }, platform::modal_none), c.result);
}

TEST_F(BeamSpecDialog, ItIsTheDialogThePlacementEditorAsksWhileItLives) {
    EXPECT_EQ(beam_spec_dialog(), CHari);
    // The controls have to stay reachable by these names. Renaming one in the dialog breaks a
    // lookup by name without any error from the compiler.
    for (const char* name : {"Label1", "Label4", "Label6", "ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4",
                             "ComboBox5", "ComboBox6", "ComboBox7", "ComboBox8", "ComboBox9", "RadioGroup1",
                             "RadioGroup2", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "CheckBox1"})
        EXPECT_NE(dialog().find_component(name), nullptr) << name;
    // Freeing the dialog has to clear the pointer as well, or beam_spec_dialog() would hand out a
    // dialog that is gone. It is created again at the end so that CHari exists as it did before
    // the test.
    platform::free_form(CHari);
    EXPECT_EQ(beam_spec_dialog(), nullptr);
    platform::create_form(CHari);
}

}  // namespace
}  // namespace vk_test
