// The checks of the horizontal diaphragms (水平構面: floor and roof planes) of a storey,
// between each pair of neighbouring bearing-wall lines, in both loading directions, under
// earthquake and under wind: the capacity tables with the required tension TN1 of the
// perimeter members and the joint hardware chosen for it, the check tables of the shear at
// both ends of every interval, and the silent steps of the detailed run that log each
// failing interval. Storeys from 1; every caller passes variant 0, and any variant counts
// as 0. Each routine returns 0.
#pragma once

// The capacity tables of the storey, X then Y; the hardware note and list open the X table
// of the top storey.
int print_diaphragm_capacity_table(int storey, int variant);

// The seismic check tables, X then Y, after the storey's line weights and seismic torsion
// correction are worked out again; the tables' own storey results stay as the correction
// leaves them.
int print_diaphragm_check_seismic(int storey, int variant);
// The same without output: one warning-log line per failing interval.
int check_diaphragm_seismic(int storey, int variant);

// The wind check tables, after the wind forces per wall line and the wind torsion
// correction are worked out again; a nonzero `blank_line` writes a line of six blanks first.
int print_diaphragm_check_wind(int storey, int blank_line, int variant);
int check_diaphragm_wind(int storey, int variant);

// The check of both directions over the line forces as the storey results hold them, with
// no recomputation: as tables (`table` true) or as warning-log lines.
enum class diaphragm_load { seismic, wind };
int write_diaphragm_checks(int storey, diaphragm_load load, bool table);
