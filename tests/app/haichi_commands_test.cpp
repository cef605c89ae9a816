// The placement editor's kind switch and smaller commands: the side-panel controls of each
// kind, the recovery copy, the lists, the storey mode, the scale, undo and redo, and the
// panels that show and hide.
#include "app/haichi_place.h"
#include "app/haichi_undo.h"
#include "app/main_form.h"
#include "model/project_file.h"
#include "tests/app/editor_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Drives the placement editor through its controls and handlers and compares captions, visibility,
// lists and the global state such as placement_kind, input_storey and storey_selected. Two
// table-driven suites, one for the kinds and one for the commands, share this fixture with a few
// separate tests. The fixture leaves a laid-out grid and three storeys in vkcom, which a test may
// change before it opens the editor. switch_to works on the global Haiti, so open_editor has to
// come first.
class EditorCommands : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        lay_out_grid(3);
        vkcom.kai = 3;
    }

    THaiti& switch_to(int tab) {
        // The handler takes the tab from the control, so the index is set before the handler is
        // called.
        Haiti->HITabControl1.set_tab_index(tab);
        Haiti->HITabControl1Change();
        return *Haiti;
    }
};

// The side-panel controls each kind shows, beside those shown for every kind.
std::vector<std::string> shown_kind_controls(THaiti& form) {
    // Panel8 and GroupBox1 also change with the kind but are added by hand to the list the form
    // gives. The names are sorted so that the comparison does not depend on the order of controls.
    std::vector<platform::Control*> controls = form.kind_dependent_controls();
    controls.push_back(&form.Panel8);
    controls.push_back(&form.GroupBox1);
    std::vector<std::string> names;
    for (platform::Control* control : controls)
        if (control->visible()) names.push_back(control->name());
    std::sort(names.begin(), names.end());
    return names;
}

// Tab and kind are separate numberings: tab 3 selects kind 2, and tab 20 selects kind 33.
// zone_analysis is the flag written to the model before the editor opens.
struct kind_case {
    const char* name;
    int tab;
    int zone_analysis;
    int kind;
    const char* guidance;  // what the mouse buttons do, in the status panel
    std::vector<std::string> shown;
};

class KindSwitch : public EditorCommands, public ::testing::WithParamInterface<kind_case> {};

CASE_TEST(KindSwitch, ShowsTheControlsOfTheKind) {
    const kind_case& c = GetParam();
    vkcom.zone_info.zone_analysis_flag = c.zone_analysis;
    open_editor();
    THaiti& form = switch_to(c.tab);
    EXPECT_EQ(placement_kind, c.kind);
    EXPECT_EQ(form.Panel10.caption(), c.guidance);
    // The row is constant, so its names are copied and then sorted like those of
    // shown_kind_controls.
    std::vector<std::string> expected = c.shown;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown_kind_controls(form), expected);
}

// Shared by two rows that differ in the zone panel. It must be defined above kind_cases, which
// copies it during initialisation.
const std::vector<std::string> bearing_wall_controls = {
    "GroupBox1", "Button13", "Button18", "RadioGroup3", "Label32",  "ComboBox2", "ComboBox4",
    "CheckBox19", "Label38", "CheckBox35", "Label40",   "Label41",  "Label42",   "Label43",
    "Label45",   "GroupBox13"};

// Takes the list by value, so adding Panel8 leaves the shared list as it is for the row without
// zones.
std::vector<std::string> with_zone_panel(std::vector<std::string> names) {
    names.push_back("Panel8");
    return names;
}

const char* const bearing_wall_guidance =
    "耐力壁配置: マウスボタン 左->配置 右->削除    SHIFT->変更";

