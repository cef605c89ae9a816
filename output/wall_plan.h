// The bearing-wall plan of one floor: the figure of the wall-quantity, quarter-division and
// eccentricity sections, drawn alike on a screen image, a printed page and in a DXF file.
// It shows the frame and axes, the bearing walls of the current analysis case labelled with
// their wall multiplier (and the reduction of their stiffness), the columns, optionally the
// quarter-division lines and the centres of gravity and rigidity of the storey results.
#pragma once

// Plan kinds: 0 the wall-quantity plan (multipliers capped at 5.0); 1 and 2 the plans of
// the calculation without snow and with heavy snow, which also show stiffness reductions.
// Modes: 0 walls and columns only, 2 also the centres of gravity and rigidity.
//
// Begins the plan figure of the floor in the current page window; 0 when the grid has no
// spans (nothing is drawn), else 1.
int draw_wall_plan_figure(int mode, int kind, int quarter_lines, int floor);

// The three quarter-division lines of each direction from the floor's storey results, where
// they cross the current page window. Leaves line style 0.
void draw_quarter_division_lines(int floor);

// Bearing walls, columns and, in mode 2, the centre markers of the current page window.
void draw_wall_plan_members(int mode, int kind, int floor);
