// The construction-list tab as a designer uses it: the lists it shows, a first wall
// construction typed in, the stores that follow a height change, every bound control, the
// visibility of the kinds, the capacity entries, the skeleton curve and the default files.
#include "construction/nail_array.h"
#include "diagnosis/skeleton_curve_form.h"
#include "model/project_file.h"
#include "model/text_numbers.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "tests/input/construction_tab_fixture.h"
#include "tests/input/control_entry.h"
#include "tests/support/case_table.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace vk_test {
namespace {

TEST_F(SpecTabTest, ShowFillsEveryListOfAnEmptyProject) {
    const spec_tab_page& p = page();
    for (const platform::ListBox* list : {&p.ListBox2, &p.ListBox10, &p.ListBox13}) {
        // The assertion comes before item(0) is read. 99 is the number of entries in each of these
        // three lists, shown whether they are filled or not.
        ASSERT_EQ(list->item_count(), 99) << list->name();
        // An entry without texts keeps its number and the blanks of its columns: the symbol is
        // padded to six places, then come a blank, the text and a closing blank. With a symbol and
        // a text the same line reads " 1.B1     構造用合板 ".
        EXPECT_EQ(list->item(0), " 1.        ") << list->name();
        EXPECT_EQ(list->item_index(), 0) << list->name();
    }
    EXPECT_EQ(p.ListBox16.item_count(), 50);
    EXPECT_EQ(p.ListBox17.item_count(), 30);
    for (const platform::ListBox* list : {&p.ListBox16, &p.ListBox17})
        for (int i = 0; i < list->item_count(); ++i) EXPECT_EQ(list->item(i).back(), ' ') << list->name() << i;
    // The choices have one item more than the lists they offer, 99 + 1, 50 + 1 and 30 + 1, because
    // item 0 stands for no choice. An item index is therefore the entry's number counted from 1.
    EXPECT_EQ(p.ListBox3.item_count(), 100);
    EXPECT_EQ(p.ListBox4.item_count(), 100);
    EXPECT_EQ(p.ComboBox50.item_count(), 51);
    EXPECT_EQ(p.ComboBox51.item_count(), 51);
    EXPECT_EQ(p.ComboBox52.item_count(), 31);
    for (const platform::ItemList* choice : std::vector<const platform::ItemList*>{
             &p.ListBox3, &p.ListBox4, &p.ComboBox50, &p.ComboBox51, &p.ComboBox52})
        EXPECT_EQ(choice->item(0), " 0.選択無し") << choice->name();
    // Five lists have a selected entry each, counted from 0, and all of them start at their first
    // entry.
    EXPECT_EQ(std::vector<int>(spec_tab_selection, spec_tab_selection + 5), (std::vector<int>{0, 0, 0, 0, 0}));
}

// Board B1, wall face F1 on it and wall construction W1 on that face, typed in as a
// designer does, each field left by clicking the next.
class FirstWallConstruction : public SpecTabTest {
protected:
    void type_board() {
        spec_tab_page& p = page();
        p.PageControl4.set_active_page(&p.BoardListSheet);
        type(p.Edit89, "B1");
        type(p.Edit90, "構造用合板");
        type(p.Edit91, "910");
        type(p.Edit92, "3030");
        type(p.Edit93, "455");
        type(p.Edit94, "150");
        type(p.Edit95, "0.5");
        type(p.Edit96, "0.05");
        type(p.Edit97, "1.2");
        type(p.Edit99, "15");
        type(p.Edit100, "25");
        type(p.Edit107, "15");
        // Setting the item in code does not leave the edit before it. The click does, and so the
        // text typed into Edit107 is taken before the choice is made.
        platform::simulate_click(p.RadioGroup16);
        p.RadioGroup16.set_item_index(0);
        p.RadioGroup25.set_item_index(0);
        // No further field follows on this page, so a label is clicked after the last choice.
        platform::simulate_click(p.Label291);
    }

    void type_wall_face() {
        spec_tab_page& p = page();
        // The tab is chosen as a designer would do it and not set directly, so the page switch
        // brings the choices up to date and board B1 is offered in ListBox11.
        platform::simulate_tab_choice(p.PageControl4, p.FaceListSheet.page_index());
        type(p.Edit84, "F1");
        type(p.Edit85, "大壁");
        platform::simulate_click(p.RadioGroup23);
        p.RadioGroup23.set_item_index(0);
        click_line(p.ListBox11, 1);
        platform::simulate_click(p.ComboBox26);
        // The combo box offers no item for "none". Its item 0 is stored as 1, which leaves 0 free
        // for a nail kind not yet chosen.
        p.ComboBox26.set_item_index(0);
        type(p.Edit98, "12");
        platform::simulate_click(p.Label287);
    }

    void type_wall_construction() {
        spec_tab_page& p = page();
        platform::simulate_tab_choice(p.PageControl4, p.SpecListSheet.page_index());
        type(p.Edit80, "W1");
        type(p.Edit81, "構造用合板");
        type(p.Edit105, "0.5");
        type(p.ComboBox46, "1");
        type(p.Edit106, "2.5");
        click_line(p.ListBox3, 1);
        click_line(p.ListBox2, 0);
    }

