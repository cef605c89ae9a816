/*
 * Selects the chosen zone and recalculates on construction, then does the same with zone 0 on
 * destruction; selecting comes before recalculating.
 */
#include "results/result_window/chosen_zone.h"

#include "calc/calc_sequences.h"
#include "calc/calc_steps.h"

chosen_zone_scope::chosen_zone_scope(int zone) : zone_(zone) {
    if (zone_ == 0) return;
    calc_steps().select_zone(zone_);
    recalc_for_output();
}

chosen_zone_scope::~chosen_zone_scope() {
    if (zone_ == 0) return;
    calc_steps().select_zone(0);
    recalc_for_output();
}
