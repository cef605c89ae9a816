/*
 * Shows one entry of the secondary-member calculator as boxes and moves it to and from the
 * building model. The frame calls back into the page to store and load an entry and calls the
 * calculator's own routines to check and calculate it. The form reaches the same page through its
 * print row and its create, load and store steps. The chosen kind redraws the diagram and decides
 * which boxes are visible; the model record, indexed by entry number, is the state shared with the
 * calculator.
 */
#include "input/calculators/secondary_member_page.h"

#include "input/calculators/calculator_diagrams.h"
#include "input/calculators/calculator_prints.h"
#include "input/calculators/secondary_members.h"
#include "input/calculators/timber_allowables.h"
#include "input/choice_bindings.h"
#include "input/labelled_boxes.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/building_value_ranges.h"
#include "model/text_numbers.h"
#include "output/field_bindings.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace {

constexpr double secondary_diagram_scale = 1.0;
constexpr int secondary_entry_position = 3;  // the upper half of the page

calculator_control_names secondary_page_names() {
    return {"B2TabControl1", "B2Panel1", "B2Image1", "nyu_2jb", "cal_2jib", "cal_all_2jib", "Memo2"};
}

}  // namespace

// The frame has to be built before the boxes, because they take its panel and its tabs as parents;
// the declaration order in the class ensures this. The list of edits follows the order of
// `sm_values`, since load and store pair the two by index.
secondary_member_page::secondary_member_page(TTinp& owner)
    : form(owner),
      sheet(owner.TabSheet9),
      frame(owner, owner.TabSheet9, secondary_page_names(),
            {[this](int entry) { store_entry(entry); }, [this](int entry) { load_entry(entry); },
             check_secondary_member_input, calc_secondary_member, calc_all_secondary_members}),
      edits_{&B2Edit1, &B2Edit2, &B2Edit3, &B2Edit4, &B2Edit5, &B2Edit6, &B2Edit7,
             &B2Edit8, &B2Edit9, &B2Edit10, &B2Edit11, &B2Edit12, &B2Edit13} {
    // The item index is stored directly as `sm_kind`, so the items must keep the order of the
    // kinds: item 5 is the joist, item 6 the stud.
    B2RadioGroup1.set_items({"たる木（一般）", "たる木（軒先）", "母屋（一般）", "母屋（軒先）", "棟木", "根太",
                             "間柱", "耐風梁"});
    B2RadioGroup1.set_item_index(0);
    // Species are numbered from 1 while the items count from 0, hence the shift by one in load and
    // store.
    for (int s = 1; s <= timber_species_count; ++s) B2RadioGroup2.add_item(std::to_string(s));
    B2RadioGroup2.set_columns(6);
    B2RadioGroup2.set_item_index(0);
    // Starts from the unreduced Young's modulus; the input check accepts 50 to 100 here.
    B2Edit7.set_text("100");
    B2Label15.hide();
    B2RadioGroup1.on_click = [this] { B2Label15Click(); };
    lay_out();
    // The row keeps pointers to this page's memo and tabs, and the steps below capture `this`, so
    // the page must stay at its address for as long as the form uses them.
    calculator_print_row prints;
    prints.memo = &frame.memo;
    prints.tabs = &frame.tabs;
    prints.check_caption = "２次部材チェック印刷";
    prints.heading = "3.4.　たる木・母屋・根太・他の設計";
    prints.check = check_secondary_member_input;
    prints.calculate = calc_secondary_member;
    prints.line = out_secondary_member_line;
    prints.figure = [](int entry) { draw_secondary_member_figure(entry, secondary_entry_position); };
    prints.print_pages = print_secondary_member_pages;
    prints.print_check = print_secondary_member_input_check;
    form.calculator_prints->add(std::move(prints));
    form.steps.create.secondary_member_setup = [this] { B2Label15Click(); };
    form.steps.load.secondary_member_entry = [this] { frame.load_entry(); };
    form.steps.store.secondary_member_entry = [this] { frame.store_entry(); };
}