// Panel8 appears in the two rows with zone_analysis 1 and in none of the others. Bearing walls are
// run both ways to show that the flag alone brings it up.
const kind_case kind_cases[] = {
    {"BearingWalls", 0, 0, 1, bearing_wall_guidance, bearing_wall_controls},
    {"BearingWallsWithZones", 0, 1, 1, bearing_wall_guidance, with_zone_panel(bearing_wall_controls)},
    {"Walls", 1, 1, 4, "壁配置　　: マウスボタン 左->配置 右->削除",
     {"Panel8", "GroupBox9", "GroupBox13"}},
    {"Columns", 2, 0, 0, "柱配置　　: マウスボタン 左->配置 右->削除    SHIFT->変更",
     {"GroupBox1", "RadioGroup2", "Label6", "ComboBox1", "ComboBox18", "Label47", "Label48"}},
    {"MainBeams", 3, 0, 2, "大梁配置　: マウスボタン 左->配置 右->削除", {"GroupBox1"}},
    {"Floors", 4, 0, 3, "床配置　　: マウスボタン 左->配置 右->削除",
     {"GroupBox1", "RadioGroup4", "ComboBox5", "Label46"}},
    {"AddedLoads", 9, 0, 9, "柱追加配置: マウスボタン 左->配置 右->取り込み",
     {"Edit2", "Edit3", "Edit4", "Label1", "Label2", "Label9", "Label10", "GroupBox2"}},
    {"ColumnJoints", 11, 0, 19, "柱接合部配置: マウスボタン 左->配置 右->削除",
     {"GroupBox1", "GroupBox11", "Button17", "Label34", "ListBox4"}},
    {"Braces", 12, 0, 18, "筋かい配置: マウスボタン 左->配置 右->削除",
     {"Label33", "ListBox3", "RadioGroup8", "Label39", "GroupBox9"}},
    {"ColumnChecks", 13, 0, 10, "柱検定配置: マウスボタン 左->配置 右->取り込み",
     {"Edit5", "Edit6", "Edit7", "RadioGroup6", "Label11", "Label12", "Label13", "RadioGroup7",
      "GroupBox3", "Label55", "ComboBox7"}},
    {"BeamChecks", 14, 0, 11, "梁検定配置: マウスボタン 左->配置 右->削除",
     {"GroupBox1", "GroupBox4"}},
    {"ColumnGroups", 15, 0, 14, "柱グループ番号: マウスボタン 左->配置 右->削除",
     {"GroupBox1", "Label4", "Label7", "Edit9", "UpDown1", "GroupBox5"}},
    {"BeamGroups", 16, 0, 15, "梁グループ番号: マウスボタン 左->配置 右->削除",
     {"GroupBox1", "Label4", "Label7", "Edit9", "UpDown1", "GroupBox6"}},
    {"FloorRatios", 17, 0, 29, "床倍率配置: マウスボタン 左->配置 右->削除",
     {"GroupBox1", "ComboBox3", "Label36", "Button21"}},
    {"Special", 18, 0, 13, "特殊機能: マウスボタン 左->なし 右->全部材削除", {"GroupBox1"}},
    {"NodeMoves", 19, 0, 32, "節点移動配置: マウスボタン 左->配置(類加)   右->削除(初期位置へ)",
     {"GroupBox1", "Label44", "Label53", "Edit11", "Edit12"}},
    {"FoundationBeams", 20, 0, 33, "基礎梁配置: マウスボタン 左->配置 右->削除",
     {"GroupBox1", "GroupBox10"}},
    {"LineLoads", 22, 0, 35, "線荷重: マウスボタン 左->配置 右->削除",
     {"GroupBox1", "ListBox6", "Label54"}},
};

CASE_TABLE(Kinds, KindSwitch, kind_cases, case_name());

TEST_F(EditorCommands, EveryKindSwitchWritesTheRecoveryCopyIntoTheStartFolder) {
    open_editor();
    TempFolder elsewhere;
    const std::filesystem::path previous = std::filesystem::current_path();
    // The current folder is moved away from the start folder, so a copy written under a relative
    // name would land in the wrong place and be found by the last check.
    std::filesystem::current_path(elsewhere.path());
    const std::string copy = start_folder.file("DRAVEL.CRN");
    // Any copy written earlier is removed, so the one read below must come from the kind switch.
    std::filesystem::remove(copy);
    vkcom.spnmax[0] = 3;
    switch_to(3);
    // Put back before the assertion that can end the test, because the temporary folder disappears
    // with its object.
    std::filesystem::current_path(previous);
    // The reference is written from the unchanged model, which makes a comparison byte by byte
    // possible.
    ASSERT_EQ(write_project_file(elsewhere.file("reference.VKP").c_str()), 0);
    const std::string written = read_file_bytes(copy);
    // Two empty readings would compare equal, so the content is required first.
    EXPECT_FALSE(written.empty());
    EXPECT_EQ(written, read_file_bytes(elsewhere.file("reference.VKP")));
    EXPECT_FALSE(std::filesystem::exists(elsewhere.file("DRAVEL.CRN")));
}

