// The page "接合部・筋かい": the three joint and brace grids bound to the model's tables,
// one class or group at a time, and the saving of the column-end joint master.
#include "input/joints_braces_page.h"

#include "input/column_joint_values.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/master_files.h"
#include "model/text_numbers.h"
#include "output/field_bindings.h"
#include "platform/dialogs.h"
#include "platform/text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace {

// The ten classes share one flat table, so class c owns the entries c * 5 to c * 5 + 4, and its
// tab must stand at position c in TabControl3.
constexpr int joint_class_count = 10;
constexpr int column_joints_per_class = 5;
constexpr int shown_brace_count = 5;
constexpr int row_height = 22;
constexpr int use_box_left = 8;
constexpr int grid_left = 40;
constexpr const char* column_joint_master = "CJOIN.TXT";

const std::vector<std::string> column_joint_heads = {"番号", "記号", "仕様", "倍率(基準)", "耐力(kN)"};
const std::vector<std::string> beam_joint_heads = {"番号", "記号", "仕様", "引張り耐力(kN))",
                                                   "せん断耐力(kN)"};
const std::vector<std::string> brace_heads = {"番号", "倍率", "記号", "仕様"};

// The entry rows of a grid bound to the table entries they show.
struct grid_rows {
    // The bindings point straight into the model's tables and the raw box pointers belong to the
    // page's use_boxes. A grid_rows owns nothing and is built afresh for each load or store, so it
    // follows the class or group chosen at that moment.
    std::vector<text_binding> texts;
    std::vector<number_binding> numbers;
    std::vector<std::pair<platform::CheckBox*, int16_t*>> uses;
};

using use_boxes = std::vector<std::unique_ptr<platform::CheckBox>>;

// Headings in row 0 and the entry numbers "%4d" in column 0, rows 1 on.
void write_frame(platform::StringGrid& grid, const std::vector<std::string>& heads,
                 int first_number, int rows) {
    for (int column = 0; column < static_cast<int>(heads.size()); ++column)
        grid.set_cell(column, 0, heads[column]);
    // The number of row 1 is the first number itself: for the fourth class, に, that is 3 * 5 + 1 =
    // 16, and the five rows read 16 to 20.
    for (int row = 1; row <= rows; ++row)
        grid.set_cell(0, row, platform::format_text("%4d", first_number + row - 1));
}

void load_rows(const grid_rows& rows) {
    load_bindings(rows.texts);
    load_bindings(rows.numbers);
    // A flag counts as set for every value but 0. store_rows writes it back as 1, so another
    // non-zero value does not outlive a load and store.
    for (const auto& [box, flag] : rows.uses) box->set_checked(*flag != 0);
}

// Texts cut to their fields, numbers read with typed_value (an empty cell is 0).
void store_rows(const grid_rows& rows, bool with_numbers) {
    store_bindings(rows.texts);
    // Without the numbers, the texts and the use flags are still written. The braces depend on
    // this, since their multipliers are bound for showing only.
    if (with_numbers) store_bindings(rows.numbers);
    for (const auto& [box, flag] : rows.uses) *flag = box->checked() ? 1 : 0;
}

// Symbol and description in two neighbouring columns from `text_column`.
template <class Entry>
void bind_texts(grid_rows& rows, platform::StringGrid& grid, int text_column, int row, Entry& entry) {
    // The symbol goes in before the description, and the brace page compares texts by this
    // position. `sizeof` gives the field's room only while both members are character arrays; a
    // pointer member would pass the size of the pointer.
    rows.texts.push_back({cell_box(grid, text_column, row), entry.symbol, sizeof entry.symbol});
    rows.texts.push_back(
        {cell_box(grid, text_column + 1, row), entry.description, sizeof entry.description});
}

// An index below 0, as when no tab is chosen, or beyond the count falls back to 0, so the tables
// are not indexed outside their range.
int valid_index(int index, int count) { return index >= 0 && index < count ? index : 0; }

