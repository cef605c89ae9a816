// The pages "使用材料", "算定条件" and "線荷重": the material lines within their table, the
// beam-depth list rules and their binding to the depth table, the joint method, the
// condition flags and the line-load grid.
#include "input/calculation_conditions_page.h"
#include "input/line_load_page.h"
#include "input/materials_page.h"
#include "tests/input/text_input_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// A text of `bytes` bytes: one letter, then double-byte characters.
std::string long_text(int bytes) {
    // The single letter makes the lengths odd: 301 gives 1 + 150 * 2 = 301 bytes, while 200 gives
    // 199 because one more character would not fit.
    std::string text = "a";
    while (static_cast<int>(text.size()) + 2 <= bytes) text += "あ";
    return text;
}

TEST_F(TextInputTest, TheMaterialMemoKeepsAsManyLinesAsTheTableHolds) {
    std::vector<std::string> lines;
    for (int k = 0; k < 200; ++k) lines.push_back("材料" + std::to_string(k));
    form().materials->Memo1.set_lines(lines);
    form().Label82Click();
    // The table holds 64 lines; the other 136 of the 200 are dropped, and the last one kept is
    // number 63.
    EXPECT_EQ(vkcom.material_line_count, 64);
    EXPECT_STREQ(vkcom.zai[63], "材料63");
    // Emptied so that the lines found below can come only from the model.
    form().materials->Memo1.clear();
    form().Label81Click();
    ASSERT_EQ(form().materials->Memo1.line_count(), 64);
    EXPECT_EQ(form().materials->Memo1.line(0), "材料0");
    EXPECT_EQ(form().materials->Memo1.line(63), "材料63");
}

TEST_F(TextInputTest, AnEmptyMaterialMemoStoresNoLines) {
    form().materials->Memo1.clear();
    form().Label82Click();
    EXPECT_EQ(vkcom.material_line_count, 0);
    // A leftover line is put into the memo, to show that loading an empty table clears it instead
    // of leaving it as it was.
    form().materials->Memo1.set_lines({"残り"});
    form().Label81Click();
    EXPECT_EQ(form().materials->Memo1.line_count(), 0);
}

TEST_F(TextInputTest, ALongMaterialLineIsCutAtACharacter) {
    const std::string line = long_text(301);
    form().materials->Memo1.set_lines({line});
    form().Label82Click();
    // 255 bytes are the letter and 127 whole characters, 1 + 127 * 2.
    EXPECT_EQ(std::string(vkcom.zai[0]), line.substr(0, 255));
}

struct usable_depth_case {
    const char* name;
    std::vector<std::string> items;
    // Runs parallel to items: the flag at an index leaves out the item at that index.
    std::vector<bool> left_out;
    std::vector<float> depths;
};

class UsableBeamDepths : public ::testing::TestWithParam<usable_depth_case> {};

CASE_TEST(UsableBeamDepths, AreTheNumbersNotLeftOut) {
    // Calls the rule directly on plain lists, without form or model.
    EXPECT_EQ(usable_beam_depths(GetParam().items, GetParam().left_out), GetParam().depths);
}

std::vector<std::string> numbered_items(int count) {
    // The unit after each number also checks that a depth is read from the start of the text and
    // the rest ignored.
    std::vector<std::string> items;
    for (int k = 1; k <= count; ++k) items.push_back(std::to_string(k) + "cm");
    return items;
}

std::vector<float> numbers_up_to(int count) {
    std::vector<float> numbers;
    // Starts at 1 because a depth of 0 is not usable.
    for (int k = 1; k <= count; ++k) numbers.push_back(static_cast<float>(k));
    return numbers;
}

// An item is dropped when its flag is set, when it is no number, or when it is 0; blanks around
// the number do no harm, so " 15 cm" gives 15. Of 70 good items the first 64 are kept, as many as
// the table holds.
CASE_TABLE(Lists, UsableBeamDepths,
           vk_test::case_list(usable_depth_case{"OneLeftOut",
                                                {"18", "21", "24", "27", "30"},
                                                {false, false, false, true, false},
                                                {18.0f, 21.0f, 24.0f, 30.0f}},
                              usable_depth_case{"NoNumberOrZero",
                                                {"梁せい", "0", "13.5", " 15 cm"},
                                                {false, false, false, false},
                                                {13.5f, 15.0f}},
                              usable_depth_case{"AtMostTheTable", numbered_items(70),
                                                std::vector<bool>(70, false), numbers_up_to(64)},
                              usable_depth_case{"Empty", {}, {}, {}}),
           case_name());

