// The simplified centroid plan (図心(簡易)) of a storey: the rectangular parts the user
// placed for the simplified centroid calculation with their diagonals and order numbers,
// the centroid of the floor areas (◎) and the centre of rigidity (⊕) with their
// coordinates. Drawn through the figure page on the caller's image, page or DXF file.
#pragma once

// Draws the plan of storey level f over the whole grid. 0 when no figure can be set up (no
// spans, or a level outside 0-3) and nothing is drawn; otherwise the result of the last
// text drawn (1 when written).
int draw_simple_centroid_plan(int f);
