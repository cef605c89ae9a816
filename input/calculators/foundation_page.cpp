/*
 * Ties the controls of the foundation page to the foundation data in `vkcom`, which the checks and
 * calculations read instead of the controls. The form's load and store steps copy the page one way
 * or the other. The footing lines share one set of edits and the slab panels another, so leaving a
 * tab writes its entry back and arriving on a tab shows the new one. Calculating therefore stores
 * the page first, then checks it, then writes the sheets to the memo. The automatic setup stores
 * the page, changes the data and loads the page again.
 */
#include "input/calculators/foundation_page.h"

#include "calc/foundation/foundation_model_build.h"
#include "input/calculators/calculator_diagrams.h"
#include "input/calculators/calculator_prints.h"
#include "input/calculators/foundation_calculator.h"
#include "input/choice_bindings.h"
#include "input/labelled_boxes.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/building_value_ranges.h"
#include "model/field_text.h"
#include "model/text_numbers.h"
#include "output/field_bindings.h"
#include "platform/dialogs.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace {

constexpr double diagram_scale = 0.9;
// One byte less than the name's array, which leaves room for the terminating zero.
constexpr int name_capacity = sizeof(foundation_calculator_input::footing_names[0]) - 1;

calculator_control_names page_names() {
    return {"KITabControl1", "KIPanel1", "KIImage1", "nyu_kiso", "cal_kiso", nullptr, "Memo5"};
}

void show(bool shown, std::initializer_list<platform::Control*> controls) {
    for (platform::Control* control : controls) control->set_visible(shown);
}

// The edit's number for a field that holds `held`: kept while the edit shows no number, or one
// outside the range the project file holds the foundation's values in.
float value_of(platform::Edit& edit, float held) {
    return stored_number(text_box_of(edit), held, &table_value_range);
}

void show_value(platform::Edit& edit, float value) { edit.set_text(float_to_text(value)); }

}  // namespace

// Fills the groups and tabs before their handlers are attached, so nothing is written into the
// foundation data while the page is being set up.
foundation_page::foundation_page(TTinp& owner)
    : form(owner),
      sheet(owner.TabSheet12),
      frame(owner, owner.TabSheet12, page_names(),
            {[this](int) { KITabControl1Changing(); }, [this](int) { KITabControl1Change(); }, check_foundation_input,
             calc_foundation, nullptr}) {
    // The item positions are stored as `kiso_type`, so their order must stay that of
    // `foundation_kind`.
    KIRadioGroup1.set_items({"布", "べた"});
    KIRadioGroup1.set_item_index(strip_footing);
    // The grades are stored by position too; reordering these items would change the meaning of
    // data already stored.
    KIRadioGroup2.set_items({"SR235", "SD295A", "SD345", "SD295B"});
    KIRadioGroup2.set_columns(4);
    KIRadioGroup3.set_items({"FC18", "FC21", "FC24", "FC27", "FC30"});
    KIRadioGroup3.set_columns(5);
    RadioGroup5.set_items({"シングル", "ダブル", "千鳥"});
    std::vector<std::string> numbers;
    for (int i = 1; i <= calculator_entry_count; ++i) numbers.push_back(std::to_string(i));
    KITabControl2.set_tabs(numbers);
    KITabControl2.set_tab_index(0);
    KIEdit17.set_max_length(name_capacity);
    for (platform::Label* hidden : {&KILabel26, &KILabel27, &KILabel28}) hidden->hide();
    lay_out();
    KIRadioGroup1.on_click = [this] { KILabel26Click(); };
    // Runs while the old tab is still selected, so the edits go to the panel being left. The
    // change is allowed whatever the edits contain, as an unusable number just leaves the held
    // value.
    KITabControl2.on_changing = [this](bool& allow) {
        KITabControl2Changing();
        allow = true;
    };
    KITabControl2.on_change = [this] { KITabControl2Change(); };
    frame.calculate_button.on_click = [this] { cal_kisoClick(); };
    frame.input_button.on_click = [this] { nyu_kisoClick(); };
    Button4.on_click = [this] { Button4Click(); };

    calculator_print_row prints;
    prints.memo = &frame.memo;
    prints.all_caption = "印刷";
    prints.check_caption = "基礎チェック印刷";
    prints.print_pages = print_foundation_calculator_pages;
    prints.print_check = print_foundation_input_check;
    form.calculator_prints->add(std::move(prints));
    // These callbacks, like the handlers above, capture `this`, so the page must stay at its
    // address for as long as the form can call them.
    form.steps.create.foundation_setup = [this] { KILabel26Click(); };
    form.steps.load.foundation_entry = [this] { KILabel27Click(); };
    form.steps.store.foundation_entry = [this] { KILabel28Click(); };
}

