// The beam-calculation dialog as the placement editor uses it: filled, answered and read
// back into the beam-calculation table; the numbers typed into it and into the foundation-beam
// dialog taken only within the ranges the project file holds them in.
#include "app/haichi_place.h"
#include "input/beam_setting_dialog.h"
#include "input/foundation_beam_dialogs.h"
#include "input/haichi_dialogs.h"
#include "model/member_tables.h"
#include "platform/prompt_script.h"
#include "tests/app/editor_fixture.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Drives the placement dialogs through place_member and checks what reaches the model. The fixture
// lays a main beam on Y1 from X1 to X3; each test then scripts the modal dialog's input and answer
// and places a setting on that same segment. The results are read from the node's reference in
// vkcom.htbl, from the setting's record and from the counters in vkcom.hcnt. The scripting must
// come before the placement, because the dialog opens and closes inside that call.
constexpr int main_beam_kind = 2;
// The typed-text test also uses this kind to choose dialog, node field and counter; any other kind
// there is treated as a foundation beam.
constexpr int beam_spec_kind = 11;

// The segment along X on line Y1 from X1 to X3.
placement_request along_y1_x1_to_x3(int kind) { return {kind, 0, 0, 0, 0, 1, 0, 0, 0, 0.0f}; }

// Leaves the editor open with one main beam placed and the dialog's form created, which is the
// state place_setting needs.
class BeamSpecThroughTheEditor : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        lay_out_grid(6);
        open_editor();
        reset_free_slot_rings();
        platform::create_form(CHari);
        // The beam must lie on the segment before any setting is placed there; the dialog title
        // checked below names it as 大梁. A failure here ends the set-up and the test body is not
        // run.
        ASSERT_EQ(place_member(*Haiti, along_y1_x1_to_x3(main_beam_kind)), 0);
    }

    void TearDown() override {
        // The form goes before the base class takes down what it was created on top of.
        platform::free_form(CHari);
        EditorTest::TearDown();
    }

    // Places the beam calculation, the dialog set by `drive` and ended with `answer`.
    static int place_setting(int answer, std::function<void(TCHari&)> drive) {
        // The closure holds its own copy of `drive`. The test's locals that `drive` refers to are
        // still alive when it runs, since the dialog is answered before place_setting returns.
        platform::script_modal_form("梁の計算指定", answer,
                                    [drive](platform::Form& form) { drive(static_cast<TCHari&>(form)); });
        return place_member(*Haiti, along_y1_x1_to_x3(beam_spec_kind));
    }
};

// Adds a setting and compares its record with what was chosen, then opens the dialog again on the
// same segment, changes two controls and cancels.
TEST_F(BeamSpecThroughTheEditor, AddedSettingsHoldTheChosenSectionAndSpeciesAndCancelKeepsThem) {
    std::string title;
    ASSERT_EQ(place_setting(dialog_add,
                            [&](TCHari& d) {
                                title = d.Label1.caption();
                                d.ComboBox1.set_text("12.0");
                                d.ComboBox2.set_text("24.0");
                                d.RadioGroup1.set_item_index(2);  // "3"
                                // A picture of the dialog, kept to look at.
                                EXPECT_TRUE(d.grab_to_png("beam_spec_dialog.png"));
                            }),
              0);
    EXPECT_EQ(title, "1階  Y1通り  X1 - X3  大梁");
    // The node refers to settings by number from 1, so 1 here means record 0 of the table, and 0
    // means that the segment has no setting.
    ASSERT_EQ(vkcom.htbl[0][0][0].sg[0], 1);
    beam_spec_record& setting = vkcom.beam_spec_table_ptr[0];
    EXPECT_FLOAT_EQ(setting.spec_width, 12.0f);
    EXPECT_FLOAT_EQ(setting.spec_depth, 24.0f);
    // The record holds the number on the button and not its index: index 2 is stored as 3.
    EXPECT_EQ(setting.spec_grade, 3);
    // What was not touched is the first setting of the dialog: no notch, no reduction, n = 1.
    EXPECT_EQ(setting.notch_kind, 0);
    EXPECT_FLOAT_EQ(setting.i_reduction_complement, 0.0f);
    EXPECT_FLOAT_EQ(setting.z_reduction(), 0.0f);
    EXPECT_EQ(setting.combination_n()[0], 0);

    // The whole record is compared byte for byte, so a change to a field not named in this test is
    // noticed too.
    std::vector<unsigned char> before(sizeof setting);
    std::memcpy(before.data(), &setting, sizeof setting);
    std::string width_shown;
    ASSERT_EQ(place_setting(dialog_cancel,
                            [&](TCHari& d) {
                                // Read before the box is overwritten, so it is the text the dialog
                                // filled in from the stored setting.
                                width_shown = d.ComboBox1.text();
                                d.ComboBox1.set_text("15.0");
                                d.RadioGroup1.set_item_index(7);
                            }),
              0);
    // The number is stored and not the text, so the typed "12.0" comes back as "12".
    EXPECT_EQ(width_shown, "12");
    std::vector<unsigned char> after(sizeof setting);
    std::memcpy(after.data(), &setting, sizeof setting);
    EXPECT_EQ(after, before);
    // Cancelling neither removes the existing setting nor gives the segment another one.
    EXPECT_EQ(vkcom.htbl[0][0][0].sg[0], 1);
}