grid_rows column_joint_rows(platform::StringGrid& grid, const use_boxes& uses, int joint_class) {
    grid_rows rows;
    for (int row = 1; row <= column_joints_per_class; ++row) {
        // Grid rows count from 1 and table entries from 0, hence the - 1. The last row of the last
        // class gives 9 * 5 + 5 - 1 = 49, the end of the fifty entries.
        column_joint_spec& joint =
            vkcom.spec_tables.column_joint_specs[joint_class * column_joints_per_class + row - 1];
        bind_texts(rows, grid, 1, row, joint);
        rows.numbers.push_back({cell_box(grid, 3, row), &joint.multiplier, &factor_range});
        rows.numbers.push_back({cell_box(grid, 4, row), &joint.capacity, &force_range});
        rows.uses.push_back({uses[row - 1].get(), &joint.use_flag});
    }
    return rows;
}

grid_rows beam_joint_rows(platform::StringGrid& grid, const use_boxes& uses, int group) {
    grid_rows rows;
    for (int row = 1; row <= horizontal_joints_per_group; ++row) {
        // This table has a dimension for the group, so the row alone picks the entry within it,
        // unlike the flat table of the column-end joints.
        horizontal_joint_spec& joint = vkcom.spec_tables.horizontal_joint_specs[group][row - 1];
        bind_texts(rows, grid, 1, row, joint);
        rows.numbers.push_back({cell_box(grid, 3, row), &joint.tensile_capacity, &force_range});
        rows.numbers.push_back({cell_box(grid, 4, row), &joint.shear_capacity, &force_range});
        rows.uses.push_back({uses[row - 1].get(), &joint.use_flag});
    }
    return rows;
}

grid_rows brace_rows(platform::StringGrid& grid, const use_boxes& uses) {
    grid_rows rows;
    for (int row = 1; row <= shown_brace_count; ++row) {
        brace_capacity_record& brace = vkcom.spec_tables.brace_capacity_specs[row - 1];
        // The multiplier stands ahead of the texts here, so symbol and description move to columns
        // 2 and 3. Its binding serves load_rows; PageControl2Changing stores without the numbers.
        rows.numbers.push_back({cell_box(grid, 1, row), &brace.multiplier, &factor_range});
        bind_texts(rows, grid, 2, row, brace);
        rows.uses.push_back({uses[row - 1].get(), &brace.use_flag});
    }
    return rows;
}

// The use boxes "CheckBox<first_number>" on, beside the entry rows of a grid at `grid_top`.
use_boxes make_use_boxes(platform::Control& parent, int first_number, int count, int grid_top) {
    use_boxes boxes;
    for (int row = 1; row <= count; ++row) {
        auto box = std::make_unique<platform::CheckBox>(
            &parent, "CheckBox" + std::to_string(first_number + row - 1));
        // Row 0 holds the headings, so the box of row 1 starts one row height down: with the grid
        // at 58 its top is 58 + 2 + 22 = 82. The boxes line up with their rows only while the grid
        // uses the same row_height.
        box->set_bounds(use_box_left, grid_top + 2 + row * row_height, 24, row_height - 2);
        boxes.push_back(std::move(box));
    }
    return boxes;
}

// `rows` counts the entry rows without the heading row. The size follows from the contents: widths
// 40, 70, 300, 80 and 80 with five rows give 574 by 136 pixels, the 4 added each way being a
// margin.
void shape_grid(platform::StringGrid& grid, const std::vector<int>& column_widths, int rows,
                int left, int top) {
    grid.set_column_count(static_cast<int>(column_widths.size()));
    grid.set_row_count(rows + 1);
    grid.set_default_row_height(row_height);
    int width = 4;
    for (int column = 0; column < static_cast<int>(column_widths.size()); ++column) {
        grid.set_column_width(column, column_widths[column]);
        width += column_widths[column];
    }
    grid.set_bounds(left, top, width, (rows + 1) * row_height + 4);
    grid.set_editing(true);
}

}  // namespace

