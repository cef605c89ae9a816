// The switches of the two check pages, which decide per check group whether its check goes
// into the report and whether a beam group is checked in the detailed form, and the scale
// submenu of the figure pages.
#include "results/result_window/result_window_form.h"

#include "calc/output_state.h"
#include "model/result_lists.h"
#include "output/output_context.h"
#include "results/figures/check_switches.h"
#include "results/figures/check_tabs.h"
#include "results/result_window/chosen_zone.h"
#include "results/result_window/pane_writing.h"
#include "report/beam_check_block.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// Item 1 of the output switches is "しない"; item 1 of the calculation switch "詳細".
constexpr int printed = 0;
// The stored values equal the radio item indexes: Button1Click stores 1 for every group and then
// moves the radio group to item 1. Changing one means changing the other.
constexpr int not_printed = 1;
// This constant and the next choose which of a beam group's two switches set_beam_group_flag
// changes.
constexpr int output_switch = 0;
constexpr int calculation_switch = 1;

void set_detailed_check(int n, int detailed) {
    // A group without a stored result is passed over: with five results, index 5 and index -1 both
    // change nothing.
    if (n < 0 || static_cast<std::size_t>(n) >= result_lists.beam_check_results.size()) return;
    result_lists.beam_check_results[static_cast<std::size_t>(n)].detailed_check() =
        static_cast<int8_t>(detailed);
}

// Moves a radio group without running its handler.
void move_quietly(platform::RadioGroup& group, int item) {
    // The guard must be a named object so that it lasts over the change of item below.
    const platform::QuietChanges quiet(group);
    group.set_item_index(item);
}

void set_all_column_groups_output(int value) {
    // The selected tab serves only as a condition: without one nothing is changed, with one the
    // loop sets every group, not just the selected.
    if (!selected_column_check_tab()) return;
    for (const column_check_tab& tab : column_check_tabs) set_column_group_output(tab.check_index, value);
}

void set_all_beam_groups_output(int value) {
    if (!selected_beam_check_tab()) return;
    for (const beam_check_tab& tab : beam_check_tabs)
        set_beam_group_flag(tab.check_index, output_switch, value);
}

void set_all_beam_groups_detailed(int detailed) {
    if (!selected_beam_check_tab()) return;
    for (const beam_check_tab& tab : beam_check_tabs) {
        // The choice is kept twice, in the beam's result and in the group's switch. Both are set
        // together here and in RadioGroup17Click, so that they agree.
        set_detailed_check(tab.check_index, detailed);
        set_beam_group_flag(tab.check_index, calculation_switch, detailed);
    }
}

}  // namespace

void TDspout::RadioGroup21Click() {
    // Only item 1 turns the output off; any other index, also one for no choice, counts as
    // printed.
    if (const column_check_tab* tab = selected_column_check_tab())
        set_column_group_output(tab->check_index,
                                RadioGroup21.item_index() == 1 ? not_printed : printed);
}

void TDspout::Button8Click() {
    set_all_column_groups_output(printed);
    move_quietly(RadioGroup21, 0);
}

void TDspout::Button1Click() {
    set_all_column_groups_output(not_printed);
    move_quietly(RadioGroup21, 1);
}

void TDspout::RadioGroup16Click() {
    if (const beam_check_tab* tab = selected_beam_check_tab())
        set_beam_group_flag(tab->check_index, output_switch,
                            RadioGroup16.item_index() == 1 ? not_printed : printed);
}

void TDspout::RadioGroup17Click() {
    // The tab is looked up once and used twice, first to store the choice and then to write the
    // text. The storing has to come first, because the text is written from the stored choice.
    const beam_check_tab* tab = selected_beam_check_tab();
    if (tab) {
        const int detailed = RadioGroup17.item_index() == 1 ? 1 : 0;
        set_detailed_check(tab->check_index, detailed);
        set_beam_group_flag(tab->check_index, calculation_switch, detailed);
    }
    // The write-up follows the form just chosen.
    const hidden_while_filled hidden(RichEdit18);
    // Runs without a selected tab too, in which case no check is written after it.
    start_rich_edit(RichEdit18);
    if (tab)
        print_beam_check_results(
            {beam_check_level, tab->x_index, tab->y_index, tab->direction, tab->check_index}, 0);
}

