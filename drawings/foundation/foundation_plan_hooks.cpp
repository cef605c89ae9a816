/*
 * Hands the beam design the plan's mat division through a function pointer.
 */
#include "drawings/foundation/foundation_plan_hooks.h"

#include "calc/foundation/foundation_beam_design.h"
#include "drawings/foundation/foundation_plan.h"

void register_foundation_plan_hooks() {
    refresh_mat_division_loads = prepare_mat_division_loads;
}
