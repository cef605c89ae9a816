// The page "荷重": the loads grid with the dead-load lines of the load kinds, the live-load
// choices and outdoor switches, and the buttons of the dead-load master list.
#include "input/loads_page.h"

#include "input/choice_bindings.h"
#include "input/dead_loads.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/building_value_ranges.h"
#include "model/field_text.h"
#include "model/load_material_sections.h"
#include "model/project_stream.h"
#include "model/text_numbers.h"
#include "output/field_bindings.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"

#include <cmath>
#include <string>

namespace {

// Caption, name and total take columns 0 to 2, six pairs of item name and value 3 to 14, and the
// three additional live loads 15 to 17. The 29 rows are one heading row and 28 load kinds.
constexpr int grid_columns = 18;
constexpr int grid_rows = 29;
constexpr int name_column = 1;
constexpr int total_column = 2;
constexpr int first_item_column = 3;    // names in 3, 5, ..., 13, values after them
constexpr int first_extra_column = 15;  // the three additional live loads

// The load kind and caption of each grid row from row 1.
struct grid_row {
    int kind;
    const char* caption;
};
// Row r is entry r - 1, so row 3 shows kind 20. Each kind from 0 to 27 appears once, so no two
// rows write the same finish line. The order here is only that of the screen; the model is always
// indexed by `kind`.
constexpr grid_row grid_rows_table[grid_rows - 1] = {
    {3, "屋根"},      {4, "天井"},      {20, "PH階床"},   {2, "３階床"},    {1, "２階床"},
    {0, "１階床"},    {21, "内壁PH階"}, {7, "内壁３階"},  {6, "内壁２階"},  {5, "内壁１階"},
    {22, "外壁PH階"}, {10, "外壁３階"}, {9, "外壁２階"},  {8, "外壁１階"},  {11, "その他１"},
    {12, "その他２"}, {13, "その他３"}, {14, "その他４"}, {15, "その他５"}, {16, "その他６"},
    {17, "その他７"}, {18, "その他８"}, {19, "その他９"}, {23, "壁１"},     {24, "壁２"},
    {25, "壁３"},     {26, "壁４"},     {27, "壁５"}};

const char* const extra_live_load_heads[3] = {"積載追加床用", "積載追加柱梁用", "積載追加地震用"};


// The dead-load master list: one ready-made dead-load line a text line.
std::string master_list_path() {
    return platform::start_folder() + "/Kjsel.txt";
}

const char* const no_selection_message = "リストが選択されていません";
const char* const bad_row_message = "入力中の行が不正です";

// A value too small to matter shows as an empty cell; one that is no number shows as such.
std::string value_cell(float value) {
    // The limit is 0.000001 either side of zero. typed_row compares cells with this same form, so
    // both must go on using this function, or untouched cells would look typed over.
    return std::fabs(value) < 0.000001f ? std::string() : float_to_text(value);
}

// The ASCII form of a number typed, without the blanks around it and without a plus sign,
// which a finish line does not hold.
std::string trimmed_number_text(const std::string& text) {
    // The blanks go before the sign is looked at, so " +340 " becomes "+340" and then "340". Only
    // one leading plus is removed, and an empty text stays empty.
    std::string ascii = ascii_number_text(text);
    trim_text(ascii);
    if (!ascii.empty() && ascii[0] == '+') ascii.erase(0, 1);
    return ascii;
}

// Turns the slot's value into the position in RadioGroup3, whose order differs: 0 is 居室 at
// position 2, 4 is 居室の1/2 at position 1, and all other values show as 積載なし at position 0.
int roof_item_of_row(int row) {
    if (row == 0) return 2;
    if (row == 4) return 1;
    return 0;
}

}  // namespace

