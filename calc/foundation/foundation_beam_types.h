// The foundation-beam types (FG types) of a storey: beams of one reinforcement-condition set,
// embedment and section (and, for strip footings, footing) share a type. The table is built
// for the storey drawn as a structural foundation plan and read by its beam table.
#pragma once

#include "calc/foundation/foundation_work.h"

// Fills the key of the real beam starting at the node of the direction; 0, or -1 when no
// beam starts there or it is a dummy (entry left alone).
int foundation_beam_type_key(int direction, int storey, int y, int x,
                             foundation_beam_type_entry& entry);
// 1-based number of the first type whose key equals the entry's, -1 when none. Reals are
// compared exactly.
int find_foundation_beam_type(const foundation_beam_type_entry& key);
// Rebuilds the type table from the beams starting at the nodes of the current figure
// window; returns the number of types, with the first type of the most beams as the
// default type (from 1, 0 without types).
int collect_foundation_beam_types(int storey, int& default_type);

// The default type (from 1) and the number of types kept by the last foundation plan.
void get_foundation_beam_type_summary(int& default_type, int& type_count);
// Copies the key of type index (from 0) into out, beam_count left alone; nothing for an
// index outside the table.
void get_foundation_beam_type(int type_index, foundation_beam_type_entry& out);
