// The load-deformation graph of the seismic diagnosis: a framed diagram with scaled load and
// displacement axes, their labels and titles, and the curve through its points, drawn in
// graph units (y upward) on a view that fits a field of about 460 x 400 units.
#pragma once

// What a graph shows, chosen by its mode.
enum curve_graph_mode {
    curve_graph_marks = 1,     // X marks at the points, angles on the displacement axis
    curve_graph_plain = 2,     // the curve only, displacements in mm
    curve_graph_yield = 4,     // the curve for the yield evaluation
    curve_graph_ultimate = 8,  // the curve for the ultimate evaluation
};

// Draws n points (1 to 16; none draws nothing) of loads (kN, or kN/m for a skeleton curve with h = 1.0) at the
// standard angles times h (storey height, m). vmax is the top of the load axis; below 0.0001
// the largest load is taken. Odd modes mark the points with an X. A title (null for none) is
// written above the frame. The pen width is 1 afterwards.
void draw_curve_graph(int n, const float* loads, float vmax, float h, int mode, const char* title);