// The order of both lists is part of the data format: choice k belongs to the k-th further
// live-load slot and box k to outdoor flag k. Moving an entry would tie a control to another
// storey's or room's value. The steps are filled in last, once the controls have their items.
loads_page::loads_page(TTinp& owner)
    : form(owner),
      sheet(owner.TabSheet4),
      other_choices_{&ComboBox35, &ComboBox36, &ComboBox38, &ComboBox39, &ComboBox40,
                     &ComboBox41, &ComboBox42, &ComboBox43, &ComboBox44, &ComboBox45},
      outdoor_boxes_{&CheckBox1,  &CheckBox2,  &CheckBox42, &CheckBox43, &CheckBox44,
                     &CheckBox45, &CheckBox46, &CheckBox47, &CheckBox48} {
    set_items();
    lay_out();
    bind_events();
    fill_steps();
}

void loads_page::set_items() {
    StringGrid3.set_column_count(grid_columns);
    StringGrid3.set_row_count(grid_rows);
    StringGrid3.set_editing(true);
    RadioGroup3.set_items({"積載なし", "居室の1/2", "居室"});
    for (platform::RadioGroup* floor : {&RadioGroup7, &RadioGroup6, &RadioGroup4})
        floor->set_items({"居室", "事務室", "店舗"});
    // The position of an item matters, not only its text: the roof's slot uses the same numbering,
    // where 0 is 居室 and 4 is 居室の1/2, as roof_item_of_row reads it.
    for (platform::ComboBox* choice : other_choices_)
        choice->set_items({"居室", "事務室", "店舗", "積載なし", "居室の1/2"});
}

void loads_page::lay_out() {
    StringGrid3.set_bounds(8, 8, 900, 300);
    RadioGroup3.set_bounds(8, 316, 110, 84);
    RadioGroup7.set_bounds(124, 316, 90, 84);
    RadioGroup6.set_bounds(220, 316, 90, 84);
    RadioGroup4.set_bounds(316, 316, 90, 84);
    OtherGroup.set_bounds(8, 406, 450, 150);
    platform::Label* const labels[] = {
        &OtherLabel1, &OtherLabel2, &OtherLabel3, &OtherLabel4, &OtherLabel5,
        &OtherLabel6, &OtherLabel7, &OtherLabel8, &OtherLabel9, &PenthouseFloorLabel};
    for (int k = 0; k < 10; ++k) {
        // Two columns of five: k = 7 lands in the right column, third line, at left 226 and top 20
        // + 2 * 25 = 70. The tenth choice, the penthouse floor, has no outdoor box, hence the
        // check on k below.
        const int left = k < 5 ? 8 : 226, top = 20 + (k % 5) * 25;
        labels[k]->set_bounds(left, top + 3, 60, 16);
        other_choices_[k]->set_bounds(left + 62, top, 90, 21);
        if (k < 9) outdoor_boxes_[k]->set_bounds(left + 158, top, 56, 20);
    }
    MasterLabel.set_bounds(470, 316, 200, 16);
    ListBox1.set_bounds(470, 334, 438, 190);
    Button5.set_bounds(470, 530, 100, 26);
    Button6.set_bounds(576, 530, 100, 26);
    Button8.set_bounds(682, 530, 110, 26);
    Button7.set_bounds(798, 530, 110, 26);
}

void loads_page::bind_events() {
    Button5.on_click = [this] { Button5Click(); };
    Button6.on_click = [this] { Button6Click(); };
    Button7.on_click = [this] { Button7Click(); };
    Button8.on_click = [this] { Button8Click(); };
}

void loads_page::fill_steps() {
    form.steps.create.dead_load_master = [this] { read_master_list(); };
    form.steps.create.dead_load_grid_heads = [this] { set_grid_heads(); };
    text_input_load_steps& load = form.steps.load;
    load.dead_load_lines = [this] { evaluate_dead_loads(); };
    load.live_loads = [this] { load_live_loads(); };
    load.outdoor_flags = [this] { load_outdoor_flags(); };
    text_input_store_steps& store = form.steps.store;
    store.live_loads = [this] { store_live_loads(); };
    store.outdoor_flags = [this] { store_outdoor_flags(); };
    // All rows are stored before anything is evaluated, because evaluating refills every cell from
    // the model. Done between rows, it would wipe what was typed in the rows still to come. For
    // the same reason a row that was refused shows the model's values again afterwards.
    store.dead_load_lines = [this] {
        store_grid();
        evaluate_dead_loads();
    };
}

