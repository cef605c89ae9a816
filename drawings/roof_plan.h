// The roof plan (屋根伏図) of a storey: the roof entered in the roof program over that
// storey, its planes as outlines (optionally labelled with their load kind), its beams as
// thick lines and its struts as circles, over the grid dimensions. Drawn through the figure
// page on the caller's image, page or DXF file.
#pragma once

// Draws the roof over storey level f (roof level f + 1), with the planes' load-kind labels
// when labels is 1. -1 when that roof level holds no plane or f lies outside 0-3 (nothing is
// drawn), else 0.
int draw_roof_plan(int f, int labels);
