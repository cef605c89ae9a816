// The storey drift of every bearing-wall line (通り別層間変形角): each wall line takes its
// share of the storey's seismic shear, raised by the torsion factor of an eccentric
// storey, against its share of the storey's allowable strength; the drift at the
// allowable strength is hi / k, so the line's drift angle is γsi = k / (Qi / Pi).
#pragma once

// Storey S (from 1), both directions: judges every wall line's drift angle, marks the
// route-2 drift flag and, with `log` non-zero, writes each failing line to the warning
// log. Returns 0.
int check_line_storey_drift(int storey, int log);

// The same check of storey S written as the table "4.2　　通り別 層間変形角の検討", with
// the section heading and its formula above the top storey's X table. Returns 0.
int print_line_drift_table(int storey);
