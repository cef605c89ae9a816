/*
 * Turns presses, moves and releases on the plan image into a dispatched click or drag, a zoom, or
 * a new grid origin. The handlers share the gesture record in the editor state: a press stores the
 * anchor and flags, moves draw rubber figures from them, and the release removes the figures
 * before it dispatches or zooms. The figures are drawn by exclusive-or, so erasing one means
 * drawing the same pixels again, and its stored corners must not change in between. A second
 * button pressed during a drag cancels the gesture.
 */
#include "roof/plan_mouse.h"

#include "platform/text.h"
#include "roof/click_dispatch.h"
#include "roof/roof_editor_form.h"
#include "roof/roof_editor_state.h"
#include "roof/roof_plan.h"

#include <algorithm>
#include <cmath>

namespace roof {

namespace {

// A window is refused only when both sides are shorter; a long, narrow one still zooms.
constexpr double least_zoom_side = 400.0;  // mm
// Stands in for a side of 1 mm or less, where the division would give a huge or infinite scale. As
// the smaller scale is used, the other side normally decides.
constexpr double fallback_zoom_scale = 20.0;
constexpr int image_centre = 1000;         // pixel the zoomed window's centre is brought to

plan_gesture_state& state() {
    return editor.gesture;
}

// The rubber figures: white, width 2, exclusive-or, so that a second drawing removes them.
void xor_figure(const std::vector<platform::Point>& points) {
    // The tools are saved and restored so that the exclusive-or pen does not leak into later
    // drawing on this canvas.
    if (!Form1) return;
    platform::Canvas& canvas = Form1->Image1.canvas();
    const platform::DrawingTools tools = canvas.save_tools();
    canvas.pen = platform::Pen{colour_table[plan_white], 2, platform::PenStyle::solid,
                               platform::PenMode::xor_pen};
    canvas.polyline(points);
    canvas.restore_tools(tools);
}

// Five points, the last equal to the first, because a polyline does not close itself.
void xor_rectangle(int x1, int y1, int x2, int y2) {
    xor_figure({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}});
}

// Redraws from the current anchor, so it has to run before a new press replaces the anchor;
// otherwise the old rectangle would stay on the image. The flag makes a repeated call harmless.
void erase_rubber_rectangle() {
    plan_gesture_state& g = state();
    if (g.rect_drawn)
        xor_rectangle(editor.rubber_anchor.screen_x, editor.rubber_anchor.screen_y,
                      g.rect_corner_x, g.rect_corner_y);
    g.rect_drawn = false;
}

// Here the fixed corner is the pixel of the press, which likewise must not be overwritten before
// the erasing.
void erase_zoom_rectangle() {
    plan_gesture_state& g = state();
    if (g.zoom_rect_drawn)
        xor_rectangle(g.zoom_fixed_x, g.zoom_fixed_y, g.zoom_corner_x, g.zoom_corner_y);
    g.zoom_rect_drawn = false;
}

platform::Point pixel_of(const snapped_point& p) {
    return plan_pixel(p.x, p.y);
}

// Writes the snapped point as the origin of the input grid.
void set_grid_origin(int x, int y) {
    // Form1 is used unchecked; the caller has tested it.
    TForm1& f = *Form1;
    const snapped_point p = snap_point(x, y);
    // The flag covers both text changes, and the plan is then drawn once with the complete origin.
    editor.drawing_suppressed = true;
    f.ComboBox3.set_text(platform::format_text("%.2f", p.x));
    f.ComboBox4.set_text(platform::format_text("%.2f", p.y));
    editor.drawing_suppressed = false;
    draw_plan(editor.current_storey);
}

// The pan of one axis that brings `centre` to the visible centre, written as the base
// position in metres; the scroll position that shows it.
void centre_axis(platform::Edit& base_position, double centre) {
    // With (image_centre - plan_left) / view_scale at 5000 mm and a centre of 12000 mm the pan is
    // -7000 mm, written as 7.00 m. Reads view_scale, so the new scale must be set first. Two
    // decimals round the position to 10 mm.
    const double pan = (image_centre - plan_left) / editor.view_scale - centre;
    base_position.set_text(platform::format_text("%.2f", -pan / 1000.0));
}

}  // namespace

