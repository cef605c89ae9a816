// The elevation figure of the projected areas (見付面積図) of one direction: the grid names
// and dimensions below, the levels and heights on the left, the outline of the first storey
// with the ground line, and every section with its number; in the result window also the
// storey sums beside it. Drawn on the current canvas, printer page or DXF file.
#pragma once

#include "calc/wall_quantity/elevation_view.h"

// Figure kind 1 (report, printed pages, DXF) or 3 (result window, fitted into the box of
// box_width x box_height); direction_flag 1 the X figure, 0 the Y figure. Builds and stores
// the sections of the direction on the way. 1 when drawn, 0 when the grid is empty.
int draw_projected_area_figure(int figure_kind, int direction_flag, int box_width, int box_height);

// The frame of the direction's figure (direction 0 X, 1 Y): grid names, the dimension chain
// through the grid lines where walls seen by the wind stand, the overall length, the levels
// and the heights.
void draw_elevation_frame(int direction);

// The first storey's walls of one view as the rectangle up to the 1.35 m line (the whole
// storey over a non-timber first storey) and the part below the first floor, and the ground
// line with "ＧＬ" unless the storeys are numbered after a lower part.
void draw_elevation_outline(const elevation_view& view);

// Every section of the direction as a closed polygon with its number, after the outlines of
// the views; kind 3 adds the summary.
void draw_projected_area_sections(int figure_kind, int direction,
                                  const std::vector<elevation_source>& passes);

// The storey sums and their running totals from the top down, beside the figure.
void draw_projected_area_summary(int direction);
