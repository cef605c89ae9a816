// What the construction-list tab does when the designer clicks, leaves a field or switches
// a kind: stores the entry shown, re-derives the multipliers, and shows the entry chosen.
#include "input/construction_tab.h"

#include "calc/wall_strengths.h"
#include "construction/nail_array.h"
#include "construction/recompute_multipliers.h"
#include "diagnosis/skeleton_curve_form.h"
#include "model/board_list_fields.h"
#include "model/building_model.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// Keeps the boxes, the lists and the stored entries in step. A list's own index has already moved
// when its click handler runs, so spec_tab_selection remembers whose values are in the boxes: slot
// 0 for ListBox2, 1 for ListBox10, 2 for ListBox13, 3 for ListBox16 and 4 for ListBox17. Handlers
// generally store under the remembered index, rebuild the lines that show the entry, and load the
// new one last. Face and board edits also pass through Label368Click, because the multipliers are
// derived again there.
void show(std::initializer_list<platform::Control*> controls, bool visible) {
    for (platform::Control* control : controls) control->set_visible(visible);
}

}  // namespace

void spec_tab_page::ListBox2Click() {
    const int chosen = ListBox2.item_index();
    int& shown = spec_tab_selection[0];
    if (chosen == shown) return;
    if (shown >= 0) {
        // The boxes still hold the old entry, so it is stored before the recomputation, which then
        // works on current values; the load comes last to show the results.
        store_spec_entry(shown);
        fill_spec_lines();
    }
    recompute_spec_multipliers();
    shown = chosen;
    load_spec_entry(shown);
}

// Stores the selected construction entry, recomputes and reloads it. The index is read first and
// set again at the end because refilling the lines can lose it.
void spec_tab_page::Label368Click() {
    const int shown = ListBox2.item_index();
    store_spec_entry(shown);
    fill_spec_lines();
    recompute_spec_multipliers();
    load_spec_entry(shown);
    ListBox2.set_item_index(shown);
}

void spec_tab_page::Label340Click() {
    restore_wall_strengths();
    store_spec_entry(ListBox2.item_index());
    fill_spec_lines();
}

void spec_tab_page::Label343Click() { load_spec_entry(ListBox2.item_index()); }

// The order matters: the new choice has to reach the record before the multipliers are derived,
// and only then can the load bring the derived values into the boxes.
void spec_tab_page::ListBox3Click() {
    Label340Click();
    recompute_spec_multipliers();
    Label343Click();
}

void spec_tab_page::TabControl2Changing() { Label368Click(); }

void spec_tab_page::TabControl2Change() {
    fill_spec_lines();
    // The remembered index is offered to the refilled list and then read back, so the selection
    // kept is the one the list accepted.
    ListBox2.set_item_index(spec_tab_selection[0]);
    fill_face_choices();
    spec_tab_selection[0] = ListBox2.item_index();
    load_spec_entry(spec_tab_selection[0]);
    show_kind_of_spec_page();
}

void spec_tab_page::show_kind_of_spec_page() {
    const bool floor = spec_floor_kind();
    Face1Label.set_caption(floor ? "床面１" : "壁面１");
    Face2Label.set_caption(floor ? "床面２" : "壁面２");
    InputMultiplierLabel.set_caption(floor ? "（ 入力床倍率" : "（ 入力壁倍率");
    InputMultiplierNote.set_caption(floor ? "※詳細計算しない分の床倍率" : "※詳細計算しない分の壁倍率");
    DerivedHeading.set_caption(floor ? "床面換算床倍率" : "壁面換算壁倍率");
    AdoptedHeading.set_caption(floor ? "採用床倍率" : "採用壁倍率");
    show({&CapacityGroup, &Label339, &Label340, &Label368, &Label342, &Label343, &Label380, &StoreyCaption1,
          &StoreyCaption2, &StoreyCaption3, &StoreyCaptionPH, &Art46Label, &Edit106, &Art46Note, &OpeningLabel,
          &ComboBox46, &OpeningNote},
         !floor);
    // A floor has one row of values, shown in the middle of the storey rows.
    const int top = floor ? (StoreyCaption2.top() + StoreyCaption3.top()) / 2 : StoreyCaption1.top();
    // With storey tops at 60 and 80, both labels go to 70 for a floor.
    Label338.set_top(top);
    Label341.set_top(top);
}

void spec_tab_page::ListBox10Click() {
    const int chosen = ListBox10.item_index();
    int& shown = spec_tab_selection[1];
    if (chosen == shown) return;
    if (shown >= 0) {
        store_face_entry(shown);
        fill_face_lines();
        // The choices belong to the kind on the construction page, so an edit to a face of the
        // other kind leaves them as they are.
        if (face_floor_kind() == spec_floor_kind()) fill_face_choices();
    }
    Label368Click();
    shown = chosen;
    load_face_entry(shown);
}

