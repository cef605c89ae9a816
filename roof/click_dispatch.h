// The roof editor's answer to a completed mouse gesture on the plan: the action code from the
// pressed mode and kind panels, the button and whether the gesture was a drag, the action of
// that code, and the undo snapshots around it.
#pragma once

namespace roof {

constexpr int drag_action_offset = 100;
constexpr int click_travel_limit = 10;  // pixels |dx| + |dy| still counted as a click

// The base of the action code of the pressed panels: the first pressed mode panel in the order
// 入力, 編集, 座標, 機能, then the pressed kind of its tab; -1 when none is pressed.
int plan_action_base();

// The action code of a gesture: the base, plus the button (0 left, 1 right), plus 100 for a
// drag (outside a multi-point input, more than 10 pixels |dx| + |dy|); -1 with no base.
int plan_action_code(int press_x, int press_y, int release_x, int release_y, int button);

// Carries out the gesture from the press pixel to the release pixel with button 0 (left) or
// 1 (right). Returns 0.
int dispatch_plan_click(int press_x, int press_y, int release_x, int release_y, int button);

// Appends a plan point to the input with z from 入力高さ, sets polyline_active and moves the
// rubber anchor to it. A full input shows a message and is left as it is: false.
bool add_input_point(double x, double y);
// Empties the input.
void drop_input_points();

}  // namespace roof
