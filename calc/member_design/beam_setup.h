// Finding a horizontal member on the node grid and loading its section, grade, allowable
// stresses, beam setting and snow state into its working record.
#pragma once

#include "calc/member_design/beam_data.h"

// Set-up codes of a member.
constexpr int beam_usable = 0;
constexpr int beam_not_verified = -1;
constexpr int beam_grade_without_stresses = 244;
constexpr int beam_size_zero = 245;
constexpr int beam_not_processed = -99;

// Sets up the member of direction d (0 along X, 1 along Y) that starts at node (x, y) of
// the storey (grid indices from 0) into the zeroed record and collects its loads. The
// wall wins over the bearing wall and the bearing wall over the beam where more than one
// starts there. 0, or -99 when no member starts there or it is not to be processed.
int set_up_beam_member(int x, int y, int storey, int direction, beam_work_record& work);

// Section, grade, allowable stresses, beam setting and snow shares of the member named
// by the record's kind and number. 0 usable, 244 a grade without stresses, 245 a section
// of size 0, -1 a member not to be verified; 244 and 245 are written to the warning log.
int load_beam_member_data(beam_work_record& work);

// The span: the plan distance of the member's end nodes, cm.
void beam_span_length(beam_work_record& work);

// Stage 1 empties the position list and the load items and makes room for them; stage 2
// makes the six moment arrays, one value per check position, zero.
void alloc_beam_work_arrays(beam_work_record& work, int stage);
// Frees the position list, the moment arrays, the load items and their check arrays.
void free_beam_work_arrays(beam_work_record& work);

// Every load of the member as load items, in the order the checks expect, and the snow
// factors of its allowable stresses. Returns 0.
int collect_beam_member_loads(beam_work_record& work);

// The snow state of the member (its snow mode when it carries snow load, else 0) and the
// snow factors of its allowable stresses: 1.3 long-term in heavy snow, else 1.0, and 0.8
// short-term. -1 when the member carries no snow load (the stresses stay), else 0.
int apply_beam_snow_factors(beam_work_record& work);
