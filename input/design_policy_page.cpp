// The page "設計方針": the policy values (percentages shown, fractions held), the design
// route with the deflection limits and their defaults, and the referenced standards.
#include "input/design_policy_page.h"

#include "input/comment_dialog.h"
#include "input/text_input_form.h"
#include "input/zone_dialog.h"
#include "model/building_model.h"
#include "model/text_numbers.h"

#include <initializer_list>

namespace {

// Ties the boxes of one tab sheet to the project record vkcom. The constructor fills the lists,
// places the controls, hooks the clicks and has fill_steps pair boxes with model fields in binding
// tables. fill_steps also leaves load and store callbacks in form.steps, so values move when the
// form runs those steps, not while the user types. The click handlers enable or disable controls
// or open a dialog, and the zone dialog is opened with a store before it and a reload after it.
constexpr double percent_per_fraction = 100.0;
constexpr double fraction_per_percent = 0.01;
// The deflection limits of horizontal members a project without them is given.
constexpr float default_deflection_limit_cm = 2.0f;
// The n of a limit of 1/n: at a span of 500 cm, 1/250 gives 2 cm, the same as the absolute limit
// above.
constexpr float default_deflection_ratio = 250.0f;
// The law in force since 2000, the only one the calculation follows.
constexpr int revised_law = 1;

}  // namespace

design_policy_page::design_policy_page(TTinp& owner) : form(owner), sheet(owner.TabSheet2) {
    set_items();
    lay_out();
    CheckBox27.on_click = [this] { CheckBox27Click(); };
    CheckBox52.on_click = [this] { CheckBox52Click(); };
    CheckBox76.on_click = [this] { CheckBox52Click(); };
    Button12.on_click = [this] { Button12Click(); };
    Button19.on_click = [this] { Button19Click(); };
    fill_steps();
}

void design_policy_page::set_items() {
    for (platform::ComboBox* percentage : {&ComboBox31, &ComboBox32, &ComboBox58})
        percentage->set_items({"100", "90", "80", "70", "60", "50"});
    ComboBox57.set_items({"1.0", "1.5"});
    RadioGroup8.set_items({"ルート１", "ルート２", "ルート３"});
    RadioGroup8.set_item_index(0);
    RadioGroup15.set_items({"現行基準法", "改正基準法(2000年)"});
    RadioGroup15.set_item_index(revised_law);
    Button12.set_enabled(false);
}

void design_policy_page::lay_out() {
    PolicyHeading.set_bounds(8, 6, 200, 16);
    RigidFloorLabel.set_bounds(8, 26, 240, 16);
    struct labelled {
        platform::Label& label;
        platform::Control& box;
        int top, label_width;
    };
    // The label stands 3 lower than its box so that the two texts line up, and the box starts
    // where the label ends: at 208 for a label width of 200, at 448 for 440.
    for (const labelled& row : {labelled{YoungReductionLabel, ComboBox31, 48, 200},
                                labelled{ShearSafetyLabel, ComboBox32, 100, 200},
                                labelled{BendingSafetyLabel, ComboBox58, 126, 200},
                                labelled{DeflectionLabel, Edit123, 152, 200},
                                labelled{UltimateRatioLabel, ComboBox57, 204, 440}}) {
        row.label.set_bounds(8, row.top + 3, row.label_width, 16);
        row.box.set_bounds(8 + row.label_width, row.top, 60, 21);
    }
    CheckBox27.set_bounds(30, 74, 200, 20);
    DeflectionUnitLabel.set_bounds(272, 155, 70, 16);
    // Shares the row of Edit123 (top 152), so that the cm limit, the unit text and the 1/n limit
    // read as one line.
    Edit124.set_bounds(344, 152, 60, 21);
    DeflectionRatioLabel.set_bounds(408, 155, 110, 16);
    CheckBox53.set_bounds(8, 178, 320, 20);
    CheckBox52.set_bounds(8, 232, 140, 20);
    Button12.set_bounds(150, 230, 130, 24);
    CheckBox76.set_bounds(8, 258, 360, 20);
    RadioGroup8.set_bounds(8, 284, 330, 50);
    RadioGroup8.set_columns(3);
    RadioGroup15.set_bounds(346, 284, 260, 50);
    // The group is hidden, so the user cannot change it; store_route does not read it either.
    RadioGroup15.hide();
    Button19.set_bounds(300, 230, 150, 24);
    ReferenceGroup.set_bounds(8, 342, 650, 170);
    int index = 0;
    for (platform::CheckBox* book : {&CheckBox9, &CheckBox10, &CheckBox11, &CheckBox12, &CheckBox13, &CheckBox14,
                                     &CheckBox15, &CheckBox16, &CheckBox17, &CheckBox18, &CheckBox28, &CheckBox31}) {
        // Two columns filled row by row: index 5 lands in the right column of the third row, at
        // 328, 66.
        book->set_bounds(8 + (index % 2) * 320, 18 + (index / 2) * 24, 316, 20);
        ++index;
    }
}

