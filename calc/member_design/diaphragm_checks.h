// The checks of the horizontal diaphragms (水平構面: floor and roof planes) of a storey,
// between each pair of neighbouring bearing-wall lines, in both loading directions, under
// earthquake and under wind: the shear carried across every interval against its capacity,
// and the silent steps of the detailed run that log each failing interval. Storeys from 1;
// every caller passes variant 0, and any variant counts as 0. Each routine returns 0.
#pragma once

#include "calc/member_design/diaphragm_forces.h"
#include "calc/member_design/torsion_correction.h"

#include <functional>
#include <string>

enum class diaphragm_load { seismic, wind };

// The seismic check after the storey's line weights and seismic torsion correction are
// worked out again: one warning-log line per failing interval.
int check_diaphragm_seismic(int storey, int variant);
// The same under wind, after the wind forces per wall line and the wind torsion correction
// are worked out again.
int check_diaphragm_wind(int storey, int variant);
// The check of both directions over the line forces as the storey results hold them, with
// no recomputation, as warning-log lines.
void log_diaphragm_checks(int storey, diaphragm_load load);

// Works out again what the seismic check takes: the storey's line weights and its seismic
// torsion correction.
void prepare_diaphragm_seismic(int storey);
// Works out again what the wind check takes: the wind forces per wall line and the wind
// torsion correction.
void prepare_diaphragm_wind(int storey);

// Whether the storey (from 1) is one the checks run for.
bool diaphragm_storey_valid(int storey);
// The printed number of the storey (from 1).
int diaphragm_storey_number(int storey);
// The lines of direction d are named from the other axis's grid names.
std::string diaphragm_line_name(int d, int line);

// Calls visit(line, previous) for every wall line of storey s (0-based) in line order,
// previous being the wall line before it or -1.
void walk_diaphragm_lines(int s, int d, const std::function<void(int, int)>& visit);

// What loads the diaphragm of one storey and direction: under earthquake C = C'i and the
// band factors of the seismic balance, under wind C = 1 and the mean wind factors.
struct check_load {
    diaphragm_load kind;
    float C;
    seismic_balance balance;
};

struct interval_result {
    float factor = 0, weight = 0, force = 0, capacity = 0, first_end = 0, second_end = 0;
    bool first_ok = true, second_ok = true;
};

struct line_result {
    int line;
    float shear, factor, weight, force;
};

struct check_totals {
    float shear = 0, weight = 0, force = 0;
    int lines = 0;
};

// What loads direction d of storey s (0-based).
check_load diaphragm_check_load(int s, int d, diaphragm_load kind);

// Walks the wall lines of the direction, carrying the diaphragm shear across each interval
// from the line before it: visit(line, interval) gets each line with the interval that ends
// on it (null for the first).
using diaphragm_interval_visit = std::function<void(const line_result&, const interval_result*)>;
check_totals walk_diaphragm_intervals(int s, int d, const check_load& load,
                                      const diaphragm_interval_visit& visit);
