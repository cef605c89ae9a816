// The framing elevation of one grid line (軸組図): bearing walls with their brace diagonals,
// walls, beams at the top of each storey, marks of the beams crossing the line and the
// columns, in the current page window. The report body writes the headings.
#pragma once

// Begins the elevation figure of the line (direction 0 along X on Y grid line `line`,
// 1 along Y on X grid line `line`), draws its axes and members. 0 when the figure cannot be
// begun (a grid without spans) and nothing is drawn, else 1.
int draw_framing_elevation(int direction, int line);

// The members of the line in the current page window.
void draw_framing_elevation_members(int direction, int line);