void erase_rubber_line() {
    plan_gesture_state& g = state();
    // The line keeps both ends of its own, so it can be erased even after the anchor has moved.
    if (g.line_drawn) xor_figure({{g.line_start_x, g.line_start_y}, {g.line_end_x, g.line_end_y}});
    g.line_drawn = false;
}

void Image1MouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y) {
    plan_gesture_state& g = state();
    // Set for the middle button as well, since the release handler ignores a release without it.
    g.button_down = true;
    if (button == platform::MouseButton::middle) return;
    g.zoom_drag = false;
    if (shift.shift) {
        g.zoom_drag = true;
        // Still set from a press that has not been released, so this is a second button: the
        // release must not dispatch.
        if (g.drag_possible) {
            g.chord_cancel = true;
            erase_zoom_rectangle();
        }
        const plane_point at = plan_position(x, y);
        g.zoom_window[0] = at.x;
        g.zoom_window[1] = at.y;
        g.zoom_fixed_x = x;
        g.zoom_fixed_y = y;
        return;
    }
    if (g.drag_possible) {
        g.chord_cancel = true;
        // Comes before the new anchor is stored, as the erasing needs the old one.
        erase_rubber_rectangle();
    }
    // While a polyline is being entered no rectangle is dragged, and a second button does not
    // count as a cancel.
    if (!editor.polyline_active) g.drag_possible = true;
    if (editor.free_cursor) {
        const plane_point at = plan_position(x, y);
        editor.rubber_anchor = {at.x, at.y, x, y};
        return;
    }
    const snapped_point p = snap_point(x, y);
    const platform::Point pixel = pixel_of(p);
    // The anchor takes the pixel of the snapped point, not that of the cursor, so figures start
    // exactly on the snapped position.
    editor.rubber_anchor = {p.x, p.y, pixel.x, pixel.y};
}

void Image1MouseMove(platform::ShiftState, int x, int y) {
    if (!Form1) return;
    plan_gesture_state& g = state();
    const snapped_point p = snap_point(x, y);
    const platform::Point snapped = pixel_of(p);
    if (g.zoom_drag) {
        // Erase, draw and store the corner, in this order: the stored corner must be the one last
        // drawn.
        erase_zoom_rectangle();
        xor_rectangle(g.zoom_fixed_x, g.zoom_fixed_y, x, y);
        g.zoom_corner_x = x;
        g.zoom_corner_y = y;
        g.zoom_rect_drawn = true;
    } else if (!editor.polyline_active && g.drag_possible) {
        erase_rubber_rectangle();
        // The moving corner follows the same rule as the anchor: the raw pixel with the free
        // cursor, otherwise the snapped one.
        g.rect_corner_x = editor.free_cursor ? x : snapped.x;
        g.rect_corner_y = editor.free_cursor ? y : snapped.y;
        xor_rectangle(editor.rubber_anchor.screen_x, editor.rubber_anchor.screen_y,
                      g.rect_corner_x, g.rect_corner_y);
        g.rect_drawn = true;
    }
    // Separate from the branches above, so the polyline's rubber line also follows the cursor
    // during a zoom drag.
    if (editor.polyline_active) {
        erase_rubber_line();
        g.line_start_x = editor.rubber_anchor.screen_x;
        g.line_start_y = editor.rubber_anchor.screen_y;
        g.line_end_x = snapped.x;
        g.line_end_y = snapped.y;
        xor_figure({{g.line_start_x, g.line_start_y}, {g.line_end_x, g.line_end_y}});
        g.line_drawn = true;
    }
    // The axis names are looked up from the raw pixel, while the coordinates shown are those of
    // the snapped point.
    const grid_names names = grid_read_out(x, y);
    Form1->Panel7.set_caption(platform::format_text("%s,%s  (%8.1f,%8.1f )", names.x_name.c_str(),
                                                    names.y_name.c_str(), p.x, p.y));
}

