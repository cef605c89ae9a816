#include "calc/calc_sequences.h"

#include "calc/calc_steps.h"
#include "calc/foundation/sill_anchor_log.h"
#include "calc/load_transfer/nodal_loads.h"
#include "calc/wall_quantity/calculation_basis.h"
#include "calc/wall_strengths.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/storey_ranges.h"
#include "output/calc_logs.h"
#include "output/calc_window_link.h"
#include "platform/text.h"
#include "platform/text_views.h"

#include <cstring>

namespace {

constexpr int run_case_count = 5;  // analysis cases 0-4 of the runs

const char* const case_headings[run_case_count] = {
    "=====加力方向未考慮=====",       "=====Ｘ正加力・Ｙ正加力=====",
    "=====Ｘ正加力・Ｙ負加力=====", "=====Ｘ負加力・Ｙ正加力=====",
    "=====Ｘ負加力・Ｙ負加力====="};

// Runs and recalculations under way, nested ones counted.
int calculation_nesting = 0;

// Counts a run or recalculation for as long as it lasts. The project's numbers are read
// once for the run and every recalculation within it.
struct calculation_scope {
    calculation_scope() { ++calculation_nesting; }
    ~calculation_scope() { --calculation_nesting; }
    calculation_scope(const calculation_scope&) = delete;
    calculation_scope& operator=(const calculation_scope&) = delete;

    const project_numbers_read_once numbers_read_once;
};

// The logs stay hidden while a run adds its lines; the window may be gone by then.
void show_logs(bool visible) {
    if (!calc_window.message_log) return;
    calc_window.message_log->set_visible(visible);
    calc_window.warning_log->set_visible(visible);
}

// Whether the model holds values the calculation can run on, asked without a log line.
bool basis_usable_quietly(calc_step_table& steps) {
    const int quiet = set_calc_quiet(1);
    const bool usable = steps.check_calculation_basis() == 0;
    set_calc_quiet(quiet);
    return usable;
}

// A run whose input holds a value no building can have does nothing but say so: its logs
// are cleared and name the values, and nothing of the model is touched.
bool refuse_unusable_input(calc_step_table& steps, const char* start_message) {
    if (basis_usable_quietly(steps)) return false;
    set_calc_quiet(0);
    clear_calc_logs();
    append_calc_message(start_message);
    steps.check_calculation_basis();
    append_calc_message("入力エラーのため計算を中止しました");
    show_logs(true);
    return true;
}

// Every text page of the result display is worked out anew after a run.
void clear_once_flags() { std::memset(vkcom.calc_once_flags, 0, sizeof vkcom.calc_once_flags); }

void write_case_heading(int analysis_case) {
    append_calc_message(case_headings[analysis_case]);
    append_warning_message(case_headings[analysis_case]);
}

// Brings the zone snapshots up to date and works on the zone and the analysis case that
// were current before.
void bring_zone_models_up_to_date(calc_step_table& steps) {
    const int zone = current_zone;
    const int analysis_case = get_analysis_case();
    steps.snapshot_zone_models();
    current_zone = zone;
    steps.select_zone(zone);
    steps.set_output_zone(zone);
    steps.select_analysis_case(analysis_case);
}

// Projected areas for wind: from the roof model where there is one, else estimated.
void find_projected_areas(calc_step_table& steps) {
    if (steps.roof_model_present() == 0) {
        steps.estimate_projected_areas(0);
        steps.estimate_projected_areas(1);
    } else {
        steps.calc_projected_areas();
    }
}

void check_wall_lines(calc_step_table& steps, int storey) {
    steps.check_wall_lines_seismic(storey + 1, 0);
    steps.check_wall_lines_wind(storey + 1, 0);
}

// One analysis case of the detailed run: bearing walls, loads, wall stresses and the
// checks of every wall-line storey.
void run_detailed_case(calc_step_table& steps, int analysis_case, bool design_foundation_beams) {
    steps.select_analysis_case(analysis_case);
    write_case_heading(analysis_case);
    append_calc_message("＜ 準備計算 ＞");
    steps.prepare_calculation();
    append_calc_message("＜ 耐力壁の計算 ＞");
    steps.calc_bearing_walls();
    steps.check_art46_wall_quantity();
    steps.select_analysis_case(analysis_case);
    append_calc_message("＜ 充足率の計算 ＞");
    steps.calc_quarter_division();
    append_calc_message("＜ 両方向荷重の処理 ＞");
    steps.process_two_way_floor_loads();
    steps.distribute_area_loads();
    append_calc_message("＜ 長期軸力計算 ＞");
    steps.calc_long_term_axial_forces();
    steps.calc_eccentricity(2);
    append_calc_message("＜ 水平力による耐力壁の応力計算 ＞");
    steps.calc_horizontal_wall_stresses(analysis_case);
    steps.check_seismic_allowable_strength();
    steps.check_wind_allowable_strength();
    for (int storey : wall_line_storey_range()) {
        check_wall_lines(steps, storey);
        steps.check_diaphragm_seismic(storey + 1, 0);
        steps.check_diaphragm_wind(storey + 1, 0);
        steps.check_line_storey_drift(storey + 1, 1);
    }
    steps.log_storey_drift_failures();
    if (design_foundation_beams) {
        append_calc_message("＜ 基礎梁の計算 ＞");
        steps.design_foundation_beams(2);
    }
}

// The wall lines of each zone of a zone analysis, after which the whole building is
// recalculated.
void check_zone_wall_lines(calc_step_table& steps) {
    for (int zone = 1; zone <= 2; ++zone) {
        append_warning_message(platform::format_text("-------ゾーン%d-----------------", zone));
        steps.set_output_zone(zone);
        steps.select_zone(zone);
        recalc_for_output();
        steps.set_output_zone(0);
        for (int analysis_case = 0; analysis_case < run_case_count; ++analysis_case) {
            steps.select_analysis_case(analysis_case);
            write_case_heading(analysis_case);
            for (int storey : wall_line_storey_range()) check_wall_lines(steps, storey);
        }
    }
    append_warning_message("-------------------------------");
    steps.select_zone(0);
    recalc_for_output();
}

void design_members(calc_step_table& steps) {
    steps.select_analysis_case(0);
    append_calc_message("＜ 柱の断面算定の計算 ＞");
    steps.calc_column_sections();
    append_calc_message("＜ 梁の断面算定の計算 ＞");
    steps.calc_beam_sections();
    steps.select_analysis_case(0);
    steps.design_beam_groups();
    steps.select_analysis_case(0);
    steps.set_member_check_marks();
    append_calc_message("＜ 梁の断面検定の計算 ＞");
    steps.select_analysis_case(0);
    steps.verify_beams(1);
}

// The footings of every storey that carries foundation beams, from the top down; an input
// error of the foundation beams ends the walk.
void check_footings(calc_step_table& steps) {
    const bool mat_foundation = vkcom.design_policy.mat_foundation_flag != 0;
    for (int storey : load_storey_range()) {
        if (steps.floor_has_foundation_beams(storey) == 0) continue;
        append_warning_message("");
        if (steps.design_foundation_beams(10) == -1) return;
        if (mat_foundation) {
            steps.check_mat_foundation_pressure(2, storey);
            steps.check_mat_slab(2, storey);
        } else {
            steps.check_strip_footing_pressure(2, storey);
        }
        log_sill_anchor_checks(storey);
    }
}

}  // namespace