void spec_tab_page::Label287Click() {
    const int shown = ListBox10.item_index();
    store_face_entry(shown);
    fill_face_lines();
    ListBox10.set_item_index(shown);
    Label368Click();
    spec_tab_selection[1] = ListBox10.item_index();
    load_face_entry(spec_tab_selection[1]);
}

void spec_tab_page::TabControl1Changing() { Label287Click(); }

void spec_tab_page::TabControl1Change() {
    fill_face_lines();
    ListBox10.set_item_index(spec_tab_selection[1]);
    if (face_floor_kind() == spec_floor_kind()) fill_face_choices();
    fill_capacity_choices(false, false);
    fill_capacity_choices(true, false);
    // The captions and items of the kind are set before the load, so that the face is loaded into
    // the right pair of choices. Visibility follows the load, since it depends on the radio groups
    // just loaded.
    show_kind_of_face_page();
    spec_tab_selection[1] = ListBox10.item_index();
    load_face_entry(spec_tab_selection[1]);
    apply_face_visibility();
}

void spec_tab_page::show_kind_of_face_page() {
    const bool floor = face_floor_kind();
    RadioGroup23.set_caption(floor ? "根太" : "壁種");
    RadioGroup23.set_items(floor ? std::vector<std::string>{"無し", "有り"}
                                 : std::vector<std::string>{"大壁", "真壁"});
    RadioGroup23.set_left(floor ? 404 : 276);
    RadioGroup23.set_top(floor ? 22 : 44);
}

// Works from the face kind and the present radio selections alone, so it can run after any change
// to them. Walls return early; a floor is then a roof, with RadioGroup17 at 1, or an ordinary
// floor. Both floor cases share JoistGroup, so each has to set the controls inside it that the
// other may have changed.
void spec_tab_page::apply_face_visibility() {
    if (!face_floor_kind()) {
        show({&JoistGroup, &RadioGroup17}, false);
        RadioGroup23.show();
        BetweenPostGroup.set_visible(RadioGroup23.item_index() == 1);
        return;
    }
    BetweenPostGroup.hide();
    RadioGroup17.show();
    if (RadioGroup17.item_index() == 1) {
        RadioGroup23.hide();
        JoistGroup.set_caption("屋根・垂木用データ");
        JoistGroup.show();
        show({&RoofPanel, &RollingLabel, &Edit118, &RollingUnit, &RadioGroup27, &RadioGroup28}, true);
        show({&RadioGroup26, &JoistLengthLabel, &ComboBox55}, false);
        // RadioGroup29 depends on the second choice of RadioGroup27, so a click on that group has
        // to come back through here.
        RadioGroup29.set_visible(RadioGroup27.item_index() == 1);
        return;
    }
    RadioGroup23.show();
    JoistGroup.set_caption("根太用データ");
    JoistGroup.set_visible(RadioGroup23.item_index() == 1);
    show({&RadioGroup26, &JoistLengthLabel, &ComboBox55}, true);
    show({&RadioGroup28, &RadioGroup29, &RoofPanel}, false);
    // Joists sunk half into the beam have a rolling dimension instead of blocking.
    const bool sunk = RadioGroup26.item_index() == 2;
    show({&RollingLabel, &Edit118, &RollingUnit}, sunk);
    RadioGroup27.set_visible(!sunk);
}

void spec_tab_page::RadioGroup23Click() { apply_face_visibility(); }
void spec_tab_page::RadioGroup17Click() { apply_face_visibility(); }
void spec_tab_page::RadioGroup26Click() { apply_face_visibility(); }
void spec_tab_page::RadioGroup27Click() { apply_face_visibility(); }

void spec_tab_page::RadioGroup31Click() {
    const bool inside_roof_frame = RadioGroup31.item_index() == 0;
    ComboBox59.set_enabled(inside_roof_frame);
    EndRafterNailLabel.set_enabled(inside_roof_frame);
}

void spec_tab_page::ListBox13Click() {
    const int chosen = ListBox13.item_index();
    int& shown = spec_tab_selection[2];
    if (chosen == shown) return;
    if (shown >= 0) {
        store_board_entry(shown);
        fill_board_lines();
        fill_board_choices();
    }
    Label368Click();
    // With nothing selected after the refilling, the first entry is taken.
    if (ListBox13.item_index() < 0) ListBox13.set_item_index(0);
    shown = ListBox13.item_index();
    load_board_entry(shown);
}

void spec_tab_page::Label291Click() {
    const int shown = ListBox13.item_index();
    store_board_entry(shown);
    fill_board_lines();
    fill_board_choices();
    ListBox13.set_item_index(shown);
    Label368Click();
    if (ListBox13.item_index() < 0) ListBox13.set_item_index(0);
    spec_tab_selection[2] = ListBox13.item_index();
    load_board_entry(spec_tab_selection[2]);
}

