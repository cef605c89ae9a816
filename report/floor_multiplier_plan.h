// The floor-multiplier plan of one storey ("2.6.2 床倍率伏図"): each room of the storey in
// the current page window outlined, with its floor multiplier and the allowable shear per
// unit length it gives (kN/m). The callers write the heading and legend.
#pragma once

// Begins the plan figure of the storey in the page-window series, draws the axes and the
// rooms. 0 when the figure cannot be begun (the grid has no spans) and nothing is drawn,
// else 1.
int draw_floor_multiplier_plan(int storey);

// The rooms of the storey in the current page window, each cut to the window. Returns 0.
int draw_floor_multiplier_regions(int storey);
