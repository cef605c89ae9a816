// The Ai direct-input dialog.
#include "input/ai_input_dialog.h"

#include "input/choice_bindings.h"
#include "model/building_model.h"
#include "platform/text.h"

#include <algorithm>

// Lets the user enter storey values by hand for the whole building or one of two zones, together
// with the concrete-storey data, and keeps them in vkcom. One grid of numbered boxes serves all
// three tabs: tables turn a row and column into a box number, and bindings join each box to its
// value. Leaving a tab stores its page and arriving loads the next, so vkcom changes while the
// dialog is still open. FormShow therefore keeps the opening state first, and FormClose either
// puts it back or stores what is still only in the boxes.
TAiinp* Aiinp = nullptr;

namespace {

constexpr int edit_count = 66;
constexpr int set_count = 3;  // the whole building, zone 1, zone 2
constexpr int storey_rows = 4;
constexpr int concrete_storeys = 3;
constexpr int most_concrete_storeys = 3;

// The value columns: caption, the number of the X edit of the PH row (Y follows it; the
// rows below step by `row_step`), the value index of the direction set.
struct value_column {
    const char* caption;
    int first_edit;
    int row_step;
    int index;
};
// With the attic and floor-area boxes and the concrete rows, these numbers use up 1 to 66 without
// overlap, so a new column needs new numbers and a larger edit_count. Index 2 is left out because
// it belongs to the attic.
constexpr value_column value_columns[] = {{"Ai", 1, 1, 0},
                                          {"Wi (kN)", 9, 2, 1},
                                          {"追加地震力 (ｋN)", 25, 2, 3},
                                          {"Ds(保有用)", 51, 2, 4},
                                          {"Fes(保有用)", 59, 2, 5}};
// The Ai column puts the four X edits before the four Y edits.
constexpr int ai_y_offset = 4;
constexpr int attic_first_edit = 21;
constexpr int attic_index = 2;
constexpr int floor_area_first_edit = 17;

// The rows top down: PH (the fourth storey), third, second, first storey.
constexpr const char* row_captions[storey_rows] = {"PH（4階）", "３階", "２階", "１階"};
// Row 0 is the top storey with index 3, and row 3 is the first storey with index 0.
int storey_of_row(int row) { return storey_rows - 1 - row; }

int x_edit(const value_column& column, int row) { return column.first_edit + row * column.row_step; }
// For Ds in row 2, X is 51 + 2 * 2 = 55 and Y is 56. For Ai in the same row, X is 3 and Y is 7.
// The row step of 1 is what marks the Ai arrangement.
int y_edit(const value_column& column, int row) {
    return column.row_step == 1 ? x_edit(column, row) + ai_y_offset : x_edit(column, row) + 1;
}

// The concrete-storey rows: caption, the edit of the first storey (the next two follow),
// the value of the storey record; the last two are never shown.
struct concrete_row {
    const char* caption;
    int first_edit;
    bool shown;
};
// The position in this table is also the value index in the storey record, so moving a row would
// send its boxes to another value.
constexpr concrete_row concrete_rows[] = {{"階高 (m)", 33, true},
                                          {"Wi (kN)", 36, true},
                                          {"地震時変位δx (cm)", 39, true},
                                          {"地震時変位δy (cm)", 42, true},
                                          {"構造階高 (m)", 45, false},
                                          {"データ[5]", 48, false}};

}  // namespace

TAiinp::TAiinp() : Form("Aiinp", platform::FormKind::dialog) {
    set_caption("Ai直接入力");
    set_border_style(platform::BorderStyle::dialog);
    for (int number = 1; number <= edit_count; ++number) {
        // Boxes 33 to 50 are those of concrete_rows and sit on the panel. The boxes must be made
        // in number order, because edit() finds them by position.
        platform::Control* parent = number >= 33 && number <= 50 ? static_cast<platform::Control*>(&Panel1) : this;
        edits_.push_back(std::make_unique<platform::Edit>(parent, platform::format_text("Edit%d", number)));
    }
    TabControl1.set_tabs({"全体", "ゾーン1", "ゾーン2"});
    // Set before the tab handlers are attached, so choosing the first tab here cannot load or
    // store a page.
    TabControl1.set_tab_index(0);
    // The item's position is the stored number, from 0 for none to 3.
    RadioGroup1.set_items({"しない（通常）", "１", "２", "３"});
    RadioGroup1.set_columns(4);
    for (const concrete_row& row : concrete_rows)
        for (int k = 0; k < concrete_storeys; ++k) edit(row.first_edit + k).set_visible(row.shown);
    // FormClose keeps the entries only for this result.
    Button1.set_modal_result(platform::modal_ok);
    on_show = [this] { FormShow(); };
    on_close = [this](platform::CloseAction&) { FormClose(); };
    // The flag passed in is left untouched, so this handler does not refuse a change of tab.
    TabControl1.on_changing = [this](bool&) { TabControl1Changing(); };
    TabControl1.on_change = [this] { TabControl1Change(); };
    make_captions();
    lay_out();
}

