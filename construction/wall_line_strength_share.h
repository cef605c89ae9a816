// A bearing-wall line's share of its storey, read from the storey results of one analysis
// case: the line's allowable strength over the sum of the storey's marked wall lines. The
// construction lists take the line's part of the storey's Qa from it, the force plans the
// line's part of the storey forces.
#pragma once

struct storey_result_record;

struct wall_line_share {
    double share = 0.0;                     // D / ΣD
    double wall_sum = 0.0;                  // ΣD, in wall-quantity units
    storey_result_record* slot = nullptr;   // storey S of the case
    storey_result_record* upper = nullptr;  // slot S, where Qi of storey S lies
};

// storey counts from 1; line is the grid index across the direction (0 X, 1 Y). No slot
// for anything out of range; share 0 when the line or the storey has no strength.
wall_line_share share_of_wall_line(int analysis_case, int direction, int storey, int line);

// The line's share of Qa of the current analysis case (kN); 0 for a line without share.
double wall_line_allowable_share(int analysis_case, int direction, int storey, int line);
