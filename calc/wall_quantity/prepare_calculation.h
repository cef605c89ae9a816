// The first step of every calculation run: which floor panels of each storey level are
// roofs, the eave area each perimeter member carries, and each level's roofed area.
#pragma once

// Marks the roof panels (`DM1` of the floor cells, in the whole building only), gives the
// walls, bearing walls and main beams their eave areas and corner corrections, then sums
// the roofed areas. Returns 0.
int prepare_calculation();

// Roofed area of each storey level f into `roof_area` of storey result f + 1: the panels
// marked as roof and the eave areas of the members starting on the level. Returns 0.
int sum_roof_areas();
