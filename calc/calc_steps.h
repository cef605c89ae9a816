// The calculation steps the runs of the calculation window call, one entry per routine of
// the other calculation subsystems, named after it and taking its arguments. Each entry
// returns the routine's code. register_calc_steps points every entry at its routine but the
// computed shape values, which the text input registers at program start; an entry nothing
// has registered does nothing and returns 0.
#pragma once

#include <functional>

using calc_step = std::function<int()>;
using calc_step_1 = std::function<int(int)>;
using calc_step_2 = std::function<int(int, int)>;

namespace calc_step_defaults {
inline int none() { return 0; }
inline int none_1(int) { return 0; }
inline int none_2(int, int) { return 0; }
}  // namespace calc_step_defaults

struct calc_step_table {
    // Case, zone and report zone.
    calc_step_1 select_analysis_case = calc_step_defaults::none_1;
    calc_step_1 select_zone = calc_step_defaults::none_1;
    calc_step_1 set_output_zone = calc_step_defaults::none_1;
    calc_step snapshot_zone_models = calc_step_defaults::none;
    // Input checks and the areas the calculation fills in itself.
    calc_step fill_floor_areas_from_regions = calc_step_defaults::none;
    calc_step fill_floor_areas_from_rectangles = calc_step_defaults::none;
    calc_step check_grid_shape = calc_step_defaults::none;
    calc_step check_foundation_beam_layout = calc_step_defaults::none;
    calc_step check_calculation_basis = calc_step_defaults::none;  // -1: the run cannot go on
    calc_step set_member_check_marks = calc_step_defaults::none;
    // Projected areas for wind: estimated per direction (0 X, 1 Y) without a roof model.
    calc_step roof_model_present = calc_step_defaults::none;
    calc_step_1 estimate_projected_areas = calc_step_defaults::none_1;
    calc_step calc_projected_areas = calc_step_defaults::none;
    // Bearing walls, quantities and stresses.
    calc_step prepare_calculation = calc_step_defaults::none;
    calc_step build_wall_element_lists = calc_step_defaults::none;
    calc_step calc_bearing_walls = calc_step_defaults::none;
    calc_step check_art46_wall_quantity = calc_step_defaults::none;
    calc_step calc_quarter_division = calc_step_defaults::none;
    calc_step_1 calc_eccentricity = calc_step_defaults::none_1;         // mode 1 simple, 2 detailed
    calc_step_1 calc_horizontal_wall_stresses = calc_step_defaults::none_1;  // analysis case
    calc_step reduce_walls_on_beams = calc_step_defaults::none;
    calc_step_1 calc_column_joints = calc_step_defaults::none_1;
    // Loads.
    calc_step process_two_way_floor_loads = calc_step_defaults::none;
    calc_step distribute_area_loads = calc_step_defaults::none;
    calc_step calc_long_term_axial_forces = calc_step_defaults::none;
    // Allowable strengths, wall lines, diaphragms and drift (storey number from 1, mode).
    calc_step check_seismic_allowable_strength = calc_step_defaults::none;
    calc_step check_wind_allowable_strength = calc_step_defaults::none;
    calc_step_2 check_wall_lines_seismic = calc_step_defaults::none_2;
    calc_step_2 check_wall_lines_wind = calc_step_defaults::none_2;
    calc_step_2 check_diaphragm_seismic = calc_step_defaults::none_2;
    calc_step_2 check_diaphragm_wind = calc_step_defaults::none_2;
    calc_step_2 check_line_storey_drift = calc_step_defaults::none_2;
    calc_step log_storey_drift_failures = calc_step_defaults::none;  // the current case
    calc_step check_diaphragm_omission = calc_step_defaults::none;
    // Member design.
    calc_step calc_column_sections = calc_step_defaults::none;
    calc_step calc_beam_sections = calc_step_defaults::none;
    calc_step design_beam_groups = calc_step_defaults::none;
    calc_step_1 verify_beams = calc_step_defaults::none_1;
    calc_step_1 number_section_groups = calc_step_defaults::none_1;  // 0 beams, 1 columns
    // Foundations: the beam design answers -1 when the foundation beams cannot be designed.
    calc_step build_foundation_model = calc_step_defaults::none;
    calc_step check_mat_section_closure = calc_step_defaults::none;
    calc_step check_first_floor_division = calc_step_defaults::none;
    calc_step_1 design_foundation_beams = calc_step_defaults::none_1;
    calc_step_1 floor_has_foundation_beams = calc_step_defaults::none_1;  // storey index
    calc_step_2 check_strip_footing_pressure = calc_step_defaults::none_2;  // mode, storey
    calc_step_2 check_mat_foundation_pressure = calc_step_defaults::none_2;
    calc_step_2 check_mat_slab = calc_step_defaults::none_2;
    // The computed shape values shown in the text input, which registers it at program start.
    calc_step show_computed_shape_values = calc_step_defaults::none;
};

// Points the entries at the routines the program has.
void register_calc_steps(calc_step_table& table);

// The program's table, filled by register_calc_steps on first use.
calc_step_table& calc_steps();
