// The foundation beams of a plan drawn as bands of their real width, joined where they meet:
// the rising walls, and for strip footings the footings as a second outline; on a
// structural foundation plan the beams of other than the default type carry their FG type.
#pragma once

#include "drawings/foundation/foundation_figure.h"

// The beam of the direction the figure takes at the node: one starting there, or on the
// window's first column (beams along X) or first row (beams along Y) one passing it, so that
// a beam entering the window is drawn and labelled from its edge. Its number, 0 when none
// (no beam, or one without a rising width); width as foundation_beam_at_node gives it.
int figure_beam_at(const foundation_window& window, int width_kind, int direction, int y, int x,
                   double& width);
// The beam's stored rectangle cut to the window; 0 when nothing of it is left along its
// direction.
int figure_beam_rect(const foundation_window& window, int direction, int y, int x,
                     foundation_grid_rect& clamped);

// Draws the bands of the window: per node the passes (0 rising walls, 1 footings) and in
// each the beam along X, then the beam along Y. With fg_labels the rising walls of types
// other than the default one get their "FG%d" label.
void draw_foundation_bands(const foundation_window& window, int passes, bool fg_labels);
