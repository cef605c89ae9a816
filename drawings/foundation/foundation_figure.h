// What every foundation figure shares: the page window it covers on a storey, the turn of
// model points into paper points relative to the window, beams and mat sections cut to the
// window, and numbers centred at a label point.
#pragma once

#include "calc/foundation/foundation_beams.h"
#include "geometry/geometry_types.h"
#include "output/page_windows.h"

#include <functional>
#include <string>
#include <vector>

// The current page window of the figure of a storey.
struct foundation_window {
    int storey = 0;
    grid_window_index first;  // first X and Y grid index
    grid_window_index last;   // last X and Y grid index
    model_point origin;       // model point of the window's lower-left node
};

foundation_window current_foundation_window(int storey);

// Visits the window's nodes in the order beams of the direction are taken: for beams along
// X row by row (y outer, x inner), for beams along Y column by column; line_end, when
// given, after each row or column.
void for_each_window_node(const foundation_window& window, int direction,
                          const std::function<void(int y, int x)>& visit,
                          const std::function<void()>& line_end = {});

// The paper point of a model point (mm) of the window.
model_point foundation_paper_point(const foundation_window& window, const model_point& p);

// The rectangle (stored 1-based grid numbers) cut to the window: its start raised to the
// window's first line, its end lowered to its last.
foundation_grid_rect clamp_to_window(const foundation_window& window,
                                     const foundation_grid_rect& rect);
// 1 when the clamped rectangle still reaches from one grid line to another along the
// direction (0 X, 1 Y), else 0.
int spans_along(int direction, const foundation_grid_rect& rect);
// A mat section's rectangle cut to the window: 1 with the cut rectangle when some of it
// lies inside in both directions, else 0.
int clamp_section_to_window(const foundation_window& window, const foundation_grid_rect& rect,
                            foundation_grid_rect& clamped);
// The model points of the rectangle's start and end nodes.
model_segment grid_rect_axis(const foundation_grid_rect& rect);
// The label point of a mat section's rectangle: x midway between its lower corners, y
// midway between its lower-left and upper-right corners (model mm).
model_point grid_rect_label_point(const foundation_grid_rect& rect);

// Writes the text centred at the paper point: moved left by half of `centring_chars`
// character cells of `cell_share` of the cell width, and up by `rows` cell heights.
void draw_centred_text(const model_point& paper, double rows, double centring_chars,
                       double cell_share, const std::string& text);

// One line of a mat section's numbers: its top `rows` cell heights above the section's label
// point, moved left by half of `centring_chars` character cells of `cell_share` of the cell
// width.
struct section_label_line {
    std::string text;
    double rows = 0.0;
    double centring_chars = 0.0;
    double cell_share = 0.0;
};
// Writes a mat section's lines at its label point (the section cut to the window), as
// draw_centred_text places each, unless a grid line of the figure inside the section runs
// through them: then they stand beside it as a beam's numbers stand beside its axis, right
// of a line along Y, below a line along X, past the band of a beam on it.
void write_section_label(const foundation_window& window, const foundation_grid_rect& clamped,
                         const std::vector<section_label_line>& lines);

// How far the beam's band reaches past its axis on either side (mm): half the wider of its
// rising wall and its footing, all of it for a footing off the axis (an L or eccentric T).
double beam_band_reach(foundation_beam_record& beam);

// A stack of a beam's numbers beside its axis, clear of the axis, of the band around it and
// of a grid line crossing the axis at its middle.
struct axis_stack {
    model_point middle;          // the axis' middle on the paper
    int direction = 0;           // of the axis: 0 X, 1 Y
    double reach = 0.0;          // mm the band reaches past the axis
    bool on_first_line = false;  // along X on the window's first grid line, over the grid names
};
// The stack of the beam whose axis (model mm relative to the window's origin) runs along
// `direction`, its band reaching `reach` mm past it.
axis_stack beam_axis_stack(const model_segment& axis, int direction, double reach);
// Writes the lines a text row apart from just past the axis' middle: below an axis along X
// (above one on the first grid line, whose names stand below it), right of an axis along Y.
void write_beside_axis(const axis_stack& stack, const std::vector<std::string>& lines);
