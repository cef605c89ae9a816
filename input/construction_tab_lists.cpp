// The numbered lines of the construction-list tab's lists and choices, and the loads and
// stores of one entry through the page's binding table.
#include "input/construction_tab.h"

#include "model/building_model.h"
#include "model/field_text.h"
#include "platform/text.h"

#include <string>
#include <vector>

namespace {

// Item 0 of every choice that refers to another list.
const char* const no_choice = " 0.選択無し";

// "%2d.%-7s%-s ": the number, the symbol (text 1) and the text (text 0) of each entry.
std::vector<std::string> entry_lines(const spec_list_entry* list) {
    std::vector<std::string> lines;
    // Blank entries get a line too, so line i of the list is always entry i of the table and a
    // list index can be used as a table index.
    for (int i = 0; i < spec_list_written_entries; ++i) {
        const spec_list_entry& entry = list[i];
        // Padding fills a symbol up to 7 bytes but does not cut a longer one. Entry 0 with symbol
        // "A1" and text "abc" gives " 1.A1     abc ".
        lines.push_back(platform::format_text("%2d.%-7s%-s ", i + 1,
                                              field_text(entry.texts[1]).c_str(),
                                              field_text(entry.texts[0]).c_str()));
    }
    return lines;
}

// Shared by the two capacity tables, whose records keep their name in different fields: name_of
// fetches it. With trailing_blank one more blank follows the padded name.
template <class Record>
std::vector<std::string> capacity_lines(const Record* table, int count, bool trailing_blank,
                                        std::string (*name_of)(const Record&)) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.push_back(platform::format_text(trailing_blank ? "%2d.%-7s " : "%2d.%-7s", i + 1,
                                              name_of(table[i]).c_str()));
    return lines;
}

std::vector<std::string> capacity_lines(bool braces, bool trailing_blank) {
    spec_tables_area& tables = vkcom.spec_tables;
    // The record type is spelled out because it cannot be deduced from a lambda passed for
    // name_of; once it is given, the lambda converts to the function pointer.
    if (braces)
        return capacity_lines<brace_capacity_record>(
            tables.brace_capacity_specs, brace_spec_count, trailing_blank,
            [](const brace_capacity_record& r) { return field_text(r.description); });
    return capacity_lines<wall_face_capacity_record>(
        tables.wall_board_capacity_specs, wall_face_capacity_count, trailing_blank,
        [](const wall_face_capacity_record& r) { return field_text(r.name); });
}

// Puts the entry for no choice in front, so table entry i becomes item i + 1. The printed numbers
// already start at 1 and therefore equal the item index in a choice.
std::vector<std::string> with_no_choice(std::vector<std::string> lines) {
    lines.insert(lines.begin(), no_choice);
    return lines;
}

// Also turns away the negative index of a list in which nothing is selected.
bool in_list(int index) { return index >= 0 && index < spec_list_written_entries; }

}  // namespace

// Tab 1 means floors; any other index, a negative one included, counts as walls. The spec page and
// the face page have separate tabs and can show different kinds.
bool spec_tab_page::spec_floor_kind() const { return TabControl2.tab_index() == 1; }
bool spec_tab_page::face_floor_kind() const { return TabControl1.tab_index() == 1; }

// Follows the tab at the moment of the call. A store made after the tab has changed would write
// into the other kind's list.
spec_list_entry* spec_tab_page::spec_list() const {
    wall_floor_spec_tables_area& lists = vkcom.wall_floor_spec_tables;
    return spec_floor_kind() ? lists.floor_spec_list : lists.wall_spec_list;
}

spec_list_entry* spec_tab_page::face_list_of(bool floor_kind) const {
    wall_floor_spec_tables_area& lists = vkcom.wall_floor_spec_tables;
    return floor_kind ? lists.floor_face_list : lists.wall_face_list;
}

spec_list_entry* spec_tab_page::face_list() const { return face_list_of(face_floor_kind()); }

void spec_tab_page::fill_spec_lines() { ListBox2.set_items(entry_lines(spec_list())); }
void spec_tab_page::fill_face_lines() { ListBox10.set_items(entry_lines(face_list())); }

