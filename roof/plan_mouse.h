// The mouse on the roof plan: the rubber figures while a button is held or an input is in
// progress, the grid read-out in the status line, the middle-button grid origin, the Shift
// drag that zooms to a window, and the hand-over of each completed gesture to the dispatch.
#pragma once

#include "platform/control.h"

namespace roof {

void Image1MouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y);
void Image1MouseMove(platform::ShiftState shift, int x, int y);
void Image1MouseUp(platform::MouseButton button, platform::ShiftState shift, int x, int y);

// Removes the rubber line from the image when it is drawn.
void erase_rubber_line();

// Fits the view to the window with corners (x1, y1) and (x2, y2), mm: -1 (nothing changed)
// when it is narrower than 400 mm both ways, else 0.
int zoom_to_window(const double window[4]);

}  // namespace roof
