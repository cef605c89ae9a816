/*
 * Builds the controls of the sill tab and moves one entry at a time between them and
 * `vkcom.sills`. The frame is handed the routines that store, load, check and calculate an entry,
 * so the page keeps no results of its own. The constructor also registers the print row and the
 * create, load and store steps with the form. The part's radio group decides both the diagram and
 * whether the l2 box shows.
 */
#include "input/calculators/sill_page.h"

#include "input/calculators/calculator_diagrams.h"
#include "input/calculators/calculator_prints.h"
#include "input/calculators/sills.h"
#include "input/calculators/timber_allowables.h"
#include "input/choice_bindings.h"
#include "input/labelled_boxes.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/building_value_ranges.h"
#include "model/text_numbers.h"
#include "output/field_bindings.h"

#include <string>
#include <utility>

namespace {

constexpr double diagram_scale = 0.9;
constexpr int general_item = 0;
constexpr int corner_item = 1;
// `draw_sill_figure` takes the position mod 3, and 4 % 3 = 1 selects the top.
constexpr int single_entry_position = 4;  // the top third of the page

calculator_control_names page_names() {
    return {"DOTabControl1", "DOPanel1", "DOImage1", "nyu_dodai", "cal_dodai", "cal_all_dodai", "Memo4"};
}

}  // namespace

// The pull-out is value 0 of an entry but stands third on the page, which is why DOEdit3 leads
// `value_edits_`. Store and load both index this array by `sill_value`, so a change to one order
// needs the same change in the other.
sill_page::sill_page(TTinp& owner)
    : form(owner),
      frame(owner, owner.TabSheet11, page_names(),
            {[this](int entry) { store_entry(entry); }, [this](int entry) { load_entry(entry); }, check_sill_input,
             calc_sill, calc_all_sills}),
      value_edits_{&DOEdit3, &DOEdit1, &DOEdit2, &DOEdit4, &DOEdit5} {
    DORadioGroup1.set_items({"一般部", "隅角部"});
    DORadioGroup1.set_item_index(general_item);
    for (int s = 1; s <= timber_species_count; ++s) DORadioGroup2.add_item(std::to_string(s));
    DORadioGroup2.set_columns(6);
    DORadioGroup2.set_item_index(0);
    DOLabel6.hide();
    DORadioGroup1.on_click = [this] { DOLabel6Click(); };
    lay_out();
    calculator_print_row prints;
    prints.memo = &frame.memo;
    prints.tabs = &frame.tabs;
    prints.check_caption = "土台チェック印刷";
    prints.heading = "3.6.5.　土台の設計";
    prints.check = check_sill_input;
    prints.calculate = calc_sill;
    prints.line = out_sill_line;
    prints.figure = [](int entry) { draw_sill_figure(entry, single_entry_position); };
    prints.print_pages = print_sill_pages;
    prints.print_check = print_sill_input_check;
    form.calculator_prints->add(std::move(prints));
    form.steps.create.sill_setup = [this] { DOLabel6Click(); };
    form.steps.load.sill_entry = [this] { frame.load_entry(); };
    form.steps.store.sill_entry = [this] { frame.store_entry(); };
}

void sill_page::lay_out() {
    DORadioGroup1.set_bounds(8, 172, 160, 80);
    DORadioGroup2.set_bounds(8, 28, 400, 72);
    place_labelled_boxes({{DOLabel1, DOEdit1, 8, 112, 210, 80},
                          {DOLabel2, DOEdit2, 8, 136, 210, 80},
                          {DOLabel3, DOEdit3, 8, 160, 210, 80},
                          {DOLabel4, DOEdit4, 8, 184, 210, 80},
                          {DOLabel5, DOEdit5, 8, 208, 210, 80}});
}

// The diagram number is a sum, so the corner's diagram must directly follow `diagram_sill_general`
// in its enumeration.
void sill_page::DOLabel6Click() {
    const int item = DORadioGroup1.item_index() == corner_item ? corner_item : general_item;
    draw_calculator_diagram(diagram_sill_general + item, 80, 80, diagram_scale, 160, 160, frame.image.canvas());
    DOLabel5.set_visible(item == general_item);
    DOEdit5.set_visible(item == general_item);
}

void sill_page::store_entry(int entry) {
    sill_entry& record = vkcom.sills[entry];
    // A species the list does not offer (an entry never filled has 0) shows no item and
    // stays as read.
    int species_item = record.sill_species - 1;
    store_choice(DORadioGroup2, species_item);
    // The copy is taken before the reset below, which would otherwise wipe the old numbers that
    // are passed to `stored_number`.
    const sill_entry stored = record;
    record = sill_entry{};
    record.sill_part = DORadioGroup1.item_index() == general_item ? sill_general : sill_corner;
    // Species count from 1 and items from 0: item 2 is species 3, and an untouched -1 goes back to
    // 0.
    record.sill_species = species_item + 1;
    for (int k = 0; k < sill_value_count; ++k)
        record.sill_values[k] =
            stored_number(text_box_of(*value_edits_[k]), stored.sill_values[k], &table_value_range);
}

void sill_page::load_entry(int entry) {
    const sill_entry& record = vkcom.sills[entry];
    // Any part other than the general run is shown as the corner, so storing the entry afterwards
    // writes `sill_corner`.
    DORadioGroup1.set_item_index(record.sill_part == sill_general ? general_item : corner_item);
    show_choice(DORadioGroup2, record.sill_species - 1);
    for (int k = 0; k < sill_value_count; ++k) value_edits_[k]->set_text(float_to_text(record.sill_values[k]));
}
