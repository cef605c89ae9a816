// The small figures of the printed foundation pages, drawn between their text lines: the
// cross-section of a strip footing with its dimensions in millimetres, and the one-line
// diagrams along a foundation-beam run (horizontal-force moments, shears and point loads
// with the end reactions, and the long-term moments and shear of a span or segment).
// Everything is drawn through the output layer, so a figure goes to the printed page or
// into a DXF file alike. Coordinates are figure page units with y upward.
#pragma once

#include "geometry/geometry_types.h"

#include <string>
#include <vector>

// Height of one report text line in figure units, as the lines print under the full-page
// view.
double report_line_units();

// The figure y of the middle of the row report line n prints on (the line the line counter
// reaches n with), one line height lower for each line after.
double report_line_to_figure_y(int n);

// The divisor from lengths to figure units of the beam diagrams: a run of the largest
// length (m, given in cm to the diagrams) spans 385 units. A largest length below 0.000001
// counts as 0.000001.
void set_diagram_length_scale(double largest_length);
double diagram_length_scale();

// The points of a diagram: its origin (the first point on the base line), the lengths
// (cm) between consecutive points and one name per point.
struct diagram_points {
    plane_point origin;
    std::vector<double> lengths;
    std::vector<std::string> names;
};

// Writes each name centred at its point, at the height of the origin; widths are the
// figure distances between consecutive points.
void draw_point_names(const std::vector<double>& widths, const plane_point& origin,
                      const std::vector<std::string>& names);

// A strip footing as the sketch shows it, sizes in cm. Shape 0 T without eccentricity, 1 L,
// 2 T with eccentricity e; right_edge puts the wall of an L footing at the slab's right edge.
struct footing_section {
    int shape = 0;
    int right_edge = 0;
    double rising_width = 0.0;    // b
    double footing_width = 0.0;   // B
    double slab_thickness = 0.0;  // d
    double rising_height = 0.0;   // H, above the ground
    double embedment = 0.0;
    double eccentricity = 0.0;    // e
};
// The outline with the chains of the total height (left), b (above), B (below) and, on the
// right, the slab, embedment and rising height as the ground lies against the slab. The
// origin is the left end of the sketch's top line.
void draw_footing_section(const footing_section& section, const plane_point& origin);

// Values and flags per point of the diagram (the point loads, the moments or the shear of
// the stretch ending at the point); only flagged points are drawn.
struct diagram_values {
    std::vector<double> values;
    std::vector<int> flags;
};
// The horizontal-force moments as a polyline through the flagged points, positive values
// downward, 20 units of value to two text lines.
void draw_moment_polyline(const diagram_points& points, const diagram_values& moments);
// The horizontal-force shears as steps over the stretches ending at flagged points.
void draw_shear_steps(const diagram_points& points, const diagram_values& shears);
// The point loads as arrows with their values, and the reactions R at flagged end points.
void draw_point_load_arrows(const diagram_points& points, const diagram_values& loads,
                            double reaction);
// The long-term moment curve of a segment with fixed ends between two points (indices).
void draw_fixed_span_moment_curve(const diagram_points& points, int first, int last,
                                  double centre_moment, double end_moment);
// The centre moment, end moment and shear of a span between two points, each drawn only
// when not zero, side by side with their captions.
void draw_span_force_diagrams(const diagram_points& points, int first, int last,
                              double centre_moment, double end_moment, double shear);

// Reserves `lines` blank report lines for a figure (when that breaks the page, one empty
// line is written and the lines are reserved again) and returns the figure y of the line
// after the last one written before them, where the figure is placed.
double reserve_figure_lines(int lines);
