// The frame of the structural figures: grid-axis names, span and storey dimensions in the
// reserved text cells around the drawing area of the current figure page.
#pragma once

#include <string>

// Figure kinds of draw_figure_axes.
enum axes_kind { axes_elevation_x = 1, axes_elevation_y = 2, axes_plan = 3 };

// Frame of the current page window: along the bottom the axis names and spans of the X grid
// lines (of the Y grid lines for an elevation along Y), along the left the Y spans of a plan
// or the storey levels of an elevation. index is the floor of a plan, the grid row of an X
// elevation or the grid column of a Y elevation. A storey skip of 10 or more leaves the
// first storey of an elevation out.
void draw_figure_axes(int kind, int index, int storey_skip);

// Label of storey level k: "PH階" when k is the penthouse level (the penthouse being there
// and not counted as a storey), else "%d階" numbered after the storeys below the timber
// ones. Figures name the penthouse level kai; the frame elevation its top storey.
std::string storey_label(int level, int penthouse_level);
// Label of the top line of the building: "R階", or "PHR階" over a penthouse not counted as
// a storey.
std::string top_storey_label();
