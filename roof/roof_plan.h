// The roof editor's plan: the transform between plan millimetres and the pixels of the
// 3000 x 3000 plan image, the colours, the drawing primitives and labels every pass uses,
// the full redraw in its fixed order, the input grid, the registered points and the snapping
// of a mouse position to the nearest meaningful point.
#pragma once

#include "geometry/geometry_types.h"
#include "model/roof_model.h"
#include "platform/canvas.h"
#include "platform/static_controls.h"

#include <string>
#include <vector>

namespace roof {

// Indices into colour_table.
enum plan_colour {
    plan_black,
    plan_white,
    plan_red,
    plan_blue,
    plan_green,
    plan_yellow,
    plan_gray,
    plan_silver,
    plan_lime,
    plan_teal,
    plan_maroon,
    plan_aqua,
    plan_fuchsia,
    plan_purple,
    plan_olive,
    plan_navy,
};
constexpr int plan_colour_count = 16;
extern const platform::Colour colour_table[plan_colour_count];

// Whether a toggle panel of the editor (座標, リスト, 荷重塗, 部NO, 通り名) is pressed.
bool pressed(const platform::Panel& panel);

// --- transform ---
constexpr int plan_image_size = 3000;   // pixels each way
constexpr double plan_left = 100.0;     // pixel of plan x = 0 without pan
constexpr double plan_bottom = 1900.0;  // pixel of plan y = 0 without pan
platform::Point plan_pixel(double x, double y);
// The plan position (mm) of an image pixel (or of a point between pixels).
plane_point plan_position(double pixel_x, double pixel_y);

// --- primitives (colours are colour_table indices, points mm) ---
void draw_polyline_xy(int colour, int width, int n, const double* xs, const double* ys);
void draw_roof_polyline(int colour, int width, platform::PenMode mode, int n,
                        const model_point* points);
void draw_polygon_outline(int colour, int width, platform::PenMode mode, int n,
                          const model_point* points);
void draw_filled_polygon(int pen_colour, int fill_colour, int width, platform::PenMode mode, int n,
                         const model_point* points);
void fill_plan_polygon(int pen_colour, int fill_colour, int width, int n,
                       const model_point* points);
void draw_point_circle(int colour, int width, platform::PenMode mode, const model_point& point,
                       int radius);
// A grid-line name beside the plan point: side 0 below right of it, side 1 above left; only
// while 通り名 is pressed.
void draw_plan_label(int colour, double x, double y, const std::string& text, int side);

// --- labels (only while their panel is pressed) ---
// The label of roof plane `plane` or load polygon `polygon` of slot s in the colour given,
// with its area line; with both -1 only the vertex coordinates of the n points.
void draw_polygon_labels(int colour, int n, const model_point* points, int s, int plane,
                         int polygon);
// The short label of a plane or polygon; with neither, the plan coordinates of the points.
void draw_member_labels(int colour, int n, const model_point* points, int s, int plane,
                        int polygon);
// A text in the label font at the font height of 文字, its top left at the pixel.
void draw_member_number(int colour, platform::Point at, const std::string& text);
void draw_roof_beam_label(int colour, int number, const roof_beam& beam);
void draw_support_line_label(int colour, int number, const support_line& line);
void draw_strut_label(int colour, int number, const roof_strut& strut);

// --- queries ---
// The member that carries load polygon `number` of slot s: kind 1 roof beam, 2 roof strut,
// 3 support line with its number; kind 0 and -1 when none.
struct load_carrier {
    int kind;
    int member;
};
load_carrier find_load_carrier(int s, int number);
// The roof plane of slot s containing most of the points; -1 when none contains any.
int find_covering_roof_plane(int s, int n, const model_point* points);
// Whether the point's pixel lies more than 20 pixels inside the visible part of the plan.
bool plan_point_visible(double x, double y);

// --- redraw ---
void draw_plan(int s);
void draw_plan_members(int s);
void clear_plan();

// --- input grid and registered points ---
struct input_grid {
    double dx;
    double dy;
    double x0;
    double y0;
    double angle;  // degrees
    int plus;      // points in + direction (点数(+))
    int minus;     // points in - direction (|点数(-)|)
};
input_grid input_grid_settings();
// Point (row i, column j) of the grid, i and j from -minus to plus - 1.
plane_point input_grid_point(const input_grid& grid, int i, int j);
void draw_input_grid();
void draw_registered_points();
// Crossings of the segment with the input grid's rows, then its columns, each more than
// 1 mm from both ends.
std::vector<model_point> input_grid_crossings(const model_segment& segment);

// --- snapping (current storey, mouse pixel in) ---
struct snapped_point {
    int result;  // 0 a point was taken, -1 none
    double x;
    double y;
};
snapped_point snap_point(int pixel_x, int pixel_y);
snapped_point snap_to_grid_intersection(int pixel_x, int pixel_y);
struct grid_names {
    std::string x_name;
    std::string y_name;
};
grid_names grid_read_out(int pixel_x, int pixel_y);

}  // namespace roof