int calculation_in_progress() { return calculation_nesting; }

void run_simple_calculation() {
    const calculation_scope scope;
    calc_step_table& steps = calc_steps();
    if (refuse_unusable_input(steps, "簡易計算開始")) return;
    set_calc_quiet(0);
    show_logs(false);
    set_effective_wall_strengths(0);
    steps.fill_floor_areas_from_regions();
    clear_once_flags();
    // The simple route works out no axial forces: its joint step must not find those an
    // earlier detailed run left at the nodes.
    detach_node_forces();
    clear_calc_logs();
    append_calc_message("簡易計算開始");
    steps.check_grid_shape();
    steps.check_calculation_basis();
    append_calc_message("＜ 準備計算 ＞");
    bring_zone_models_up_to_date(steps);
    find_projected_areas(steps);
    steps.fill_floor_areas_from_rectangles();
    steps.prepare_calculation();
    steps.build_wall_element_lists();
    append_calc_message("＜ 耐力壁の計算 ＞");
    steps.calc_bearing_walls();
    steps.check_art46_wall_quantity();
    set_effective_wall_strengths(0);
    append_calc_message("＜ 充足率の計算 ＞");
    steps.calc_quarter_division();
    append_calc_message("＜ 簡易版偏心率の計算 ＞");
    steps.calc_eccentricity(1);
    append_calc_message("＜ 接合部の計算 ＞");
    steps.calc_column_joints(0);
    append_calc_message("簡易計算終了");
    steps.show_computed_shape_values();
    restore_wall_strengths();
    show_logs(true);
}

