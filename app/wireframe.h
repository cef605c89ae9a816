// The monitor's wireframe of the building: a rotated three-dimensional view, the elevation
// of one X or Y frame, or the plan of one storey, projected from the node grid onto the
// monitor image. Members are drawn by exclusive-or, so drawing one a second time wipes it.
#pragma once

#include "geometry/geometry_types.h"
#include "platform/canvas.h"

// Views of the monitor, in the order of its tabs.
constexpr int monitor_3d_view = 0;
constexpr int monitor_x_frame_view = 1;
constexpr int monitor_y_frame_view = 2;
constexpr int monitor_plan_view = 3;
constexpr int monitor_view_count = 4;

// What the monitor shows and how; each view keeps its own scale and pan offsets.
struct monitor_view_state {
    int current_view = monitor_3d_view;
    double scale[monitor_view_count] = {0.03, 0.03, 0.03, 0.03};  // pixels per mm, 3 / N
    int x_offset[monitor_view_count] = {100, 10, 10, 10};         // pixels added to screen x
    int y_offset[monitor_view_count] = {20, 20, 20, 40};          // pixels kept at the bottom
    double angles[3] = {0.0, 0.0, 0.0};  // degrees about X, Y and Z
    // The Y grid line of the X frame, the X grid line of the Y frame, the storey of the plan.
    int selected_entry = 0;
    double image_height = 0.0;
};

inline monitor_view_state monitor_view;

// Placement kinds the monitor draws.
constexpr int monitor_column = 0;
constexpr int monitor_bearing_wall = 1;
constexpr int monitor_main_beam = 2;
constexpr int monitor_floor_cell = 3;
constexpr int monitor_wall = 4;
constexpr int monitor_region = 8;

// Takes the image height and the angles typed for the 3-D view; the frames and the plan
// have fixed angles.
void setup_monitor_view(double image_height, double x_degrees, double y_degrees,
                        double z_degrees);

// Turns a point about axis 1 Z, 2 Y or 3 X by the angle in degrees, around the pivot given
// by its two coordinates in the plane of rotation.
model_point rotate_about_axis(const model_point& point, const plane_point& pivot, double angle,
                              int axis);

// Projects n model points (mm) to image pixels by the current view.
void project_monitor_points(int n, const double xs[], const double ys[], const double zs[],
                            int sx[], int sy[]);

// Draws member kind `kind` of node (x, y) (0-based) of a storey in direction 0 X or 1 Y,
// as the current view shows it.
void draw_wireframe_member(platform::Canvas& canvas, int kind, int direction, int x, int y,
                           int storey);

// Grid-line names, and the storey numbers in the frames.
void draw_wireframe_labels(platform::Canvas& canvas);

// The whole building on a black image, then the labels (the view must be set up).
void draw_wireframe(platform::Canvas& canvas, int image_width, int image_height);