    void type_all() {
        // The order matters: the face refers to the board and the construction to the face, and a
        // reference can only be picked from a list that already shows its entry.
        type_board();
        type_wall_face();
        type_wall_construction();
    }
};

TEST_F(FirstWallConstruction, DerivesTheMultipliersAsItIsTyped) {
    type_all();
    const spec_tab_page& p = page();
    const wall_floor_spec_tables_area& lists = vkcom.wall_floor_spec_tables;
    // The ten numbers stand in the order of the edits on the page, with Edit99, Edit100 and
    // Edit107 at indexes 7, 8 and 9. The values were chosen so that they come back from text
    // unchanged.
    EXPECT_EQ(std::vector<float>(lists.board_list[0].floats, lists.board_list[0].floats + 10),
              (std::vector<float>{910, 3030, 455, 150, 0.5f, 0.05f, 1.2f, 15, 25, 15}));
    EXPECT_EQ(p.ListBox13.item(0), " 1.B1     構造用合板 ");
    EXPECT_EQ(p.ListBox11.item(1), " 1.B1     構造用合板 ");
    EXPECT_EQ(lists.wall_face_list[0].ints[1], 1);
    EXPECT_EQ(lists.wall_face_list[0].ints[4], 1);
    EXPECT_EQ(lists.wall_face_list[0].floats[0], 12.0f);
    // The first label is the multiplier derived from the board and its nails. The second adds the
    // 0.5 typed into Edit105: 0.841316 + 0.5 = 1.341316, shown with six digits as 1.34132.
    EXPECT_EQ(p.Label338.caption(), "0.841316");
    EXPECT_EQ(p.Label341.caption(), "1.34132");
    EXPECT_EQ(p.Label339.caption(), "0");
    EXPECT_EQ(p.Label342.caption(), "0");
    // The model holds the same two values, the derived one at index 2 and the adopted one at index
    // 5. They are compared as text because the stored floats have more digits than the labels
    // show.
    EXPECT_EQ(float_to_text(lists.wall_spec_list[0].floats[2]), "0.841316");
    EXPECT_EQ(float_to_text(lists.wall_spec_list[0].floats[5]), "1.34132");
}

TEST_F(FirstWallConstruction, ComesBackFromTheSavedProject) {
    type_all();
    const std::string saved = folder.file("FIRST.VKP");
    ASSERT_EQ(write_project_file(saved.c_str()), 0);
    // Copied before the form is freed, because the list box and its lines go with it.
    const std::vector<std::string> lines = items_of(page().ListBox2);
    // The form is freed before the model is reset and created again after the file is read.
    // Creating it loads it, so everything checked below has to come from the saved project.
    platform::free_form(Tinp);
    reset_model(false);
    ASSERT_EQ(read_project_file(saved.c_str()), 0);
    open_text_input();
    const spec_tab_page& p = page();
    EXPECT_EQ(items_of(p.ListBox2), lines);
    // The selected lines of the choices are not part of the list texts. They have to be restored
    // from the numbers stored in the entry.
    EXPECT_EQ(p.ListBox3.item_index(), 1);
    EXPECT_EQ(p.Edit80.text(), "W1");
    EXPECT_EQ(p.Edit106.text(), "2.5");
    EXPECT_EQ(p.Label338.caption(), "0.841316");
    EXPECT_EQ(p.Label341.caption(), "1.34132");
    EXPECT_EQ(p.ListBox13.item(0), " 1.B1     構造用合板 ");
    EXPECT_EQ(p.Edit97.text(), "1.2");
    EXPECT_EQ(p.ListBox10.item(0), " 1.F1     大壁 ");
    EXPECT_EQ(p.ListBox11.item_index(), 1);
}

TEST_F(FirstWallConstruction, TheSecondStoreRoundFollowsAHeightChange) {
    type_all();
    vkcom.storey_heights.storey_height[0] = 2.9f;
    page().store_second_part();
    // The multiplier falls as the storey gets higher: 0.841316 x 2.8 / 2.9 = 0.812305. Nothing was
    // typed in between, so the store itself derives the value again.
    EXPECT_EQ(float_to_text(vkcom.wall_floor_spec_tables.wall_spec_list[0].floats[2]), "0.812305");
}

TEST_F(FirstWallConstruction, OnlyAnotherEntryClickedRederives) {
    type_all();
    // Points into the model, so each check below reads the value as it stands at that moment.
    const float* derived = vkcom.wall_floor_spec_tables.wall_spec_list[0].floats + 2;
    vkcom.storey_heights.storey_height[0] = 2.9f;
    // Clicking the selected entry again is no change of entry, and the multiplier for a height of
    // 2.8 stays although the model now says 2.9.
    click_line(page().ListBox2, 0);
    EXPECT_EQ(float_to_text(*derived), "0.841316");
    // Going to the second construction stores the first one and derives its value on the way, so
    // the entry that was left changes and not the one arrived at.
    click_line(page().ListBox2, 1);
    EXPECT_EQ(float_to_text(*derived), "0.812305");
    EXPECT_EQ(spec_tab_selection[0], 1);
}

// The order matters: the first five values are used as indexes into the arrays of lists in
// stored_field, in UntouchedEmptyEntry and in its test names. wall_boards and braces come last
// because their entries are of other types and are handled apart.
enum class bound_list { wall_specs, floor_specs, wall_faces, floor_faces, boards, wall_boards, braces };

// One control, what is entered and what the model then holds. The two differ where the model
// counts from 1, where a flag is reversed or where a factor is kept as its complement.
struct tab_binding_case {
    const char* name;
    bound_list list;
    const char* control;
    const char* entered;
    char slot;   // 't' text, 'i' int, 'r' real
    // Index into the entry's texts, ints or floats, according to the slot. The two capacity lists
    // have one text each, so for them it is not used with 't'.
    int field;
    const char* stored;
};

// Reads entry 0 of the list, which is the one selected when the tab is opened, and turns each kind
// of field into text so that one table can hold all the expected values.
std::string stored_field(bound_list list, char slot, int field) {
    spec_tables_area& tables = vkcom.spec_tables;
    if (list == bound_list::wall_boards)
        return slot == 't' ? tables.wall_board_capacity_specs[0].name
                           : float_to_text(tables.wall_board_capacity_specs[0].capacity_reals[field]);
    if (list == bound_list::braces)
        return slot == 't' ? tables.brace_capacity_specs[0].description
                           : float_to_text(tables.brace_capacity_specs[0].capacity_reals[field]);
    wall_floor_spec_tables_area& lists = vkcom.wall_floor_spec_tables;
    // In the order of bound_list. The two capacity lists have returned before this point, so the
    // index stays within these five.
    const spec_list_entry* entries[] = {lists.wall_spec_list, lists.floor_spec_list, lists.wall_face_list,
                                        lists.floor_face_list, lists.board_list};
    const spec_list_entry& entry = entries[static_cast<int>(list)][0];
    if (slot == 't') return entry.texts[field];
    if (slot == 'i') return std::to_string(entry.ints[field]);
    return float_to_text(entry.floats[field]);
}

// Floor constructions and floor faces are shown on the second tab of their page.
void show_kind(spec_tab_page& p, bound_list list) {
    // The wall and floor kinds share their controls, so the same edit writes to another list once
    // the tab is changed. The index is set first because the handler that follows works with the
    // tab now selected.
    if (list == bound_list::floor_specs) {
        p.TabControl2.set_tab_index(1);
        p.TabControl2Change();
    }
    if (list == bound_list::floor_faces) {
        p.TabControl1.set_tab_index(1);
        p.TabControl1Change();
    }
}

class SpecTabBinding : public SpecTabTest, public ::testing::WithParamInterface<tab_binding_case> {};

CASE_TEST(SpecTabBinding, StoresTheFieldAndShowsItAgain) {
    const tab_binding_case& c = GetParam();
    // Comes before the entering: shown on the wall kind, the same control would store into the
    // wall list and the floor entry would stay empty.
    show_kind(page(), c.list);
    platform::Control* control = form().find_component(c.control);
    ASSERT_NE(control, nullptr);
    enter(*control, c.entered);
    // Storing is asked for explicitly, so the check does not depend on whether leaving this
    // control stores it.
    form().Label82Click();
    EXPECT_EQ(stored_field(c.list, c.slot, c.field), c.stored);
    // The control still shows what was entered, which would prove nothing. Loading another project
    // in between makes the text below come from the stored field.
    reload_after_another_project(form());
    EXPECT_EQ(shown(*control), c.entered);
}

using L = bound_list;
// Choices without an item for "none" are stored as index + 1: nail item 6 becomes 7. The storey
// boxes are stored reversed, an unchecked one as 1, so 0 means used. LowerOpening and UpperOpening
// share int 11, the lower one counting tens and the upper one units, which is why item 1 gives 10
// and 1. The corrections are kept as one minus the factor: 0.25 gives 0.75.
CASE_TABLE(Controls, SpecTabBinding,
           std::vector<tab_binding_case>{
               {"WallSymbol", L::wall_specs, "Edit80", "W1", 't', 1, "W1"},
               {"WallText", L::wall_specs, "Edit81", "構造用合板", 't', 0, "構造用合板"},
               {"WallInputMultiplier", L::wall_specs, "Edit105", "0.5", 'r', 0, "0.5"},
               {"WallOpeningFactor", L::wall_specs, "ComboBox46", "0.5", 'r', 8, "0.5"},
               {"WallArt46", L::wall_specs, "Edit106", "2.5", 'r', 1, "2.5"},
               {"WallFace1", L::wall_specs, "ListBox3", "3", 'i', 0, "3"},
               {"WallFace2", L::wall_specs, "ListBox4", "2", 'i', 1, "2"},
               {"FirstStoreyUnused", L::wall_specs, "CheckBox38", "0", 'i', 3, "1"},
               {"SecondStoreyUsed", L::wall_specs, "CheckBox39", "1", 'i', 4, "0"},
               {"ThirdStoreyUnused", L::wall_specs, "CheckBox40", "0", 'i', 5, "1"},
               {"CapacityFace1", L::wall_specs, "ComboBox50", "4", 'i', 10, "4"},
               {"CapacityFace2", L::wall_specs, "ComboBox51", "50", 'i', 11, "50"},
               {"CapacityBrace", L::wall_specs, "ComboBox52", "30", 'i', 12, "30"},
               {"FloorInputMultiplier", L::floor_specs, "Edit105", "1.5", 'r', 0, "1.5"},
               {"FloorFace1", L::floor_specs, "ListBox3", "2", 'i', 0, "2"},
               {"FaceSymbol", L::wall_faces, "Edit84", "F1", 't', 1, "F1"},
               {"FaceText", L::wall_faces, "Edit85", "大壁", 't', 0, "大壁"},
               {"WallKind", L::wall_faces, "RadioGroup23", "1", 'i', 0, "1"},
               {"Board1", L::wall_faces, "ListBox11", "2", 'i', 1, "2"},
               {"Board2", L::wall_faces, "ListBox12", "3", 'i', 2, "3"},
               {"Board3", L::wall_faces, "ListBox14", "4", 'i', 3, "4"},
               {"NailKind", L::wall_faces, "ComboBox26", "6", 'i', 4, "7"},
               {"ShearModulus", L::wall_faces, "RadioGroup22", "1", 'i', 5, "2"},
               {"Thickness", L::wall_faces, "Edit98", "12", 'r', 0, "12"},
               {"ReceivingSpecies", L::wall_faces, "RadioGroup30", "1", 'i', 6, "2"},
               {"ReceivingPitch", L::wall_faces, "ComboBox21", "200", 'r', 1, "200"},
               {"ReceivingWidth", L::wall_faces, "ComboBox22", "75", 'r', 10, "75"},
               {"ReceivingDepth", L::wall_faces, "ComboBox23", "36", 'r', 11, "36"},
               {"LeftColumnSpecies", L::wall_faces, "ComboBox27", "11", 'i', 7, "12"},
               {"RightColumnSpecies", L::wall_faces, "ComboBox28", "2", 'i', 8, "3"},
               {"LeftColumnWidth", L::wall_faces, "ComboBox11", "120", 'r', 2, "120"},
               {"LeftColumnDepth", L::wall_faces, "ComboBox12", "150", 'r', 3, "150"},
               {"RightColumnWidth", L::wall_faces, "ComboBox14", "135", 'r', 4, "135"},
               {"RightColumnDepth", L::wall_faces, "ComboBox16", "180", 'r', 5, "180"},
               {"LowerMemberSpecies", L::wall_faces, "ComboBox29", "3", 'i', 9, "4"},
               {"UpperMemberSpecies", L::wall_faces, "ComboBox30", "4", 'i', 10, "5"},
               {"LowerOpening", L::wall_faces, "ComboBox24", "1", 'i', 11, "10"},
               {"UpperOpening", L::wall_faces, "ComboBox25", "1", 'i', 11, "1"},
               {"LowerMemberWidth", L::wall_faces, "ComboBox17", "105", 'r', 6, "105"},
               {"LowerMemberDepth", L::wall_faces, "ComboBox18", "240", 'r', 7, "240"},
               {"UpperMemberWidth", L::wall_faces, "ComboBox19", "150", 'r', 8, "150"},
               {"UpperMemberDepth", L::wall_faces, "ComboBox20", "300", 'r', 9, "300"},
               {"ContactSpare", L::wall_faces, "Edit102", "30", 'r', 13, "30"},
               {"ColumnClearance", L::wall_faces, "Edit103", "2", 'r', 14, "2"},
               {"MemberClearance", L::wall_faces, "Edit104", "3", 'r', 15, "3"},
               {"FaceKind", L::floor_faces, "RadioGroup17", "1", 'i', 19, "1"},
               {"JoistWidth", L::floor_faces, "ComboBox53", "75", 'r', 24, "75"},
               {"JoistDepth", L::floor_faces, "ComboBox54", "45", 'r', 25, "45"},
               {"JoistLength", L::floor_faces, "ComboBox55", "910", 'r', 26, "910"},
               {"JoistSpecies", L::floor_faces, "ComboBox56", "4", 'i', 15, "5"},
               {"JoistJoint", L::floor_faces, "RadioGroup26", "2", 'i', 16, "2"},
               {"Blocking", L::floor_faces, "RadioGroup27", "1", 'i', 17, "1"},
               {"Rolling", L::floor_faces, "Edit118", "45", 'r', 27, "45"},
               {"RafterJoint", L::floor_faces, "RadioGroup28", "1", 'i', 20, "1"},
               {"BlockingJoint", L::floor_faces, "RadioGroup29", "3", 'i', 21, "3"},
               {"RoofPitch", L::floor_faces, "Edit119", "4.5", 'r', 30, "4.5"},
               {"RafterLength", L::floor_faces, "Edit120", "3640", 'r', 31, "3640"},
               {"EndRafterPitch", L::floor_faces, "Edit121", "150", 'r', 32, "150"},
               {"EndRafterCase", L::floor_faces, "RadioGroup31", "1", 'i', 22, "1"},
               {"EndRafterNail", L::floor_faces, "ComboBox59", "2", 'i', 23, "3"},
               {"FloorBoard1", L::floor_faces, "ListBox11", "5", 'i', 1, "5"},
               {"BoardSymbol", L::boards, "Edit89", "B1", 't', 1, "B1"},
               {"BoardText", L::boards, "Edit90", "構造用合板", 't', 0, "構造用合板"},
               {"BoardSide1", L::boards, "Edit91", "910", 'r', 0, "910"},
               {"BoardSide2", L::boards, "Edit92", "3030", 'r', 1, "3030"},
               {"StudPitch", L::boards, "Edit93", "455", 'r', 2, "455"},
               {"NailPitch", L::boards, "Edit94", "150", 'r', 3, "150"},
               {"Ixy", L::boards, "Edit95", "0.5", 'r', 4, "0.5"},
               {"Zxy", L::boards, "Edit96", "0.05", 'r', 5, "0.05"},
               {"Cxy", L::boards, "Edit97", "1.2", 'r', 6, "1.2"},
               {"EndDistance", L::boards, "Edit99", "15", 'r', 7, "15"},
               {"MemberDistance", L::boards, "Edit100", "25", 'r', 8, "25"},
               {"EdgeDistance", L::boards, "Edit107", "12", 'r', 9, "12"},
               {"VisibleWidth", L::boards, "Edit101", "105", 'r', 11, "105"},
               {"Orientation", L::boards, "RadioGroup25", "1", 'i', 3, "1"},
               {"Arrangement", L::boards, "RadioGroup16", "3", 'i', 0, "4"},
               {"WallBoardName", L::wall_boards, "Edit117", "合板9mm", 't', 0, "合板9mm"},
               {"WallBoardCorrection", L::wall_boards, "ComboBox48", "0.5", 'r', 15, "0.5"},
               {"BraceName", L::braces, "Edit116", "筋かい45x90", 't', 0, "筋かい45x90"},
               {"BraceCorrection", L::braces, "ComboBox49", "0.25", 'r', 15, "0.75"},
           },
           [](const ::testing::TestParamInfo<tab_binding_case>& info) {
               // GoogleTest takes this as part of the test's name, so the names in the table must
               // be unique and made of letters, digits and underscores.
               return std::string(info.param.name);
           });

// The first entry of a new project's list is empty: every number 0. Shown and stored again
// untouched, it keeps them all; a choice numbered from 1 takes no item for its 0.
class UntouchedEmptyEntry : public SpecTabTest, public ::testing::WithParamInterface<bound_list> {};

CASE_TEST(UntouchedEmptyEntry, KeepsItsNumbers) {
    show_kind(page(), GetParam());
    // A store with nothing entered. A choice showing no item has index -1 and has to give 0 again,
    // while one that fell back to its first item would store 1.
    form().Label82Click();
    // In the order of bound_list, since the parameter is used as the index.
    const spec_list_entry* lists[] = {vkcom.wall_floor_spec_tables.wall_spec_list,
                                      vkcom.wall_floor_spec_tables.floor_spec_list,
                                      vkcom.wall_floor_spec_tables.wall_face_list,
                                      vkcom.wall_floor_spec_tables.floor_face_list,
                                      vkcom.wall_floor_spec_tables.board_list};
    const int32_t* ints = lists[static_cast<int>(GetParam())][0].ints;
    EXPECT_EQ(std::vector<int32_t>(ints, ints + 40), std::vector<int32_t>(40, 0));
}

// Wall boards and braces are left out because their entries have no such row of ints.
CASE_TABLE(Lists, UntouchedEmptyEntry,
           std::vector<bound_list>{L::wall_specs, L::floor_specs, L::wall_faces, L::floor_faces, L::boards},
           [](const ::testing::TestParamInfo<bound_list>& info) {
               const char* names[] = {"WallSpecs", "FloorSpecs", "WallFaces", "FloorFaces", "Boards"};
               return std::string(names[static_cast<int>(info.param)]);
           });

}  // namespace
}  // namespace vk_test

