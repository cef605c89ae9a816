// The kept result of the verification of one horizontal member and the load combinations
// the report forms from it.
#pragma once

#include "calc/member_design/beam_data.h"
#include "model/result_records.h"

// Fills the zero-filled record from the checked member, gives the member its record number
// (index + 1) in the verification of every storey and judges the member. 0, or -1 when the
// member was not set up (nothing filled).
int fill_beam_check_record(beam_work_record& work, beam_check_record& record, int index);

// The ten load combinations of six stored values by load case, with the record's four snow
// shares and snow mode (the short-term snow combination is 0 without snow).
void combine_section_values(const float (&cases)[member_load_cases], float (&combined)[10],
                            const float (&shares)[4], int snow_mode);
