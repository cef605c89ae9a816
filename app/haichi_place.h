// The placement engine: the only way the placement editor adds, changes and removes the
// members of a storey between two readings of a project. It keeps the records, their slots
// and the node grid's references consistent, and redraws what it touches on the plan and
// in the monitor.
#pragma once

class THaiti;

// One placement of a kind over a node, a segment of a grid line or a rectangle of cells.
struct placement_request {
    int kind;       // placement kind (0 柱, 1 耐力壁, 2 大梁, 4 壁, 5 小梁, 6 丸太, 7 片持梁, ...)
    int storey;     // storey index 0-3
    int y1, x1;     // first node, 0-based grid indices
    int y2, x2;     // last cell covered (a segment along X: end node - 1 in x2, y2 = y1)
    int direction;  // 0 along X, 1 along Y
    int flag;       // kind 7: drawn from the tip end; kind 12: the call for the storey above
    int number;     // material, group or line-load number
    float value;    // column size in cm, wall multiplier
};

// Places the request after removing what it replaces. Returns 1 when a table of the storey
// is full (the user has been told and nothing has changed), else 0.
int place_member(THaiti& form, const placement_request& request);

// Removes what `kind` holds at node (y, x) in the direction. With `whole` 0 only a member
// inside the grid rectangle (y, x)-(y_end + 1, x_end + 1); with `same_type` 1 only beams of
// the kind's own type; with `cascade` 1 an empty segment loses its other line members.
// Always 0.
int remove_member(THaiti& form, int kind, int storey, int y, int x, int y_end, int x_end,
                  int direction, int whole, int same_type, int cascade);
