// The page "接合部・筋かい": the grids of the column-end joints by class, of the joints of
// horizontal members by group and of the braces, written back when left, and the saving
// of the column-end joints as the master of new projects.
#include "input/joints_braces_page.h"
#include "model/master_files.h"
#include "model/text_numbers.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "tests/input/text_input_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"
#include "tests/support/temp_folder.h"

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Types into the page's grids, makes the form write them back, and compares the fields in
// vkcom.spec_tables. Writing back is set off by choosing another tab, by changing the page, by
// Label82Click or by Button20, while Label81Click goes the other way and shows the model. Row 0 of
// a grid holds headings, so grid row r belongs to index r - 1 within its class or group.
class JointsBracesTest : public TextInputTest {
protected:
    joints_braces_page& page() { return *Tinp->joints_braces; }
    spec_tables_area& tables() { return vkcom.spec_tables; }

    // A row of the current class typed as the user would, with its use box ticked.
    void type_column_joint(int row, const char* symbol, const char* description,
                           const char* multiplier, const char* capacity) {
        platform::StringGrid& grid = page().StringGrid6;
        grid.set_cell(1, row, symbol);
        grid.set_cell(2, row, description);
        grid.set_cell(3, row, multiplier);
        grid.set_cell(4, row, capacity);
        // The boxes count from 0 and the rows from 1, so row 2 ticks column_joint_uses[1].
        page().column_joint_uses[row - 1]->set_checked(true);
    }
};

TEST_F(JointsBracesTest, TheLastClassShowsEntriesFortySixToFifty) {
    platform::simulate_tab_choice(page().TabControl3, 9);
    // A class has five entries, so tab 9 begins after 9 * 5 = 45 of them: row 1 is entry 46 and
    // row 5 entry 50. The number is padded on the left with blanks.
    EXPECT_EQ(page().StringGrid6.cell(0, 1), "  46");
    EXPECT_EQ(page().StringGrid6.cell(0, 5), "  50");
    EXPECT_EQ(page().StringGrid6.cell(3, 0), "倍率(基準)");
}

TEST_F(JointsBracesTest, TheClassHeadingShowsTheClassRequirements) {
    column_joint_type& first = tables().column_joint_types[0];
    first.joint_capacity = 5.0f;
    first.joint_multiplier = 1.0f;
    first.joint_third_value = 1.4f;
    // The fields were set directly in the model, so the caption takes them up when the form shows
    // the model again.
    form().Label81Click();
    // The third value, 1.4, stands before the multiplier and the capacity. Whole numbers lose
    // their decimals: 1.0 shows as 1 and 5.0 as 5.
    EXPECT_EQ(page().Label101.caption(),
              "接合部倍率（性能表示=[1.4] 基準法=[1]） 基準法必要耐力=[5kN]");
}

TEST_F(JointsBracesTest, ARowTypedIsStoredWhenItsClassIsLeft) {
    platform::simulate_tab_choice(page().TabControl3, 2);
    type_column_joint(2, "CP-T", "かど金物CP-T", "1", "5.1");
    // Index 3 * 5 = 15 is row 1 of the class shown next. Finding NEXT there afterwards proves that
    // the grid was refilled from the model and not left with the rows of the old class.
    std::strcpy(tables().column_joint_specs[15].symbol, "NEXT");
    platform::simulate_tab_choice(page().TabControl3, 3);
    // Tab 2, row 2 lands at 2 * 5 + 2 - 1 = 11 of the flat table.
    const column_joint_spec& joint = tables().column_joint_specs[11];
    EXPECT_STREQ(joint.symbol, "CP-T");
    EXPECT_STREQ(joint.description, "かど金物CP-T");
    EXPECT_FLOAT_EQ(joint.multiplier, 1.0f);
    // None of the typed columns is meant for the third value, yet it is expected to be 1 too, the
    // same number as the multiplier.
    EXPECT_FLOAT_EQ(joint.third_value, 1.0f);
    EXPECT_FLOAT_EQ(joint.capacity, 5.1f);
    EXPECT_EQ(joint.use_flag, 1);
    EXPECT_EQ(page().StringGrid6.cell(0, 1), "  16");
    EXPECT_EQ(page().StringGrid6.cell(1, 1), "NEXT");
}

