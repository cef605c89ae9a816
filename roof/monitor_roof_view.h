// The roof program's view in the monitor window: the wall panels of every storey and the
// outline of every roof plane of every storey slot, projected with the monitor's current
// view. The monitor is a window of its own that the editor's 3D panel shows and hides.
#pragma once

#include "geometry/geometry_types.h"

namespace roof {

// A pen mode below 0 draws by copy; a width below 0 keeps the pen's width.
constexpr int monitor_copy_mode = -1;
constexpr int monitor_kept_width = -1;

// Draws the closed outline of the n points (mm) on the monitor image in colour index
// `colour`: n lines, the last back to point 0. Pen modes 0, 1 and 2 are copy, XOR and
// invert. Returns 1 without drawing while there is no monitor, else 0.
int draw_monitor_outline(int colour, int width, int mode, int n, const model_point* points);

// The walls (bearing or not) of model storey n (1 up to the storeys of the overlay) as
// quadrilaterals from the storey's nodes down to the storey below (for the first storey
// down to the first-floor height), in colour index n + 5. Other numbers draw nothing.
void draw_wall_panels_3d(int storey);

// The monitor's whole redraw: a black image, the wall panels of every storey, then every
// roof plane of the ten slots in white. Nothing while there is no monitor.
void draw_monitor_roof_view();

// Creates the monitor as a window of its own with the roof view as its redraw; closing it
// hides it and raises the 3D panel. The plan's item passes redraw it from then on.
void create_roof_monitor();

}  // namespace roof
