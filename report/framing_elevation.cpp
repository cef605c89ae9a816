// The framing elevation of a grid line.
#include "report/framing_elevation.h"

#include "output/figure_axes.h"
#include "output/figure_page.h"
#include "report/elevation_members.h"

void draw_framing_elevation_members(int direction, int line) {
    draw_elevation_line_members(elevation_figure::framing, direction, line, {});
}

// The figure must be begun before anything is drawn, and it is numbered one above the direction. A
// direction other than 0 or 1 returns 0 without touching the page.
int draw_framing_elevation(int direction, int line) {
    if (direction != 0 && direction != 1) return 0;
    if (begin_figure(direction + 1) == 0) return 0;
    draw_figure_axes(direction + 1, line, 1);
    draw_framing_elevation_members(direction, line);
    return 1;
}
