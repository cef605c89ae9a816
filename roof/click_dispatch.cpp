/*
 * Turns one completed mouse gesture on the roof plan into an action on the current storey.
 * dispatch_plan_click has the gesture reduced to a number built from the pressed panels, the
 * button and the pointer travel, and run_action switches on that number. Inputs that take several
 * clicks keep their progress in the shared editor state (the input points, polyline_active and the
 * two stage values), so one code can act differently from click to click. Points are collected
 * first, then the action runs, and only then are they dropped. Undo snapshots are pushed around
 * the action.
 */
#include "roof/click_dispatch.h"

#include "model/text_numbers.h"
#include "output/field_bindings.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "roof/input_actions.h"
#include "roof/load_polygons.h"
#include "roof/plan_mouse.h"
#include "roof/registered_points.h"
#include "roof/ridge_input.h"
#include "roof/roof_editor_form.h"
#include "roof/roof_editor_state.h"
#include "roof/roof_geometry.h"
#include "roof/roof_item_passes.h"
#include "roof/roof_members.h"
#include "roof/roof_plan.h"
#include "roof/roof_plane_edits.h"
#include "roof/roof_store.h"
#include "roof/roof_undo_ring.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <utility>

namespace roof {

namespace {

constexpr double nearest_line_limit = 500.0;  // mm from the window centre

// The status help of the stages of 荷重割当て and 荷重再割当.
const char* const load_member_help =
    "左ボタン  : 割当て部材選択/解除     右ボタン  クリック:決定（荷重の入力へ）";
const char* const load_drawing_help =
    "左ボタン   クリック: 単線多角形配置        左ボタン  ドラッグ: 長方形配置      右ボタン クリック: 単線終了";
const char* const reassign_member_help =
    "左ボタン  : 割当て部材選択/解除     右ボタン  クリック:決定（荷重割選択へ）";
const char* const reassign_choice_help =
    "左ボタン   クリック: 荷重割選択/解除        右ボタン   クリック: 荷重再割り当て実行";

// One gesture in window pixels together with its action code. It is built once in
// dispatch_plan_click and passed on unchanged. A code of -1 matches no case in run_action.
struct gesture {
    int code;
    int press_x, press_y;
    int release_x, release_y;
};

// A pointer to a form member and the code base it stands for. The bases in use are multiples of
// 200, which leaves room for the button (0 or 1) and the drag offset of 100 without two kinds
// overlapping.
struct kind_panel {
    platform::Panel TForm1::*panel;
    int base;
};

// The first pressed panel in list order wins. With none of them pressed the result is -1, which
// plan_action_code passes on as "no action".
int pressed_kind_base(const TForm1& f, std::initializer_list<kind_panel> kinds) {
    for (const kind_panel& kind : kinds)
        if (pressed(f.*kind.panel)) return kind.base;
    return -1;
}

// A number of the tool panel; the gesture that reads it has made sure it is one.
double entered_number(const platform::Control& box) {
    return typed_number_or_zero(text_of_box(box));
}

void redraw() {
    draw_plan(editor.current_storey);
}

// Indexes the store without a range check. dispatch_plan_click has already refused a storey that
// is not a roof slot, so call this only below that check.
roof_storey& current_slot() {
    return roof_store[editor.current_storey];
}

// --- point input ---

bool add_snapped_point(const gesture& g) {
    // Only x and y come from the snap; add_input_point takes z from the height box.
    const snapped_point p = snap_point(g.press_x, g.press_y);
    return add_input_point(p.x, p.y);
}

// The xor pen inverts what is under it, so the same segment drawn a second time disappears again.
void draw_input_segment(const model_point& a, const model_point& b) {
    const model_point ends[2] = {a, b};
    draw_roof_polyline(plan_white, 2, platform::PenMode::xor_pen, 2, ends);
}

// A two-point input (support line, roof beam, division or crossing points): the second point
// completes it.
void two_point_input(const gesture& g, bool grid_snap, int kind, bool draw_line) {
    const snapped_point p = grid_snap ? snap_to_grid_intersection(g.press_x, g.press_y)
                                      : snap_point(g.press_x, g.press_y);
    // After the first click the function ends here with the point stored and polyline_active set.
    // The next gesture is then taken as a click however far the pointer travels.
    if (!add_input_point(p.x, p.y) || editor.input_point_count < 2) return;
    editor.polyline_active = false;
    if (draw_line) draw_input_segment(editor.input_points[0], editor.input_points[1]);
    // The two points are still in the editor while the action runs. Dropping them afterwards lets
    // the next click count as a first point again.
    apply_input_action(kind, g.press_x, g.press_y, g.release_x, g.release_y);
    drop_input_points();
    redraw();
}

// A right click in a two-point input: a pending point is dropped.
bool drop_pending_point() {
    // The result tells the caller whether the right click was used up by cancelling. On false it
    // is free to give the click its other meaning.
    if (editor.input_point_count == 0) return false;
    drop_input_points();
    // drop_input_points resets only the count, so the flag is cleared here. Left set, it would
    // keep later gestures from being read as drags.
    editor.polyline_active = false;
    return true;
}

// Ends a polygon input: with 3 or more points the closing edge is drawn and the action run.
void close_polygon(const gesture& g, int kind) {
    // The points are left in place for the caller to drop. With fewer than 3 points no action runs
    // and the input simply ends.
    editor.polyline_active = false;
    const int n = editor.input_point_count;
    if (n >= 3) {
        draw_input_segment(editor.input_points[n - 1], editor.input_points[0]);
        apply_input_action(kind, g.press_x, g.press_y, g.release_x, g.release_y);
    }
}

// The dragged rectangle as four snapped corners, counter-clockwise from the lower left on
// screen; false when the corners share an x or a y.
bool rectangle_input(const gesture& g) {
    // Pixel y grows downwards, so the lower left corner has the smaller x and the larger y. A drag
    // from (300, 100) to (120, 400) becomes x1 = 120, y1 = 400, x2 = 300, y2 = 100, whichever way
    // it was drawn.
    int x1 = g.press_x, y1 = g.press_y, x2 = g.release_x, y2 = g.release_y;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 < y2) std::swap(y1, y2);
    const snapped_point a = snap_point(x1, y1);
    const snapped_point b = snap_point(x2, y2);
    // Two different pixels can snap to the same x or y, which would give a rectangle without area.
    // Up to here the input points are untouched, so a refusal leaves them as they were.
    if (a.x == b.x || a.y == b.y) return false;
    if (!boxes_hold_numbers({&Form1->ComboBox8})) return false;
    const double z = entered_number(Form1->ComboBox8);
    const model_point corners[4] = {{a.x, a.y, z}, {b.x, a.y, z}, {b.x, b.y, z}, {a.x, b.y, z}};
    // The corners are written straight into the array rather than through add_input_point. That
    // way polyline_active and the rubber anchor stay as they are, and all four corners share one
    // height.
    drop_input_points();
    for (const model_point& corner : corners) editor.input_points[editor.input_point_count++] = corner;
    draw_polygon_outline(plan_white, 2, platform::PenMode::xor_pen, 4, editor.input_points);
    return true;
}

// A refused rectangle ends here with no action and no redraw.
void rectangle_action(const gesture& g, int kind) {
    if (!rectangle_input(g)) return;
    apply_input_action(kind, g.press_x, g.press_y, g.release_x, g.release_y);
    drop_input_points();
    redraw();
}

// --- windows ---

struct selection_window {
    // The corners run around the rectangle in plan coordinates, starting at the press point. Their
    // direction of turn depends on how the user dragged.
    plane_point corners[4];
    plane_point centre;
    bool contains(const plane_point& p) const {
        // Only a point reported as outside is refused, so one on the border belongs to the window.
        return locate_point_in_outline(4, corners, p) != located_outside;
    }
    bool contains(const model_point& p) const { return contains(plane_point{p.x, p.y}); }
};

selection_window window_of(const gesture& g) {
    // The pixels are converted without snapping, so the window is exactly what was dragged.
    // Corners at (1000, 2000) and (3000, 2600) give the centre (2000, 2300).
    const plane_point a = plan_position(g.press_x, g.press_y);
    const plane_point b = plan_position(g.release_x, g.release_y);
    return {{a, {b.x, a.y}, b, {a.x, b.y}}, {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0}};
}

// Only 1 counts as selected: 1 becomes 0, and any other value becomes 1.
int toggled(int mark) {
    return mark == 1 ? 0 : 1;
}

// The support lines or roof beams: the one nearest to the window centre (below 500 mm)
// and every other with both ends inside toggle their selection.
template <typename Line>
void select_lines_in_window(const gesture& g, Line* lines, int count,
                            model_point (*start)(const Line&), model_point (*end)(const Line&),
                            int (*mark)(const Line&), void (*set_mark)(Line&, int)) {
    // Two passes are needed because the nearest line is known only after all have been measured.
    // The accessor functions let the same code serve both line types.
    const selection_window w = window_of(g);
    int nearest = -1;
    double nearest_distance = nearest_line_limit;
    for (int i = 0; i < count; ++i) {
        const model_point a = start(lines[i]), b = end(lines[i]);
        double d = 0.0;
        project_point_on_segment({a.x, a.y}, {b.x, b.y}, w.centre, d);
        // The comparison is strict: a line at exactly 500 mm is not taken, and of two equally near
        // lines the first stays. Distances of 620, 300 and 450 mm select index 1.
        if (d < nearest_distance) {
            nearest = i;
            nearest_distance = d;
        }
    }
    // Both conditions sit in one test so that a nearest line lying wholly inside the window is
    // toggled once. Toggling it for each reason would restore its old mark.
    for (int i = 0; i < count; ++i)
        if (i == nearest || (w.contains(start(lines[i])) && w.contains(end(lines[i]))))
            set_mark(lines[i], toggled(mark(lines[i])));
    redraw();
}

// Every point of the displayed kinds of the current storey that lies in the window, in the
// order planes, load polygons, roof beams, roof struts, support lines, registered points.
void for_each_point_in_window(const selection_window& w,
                              const std::function<void(model_point&)>& change) {
    // Kinds whose display box is off are skipped, so points the user cannot see are not altered.
    const TForm1& f = *Form1;
    roof_storey& slot = current_slot();
    // Works on a copy: the window test uses the position before the change, and the kind's own
    // setter writes the result back. Each vertex is visited once, so a point moved within the
    // window is not moved again.
    auto visit = [&](model_point p, auto&& store) {
        if (!w.contains(p)) return;
        change(p);
        store(p);
    };
    if (f.CheckBox9.checked())
        for (int i = 0; i < used_planes(slot); ++i)
            for (int k = 0; k < plane_vertex_count(slot.planes[i]); ++k)
                visit(plane_vertex(slot.planes[i], k),
                      [&](const model_point& p) { set_plane_vertex(slot.planes[i], k, p); });
    if (f.CheckBox13.checked())
        for (int i = 0; i < used_load_polygon_slots(slot); ++i) {
            load_polygon& polygon = slot.load_polygons[i];
            // Slots with a nonzero state are not in use. They can lie between used ones, so the
            // loop skips them rather than stopping.
            if (polygon_state(polygon) != 0) continue;
            for (int k = 0; k < polygon_vertex_count(polygon); ++k)
                visit(polygon_vertex(polygon, k),
                      [&](const model_point& p) { set_polygon_vertex(polygon, k, p); });
        }
    if (f.CheckBox10.checked())
        for (int i = 0; i < used_beams(slot); ++i) {
            roof_beam& beam = slot.beams[i];
            visit(beam_start(beam), [&](const model_point& p) { set_beam_start(beam, p); });
            visit(beam_end(beam), [&](const model_point& p) { set_beam_end(beam, p); });
        }
    if (f.CheckBox11.checked())
        for (int i = 0; i < used_struts(slot); ++i) {
            roof_strut& strut = slot.struts[i];
            visit(strut_position(strut), [&](const model_point& p) { set_strut_position(strut, p); });
        }
    if (f.CheckBox12.checked())
        for (int i = 0; i < used_support_lines(slot); ++i) {
            support_line& line = slot.support_lines[i];
            visit(support_start(line), [&](const model_point& p) { set_support_start(line, p); });
            visit(support_end(line), [&](const model_point& p) { set_support_end(line, p); });
        }
    if (f.CheckBox17.checked())
        for (int i = 0; i < used_points(slot); ++i) {
            assist_point& point = slot.points[i];
            visit(assist_point_position(point),
                  [&](const model_point& p) { set_assist_point_position(point, p); });
        }
}

// 高さ設定: the points in the window get the height, or move by it with 差分で入力.
void change_heights(const gesture& g, int button) {
    const TForm1& f = *Form1;
    if (!boxes_hold_numbers({&f.Edit3})) return;
    // The sign matters only in difference mode. With 150 entered, a point at z = 3000 goes to 3150
    // with the left button and 2850 with the right; without the difference box both buttons set z
    // to 150.
    const double sign = button == 0 ? 1.0 : -1.0;
    for_each_point_in_window(window_of(g), [&](model_point& p) {
        const double h = entered_number(f.Edit3);
        p.z = f.CheckBox1.checked() ? p.z + sign * h : h;
    });
    redraw();
}

// 座標移動: the points in the window get the plan position, or move by it with 差分で入力.
void change_coordinates(const gesture& g, int button) {
    const TForm1& f = *Form1;
    // Both boxes must hold numbers, even to move points along one axis. In difference mode a 0
    // leaves that axis alone.
    if (!boxes_hold_numbers({&f.Edit4, &f.Edit5})) return;
    const double sign = button == 0 ? 1.0 : -1.0;
    for_each_point_in_window(window_of(g), [&](model_point& p) {
        const double x = entered_number(f.Edit4);
        const double y = entered_number(f.Edit5);
        // Without the difference box every point in the window lands on the same x and y. Heights
        // are not touched in either mode.
        p.x = f.CheckBox2.checked() ? p.x + sign * x : x;
        p.y = f.CheckBox2.checked() ? p.y + sign * y : y;
    });
    redraw();
}

// Roof struts or registered points: every one inside the window toggles its selection.
template <typename Item>
void toggle_points_in_window(const gesture& g, Item* items, int count,
                             model_point (*position)(const Item&), int (*mark)(const Item&),
                             void (*set_mark)(Item&, int)) {
    // Unlike the line selection there is no nearest candidate: a window that contains no item
    // changes no mark.
    const selection_window w = window_of(g);
    for (int i = 0; i < count; ++i)
        if (w.contains(position(items[i]))) set_mark(items[i], toggled(mark(items[i])));
    redraw();
}

// --- measurement ---

void measure(const gesture& g) {
    // The first click only stores its point. The second one gives the result, and heights do not
    // enter the distance or the angle.
    if (!add_snapped_point(g) || editor.input_point_count < 2) return;
    editor.polyline_active = false;
    const model_point& a = editor.input_points[0];
    const model_point& b = editor.input_points[1];
    double distance = 0.0;
    distance_between({a.x, a.y}, {b.x, b.y}, distance);
    const double angle = direction_angle_deg(a.x, a.y, b.x, b.y);
    show_confirm_box(
        platform::format_text("距離(XY面)=%.2f(mm) 角度=%.3f(度)です", distance, angle));
    // No redraw follows a measurement, so the rubber line has to be erased by itself.
    erase_rubber_line();
    drop_input_points();
}

// --- roof planes (編集) ---

// 屋根面削除 and 床ﾘｽﾄ再配置: the plane under the click gets `mark` and the highlight, or a
// marked one is cleared.
void toggle_plane_mark(const gesture& g, int mark) {
    int vertex = 0;
    // The hit index stays in the editor state and is negative on a miss. The vertex result is
    // required by the call but not used here.
    editor.hit_index = find_roof_plane_at(editor.current_storey, g.press_x, g.press_y, vertex);
    if (editor.hit_index < 0) return;
    roof_plane& plane = current_slot().planes[editor.hit_index];
    // Any nonzero mark counts as marked. A plane carrying mark 2 is therefore cleared by a click
    // that would set mark 1, and needs a second click to get it.
    if (plane_mark(plane) == 0) {
        set_plane_mark(plane, mark);
        draw_marked_roof_planes(editor.current_storey);
    } else {
        set_plane_mark(plane, 0);
        // A new mark only needs the highlight drawn on top, while taking one away needs the whole
        // plan drawn afresh.
        redraw();
    }
}

// Sets the mark rather than toggling it, so dragging over the same planes twice keeps them marked.
// One vertex outside is enough to leave a plane as it was.
void mark_planes_in_window(const gesture& g, int mark) {
    const selection_window w = window_of(g);
    roof_storey& slot = current_slot();
    for (int i = 0; i < used_planes(slot); ++i) {
        const roof_plane& plane = slot.planes[i];
        const int n = plane_vertex_count(plane);
        bool inside = true;
        for (int k = 0; k < n && inside; ++k) inside = w.contains(plane_vertex(plane, k));
        if (inside) set_plane_mark(slot.planes[i], mark);
    }
    redraw();
}

void set_floor_list_of_marked(int (*set_floor_list)(int, int, int)) {
    const TForm1& f = *Form1;
    // The combo index is raised by one, so entry 0 is passed as floor list 1. The two radio
    // indexes are passed as they are.
    set_floor_list(f.ComboBox9.item_index() + 1, f.RadioGroup1.item_index(),
                   f.RadioGroup2.item_index());
}

// A removal or change of the selected items after the question; the plan is redrawn on Yes.
void after_yes(const char* question, const std::function<void()>& change) {
    // Any answer but 1 leaves both the model and the drawing alone.
    if (ask_yes_no(question) != 1) return;
    change();
    redraw();
}

// A right click in a two-point input: a pending point is dropped, otherwise the selected
// items are removed after the question.
void drop_point_or_delete(const char* question, int (*remove)(), bool erase_rubber) {
    // A pending point takes precedence, so the same click never cancels an input and deletes items
    // as well. The redraw below runs in both cases, also after No.
    if (drop_pending_point()) {
        if (erase_rubber) erase_rubber_line();
    } else if (ask_yes_no(question) == 1) {
        remove();
    }
    redraw();
}

// --- load polygons ---

void set_status(const char* text) {
    Form1->Panel23.set_caption(text);
}

// The gesture's press and release are both handed over, so this serves clicks and drags. The
// members are redrawn only when one was hit.
void pick_member(const gesture& g) {
    int kind = 0;
    editor.hit_index = pick_transfer_member(editor.current_storey, g.press_x, g.press_y,
                                            g.release_x, g.release_y, kind);
    if (editor.hit_index >= 0) draw_plan_members(editor.current_storey);
}

// Guards the step from choosing a member to the second stage, and overwrites hit_index with the
// member found or a negative value.
bool transfer_member_chosen() {
    int kind = 0;
    editor.hit_index = find_transfer_member(editor.current_storey, kind);
    return editor.hit_index >= 0;
}

// Without a chosen member nothing changes and the first stage goes on. Otherwise left clicks now
// add polygon points, and leftovers of an earlier input are dropped first.
void start_load_drawing() {
    if (!transfer_member_chosen()) return;
    editor.free_cursor = false;
    editor.load_stage = 1;
    drop_input_points();
    set_status(load_drawing_help);
}

// Undoes each setting of start_load_drawing. The next polygon therefore begins with member choice
// and a right click again.
void end_load_drawing() {
    drop_input_points();
    editor.load_stage = 0;
    set_status(load_member_help);
    editor.free_cursor = true;
    redraw();
}

// Ends the stage even when fewer than 3 points were given. The action number is 1001 also when the
// gesture was a right drag with code 1101.
void finish_load_polygon(const gesture& g) {
    close_polygon(g, 1001);
    end_load_drawing();
}

// The second stage, where clicks mark polygons instead of members, is entered only with a member
// chosen.
void start_reassign_choice() {
    if (!transfer_member_chosen()) return;
    editor.reassign_stage = 1;
    drop_input_points();
    set_status(reassign_choice_help);
}

// The stage falls back to member choice after Yes and No alike. after_yes redraws only on Yes, so
// the redraw below is what refreshes the plan after No.
void finish_reassign() {
    after_yes("選択中の荷重割を再割り当てしますか？", [] { reassign_selected_load_polygons(); });
    drop_input_points();
    editor.reassign_stage = 0;
    set_status(reassign_member_help);
    editor.free_cursor = true;
    redraw();
}

// 荷重割削除 and 荷重床リスト: the polygon under the click gets `mark` and the highlight, or a
// marked one is cleared.
void toggle_polygon_mark(const gesture& g, int mark) {
    int vertex = 0;
    editor.hit_index = find_load_polygon_at(editor.current_storey, g.press_x, g.press_y, vertex);
    if (editor.hit_index < 0) return;
    load_polygon& polygon = current_slot().load_polygons[editor.hit_index];
    // Follows the same rule as the planes: any nonzero mark is cleared, and only an unmarked
    // polygon receives the new one.
    if (polygon_mark(polygon) == 0) {
        set_polygon_mark(polygon, mark);
        draw_marked_load_polygon(editor.current_storey, editor.hit_index);
    } else {
        set_polygon_mark(polygon, 0);
        redraw();
    }
}

// Polygons in use all of whose vertices lie in the window get the mark.
void mark_polygons_in_window(const gesture& g, int mark) {
    // The mark is set, not toggled, and an earlier mark of the other kind is overwritten.
    const selection_window w = window_of(g);
    roof_storey& slot = current_slot();
    for (int i = 0; i < used_load_polygon_slots(slot); ++i) {
        load_polygon& polygon = slot.load_polygons[i];
        if (polygon_state(polygon) != 0) continue;
        bool inside = true;
        for (int k = 0; k < polygon_vertex_count(polygon) && inside; ++k)
            inside = w.contains(polygon_vertex(polygon, k));
        if (inside) set_polygon_mark(polygon, mark);
    }
    redraw();
}

// The action of the code; false when the gesture ends at once, without the closing snapshot.
bool run_action(const gesture& g) {
    TForm1& f = *Form1;
    roof_storey& slot = current_slot();
    switch (g.code) {
    case 0:
        add_snapped_point(g);
        // dispatch_plan_click hides Button14 before each action, so a click that adds to an open
        // polygon has to show it again.
        f.Button14.show();
        break;
    case 1:
        close_polygon(g, 1);
        drop_input_points();
        redraw();
        break;
    case 100: rectangle_action(g, 100); break;
    // The only case that decides for itself whether the closing snapshot is taken.
    case 200: return ridge_input_click(g.press_x, g.press_y, g.release_x, g.release_y);
    case 201: remove_last_ridge_point(); break;
    // Support lines snap to grid intersections, while the other two-point inputs use the general
    // snap.
    case 400: two_point_input(g, true, 400, true); break;
    case 600: two_point_input(g, false, 600, true); break;
    case 401:
        drop_point_or_delete("選択中の支持線を削除しますか？", delete_selected_support_lines, false);
        break;
    case 601:
        drop_point_or_delete("選択中の屋根梁を削除しますか？", delete_selected_roof_beams, false);
        break;
    case 500:
        select_lines_in_window(g, slot.support_lines, used_support_lines(slot), support_start,
                               support_end, support_mark, set_support_mark);
        break;
    case 700:
        select_lines_in_window(g, slot.beams, used_beams(slot), beam_start, beam_end, beam_mark,
                               set_beam_mark);
        break;
    // One point completes this input, so polyline_active is cleared at once and the point dropped
    // whether or not it was accepted.
    case 800:
        if (add_snapped_point(g)) {
            editor.polyline_active = false;
            apply_input_action(800, g.press_x, g.press_y, g.release_x, g.release_y);
        }
        drop_input_points();
        redraw();
        break;
    case 801: after_yes("選択中の小屋束を削除しますか？", [] { delete_selected_roof_struts(); }); break;
    case 900:
        toggle_points_in_window(g, slot.struts, used_struts(slot), strut_position, strut_mark,
                                set_strut_mark);
        break;
    case 1000:
        if (editor.load_stage == 0) {
            pick_member(g);
        } else {
            add_snapped_point(g);
            f.Button14.show();
        }
        break;
    case 1001:
        if (editor.load_stage == 0)
            start_load_drawing();
        else
            finish_load_polygon(g);
        break;
    case 1100:
        // A refused rectangle keeps the drawing stage, so the user can drag again. Once a polygon
        // point is set, polyline_active prevents drag codes and this case is not reached.
        if (editor.load_stage == 0)
            pick_member(g);
        else if (rectangle_input(g)) {
            apply_input_action(1100, g.press_x, g.press_y, g.release_x, g.release_y);
            end_load_drawing();
        }
        break;
    case 1101:
        if (editor.load_stage != 0) finish_load_polygon(g);
        break;
    // Left and right drags share the handler: 2101 - 2100 passes button 1, which subtracts in
    // difference mode.
    case 2100:
    case 2101: change_heights(g, g.code - 2100); break;
    case 2300:
    case 2301: change_coordinates(g, g.code - 2300); break;
    case 2400: measure(g); break;
    case 2401:
        if (drop_pending_point()) erase_rubber_line();
        break;
    case 2600:
    case 2800: two_point_input(g, false, g.code, false); break;
    case 2601:
    case 2801:
        drop_point_or_delete("選択中の入力補助点を削除しますか？", delete_selected_registered_points,
                             true);
        break;
    case 2700:
    case 2900:
        toggle_points_in_window(g, slot.points, used_points(slot), assist_point_position,
                                assist_point_mark, set_assist_point_mark);
        break;
    // Deletion uses mark 1 and floor lists mark 2, both kept in the same field of the plane. The
    // load polygons further down follow the same convention.
    case 4000: toggle_plane_mark(g, 1); break;
    case 4001: after_yes("選択中の屋根を削除しますか？", [] { delete_selected_roof_planes(); }); break;
    case 4100: mark_planes_in_window(g, 1); break;
    case 4200: toggle_plane_mark(g, 2); break;
    case 4201:
        after_yes("選択中の屋根に床リストを設定しますか？",
                  [] { set_floor_list_of_marked(set_roof_plane_floor_list); });
        break;
    case 4300: mark_planes_in_window(g, 2); break;
    case 4400: toggle_polygon_mark(g, 1); break;
    case 4401: after_yes("選択中の荷重割を削除しますか？", [] { delete_selected_load_polygons(); }); break;
    case 4500: mark_polygons_in_window(g, 1); break;
    case 4600:
        if (editor.reassign_stage == 0)
            pick_member(g);
        else
            toggle_polygon_mark(g, 1);
        break;
    case 4601:
        if (editor.reassign_stage == 0)
            start_reassign_choice();
        else
            finish_reassign();
        break;
    // A drag picks members in the first stage only; in the second it has no effect.
    case 4700:
        if (editor.reassign_stage == 0) pick_member(g);
        break;
    case 4800: toggle_polygon_mark(g, 2); break;
    case 4801:
        after_yes("選択中の荷重に床リストを設定しますか？",
                  [] { set_floor_list_of_marked(set_load_polygon_floor_list); });
        break;
    case 4900: mark_polygons_in_window(g, 2); break;
    default: break;
    }
    // Reached by every case except 200, and also by codes without a case, so the closing snapshot
    // does not depend on anything having changed.
    return true;
}

}  // namespace