void design_policy_page::fill_steps() {
    building_model_record& m = vkcom;
    design_policy_area& policy = m.design_policy;
    zone_info_area& zone = m.zone_info;
    route_values_ = {{text_box_of(ComboBox57), &m.hardware_ultimate_ratio, &factor_range},
                     {text_box_of(Edit123, "横架材の長期たわみチェック値(cm)"),
                      &zone.beam_deflection_limit, &section_size_range},
                     {text_box_of(Edit124, "横架材の長期たわみチェック値(1/n)"),
                      &zone.beam_deflection_ratio, &percent_range}};
    // The two factors are reciprocal, one for each direction: a held 0.8 shows as 80, and 80 goes
    // back as 0.8. Changing one without the other would alter the value on every load and store.
    percentages_ = {{text_box_of(ComboBox31), &policy.young_modulus_reduction, percent_per_fraction,
                     fraction_per_percent, &factor_range},
                    {text_box_of(ComboBox32), &policy.beam_shear_safety, percent_per_fraction,
                     fraction_per_percent, &factor_range},
                    {text_box_of(ComboBox58), &m.beam_bending_safety, percent_per_fraction,
                     fraction_per_percent, &factor_range}};
    // The last member is 1 for the calculation switches and -1 for the reference books. CheckBox31
    // carries -1 like the other books, though its flag is a field of its own.
    flags_ = {{&CheckBox27, &m.creep_by_deformation_factor, 1},
              {&CheckBox53, &m.deflection_uses_seismic_live_load, 1},
              {&CheckBox52, &zone.zone_analysis_flag, 1},
              {&CheckBox76, &zone.average_ground_reaction_flag, 1},
              {&CheckBox31, &m.design_guide_2017, -1}};
    platform::CheckBox* const books[] = {&CheckBox9,  &CheckBox10, &CheckBox11, &CheckBox12,
                                         &CheckBox13, &CheckBox14, &CheckBox15, &CheckBox16,
                                         &CheckBox17, &CheckBox18, &CheckBox28};
    // The position in books decides which reference flag a box gets, for example CheckBox28 gets
    // flag 10. Reordering the array would attach the flags of existing projects to other books.
    for (int k = 0; k < 11; ++k) flags_.push_back({books[k], &policy.reference_flags[k], -1});

    form.steps.load.design_route = [this] { load_route(); };
    form.steps.store.design_route = [this] { store_route(); };
    form.steps.load.design_policy = [this] {
        load_bindings(percentages_);
        load_bindings(flags_);
    };
    form.steps.store.design_policy = [this] {
        store_bindings(percentages_);
        store_bindings(flags_);
    };
}

// A project without deflection limits receives the defaults here, in the model too.
void design_policy_page::load_route() {
    zone_info_area& zone = vkcom.zone_info;
    // Both defaults must be set before load_bindings below, which would otherwise show the unset
    // values.
    if (left_unset(zone.beam_deflection_limit)) zone.beam_deflection_limit = default_deflection_limit_cm;
    if (left_unset(zone.beam_deflection_ratio)) zone.beam_deflection_ratio = default_deflection_ratio;
    const int route = vkcom.design_route;
    // A route outside the list, such as -1 or 3 with three items, shows as the first one, and the
    // next store_route then writes 0 to the model. The test needs the items that set_items put in.
    RadioGroup8.set_item_index(route >= 0 && route < RadioGroup8.item_count() ? route : 0);
    RadioGroup15.set_item_index(vkcom.revised_standard_flag != 0 ? revised_law : 0);
    load_bindings(route_values_);
}

void design_policy_page::store_route() {
    vkcom.design_route = RadioGroup8.item_index();
    // Written as a constant whatever was loaded, so a project that held 0 holds 1 after its first
    // store.
    vkcom.revised_standard_flag = revised_law;
    store_bindings(route_values_);
}

// The box is greyed, not cleared, so the chosen percentage is still there when CheckBox27 is
// unchecked again.
void design_policy_page::CheckBox27Click() {
    const bool reduced = !CheckBox27.checked();
    YoungReductionLabel.set_enabled(reduced);
    ComboBox31.set_enabled(reduced);
}

void design_policy_page::CheckBox52Click() { Button12.set_enabled(CheckBox52.checked()); }

// Does nothing while Zone is null, not even the store. Without the store before the dialog, the
// reload after it would replace entries not yet stored with the old model values.
void design_policy_page::Button12Click() {
    if (!Zone) return;
    // What was typed goes into the model first, and the dialog's changes show when it ends.
    form.Label82Click();
    Zone->show_modal();
    form.Label81Click();
}

// Unlike Button12Click, this opens its dialog without storing or reloading the form, so the
// entries on the page stay as typed.
void design_policy_page::Button19Click() {
    if (meinp1) meinp1->show_modal();
}
