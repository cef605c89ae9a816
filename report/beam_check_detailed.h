// The detailed form of a beam check block: the moments at mid-span (the fixed end of a
// cantilever) and under each concentrated load, per load item and load case, their totals
// per case and the ten load combinations, then the judgements in two-line form.
#pragma once

#include "model/result_records.h"
#include "report/beam_check_judgements.h"

// Writes the moment tables and the judgements into the current text target; on paper the
// tables with snow get an empty line below their header.
void print_detailed_beam_tables(beam_check_record& record, const beam_check_factors& factors,
                                bool on_paper);
