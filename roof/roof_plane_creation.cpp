#include "roof/roof_plane_creation.h"

#include "model/text_numbers.h"
#include "output/field_bindings.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "roof/roof_dialogs.h"
#include "roof/roof_editor_form.h"
#include "roof/roof_editor_state.h"
#include "roof/roof_geometry.h"
#include "roof/roof_plane_edits.h"
#include "roof/roof_store.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace roof {

namespace {

enum roof_shape { hip_roof = 0, gable_roof = 1, plate_roof = 2 };

constexpr double ridge_overhang = 1000.0;   // mm the gable's ridge line reaches past the outline
constexpr double hip_line_extension = 2.0;  // mm a hip line and the edges reach past their ends
constexpr double merge_distance = 1.0;      // mm within which two vertices are one
constexpr double level_depth = 0.0001;      // mm of half depth below which the roof is level
constexpr double pitch_run = 10.0;          // the pitch is the rise per 10 of run

using outline = std::vector<model_point>;

double plan_distance(const model_point& a, const model_point& b) {
    return point_distance_xy(plan_of(a), plan_of(b));
}

// The outline turned so that the ridge runs along x, with its box and the two heights.
struct roof_frame {
    plane_point origin;  // point 0 of the outline, about which it is turned
    double angle;        // degrees from the frame back to the plan
    outline points;
    double min_x, min_y, max_x, max_y;
    double mid_y;
    double half_depth;
    double eave;
    double ridge;
};

double ridge_direction(int shape, const outline& points) {
    const Tykeijo& d = *ykeijo;
    if (d.CheckBox1.checked()) return typed_number_or_zero(d.Edit2.text());
    if (shape == gable_roof) return d.RadioGroup2.item_index() == 1 ? 90.0 : 0.0;
    const auto [min_x, max_x] =
        std::minmax_element(points.begin(), points.end(),
                            [](const model_point& a, const model_point& b) { return a.x < b.x; });
    const auto [min_y, max_y] =
        std::minmax_element(points.begin(), points.end(),
                            [](const model_point& a, const model_point& b) { return a.y < b.y; });
    return std::fabs(max_x->x - min_x->x) < std::fabs(max_y->y - min_y->y) ? 90.0 : 0.0;
}

double ridge_height(const roof_frame& frame) {
    const Tykeijo& d = *ykeijo;
    if (d.CheckBox2.checked())
        return std::fabs(frame.max_y - frame.min_y) * 0.5 / pitch_run *
                   typed_number_or_zero(d.Edit1.text()) +
               frame.eave;
    const double entered = typed_number_or_zero(d.ComboBox2.text());
    return d.CheckBox3.checked() ? entered + frame.eave : entered;
}

roof_frame frame_of(const outline& points, double angle) {
    roof_frame frame{};
    frame.origin = plan_of(points[0]);
    frame.angle = angle;
    frame.points = points;
    for (size_t k = 1; k < points.size(); ++k)
        rotate_point_deg(points[k], frame.origin, frame.points[k], -angle, 1);
    frame.min_x = frame.max_x = frame.points[0].x;
    frame.min_y = frame.max_y = frame.points[0].y;
    for (const model_point& p : frame.points) {
        frame.min_x = std::min(frame.min_x, p.x);
        frame.max_x = std::max(frame.max_x, p.x);
        frame.min_y = std::min(frame.min_y, p.y);
        frame.max_y = std::max(frame.max_y, p.y);
    }
    frame.mid_y = (frame.min_y + frame.max_y) / 2.0;
    frame.half_depth = frame.mid_y - frame.min_y;
    frame.eave = typed_number_or_zero(Form1->ComboBox8.text());
    frame.ridge = ridge_height(frame);
    return frame;
}

// The plane's first vertex lies on the ridge; the roof falls from it to the eaves across
// the frame's y. Then the plane is turned back into the plan.
outline finished_plane(const roof_frame& frame, outline plane) {
    const double ridge_y = plane.front().y;
    for (model_point& v : plane) {
        v.z = frame.half_depth > level_depth
                  ? frame.ridge -
                        (frame.ridge - frame.eave) * std::fabs(ridge_y - v.y) / frame.half_depth
                  : frame.ridge;
        rotate_point_deg(v, frame.origin, v, frame.angle, 1);
    }
    return plane;
}

struct crossing {
    model_point at;
    int edge;
};

// Where the line a-b crosses the outline's edges, in edge order, a crossing within 1 mm of the
// one kept before it left out; with an extension both the line and each edge reach that far
// past their ends.
std::vector<crossing> outline_crossings(const outline& points, const plane_point& a,
                                        const plane_point& b, double extension) {
    std::vector<crossing> kept;
    const int n = int(points.size());
    for (int k = 0; k < n; ++k) {
        const plane_point p = plan_of(points[k]);
        const plane_point q = plan_of(points[(k + 1) % n]);
        plane_point at;
        const int code = extension > 0.0 ? intersect_extended_segments(extension, a, b, p, q, at)
                                         : intersect_segments(a, b, p, q, at);
        if (code != 0) continue;
        const model_point point{at.x, at.y, 0.0};
        if (!kept.empty() && plan_distance(kept.back().at, point) < merge_distance) continue;
        kept.push_back({point, k});
    }
    return kept;
}

// Whether the edge b-c folds back onto the edge a-b (one lies on the other), in plan.
bool folds_back(const model_point& a, const model_point& b, const model_point& c) {
    const model_segment first{{a.x, a.y, 0.0}, {b.x, b.y, 0.0}};
    const model_segment second{{b.x, b.y, 0.0}, {c.x, c.y, 0.0}};
    const int code = relate_segments(first, second);
    return code == 1 || code == 2 || code == 5;
}

// Appends the outline points from index `from` on, wrapping, up to and including `to`; a
// point within 1 mm of the last vertex is left out, and once the plane holds `fold_from`
// vertices (0: never) so is a point whose edge folds back onto the last one.
void walk_outline(const outline& points, int from, int to, outline& plane, int fold_from) {
    const int n = int(points.size());
    for (int i = from % n, step = 0; step < n; i = (i + 1) % n, ++step) {
        const model_point& p = points[i];
        const bool apart = plan_distance(plane.back(), p) >= merge_distance;
        const bool folded = fold_from > 0 && int(plane.size()) >= fold_from &&
                            folds_back(plane[plane.size() - 2], plane.back(), p);
        if (apart && !folded) plane.push_back(p);
        if (i == to) break;
    }
}

// --- gable ---

std::vector<outline> gable_planes(const roof_frame& frame) {
    const plane_point from{frame.min_x - ridge_overhang, frame.mid_y};
    const plane_point to{frame.max_x + ridge_overhang, frame.mid_y};
    std::vector<crossing> crossings = outline_crossings(frame.points, from, to, 0.0);
    if (crossings.size() != 2) show_confirm_box("kpn!=2");
    if (crossings.size() < 2) return {};
    crossing c0 = crossings[0];
    crossing c1 = crossings[1];
    if (c0.at.x > c1.at.x) std::swap(c0, c1);
    outline a{c1.at, c0.at};
    walk_outline(frame.points, c0.edge + 1, c1.edge, a, 0);
    outline b{c0.at, c1.at};
    walk_outline(frame.points, c1.edge + 1, c0.edge, b, 0);
    return {finished_plane(frame, a), finished_plane(frame, b)};
}

// --- hip ---

// One plane of the hip roof: the ridge ends it starts with, the two hip lines (corner of
// the box to ridge end) that bound it, and the fold checks of its walk and its tail.
struct hip_face {
    int head[2];
    int head_count;
    int corner_a, ridge_a;
    int corner_b, ridge_b;
    int fold_from;
    bool check_tail;
};

const hip_face hip_faces[4] = {
    {{1, 0}, 2, 0, 0, 1, 1, 3, false},  // front, at the frame's smaller y
    {{0, 1}, 2, 2, 1, 3, 0, 2, false},  // back
    {{1, 0}, 1, 1, 1, 2, 1, 0, true},   // end at the second ridge end
    {{0, 0}, 1, 3, 0, 0, 0, 0, true},   // end at the first ridge end
};

std::optional<crossing> hip_crossing(const roof_frame& frame, const model_point& corner,
                                     const model_point& ridge_end) {
    const std::vector<crossing> kept =
        outline_crossings(frame.points, plan_of(corner), plan_of(ridge_end), hip_line_extension);
    if (kept.empty()) return std::nullopt;
    if (kept.size() > 1 && plan_distance(kept[0].at, ridge_end) < merge_distance) return kept[1];
    return kept[0];
}

void report_ridge_ends(const roof_frame& frame, const model_point ridge[2]) {
    plan_outline plan;
    copy_plan_outline(int(frame.points.size()), frame.points.data(), plan);
    int found = 0;
    for (int k = 0; k < 2; ++k)
        if (locate_point_in_outline(plan.count, plan.points, plan_of(ridge[k])) != located_outside)
            found += k + 1;
    if (found < 3)
        show_confirm_box(platform::format_text("pat-->%d 現在正しく分割できません?", found));
}

// The face's plane, or nothing when a hip line misses the outline or fewer than three
// vertices remain.
std::optional<outline> hip_plane(const roof_frame& frame, const hip_face& face,
                                 const model_point ridge[2], const model_point corners[4]) {
    const std::optional<crossing> xa =
        hip_crossing(frame, corners[face.corner_a], ridge[face.ridge_a]);
    const std::optional<crossing> xb =
        hip_crossing(frame, corners[face.corner_b], ridge[face.ridge_b]);
    if (!xa || !xb) return std::nullopt;
    outline plane{ridge[face.head[0]]};
    const auto keep_head = [&plane](const model_point& p) {
        if (plan_distance(plane.back(), p) > merge_distance) plane.push_back(p);
    };
    for (int k = 1; k < face.head_count; ++k) keep_head(ridge[face.head[k]]);
    keep_head(xa->at);
    if (xa->edge != xb->edge)
        walk_outline(frame.points, xa->edge + 1, xb->edge, plane, face.fold_from);
    if (plan_distance(plane.back(), xb->at) > merge_distance &&
        plan_distance(plane.front(), xb->at) > merge_distance)
        plane.push_back(xb->at);
    const size_t n = plane.size();
    if (face.check_tail && n > 2 && folds_back(plane[n - 3], plane[n - 2], plane[n - 1]))
        plane.pop_back();
    if (plane.size() <= 2) return std::nullopt;
    return finished_plane(frame, plane);
}

std::vector<outline> hip_planes(const roof_frame& frame) {
    const double reach = std::fabs(frame.max_y - frame.min_y) / 2.0;
    const model_point ridge[2] = {{frame.min_x + reach, frame.mid_y, 0.0},
                                  {frame.max_x - reach, frame.mid_y, 0.0}};
    const model_point corners[4] = {{frame.min_x, frame.min_y, 0.0},
                                    {frame.max_x, frame.min_y, 0.0},
                                    {frame.max_x, frame.max_y, 0.0},
                                    {frame.min_x, frame.max_y, 0.0}};
    report_ridge_ends(frame, ridge);
    std::vector<outline> planes;
    for (const hip_face& face : hip_faces)
        if (std::optional<outline> plane = hip_plane(frame, face, ridge, corners))
            planes.push_back(*plane);
    return planes;
}

std::vector<outline> planes_of_shape(int shape, const outline& points) {
    switch (shape) {
    case hip_roof:
    case gable_roof: {
        const Tykeijo& d = *ykeijo;
        const platform::Control& ridge =
            d.CheckBox2.checked() ? static_cast<const platform::Control&>(d.Edit1) : d.ComboBox2;
        if (d.CheckBox1.checked() && !boxes_hold_numbers({&d.Edit2})) return {};
        if (!boxes_hold_numbers({&ridge, &Form1->ComboBox8})) return {};
        const roof_frame frame = frame_of(points, ridge_direction(shape, points));
        return shape == hip_roof ? hip_planes(frame) : gable_planes(frame);
    }
    case plate_roof: return {points};
    default: return {};
    }
}

}  // namespace

void create_roof_planes() {
    if (!is_roof_slot(editor.current_storey) || !ykeijo || !Form1) return;
    const int n = std::clamp(editor.input_point_count, 0, input_point_capacity);
    if (n == 0 || ykeijo->show_modal() != platform::modal_ok) return;
    const outline points(editor.input_points, editor.input_points + n);
    const std::vector<outline> planes = planes_of_shape(ykeijo->RadioGroup1.item_index(), points);
    if (planes.empty() || !roof_planes_fit(planes, 0)) return;
    for (const outline& vertices : planes) {
        roof_plane& plane = append_roof_plane(vertices);
        set_plane_load_kind(plane, ykeijo->ComboBox1.item_index() + 1);
        set_plane_joist_direction(plane, ykeijo->RadioGroup3.item_index());
        set_plane_zone(plane, ykeijo->RadioGroup4.item_index());
    }
}

}  // namespace roof
