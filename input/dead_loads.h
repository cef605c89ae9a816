// The dead loads of the building's floors, roof, walls and further load kinds. Each kind
// has a finish line "name: item value + item value ... = total" in dead_load_finishes;
// the evaluation reads the 28 lines into kkjv and derives every kind's dead, live and
// design loads by use from the roof slope, the live-load use chosen for the kind and the
// snow.
#pragma once

#include "model/building_model.h"

#include <string>

// One row of the loads grid as typed: the kind's name, its total, six items and the three
// additional live loads (for floors, for columns and beams, for seismic use).
struct dead_load_row {
    std::string name;
    std::string total;
    std::string item_names[6];
    std::string item_values[6];
    std::string extra_live_loads[3];
};

// The finish line the store writes for a row: every item, an empty one as " +  0",
// numbers as "%g" of the value typed, then the additional live loads in "(_SY..,_SH..)".
std::string compose_dead_load_line(const dead_load_row& row);

// The line of the dead-load master list: only the items with a name, the numbers as typed,
// and " =" only after an item.
std::string compose_dead_load_list_line(const dead_load_row& row);

// 1 / cos of the steeper roof pitch (rise per 10 of run); 1.0 for a flat roof.
double roof_slope_factor_of(double pitch_x, double pitch_y);

// Reads one finish line into the name, total, sloped total, items and additional live
// loads of `kind`. Texts too long for their fields are cut on a character boundary.
void parse_dead_load_line(const std::string& line, double slope_factor, load_kind_record& kind);

// The whole evaluation: roof_slope_factor, then lines 0-27 into kkjv, then their loads.
void evaluate_dead_load_kinds();