void loads_page::read_master_list() {
    ListBox1.set_items(platform::read_text_lines(master_list_path()));
    // Chooses the first line so that the buttons that need a choice work at once; an empty list
    // stays without one.
    if (ListBox1.item_count() > 0) ListBox1.set_item_index(0);
}

void loads_page::set_grid_heads() {
    StringGrid3.set_cell(0, 0, "固定荷重");
    StringGrid3.set_cell(name_column, 0, "名称");
    StringGrid3.set_cell(total_column, 0, "計N/m2");
    // Item 5, the last, has its name in column 13 and its value in 14. These heads are more than
    // decoration: typed_row puts them together into the name of the field it reads.
    for (int item = 0; item < 6; ++item) {
        StringGrid3.set_cell(first_item_column + 2 * item, 0, "荷重名" + std::to_string(item + 1));
        StringGrid3.set_cell(first_item_column + 2 * item + 1, 0, "N/m2");
    }
    for (int k = 0; k < 3; ++k)
        StringGrid3.set_cell(first_extra_column + k, 0, extra_live_load_heads[k]);
    for (int row = 1; row < grid_rows; ++row)
        StringGrid3.set_cell(0, row, grid_rows_table[row - 1].caption);
    StringGrid3.set_default_column_width(48);
    StringGrid3.set_column_width(0, 72);
    StringGrid3.set_column_width(name_column, 110);
    for (int item = 0; item < 6; ++item)
        StringGrid3.set_column_width(first_item_column + 2 * item, 96);
    for (int k = 0; k < 3; ++k) StringGrid3.set_column_width(first_extra_column + k, 96);
    // Puts the cursor on the first entry row, so current_kind has a valid row from the start.
    StringGrid3.set_current(name_column, 1);
}

void loads_page::evaluate_dead_loads() {
    // Evaluation comes first, since fill_grid shows the names, totals and values held in the kind
    // records.
    evaluate_dead_load_kinds();
    fill_grid();
}

void loads_page::fill_grid() {
    for (int row = 1; row < grid_rows; ++row) {
        // Cells and kind records agree after this. typed_row relies on it to tell typed numbers
        // from shown ones, so a change to the records needs a refill of the grid.
        const load_kind_record& kind = vkcom.kkjv[grid_rows_table[row - 1].kind];
        StringGrid3.set_cell(name_column, row, kind.load_name);
        StringGrid3.set_cell(total_column, row, float_to_text(kind.tval));
        for (int item = 0; item < 6; ++item) {
            StringGrid3.set_cell(first_item_column + 2 * item, row, kind.item_names[item]);
            StringGrid3.set_cell(first_item_column + 2 * item + 1, row,
                                 value_cell(kind.item_values[item]));
        }
        for (int k = 0; k < 3; ++k)
            StringGrid3.set_cell(first_extra_column + k, row, value_cell(kind.extra_live_loads[k]));
    }
}

// Takes the cells as they stand, unchecked; typed_row then checks and tidies the numbers in the
// same texts. The names pass through without a check.
dead_load_row loads_page::row_texts(int row) const {
    dead_load_row texts;
    texts.name = StringGrid3.cell(name_column, row);
    texts.total = StringGrid3.cell(total_column, row);
    for (int item = 0; item < 6; ++item) {
        texts.item_names[item] = StringGrid3.cell(first_item_column + 2 * item, row);
        texts.item_values[item] = StringGrid3.cell(first_item_column + 2 * item + 1, row);
    }
    for (int k = 0; k < 3; ++k)
        texts.extra_live_loads[k] = StringGrid3.cell(first_extra_column + k, row);
    return texts;
}

