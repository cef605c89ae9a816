// Positions on the current figure page: model points of the current page window and texts
// centred on a page x.
#pragma once

#include "geometry/geometry_types.h"

#include <string>

// Page position of the model point (x, y), taken relative to the page window's origin.
model_point window_paper_point(double x, double y);
// Page position of the floor's node (iy, ix).
model_point node_paper_point(int floor, int iy, int ix);
// Page x at which the text starts when it is centred on x: half its bytes, rounded down,
// in text cells before x.
double centred_text_x(double x, const std::string& text);