int plan_action_base() {
    if (!Form1) return -1;
    const TForm1& f = *Form1;
    // The first pressed mode decides alone. If none of its kinds is pressed the result is -1, and
    // later modes are not tried. Panel10 with Panel20 gives 400.
    if (pressed(f.Panel10))
        return pressed_kind_base(f, {{&TForm1::Panel9, 0},
                                     {&TForm1::Panel16, 200},
                                     {&TForm1::Panel20, 400},
                                     {&TForm1::Panel21, 600},
                                     {&TForm1::Panel22, 800},
                                     {&TForm1::Panel25, 1000}});
    if (pressed(f.Panel11))
        return pressed_kind_base(f, {{&TForm1::Panel15, 4000},
                                     {&TForm1::Panel17, 4200},
                                     {&TForm1::Panel27, 4400},
                                     {&TForm1::Panel28, 4600},
                                     {&TForm1::Panel29, 4800}});
    if (pressed(f.Panel12))
        return pressed_kind_base(f, {{&TForm1::Panel14, 2000},
                                     {&TForm1::Panel18, 2200},
                                     {&TForm1::Panel32, 2400},
                                     {&TForm1::Panel33, 2600},
                                     {&TForm1::Panel34, 2800}});
    if (pressed(f.Panel13)) return 3000;
    return -1;
}

