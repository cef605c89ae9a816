// The values a new project starts from. Everything not set here keeps the zero of the
// model reset that comes before.
#include "model/new_project.h"

#include "app/haichi_undo.h"
#include "model/building_model.h"
#include "model/list_files.h"
#include "model/master_files.h"
#include "model/section_markers.h"

#include <cstdio>
#include <cstring>

namespace {

// Every preset text is shorter than its slot.
template <std::size_t size>
void set_text(char (&slot)[size], const char* text) {
    std::snprintf(slot, size, "%s", text);
}

void clear_node_grid() {
    for (int storey = 0; storey < storey_slot_count; ++storey)
        std::memset(vkcom.htbl[storey], 0, sizeof(node_row) * node_grid_size);
}

void preset_header_texts() {
    general_items_area& items = vkcom.general_items;
    set_text(items.file_header_text, "*******");
    // The first two marker-table entries are the new-project texts of line 2.
    set_text(items.file_second_line, section_marker_table[1]);
    set_text(items.file_second_line_out, section_marker_table[0]);
}

void preset_advanced_calculation() {
    building_model_record& m = vkcom;
    m.heavy_snow_unit_weight = 30.0f;
    m.snow_unit_weight = 20.0f;
    m.short_term_snow_reduction = 100.0f;
    m.seismic_combination_snow_reduction = 35.0f;
    m.wind_combination_snow_reduction = 35.0f;
    m.torsion_correction = 1;
    set_text(m.building_use, "住宅");
    m.wall_capacity_per_multiplier = 1960.0f;
    m.design_beam_width = 10.5f;
    m.design_timber_grade = 1;
}

void preset_velocity_pressure() {
    building_model_record& m = vkcom;
    m.terrain_category = 4;
    m.revised_wind_flag = 1;
    m.revised_standard_flag = 1;
    m.wind_zb = 10.0f;
    m.wind_zg = 550.0f;
    m.wind_alpha = 0.27f;
    m.base_wind_speed = 32.0f;
    m.beam_bending_safety = 1.0f;
    // The neutral ratio: a zero would multiply every joint capacity of the increased-strength
    // mode by zero.
    m.hardware_ultimate_ratio = 1.0f;
}

void preset_building_data() {
    building_model_record& m = vkcom;
    m.plan_module = 91.0f;
    m.roof_plan_thickness = 15.0f;
    // Large waist window, medium waist window, small window.
    m.opening_heights[1] = 140.0f;
    m.opening_heights[2] = 100.0f;
    m.opening_heights[3] = 60.0f;
}

void preset_member_calculators() {
    for (char (&name)[32] : vkcom.kiso.footing_names) set_text(name, "0");
    // Reduction of Young's modulus, %.
    for (secondary_member_entry& member : vkcom.secondary_members) member.sm_values[6] = 100.0f;
}

void preset_foundation_beam_lists() {
    for (condition_entry& condition : vkcom.foundation_beam_conditions) {
        for (int value : {0, 1, 2, 5, 7}) condition.condition_values[value] = 1;
        condition.condition_values[9] = 0;
        condition.condition_values[10] = 0;
        condition.condition_reals[0] = 200.0f;
        condition.condition_reals[2] = 200.0f;
        condition.condition_reals[3] = 7.0f;
    }
    for (condition_entry& opening : vkcom.foundation_beam_openings) {
        opening.condition_values[0] = 1;
        opening.condition_values[1] = 0;
        opening.condition_values[2] = 0;
        opening.condition_reals[0] = 200.0f;
        opening.condition_reals[2] = 200.0f;
        opening.condition_reals[3] = 7.0f;
    }
}

void preset_specification_lists() {
    // No opening reduction.
    for (spec_list_entry& entry : vkcom.wall_floor_spec_tables.wall_spec_list)
        entry.floats[opening_reduction_float] = 1.0f;
    // The diaphragm-edge joints T1-T4.
    constexpr float tensile_capacities[] = {10.1f, 15.9f, 20.0f, 25.0f};
    for (int index = 0; index < 4; ++index) {
        horizontal_joint_spec& joint = vkcom.spec_tables.horizontal_joint_specs[0][index];
        joint.use_flag = 1;
        std::snprintf(joint.symbol, sizeof joint.symbol, "T%d", index + 1);
        set_text(joint.specification, "大入れ蟻掛け＋短冊金物");
        joint.tensile_capacity = tensile_capacities[index];
    }
}

void preset_diagnosis_state() {
    diagnosis_state_block& state = vkcom.diagnosis_state;
    state = {};
    state.diagnosis_route = 1;
    state.gravity_centre_source = 1;
}

}  // namespace

int set_new_project_defaults() {
    reset_undo_history();
    clear_node_grid();
    preset_header_texts();
    preset_advanced_calculation();
    preset_velocity_pressure();
    preset_building_data();
    preset_member_calculators();
    preset_foundation_beam_lists();
    preset_specification_lists();
    preset_diagnosis_state();
    read_floor_roof_spec_file();
    load_master_tables();
    recount_spnmax();
    return 0;
}
