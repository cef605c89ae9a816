// The uplift plan at the bearing walls' allowable strength: the whole plan of one storey
// with its bearing walls, its columns and, at each column, the uplift in X above and in Y
// below, drawn on a result-window image or a printed page. The caller writes the heading,
// the legend and the storey name.
#pragma once

// The figure over the whole grid of the storey; 0 when the grid has no spans (nothing is
// drawn), else 1.
int draw_allowable_uplift_plan(int storey);

// The walls, columns and uplift values of the storey on the figure already set up. The
// uplift of a direction is the allowable-strength axial force, of either sign, reduced by
// the column's factor beta, less the long-term axial force; only positive uplift is written.
void draw_allowable_uplift_values(int storey);