bool loads_page::typed_row(int row, dead_load_row& texts) const {
    const load_kind_record& kind = vkcom.kkjv[grid_rows_table[row - 1].kind];
    // A number is read only where it was typed over what the grid showed; its field is named
    // by the row and the heads above it ("屋根 荷重名1 N/m2").
    auto typed = [&](std::string& text, const std::string& shown, int column) {
        // Text equal to what the grid showed is taken unread, so a value already in the model is
        // not refused for its range just because its row is stored again.
        if (text == shown) return true;
        std::string name = std::string(grid_rows_table[row - 1].caption) + " ";
        // Only the value columns, 4 to 14, put the item's head in front. The total of the roof is
        // named "屋根 計N/m2" and its first additional load "屋根 積載追加床用".
        if (column > first_item_column && column < first_extra_column)
            name += StringGrid3.cell(column - 1, 0) + " ";
        const std::optional<double> value =
            typed_value(text, name + StringGrid3.cell(column, 0), &area_load_range);
        // A cell of blanks stays as typed: it writes a bare code, which reads as 0.
        if (value && !trimmed_number_text(text).empty()) text = trimmed_number_text(text);
        return value.has_value();
    };
    // The first number that cannot be read ends the check, and the callers then drop the whole
    // row. Numbers ahead of it may already be tidied in `texts`, which is a copy, so neither grid
    // nor model is touched.
    if (!typed(texts.total, float_to_text(kind.tval), total_column)) return false;
    for (int item = 0; item < 6; ++item)
        if (!typed(texts.item_values[item], value_cell(kind.item_values[item]),
                   first_item_column + 2 * item + 1))
            return false;
    for (int k = 0; k < 3; ++k)
        if (!typed(texts.extra_live_loads[k], value_cell(kind.extra_live_loads[k]),
                   first_extra_column + k))
            return false;
    return true;
}

void loads_page::store_grid() {
    for (int row = 1; row < grid_rows; ++row) {
        dead_load_row texts = row_texts(row);
        // A row with a bad number keeps its former line in the model, while the rows after it are
        // still stored.
        if (typed_row(row, texts)) store_finish_line(row, compose_dead_load_line(texts));
    }
}

// True means that the model holds the line, whether just written or there before; false means it
// was refused with a message and the old line stays. Grid rows and lines from the master list both
// come through here.
bool loads_page::store_finish_line(int row, const std::string& line) {
    // A reference to the array, not a pointer, so that `sizeof held` stays 128 in the length check
    // and in store_text.
    char (&held)[128] = vkcom.dead_load_finishes[grid_rows_table[row - 1].kind];
    // Comes before the checks, so an unchanged line raises no message, even if it would not pass
    // them.
    if (line == field_text(held)) return true;
    const char* caption = grid_rows_table[row - 1].caption;
    // A line cut to its field would lose its total.
    if (line.size() >= sizeof held) {
        show_confirm_box(
            platform::format_text("[%s]の行が長すぎます。%dバイトまでで入力してください", caption,
                                  static_cast<int>(sizeof held - 1)));
        return false;
    }
    if (!finish_line_loads_readable(line)) {
        show_confirm_box(
            platform::format_text("[%s]の値が不正です。荷重は0～%gの範囲で入力してください",
                                  caption, heaviest_area_load));
        return false;
    }
    store_text(line, held);
    return true;
}

int loads_page::current_kind() const {
    const int row = StringGrid3.row();
    // The heading row and anything outside the table give -1, which the buttons report as a bad
    // row before they use the table.
    return row >= 1 && row < grid_rows ? grid_rows_table[row - 1].kind : -1;
}

bool loads_page::master_line_chosen() const {
    return ListBox1.item_index() >= 0;
}

void loads_page::load_live_loads() {
    const int* slots = vkcom.building_shape.live_load_kinds;
    RadioGroup3.set_item_index(roof_item_of_row(slots[roof_live_load_slot]));
    show_choice(RadioGroup7, slots[0]);
    show_choice(RadioGroup6, slots[1]);
    show_choice(RadioGroup4, slots[2]);
    for (int k = 0; k < further_live_load_slots; ++k)
        show_choice(*other_choices_[k], slots[first_further_live_load_slot + k]);
}

