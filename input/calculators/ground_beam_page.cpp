/*
 * Connects the ground-beam entries in `vkcom` with the controls of their page. The constructor
 * gives the calculator frame its store, load, check and calculate callbacks, fills the choices,
 * and registers the page's printing and its steps with the form. From then on the frame and the
 * form drive the page: `load_entry` fills the controls from a record, `store_entry` writes them
 * back, and `CHLabel7Click` adapts diagram and boxes to the beam kind. Storing withdraws an
 * entry's acceptance, so the input check has to run again before it is calculated.
 */
#include "input/calculators/ground_beam_page.h"

#include "calc/foundation/rebar_tables.h"
#include "input/calculators/calculator_diagrams.h"
#include "input/calculators/calculator_prints.h"
#include "input/calculators/ground_beams.h"
#include "input/choice_bindings.h"
#include "input/labelled_boxes.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/building_value_ranges.h"
#include "model/text_numbers.h"
#include "output/field_bindings.h"

#include <initializer_list>
#include <utility>

namespace {

constexpr double ground_beam_diagram_scale = 1.0;
constexpr int ground_beam_entry_position = 4;  // the lower half of the page

calculator_control_names ground_beam_page_names() {
    return {"CHTabControl1", "CHPanel1", "CHImage1", "nyu_chi", "cal_chityu", "all_cal_tityu", "Memo3"};
}

}  // namespace

// `frame` is declared ahead of the controls because they take its panel and tabs as parents. The
// callbacks capture `this`, so the page must stay at its address while the form uses them.
ground_beam_page::ground_beam_page(TTinp& owner)
    : form(owner),
      frame(owner, owner.TabSheet10, ground_beam_page_names(),
            {[this](int entry) { store_entry(entry); }, [this](int entry) { load_entry(entry); },
             check_ground_beam_input, calc_ground_beam, calc_all_ground_beams}),
      edits_{&CHEdit1, &CHEdit2, &CHEdit3, &CHEdit4, &CHEdit5, &CHEdit6} {
    frame.memo_shown_after_calculation = true;
    // The order of the items is the numbering of the kinds, since `CHLabel7Click` compares the
    // item index with the kind constants.
    CHRadioGroup1.set_items({"単純梁", "連続梁"});
    CHRadioGroup1.set_item_index(simple_ground_beam);
    // Added in grade order, so that an item's index is the grade's index in the steel tables.
    for (int grade = 0; grade < steel_grade_count; ++grade) CHRadioGroup2.add_item(steel_grade_name(grade));
    CHRadioGroup2.set_columns(steel_grade_count);
    CHRadioGroup2.set_item_index(0);
    CHLabel7.hide();
    CHRadioGroup1.on_click = [this] { CHLabel7Click(); };
    lay_out();
    calculator_print_row prints;
    // The print row keeps pointers into this page's frame, so the page has to outlive the row
    // handed to the form.
    prints.memo = &frame.memo;
    prints.tabs = &frame.tabs;
    prints.check_caption = "地中梁チェック印刷";
    prints.heading = "3.6.4.　地中梁の設計";
    prints.check = check_ground_beam_input;
    prints.calculate = calc_ground_beam;
    prints.line = out_ground_beam_line;
    prints.figure = [](int entry) { draw_ground_beam_figure(entry, ground_beam_entry_position); };
    prints.print_pages = print_ground_beam_pages;
    prints.print_check = print_ground_beam_input_check;
    form.calculator_prints->add(std::move(prints));
    form.steps.create.ground_beam_setup = [this] { CHLabel7Click(); };
    form.steps.load.ground_beam_entry = [this] { frame.load_entry(); };
    form.steps.store.ground_beam_entry = [this] { frame.store_entry(); };
}

// The beam width's box comes below the six others; it is also the one kept outside `gb_values`.
void ground_beam_page::lay_out() {
    CHRadioGroup1.set_bounds(8, 172, 160, 76);
    CHRadioGroup2.set_bounds(8, 28, 400, 60);
    place_labelled_boxes({{CHLabel1, CHEdit1, 8, 104, 160, 80},
                          {CHLabel2, CHEdit2, 8, 128, 160, 80},
                          {CHLabel3, CHEdit3, 8, 152, 160, 80},
                          {CHLabel4, CHEdit4, 8, 176, 160, 80},
                          {CHLabel5, CHEdit5, 8, 200, 160, 80},
                          {CHLabel6, CHEdit6, 8, 224, 160, 80},
                          {CHLabel8, CHEdit7, 8, 248, 160, 80}});
}

// Runs on a click in the kind group and once when the form is created. For a kind not listed it
// passes -1 as the diagram and leaves the second-span boxes as they were.
void ground_beam_page::CHLabel7Click() {
    const int kind = CHRadioGroup1.item_index();
    const bool listed = kind == simple_ground_beam || kind == continuous_ground_beam;
    // A kind the group does not list has no diagram of its own.
    draw_calculator_diagram(listed ? diagram_simple_ground_beam + kind : -1, 80, 80, ground_beam_diagram_scale, 160, 160,
                            frame.image.canvas());
    if (!listed) return;
    const std::initializer_list<platform::Control*> second_span = {&CHEdit5, &CHEdit6, &CHLabel5, &CHLabel6};
    for (platform::Control* control : second_span)
        control->set_visible(kind == continuous_ground_beam);
}

void ground_beam_page::store_entry(int entry) {
    // Only what the page shows is stored: a kind or grade the groups do not list, and the
    // values the project carries beside the shown ones, stay as read. The entry waits for the
    // next input check.
    ground_beam_entry& record = vkcom.ground_beams[entry];
    // `calc_ground_beam` refuses an entry whose flag is not 1, so changed input cannot be designed
    // on an earlier check.
    record.valid = 0;
    store_choice(CHRadioGroup1, record.gb_kind);
    store_choice(CHRadioGroup2, record.gb_rebar_grade);
    // The position in `edits_` is the index in `gb_values`; the order of the boxes and the `gb_`
    // constants must change together.
    for (int k = 0; k < 6; ++k)
        record.gb_values[k] =
            stored_number(text_box_of(*edits_[k]), record.gb_values[k], &table_value_range);
    // The width goes to `gb_results[0]`, the first place `ground_beam_width` looks.
    record.gb_results[0] =
        stored_number(text_box_of(CHEdit7), record.gb_results[0], &table_value_range);
}

// Mirrors `store_entry` box by box and leaves the record, including its acceptance flag,
// unchanged.
void ground_beam_page::load_entry(int entry) {
    const ground_beam_entry& record = vkcom.ground_beams[entry];
    show_choice(CHRadioGroup1, record.gb_kind);
    show_choice(CHRadioGroup2, record.gb_rebar_grade);
    for (int k = 0; k < 6; ++k) edits_[k]->set_text(float_to_text(record.gb_values[k]));
    CHEdit7.set_text(float_to_text(record.gb_results[0]));
}
