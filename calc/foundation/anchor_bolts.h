// Anchor bolts of the columns that stand on a sill: which column gets an M12 or an M16
// bolt, the tensile capacity of a bolt through the sill, the bolts each wall line needs
// against its storey shear. The two report tables of these checks are written in report/,
// the bolt marks of the structural foundation plan drawn in drawings/.
//
// Nodes are addressed by storey index (from 0), y (Y grid index) and x (X grid index); a
// direction is 0 along X, 1 along Y. The sill of the whole building is the first entry of
// the sill calculator; its timber species counts only within 1-12.
#pragma once

#include "geometry/geometry_types.h"

#include <functional>

// The building's sill: species (0 when the entry names none of 1-12), width b and depth D, cm.
struct sill_section {
    int species;
    double width;
    double depth;
};
sill_section building_sill();
// Short-term allowable stresses of the sill's species (N/mm2), 0 without a species.
double sill_short_term_compression();
double sill_short_term_bending();
double sill_short_term_partial_compression();

// The column-end joint at the node: the joint the joint calculation chose, else the joint
// placed on the column; its entry (1-50) in the column-joint list, 0 for none or no column.
int column_joint_at_node(int storey, int y, int x);
// The joint's short-term tensile capacity (kN), the strength the column's base must hold;
// -1 without a joint or for a capacity below 0.0001.
double column_joint_capacity_at_node(int storey, int y, int x);
// 0 without a joint capacity, 16 above 10 kN, else 12.
int anchor_bolt_size_at_column(int storey, int y, int x);

// The sill beam (a real, valid foundation beam with a sill) covering the span that begins
// at the node in the direction, found at that node or earlier on the grid line: its number
// with the span's two ends, or 0. The width kind is that of the node accessors.
int sill_beam_at_node(int width_kind, int direction, int storey, int y, int x,
                      model_segment& span);

// Calls visit(y, x, Q) for every column of the storey that stands on a sill beam and gets
// an M12 bolt for a joint capacity Q of at least 0.00001 kN: rows by Y, then by X.
using bolted_column_visit = std::function<void(int y, int x, double capacity)>;
void for_each_m12_sill_column(int storey, const bolted_column_visit& visit);

// Short-term tensile capacity T (kN) of a bolt of that size (12 or 16) holding the force Q
// (kN): the bolt's steel or the sill's bearing under its washer, the smaller. -1 when the
// sill has no species (T not written) or when Q reaches T, else 0.
int anchor_bolt_allowable_tension(int bolt_size, double force, double& capacity);

// Allowable strength of the wall line (kN): the largest Pi of the grid line over the
// analysis cases 0-4, never below 0; 0 when the wall strength per multiplier is 0.
double line_shear_capacity(int direction, int storey, int grid_index);

// Short-term allowable shear of one bolt in the sill (kN), by the sill's species.
struct anchor_bolt_shear {
    double m12;
    double m16;
};
// The per-bolt shear values of the sill's species; false when it has none.
bool sill_bolt_shear(anchor_bolt_shear& values);

// Whether a sill beam runs along grid line `line` of the direction on the storey.
bool line_carries_sill(int direction, int storey, int line);

// The neighbouring node the bolt of the column at the node points to in the direction, or
// false when no sill beam leaves the column in that direction.
bool anchor_bolt_side(int direction, int storey, int y, int x, model_point& towards);