// Stores the board page into the selected entry without reloading it, which lets Button10Click
// compute from the values just typed.
void spec_tab_page::Label294Click() {
    Label340Click();
    recompute_spec_multipliers();
    Label343Click();
    if (ListBox13.item_index() < 0) ListBox13.set_item_index(0);
    spec_tab_selection[2] = ListBox13.item_index();
    store_board_entry(spec_tab_selection[2]);
}

void spec_tab_page::Label296Click() { load_board_entry(ListBox13.item_index()); }

// The computation reads the record, not the boxes, so the page is stored first and loaded again
// afterwards to show the three results.
void spec_tab_page::Button10Click() {
    Label294Click();
    store_board_section_values(spec_tab_selection[2]);
    Label296Click();
}

void spec_tab_page::PageControl4Change() { fill_face_choices(); }

void store_board_section_values(int index) {
    // The array is indexed directly below, so -1 or an index past the written entries has to end
    // here.
    if (index < 0 || index >= spec_list_written_entries) return;
    spec_list_entry& board = vkcom.wall_floor_spec_tables.board_list[index];
    float first = board.floats[board_side_1] * 0.1f, second = board.floats[board_side_2] * 0.1f;
    // A lying board is taken with its longer side first, an upright one with its shorter.
    const bool lying = board.ints[board_orientation] != 0;
    // Sides of 910 and 1820 arrive here as 91 and 182; a lying board swaps them to 182 and 91, an
    // upright one keeps them. Only the locals are swapped, so the record keeps its sides as
    // entered.
    if (lying ? first < second : first > second) std::swap(first, second);
    nail_array_coefficients values;
    calc_nail_array_coefficients(board.ints[board_nail_arrangement], first, second,
                                 board.floats[board_nail_pitch] * 0.1f, board.floats[board_stud_pitch] * 0.1f,
                                 board.floats[board_end_distance] * 0.1f,
                                 board.floats[board_edge_distance] * 0.1f, values);
    board.floats[board_ixy] = values.ixy;
    board.floats[board_zxy] = values.zxy;
    board.floats[board_cxy] = values.cxy;
}

// Going from item 2 to item 5 stores the boxes into 2 and shows 5. A remembered -1 sends the boxes
// into the chosen entry instead, which is how Label375Click and Label372Click store on demand.
// Clicking the item already shown stores nothing and reloads it from the record.
void spec_tab_page::capacity_click(bool braces) {
    platform::ListBox& list = braces ? ListBox17 : ListBox16;
    int& shown = spec_tab_selection[braces ? 4 : 3];
    const int chosen = list.item_index();
    if (chosen != shown) {
        if (shown < 0) shown = chosen;
        store_capacity_entry(braces, shown);
    }
    shown = chosen;
    show_capacity_entry(braces);
}

// The selection is set last because rebuilding the lines can drop it.
void spec_tab_page::show_capacity_entry(bool braces) {
    const int shown = spec_tab_selection[braces ? 4 : 3];
    load_capacity_entry(braces, shown);
    fill_capacity_lines(braces);
    fill_capacity_choices(braces, true);
    (braces ? ListBox17 : ListBox16).set_item_index(shown);
}

void spec_tab_page::ListBox16Click() { capacity_click(false); }
void spec_tab_page::ListBox17Click() { capacity_click(true); }

void spec_tab_page::Label375Click() {
    spec_tab_selection[3] = -1;
    ListBox16Click();
}

void spec_tab_page::Label372Click() {
    spec_tab_selection[4] = -1;
    ListBox17Click();
}

void spec_tab_page::skeleton_curve(bool braces) {
    // With nothing selected, the curve of the first entry is opened.
    const int index = std::max((braces ? ListBox17 : ListBox16).item_index(), 0);
    spec_tables_area& tables = vkcom.spec_tables;
    // Points into the global tables, so read_strengths changes the entry itself and no separate
    // store follows.
    float* curve = braces ? tables.brace_capacity_specs[index].capacity_reals
                          : tables.wall_board_capacity_specs[index].capacity_reals;
    if (!Kokyo1) return;
    // The caption comes from the box, so a name typed but not yet stored appears in the dialog.
    Kokyo1->Label2.set_caption((braces ? Edit116 : Edit117).text());
    Kokyo1->show_strengths(curve);
    Kokyo1->HKKStringGrid1.set_current(1, 1);
    // The curve is taken only from 入力終了; Esc and the close box leave it as it was.
    if (Kokyo1->show_modal() == platform::modal_ok) Kokyo1->read_strengths(curve);
    // A master chosen there may have replaced the whole entry, its name included.
    show_capacity_entry(braces);
}

void spec_tab_page::Button14Click() { skeleton_curve(false); }
void spec_tab_page::Button13Click() { skeleton_curve(true); }
