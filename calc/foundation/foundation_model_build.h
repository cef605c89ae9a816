// The foundation model: the loads acting on every foundation beam, rebuilt from the building
// model before every foundation step, output and check. Each valid real beam gets the load
// of the columns standing on it, the weight of its rising wall, its added loads with the
// first-floor load it carries, its length and, where mat sections are in use, the division
// loads of the sections beside it. The transfer writes the totals the simple foundation
// calculator of the text input starts from into the foundation data kiso.
#pragma once

#include "calc/foundation/foundation_beams.h"

#include <string>
#include <vector>

// Rebuilds the computed fields of every foundation beam of every storey.
void build_foundation_model();
// Divides every mat section of the storey; -1 for the first storey of a building whose
// first storey is concrete or steel, else 0.
int run_mat_division(int storey);
// 1 when a valid real beam of any storey carries the first floor by division, else 0.
int uses_first_floor_division();
// Adds to the added load of each beam the first floor of its tiles in every section it lies
// along, on whichever of its spans, whose first floor is divided (section_first_floor).
void add_divided_first_floor_loads(int storey);

// A mat section whose first floor no beam receives: a real beam along its sides carries the
// first floor by division, not every beam does, so neither its tiles nor the floor widths of
// the dividing beams count; or every beam along it divides and none is real.
struct unreached_first_floor {
    int section = 0;
    foundation_grid_rect rect;  // stored grid numbers
    double area = 0.0;          // m2
    double load = 0.0;          // kN of the first-floor design load over it
};
// The sections of the storey, as last built, whose first floor reaches no beam.
std::vector<unreached_first_floor> unreached_first_floor_sections(int storey);
// "1階床を荷重割できない区画　階[1] X[X1～X2] Y[Y1～Y2] 面積 5.00(m2) 荷重 9.00(kN)".
std::string unreached_first_floor_text(const unreached_first_floor& section);
// Writes a layout warning for every section of every foundation storey whose first floor
// reaches no beam. Returns 0.
int check_first_floor_division();
// Rebuilds the model and writes the building weight, rising-wall weight, total length and
// heaviest individual footing (strip footings) or slab area and governing panel (mat
// foundation) into kiso.
void transfer_layout_to_foundation_data();