void run_detailed_calculation() {
    const calculation_scope scope;
    calc_step_table& steps = calc_steps();
    if (refuse_unusable_input(steps, "詳細計算開始")) return;
    // Every check of the run, and every result it leaves, on the multipliers of the
    // allowable-stress route: those its output prints.
    const wall_strengths_scope allowable_stress_strengths(1);
    recalc_for_output();
    set_calc_quiet(0);
    show_logs(false);
    steps.fill_floor_areas_from_regions();
    steps.build_foundation_model();
    clear_once_flags();
    clear_calc_logs();
    append_calc_message("詳細計算開始");
    steps.check_grid_shape();
    steps.check_calculation_basis();
    steps.check_foundation_beam_layout();
    steps.check_first_floor_division();
    if (vkcom.design_policy.mat_foundation_flag != 0) steps.check_mat_section_closure();
    const bool foundation_beams_designable = steps.design_foundation_beams(11) != -1;
    for (int analysis_case = 0; analysis_case < run_case_count; ++analysis_case)
        run_detailed_case(steps, analysis_case, foundation_beams_designable);
    if (vkcom.zone_info.zone_analysis_flag != 0) check_zone_wall_lines(steps);
    design_members(steps);
    for (int analysis_case = 0; analysis_case < run_case_count; ++analysis_case) {
        append_calc_message("＜ 簡易、詳細版偏心率の計算 ＞");
        steps.select_analysis_case(analysis_case);
        steps.calc_eccentricity(2);
    }
    append_calc_message("＜ 接合部の計算 ＞");
    steps.select_analysis_case(0);
    steps.calc_column_joints(0);
    steps.select_analysis_case(0);
    steps.number_section_groups(0);
    steps.number_section_groups(1);
    steps.select_analysis_case(0);
    append_calc_message("＜ 基礎の計算 ＞");
    check_footings(steps);
    steps.check_diaphragm_omission();
    append_calc_message("詳細計算終了");
    steps.show_computed_shape_values();
    show_logs(true);
}

int recalc_silently() {
    const calculation_scope scope;
    calc_step_table& steps = calc_steps();
    if (!basis_usable_quietly(steps)) return 0;
    set_calc_quiet(1);
    bring_zone_models_up_to_date(steps);
    find_projected_areas(steps);
    steps.select_analysis_case(0);
    const wall_strengths_scope allowable_stress_strengths(1);
    steps.fill_floor_areas_from_regions();
    clear_once_flags();
    for (int analysis_case = 0; analysis_case < run_case_count; ++analysis_case) {
        steps.select_analysis_case(analysis_case);
        steps.prepare_calculation();
        steps.calc_bearing_walls();
        steps.calc_quarter_division();
        steps.process_two_way_floor_loads();
        steps.distribute_area_loads();
        steps.calc_long_term_axial_forces();
        steps.calc_eccentricity(2);
        steps.calc_horizontal_wall_stresses(analysis_case);
    }
    steps.select_analysis_case(0);
    // Members are designed on the whole building only.
    if (current_zone == 0) {
        steps.calc_column_sections();
        steps.calc_beam_sections();
        steps.select_analysis_case(0);
        steps.design_beam_groups();
        steps.select_analysis_case(0);
        steps.select_analysis_case(0);
        steps.verify_beams(1);
    }
    for (int analysis_case = 0; analysis_case < run_case_count; ++analysis_case) {
        steps.select_analysis_case(analysis_case);
        steps.calc_eccentricity(2);
    }
    steps.select_analysis_case(0);
    steps.calc_column_joints(0);
    steps.select_analysis_case(0);
    set_calc_quiet(0);
    return 0;
}

int recalc_for_output() {
    const calculation_scope scope;
    calc_step_table& steps = calc_steps();
    if (!basis_usable_quietly(steps)) return 0;
    const wall_strengths_scope allowable_stress_strengths(1);
    recalc_silently();
    for (int analysis_case = 0; analysis_case < run_case_count; ++analysis_case) {
        steps.select_analysis_case(analysis_case);
        steps.reduce_walls_on_beams();
    }
    steps.select_analysis_case(0);
    recalc_silently();
    steps.number_section_groups(0);
    steps.number_section_groups(1);
    steps.select_analysis_case(0);
    return 0;
}
