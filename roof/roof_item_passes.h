// The drawing passes of the roof plan, one per kind of roof item: the items of one storey
// slot in their normal colours with the marked ones after them, and passes of the marked
// items only that the full redraw lays over everything else. The passes only read the store.
#pragma once

#include <functional>

namespace roof {

// Called at the end of the passes that change what the monitor's roof view shows; empty
// while no monitor view is attached.
extern std::function<void()> monitor_refresh_hook;

// Each pass returns 0, or -1 when its kind is not displayed (nothing drawn).
int draw_roof_planes(int s);
int draw_marked_roof_planes(int s);
int draw_roof_struts(int s);
int draw_marked_roof_struts(int s);
int draw_roof_beams(int s);
int draw_marked_roof_beams(int s);
int draw_support_lines(int s);
int draw_marked_support_lines(int s);
int draw_load_polygons(int s);
int draw_marked_load_polygons(int s);
// The member-number labels of one kind; the caller tests the kind's display box.
int draw_roof_beam_numbers(int s);
int draw_roof_strut_numbers(int s);
int draw_support_line_numbers(int s);
// The polyline through the points of the input in progress, exclusive-or.
int draw_pending_input();

// One item of slot s (0-based index) in its normal, unselected style.
void draw_roof_plane(int s, int index);
void draw_roof_strut(int s, int index);
void draw_roof_beam(int s, int index);
void draw_support_line(int s, int index);
void draw_load_polygon(int s, int index);
// One load polygon of slot s in the highlight of a selection, with its label.
void draw_marked_load_polygon(int s, int index);

}  // namespace roof
