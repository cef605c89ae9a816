/*
 * Binds the steps of a calculation to the functions that carry them out and hands out one shared
 * table of them. The runs and silent recalculations fetch that table through calc_steps and call
 * the steps through its entries, so they need not include the header of each calculation. The
 * table is filled on the first request and kept for the rest of the program. The order of
 * assignment here has no effect on a run: the sequences decide which step follows which.
 */
#include "calc/calc_steps.h"
#include "calc/column_joints.h"

#include "calc/foundation/contact_pressure.h"
#include "calc/foundation/foundation_beam_design.h"
#include "calc/foundation/foundation_model_build.h"
#include "calc/foundation/foundation_queries.h"
#include "calc/foundation/mat_sections.h"
#include "calc/foundation/mat_slab.h"
#include "calc/horizontal_wall_stresses.h"
#include "calc/load_transfer/area_loads.h"
#include "calc/load_transfer/axial_force_step.h"
#include "calc/load_transfer/two_way_strips.h"
#include "calc/member_design/beam_design.h"
#include "calc/member_design/beam_groups.h"
#include "calc/member_design/column_design.h"
#include "calc/member_design/diaphragm_checks.h"
#include "calc/member_design/line_drift.h"
#include "calc/member_design/section_groups.h"
#include "calc/member_design/storey_drift.h"
#include "calc/member_design/wall_line_check.h"
#include "calc/wall_quantity/allowable_strength_checks.h"
#include "calc/wall_quantity/art46_quantities.h"
#include "calc/wall_quantity/automatic_areas.h"
#include "calc/wall_quantity/bearing_wall_step.h"
#include "calc/wall_quantity/calculation_basis.h"
#include "calc/wall_quantity/eccentricity.h"
#include "calc/wall_quantity/input_checks.h"
#include "calc/wall_quantity/prepare_calculation.h"
#include "calc/wall_quantity/projected_areas.h"
#include "calc/wall_quantity/quarter_division.h"
#include "calc/wall_quantity/wall_elements.h"
#include "calc/wall_quantity/walls_on_beams.h"
#include "calc/zone_snapshots.h"
#include "construction/diaphragm_omission.h"
#include "model/case_zone_selection.h"
#include "output/output_context.h"

// Overwrites the entries of the caller's table and calls no step. An entry newly added to the
// table needs its assignment here too, since calc_steps fills its table through this function
// alone.
void register_calc_steps(calc_step_table& table) {
    table.select_analysis_case = select_analysis_case;
    table.select_zone = select_zone;
    table.set_output_zone = set_output_zone;
    table.calc_eccentricity = calc_eccentricity;
    table.calc_quarter_division = calc_quarter_division;
    // The snapshot may leave another zone or case selected, so the sequences note both beforehand
    // and select them again afterwards.
    table.snapshot_zone_models = snapshot_zone_models;
    table.prepare_calculation = prepare_calculation;
    table.build_wall_element_lists = build_wall_element_lists;
    table.floor_has_foundation_beams = floor_has_foundation_beams;
    table.check_mat_section_closure = check_mat_section_closure;
    table.check_first_floor_division = check_first_floor_division;
    // The lambda drops whatever the build returns and reports 0, so a caller cannot learn of a
    // failure from this entry.
    table.build_foundation_model = [] {
        build_foundation_model();
        return 0;
    };
    // A result of -1 has a meaning for the callers: from mode 11 it makes the detailed run leave
    // out the beam design of every case, from mode 10 it ends the walk over the footings.
    table.design_foundation_beams = design_foundation_beams;
    table.check_strip_footing_pressure = check_strip_footing_pressure;
    table.check_mat_foundation_pressure = check_mat_foundation_pressure;
    table.check_mat_slab = check_mat_slab;
    table.check_grid_shape = check_grid_shape;
    table.check_foundation_beam_layout = check_foundation_beam_layout;
    // A run asks this step first with the logs quiet; any result but 0 refuses the run before the
    // model is touched.
    table.check_calculation_basis = check_calculation_basis;
    table.fill_floor_areas_from_regions = fill_floor_areas_from_regions;
    table.fill_floor_areas_from_rectangles = fill_floor_areas_from_rectangles;
    table.set_member_check_marks = set_member_check_marks;
    table.roof_model_present = roof_model_present;
    table.estimate_projected_areas = estimate_projected_areas;
    table.calc_bearing_walls = calc_bearing_walls;
    // Works between the two silent recalculations of recalc_for_output, once for each case, so
    // that the second one calculates with the reduced walls.
    table.reduce_walls_on_beams = reduce_walls_on_beams;
    table.check_diaphragm_omission = check_diaphragm_omission;
    table.calc_projected_areas = calc_projected_areas;
    table.calc_horizontal_wall_stresses = calc_horizontal_wall_stresses;
    table.calc_column_joints = calc_column_joints;
    table.check_wall_lines_seismic = check_wall_lines_seismic;
    table.check_wall_lines_wind = check_wall_lines_wind;
    table.check_diaphragm_seismic = check_diaphragm_seismic;
    table.check_diaphragm_wind = check_diaphragm_wind;
    table.check_line_storey_drift = check_line_storey_drift;
    table.log_storey_drift_failures = log_storey_drift_failures;
    table.process_two_way_floor_loads = process_two_way_floor_loads;
    table.distribute_area_loads = distribute_area_loads;
    // The entry takes no arguments and passes the result of the call on, unlike the foundation
    // build above.
    table.calc_long_term_axial_forces = [] { return calc_long_term_axial_forces(); };
    table.calc_column_sections = calc_column_sections;
    table.calc_beam_sections = calc_beam_sections;
    table.design_beam_groups = design_beam_groups;
    table.verify_beams = verify_beams;
    table.number_section_groups = number_section_groups;
    table.check_art46_wall_quantity = check_art46_wall_quantity;
    table.check_seismic_allowable_strength = check_seismic_allowable_strength;
    table.check_wind_allowable_strength = check_wind_allowable_strength;
}

// The reference is to the one table itself, so an entry replaced through it stays replaced for
// every later caller.
calc_step_table& calc_steps() {
    // A local static is initialised at the first call, so the table is complete even for a caller
    // that runs during program start.
    static calc_step_table table = [] {
        calc_step_table filled;
        register_calc_steps(filled);
        return filled;
    }();
    return table;
}