void foundation_page::lay_out() {
    KIRadioGroup1.set_bounds(8, 172, 160, 64);
    Button4.set_bounds(8, 244, 164, 25);
    const int x = 184;
    KIRadioGroup2.set_bounds(x, 0, 420, 54);
    KIRadioGroup3.set_bounds(x, 54, 420, 54);
    place_labelled_boxes({{KILabel1, KIEdit1, x, 112, 180, 80},
                          {KILabel2, KIEdit2, x, 136, 180, 80},
                          {KILabel3, KIEdit3, x, 160, 180, 80}});
    KILabel11.set_bounds(x, 190, 120, 16);
    KILabel18.set_bounds(x, 190, 120, 16);
    // The strip boxes and the mat boxes are placed over each other from y = 208 on;
    // `KILabel26Click` shows one set and hides the other. A box added to either kind must also be
    // added to its list there.
    place_labelled_boxes({{KILabel4, KIEdit4, x, 208, 180, 80},
                          {KILabel5, KIEdit5, x, 232, 180, 80},
                          {KILabel7, KIEdit7, x, 256, 180, 80},
                          {KILabel6, KIEdit6, x, 280, 180, 80},
                          {KILabel12, KIEdit12, x, 208, 180, 80},
                          {KILabel13, KIEdit13, x, 232, 180, 80},
                          {KILabel14, KIEdit14, x, 256, 180, 80},
                          {KILabel15, KIEdit15, x, 280, 180, 80},
                          {KILabel16, KIEdit16, x, 304, 180, 80}});
    const int shape_x = 460;
    KILabel17.set_bounds(shape_x, 190, 120, 16);
    place_labelled_boxes({{KILabel8, KIEdit8, shape_x, 208, 60, 80},
                          {KILabel9, KIEdit9, shape_x, 232, 60, 80},
                          {KILabel10, KIEdit10, shape_x, 256, 60, 80}});
    RadioGroup5.set_bounds(shape_x, 104, 140, 84);
    frame.tabs.set_bounds(x - 4, 334, 430, 136);
    // Same rectangle as the footing lines' tabs, for the same reason.
    KITabControl2.set_bounds(x - 4, 334, 430, 136);
    place_labelled_boxes({{KILabel19, KIEdit17, 8, 32, 140, 240},
                          {KILabel20, KIEdit18, 8, 60, 140, 80},
                          {KILabel21, KIEdit19, 8, 88, 140, 80},
                          {KILabel22, KIEdit20, 8, 32, 140, 80},
                          {KILabel23, KIEdit21, 8, 60, 140, 80}});
}

// The diagram's number is the strip diagram's plus the kind, so the mat's diagram must directly
// follow the strip's.
void foundation_page::KILabel26Click() {
    const int kind = KIRadioGroup1.item_index();
    const bool known = kind == strip_footing || kind == mat_foundation;
    // A kind of no item has no diagram: the background alone.
    draw_calculator_diagram(known ? diagram_strip_footing + kind : -1, 80, 80, diagram_scale, 160, 160,
                            frame.image.canvas());
    // With no known kind selected, the inputs keep the visibility they had.
    if (!known) return;
    const bool strip = kind == strip_footing;
    show(strip, {&frame.tabs, &KIEdit4, &KIEdit5, &KIEdit6, &KIEdit7, &KILabel4, &KILabel5, &KILabel6, &KILabel7,
                 &KILabel11, &KILabel17, &KILabel8, &KILabel9, &KILabel10, &KIEdit8, &KIEdit9, &KIEdit10});
    show(!strip, {&KITabControl2, &KIEdit12, &KIEdit13, &KIEdit14, &KIEdit15, &KIEdit16, &KILabel12, &KILabel13,
                  &KILabel14, &KILabel15, &KILabel16, &KILabel18});
}

// Falls back to panel 0 when no tab is selected or the index is out of range, so the result can
// always index `mat_panels`.
int foundation_page::panel_shown() const {
    const int index = KITabControl2.tab_index();
    return index >= 0 && index < calculator_entry_count ? index : 0;
}

