/*
 * Divides one roof plane into faces along a ridge that is clicked point by point. The first click
 * picks the plane; each click that adds a point then sorts the plane's vertices by distance and
 * runs a dialog loop in which vertices are marked for that point. Moving on or finishing turns the
 * marks into the point's own number, and finishing also builds the faces between assigned vertices
 * and puts them in place of the plane. The plane index, points, assignments and candidate order
 * live in the shared editor state, because the input spans several clicks.
 */
#include "roof/ridge_input.h"

#include "platform/dialogs.h"
#include "roof/click_dispatch.h"
#include "roof/plan_mouse.h"
#include "roof/roof_dialogs.h"
#include "roof/roof_editor_state.h"
#include "roof/roof_geometry.h"
#include "roof/roof_plan.h"
#include "roof/roof_plane_edits.h"
#include "roof/roof_store.h"

#include <algorithm>
#include <vector>

namespace roof {

namespace {

// Results of the dialog 棟線の入力.
constexpr int finish_faces = 1;
constexpr int cancel_point = 2;
constexpr int next_ridge_point = 3;
constexpr int next_candidate = 4;
constexpr int previous_candidate = 5;
constexpr int toggle_candidate = 6;
constexpr int choose_all_free = 7;

// An assignment is 0 for a free vertex, 1 for one chosen for the current point, and 100 times the
// 1-based number of the ridge point that owns it: 300 belongs to the third point.
constexpr int chosen = 1;
constexpr int taken = 100;  // assignments from here on belong to an earlier ridge point
constexpr double no_vertex_yet = 1e9;

ridge_input_state& ridge() {
    return editor.ridge;
}

// Looks the plane up afresh through hit_index, so the result is the divided plane only until
// store_faces deletes it.
const roof_plane& divided_plane() {
    return roof_store[editor.current_storey].planes[editor.hit_index];
}

// Capped at the capacity of the arrays in the ridge state; vertices beyond it take no part in the
// input.
int vertex_total() {
    return std::min(plane_vertex_count(divided_plane()), ridge_vertex_capacity);
}

int ridge_count() {
    return editor.input_point_count;
}

// Needs at least one input point, otherwise the index is -1.
const model_point& current_ridge_point() {
    return editor.input_points[ridge_count() - 1];
}

void draw_connection(int colour, const model_point& from, int vertex) {
    const model_point ends[2] = {from, plane_vertex(divided_plane(), vertex)};
    draw_roof_polyline(colour, 1, platform::PenMode::copy, 2, ends);
}

// XOR drawing undoes itself: a second call with the same vertex and ridge point restores the
// picture, so calls must come in pairs.
void xor_candidate_line(int vertex) {
    const model_point ends[2] = {current_ridge_point(), plane_vertex(divided_plane(), vertex)};
    draw_roof_polyline(plan_white, 2, platform::PenMode::xor_pen, 2, ends);
}

// The plane's vertices by increasing distance from the click, the earlier vertex first on a
// tie.
void order_candidates(const model_point& click) {
    ridge_input_state& r = ridge();
    const int n = vertex_total();
    // Slot 0 holds the click and vertex k sits at k + 1, which is why candidate_order stores
    // vertex numbers from 1.
    r.candidate_points[0] = click;
    for (int k = 0; k < n; ++k) {
        r.candidate_points[k + 1] = plane_vertex(divided_plane(), k);
        r.candidate_used[k] = 0;
    }
    // Selection by repeated search: distances 500, 200 and 900 give the order 2, 1, 3.
    for (int position = 0; position < n; ++position) {
        // A vertex farther than any plan could hold still takes the first free place.
        int best = -1;
        double best_distance = no_vertex_yet;
        for (int k = 0; k < n; ++k) {
            if (r.candidate_used[k]) continue;
            const model_point& v = r.candidate_points[k + 1];
            const double d = point_distance_xy({click.x, click.y}, {v.x, v.y});
            if (d < best_distance) {
                best = k;
                best_distance = d;
            }
        }
        if (best < 0) best = int(std::find(r.candidate_used, r.candidate_used + n, 0) - r.candidate_used);
        r.candidate_used[best] = 1;
        r.candidate_order[position] = best + 1;
    }
}

// Takes a position in the distance order, not a vertex index. A vertex already chosen for the
// current point still counts as free, so the user can step back to it and toggle it off.
bool is_free(int position) {
    return ridge().vertex_assignment[ridge().candidate_order[position] - 1] < taken;
}

// The next free position in the order after `from` (before it when stepping back), wrapping
// once; -1 when none is free.
int step_candidate(int from, int step) {
    const int n = vertex_total();
    for (int k = 1; k <= n; ++k) {
        // The second modulo keeps the position non-negative: from 0 with step -1 and n = 4, -1
        // becomes 3. At k = n the search is back at the start, so a sole free candidate finds
        // itself.
        const int position = ((from + step * k) % n + n) % n;
        if (is_free(position)) return position;
    }
    return -1;
}

int first_free_candidate() {
    for (int position = 0; position < vertex_total(); ++position)
        if (is_free(position)) return position;
    return -1;
}

// The vertices chosen for the current ridge point become its own.
void commit_current_point() {
    for (int k = 0; k < vertex_total(); ++k) {
        int& a = ridge().vertex_assignment[k];
        // For the second ridge point a 1 becomes 200; vertices owned by earlier points are left
        // alone.
        if (a >= chosen && a < taken) a = ridge_count() * taken;
    }
}

void end_input() {
    drop_input_points();
    editor.polyline_active = false;
    draw_plan(editor.current_storey);
}

// The connections of the vertices with assignment `which` are erased and the vertices freed.
void free_vertices(int which) {
    for (int k = 0; k < vertex_total(); ++k) {
        if (ridge().vertex_assignment[k] != which) continue;
        ridge().vertex_assignment[k] = 0;
        // The line is blacked out from the current ridge point, so this must run before that point
        // is removed.
        draw_connection(plan_black, current_ridge_point(), k);
    }
}

void remove_current_point() {
    --editor.input_point_count;
    if (ridge_count() == 0) return;
    // After the decrement this is the previous ridge point; the rubber line is anchored there
    // again.
    const model_point& last = current_ridge_point();
    const platform::Point pixel = plan_pixel(last.x, last.y);
    editor.rubber_anchor = {last.x, last.y, pixel.x, pixel.y};
}

// The face of ridge point p from vertex k to the next vertex with an assignment, closed
// through the ridge points toward p; `end` gets that vertex.
std::vector<model_point> face_from(int p, int k, int& end) {
    // Example with four vertices assigned 100, 100, 200, 200: p = 0, k = 1 walks to vertex 2,
    // which belongs to point 1, and gives point 0, vertex 1, vertex 2, point 1. From k = 0 the
    // walk ends at vertex 1 of the same point, giving a triangle.
    const int n = vertex_total();
    const roof_plane& plane = divided_plane();
    std::vector<model_point> face{editor.input_points[p], plane_vertex(plane, k)};
    end = k;
    // Up to n steps, so when k is the sole assigned vertex the walk goes right round and ends at
    // k.
    for (int step = 1; step <= n; ++step) {
        end = (k + step) % n;
        face.push_back(plane_vertex(plane, end));
        if (ridge().vertex_assignment[end] != 0) break;
    }
    const int q = ridge().vertex_assignment[end] / taken - 1;
    if (q >= 0 && q != p)
        for (int r = q; r != p; r += q < p ? 1 : -1) face.push_back(editor.input_points[r]);
    return face;
}

std::vector<std::vector<model_point>> build_faces() {
    std::vector<std::vector<model_point>> faces;
    for (int p = 0; p < ridge_count(); ++p)
        for (int k = 0; k < vertex_total(); ++k) {
            if (ridge().vertex_assignment[k] != (p + 1) * taken) continue;
            int end = k;
            std::vector<model_point> face = face_from(p, k, end);
            if (check_polygon_area(int(face.size()), face.data()) == 0) faces.push_back(face);
            // Jumps to the end vertex, less one for the loop's increment. When the walk wrapped
            // past vertex 0, end is not above k, and jumping back would repeat the same faces
            // forever.
            if (end > k) k = end - 1;
        }
    return faces;
}

// Replaces the divided plane by the faces when they all fit; a division without faces keeps
// the plane.
void store_faces() {
    // The faces are copied out while the plane still exists, and its load kind is read before the
    // deletion too, since both come from the entry that is deleted.
    const std::vector<std::vector<model_point>> faces = build_faces();
    if (!roof_planes_fit(faces, 1) || faces.empty()) return;
    const int floor_list = plane_load_kind(divided_plane());
    delete_roof_planes_by_index(1, &editor.hit_index);
    for (const std::vector<model_point>& face : faces)
        set_plane_load_kind(append_roof_plane(face), floor_list);
}

// The dialog for the current ridge point until it is closed with a result that ends the
// gesture.
void choose_vertices() {
    // With no free vertex the position is -1: choosing and stepping then do nothing, but moving
    // on, finishing and cancelling still work.
    int position = first_free_candidate();
    for (;;) {
        const int vertex = position < 0 ? -1 : ridge().candidate_order[position] - 1;
        if (vertex >= 0) xor_candidate_line(vertex);
        const int result = mune->show_modal();
        if (vertex >= 0) xor_candidate_line(vertex);
        switch (result) {
        case toggle_candidate:
            if (vertex < 0) break;
            ridge().vertex_assignment[vertex] = ridge().vertex_assignment[vertex] == 0 ? chosen : 0;
            draw_connection(ridge().vertex_assignment[vertex] ? plan_yellow : plan_black,
                            current_ridge_point(), vertex);
            // Moves on after each toggle, so repeated toggling takes the vertices in order of
            // distance.
            position = step_candidate(position, 1);
            break;
        case choose_all_free:
            if (vertex < 0) break;
            for (int k = 0; k < vertex_total(); ++k) {
                if (ridge().vertex_assignment[k] != 0) continue;
                ridge().vertex_assignment[k] = chosen;
                draw_connection(plan_yellow, current_ridge_point(), k);
            }
            break;
        case next_candidate:
        case previous_candidate:
            if (vertex >= 0) position = step_candidate(position, result == next_candidate ? 1 : -1);
            break;
        case next_ridge_point:
            commit_current_point();
            return;
        case finish_faces:
            // The commit comes first because build_faces looks only for multiples of 100, and
            // end_input comes last because it drops the points the faces are built from.
            commit_current_point();
            store_faces();
            end_input();
            return;
        case cancel_point:
            // With a single point, or when cancelling everything is set, the whole input ends;
            // otherwise only this point is taken back and the earlier ones stay.
            if (editor.ridge_cancel_all == 1 || ridge_count() == 1) {
                end_input();
                return;
            }
            free_vertices(chosen);
            erase_rubber_line();
            remove_current_point();
            return;
        default: break;
        }
    }
}

}  // namespace

bool ridge_input_click(int press_x, int press_y, int release_x, int release_y) {
    if (ridge_count() == 0) {
        int vertex = 0;
        // The release pixel picks the plane, while the ridge point itself is snapped from the
        // press pixel.
        editor.hit_index = find_roof_plane_at(editor.current_storey, release_x, release_y, vertex);
        if (editor.hit_index < 0) {
            show_confirm_box("対象とする多角形が見つかりません");
            drop_input_points();
            editor.polyline_active = false;
            return false;
        }
        roof_outline outline;
        copy_outline(divided_plane(), outline);
        draw_polygon_outline(plan_yellow, 2, platform::PenMode::copy, outline.count, outline.points);
        // Assignments of the previous input are still in the shared state and would block vertices
        // of the new plane.
        std::fill(std::begin(ridge().vertex_assignment), std::end(ridge().vertex_assignment), 0);
    }
    const snapped_point p = snap_point(press_x, press_y);
    // When the point is not added, the dialog is skipped and the input goes on.
    if (!add_input_point(p.x, p.y)) return true;
    order_candidates(current_ridge_point());
    choose_vertices();
    return true;
}

void remove_last_ridge_point() {
    if (ridge_count() == 0) return;
    erase_rubber_line();
    // The last point was committed when its dialog closed, so its vertices carry its number times
    // 100, not 1.
    free_vertices(ridge_count() * taken);
    if (ridge_count() >= 2) {
        const model_point ends[2] = {editor.input_points[ridge_count() - 2], current_ridge_point()};
        draw_roof_polyline(plan_black, 2, platform::PenMode::copy, 2, ends);
    }
    remove_current_point();
    if (ridge_count() == 0) end_input();
}

}  // namespace roof
