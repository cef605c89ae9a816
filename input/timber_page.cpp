// The page "木材等": the stress grid bound to the species table (N/mm2 shown, N/cm2 held),
// the second-stage design values and the save of the stresses as new-project defaults.
#include "input/timber_page.h"

#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/master_files.h"
#include "model/text_numbers.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace {

// Builds the timber page and ties its controls to the global building model through lists of
// bindings. The constructor sizes and places the controls, then pairs cells and boxes with model
// fields and hands the form closures for its create, load and store steps. From then on data moves
// only when the form runs a step: loading scales model values into the grid, storing scales them
// back. The bindings hold addresses inside vkcom, so a new project has to be written into that
// object, not put in its place.
constexpr int timber_name_column = 1;
constexpr int first_stress_column = 2;
constexpr int stresses_per_row = 5;
constexpr int young_column = 7;
// Each species has one row of values in the model: 0 to 4 are the long-term stresses, 5 is Young's
// modulus and 6 to 10 are the short-term stresses, in the same order as the long-term ones.
constexpr int young_value = 5;
constexpr int first_short_term_value = 6;
// A stress held as 600 N/cm2 is shown as 6; the two factors must stay reciprocal, or a load
// followed by a store would change the value.
constexpr double n_per_mm2_per_n_per_cm2 = 0.01;
constexpr double n_per_cm2_per_n_per_mm2 = 100.0;
// Young's modulus is shown in units of 1000 N/mm2.
constexpr double young_shown_per_held = 0.001 * 0.01;
// 7 typed in the grid is held as 700000 N/cm2, and the factor above turns that back into 7.
constexpr double young_held_per_shown = 1000.0 * 100.0;
// Displacements are shown in cm and held in m.
constexpr double cm_per_m = 100.0;
constexpr double m_per_cm = 0.01;
// The drift angle for the stiffness when the project has none yet.
constexpr float default_stiffness_drift_angle = 120.0f;
const char* const stress_master_name = "KYOYOUO.TXT";

const char* const stress_heads[] = {"番号", "名称",   "圧縮",     "引張り",
                                    "曲げ", "せん断", "めり込み", "N/mm2"};

// Row 0 holds the heads and species count from 0, so species 0 takes rows 1 and 2 and species 11
// takes rows 23 and 24.
int long_term_row(int species) { return 2 * species + 1; }
int short_term_row(int species) { return 2 * species + 2; }

// A stress of a species as its field is named: "1 長期 圧縮(N/mm2)".
std::string stress_name(int species, const char* term, int column) {
    // The column is a grid column, not a stress index: column 2 gives 圧縮 for the first stress.
    return platform::format_text("%d %s %s(N/mm2)", species + 1, term, stress_heads[column]);
}

}  // namespace

// The controls are members created with the sheet as parent, so the owner's TabSheet1 must exist
// before this page does. The closures given to the button and the form capture this; the page must
// therefore stay at its address for as long as they can be called.
timber_page::timber_page(TTinp& owner) : form(owner), sheet(owner.TabSheet1) {
    set_items_and_hints();
    lay_out();
    Button9.on_click = [this] { Button9Click(); };
    fill_steps();
}

void timber_page::set_items_and_hints() {
    StringGrid2.set_column_count(8);
    // One head row and two rows for each of the twelve species; a change of timber_species_rows
    // has to be followed here.
    StringGrid2.set_row_count(25);
    StringGrid2.set_fixed_rows(1);
    StringGrid2.set_fixed_columns(1);
    StringGrid2.set_editing(true);
    ComboBox2.set_items({"150", "120"});
    ComboBox3.set_items({"200", "150", "120"});
    ComboBox47.set_items({"150", "120"});
    StringGrid2.set_hint("木材の許容応力度の入力をおこないます。左端の番号が材種を入力する場合の番号になります。");
    Button9.set_hint("現在の許容応力度を物件作成時の初期値として保存します");
}

void timber_page::lay_out() {
    StressHeading.set_bounds(8, 6, 100, 16);
    StressUnitHeading.set_bounds(110, 6, 280, 16);
    YoungHeading.set_bounds(460, 6, 120, 16);
    StringGrid2.set_bounds(8, 24, 600, 300);
    StringGrid2.set_default_column_width(60);
    StringGrid2.set_column_width(0, 40);
    StringGrid2.set_column_width(timber_name_column, 130);
    // 25 rows of 18 need 450, more than the grid's height of 300, so the later species are reached
    // by scrolling.
    StringGrid2.set_default_row_height(18);
    CheckBox8.set_bounds(8, 334, 160, 20);
    struct labelled {
        platform::Label& label;
        platform::Control& box;
        int top;
    };
    // The struct holds references, so the temporary rows of this list still move the real
    // controls.
    for (const labelled& row : {labelled{UpperDriftLabel, ComboBox2, 360}, labelled{FirstDriftLabel, ComboBox3, 386},
                                labelled{StiffnessDriftLabel, ComboBox47, 412}}) {
        row.label.set_bounds(8, row.top + 3, 170, 16);
        row.box.set_bounds(180, row.top, 70, 21);
    }
    NonTimberGroup.set_bounds(280, 334, 330, 140);
    // These controls are children of NonTimberGroup, and their positions count from the group's
    // corner, not the sheet's.
    for (const labelled& row : {labelled{StructuralHeightLabel, Edit56, 20}, labelled{DisplacementXLabel, Edit57, 46},
                                labelled{DisplacementYLabel, Edit58, 72}}) {
        row.label.set_bounds(8, row.top + 3, 170, 16);
        row.box.set_bounds(180, row.top, 70, 21);
    }
    CheckBox19.set_bounds(8, 104, 130, 20);
    CheckBox20.set_bounds(150, 104, 130, 20);
    Button9.set_bounds(8, 446, 100, 26);
}