TAiinp::~TAiinp() = default;

// Box numbers start at 1 and positions at 0; a number outside 1 to 66 makes at() throw.
platform::Edit& TAiinp::edit(int number) const { return *edits_.at(number - 1); }

void TAiinp::make_captions() {
    auto caption = [this](platform::Control* parent, const std::string& text) -> platform::Label& {
        // The labels are held by pointer, so the returned reference stays good when the list
        // grows.
        captions_.push_back(std::make_unique<platform::Label>(
            parent, platform::format_text("Caption%d", static_cast<int>(captions_.size()) + 1), text));
        return *captions_.back();
    };
    caption(this, "( 0 自動計算 )").set_bounds(12, 36, 96, 16);
    // A head too long for its column stands on two lines, its unit under its name.
    int left = 110;
    for (const value_column& column : value_columns) {
        const std::string head = column.caption;
        // "Wi (kN)" is cut at its first blank into "Wi" and "(kN)", while "Ds(保有用)" has no blank
        // and stays on one line.
        const std::size_t blank = head.find(' ');
        if (blank == std::string::npos) {
            caption(this, head).set_bounds(left, 36, 96, 16);
        } else {
            caption(this, head.substr(0, blank)).set_bounds(left, 28, 96, 16);
            caption(this, head.substr(blank + 1)).set_bounds(left, 44, 96, 16);
        }
        // The same start and step as in lay_out keep the heads over their boxes; after five
        // columns left is 610, where the attic column begins.
        left += 100;
    }
    caption(this, "小屋裏 (m2)").set_bounds(left, 28, 96, 16);
    caption(this, "(床面積中の小屋裏分)").set_bounds(left, 44, 130, 16);
    for (int row = 0; row < storey_rows; ++row) {
        caption(this, row_captions[row]).set_bounds(12, 66 + row * 54, 70, 16);
        caption(this, "X").set_bounds(86, 66 + row * 54, 16, 16);
        caption(this, "Y").set_bounds(86, 90 + row * 54, 16, 16);
    }
    const char* storeys[concrete_storeys] = {"１階", "２階", "３階"};
    for (int k = 0; k < concrete_storeys; ++k) caption(&Panel1, storeys[k]).set_bounds(150 + k * 90, 92, 80, 16);
    int top = 112;
    for (const concrete_row& row : concrete_rows) {
        caption(&Panel1, row.caption).set_visible(row.shown);
        captions_.back()->set_bounds(8, top + 3, 140, 16);
        // Hidden rows take up height too, in step with the boxes in lay_out. The fifth row would
        // end at 216 + 21 = 237, below the panel's 232, so showing it needs a taller panel.
        top += 26;
    }
}

void TAiinp::lay_out() {
    set_client_size(820, 564);
    TabControl1.set_bounds(8, 4, 800, 24);
    for (int row = 0; row < storey_rows; ++row) {
        const int top = 64 + row * 54;
        int left = 110;
        for (const value_column& column : value_columns) {
            edit(x_edit(column, row)).set_bounds(left, top, 90, 21);
            edit(y_edit(column, row)).set_bounds(left, top + 24, 90, 21);
            left += 100;
        }
        edit(attic_first_edit + row).set_bounds(left, top, 90, 21);
        edit(floor_area_first_edit + row).set_bounds(left + 100, top, 90, 21);
        // Above the second line of the attic's head, which reaches under it.
        if (row == 0) Label16.set_bounds(left + 100, 28, 100, 16);
    }
    Panel1.set_bounds(8, 284, 800, 232);
    RadioGroup1.set_bounds(8, 6, 780, 56);
    CautionLabel.set_bounds(8, 68, 780, 16);
    int top = 112;
    for (const concrete_row& row : concrete_rows) {
        for (int k = 0; k < concrete_storeys; ++k) edit(row.first_edit + k).set_bounds(150 + k * 90, top, 80, 21);
        top += 26;
    }
    Button1.set_bounds(710, 526, 100, 28);
    // The list covers all 66 boxes, and the captured pointers hold because edits_ owns the boxes
    // by pointer.
    for (platform::Edit* box : boxes_in_order())
        box->on_key_press = [this, box](char& key) {
            if (key != '\r') return;
            // Clearing the key uses up the Enter, so the box does not go on to handle it.
            key = 0;
            move_on_from(*box);
        };
}

// Row by row, X before Y, then the concrete storeys row by row.
std::vector<platform::Edit*> TAiinp::boxes_in_order() const {
    std::vector<platform::Edit*> boxes;
    for (int row = 0; row < storey_rows; ++row) {
        for (const value_column& column : value_columns)
            boxes.push_back(&edit(x_edit(column, row)));
        boxes.push_back(&edit(attic_first_edit + row));
        boxes.push_back(&edit(floor_area_first_edit + row));
        for (const value_column& column : value_columns)
            boxes.push_back(&edit(y_edit(column, row)));
    }
    for (const concrete_row& row : concrete_rows)
        for (int k = 0; k < concrete_storeys; ++k) boxes.push_back(&edit(row.first_edit + k));
    return boxes;
}