// One cell typed on a grid, then the form's store: the field it reaches.
struct grid_cell_case {
    const char* name;
    // Pointers to members let a case name its grid and tabs before a form exists; the test applies
    // them to the page it has at hand.
    platform::StringGrid joints_braces_page::*grid;
    platform::TabControl joints_braces_page::*tabs;  // null: the brace grid
    int tab;
    int column;
    int row;
    std::string typed;
    // A function and not a value, because the field has to be read after the store, long after the
    // case was built.
    std::function<std::string()> field;
    std::string stored;
};

class JointsBracesGridCell : public JointsBracesTest,
                             public ::testing::WithParamInterface<grid_cell_case> {};

CASE_TEST(JointsBracesGridCell, IsStoredIntoItsField) {
    const grid_cell_case& c = GetParam();
    // The tab is chosen before the typing, because a tab change fills the grid from the model and
    // would replace the typed cell.
    if (c.tabs) simulate_tab_choice(page().*c.tabs, c.tab);
    (page().*c.grid).set_cell(c.column, c.row, c.typed);
    form().Label82Click();
    EXPECT_EQ(c.field(), c.stored);
}

// Numbers are compared as text, so that number and text fields fit the same case type.
std::string number_of(float value) { return float_to_text(value); }
spec_tables_area& model_tables() { return vkcom.spec_tables; }
// The entry counts from 0 through the classes in turn: tab * 5 + row - 1.
column_joint_spec& column_joint(int entry) { return model_tables().column_joint_specs[entry]; }
horizontal_joint_spec& beam_joint(int group, int entry) {
    return model_tables().horizontal_joint_specs[group][entry];
}
brace_capacity_record& brace(int entry) { return model_tables().brace_capacity_specs[entry]; }

// Counts characters, not bytes: each takes two bytes, so 70 of them make 140.
std::string long_sjis(std::size_t characters) {
    std::string text;
    for (std::size_t i = 0; i < characters; ++i) text += "金";
    return text;
}

// The readers follow from tab and row: tab 4, row 3 is column joint 4 * 5 + 2 = 22, and tab 1, row
// 20 of the beam grid is group 1, entry 19. Texts are cut to whole characters: "x" and 64
// double-byte characters are 129 bytes, and a 65th would end at byte 131, which the field cannot
// hold.
CASE_TABLE(Cells, JointsBracesGridCell,
           vk_test::case_list(
               grid_cell_case{"SymbolCutToSevenBytes", &joints_braces_page::StringGrid6,
                              &joints_braces_page::TabControl3, 0, 1, 1, "ABCDEFGHIJ",
                              [] { return std::string(column_joint(0).symbol); }, "ABCDEFG"},
               grid_cell_case{"EmptyStrengthIsZero", &joints_braces_page::StringGrid6,
                              &joints_braces_page::TabControl3, 4, 4, 3, "",
                              [] { return number_of(column_joint(22).capacity); }, "0"},
               grid_cell_case{
                   "JointDescriptionCutWithoutHalfCharacter", &joints_braces_page::StringGrid6,
                   &joints_braces_page::TabControl3, 1, 2, 1, "x" + long_sjis(70),
                   [] { return std::string(column_joint(5).description); }, "x" + long_sjis(64)},
               grid_cell_case{"StrengthInFullWidthDigits", &joints_braces_page::StringGrid6,
                              &joints_braces_page::TabControl3, 9, 4, 5, "７．５",
                              [] { return number_of(column_joint(49).capacity); }, "7.5"},
               grid_cell_case{"BeamSeatTensile", &joints_braces_page::StringGrid5,
                              &joints_braces_page::TabControl4, 1, 3, 20, "12.3",
                              [] { return number_of(beam_joint(1, 19).tensile_capacity); }, "12.3"},
               grid_cell_case{"SpliceShear", &joints_braces_page::StringGrid5,
                              &joints_braces_page::TabControl4, 0, 4, 1, "8",
                              [] { return number_of(beam_joint(0, 0).shear_capacity); }, "8"},
               grid_cell_case{"SpliceDescription", &joints_braces_page::StringGrid5,
                              &joints_braces_page::TabControl4, 0, 2, 7, "腰掛け蟻継ぎ",
                              [] { return std::string(beam_joint(0, 6).description); },
                              "腰掛け蟻継ぎ"},
               grid_cell_case{"BraceSymbol", &joints_braces_page::StringGrid4, nullptr, 0, 2, 5,
                              "B45", [] { return std::string(brace(4).symbol); }, "B45"},
               grid_cell_case{"BraceDescriptionCutToItsField", &joints_braces_page::StringGrid4,
                              nullptr, 0, 3, 1, long_sjis(70),
                              [] { return std::string(brace(0).description); }, long_sjis(63)}),
           case_name());