// Overwrites what the edits show, so input not yet stored is lost unless `KILabel28Click` runs
// first.
void foundation_page::KILabel27Click() {
    const foundation_calculator_input& k = vkcom.kiso;
    show_choice(KIRadioGroup1, k.kiso_type);
    show_choice(KIRadioGroup2, k.kiso_rebar_grade);
    show_choice(KIRadioGroup3, k.kiso_concrete_grade);
    show_choice(RadioGroup5, vkcom.mat_slab_bar_layout);
    for (int i = 0; i < 3; ++i) show_value(*common_edits_[i], k.val[i]);
    // Relies on `strip_edits_` following `strip_value`, not the edits' numbering: i = 2 is the
    // safety factor in KIEdit7 and i = 3 the cover in KIEdit6.
    for (int i = 0; i < 7; ++i) show_value(*strip_edits_[i], k.strip_values[i]);
    for (int i = 0; i < 5; ++i) show_value(*mat_edits_[i], k.mat_values[i]);
    KITabControl1Change();
    KITabControl2Change();
}

void foundation_page::KILabel28Click() {
    foundation_calculator_input& k = vkcom.kiso;
    // A kind or grade read from a file that the groups do not list is kept as it is.
    store_choice(KIRadioGroup1, k.kiso_type);
    store_choice(KIRadioGroup2, k.kiso_rebar_grade);
    store_choice(KIRadioGroup3, k.kiso_concrete_grade);
    store_choice(RadioGroup5, vkcom.mat_slab_bar_layout);
    // Passing the held value as the fallback means an empty or out-of-range edit does not clear
    // the data.
    for (int i = 0; i < 3; ++i) k.val[i] = value_of(*common_edits_[i], k.val[i]);
    for (int i = 0; i < 7; ++i) k.strip_values[i] = value_of(*strip_edits_[i], k.strip_values[i]);
    for (int i = 0; i < 5; ++i) k.mat_values[i] = value_of(*mat_edits_[i], k.mat_values[i]);
    // The loops above do not cover the tabbed entries. Only the footing line and panel now shown
    // can hold unsaved input, because the others were stored when their tabs were left.
    KITabControl1Changing();
    KITabControl2Changing();
}

// Needs `frame.entry()` to still give the line being left; once the tab has changed, these edits
// would overwrite the wrong line.
void foundation_page::KITabControl1Changing() {
    const int line = frame.entry();
    store_field_text(vkcom.kiso.footing_names[line], sizeof vkcom.kiso.footing_names[line], KIEdit17.text());
    vkcom.kiso.footing_loads[line] = value_of(KIEdit18, vkcom.kiso.footing_loads[line]);
    vkcom.kiso.footing_lengths[line] = value_of(KIEdit19, vkcom.kiso.footing_lengths[line]);
}

void foundation_page::KITabControl1Change() {
    const int line = frame.entry();
    KIEdit17.set_text(field_text(vkcom.kiso.footing_names[line]));
    show_value(KIEdit18, vkcom.kiso.footing_loads[line]);
    show_value(KIEdit19, vkcom.kiso.footing_lengths[line]);
}

void foundation_page::KITabControl2Changing() {
    // Points into the foundation data, so the assignments store directly: element 0 is the short
    // span lx and element 1 the long span ly.
    float* spans = vkcom.kiso.mat_panels[panel_shown()];
    spans[0] = value_of(KIEdit20, spans[0]);
    spans[1] = value_of(KIEdit21, spans[1]);
}

void foundation_page::KITabControl2Change() {
    const float* spans = vkcom.kiso.mat_panels[panel_shown()];
    show_value(KIEdit20, spans[0]);
    show_value(KIEdit21, spans[1]);
}

void foundation_page::cal_kisoClick() {
    // The form's store takes this whole page with it.
    frame.begin_memo_output();
    // Stays hidden while the memo is up; `nyu_kisoClick` brings it back.
    Button4.hide();
    // The kind's index, 0 or 1, serves as the selector and not the silent 99, so the check listing
    // appears in the memo ahead of the sheets. The check must run before the loop because it sets
    // the flag and the entry statuses that the calculation depends on.
    check_foundation_input(KIRadioGroup1.item_index());
    for (int index = -1; index < calculator_entry_count; ++index) calc_foundation(index);
}

void foundation_page::nyu_kisoClick() {
    frame.show_input();
    Button4.show();
}

void foundation_page::Button4Click() {
    // Any answer but yes leaves both page and data untouched.
    if (ask_yes_no("基礎梁配置等の情報をもとに基礎データへ値を転送します") != 1) return;
    // Saves the edits first, since the reload after the transfer refreshes the whole page from the
    // data and would discard them.
    KILabel28Click();
    transfer_layout_to_foundation_data();
    KILabel27Click();
}
