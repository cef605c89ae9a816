// Registered points (入力補助点) of a storey: auxiliary points later clicks snap to, made
// from a segment of two clicks - the points dividing it, or the points where members and grid
// lines cross it - and removed when selected.
#pragma once

namespace roof {

// Registers the points dividing the input segment of the current storey, equally or by a
// pitch (TForm1's 均等 / ﾋﾟｯﾁ options), with both ends when 両端も登録 is ticked; a point
// within 0.05 mm of a registered one is left out. Returns -1 when it stopped with a message.
int register_mid_points();
// Registers the points where the input segment is crossed by what the 交点登録 options name,
// with both ends when its 両端も登録 is ticked. Returns -1 when the table is full.
int register_intersection_points();
// Removes every registered point of the current storey with mark 1; the others keep their
// order. Returns 0.
int delete_selected_registered_points();

}  // namespace roof
