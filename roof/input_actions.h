// The input actions of the roof editor: what a completed input on the plan (the clicked
// outline, line or point in `editor.input_points`) makes of the roof data.
#pragma once

namespace roof {

// Applies the completed input of action code `kind`; the press and release pixels are those
// of the gesture. Inputs of codes below 600 are first turned counter-clockwise. Returns -1
// when a registration of points stopped with a message, otherwise 0.
int apply_input_action(int kind, int press_x, int press_y, int release_x, int release_y);

// Turns the input outline counter-clockwise (interior on the left of each edge) by reversing
// the points, x, y and z together, when the first edge has the interior on its right.
void orient_input_points();

}  // namespace roof