namespace vk_test {
namespace {

// A switch the designer makes, and what the pages show afterwards.
struct switch_case {
    // A case names just the controls its switch is about, by their component names. What it does
    // not list is not checked.
    const char* name;
    std::function<void(spec_tab_page&)> act;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
    std::vector<std::pair<const char*, const char*>> captions;  // label or group, caption
};

// The controls have no common caption, so each type is tried in turn. Any other type gives "?",
// which matches no expected caption and makes the check fail.
std::string caption_of(const platform::Control& control) {
    if (auto* label = dynamic_cast<const platform::Label*>(&control)) return label->caption();
    if (auto* group = dynamic_cast<const platform::GroupBox*>(&control)) return group->caption();
    if (auto* radio = dynamic_cast<const platform::RadioGroup*>(&control)) return radio->caption();
    return "?";
}

class SpecTabSwitch : public SpecTabTest, public ::testing::WithParamInterface<switch_case> {};

CASE_TEST(SpecTabSwitch, ShowsTheControlsOfTheKind) {
    const switch_case& c = GetParam();
    c.act(page());
    for (const char* name : c.shown) EXPECT_TRUE(form().find_component(name)->visible()) << name;
    for (const char* name : c.hidden) EXPECT_FALSE(form().find_component(name)->visible()) << name;
    for (const auto& [name, caption] : c.captions) EXPECT_EQ(caption_of(*form().find_component(name)), caption) << name;
}

void to_floor_constructions(spec_tab_page& p) {
    platform::simulate_tab_choice(p.TabControl2, 1);
}

// The page with the faces is opened first, then its second tab. RadioGroup17, which to_roof uses,
// is shown for floor faces and hidden for walls.
void to_floor_faces(spec_tab_page& p) {
    platform::simulate_tab_choice(p.PageControl4, p.FaceListSheet.page_index());
    platform::simulate_tab_choice(p.TabControl1, 1);
}

// Item 1 of RadioGroup17 turns the floor face into a roof. It is set after the switch to floor
// faces, so that it applies to the floor entry.
void to_roof(spec_tab_page& p) {
    to_floor_faces(p);
    p.RadioGroup17.set_item_index(1);
}

CASE_TABLE(Switches, SpecTabSwitch,
           vk_test::case_list(
               switch_case{"FloorConstructions",
                           to_floor_constructions,
                           {"Label338", "Label341", "Edit105"},
                           {"Label339", "Label340", "Label368", "Label342", "Label343", "Label380",
                            "StoreyCaption1", "StoreyCaption2", "StoreyCaptionPH", "Edit106",
                            "Art46Note", "ComboBox46", "OpeningLabel", "CapacityGroup"},
                           {{"Face1Label", "床面１"},
                            {"Face2Label", "床面２"},
                            {"InputMultiplierLabel", "（ 入力床倍率"},
                            {"InputMultiplierNote", "※詳細計算しない分の床倍率"},
                            {"DerivedHeading", "床面換算床倍率"},
                            {"AdoptedHeading", "採用床倍率"}}},
               switch_case{"BackToWallConstructions",
                           [](spec_tab_page& p) {
                               // Goes to the floors and back, so the controls expected below were
                               // hidden once. Without the detour they would be visible simply
                               // because the tab opens on the walls.
                               to_floor_constructions(p);
                               platform::simulate_tab_choice(p.TabControl2, 0);
                           },
                           {"Label339", "Label340", "Label368", "Label342", "Label343", "Label380",
                            "StoreyCaption2", "Edit106", "ComboBox46", "CapacityGroup"},
                           {},
                           {{"Face1Label", "壁面１"}, {"AdoptedHeading", "採用壁倍率"}}},
               switch_case{"BetweenPostWall",
                           [](spec_tab_page& p) {
                               platform::simulate_tab_choice(p.PageControl4,
                                                             p.FaceListSheet.page_index());
                               // Item 0 first and item 1 after it, so the second line is a real
                               // change whatever the entry showed before.
                               p.RadioGroup23.set_item_index(0);
                               p.RadioGroup23.set_item_index(1);
                           },
                           {"BetweenPostGroup", "RadioGroup23"},
                           {"JoistGroup", "RadioGroup17"},
                           {}},
               switch_case{"FloorFaces",
                           to_floor_faces,
                           {"RadioGroup17", "RadioGroup23"},
                           {"BetweenPostGroup"},
                           {{"RadioGroup23", "根太"}}},
               switch_case{"SunkJoists",
                           [](spec_tab_page& p) {
                               // For floor faces RadioGroup23 asks about joists instead of the
                               // wall kind, and its item 1 means that there are some. Item 2 of
                               // RadioGroup26 then leaves the blocking choice hidden.
                               to_floor_faces(p);
                               p.RadioGroup23.set_item_index(1);
                               p.RadioGroup26.set_item_index(2);
                           },
                           {"JoistGroup", "Edit118", "RollingLabel", "RadioGroup26", "ComboBox55"},
                           {"RadioGroup27", "RadioGroup28", "RadioGroup29", "RoofPanel"},
                           {{"JoistGroup", "根太用データ"}}},
               switch_case{"Roof",
                           to_roof,
                           {"JoistGroup", "RoofPanel", "Edit118", "RadioGroup27", "RadioGroup28"},
                           {"RadioGroup23", "RadioGroup26", "ComboBox55", "JoistLengthLabel",
                            "RadioGroup29"},
                           {{"JoistGroup", "屋根・垂木用データ"}}},
               switch_case{"RoofWithBlocking",
                           [](spec_tab_page& p) {
                               // The roof alone keeps RadioGroup29 hidden, as the case before
                               // shows. Choosing blocking in RadioGroup27 is what brings it up.
                               to_roof(p);
                               p.RadioGroup27.set_item_index(1);
                           },
                           {"RadioGroup29"},
                           {},
                           {}}),
           [](const ::testing::TestParamInfo<switch_case>& info) {
               return std::string(info.param.name);
           });

TEST_F(SpecTabTest, FloorFacesMoveTheJoistChoiceAndKeepWallFacesOnTheWallPage) {
    std::strcpy(vkcom.wall_floor_spec_tables.wall_face_list[0].texts[1], "F1");
    std::strcpy(vkcom.wall_floor_spec_tables.floor_face_list[0].texts[1], "Y1");
    // The symbols were written into the model behind the page, so the lists have to be filled
    // again before they can show them.
    page().show_lists();
    spec_tab_page& p = page();
    to_floor_faces(p);
    // The same radio group serves both kinds. For floor faces it gets other items and moves to
    // another place on the page.
    EXPECT_EQ(p.RadioGroup23.item(0), "無し");
    EXPECT_EQ(p.RadioGroup23.item(1), "有り");
    EXPECT_EQ(p.RadioGroup23.left(), 404);
    EXPECT_EQ(p.RadioGroup23.top(), 22);
    EXPECT_EQ(p.ListBox10.item(0), " 1.Y1      ");
    // The tab of the face page and the tab of the construction page are separate. ListBox3 belongs
    // to the constructions, which are still on walls, so it goes on offering wall faces while
    // ListBox10 lists floor faces.
    EXPECT_EQ(p.ListBox3.item(1), " 1.F1      ");
    // Once the constructions are switched to floors as well, the same list offers the floor face
    // Y1.
    to_floor_constructions(p);
    EXPECT_EQ(p.ListBox3.item(1), " 1.Y1      ");
}

TEST_F(SpecTabTest, TheEndRafterNailCountsOnlyInsideTheRoofFrame) {
    to_roof(page());
    // Item 1 puts the nail choice and its label out of use, and item 0 brings the choice back. The
    // controls are disabled and not hidden, so enabled() is checked here.
    page().RadioGroup31.set_item_index(1);
    EXPECT_FALSE(page().ComboBox59.enabled());
    EXPECT_FALSE(page().EndRafterNailLabel.enabled());
    page().RadioGroup31.set_item_index(0);
    EXPECT_TRUE(page().ComboBox59.enabled());
}

class RenamedWallFace : public SpecTabTest {
protected:
    void rename_face_5() {
        spec_tab_page& p = page();
        platform::simulate_tab_choice(p.PageControl4, p.FaceListSheet.page_index());
        click_line(p.ListBox10, 4);
        type(p.Edit84, "F5");
        // The symbol is taken when its edit is left, so the next field is clicked without changing
        // anything in it.
        platform::simulate_click(p.Edit85);
    }
    static constexpr const char* renamed = " 5.F5      ";
};

TEST_F(RenamedWallFace, ItsChoiceFollowsAPageSwitch) {
    rename_face_5();
    spec_tab_page& p = page();
    EXPECT_EQ(p.ListBox10.item(4), renamed);
    // The face list already shows the new symbol but the choice still has the old line. Leaving an
    // edit does not refill the choices of the other page.
    EXPECT_EQ(p.ListBox4.item(5), " 5.        ");
    // A page switch refills the choices, so the designer does not get to see the old line.
    platform::simulate_tab_choice(p.PageControl4, p.SpecListSheet.page_index());
    EXPECT_EQ(p.ListBox4.item(5), renamed);
}

TEST_F(RenamedWallFace, ItsChoiceFollowsTheNextFaceClicked) {
    rename_face_5();
    // Going to another face refills them as well, even though the construction page is not shown
    // at that moment.
    click_line(page().ListBox10, 5);
    EXPECT_EQ(page().ListBox4.item(5), renamed);
}

class CapacityEntries : public SpecTabTest {
protected:
    void show_wall_boards() {
        spec_tab_page& p = page();
        platform::simulate_tab_choice(p.PageControl4, p.CapacitySheet.page_index());
    }
    // A reference into the model, so every call reads the value as it was last stored. It belongs
    // to the first wall board, which is the entry selected at the start.
    const float& correction() { return vkcom.spec_tables.wall_board_capacity_specs[0].capacity_reals[15]; }
};

TEST_F(CapacityEntries, ANamedEntryIsListedAndOfferedAtOnce) {
    show_wall_boards();
    spec_tab_page& p = page();
    type(p.Edit117, "合板9mm");
    type(p.ComboBox48, "0.5");
    click_line(p.ListBox16, 0);
    EXPECT_EQ(p.ListBox16.item(0), " 1.合板9mm ");
    // The construction page offers the entry at once, one item further down because item 0 means
    // no choice.
    EXPECT_EQ(p.ComboBox50.item(1), " 1.合板9mm ");
    EXPECT_EQ(correction(), 0.5f);
    EXPECT_EQ(p.ComboBox48.text(), "0.5");
}

TEST_F(CapacityEntries, TheCorrectionIsKeptAsOneMinusTheFactor) {
    show_wall_boards();
    spec_tab_page& p = page();
    // The model keeps 1 - factor: "1" gives 0, and "0.8" gives 0.2. An empty text counts as 0, is
    // stored as 1 and shown again as "0".
    const struct {
        const char* typed;
        float stored;
        const char* shown;
    } cases[] = {{"1", 0.0f, "1"}, {"", 1.0f, "0"}, {"0.8", 0.2f, "0.8"}};
    for (const auto& c : cases) {
        type(p.ComboBox48, c.typed);
        // The factor is read when the combo box is left, and its text is rewritten from the stored
        // value at the same time. That is how the empty text turns into "0".
        platform::simulate_click(p.Edit117);
        EXPECT_FLOAT_EQ(correction(), c.stored) << c.typed;
        EXPECT_EQ(p.ComboBox48.text(), c.shown) << c.typed;
    }
}

TEST_F(CapacityEntries, AnUnchosenCapacityLeavesTheConstructionsEntry) {
    spec_tab_page& p = page();
    // Set in the model without loading the page. The 3 can therefore only survive if the store
    // passes over a combo box that shows no item.
    vkcom.wall_floor_spec_tables.wall_spec_list[0].ints[10] = 3;
    // The three ways in which this page stores a construction. Each has to treat an index of -1 as
    // "leave the entry alone" and not write it or 0.
    const std::function<void()> stores[] = {[&] { p.Label368Click(); }, [&] { p.store_first_part(); },
                                            [&] { p.store_second_part(); }};
    for (const std::function<void()>& store : stores) {
        // Repeated for each store, since the store before may have changed what the combo box
        // shows.
        p.ComboBox50.set_item_index(-1);
        store();
        EXPECT_EQ(vkcom.wall_floor_spec_tables.wall_spec_list[0].ints[10], 3);
    }
}

// The curve typed in its form is taken by 入力終了; Esc and the close box leave it as it was.
TEST_F(CapacityEntries, TheSkeletonCurveIsEditedInItsForm) {
    // The fixture creates the text input but not this form, so the test makes it and frees it at
    // the end.
    platform::create_form(Kokyo1);
    float* curve = vkcom.spec_tables.wall_board_capacity_specs[0].capacity_reals;
    show_wall_boards();
    spec_tab_page& p = page();
    type(p.Edit117, "合板9mm");
    enum class closing { done_button, close_box, escape_key };
    for (const closing way : {closing::close_box, closing::escape_key, closing::done_button}) {
        // Every round starts from the same curve, 0.5 times the index, so the 12.5 taken in one
        // round could not pass for the result of another. Point 2 starts at 1.0 and point 3 at
        // 1.5.
        for (int k = 0; k < skeleton_curve_points; ++k) curve[k] = 0.5f * k;
        // The script has to be in place before the button is clicked further down, because that
        // click does not return until the form is closed. The lambda runs while the form is open.
        platform::script_modal_form("標準骨格曲線の入力", platform::modal_none, [way](platform::Form& form) {
            TKokyo1& curve_form = static_cast<TKokyo1&>(form);
            EXPECT_EQ(curve_form.Label2.caption(), "合板9mm");
            // Row 0 of the grid is not a point: row 4 shows point 3, which is 0.5 x 3 = 1.5. The
            // edit of row 3 below therefore changes curve[2].
            EXPECT_EQ(curve_form.HKKStringGrid1.cell(1, 4), "1.5");
            EXPECT_EQ(curve_form.HKKStringGrid1.column(), 1);
            EXPECT_EQ(curve_form.HKKStringGrid1.row(), 1);
            curve_form.HKKStringGrid1.set_cell(1, 3, "12.5");
            // All three ways close the form after the same edit, so any difference in the curve
            // comes from the way it was closed. 27 is the key code of Esc.
            if (way == closing::done_button)
                platform::simulate_click(curve_form.Button4);
            else if (way == closing::close_box)
                platform::simulate_close_box(form);
            else
                platform::simulate_key(form, 27);
        });
        platform::simulate_click(p.Button14);
        EXPECT_EQ(curve[2], way == closing::done_button ? 12.5f : 1.0f) << static_cast<int>(way);
        // The neighbouring point keeps its value in all three rounds, so taking the curve does not
        // shift the rows.
        EXPECT_EQ(curve[3], 1.5f);
    }
    platform::free_form(Kokyo1);
}

// Board 2 typed in and its section values computed by the button.
TEST_F(SpecTabTest, TheSectionValuesOfABoardAreComputedFromItsNails) {
    spec_tab_page& p = page();
    platform::simulate_tab_choice(p.PageControl4, p.BoardListSheet.page_index());
    click_line(p.ListBox13, 1);
    // Just the two sides, the nail pitch and the arrangement are given. The stud pitch and the
    // distances stay 0 as in an empty entry.
    type(p.Edit91, "200");
    type(p.Edit92, "200");
    type(p.Edit94, "100");
    p.RadioGroup16.set_item_index(1);
    // The click also leaves Edit94, so the pitch typed last is part of the calculation. The
    // results appear in the edits as rounded texts.
    platform::simulate_click(p.Button10);
    EXPECT_EQ(p.Edit95.text(), "0.75");
    EXPECT_EQ(p.Edit96.text(), "0.106");
    EXPECT_EQ(p.Edit97.text(), "1.038");
}

TEST(BoardSectionValues, TakeTheSidesInTheOrderOfTheBoard) {
    // This test runs without the fixture and its form, so it clears the model itself. It calls the
    // calculation on the entry directly.
    reset_model(false);
    spec_list_entry& board = vkcom.wall_floor_spec_tables.board_list[3];
    board.ints[0] = 1;
    // The board is given in millimetres, while calc_nail_array_coefficients below gets
    // centimetres: 910 becomes 91, the stud pitch 455 becomes 45.5, the nail pitch 150 becomes 15
    // and the distances 15 become 1.5.
    board.floats[0] = 910;
    board.floats[1] = 1820;
    board.floats[2] = 455;
    board.floats[3] = 150;
    board.floats[7] = 15;
    board.floats[9] = 15;
    // Orientation 1 takes the longer side of this board, floats[1] = 1820, as the width and
    // floats[0] as the height. Orientation 0 takes them the other way round.
    for (const auto& [orientation, width, height] : {std::tuple{1, 182.0f, 91.0f}, std::tuple{0, 91.0f, 182.0f}}) {
        board.ints[3] = orientation;
        store_board_section_values(3);
        nail_array_coefficients expected;
        // The expected values come from the same function the store relies on, so this checks
        // which numbers are passed, in which unit and order, and not the formula. That is why
        // exact equality can be asked for.
        calc_nail_array_coefficients(1, width, height, 15.0f, 45.5f, 1.5f, 1.5f, expected);
        EXPECT_EQ(board.floats[4], expected.ixy) << orientation;
        EXPECT_EQ(board.floats[5], expected.zxy) << orientation;
        EXPECT_EQ(board.floats[6], expected.cxy) << orientation;
    }
}

}  // namespace
}  // namespace vk_test

