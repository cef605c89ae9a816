// Effective bearing-wall strengths: for the length of a calculation or an output the
// multiplier `bai` of every bearing wall is replaced by the one the calculation route uses
// (the construction list's multipliers, the raise by held/allowable strength of the wall's
// grid line, the split of boundary walls between zones); the entered value is parked (its
// save field `bai_saved` marks it as value - 100, the exact value is kept aside) and put
// back to the last bit by restore_wall_strengths, so that the plan editor and the project
// file only ever see entered values.
#pragma once

#include <vector>

struct bearing_wall_record;

// 0: every bearing wall holds its entered strength; 1: effective strengths of the
// wall-quantity route are in place; 2: those of the allowable-stress route.
extern int wall_strength_mode;

// Parks the entered strengths (restoring first, so no effective value is ever parked);
// route 0 wall-quantity, 1 allowable-stress. Returns 0.
int save_wall_strengths(int route);

// Puts the entered strengths back and refreshes the floor-ratio regions that follow a
// floor construction list entry. Returns 0.
int restore_wall_strengths();

// The effective strength of wall `wall` (1-based record number) of storey index `storey`
// for the route, into `result`; writes the wall's strength_ratio when walls are raised by
// their line's held/allowable strength. Returns 0.
int wall_effective_strength(int storey, int wall, int route, float& result);

// Parks the entered strengths and writes every wall's effective strength, split between
// the zones in a zone analysis. Returns 0.
int set_effective_wall_strengths(int route);

// For the length of a page, a section or a calculation: keeps the strengths the bearing
// walls of every analysis case hold when it begins (the entered ones, or a route's
// effective ones with each case's raise for its loading direction) and puts them back as
// they were when it ends, so that what runs next, and the project file, find the walls as
// they were.
class wall_strengths_scope {
public:
    wall_strengths_scope();
    // ... with the effective strengths of `route` in place meanwhile.
    explicit wall_strengths_scope(int route);
    ~wall_strengths_scope();
    wall_strengths_scope(const wall_strengths_scope&) = delete;
    wall_strengths_scope& operator=(const wall_strengths_scope&) = delete;

private:
    struct held_strength {
        bearing_wall_record* wall;
        float bai;
        float bai_saved;
    };
    int held_mode_;
    std::vector<held_strength> held_;
};
