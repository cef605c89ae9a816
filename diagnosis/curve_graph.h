// The load-deformation graph of the seismic diagnosis: a framed diagram with scaled load and
// displacement axes, their labels and titles, the curve through its points and, for the
// yield and ultimate evaluations, the construction lines with their labels, drawn in graph
// units (y upward) on a view that fits a field of about 460 x 400 units.
#pragma once

struct curve_result_record;

// What a graph shows, chosen by its mode.
enum curve_graph_mode {
    curve_graph_marks = 1,     // X marks at the points, angles on the displacement axis
    curve_graph_plain = 2,     // the curve only, displacements in mm
    curve_graph_yield = 4,     // the curve with the yield construction
    curve_graph_ultimate = 8,  // the curve with the ultimate construction
};

// What the load axis carries: a skeleton curve per metre of wall, or the load of a storey
// or wall line.
enum class curve_load_unit { kn_per_metre, kn };

// The common top of the load axis of the storey graphs (kN).
extern float curve_graph_load_max;

// The height in graph units of the lowest text a graph draws, the foot of its displacement
// axis's title.
double curve_graph_foot();
// The height in graph units of the top of the highest text a graph draws, its title.
double curve_graph_top();

// Draws n points (1 to 16; none draws nothing) of loads at the standard angles times h
// (storey height, m; 1.0 for a skeleton curve). vmax is the top of the load axis; below
// 0.0001 the largest load is taken. Odd modes mark the points with an X; the yield and
// ultimate modes draw their construction from the result (none drawn without one). A title
// (null for none) is written above the frame. The pen width is 1 afterwards.
void draw_curve_graph(int n, const float* loads, float vmax, float h, int mode, const char* title,
                      const curve_result_record* result, curve_load_unit unit);
// The same for a wall line after the torsion correction: the curve thick at displacements
// divided by |factor| (1 below 0.0001), and thin as it stands, with the marks at its points.
void draw_corrected_curve_graph(int n, const float* loads, float vmax, float h, int mode,
                                const char* title, const curve_result_record* result,
                                curve_load_unit unit, float factor);

// Graph kinds of the wrappers: 0 the curve, 1 the yield construction, 2 the ultimate
// construction; another kind draws nothing. Storey levels and lines outside the curves
// draw nothing. All return 0.
int draw_storey_curve_graph(int storey, int direction, int kind);
int draw_line_curve_graph(int storey, int direction, int kind, int line);
// Kind 0 only.
int draw_corrected_line_curve_graph(int storey, int direction, int kind, int line);

// Sets curve_graph_load_max to the largest load of the storey curves taken, both directions.
// Returns 0.
int find_curve_load_maximum();