void Image1MouseUp(platform::MouseButton button, platform::ShiftState shift, int x, int y) {
    plan_gesture_state& g = state();
    // After a cancelled two-button gesture the second release ends here, because the first one has
    // already cleared the flag.
    if (!g.button_down || !Form1) return;
    g.button_down = false;
    if (button == platform::MouseButton::middle) {
        set_grid_origin(x, y);
        return;
    }
    g.drag_possible = false;
    g.zoom_drag = false;
    if (shift.shift) {
        const plane_point at = plan_position(x, y);
        g.zoom_window[2] = at.x;
        g.zoom_window[3] = at.y;
        erase_zoom_rectangle();
        g.chord_cancel = false;  // the zoom is never dispatched: the next gesture is again
        zoom_to_window(g.zoom_window);
        return;
    }
    // Both figures go before the dispatch, which may redraw the plan; drawing them by exclusive-or
    // after that would make them appear instead of vanish.
    erase_rubber_rectangle();
    erase_rubber_line();
    if (g.chord_cancel) {
        // The chord's first release: nothing is dispatched, and the next gesture is again.
        g.chord_cancel = false;
        return;
    }
    // The start is the anchor's pixel, snapped unless the cursor is free, whereas the end is the
    // raw release pixel.
    dispatch_plan_click(editor.rubber_anchor.screen_x, editor.rubber_anchor.screen_y, x, y,
                        button == platform::MouseButton::left ? 0 : 1);
}

// Corners may come in either order. Returns 0 after zooming, and -1 without changing anything when
// there is no form or the window is too small.
int zoom_to_window(const double window[4]) {
    if (!Form1) return -1;
    TForm1& f = *Form1;
    const double w = std::fabs(window[2] - window[0]);
    const double h = std::fabs(window[3] - window[1]);
    if (w < least_zoom_side && h < least_zoom_side) return -1;
    const double cx = (window[0] + window[2]) / 2.0;
    const double cy = (window[1] + window[3]) / 2.0;
    const int box_w = f.ScrollBox1.visible_width();
    const int box_h = f.ScrollBox1.visible_height();
    editor.drawing_suppressed = true;
    const double scale_x = w <= 1.0 ? fallback_zoom_scale : box_w / w;
    const double scale_y = h <= 1.0 ? fallback_zoom_scale : box_h / h;
    // The smaller scale lets the whole window fit: 8000 by 3000 mm in a box of 800 by 600 pixels
    // gives 0.1 and 0.2, so 0.1 is used.
    editor.view_scale = std::min(scale_x, scale_y);
    const platform::Point centre = plan_pixel(cx, cy);
    const int left = centre.x - box_w / 2;
    const int top = centre.y - box_h / 2;
    const int image_side = plan_image_size;
    // The scroll box cannot show anything beyond the image. With a box 800 wide and the centre at
    // pixel 300, left would be -100; the plan is then panned to bring the centre to pixel 1000,
    // and the scroll position becomes 600.
    if (left < 0 || left + box_w > image_side) {
        centre_axis(f.Edit2, cx);
        f.ScrollBox1.set_horizontal_position(image_centre - box_w / 2);
    } else {
        f.ScrollBox1.set_horizontal_position(left);
    }
    // Decided apart from the horizontal axis, so one axis may pan while the other merely scrolls.
    if (top < 0 || top + box_h > image_side) {
        centre_axis(f.Edit6, cy);
        f.ScrollBox1.set_vertical_position(image_centre - box_h / 2);
    } else {
        f.ScrollBox1.set_vertical_position(top);
    }
    editor.drawing_suppressed = false;
    // One redraw after scale, pan and scroll position are all in place.
    draw_plan(editor.current_storey);
    return 0;
}

}  // namespace roof