void spec_tab_page::fill_board_lines() {
    ListBox13.set_items(entry_lines(vkcom.wall_floor_spec_tables.board_list));
}

// The faces offered follow the tab of the spec page, not that of the face page, so they have to be
// filled again when the spec page's kind changes.
void spec_tab_page::fill_face_choices() {
    const std::vector<std::string> lines = with_no_choice(entry_lines(face_list_of(spec_floor_kind())));
    ListBox3.set_items(lines);
    ListBox4.set_items(lines);
}

void spec_tab_page::fill_board_choices() {
    const std::vector<std::string> lines =
        with_no_choice(entry_lines(vkcom.wall_floor_spec_tables.board_list));
    for (platform::ListBox* board : {&ListBox11, &ListBox12, &ListBox14}) board->set_items(lines);
}

void spec_tab_page::fill_capacity_lines(bool braces) {
    (braces ? ListBox17 : ListBox16).set_items(capacity_lines(braces, true));
}

// Braces have one choice, boards have two, one for each face, filled with the same lines.
void spec_tab_page::fill_capacity_choices(bool braces, bool trailing_blank) {
    const std::vector<std::string> lines = with_no_choice(capacity_lines(braces, trailing_blank));
    if (braces) {
        ComboBox52.set_items(lines);
        return;
    }
    ComboBox50.set_items(lines);
    ComboBox51.set_items(lines);
}

// Load and store go through the same binding table, so a field returns to the place it was read
// from. An index outside the list leaves the record untouched.
void spec_tab_page::store_spec_entry(int index) {
    if (in_list(index)) store_spec_fields(spec_bindings_, spec_floor_kind(), record_fields(spec_list()[index]));
}

void spec_tab_page::load_spec_entry(int index) {
    if (in_list(index)) load_spec_fields(spec_bindings_, spec_floor_kind(), record_fields(spec_list()[index]));
}

void spec_tab_page::store_face_entry(int index) {
    if (in_list(index)) store_spec_fields(face_bindings_, face_floor_kind(), record_fields(face_list()[index]));
}

void spec_tab_page::load_face_entry(int index) {
    if (!in_list(index)) return;
    load_spec_fields(face_bindings_, face_floor_kind(), record_fields(face_list()[index]));
    // These two come after the load so that they work on the values of this entry and not on those
    // of the one shown before.
    apply_face_visibility();
    RadioGroup31Click();
}

// There is one board list for walls and floors alike, so the kind passed on is fixed at false.
void spec_tab_page::store_board_entry(int index) {
    if (in_list(index))
        store_spec_fields(board_bindings_, false, record_fields(vkcom.wall_floor_spec_tables.board_list[index]));
}

void spec_tab_page::load_board_entry(int index) {
    if (in_list(index))
        load_spec_fields(board_bindings_, false, record_fields(vkcom.wall_floor_spec_tables.board_list[index]));
}

// Each table is checked against its own count, as the two may differ in length. The index is that
// of the table, from 0, not the item number of a choice.
void spec_tab_page::store_capacity_entry(bool braces, int index) {
    spec_tables_area& tables = vkcom.spec_tables;
    if (braces && index >= 0 && index < brace_spec_count)
        store_spec_fields(brace_capacity_bindings_, false, record_fields(tables.brace_capacity_specs[index]));
    if (!braces && index >= 0 && index < wall_face_capacity_count)
        store_spec_fields(board_capacity_bindings_, false, record_fields(tables.wall_board_capacity_specs[index]));
}

void spec_tab_page::load_capacity_entry(bool braces, int index) {
    spec_tables_area& tables = vkcom.spec_tables;
    if (braces && index >= 0 && index < brace_spec_count)
        load_spec_fields(brace_capacity_bindings_, false, record_fields(tables.brace_capacity_specs[index]));
    if (!braces && index >= 0 && index < wall_face_capacity_count)
        load_spec_fields(board_capacity_bindings_, false, record_fields(tables.wall_board_capacity_specs[index]));
}