joints_braces_page::joints_braces_page(TTinp& owner) : form(owner), sheet(owner.TabSheet14) {
    // The order matters. lay_out creates the use boxes that the handlers index by row, and it also
    // sets tabs and the active page. With the events bound only afterwards, none of this can run a
    // handler that would store a grid not yet filled.
    lay_out();
    bind_events();
    fill_steps();
}

joints_braces_page::~joints_braces_page() = default;

void joints_braces_page::lay_out() {
    PageControl2.set_align(platform::Align::client);
    // The sheet keeps its place in the page control but offers no tab, so the column-end sheet is
    // the one made active.
    TabSheet23.set_tab_visible(false);
    PageControl2.set_active_page(&TabSheet16);

    TabControl3.set_tabs({"い", "ろ", "は", "に", "ほ", "へ", "と", "ち", "り", "ぬ"});
    TabControl3.set_tab_index(0);
    TabControl3.set_bounds(8, 8, 590, 26);
    Label98.set_bounds(use_box_left, 40, 30, 16);
    shape_grid(StringGrid6, {40, 70, 300, 80, 80}, column_joints_per_class, grid_left, 58);
    column_joint_uses = make_use_boxes(TabSheet16, 32, column_joints_per_class, 58);
    Label101.set_bounds(8, 200, 560, 16);
    Label361.set_bounds(8, 222, 560, 16);
    Button20.set_bounds(8, 248, 260, 25);

    TabControl4.set_tabs({"継手・仕口 ", "梁受け"});
    TabControl4.set_tab_index(0);
    TabControl4.set_bounds(8, 8, 590, 26);
    Label401.set_bounds(8, 38, 600, 16);
    shape_grid(StringGrid5, {40, 70, 240, 120, 100}, horizontal_joints_per_group, grid_left, 58);
    beam_joint_uses = make_use_boxes(TabSheet30, 56, horizontal_joints_per_group, 58);

    Label99.set_bounds(use_box_left, 10, 30, 16);
    shape_grid(StringGrid4, {40, 50, 70, 360}, shown_brace_count, grid_left, 28);
    // The number and multiplier columns are both fixed, in line with the multipliers being shown
    // but not stored.
    StringGrid4.set_fixed_columns(2);
    brace_uses = make_use_boxes(TabSheet15, 22, shown_brace_count, 28);
    Label104.set_bounds(8, 176, 560, 16);
    Label105.set_bounds(8, 196, 560, 16);
}

void joints_braces_page::bind_events() {
    TabControl3.on_changing = [this](bool& allow) { TabControl3Changing(allow); };
    TabControl3.on_change = [this] { TabControl3Change(); };
    TabControl4.on_changing = [this](bool& allow) { TabControl4Changing(allow); };
    TabControl4.on_change = [this] { TabControl4Change(); };
    PageControl2.on_changing = [this](bool& allow) { PageControl2Changing(allow); };
    PageControl2.on_change = [this] { PageControl2Change(); };
    Button20.on_click = [this] { Button20Click(); };
}

void joints_braces_page::fill_steps() {
    text_input_load_steps& load = form.steps.load;
    // The load and store steps of the whole form reuse the tab and page handlers, so both ways
    // into a grid behave alike. Mind the names: brace_tab_entry serves the horizontal members of
    // TabControl4, while the braces themselves go through joint_page_entry.
    load.joint_tab_entry = [this] { TabControl3Change(); };
    load.joint_page_entry = [this] { PageControl2Change(); };
    load.brace_tab_entry = [this] { TabControl4Change(); };
    text_input_store_steps& store = form.steps.store;
    store.joint_tab_entry = [this] {
        // The handler wants a flag to answer in. It sets it to true in every case, so the step can
        // drop the answer.
        bool allow = true;
        TabControl3Changing(allow);
    };
    store.joint_page_entry = [this] {
        bool allow = true;
        PageControl2Changing(allow);
    };
    store.brace_tab_entry = [this] {
        bool allow = true;
        TabControl4Changing(allow);
    };
}

