// The values a new project starts from. Everything not set here keeps the zero of the
// model reset that comes before.
#include "model/new_project.h"

#include "model/building_model.h"
#include "model/effective_general_items.h"
#include "model/list_files.h"
#include "model/master_files.h"
#include "model/section_markers.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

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

void preset_general_items() {
    general_items_area& items = vkcom.general_items;
    set_text(items.project_name, "ここに物件名称を入力します");
    set_text(items.building_site, "ここに建築場所を入力します");
    set_text(items.building_owner, "ここに建築主名を入力します");
    set_text(items.designer_name, "ここに設計者名を入力します");
    items.shear_coefficient = 0.2f;
    items.velocity_pressure_reduction = 100.0f;
    items.wind_wall_length_per_area = 0.5f;
    items.seismic_zone_factor = 1.0f;
    items.long_term_snow_reduction = 70.0f;
    items.seismic_snow_reduction = 35.0f;
    items.snow_slope_factor = 1.0f;
}

// One storey of timber throughout, and grid lines X1 … X100 and Y1 … Y100, the first twenty
// 0.91 m apart.
void preset_building_shape() {
    building_shape_area& shape = vkcom.building_shape;
    vkcom.kai = 1;  // 平屋
    shape.structure_kind = 1;  // timber throughout
    shape.live_load_kinds[roof_live_load_slot] = roof_live_load_kinds[0];  // no live load
    shape.grid_init_spacing = 0.91f;
    for (int line = 1; line <= max_grid_lines; ++line) {
        std::snprintf(shape.axis_names_x[line - 1], sizeof shape.axis_names_x[0], "X%d", line);
        std::snprintf(shape.axis_names_y[line - 1], sizeof shape.axis_names_y[0], "Y%d", line);
    }
    for (int slot = 1; slot <= 19; ++slot) {
        shape.span_lengths_x[slot] = 0.91;
        shape.span_lengths_y[slot] = 0.91;
    }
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

// Finish texts of the dead loads by load part: floors of storeys 1-3, roof, ceiling,
// interior and exterior walls, further parts 1-9, the penthouse parts and walls 1-5.
void preset_dead_load_finishes() {
    constexpr const char* tatami_ground_floor =
        "畳仕上           : 畳  （根太含む） 290 + 床組 200             =  490";
    constexpr const char* tatami_upper_floor =
        "畳仕上           : 畳  （根太含む） 290 + 床組 200 + 天井 200  =  690";
    constexpr const char* steel_sheet_roof =
        "亜鉛鉄板ぶき     : 鉄板     + 野地板 + たるき 250 + 小屋組 200 =  450";
    constexpr const char* gypsum_ceiling =
        "ｾｯｺｳﾎﾞｰﾄﾞ 9mm    : つり木 + 野縁 + ｾｯｺｳﾎﾞｰﾄﾞ 200               =  200";
    constexpr const char* gypsum_wall =
        "ｾｯｺｳﾎﾞｰﾄﾞ 9mm    : 仕上両面 250 + 軸組 150                     =  400";
    constexpr const char* mortar_wall =
        "ﾓﾙﾀﾙ仕上         : 外部仕上 690 + 軸組 150 + 内部仕上 150      =  990";
    constexpr const char* further_parts[] = {
        "その他１         : 0", "その他２         : 0", "その他３         : 0",
        "その他４         : 0", "その他５         : 0", "その他６         : 0",
        "その他７         : 0", "その他８         : 0", "その他９         : 0"};
    constexpr const char* further_walls[] = {
        "壁１             : 0", "壁２             : 0", "壁３             : 0",
        "壁４             : 0", "壁５             : 0"};

    char (*finishes)[128] = vkcom.dead_load_finishes;
    set_text(finishes[0], tatami_ground_floor);
    for (int slot : {1, 2, 20}) set_text(finishes[slot], tatami_upper_floor);
    set_text(finishes[3], steel_sheet_roof);
    set_text(finishes[4], gypsum_ceiling);
    for (int slot : {5, 6, 7, 21}) set_text(finishes[slot], gypsum_wall);
    for (int slot : {8, 9, 10, 22}) set_text(finishes[slot], mortar_wall);
    for (int k = 0; k < 9; ++k) set_text(finishes[11 + k], further_parts[k]);
    for (int k = 0; k < 5; ++k) set_text(finishes[23 + k], further_walls[k]);
}

void preset_materials() {
    vkcom.material_text_length = 88;
    vkcom.design_policy.material_spare_values[1] = 1.0f;
    read_material_list_file();
}

void preset_design_data() {
    design_policy_area& policy = vkcom.design_policy;
    policy.young_modulus_reduction = 0.5f;
    policy.beam_shear_safety = 1.0f;
    policy.allowable_drift_upper = 150.0f;
    policy.allowable_drift_first = 200.0f;
    zone_info_area& zones = vkcom.zone_info;
    zones.beam_deflection_limit = 2.0f;
    zones.beam_deflection_ratio = 250.0f;
    zones.zone_share_ratio = 0.5f;
}

void preset_beam_depths() {
    constexpr float depths[] = {10.5f, 12.0f, 13.0f, 13.5f, 15.0f, 17.0f, 18.0f, 21.0f, 24.0f,
                                27.0f, 30.0f, 33.0f, 36.0f, 39.0f, 42.0f, 45.0f, 51.0f, 60.0f};
    std::copy(std::begin(depths), std::end(depths), vkcom.beam_depth_table);
    vkcom.beam_depth_count = static_cast<int>(std::size(depths));
}

// Species １種 … ４種, the four groups of ungraded softwood, with their allowable stresses in
// N/cm2: long-term compression, tension, bending, shear, bearing and Young's modulus, then
// short-term compression, tension, bending, shear and bearing. The stresses are the law's,
// unrounded: long-term 1.1 F / 3 and short-term 2 F / 3 of the basic strengths F of the
// group (bearing: of its Fcv). Each comes out as a whole N/cm2.
void preset_timber() {
    struct species {
        const char* name;
        double strengths[5];  // Fc, Ft, Fb, Fs, Fcv in N/mm2
        float young_modulus;
    };
    constexpr species builtin_species[] = {
        // あかまつ, くろまつ, べいまつ
        {"１種", {22.2, 17.7, 28.2, 2.4, 9.0}, 1000000},
        // からまつ, ひば, ひのき, べいひ
        {"２種", {20.7, 16.2, 26.7, 2.1, 7.8}, 900000},
        // つが, べいつが
        {"３種", {19.2, 14.7, 25.2, 2.1, 6.0}, 800000},
        // もみ, えぞまつ, とどまつ, べにまつ, すぎ, べいすぎ, スプルース
        {"４種", {17.7, 13.5, 22.2, 1.8, 6.0}, 700000},
    };
    constexpr int first_short_term = 6;
    constexpr int young_modulus = 5;
    constexpr double n_per_cm2_per_n_per_mm2 = 100.0;
    wood_stresses_area& wood = vkcom.wood_stresses;
    wood.wood_kind_count = 4;
    for (int row = 0; row < 4; ++row) {
        const species& group = builtin_species[row];
        float* stresses = wood.wood_stress_table[row];
        set_text(wood.wood_kind_names[row], group.name);
        for (int k = 0; k < 5; ++k) {
            const double f = group.strengths[k] * n_per_cm2_per_n_per_mm2;
            stresses[k] = static_cast<float>(1.1 * f / 3);
            stresses[first_short_term + k] = static_cast<float>(2 * f / 3);
        }
        stresses[young_modulus] = group.young_modulus;
    }
    set_text(wood.wood_kind_names[4], "-");
    set_text(wood.wood_kind_names[5], "-");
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
        set_text(joint.description, "大入れ蟻掛け＋短冊金物");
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
    clear_node_grid();
    preset_header_texts();
    preset_general_items();
    preset_advanced_calculation();
    preset_building_shape();
    preset_velocity_pressure();
    preset_building_data();
    preset_dead_load_finishes();
    preset_materials();
    preset_design_data();
    preset_beam_depths();
    preset_timber();
    preset_member_calculators();
    preset_foundation_beam_lists();
    preset_specification_lists();
    preset_diagnosis_state();
    // The calculation takes what the general items page shows.
    derive_effective_general_items();
    vkcom.start_page_number = 1;  // reports number their first page 1
    read_floor_roof_spec_file();
    load_master_tables();
    recount_spnmax();
    return 0;
}