void loads_page::store_live_loads() {
    int* slots = vkcom.building_shape.live_load_kinds;
    const int roof_item = RadioGroup3.item_index();
    // With nothing chosen the position is negative; the slot then keeps its value and the table is
    // not read at -1.
    if (roof_item >= 0) slots[roof_live_load_slot] = roof_live_load_kinds[roof_item];
    store_choice(RadioGroup7, slots[0]);
    store_choice(RadioGroup6, slots[1]);
    store_choice(RadioGroup4, slots[2]);
    // Must pair choices and slots exactly as load_live_loads does, or a load followed by a store
    // would shuffle the rooms.
    for (int k = 0; k < further_live_load_slots; ++k)
        store_choice(*other_choices_[k], slots[first_further_live_load_slot + k]);
}

void loads_page::load_outdoor_flags() {
    for (int k = 0; k < 9; ++k)
        outdoor_boxes_[k]->set_checked(vkcom.building_shape.outdoor_load_flags[k] != 0);
}

void loads_page::store_outdoor_flags() {
    // A set flag is written as -1, while loading accepts any value but 0.
    for (int k = 0; k < 9; ++k)
        vkcom.building_shape.outdoor_load_flags[k] = outdoor_boxes_[k]->checked() ? -1 : 0;
}

void loads_page::Button5Click() {
    if (!master_line_chosen()) {
        show_confirm_box(no_selection_message);
        return;
    }
    const int kind = current_kind();
    if (kind < 0) {
        show_confirm_box(bad_row_message);
        return;
    }
    // Runs ahead of the question, so its effect stays even when the answer is no.
    form.Label82Click();
    const std::string caption = grid_rows_table[StringGrid3.row() - 1].caption;
    if (ask_yes_no("選択中のリストから[" + caption + "]へデータ入力しますか？") != 1) return;
    // The chosen line goes into the finish line as it stands, with the same length and load checks
    // as a typed row. The grid is evaluated and refilled only when the line was accepted.
    if (store_finish_line(StringGrid3.row(), ListBox1.item(ListBox1.item_index())))
        evaluate_dead_loads();
}

void loads_page::Button6Click() {
    // A choice is needed only while the list has lines, because it gives the place to insert at;
    // an empty list takes the new line without one.
    if (!master_line_chosen() && ListBox1.item_count() > 0) {
        show_confirm_box(no_selection_message);
        return;
    }
    if (current_kind() < 0) {
        show_confirm_box(bad_row_message);
        return;
    }
    if (ask_yes_no("現在入力中のデータをリストに追加しますか？") != 1) return;
    dead_load_row texts = row_texts(StringGrid3.row());
    // Uses the cells as typed, without storing them in the model. A number that cannot be read
    // ends the action with the list unchanged.
    if (!typed_row(StringGrid3.row(), texts)) return;
    const std::string line = compose_dead_load_list_line(texts);
    if (ListBox1.item_count() > 0) {
        const int chosen = ListBox1.item_index();
        // The new line takes the chosen position and pushes the chosen one down. Setting the same
        // index again leaves the new line selected.
        ListBox1.insert_item(chosen, line);
        ListBox1.set_item_index(chosen);
    } else {
        ListBox1.add_item(line);
        ListBox1.set_item_index(0);
    }
}

void loads_page::Button7Click() {
    if (ask_yes_no("ＨＤの荷重マスタを書き換えますか？") != 1) return;
    std::vector<std::string> lines;
    // The whole list replaces the file that read_master_list reads. Lines added or deleted with
    // the other buttons live only in the list box until this is done.
    for (int k = 0; k < ListBox1.item_count(); ++k) lines.push_back(ListBox1.item(k));
    if (!platform::write_text_lines(master_list_path(), lines))
        show_confirm_box("データの書き込みに失敗しました[Kjsel.txt]");
}

void loads_page::Button8Click() {
    if (!master_line_chosen()) {
        show_confirm_box(no_selection_message);
        return;
    }
    if (ask_yes_no("選択中のリストを削除しますか？") != 1) return;
    // Removes the line from the list box alone; the master file keeps it until Button7Click writes
    // the list.
    ListBox1.delete_item(ListBox1.item_index());
}