namespace vk_test {
namespace {

// The prompts are scripted with these full texts, so a change of wording in the program has to be
// made here too.
constexpr const char* board_question =
    "既存の面材リストの標準値用ファイルが現在の面材リストの内容に書き換えられます！よろしいですか？";
constexpr const char* wall_face_question =
    "既存の壁面リストの標準値用ファイルが現在の壁面リストの内容に書き換えられます！よろしいですか？";
constexpr const char* floor_face_question =
    "既存の床面リストの標準値用ファイルが現在の床面リストの内容に書き換えられます！よろしいですか？";
constexpr const char* wall_spec_question =
    "既存の壁仕様リストの標準値用ファイルが現在の壁仕様リストの内容に書き換えられます！よろしいですか？";
constexpr const char* floor_spec_question =
    "既存の床仕様リストの標準値用ファイルが現在の床仕様リストの内容に書き換えられます！よろしいですか？";

struct default_files_case {
    const char* name;
    const char* button;
    bool floor_kind;
    // 0 answers No. The order is that in which the program asks, and a list that ends early means
    // that no further question comes.
    std::vector<std::pair<const char*, int>> questions;  // question, answer (1 Yes, 2 Esc)
    // Files that must exist afterwards. The test also requires that the rest of the five names do
    // not exist.
    std::vector<const char*> written;
};

class DefaultFiles : public SpecTabTest, public ::testing::WithParamInterface<default_files_case> {};

const char* const default_file_names[] = {"KABESIYM.TXT", "KABEMENM.TXT", "MENZAIM.TXT", "YUKASIYM.TXT",
                                          "YUKAMENM.TXT"};

CASE_TEST(DefaultFiles, AreWrittenAfterYes) {
    const default_files_case& c = GetParam();
    spec_tab_page& p = page();
    // Both tabs are switched, since the button for all lists takes the constructions from one and
    // the faces from the other.
    if (c.floor_kind) {
        p.TabControl1.set_tab_index(1);
        p.TabControl2.set_tab_index(1);
    }
    // All answers are queued before the click, because the questions come up while the click is
    // being handled.
    for (const auto& [question, answer] : c.questions) platform::script_prompt(platform::PromptKind::yes_no, question, answer);
    platform::simulate_click(*form().find_component(c.button));
    for (const char* name : default_file_names) {
        // The names are compared as strings. Comparing the pointers would depend on where the
        // literals are stored.
        const bool expected = std::find_if(c.written.begin(), c.written.end(), [&](const char* written) {
                                  return std::string(written) == name;
                              }) != c.written.end();
        // The fixture makes its temporary folder the start folder, so the folder is empty at first
        // and a file found there was written by this click.
        EXPECT_EQ(platform::file_exists(folder.file(name)), expected) << name;
    }
}

// Button17 asks about the constructions, then the faces, then the boards. No to the constructions
// ends the command, but No to the faces only skips that file and the boards are still asked about.
// Button16 asks about the faces alone and Button15 about the boards alone. The floor kind changes
// the questions and files of the first two lists but not of the boards.
CASE_TABLE(
    Buttons, DefaultFiles,
    vk_test::case_list(
        default_files_case{"AllWallLists",
                           "Button17",
                           false,
                           {{wall_spec_question, 1}, {wall_face_question, 1}, {board_question, 1}},
                           {"KABESIYM.TXT", "KABEMENM.TXT", "MENZAIM.TXT"}},
        default_files_case{
            "NoToTheConstructions", "Button17", false, {{wall_spec_question, 0}}, {}},
        default_files_case{"WallFacesKept",
                           "Button17",
                           false,
                           {{wall_spec_question, 1}, {wall_face_question, 0}, {board_question, 1}},
                           {"KABESIYM.TXT", "MENZAIM.TXT"}},
        // Esc abandons the command: the boards are not asked about.
        default_files_case{"EscAtTheWallFacesEndsTheCommand",
                           "Button17",
                           false,
                           {{wall_spec_question, 1}, {wall_face_question, 2}},
                           {"KABESIYM.TXT"}},
        default_files_case{
            "EscAtTheConstructions", "Button17", false, {{wall_spec_question, 2}}, {}},
        default_files_case{
            "FloorListsWithoutBoards",
            "Button17",
            true,
            {{floor_spec_question, 1}, {floor_face_question, 1}, {board_question, 0}},
            {"YUKASIYM.TXT", "YUKAMENM.TXT"}},
        default_files_case{"NoToTheFloorFaces", "Button16", true, {{floor_face_question, 0}}, {}},
        default_files_case{"Boards", "Button15", false, {{board_question, 1}}, {"MENZAIM.TXT"}}),
    [](const ::testing::TestParamInfo<default_files_case>& info) {
        return std::string(info.param.name);
    });

TEST_F(SpecTabTest, DefaultListsComeBackInANewProject) {
    // One field in each of the three lists, each in another entry and of another kind, so a file
    // that loses texts, numbers or positions is noticed.
    std::strcpy(vkcom.wall_floor_spec_tables.wall_spec_list[0].texts[1], "W1");
    vkcom.wall_floor_spec_tables.wall_face_list[1].floats[0] = 12.0f;
    std::strcpy(vkcom.wall_floor_spec_tables.board_list[2].texts[0], "構造用合板");
    // The page has to show the new values before the button is clicked, otherwise storing the page
    // could put the old, empty texts back into the model.
    page().show_lists();
    // A copy of the whole area and not a reference, because the model is cleared below.
    const wall_floor_spec_tables_area lists = vkcom.wall_floor_spec_tables;
    for (const char* question : {wall_spec_question, wall_face_question, board_question})
        platform::script_prompt(platform::PromptKind::yes_no, question, 1);
    platform::simulate_click(page().Button17);
    // Clears the lists first, so what is compared afterwards can only have been read from the
    // files by set_new_project_defaults.
    reset_model(false);
    set_new_project_defaults();
    // The comparison is byte by byte over the list, so the empty entries have to come back empty
    // and the bytes behind the end of a text have to agree as well.
    for (const auto& [loaded, saved] : {std::pair{vkcom.wall_floor_spec_tables.wall_spec_list, lists.wall_spec_list},
                                        std::pair{vkcom.wall_floor_spec_tables.wall_face_list, lists.wall_face_list},
                                        std::pair{vkcom.wall_floor_spec_tables.board_list, lists.board_list}})
        EXPECT_EQ(std::memcmp(loaded, saved, sizeof lists.wall_spec_list), 0);
}

TEST_F(SpecTabTest, AFailedDefaultFileIsToldAndTheOthersStillWritten) {
    // A folder of the same name makes opening the file for writing fail. The assertion makes sure
    // that the obstacle is really there.
    ASSERT_TRUE(std::filesystem::create_directory(folder.file("KABESIYM.TXT")));
    platform::script_prompt(platform::PromptKind::yes_no, wall_spec_question, 1);
    // The message stands between the first and the second question: the failure is told at once,
    // before the faces are asked about. Unlike No to the constructions, it does not end the
    // command.
    platform::script_prompt(platform::PromptKind::confirm_box, "データの書き込みに失敗しました[KABESIYM.TXT]");
    for (const char* question : {wall_face_question, board_question})
        platform::script_prompt(platform::PromptKind::yes_no, question, 1);
    platform::simulate_click(page().Button17);
    EXPECT_TRUE(platform::file_exists(folder.file("KABEMENM.TXT")));
    EXPECT_TRUE(platform::file_exists(folder.file("MENZAIM.TXT")));
}

}  // namespace
}  // namespace vk_test