// The opposite direction to usable_beam_depths: from the depths in the table back to the items to
// show as left out. Depths match within a small tolerance, so 21.0005 counts as 21, while 27 and
// the text without a number find no match.
TEST(BeamDepthsLeftOut, AreTheItemsNoDepthOfTheTableMatches) {
    const std::vector<bool> left_out =
        beam_depths_left_out({"18", "21.0005", "24", "27", "梁せい", "30"}, {18.0f, 21.0f, 24.0f, 30.0f});
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(left_out, (std::vector<bool>{false, false, false, true, true, false}));
}

// The form made over a start folder that holds the small depth list: 18, 21, 24, 27, 30
// and a line that is no number.
class BeamDepthListTest : public TextInputTest {
protected:
    void SetUp() override {
        TextInputTest::SetUp();
        // The base has already made a form, and the depth list is read when a form is made. So
        // that form is freed, the file is put into the start folder, and a new form is created
        // over it.
        platform::free_form(Tinp);
        write_file_bytes(folder.file("Gsize.txt"), read_file_bytes(fixture_path("input/Gsize.txt")));
        create_text_input();
    }

    platform::ListBox& list() { return form().calculation_conditions->ListBox15; }
    // A selected item is a depth left out, so this reads as the left_out flags of the list.
    std::vector<bool> selection() {
        std::vector<bool> selected;
        for (int k = 0; k < list().item_count(); ++k) selected.push_back(list().selected(k));
        return selected;
    }
    std::vector<float> depth_table() {
        // Copies just the entries in use; what lies beyond beam_depth_count has no meaning.
        return std::vector<float>(vkcom.beam_depth_table, vkcom.beam_depth_table + vkcom.beam_depth_count);
    }

    TempFolder folder;
    StartFolderScope start{folder.path()};
};

TEST_F(BeamDepthListTest, ASelectedDepthIsNotUsedAndStaysSelected) {
    ASSERT_EQ(list().item_count(), 6);
    // The new project's table holds the five numbers of the list, so only the line that is no
    // number starts out selected.
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, false, false, false, true}));
    // Item 3 is 27, and the store rebuilds the table without it.
    list().set_selected(3, true);
    form().Label82Click();
    EXPECT_EQ(depth_table(), (std::vector<float>{18.0f, 21.0f, 24.0f, 30.0f}));
    // The selection is changed without storing, so the load has to bring it back from the table:
    // 27 selected again, 18 not.
    list().set_selected(0, true);
    list().set_selected(3, false);
    form().Label81Click();
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, false, true, false, true}));
}

TEST_F(BeamDepthListTest, UseAllPutsEveryNumberIntoTheTable) {
    form().calculation_conditions->Button11.click();
    // The line that is no number is unselected too, yet the store below still skips it.
    EXPECT_EQ(selection(), std::vector<bool>(6, false));
    form().Label82Click();
    EXPECT_EQ(depth_table(), (std::vector<float>{18.0f, 21.0f, 24.0f, 27.0f, 30.0f}));
}

struct held_depths_case {
    const char* name;
    std::vector<float> depths;
};

class HeldDepthTable : public BeamDepthListTest, public ::testing::WithParamInterface<held_depths_case> {
protected:
    // Compared as text because a NaN is not equal to itself, so two tables holding one would
    // differ even when unchanged.
    std::string table_text() {
        std::string text;
        for (float depth : depth_table()) text += float_to_text(depth) + " ";
        return text;
    }
};

// While the list shows the depths left out as the load chose them, the table stays as the
// project holds it, in its order.
CASE_TEST(HeldDepthTable, StaysThroughLoadAndStore) {
    const std::vector<float>& depths = GetParam().depths;
    // Written straight into the model, as if a project had brought these depths with it.
    std::copy(depths.begin(), depths.end(), vkcom.beam_depth_table);
    vkcom.beam_depth_count = static_cast<int>(depths.size());
    const std::string held = table_text();
    form().Label81Click();
    // The selection is still the one the load chose, so the store must leave the table alone and
    // not rebuild it from the list.
    form().Label82Click();
    EXPECT_EQ(table_text(), held);
}

