#include "calc/calc_steps.h"

#include "calc/foundation/foundation_queries.h"
#include "calc/foundation/mat_sections.h"
#include "calc/wall_quantity/eccentricity.h"
#include "calc/wall_quantity/prepare_calculation.h"
#include "calc/wall_quantity/wall_elements.h"
#include "calc/zone_snapshots.h"
#include "model/case_zone_selection.h"
#include "output/output_context.h"

void register_calc_steps(calc_step_table& table) {
    table.select_analysis_case = select_analysis_case;
    table.select_zone = select_zone;
    table.set_output_zone = set_output_zone;
    table.calc_eccentricity = calc_eccentricity;
    table.snapshot_zone_models = snapshot_zone_models;
    table.prepare_calculation = prepare_calculation;
    table.build_wall_element_lists = build_wall_element_lists;
    table.floor_has_foundation_beams = floor_has_foundation_beams;
    table.check_mat_section_closure = check_mat_section_closure;
}

calc_step_table& calc_steps() {
    static calc_step_table table = [] {
        calc_step_table filled;
        register_calc_steps(filled);
        return filled;
    }();
    return table;
}
