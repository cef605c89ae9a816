// The foundation model: the loads acting on every foundation beam, rebuilt from the building
// model before every foundation step, output and check. Each valid real beam gets the load
// of the columns standing on it, the weight of its rising wall, its added loads with the
// first-floor load it carries, its length and, where mat sections are in use, the division
// loads of the sections beside it. The transfer writes the totals the simple foundation
// calculator of the text input starts from into the foundation data kiso.
#pragma once

// Rebuilds the computed fields of every foundation beam of every storey.
void build_foundation_model();
// Divides every mat section of the storey; -1 for the first storey of a building whose
// first storey is concrete or steel, else 0.
int run_mat_division(int storey);
// 1 when a valid real beam of any storey carries the first floor by division, else 0.
int uses_first_floor_division();
// Adds to the added load of each beam the first floor of its tiles in every section of the
// fully divided areas it lies along, on whichever of its spans.
void add_divided_first_floor_loads(int storey);
// 0 when a beam (real or dummy) carrying the first floor by division lies along every span
// of every side of each section of the mat area; -1 when one does not, or when the area
// number is not positive.
int mat_area_fully_divided(int storey, int area);
// Rebuilds the model and writes the building weight, rising-wall weight, total length and
// heaviest individual footing (strip footings) or slab area and governing panel (mat
// foundation) into kiso.
void transfer_layout_to_foundation_data();
