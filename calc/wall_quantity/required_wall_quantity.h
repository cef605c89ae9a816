// The Art. 46 wall length that one square metre of floor needs against earthquake, for a
// whole storey and for an end quarter of a storey, where the storeys above that have no
// floor over the quarter are not counted.
#pragma once

#include <memory>

// Unit length (m/m2) for a building of `storeys` storeys (1-3) and the storey at
// `position` from the bottom (0-2), by the roof, the heavy-snow and the soft-ground
// settings; 0 for a position of 3 or more. Single precision, as the table is kept.
float required_wall_length_per_area(int storeys, int position);

// Unit length (m/m2) for the first (0) or last (3) quarter of storey `storey` in the check
// of direction `direction` (0 X: quarters across Y; 1 Y: across X), the quarter cut where
// the quarter-division check cuts that storey. `uncounted` receives how many storeys above
// have no floor over the quarter; the caller presets it to 0.
// Returns 0 for a storey index of 3 or more and -1 when the work table cannot be had.
double required_wall_ratio(int storey, int direction, int quarter, int& uncounted);

struct plan_enclosure_grids;

// The plan classification that the quarter requirements read, made on first use and kept
// for every storey, direction and quarter asked of it while the members stay as they are.
class requirement_plan {
public:
    requirement_plan();
    // Takes the walls' enclosure of the storeys from the quarter-division check's
    // classification of the same plan, which must outlive this one.
    explicit requirement_plan(const plan_enclosure_grids& quarter_division_grids);
    ~requirement_plan();
    requirement_plan(const requirement_plan&) = delete;
    requirement_plan& operator=(const requirement_plan&) = delete;

    // The classified grids; null when memory runs out.
    plan_enclosure_grids* grids();

private:
    const plan_enclosure_grids* enclosure_source_ = nullptr;
    std::unique_ptr<plan_enclosure_grids> grids_;
};

// The same, reading the classification of `plan`.
double required_wall_ratio(requirement_plan& plan, int storey, int direction, int quarter,
                           int& uncounted);
