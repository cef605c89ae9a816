// The framing rules that the plan's mouse gestures keep: a member is split at columns and
// at the members it would cross, a cantilever's tip stays free, and a column that a wall
// stands against stays.
#pragma once

// 1 when a live cantilever beam of the storey has its start or its end at node (y, x).
int cantilever_end_at(int storey, int y, int x);
// 1 when a live cantilever beam of the storey has its tip at node (y, x): the end node of
// type 272, the start node of type 288.
int cantilever_tip_at(int storey, int y, int x);

// 1 when placing `kind` from node (y1, x1) over the cells up to (y2, x2) in the direction
// breaks a framing rule, after telling the user when `show` is 1; else 0. `segment` is 1
// for a segment drawn by a drag, 0 for one node or one clicked span; `reversed` is 1 when
// the segment was drawn from its far end.
int check_placement_rules(int kind, int storey, int y1, int x1, int y2, int x2, int direction,
                          int show, int segment, int reversed);

// 1 when `kind` may not remove the column of node (y, x) because a bearing wall or a wall
// stands against it, after telling the user when `show` is 1; else 0.
int check_column_removal(int kind, int storey, int y, int x, int show);
