#include "calc/calc_steps.h"

#include "calc/wall_quantity/eccentricity.h"
#include "calc/zone_snapshots.h"
#include "model/case_zone_selection.h"
#include "output/output_context.h"

void register_calc_steps(calc_step_table& table) {
    table.select_analysis_case = select_analysis_case;
    table.select_zone = select_zone;
    table.set_output_zone = set_output_zone;
    table.calc_eccentricity = calc_eccentricity;
    table.snapshot_zone_models = snapshot_zone_models;
}

calc_step_table& calc_steps() {
    static calc_step_table table = [] {
        calc_step_table filled;
        register_calc_steps(filled);
        return filled;
    }();
    return table;
}
