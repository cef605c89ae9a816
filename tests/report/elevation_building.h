// The small building of the elevation tests and how its figures read back on a fine screen
// page: X spans 2.0 x 3 and Y spans 2.0 x 2 m (X1-X4, Y1-Y3), two storeys of 3.0 m. On
// Y1 in storey 1 a bearing wall X1-X2 (multiplier 2.0, cross braced, allowable shear 3.92
// kN, axial force 2.5 kN), a wall X3-X4, a main beam X1-X3, a through column at X1 and a
// column at X3; a beam along Y on X2 from Y1 to Y3 with no column at X2; in storey 2 a
// cantilever on Y1 X3-X4. The model images are taken.
#pragma once

#include "geometry/geometry_types.h"
#include "platform/canvas_recorder.h"

#include <vector>

namespace vk_test {

// Builds the building with the base level from the first floor height (m).
void build_elevation_building(float first_floor_height = 0.0f);
// Indexes the node grid and takes the model images again after a change.
void reindex_elevation_building();

// Page windows of two X spans, the window starting at X index 1 (origin x 2000).
void x_window_from_second_line();

// A model point (mm, relative to the window, levels as the figure lifts them) on the page.
model_point paper_at(double x, double y);

// A recorded line in page units with its pen width (in figure pen widths).
struct pen_line {
    model_point a;
    model_point b;
    int pen;
};
std::vector<pen_line> pen_lines(const platform::CanvasRecorder& recorder);

}  // namespace vk_test
