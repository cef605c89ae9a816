// The plan's mouse gestures in the placement editor: a click acts on the node, cell or
// span nearest the pointer, a drag on a segment of a grid line or a rectangle, with the
// left button placing and the right button removing on every selected storey.
#pragma once

class THaiti;

// Carries out the gesture from the press at (start_x, start_y) to the release at
// (end_x, end_y), canvas pixels, made with `button` (0 left, 1 right), for the current
// placement kind. Always 0: a refusal has told the user itself.
int apply_plan_action(THaiti& form, int start_x, int start_y, int end_x, int end_y, int button);

// The right click of kinds 9 and 10: shows the values of the column at node (y, x) of the
// storey in the side panel, so that the next placement starts from them.
void take_in_column_values(THaiti& form, int kind, int storey, int y, int x);