void joints_braces_page::TabControl3Change() {
    const int joint_class = valid_index(TabControl3.tab_index(), joint_class_count);
    const column_joint_type& type = vkcom.spec_tables.column_joint_types[joint_class];
    Label101.set_caption("接合部倍率（性能表示=[" + float_to_text(type.joint_third_value) +
                         "] 基準法=[" + float_to_text(type.joint_multiplier) +
                         "]） 基準法必要耐力=[" + float_to_text(type.joint_capacity) + "kN]");
    // The heading and the entry numbers are rewritten with each class, because the numbers run on
    // through the classes instead of starting again at 1.
    write_frame(StringGrid6, column_joint_heads, joint_class * column_joints_per_class + 1,
                column_joints_per_class);
    load_rows(column_joint_rows(StringGrid6, column_joint_uses, joint_class));
}

void joints_braces_page::TabControl3Changing(bool& allow) {
    allow = true;
    // While the change is under way the tab index still names the class being left, so the grid
    // goes back into the entries it was loaded from.
    const int joint_class = valid_index(TabControl3.tab_index(), joint_class_count);
    store_rows(column_joint_rows(StringGrid6, column_joint_uses, joint_class), true);
    // Must come after store_rows, as it works on the records just written; it runs over all five
    // entries of the class, whether edited or not.
    for (int row = 0; row < column_joints_per_class; ++row)
        follow_multiplier(vkcom.spec_tables.column_joint_specs[joint_class * column_joints_per_class + row]);
}

void joints_braces_page::TabControl4Change() {
    const int group = valid_index(TabControl4.tab_index(), horizontal_joint_groups);
    write_frame(StringGrid5, beam_joint_heads, 1, horizontal_joints_per_group);
    // The note speaks of splices and connections, which are group 0, so it disappears for the beam
    // seats.
    Label401.set_visible(group == 0);
    load_rows(beam_joint_rows(StringGrid5, beam_joint_uses, group));
}

void joints_braces_page::TabControl4Changing(bool& allow) {
    allow = true;
    const int group = valid_index(TabControl4.tab_index(), horizontal_joint_groups);
    store_rows(beam_joint_rows(StringGrid5, beam_joint_uses, group), true);
}

void joints_braces_page::PageControl2Change() {
    write_frame(StringGrid4, brace_heads, 1, shown_brace_count);
    const grid_rows rows = brace_rows(StringGrid4, brace_uses);
    load_rows(rows);
    // The remembered texts are matched by position, so old ones must go first; otherwise each
    // showing would append ten more and the comparison would keep using the oldest.
    brace_texts_shown_.clear();
    // Read back from the cells and not from the model, so that the later comparison sets cell text
    // against cell text.
    for (const text_binding& text : rows.texts) brace_texts_shown_.push_back(text.box.text());
}

void joints_braces_page::PageControl2Changing(bool& allow) {
    allow = true;
    grid_rows rows = brace_rows(StringGrid4, brace_uses);
    std::vector<text_binding> changed;
    // Position k runs symbol, description, row by row: k = 3 is the description of row 2. Where
    // nothing was remembered, as before the first showing, the text counts as changed and is
    // stored.
    for (std::size_t k = 0; k < rows.texts.size(); ++k)
        if (k >= brace_texts_shown_.size() || rows.texts[k].box.text() != brace_texts_shown_[k])
            changed.push_back(rows.texts[k]);
    // Only the texts are narrowed down. The use flags stay complete in `rows` and are written on
    // every store.
    rows.texts = std::move(changed);
    store_rows(rows, false);
}

void joints_braces_page::Button20Click() {
    if (ask_yes_no("現在の柱接合部の値(い～ぬ 全て)を物件作成時の初期値として保存しますか？") != 1)
        return;
    // Runs before the master is written, so that values still only in the open grid are part of
    // what is saved. A refusal of the question returns earlier and leaves both model and file
    // alone.
    form.Label82Click();
    // Any result but 0 is taken as a failed write and reported with the file's name; success
    // passes without a message.
    if (write_column_joint_master(column_joint_master) != 0)
        show_confirm_box(std::string("データの書き込みに失敗しました[") + column_joint_master + "]");
}
