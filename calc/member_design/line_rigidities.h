// The rigidities of a storey's wall lines: Σαili of every wall line and of the inclined
// walls, their moments about the origin, and the centre of rigidity they give.
#pragma once

#include <functional>

// The rigidity αili of a wall line of allowable strength `strength` (N): the strength in
// units of the strength of a metre of wall of multiplier 1, 0 when that unit is 0.
double wall_rigidity(double strength);

// Running sums of rigidities r at coordinates L: Σr, Σr·L, Σr·L².
struct rigidity_sums {
    double sum = 0, moment = 0, moment_2nd = 0;
    bool any = false;

    void add(double r, double coordinate) {
        sum += r;
        moment += r * coordinate;
        moment_2nd += r * coordinate * coordinate;
        any = true;
    }
    double centre() const { return sum != 0 ? moment / sum : 0.0; }
};

struct storey_result_record;

// Adds every grid line of loading direction d of the storey that carries bearing walls,
// with the rigidity of strength(line) at its line coordinate.
void add_wall_lines(storey_result_record& r, int d,
                    float& (*strength)(storey_result_record&, int, int), rigidity_sums& sums);

// A bearing wall of the other direction that also stiffens loading direction d: the grid
// line of the other direction it leaves from (index from 0), its rigidity along d
// (bai × extent² / length) and the mean of its ends' coordinates across d (m).
struct inclined_wall {
    int line;
    double rigidity;
    double coordinate;
};

// Hands, for loading direction d of storey index `storey`, every bearing wall that leaves a
// node in the other direction with an extent along d to `found`, line by line of the other
// direction. With `flagged_lines_only` only the walls on lines that carry bearing walls. A
// node naming no live wall of the storey's table hands nothing.
void walk_inclined_walls(int storey, int d, bool flagged_lines_only,
                         const std::function<void(const inclined_wall&)>& found);

// Adds the rigidities of those walls at their coordinates.
void add_inclined_walls(int storey, int d, bool flagged_lines_only, rigidity_sums& sums);

// Stores for storey number `storey` (from 1) and both directions the sums Σαili, Σαili·L,
// Σαili·L² of the wall lines (αili from the lines' allowable strengths) and the inclined
// walls, and the detailed centre of rigidity (also the heavy-snow one in a heavy-snow
// area). Returns 0.
int sum_line_rigidities(int storey);
