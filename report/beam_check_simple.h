// The simple form of a beam check block: the long-term and the short-term force table of
// the beam's loads, each followed by the bending, shear and deflection judgements and the
// judgement of the joint hardware at the beam ends.
#pragma once

#include "model/result_records.h"
#include "report/beam_check_judgements.h"

// Writes the two tables and their judgements into the current text target.
void print_simple_beam_tables(beam_check_record& record, const beam_check_factors& factors);