// Enter in a box goes on to the next box shown, after the last to 入力終了, which the next
// Enter presses.
void TAiinp::move_on_from(const platform::Edit& box) {
    const std::vector<platform::Edit*> boxes = boxes_in_order();
    auto next = std::find(boxes.begin(), boxes.end(), &box);
    // The step past the current box is taken only if it was found; otherwise the search stays at
    // the end and the button gets the focus.
    if (next != boxes.end()) ++next;
    // Passes over the floor-area boxes on the whole-building tab and the hidden concrete rows:
    // after box 44, boxes 45 to 50 are skipped and the button follows.
    next = std::find_if(next, boxes.end(),
                        [](const platform::Edit* later) { return later->showing(); });
    if (next != boxes.end())
        (*next)->set_focus();
    else
        Button1.set_focus();
}

std::vector<number_binding> TAiinp::set_bindings(int set) {
    std::vector<number_binding> bindings;
    for (int row = 0; row < storey_rows; ++row) {
        // Indexed by set, storey, direction (0 for X, 1 for Y) and value. On the first zone's tab,
        // Wi in row 2 joins box 13 to ai_inputs[1][1][0][1]. The set must be 0 to 2, which both
        // callers check.
        auto& values = vkcom.ai_inputs[set][storey_of_row(row)];
        // "Wi (kN) ２階 X": the column's head, the row's storey and the direction.
        const std::string storey = std::string(" ") + row_captions[row];
        for (const value_column& column : value_columns) {
            bindings.push_back(
                {text_box_of(edit(x_edit(column, row)), column.caption + storey + " X"),
                 &values[0][column.index]});
            bindings.push_back(
                {text_box_of(edit(y_edit(column, row)), column.caption + storey + " Y"),
                 &values[1][column.index]});
        }
        // The attic has one box per storey, bound to the X side only.
        bindings.push_back({text_box_of(edit(attic_first_edit + row), "小屋裏 (m2)" + storey),
                            &values[0][attic_index]});
        // The whole building has no zone record, and set - 1 would point before the first one. Its
        // floor-area boxes are hidden and stay unbound.
        if (set > 0) {
            float* areas = vkcom.zone_info.zone_records[set - 1].zone_storey_areas;
            bindings.push_back(
                {text_box_of(edit(floor_area_first_edit + row), Label16.caption() + storey),
                 &areas[storey_of_row(row)]});
        }
    }
    return bindings;
}

std::vector<number_binding> TAiinp::concrete_storey_bindings() {
    std::vector<number_binding> bindings;
    int value = 0;
    const char* const storeys[concrete_storeys] = {" １階", " ２階", " ３階"};
    // The hidden rows are bound as well, which keeps value in step with the table.
    for (const concrete_row& row : concrete_rows) {
        for (int k = 0; k < concrete_storeys; ++k)
            bindings.push_back(
                {text_box_of(edit(row.first_edit + k), row.caption + std::string(storeys[k])),
                 &vkcom.zone_info.rc_storey_data[k][value]});
        ++value;
    }
    return bindings;
}

void TAiinp::TabControl1Change() {
    const int set = TabControl1.tab_index();
    // Without a valid tab there is no set to bind, so the boxes stay as they are.
    if (set < 0 || set >= set_count) return;
    const bool zone = set > 0;
    Label16.set_visible(zone);
    for (int row = 0; row < storey_rows; ++row) edit(floor_area_first_edit + row).set_visible(zone);
    load_bindings(set_bindings(set));
}

void TAiinp::TabControl1Changing() {
    // Relies on tab_index() still naming the page being left; with the new index, the old page's
    // entries would be written into the wrong set.
    const int set = TabControl1.tab_index();
    if (set >= 0 && set < set_count) store_bindings(set_bindings(set));
}

void TAiinp::FormShow() {
    // Both copies come before anything else, since the correction of the count below and each
    // change of tab write to vkcom.
    ai_inputs_at_opening_.keep();
    zone_info_at_opening_.keep();
    TabControl1Change();
    int& count = vkcom.zone_info.storey_number_offset;
    // A stored number above 3 has no item in the group and is taken as none.
    if (count > most_concrete_storeys) count = 0;
    show_choice(RadioGroup1, count);
    load_bindings(concrete_storey_bindings());
}

void TAiinp::FormClose() {
    // Every way of closing other than the button ends here, and pages already stored by changing
    // tabs are undone too.
    if (modal_result() != platform::modal_ok) {
        ai_inputs_at_opening_.put_back();
        zone_info_at_opening_.put_back();
        return;
    }
    // The page in view has not been stored by a change of tab, so it is stored now.
    TabControl1Changing();
    const int count = RadioGroup1.item_index();
    // No choice gives a negative index, which is kept as 0.
    vkcom.zone_info.storey_number_offset = count >= 0 && count <= most_concrete_storeys ? count : 0;
    store_bindings(concrete_storey_bindings());
}