TEST_F(EditorCommands, FoundationBeamsGoOnTheLowestTimberStorey) {
    // Kind 2 has a concrete first storey. Of the three storeys the lowest timber one is therefore
    // the second, index 1. The value is set before opening because the storey selectors are
    // prepared when the form is created.
    vkcom.building_shape.structure_kind = 2;
    open_editor();
    THaiti& form = switch_to(20);
    EXPECT_EQ(input_storey, 1);
    EXPECT_TRUE(form.RadioButton2.checked());
    EXPECT_TRUE(form.CheckBox2.checked());
    EXPECT_FALSE(form.CheckBox1.checked());
    // Just one storey stays selected, although the editor opens on the top storey.
    EXPECT_EQ(std::vector<int>(storey_selected, storey_selected + 4),
              (std::vector<int>{0, 1, 0, 0}));
}

TEST_F(EditorCommands, ListsShowNumberSymbolAndNameAndKeepTheirSelection) {
    wall_floor_spec_tables_area& lists = vkcom.wall_floor_spec_tables;
    // The first text is the name and the second the symbol. The lists show them the other way
    // round, after the number.
    std::strcpy(lists.wall_spec_list[0].texts[0], "構造用合板");
    std::strcpy(lists.wall_spec_list[0].texts[1], "KW1");
    std::strcpy(lists.line_load_list[0].texts[0], "外壁");
    std::strcpy(lists.line_load_list[0].texts[1], "L1");
    // The entry shown is the part before the colon with its trailing blanks removed. Slot 11
    // supplies the second item of ComboBox5 and slot 12 the third.
    std::strcpy(vkcom.dead_load_finishes[11], "その他１         : 0");
    open_editor();
    THaiti& form = switch_to(4);
    EXPECT_EQ(form.ListBox2.item(0), " 1.KW1    構造用合板 ");
    EXPECT_EQ(form.ListBox2.item_count(), 99);
    EXPECT_EQ(form.ListBox6.item(0), "1.L1 外壁 ");
    EXPECT_EQ(form.ComboBox5.item(0), "1 :床、屋根");
    EXPECT_EQ(form.ComboBox5.item(1), "2 :その他１");
    EXPECT_EQ(form.ComboBox5.item(2), "3 :その他2");
    // Both selections differ from the first item, so a refill that resets them would be noticed.
    form.ComboBox5.set_item_index(2);
    form.ListBox2.set_item_index(4);
    std::strcpy(vkcom.dead_load_finishes[12], "床下収納:1");
    // Switching to the same tab again fills the lists anew: the changed text appears, and the
    // selected positions are kept.
    switch_to(4);
    EXPECT_EQ(form.ComboBox5.item(2), "3 :床下収納");
    EXPECT_EQ(form.ComboBox5.item_index(), 2);
    EXPECT_EQ(form.ListBox2.item_index(), 4);
}

// Scale texts Edit1 shows after each press.
std::vector<std::string> presses(platform::Button& button, THaiti& form, int count) {
    std::vector<std::string> texts;
    for (int k = 0; k < count; ++k) {
        // The text is read after each click, so the result shows each step and not just the final
        // scale.
        button.click();
        texts.push_back(form.Edit1.text());
    }
    return texts;
}

// run receives an editor that has just been opened, so the commands of one row do not build on
// another's.
struct command_case {
    const char* name;
    std::function<void(THaiti&)> run;
};

class Commands : public EditorCommands, public ::testing::WithParamInterface<command_case> {};

CASE_TEST(Commands, Act) {
    open_editor();
    GetParam().run(*Haiti);
}

using texts = std::vector<std::string>;

