// The kind of foundation, which storeys have foundation beams and how much load a storey's
// beams carry.
#pragma once

// The building stands on a mat foundation (else on strip footings).
bool mat_foundation();
// 1 when a real beam of the storey (index from 0) passes the node accessor, else 0. Counts
// the grid spans first.
int floor_has_foundation_beams(int storey);
// Column load + rising-wall weight + added load summed over the storey's real, valid beams,
// kN; also written to load.
float total_foundation_beam_load(int storey, float& load);
