// The runs of the calculation window and the two silent recalculations that every output
// runs first. Each is a fixed sequence of calculation steps (calc/calc_steps.h) over the
// one model; results stay in the model, problems are lines of the calculation logs.
#pragma once

// The simple calculation: the wall-quantity route on the analysis case selected.
void run_simple_calculation();

// The detailed calculation: the allowable-stress route over every analysis case, the zones
// of a zone analysis, member design, joints and foundations, all on the wall strengths of
// that route. Ends with case 0 and the walls holding the strengths they held before.
void run_detailed_calculation();

// The silent full recalculation of the current zone: logs quiet, allowable-stress
// strengths in place, every analysis case. Ends with case 0 and the walls holding the
// strengths they held before. Returns 0.
int recalc_silently();

// The recalculation every output runs first: two silent recalculations around the
// stiffness reduction of walls standing on beams, then the section groups; the walls end
// holding the strengths they held before. Returns 0.
int recalc_for_output();

// Non-zero while a run or recalculation is under way; the window's buttons, the main
// window's commands and its close wait for it to end.
int calculation_in_progress();
