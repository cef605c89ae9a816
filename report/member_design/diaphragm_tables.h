// The report tables of the horizontal diaphragms (水平構面: floor and roof planes) of a
// storey: the capacity tables with the required tension TN1 of the perimeter members and the
// joint hardware chosen for it, and the check tables of the shear at both ends of every
// interval. Storeys from 1; every caller passes variant 0, and any variant counts as 0.
// Each routine returns 0.
#pragma once

#include "calc/member_design/diaphragm_checks.h"

// The capacity tables of the storey, X then Y; the hardware note and list open the X table
// of the top storey.
int print_diaphragm_capacity_table(int storey, int variant);
// The seismic check tables, X then Y, after the storey's line weights and seismic torsion
// correction are worked out again; the tables' own storey results stay as the correction
// leaves them.
int print_diaphragm_check_seismic(int storey, int variant);
// The wind check tables, after the wind forces per wall line and the wind torsion correction
// are worked out again; a nonzero `blank_line` writes a line of six blanks first.
int print_diaphragm_check_wind(int storey, int blank_line, int variant);
// The check of both directions over the line forces as the storey results hold them, with
// no recomputation: as tables (`table` true) or as warning-log lines.
int write_diaphragm_checks(int storey, diaphragm_load load, bool table);