// A setting made after another was deleted starts from the dialog's first values, not from
// what the dialog showed last.
TEST_F(BeamSpecThroughTheEditor, ANewSettingStartsFromTheFirstValues) {
    // Each control set here gets a value other than the one expected of a fresh dialog, so that
    // anything carried over would show.
    ASSERT_EQ(place_setting(dialog_add,
                            [](TCHari& d) {
                                d.ComboBox1.set_text("12.0");
                                d.RadioGroup1.set_item_index(2);
                                d.RadioGroup2.set_item_index(1);
                                d.Edit3.set_text("800");
                                d.CheckBox1.set_checked(true);
                            }),
              0);
    ASSERT_EQ(place_setting(dialog_delete, [](TCHari&) {}), 0);
    ASSERT_EQ(vkcom.htbl[0][0][0].sg[0], 0);
    // The distributed load, species and transfer begin with values that differ from those expected
    // below, so the test fails if the callback never runs.
    struct shown_values {
        std::string width, distributed;
        int species = 0, notch = 0;
        bool transfer = true;
    } shown;
    // Cancelled, because the dialog is opened only to be looked at.
    ASSERT_EQ(place_setting(dialog_cancel,
                            [&shown](TCHari& d) {
                                shown = {d.ComboBox1.text(), d.Edit3.text(), d.RadioGroup1.item_index(),
                                         d.RadioGroup2.item_index(), d.CheckBox1.checked()};
                            }),
              0);
    EXPECT_EQ(shown.width, "");
    EXPECT_EQ(shown.distributed, "0");
    // An index of -1 is a group with no button chosen, while the notch group starts on its first
    // button.
    EXPECT_EQ(shown.species, -1);
    EXPECT_EQ(shown.notch, 0);
    EXPECT_FALSE(shown.transfer);
}

// A number typed into a box of a placement dialog, and the message that refuses it (none when
// it is taken).
struct dialog_typed_text {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char* name;
    int kind;  // 11: the beam calculation, 33: the foundation beam
    // The cases below ignore the argument and write to the global forms CHari and KISOG, which the
    // fixture must therefore have created.
    std::function<void(platform::Form&)> type;
    std::string refusal;
    int answer = dialog_add;
};

// Adds the foundation-beam form to the beam fixture, so that one table can hold cases for both
// dialogs.
class PlacementDialogTypedTexts : public BeamSpecThroughTheEditor,
                                  public ::testing::WithParamInterface<dialog_typed_text> {
protected:
    void SetUp() override {
        BeamSpecThroughTheEditor::SetUp();
        platform::create_form(KISOG);
    }

    void TearDown() override {
        platform::free_form(KISOG);
        BeamSpecThroughTheEditor::TearDown();
    }
};

// "寸法 (cm)の入力値[250]は範囲外です。0～200の範囲で入力してください"
std::string out_of_range(const std::string& field, const std::string& typed,
                         const std::string& bounds) {
    // The typed text is repeated exactly as entered, so "200.001" must appear in the message
    // unrounded.
    return field + "の入力値[" + typed + "]は範囲外です。" + bounds + "の範囲で入力してください";
}

// About 1.23e29: too large for a 64-bit integer but still within the range of a float, so it is
// the field's own bounds that must refuse it.
const std::string thirty_digits = "123456789012345678901234567890";