namespace vk_test {
namespace {

// Pictures of every page at the size of a maximised text input on a desktop, kept in the
// build folder to look at.
TEST_F(FirstWallConstruction, EveryPageIsPictured) {
    type_all();
    spec_tab_page& p = page();
    // The path is a prefix for the file names. The program's folder is used and not the temporary
    // one, so that the pictures remain after the test.
    const std::string folder_path = platform::program_folder() + "/spec_tab_";
    const auto grab = [&](const char* name) {
        // Checks that the picture could be written. What it shows is left to the eye.
        EXPECT_TRUE(form().grab_to_png(folder_path + name + ".png")) << name;
    };
    grab("wall_constructions");
    // The steps build on each other: each picture is taken in the state the one before left, so
    // moving a step changes the pictures after it.
    platform::simulate_tab_choice(p.TabControl2, 1);
    grab("floor_constructions");
    platform::simulate_tab_choice(p.PageControl4, p.FaceListSheet.page_index());
    p.RadioGroup23.set_item_index(1);
    grab("between_post_face");
    platform::simulate_tab_choice(p.TabControl1, 1);
    // Set again after the tab choice, because the radio group now shows the floor face's own value
    // and its item 1 stands for joists.
    p.RadioGroup23.set_item_index(1);
    grab("floor_face");
    p.RadioGroup17.set_item_index(1);
    grab("roof_face");
    platform::simulate_tab_choice(p.PageControl4, p.BoardListSheet.page_index());
    grab("boards");
    platform::simulate_tab_choice(p.PageControl4, p.CapacitySheet.page_index());
    grab("wall_board_capacities");
}

}  // namespace
}  // namespace vk_test