void secondary_member_page::lay_out() {
    B2RadioGroup1.set_bounds(8, 172, 160, 220);
    B2RadioGroup2.set_bounds(8, 28, 400, 72);
    B2CheckBox1.set_bounds(8, 104, 200, 20);
    // The thirteen rows are 24 apart, from 128 down to 416. Rows hidden for a kind leave a gap;
    // the others do not move up.
    place_labelled_boxes({{B2Label1, B2Edit1, 8, 128, 210, 80},  {B2Label2, B2Edit2, 8, 152, 210, 80},
                          {B2Label3, B2Edit3, 8, 176, 210, 80},  {B2Label4, B2Edit4, 8, 200, 210, 80},
                          {B2Label5, B2Edit5, 8, 224, 210, 80},  {B2Label6, B2Edit6, 8, 248, 210, 80},
                          {B2Label7, B2Edit7, 8, 272, 210, 80},  {B2Label8, B2Edit8, 8, 296, 210, 80},
                          {B2Label9, B2Edit9, 8, 320, 210, 80},  {B2Label10, B2Edit10, 8, 344, 210, 80},
                          {B2Label11, B2Edit11, 8, 368, 210, 80}, {B2Label12, B2Edit12, 8, 392, 210, 80},
                          {B2Label13, B2Edit13, 8, 416, 210, 80}});
    B2Label14.set_bounds(302, 251, 30, 16);
}

// With no item selected the index is negative, and the first kind is taken instead.
void secondary_member_page::B2Label15Click() {
    const int kind = B2RadioGroup1.item_index() < 0 ? 0 : B2RadioGroup1.item_index();
    draw_calculator_diagram(kind, 80, 80, secondary_diagram_scale, 160, 160, frame.image.canvas());
    const bool cantilever = kind == rafter_eaves || kind == purlin_eaves;
    const bool slope = kind == rafter_span || kind == rafter_eaves;
    // The comparisons rely on the order of the kinds. A joist (5), for example, shows the dead and
    // live loads but neither snow nor wind; a stud (6) shows wind alone of these.
    const bool loads = kind <= joist;
    const bool snow = kind <= ridge_beam;
    const bool wind = kind <= purlin_eaves || kind == stud || kind == wind_beam;
    auto show = [](bool used, std::initializer_list<platform::Control*> controls) {
        for (platform::Control* control : controls) control->set_visible(used);
    };
    // The overhang and the span exclude each other on the page. Hiding a box does not clear it:
    // the store still reads all thirteen, so a value survives a change of kind and back.
    show(cantilever, {&B2Label3, &B2Edit3});
    show(!cantilever, {&B2Label4, &B2Edit4});
    show(slope, {&B2Label6, &B2Edit6, &B2Label14});
    show(loads, {&B2Label8, &B2Edit8, &B2Label9, &B2Edit9});
    show(snow, {&B2Label10, &B2Edit10, &B2Label11, &B2Edit11});
    show(wind, {&B2Label12, &B2Edit12, &B2Label13, &B2Edit13});
}

void secondary_member_page::store_entry(int entry) {
    secondary_member_entry& record = vkcom.secondary_members[entry];
    // A species the list does not offer (an entry never filled has 0) shows no item and
    // stays as read.
    int species_item = record.sm_species - 1;
    store_choice(B2RadioGroup2, species_item);
    // The old record is copied before the reset because its values are handed to `stored_number`
    // along with the text. The reset also puts `valid` back to its default, so an entry just
    // stored needs the input check again before it can be calculated.
    const secondary_member_entry stored = record;
    record = secondary_member_entry{};
    record.sm_kind = B2RadioGroup1.item_index();
    record.sm_species = species_item + 1;
    record.sm_snow_flag = B2CheckBox1.checked() ? 1 : 0;
    for (int k = 0; k < 13; ++k)
        record.sm_values[k] =
            stored_number(text_box_of(*edits_[k]), stored.sm_values[k], &table_value_range);
}

void secondary_member_page::load_entry(int entry) {
    const secondary_member_entry& record = vkcom.secondary_members[entry];
    // A kind outside the list shows the first item, so that the store never writes an index
    // of no item.
    const bool known_kind = record.sm_kind >= 0 && record.sm_kind < secondary_member_kind_count;
    B2RadioGroup1.set_item_index(known_kind ? record.sm_kind : 0);
    show_choice(B2RadioGroup2, record.sm_species - 1);
    B2CheckBox1.set_checked(record.sm_snow_flag != 0);
    for (int k = 0; k < 13; ++k) edits_[k]->set_text(float_to_text(record.sm_values[k]));
}