// Checks that a refused or cancelled dialog leaves both node and counter alone, and that a number
// at its bound is taken.
CASE_TEST(PlacementDialogTypedTexts, AnAdditionWithANumberBeyondItsFieldAddsNothing) {
    const dialog_typed_text& c = GetParam();
    const bool beam_spec = c.kind == beam_spec_kind;
    platform::script_modal_form(beam_spec ? "梁の計算指定" : "基礎梁の入力", c.answer, c.type);
    // The message box is scripted only where a refusal is expected; the cancelled case has an
    // empty refusal and must ask nothing.
    if (!c.refusal.empty()) platform::script_prompt(platform::PromptKind::confirm_box, c.refusal);
    // Taken before the dialog opens: index 4 counts the beam calculations, index 6 the foundation
    // beams.
    const int set_before = vkcom.hcnt[beam_spec ? 4 : 6][0];
    // A refused or cancelled placement returns 0 as well, so only the node and the counter tell
    // whether something was added.
    ASSERT_EQ(place_member(*Haiti, along_y1_x1_to_x3(c.kind)), 0);
    const node_record& node = vkcom.htbl[0][0][0];
    const int16_t placed = beam_spec ? node.sg[0] : node.fg[0];
    if (!c.refusal.empty() || c.answer != dialog_add) {
        EXPECT_EQ(placed, 0);
        EXPECT_EQ(vkcom.hcnt[beam_spec ? 4 : 6][0], set_before);
    } else {
        EXPECT_GT(placed, 0);
    }
    // Problems found by the prompt script fail the case even when the model is as expected.
    for (const std::string& problem : platform::finish_prompt_script()) ADD_FAILURE() << problem;
}

// Values just past a bound are paired with values on it, such as 200.001 with 200. Two of them
// also need the check to come before any narrowing to float: 1000000001 would round to 1000000000
// and 10000000.5 to 10000000, and both would then pass as being on the bound.
CASE_TABLE(PlacementDialogs, PlacementDialogTypedTexts,
           std::vector<dialog_typed_text>{
               {"beam_width_of_thirty_digits", beam_spec_kind,
                [](platform::Form&) { CHari->ComboBox1.set_text(thirty_digits); },
                out_of_range("寸法 (cm)", thirty_digits, "0～200")},
               {"beam_depth_just_beyond_its_bound", beam_spec_kind,
                [](platform::Form&) { CHari->ComboBox2.set_text("200.001"); },
                out_of_range("寸法 (cm)", "200.001", "0～200")},
               // "中止" reads no number and asks nothing.
               {"beam_width_of_thirty_digits_cancelled", beam_spec_kind,
                [](platform::Form&) { CHari->ComboBox1.set_text(thirty_digits); }, "",
                dialog_cancel},
               {"beam_width_at_its_bound", beam_spec_kind,
                [](platform::Form&) { CHari->ComboBox1.set_text("200"); }, ""},
               {"beam_point_load_just_beyond_its_bound", beam_spec_kind,
                [](platform::Form&) { CHari->Edit2.set_text("1000000001"); },
                out_of_range("追加集中荷重 (N)", "1000000001", "0～1000000000")},
               {"beam_inertia_factor_above_one", beam_spec_kind,
                [](platform::Form&) { CHari->ComboBox3.set_text("1.5"); },
                out_of_range("断面２次モーメントの低減", "1.5", "-99～1")},
               {"foundation_beam_width_of_thirty_digits", 33,
                [](platform::Form&) { KISOG->Edit1.set_text(thirty_digits); },
                out_of_range("立ち上がり幅　(cm)", thirty_digits, "-10000000～10000000")},
               {"foundation_beam_line_load_just_beyond_its_bound", 33,
                [](platform::Form&) { KISOG->Edit3.set_text("10000000.5"); },
                out_of_range("追加等分布荷重 (N/m)", "10000000.5", "-10000000～10000000")},
               {"foundation_beam_embedment_of_thirty_digits", 33,
                [](platform::Form&) { KISOG->Edit8.set_text(thirty_digits); },
                out_of_range("根入れ深さ(cm)", thirty_digits, "-10000000～10000000")},
               {"foundation_beam_line_load_at_its_bound", 33,
                [](platform::Form&) { KISOG->Edit3.set_text("10000000"); }, ""},
           },
           [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vk_test