int plan_action_code(int press_x, int press_y, int release_x, int release_y, int button) {
    const int base = plan_action_base();
    if (base < 0) return -1;
    // Inside a multi-point input a moving hand must not turn a click into a drag. Otherwise, with
    // base 400, a left gesture of 8 + 5 = 13 pixels gives 500 and one of 4 + 5 = 9 gives 400; a
    // right click gives 401.
    const bool drag = !editor.polyline_active &&
                      std::abs(release_x - press_x) + std::abs(release_y - press_y) >
                          click_travel_limit;
    return base + button + (drag ? drag_action_offset : 0);
}

bool add_input_point(double x, double y) {
    if (editor.input_point_count >= input_point_capacity) {
        show_confirm_box("入力点のデータ数が最大数に達しました");
        return false;
    }
    // Both refusals come before any change, so a failed call leaves the input as it was. The
    // height is read at each click, so the points of one input can differ in z.
    if (!boxes_hold_numbers({&Form1->ComboBox8})) return false;
    const double z = entered_number(Form1->ComboBox8);
    editor.input_points[editor.input_point_count++] = {x, y, z};
    editor.polyline_active = true;
    // The anchor holds the point both in plan coordinates and in pixels.
    const platform::Point pixel = plan_pixel(x, y);
    editor.rubber_anchor = {x, y, pixel.x, pixel.y};
    return true;
}

// Resets only the count. polyline_active keeps its value, so code that ends an input clears it
// separately.
void drop_input_points() {
    editor.input_point_count = 0;
}

int dispatch_plan_click(int press_x, int press_y, int release_x, int release_y, int button) {
    if (!Form1 || !is_roof_slot(editor.current_storey)) return 0;
    TForm1& f = *Form1;
    // The code is worked out before the action runs, because it depends on polyline_active, which
    // the actions change.
    const gesture g{plan_action_code(press_x, press_y, release_x, release_y, button), press_x,
                    press_y, release_x, release_y};
    // When the undo position is away from the snapshot count, as after stepping back, the present
    // state is pushed first. The action's starting point is then in the ring as well.
    if (roof_undo_ring.undo_position != roof_undo_ring.snapshot_count) push_undo_snapshot();
    f.Button14.hide();
    // On false no closing snapshot is pushed, and Button12 and Button13 keep their state.
    if (!run_action(g)) return 0;
    push_undo_snapshot();
    // A single snapshot has nothing before it to return to, so Button12 needs at least two.
    f.Button12.set_visible(roof_undo_ring.snapshot_count > 1);
    f.Button13.hide();
    return 0;
}

}  // namespace roof