// Both tables hold an entry that a rebuild from the list would lose: the NaN matches no item, and
// 22 is not among 18, 21, 24, 27 and 30, so {18, 22, 24} would shrink to {18, 24}.
CASE_TABLE(Tables, HeldDepthTable,
           vk_test::case_list(held_depths_case{"WithADepthThatIsNoNumber", {18.0f, std::nanf(""), 24.0f, 30.0f}},
                              held_depths_case{"WithADepthTheListLacks", {18.0f, 22.0f, 24.0f}}),
           case_name());

TEST_F(TextInputTest, WithoutADepthListTheProjectKeepsItsDepths) {
    // An empty list is the precondition here: a store that rebuilt the table from it would leave
    // the project with no depths.
    ASSERT_EQ(form().calculation_conditions->ListBox15.item_count(), 0);
    ASSERT_EQ(vkcom.beam_depth_count, 18);
    form().Label82Click();
    EXPECT_EQ(vkcom.beam_depth_count, 18);
    EXPECT_EQ(vkcom.beam_depth_table[17], 60.0f);
}

TEST_F(TextInputTest, TheShippedDepthListHoldsTheNewProjectDepths) {
    const std::vector<std::string> items = {"10.5", "12", "13", "13.5", "15", "17", "18", "21", "24",
                                            "27", "30", "33", "36", "39", "42", "45", "51", "60"};
    std::string expected;
    for (const std::string& item : items) expected += item + "\r\n";
    // Compared byte for byte, so the order, the spelling of the numbers and the CR LF after each
    // line count as well.
    EXPECT_EQ(read_file_bytes(fixture_path("../../data/Gsize.txt")), expected);
    // An empty list of flags leaves nothing out. This ties the data file to the defaults in the
    // model: a depth changed in one has to be changed in the other.
    EXPECT_EQ(usable_beam_depths(items, {}), std::vector<float>(vkcom.beam_depth_table, vkcom.beam_depth_table + 18));
}

struct joint_method_case {
    const char* name;
    // These go into joint_method_simplified and joint_method_by_shape, in this order.
    int by_n_value, by_shape;
    int shown;
};

class JointMethod : public TextInputTest, public ::testing::WithParamInterface<joint_method_case> {};

CASE_TEST(JointMethod, IsShownFromItsTwoSwitchesAndStoredBack) {
    const joint_method_case& c = GetParam();
    vkcom.joint_method_simplified = c.by_n_value;
    vkcom.joint_method_by_shape = c.by_shape;
    // Both switches are set to 1 beforehand, so the zeros checked at the end must have been
    // written by the store.
    vkcom.joint_calc_switch_a = 1;
    vkcom.joint_calc_switch_b = 1;
    form().Label81Click();
    EXPECT_EQ(form().calculation_conditions->RadioGroup21.item_index(), c.shown);
    // The third item is chosen whatever was shown, so each case ends with both method fields at 1.
    form().calculation_conditions->RadioGroup21.set_item_index(2);
    form().Label82Click();
    EXPECT_EQ(vkcom.joint_method_simplified, 1);
    EXPECT_EQ(vkcom.joint_method_by_shape, 1);
    EXPECT_EQ(vkcom.joint_calc_switch_a, 0);
    EXPECT_EQ(vkcom.joint_calc_switch_b, 0);
}

// The shape field counts only when the other one is set: 0 and 1 still show item 0, while 1 and 1
// show item 2. A value with no item, such as 3, falls back to item 0.
CASE_TABLE(Switches, JointMethod,
           vk_test::case_list(joint_method_case{"AxialForces", 0, 0, 0},
                              joint_method_case{"ShapeWithoutNValueIsAxialForces", 0, 1, 0},
                              joint_method_case{"NValue", 1, 0, 1},
                              joint_method_case{"Shape", 1, 1, 2},
                              joint_method_case{"BeyondTheList", 3, 0, 0}),
           case_name());

class ConditionBinding : public TextInputTest, public ::testing::WithParamInterface<binding_case> {};

CASE_TEST(ConditionBinding, StoresTheFieldAndLoadsItBack) { check_binding_round_trip(form(), GetParam()); }

