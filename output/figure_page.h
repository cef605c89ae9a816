// The figure page: the one current figure on which every plan, elevation, roof framing plan
// and projected-area elevation is laid out. A set-up measures the model extent of a kind of
// figure in millimetres, reserves text cells around the drawing area for axis names,
// dimension lines and legends, fits a scale and fixes the paper origin; drawers then turn
// model points into page units with to_paper_points. Page units run with y upward.
//
// Figure kinds: 0 plan, 1 elevation along X, 2 elevation along Y, 10 and 11 projected-area
// elevations along X and Y, 12 roof framing plan.
#pragma once

#include "geometry/geometry_types.h"
#include "output/plan_grid.h"

#include <cstdint>

// One text cell: 9 x 12 units, 90 x 120 while a DXF file is open.
extern int figure_cell_width;
extern int figure_cell_height;
extern int figure_half_cell;       // cell height / 2, a text offset
// The height a figure's text takes on the page, a little more than a cell: the pitch of
// values stacked one above the other and the room a value needs beside a line.
double figure_text_row();
extern int figure_usable_size[2];  // width, height of the drawing area
extern int figure_origin[2];       // page position of the figure's model origin
extern float figure_extent[2];     // model mm fitted into the drawing area, x and y
extern float figure_scale;         // page units per model mm; 1 in DXF drawings
extern int figure_page_size[2];    // page height, page width
// Cell columns C kept free at the left (two more at the right) and rows R at the bottom
// (three more at the top).
extern int figure_reserved_cells[2];

// Page 1000 x 1000 with the cells of the current output, then the fit.
void reset_figure_page();
// Drawing area and scale from the page, cells, reserved cells and extent: fitted to the
// width unless the height would not fit. In a DXF drawing the scale is 1.
void fit_figure_scale();
// A page of the given size with cells of height m and width m / 2, then the fit.
void set_figure_page_box(int page_width, int page_height, int16_t m);

// Report figure over the whole grid (kinds 0-2, 12 x 5 reserved cells). 1 when it can be
// drawn, 0 when the grid has no spans (the page is then not fitted).
int setup_figure_extent(int kind);
// Figure over the whole grid with the caller's reserved cells (kinds 0-2, 10-12). The roof
// framing plan always succeeds; other kinds give 0 without spans.
int setup_figure_by_kind(int kind, int reserved_columns, int reserved_rows);
// The same for the input screens, with their text height.
int setup_input_figure(int kind, int reserved_columns, int reserved_rows);
// An input-screen figure in a box page; returns the result of the whole-grid set-up.
int setup_input_figure_in_box(int kind, int reserved_columns, int reserved_rows, int page_width,
                              int page_height, int16_t cell_height);
// Report figure of the current page window series (kinds 0-2): every window of a series
// and both elevation directions share one scale. 0 without a grid.
int begin_figure(int kind);

// The scale begin_figure gives a report figure of this kind (0-2) over the current window
// series, on the printer or the screen.
float report_figure_scale(int kind);
// The page units such a figure takes from the page's lower-left corner: its drawing with the
// text cells reserved around it and the room its members' figures take beyond the last and
// the top grid line.
struct figure_box {
    double width = 0.0;
    double height = 0.0;
};
figure_box report_figure_box(int kind);
// The page units across that a report figure fitted to the width of its page takes with the
// figures of the members on its last grid line: the widest report_figure_box.
double report_figure_page_width();

// output = origin + input x scale, in x and y; output z is not written.
void to_paper_points(int n, const model_point* input, model_point* output);
float get_figure_scale();
void shrink_figure_scale();
// Page y of the five legend rows below the drawing.
void get_figure_caption_rows(double& row1, double& row2, double& row3, double& row4, double& row5);
// Bounding box of the points of every roof plane, always holding the origin.
void roof_outline_extent(plane_point& min_corner, plane_point& max_corner);
// Called by the drawers right after a figure is begun; nothing to do.
void figure_start_hook(int, int, int floor);