void timber_page::write_heads() {
    for (int column = 0; column < 8; ++column)
        StringGrid2.set_cell(column, 0, stress_heads[column]);
    for (int species = 0; species < timber_species_rows; ++species) {
        // The number shown is the index plus one, matching the number that stress_name puts into
        // the field names.
        StringGrid2.set_cell(0, long_term_row(species), platform::format_text(" %2d", species + 1));
        StringGrid2.set_cell(0, short_term_row(species), "短期");
    }
}

void timber_page::fill_steps() {
    building_model_record& m = vkcom;
    wood_stresses_area& wood = m.wood_stresses;
    for (int species = 0; species < timber_species_rows; ++species) {
        // Name and Young's modulus belong to the species as a whole and are bound on its long-term
        // row; the same cells of the short-term row have no binding. The sizeof gives the room for
        // the name and is right only while the field is an array.
        species_names_.push_back({cell_box(StringGrid2, timber_name_column, long_term_row(species)),
                                  wood.wood_kind_names[species], sizeof wood.wood_kind_names[species]});
        float* values = wood.wood_stress_table[species];
        for (int k = 0; k < stresses_per_row; ++k) {
            const int column = first_stress_column + k;
            // With k = 2, column 4 (曲げ) binds value 2 on the long-term row and value 8 on the
            // short-term row.
            stresses_.push_back({cell_box(StringGrid2, column, long_term_row(species),
                                          stress_name(species, "長期", column)),
                                 &values[k], n_per_mm2_per_n_per_cm2, n_per_cm2_per_n_per_mm2,
                                 &table_value_range});
            stresses_.push_back({cell_box(StringGrid2, column, short_term_row(species),
                                          stress_name(species, "短期", column)),
                                 &values[first_short_term_value + k], n_per_mm2_per_n_per_cm2,
                                 n_per_cm2_per_n_per_mm2, &table_value_range});
        }
        stresses_.push_back(
            {cell_box(StringGrid2, young_column, long_term_row(species),
                      platform::format_text("%d ﾔﾝｸﾞ係数X1000(N/mm2)", species + 1)),
             &values[young_value], young_shown_per_held, young_held_per_shown, &table_value_range});
    }
    design_policy_area& policy = m.design_policy;
    flags_ = {{&CheckBox8, &policy.secondary_design_flag, -1},
              {&CheckBox19, &policy.route2_flag_x, -1},
              {&CheckBox20, &policy.route2_flag_y, -1}};
    // The drift boxes hold the denominator of the angle: 150 stands for 1/150.
    values_ = {{text_box_of(Edit56), &policy.first_storey_structural_height, &height_range},
               {text_box_of(ComboBox2), &policy.allowable_drift_upper, &percent_range},
               {text_box_of(ComboBox3), &policy.allowable_drift_first, &percent_range}};
    // Kept apart from values_ because the store must look at the old angle before the box may
    // overwrite it.
    stiffness_drift_ = {{text_box_of(ComboBox47), &policy.stiffness_drift_angle, &percent_range}};
    // 2.5 typed in the box is held as 0.025 m.
    displacements_ = {
        {text_box_of(Edit57), &policy.seismic_displacement_x, cm_per_m, m_per_cm, &height_range},
        {text_box_of(Edit58), &policy.seismic_displacement_y, cm_per_m, m_per_cm, &height_range}};

    form.steps.create.timber_grid_heads = [this] { write_heads(); };
    form.steps.load.timber_stresses = [this] {
        load_bindings(species_names_);
        load_bindings(stresses_);
    };
    form.steps.store.timber_stresses = [this] {
        store_bindings(species_names_);
        store_bindings(stresses_);
    };
    form.steps.load.second_stage_design = [this] { load_second_stage(); };
    form.steps.store.second_stage_design = [this] { store_second_stage(); };
}

void timber_page::load_second_stage() {
    load_bindings(flags_);
    load_bindings(values_);
    load_bindings(displacements_);
    load_bindings(stiffness_drift_);
}

// A project without a drift angle for the stiffness gets the default, whatever the box
// shows, and the box shows it from then on, so that the next store keeps it; afterwards the
// box's value is stored.
void timber_page::store_second_stage() {
    store_bindings(flags_);
    store_bindings(displacements_);
    store_bindings(values_);
    float& angle = vkcom.design_policy.stiffness_drift_angle;
    // The test has to see the angle as the project holds it, so nothing above may store
    // ComboBox47.
    if (!left_unset(angle, 0.0001f)) {
        store_bindings(stiffness_drift_);
        return;
    }
    angle = default_stiffness_drift_angle;
    ComboBox47.set_text(float_to_text(angle));
}

// The defaults are written only from what the store has just put into the model; a file
// that cannot be written is reported, and the one before stays whole.
void timber_page::Button9Click() {
    // Any answer but yes leaves before the store, so the model keeps its values too. After a yes
    // the model stays updated even when writing the file fails.
    if (ask_yes_no("現在の値を物件作成時の初期値として保存しますか？") != 1) return;
    form.Label82Click();
    if (write_allowable_stress_master(stress_master_name) != 0)
        show_confirm_box("データの書き込みに失敗しました[KYOYOUO.TXT]");
}