void TDspout::Button9Click() {
    set_all_beam_groups_output(printed);
    move_quietly(RadioGroup16, 0);
}

void TDspout::Button2Click() {
    set_all_beam_groups_output(not_printed);
    move_quietly(RadioGroup16, 1);
}

void TDspout::Button3Click() {
    set_all_beam_groups_detailed(1);
    move_quietly(RadioGroup17, 1);
}

void TDspout::Button10Click() {
    set_all_beam_groups_detailed(0);
    move_quietly(RadioGroup17, 0);
}

void TDspout::PopupMenu1Popup() {
    const platform::Control* on = PopupMenu1.popup_component();
    const platform::Control* scaled[] = {&Image1,  &Image2,  &Image3,  &Image4,  &Image5,  &Image6,
                                         &Image7,  &Image8,  &Image9,  &Image10, &Image13, &Image14,
                                         &Image15, &Image16, &Image17, &Image27, &Image28};
    // The menu may open without a component, so the pointer is tested first. The scale submenu
    // shows only over the images listed; a new figure that is to be scaled must be added there.
    baibai.set_visible(on && std::find(std::begin(scaled), std::end(scaled), on) != std::end(scaled));
}

void TDspout::choose_scale(platform::MenuItem& item, double scale) {
    // The figures show the zone chosen and leave the model as they found it.
    const output_state_scope kept_state;
    // Declared after the kept state, so it ends before that state is put back. Both cover all the
    // redrawing below.
    const chosen_zone_scope zone(chosen_zone());
    // Must be set before the loop over the pages, which draws them at this scale.
    output_ctx.BAIBAI = scale;
    // Compares addresses, so the item chosen is checked and the other four are cleared.
    for (platform::MenuItem* each : {&N11, &N871, &N681, &N581, &N481}) each->set_checked(each == &item);
    // The figure pages drawn at the new scale, each with its current selections.
    for (void (TDspout::*page)() :
         {&TDspout::Label5Click, &TDspout::Label29Click, &TDspout::Label6Click,
          &TDspout::Label7Click, &TDspout::Label8Click, &TDspout::Label9Click,
          &TDspout::Label22Click, &TDspout::RadioGroup26Click, &TDspout::Label13Click,
          &TDspout::Label10Click, &TDspout::Label11Click, &TDspout::Label31Click,
          &TDspout::Label12Click, &TDspout::Label32Click, &TDspout::Label50Click,
          &TDspout::Label52Click})
        (this->*page)();
}

// Connects the controls to the handlers above; until it has run, clicking them does not reach this
// code.
void TDspout::bind_switch_and_scale_handlers() {
    RadioGroup21.on_click = [this] { RadioGroup21Click(); };
    Button8.on_click = [this] { Button8Click(); };
    Button1.on_click = [this] { Button1Click(); };
    RadioGroup16.on_click = [this] { RadioGroup16Click(); };
    RadioGroup17.on_click = [this] { RadioGroup17Click(); };
    Button9.on_click = [this] { Button9Click(); };
    Button2.on_click = [this] { Button2Click(); };
    Button3.on_click = [this] { Button3Click(); };
    Button10.on_click = [this] { Button10Click(); };
    PopupMenu1.on_popup = [this] { PopupMenu1Popup(); };
    // The item names do not tell the scale; this table alone pairs them, from 1.0 for N11 down to
    // 0.2 for N481.
    const std::pair<platform::MenuItem*, double> scales[] = {
        {&N11, 1.0}, {&N871, 0.8}, {&N681, 0.6}, {&N581, 0.4}, {&N481, 0.2}};
    for (const auto& [item, scale] : scales) {
        item->set_radio_item(true, 1);
        // The pointer and the scale are copied into the handler, because the table is gone by the
        // time an item is clicked.
        item->on_click = [this, item = item, scale = scale] { choose_scale(*item, scale); };
    }
}