TEST_F(JointsBracesTest, LeavingTheSplicesStoresThemAndShowsTheBeamSeats) {
    std::strcpy(tables().horizontal_joint_specs[1][19].symbol, "BS20");
    tables().horizontal_joint_specs[1][19].use_flag = 1;
    page().StringGrid5.set_cell(1, 1, "TS1");
    // Checked before the tab change, since the later check for a hidden label would prove nothing
    // if it had been hidden from the start.
    ASSERT_TRUE(page().Label401.visible());
    platform::simulate_tab_choice(page().TabControl4, 1);
    EXPECT_STREQ(tables().horizontal_joint_specs[0][0].symbol, "TS1");
    EXPECT_FALSE(page().Label401.visible());
    EXPECT_EQ(page().StringGrid5.cell(1, 20), "BS20");
    EXPECT_EQ(page().StringGrid5.cell(0, 20), "  20");
    // The box follows the use_flag set above in the model, not a click, so the tab change refills
    // the boxes along with the cells.
    EXPECT_TRUE(page().beam_joint_uses[19]->checked());
    // Pins the order in which the array is bound to the form's controls; a shifted binding would
    // tick the box of another row.
    EXPECT_EQ(page().beam_joint_uses[19]->name(), "CheckBox75");
}

TEST_F(JointsBracesTest, TheBraceMultipliersAreShownButNeverStored) {
    // Columns 0 and 1, the entry number and the multiplier, are fixed.
    EXPECT_EQ(page().StringGrid4.fixed_columns(), 2);
    const float multiplier = tables().brace_capacity_specs[2].multiplier;
    EXPECT_EQ(page().StringGrid4.cell(1, 3), float_to_text(multiplier));
    // set_cell also reaches a fixed column, so this stands for a wrong text that the store has to
    // ignore.
    page().StringGrid4.set_cell(1, 3, "9");
    // The symbol and the box of the same row are changed too, to show that the store did run over
    // row 3 and passed by the multiplier alone.
    page().StringGrid4.set_cell(2, 3, "BX");
    page().brace_uses[2]->set_checked(false);
    form().Label82Click();
    EXPECT_FLOAT_EQ(tables().brace_capacity_specs[2].multiplier, multiplier);
    EXPECT_STREQ(tables().brace_capacity_specs[2].symbol, "BX");
    EXPECT_EQ(tables().brace_capacity_specs[2].use_flag, 0);
}