// A case gives the control's name, the value set on it, a reader of the model field and the text
// expected from it. The species is stored counting from 1, so item 4 becomes 5; the other cases
// store the value as set.
CASE_TABLE(
    Controls, ConditionBinding,
    vk_test::case_list(
        binding_case{"BeamWidth", "ComboBox1", "12",
                     [] { return number_of(vkcom.design_beam_width); }, "12"},
        binding_case{"Species", "RadioGroup11", "4",
                     [] { return int_of(vkcom.design_timber_grade); }, "5"},
        binding_case{"JointMethodNValue", "RadioGroup21", "1",
                     [] { return int_of(vkcom.joint_method_simplified); }, "1"},
        binding_case{"Sizing", "RadioGroup18", "1", [] { return int_of(vkcom.sizing_mode); }, "1"},
        binding_case{"HorizontalForceByStress", "CheckBox41", "1",
                     [] { return int_of(vkcom.horizontal_check_by_stress); }, "1"},
        binding_case{"SmallEmbedment", "CheckBox29", "1",
                     [] { return int_of(vkcom.allow_lowest_embedment); }, "1"},
        binding_case{"ShortTermEmbedment", "CheckBox77", "1",
                     [] { return int_of(vkcom.zone_info.short_term_bearing_check_flag); }, "1"},
        binding_case{"RepresentativeOnly", "CheckBox49", "1",
                     [] { return int_of(vkcom.group_representative_output); }, "1"},
        binding_case{"NoResort", "GNCheckBox1", "1",
                     [] { return int_of(vkcom.keep_beam_numbering); }, "1"}),
    case_name());

class LineLoadTest : public TextInputTest {
protected:
    platform::StringGrid& grid() { return form().line_loads->StringGrid7; }
    // Grid row 2 shows entry 0, so row r belongs to entry r - 2.
    line_load_record& entry(int k) { return vkcom.wall_floor_spec_tables.line_load_list[k]; }
};

TEST_F(LineLoadTest, ARowIsStoredIntoItsEntryAndShownAgain) {
    const char* const typed[] = {"L1", "1000", "500", "200", "外壁"};
    for (int column = 1; column <= 5; ++column) grid().set_cell(column, 2, typed[column - 1]);
    form().Label82Click();
    // The columns do not follow the order of the fields: column 1 is texts[1], columns 2 to 4 are
    // floats[0] to floats[2], and column 5 is texts[0].
    EXPECT_STREQ(entry(0).texts[1], "L1");
    EXPECT_EQ(entry(0).floats[0], 1000.0f);
    EXPECT_EQ(entry(0).floats[1], 500.0f);
    EXPECT_EQ(entry(0).floats[2], 200.0f);
    EXPECT_STREQ(entry(0).texts[0], "外壁");
    // The row is blanked without a store, so the values seen after the load come from the model.
    for (int column = 1; column <= 5; ++column) grid().set_cell(column, 2, "");
    form().Label81Click();
    for (int column = 1; column <= 5; ++column) EXPECT_EQ(grid().cell(column, 2), typed[column - 1]);
}

TEST_F(LineLoadTest, TheLastEntryPassesThroughUnseen) {
    store_field_text(entry(98).texts[1], sizeof entry(98).texts[1], "L99");
    store_field_text(entry(98).texts[0], sizeof entry(98).texts[0], "最後");
    entry(98).floats[2] = 123.5f;
    entry(98).floats[3] = 7.0f;
    form().Label81Click();
    // With 100 rows the last is row 99, which shows entry 97. Entry 98 would need row 100, so it
    // is never on the grid.
    EXPECT_EQ(grid().row_count(), 100);
    // The store must write back just the entries it has rows for; clearing the rest would lose
    // entry 98, floats[3] included.
    form().Label82Click();
    EXPECT_STREQ(entry(98).texts[1], "L99");
    EXPECT_STREQ(entry(98).texts[0], "最後");
    EXPECT_EQ(entry(98).floats[2], 123.5f);
    EXPECT_EQ(entry(98).floats[3], 7.0f);
}

TEST_F(LineLoadTest, LongTextsAreCutAtACharacterWithinTheirFields) {
    const std::string text = long_text(200);
    grid().set_cell(1, 3, text);
    grid().set_cell(5, 3, text);
    form().Label82Click();
    // Row 3 is entry 1. The text of 199 bytes is cut to 127, the letter and 63 whole characters,
    // in both text fields.
    EXPECT_EQ(std::string(entry(1).texts[1]), text.substr(0, 127));
    EXPECT_EQ(std::string(entry(1).texts[0]), text.substr(0, 127));
}

}  // namespace
}  // namespace vk_test