const command_case command_cases[] = {
    {"ZoomInSteps",
     [](THaiti& form) {
         // Seven presses go once round the ring: after 5 the next scale is 75 again.
         EXPECT_EQ(presses(form.Button4, form, 7), (texts{"50", "25", "20", "15", "10", "5", "75"}));
     }},
    {"ZoomOutSteps",
     [](THaiti& form) {
         form.Edit1.set_text("20");
         EXPECT_EQ(presses(form.Button3, form, 2), (texts{"25", "50"}));
         // The up button acts like Button4 and lowers the number, 50 to 25. Down acts like Button3
         // and raises it again.
         form.UpDown2.on_click_button(platform::UpDownButton::up);
         EXPECT_EQ(form.Edit1.text(), "25");
         form.UpDown2.on_click_button(platform::UpDownButton::down);
         EXPECT_EQ(form.Edit1.text(), "50");
     }},
    {"ScaleTextsBelowOneBecome75",
     [](THaiti& form) {
         for (const char* text : {"0.5", "", "abc"}) {
             // The text is replaced while it is being set; no other call is needed before it is
             // read back.
             form.Edit1.set_text(text);
             EXPECT_EQ(form.Edit1.text(), "75") << text;
         }
         // A negative number is kept although it is below one, and its sign carries over into the
         // pixels per millimetre.
         form.Edit1.set_text("-75");
         EXPECT_EQ(form.Edit1.text(), "-75");
         EXPECT_LT(plan_pixels_per_mm(form), 0.0) << "the plan is drawn mirrored";
     }},
    {"EqualSpacingAndBack",
     [](THaiti& form) {
         vkcom.building_shape.span_lengths_x[1] = 2.73;
         // Node coordinates are derived from the spans, so they have to be brought up to date
         // after a span is written directly.
         update_node_coordinates();
         form.Button12.click();
         // The caption names the mode the next click leads to, not the present one.
         EXPECT_EQ(form.Button12.caption(), "実寸へ");
         double x = 0, y = 0;
         node_plan_position(0, 1, 0, x, y);
         // In the equal mode the line one span from the origin lies at 910 mm, whatever its real
         // span. Back in real size it lies at 2.73 m, or 2730 mm.
         EXPECT_DOUBLE_EQ(x, 910.0);
         form.Button12.click();
         EXPECT_EQ(form.Button12.caption(), "均等へ");
         node_plan_position(0, 1, 0, x, y);
         EXPECT_DOUBLE_EQ(x, 2730.0);
     }},
    {"SeveralStoreysThenBackToOne",
     [](THaiti& form) {
         form.Button6.click();
         EXPECT_TRUE(form.GroupBox8.visible());
         EXPECT_EQ(form.Button6.caption(), "階単独");
         // The first box is cleared and the second and third are set, which selects the indexes 1
         // and 2.
         form.CheckBox1.set_checked(false);
         form.CheckBox2.set_checked(true);
         form.CheckBox3.set_checked(true);
         EXPECT_EQ(input_storey, 2);
         EXPECT_EQ(std::vector<int>(storey_selected, storey_selected + 4),
                   (std::vector<int>{0, 1, 1, 0}));
         form.Button6.click();
         // Going back keeps input_storey 2, so the third radio button is checked and the second
         // storey drops out of the selection.
         EXPECT_TRUE(form.RadioButton3.checked());
         EXPECT_EQ(form.Button6.caption(), "階ﾏﾙﾁ");
         EXPECT_EQ(std::vector<int>(storey_selected, storey_selected + 4),
                   (std::vector<int>{0, 0, 1, 0}));
     }},
    {"OnlyThePenthouseChecked",
     [](THaiti& form) {
         // Two storeys take the indexes 0 and 1, so the penthouse takes index 2. It has its own
         // button and box, RadioButton4 and CheckBox37, and index 3 stays unselected.
         vkcom.kai = 2;
         vkcom.penthouse_flag = 1;
         form.Button6.click();
         form.CheckBox1.set_checked(false);
         form.CheckBox2.set_checked(false);
         form.CheckBox3.set_checked(false);
         form.CheckBox37.set_checked(true);
         form.Button6.click();
         EXPECT_TRUE(form.RadioButton4.checked());
         EXPECT_EQ(input_storey, 2);
         EXPECT_EQ(std::vector<int>(storey_selected, storey_selected + 4),
                   (std::vector<int>{0, 0, 1, 0}));
     }},
    {"UndoTwiceRedoOnce",
     [](THaiti& form) {
         reset_undo_history();
         auto edit = [&form](int x) {
             // A snapshot still pending is pushed before the placing and another is pushed after
             // it, so each edit can be undone by itself.
             if (undo_ring.pending) push_undo_snapshot();
             undo_ring.pending = 0;
             place_member(form, {0, 0, 0, x, 0, x, 0, 0, 1, 10.5f});
             push_undo_snapshot();
         };
         edit(0);
         edit(1);
         // The third step is an inserted line, made through the dialog. It changes the grid and
         // its list as well as the model.
         form.Button7.click();
         form.ListBox1.set_item_index(1);
         form.Edit8.set_text("X1a");
         form.Button9.click();
         ASSERT_EQ(form.ListBox1.item(1), "X1a");
         // The first undo takes back the inserted line and the second the member at x = 1. The
         // redo brings that member back, so both members stand on a grid of three lines.
         form.Button19.click();
         form.Button19.click();
         form.Button20.click();
         EXPECT_EQ(vkcom.spnmax[0], 3);
         EXPECT_GT(vkcom.htbl[0][0][0].cc, 0);
         EXPECT_GT(vkcom.htbl[0][0][1].cc, 0);
         // Both buttons remain visible: the first placement can still be undone and the insertion
         // redone.
         EXPECT_TRUE(form.Button19.visible());
         EXPECT_TRUE(form.Button20.visible());
         EXPECT_EQ(form.ListBox1.item(1), "X2") << "the grid-line list follows the undo";
     }},
    {"BearingWallsByWallListAndBack",
     [](THaiti& form) {
         form.HITabControl1.set_tab_index(0);
         form.HITabControl1Change();
         form.Button18.click();
         EXPECT_TRUE(form.ListBox2.visible());
         EXPECT_FALSE(form.RadioGroup3.visible());
         // The caption offers the way back: while the wall list is shown it names the choice by
         // ratio, and after the second click the reverse.
         EXPECT_EQ(form.Button18.caption(), "壁倍率で選択");
         form.Button18.click();
         EXPECT_FALSE(form.ListBox2.visible());
         EXPECT_TRUE(form.RadioGroup3.visible());
         EXPECT_EQ(form.Button18.caption(), "壁仕様で選択");
     }},
    {"FloorRatiosByFloorList",
     [](THaiti& form) {
         form.HITabControl1.set_tab_index(17);
         form.HITabControl1Change();
         form.Button21.click();
         // The list takes the place of ComboBox3, and label and button change with it.
         EXPECT_TRUE(form.ListBox5.visible());
         EXPECT_FALSE(form.ComboBox3.visible());
         EXPECT_EQ(form.Label36.caption(), "床仕様リスト");
         EXPECT_EQ(form.Button21.caption(), "床倍率で入力");
     }},
    {"ZoneTwoTakesTheRest",
     [](THaiti& form) {
         form.ComboBox6.set_text("50");
         // The handler is called after the text is set. The label shows what is left of 100: 50
         // leaves 50.
         form.ComboBox6.on_change();
         EXPECT_EQ(form.Label51.caption(), "50");
         form.ComboBox6.set_text("100");
         // Leaving the field must update the label too: 100 leaves 0.
         form.ComboBox6.on_exit();
         EXPECT_EQ(form.Label51.caption(), "0");
     }},
    {"PanelsAndMemosShowAndHide",
     [](THaiti& form) {
         form.K1.click();
         form.K2.click();
         EXPECT_FALSE(form.Panel3.visible());
         EXPECT_FALSE(form.Panel6.visible());
         EXPECT_EQ(form.K1.caption(), "サブパネルを表示");
         EXPECT_EQ(form.K2.caption(), "メッセージパネルを表示");
         // One click on each button shows its panel and a second one hides it, unlike K1 and K2,
         // which here hide panels that were visible.
         form.Button13.click();
         form.Button17.click();
         EXPECT_TRUE(form.Panel7.visible());
         EXPECT_TRUE(form.Panel12.visible());
         form.Button13.click();
         form.Button17.click();
         EXPECT_FALSE(form.Panel7.visible());
         EXPECT_FALSE(form.Panel12.visible());
     }},
};

CASE_TABLE(Editor, Commands, command_cases, case_name());

}  // namespace
}  // namespace vk_test