TEST_F(JointsBracesTest, AnyPageLeftStoresTheBraces) {
    platform::simulate_tab_choice(page().PageControl2, page().TabSheet15.page_index());
    page().StringGrid4.set_cell(2, 1, "BR1");
    // No Label82Click here: changing from one page to another is itself enough to store the grid.
    platform::simulate_tab_choice(page().PageControl2, page().TabSheet30.page_index());
    EXPECT_STREQ(tables().brace_capacity_specs[0].symbol, "BR1");
}

TEST_F(JointsBracesTest, AnEmptyStrengthTakesTheRequirementOfItsClass) {
    column_joint_spec& joint = tables().column_joint_specs[0];
    // Classes count from 1 in this field, so class 1 takes its requirement from
    // column_joint_types[0]. The case EmptyStrengthIsZero sets neither of the two and gets 0.
    joint.joint_class = 1;
    tables().column_joint_types[0].joint_capacity = 5.0f;
    page().StringGrid6.set_cell(4, 1, "");
    form().Label82Click();
    EXPECT_FLOAT_EQ(joint.capacity, 5.0f);
}

class ColumnJointMasterTest : public JointsBracesTest {
protected:
    static constexpr const char* question =
        "現在の柱接合部の値(い～ぬ 全て)を物件作成時の初期値として保存しますか？";

    // The folder is declared before the scope that uses its path, so it is made first and removed
    // last.
    TempFolder folder;
    StartFolderScope start_folder{folder.path()};
};

TEST_F(ColumnJointMasterTest, YesSavesTheStoredJointsWithTheVisibleClass) {
    platform::simulate_tab_choice(page().TabControl3, 1);
    type_column_joint(1, "HD-B10", "ホールダウン金物10kN", "2.5", "10");
    // The answer 1 stands for yes and 0 for no.
    platform::script_prompt(platform::PromptKind::yes_no, question, 1);
    page().Button20.click();
    // No tab was changed and Label82Click was not called, so the button itself stored the visible
    // class, at index 1 * 5 + 0 = 5, before writing.
    EXPECT_STREQ(tables().column_joint_specs[5].symbol, "HD-B10");
    const std::string saved = read_file_bytes(folder.file("CJOIN.TXT"));
    EXPECT_NE(saved.find("ホールダウン金物10kN"), std::string::npos);
    // The model's own writer makes the expected file from the stored joints, so the test need not
    // repeat the file format.
    ASSERT_EQ(write_column_joint_master("EXPECTED.TXT"), 0);
    EXPECT_EQ(saved, read_file_bytes(folder.file("EXPECTED.TXT")));
}

TEST_F(ColumnJointMasterTest, NoWritesNothingAndKeepsTheModel) {
    type_column_joint(1, "HD-B10", "ホールダウン金物10kN", "2.5", "10");
    // The whole model is copied as bytes after the typing and before the click, so a change in
    // whatever field shows up. The typed row is still in the grid alone at this point.
    const std::vector<char> before(reinterpret_cast<const char*>(&vkcom),
                                   reinterpret_cast<const char*>(&vkcom) + sizeof vkcom);
    platform::script_prompt(platform::PromptKind::yes_no, question, 0);
    page().Button20.click();
    EXPECT_FALSE(std::filesystem::exists(folder.file("CJOIN.TXT")));
    EXPECT_EQ(std::memcmp(before.data(), &vkcom, sizeof vkcom), 0);
}

TEST_F(ColumnJointMasterTest, AFailedWriteIsReported) {
    // A folder that bears the file's name makes the write fail without touching access rights.
    std::filesystem::create_directory(folder.file("CJOIN.TXT"));
    // Two prompts are expected, in this order: the question, then the report of the failure.
    platform::script_prompt(platform::PromptKind::yes_no, question, 1);
    platform::script_prompt(platform::PromptKind::confirm_box,
                            "データの書き込みに失敗しました[CJOIN.TXT]");
    page().Button20.click();
    // The failed write must neither replace the folder nor leave anything inside it.
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("CJOIN.TXT")));
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("CJOIN.TXT")));
}

}  // namespace
}  // namespace vk_test
