// The foundation-beam design as the detailed calculation and the input checks reach it: the
// input check of the beams and their reinforcement condition sets, and the walk that hands
// every foundation-beam run of the building to the run check. The printed and displayed
// pages of the design are written in report/foundation/.
#pragma once

#include "calc/foundation/run_model.h"

#include <cstdint>
#include <functional>

// Modes of design_foundation_beams (0 print and 1 display are the pages' own).
enum foundation_design_mode {
    design_calculation = 2,   // the analysis case selected, failures as warnings
    input_check_logged = 10,  // input check writing its messages to the warning log
    input_check_quiet = 11,   // the same check without messages
};

// Divides every mat section once more with the refreshed mean ground reaction, where a mat
// foundation uses it. The foundation plans divide the sections as they draw the division
// figure and register it at program start; empty until then. Returns 0.
extern std::function<int()> refresh_mat_division_loads;

// -1 when an input check finds a defective condition set, else 0. Every mode first counts
// the grid and refreshes the mat division loads; modes other than the above do nothing more.
int design_foundation_beams(int mode);

// Counts the grid and refreshes the mat division loads, as every use of the design begins.
void prepare_foundation_beam_design();

// Hands every run (beams along X of every storey, then along Y) as the run check takes it,
// with the type (0 print, 1 display, 2 calculation, 4 length survey).
void for_each_described_run(int type, const std::function<void(const foundation_run&)>& visit);

// The length (m) of the longest run, the scale of the runs' diagrams.
double longest_foundation_beam_run();

// The number of values of condition set `number` (1-10) that the design cannot work with;
// mode 10 writes one message naming them.
int check_rebar_condition_input(int mode, int number);

// Enters the number into the first free slot (0) of the list unless one of the first
// `count` slots holds it; 1 when entered, 0 when present or the list is full.
int add_to_number_list(int count, int number, int16_t* list);
