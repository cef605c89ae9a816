// Wind forces per wall line and the centre of wind pressure.
#include "calc/member_design/wind_pressure_centre.h"

#include "calc/member_design/centres.h"
#include "calc/member_nodes.h"
#include "calc/roof_load/roof_polygons.h"
#include "geometry/plane_geometry.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/storey_result_fields.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

constexpr int roof_flat = 0, roof_gable = 1, roof_hip = 2;
constexpr double no_pitch = 0.0001;
// Roof heights are sampled at both ends of each strip, so a narrower strip follows the roof more
// closely at the cost of more steps.
constexpr double strip_width = 100.0;     // mm
constexpr double roof_search_top = 20000.0;  // mm

// Lines for loading direction d are counted on the other axis, and the clamp keeps them within the
// node grid.
int line_count(int d) {
    return std::clamp(vkcom.spnmax[1 - d], 0, max_grid_lines);
}

const node_record& line_node(int t, int d, int line, int k) {
    // Callers may ask for the line after the last one, as the end of a span; the clamp keeps that
    // inside the table. For d = 0 the line is the row index and k runs along it, for d = 1 the
    // other way round.
    line = std::clamp(line, 0, max_grid_lines - 1);
    return d == 0 ? vkcom.htbl[t][line][k] : vkcom.htbl[t][k][line];
}

// Coordinate of line i across the loading direction (m).
double line_at(int t, int d, int i) {
    // The node at k = 0 stands for the whole line, so moved nodes further along it do not count.
    return line_node(t, d, i, 0).za[d == 0 ? 1 : 0] * 0.001;
}

bool wall_line(int t, int d, int i) {
    return line_wall_flag(vkcom.kcal[t], d, i) != 0;
}

// Storey height h(t) (m); the penthouse height serves as h(3).
double storey_height(int t) {
    const storey_heights_area& h = vkcom.storey_heights;
    if (t == 3) return h.penthouse_storey_height;
    return t >= 0 && t < 3 ? h.storey_height[t] : 0.0;
}

// Wind force per square metre of face at a level; times an area in m2 it gives kN. Level t serves
// the lower face part of storey t and level t + 1 the upper part.
double velocity_force(int level, int d) {
    storey_result_record& r = vkcom.kcal[level];
    return wind_pressure_q(r, d) * force_coefficient(r, d) * 0.001;
}

double roof_height() {
    const storey_heights_area& h = vkcom.storey_heights;
    // A maximum height entered below the eaves counts as no roof height instead of a negative one.
    return std::max(0.0, static_cast<double>(h.maximum_height) - h.eaves_height);
}
double eaves_across(int d) {
    const storey_heights_area& h = vkcom.storey_heights;
    return d == 0 ? h.eaves_projection_y : h.eaves_projection_x;
}
// The pitch the roof rises with across the lines, and the pitch named for the loading
// direction, which a gable needs.
double pitch_across(int d) {
    const storey_heights_area& h = vkcom.storey_heights;
    return d == 0 ? h.roof_pitch_y : h.roof_pitch_x;
}
double pitch_of_loading(int d) {
    const storey_heights_area& h = vkcom.storey_heights;
    return d == 0 ? h.roof_pitch_x : h.roof_pitch_y;
}

// Whether the roof's face above the eaves is a plain rectangle for the loading direction.
bool plain_roof_face(int d) {
    const int shape = vkcom.storey_heights.roof_shape;
    if (shape == roof_gable) return pitch_of_loading(d) < no_pitch || pitch_across(d) <= no_pitch;
    if (shape == roof_hip) return pitch_across(d) <= no_pitch;
    return true;
}

// Whether storey u has a bearing wall or wall across the lines starting on line l.
bool wall_starts_on(int u, int d, int l) {
    // The node's references are picked with the other direction because the walls sought run from
    // line to line.
    const int o = 1 - d;
    const int(&hcnt)[7][6] = vkcom.hcnt;
    for (int k = 0; k < std::clamp(vkcom.spnmax[d], 0, max_grid_lines); ++k) {
        const node_record& node = line_node(u, d, l, k);
        if (starting_member(vkcom.w_h[u], hcnt[bearing_wall_kind][u], node.tw[o]) != nullptr ||
            starting_member(vkcom.k_h[u], hcnt[wall_kind][u], node.ww[o]) != nullptr)
            return true;
    }
    return false;
}

// The stretch (m) that storey u's walls across the lines cover; false without such walls.
bool storey_extent(int u, int d, double& start, double& end) {
    int first = -1, last = -1;
    for (int l = 0; l < line_count(d); ++l)
        if (wall_starts_on(u, d, l)) {
            if (first < 0) first = l;
            last = l;
        }
    if (first < 0) return false;
    start = line_at(u, d, first);
    end = line_at(u, d, last + 1);
    return true;
}

// ∫ min(hr, rise from s0, fall to s1) over [a, b]: the roof silhouette above the eaves.
double silhouette_area(double a, double b, double s0, double s1, double hr, double p) {
    // The pitch is a rise per 10, so 5 means 0.5 m per metre. It must be above zero because the
    // break points divide by the slope; the caller takes the rectangle for roofs without pitch.
    const double slope = p / 10.0;
    auto h = [&](double x) { return std::min({hr, (x - s0) * slope, (s1 - x) * slope}); };
    std::vector<double> points{a, b};
    // The outline bends only where a slope reaches full height or the two slopes meet, so cutting
    // there makes the trapezoids exact. For s0 = 0, s1 = 8, hr = 1 and p = 5 the cuts are 2, 4 and
    // 6, and the area over 0 to 8 is 1 + 2 + 2 + 1 = 6.
    for (double x : {s0 + hr / slope, s1 - hr / slope, (s0 + s1) / 2})
        if (x > a && x < b) points.push_back(x);
    std::sort(points.begin(), points.end());
    double area = 0;
    for (size_t k = 1; k < points.size(); ++k)
        area += (h(points[k - 1]) + h(points[k])) * 0.5 * (points[k] - points[k - 1]);
    return area;
}

// The face levels of the storeys (mm): mid-height and top.
struct storey_levels {
    double mid[4];
    double top[4];
};

storey_levels levels() {
    storey_levels l;
    double below = vkcom.storey_heights.first_floor_height * 1000.0;
    for (int t = 0; t < 4; ++t) {
        // Heights are in metres, so 500 gives half the storey in mm and 1000 the whole. With the
        // first floor at 0.5 m and a 3.0 m storey, mid-height is 2000 and the top 3500, from which
        // the next storey starts.
        l.mid[t] = below + storey_height(t) * 500.0;
        l.top[t] = below + storey_height(t) * 1000.0;
        below = l.top[t];
    }
    return l;
}

// One face part walked in strips: between lower and upper level, filled to fill level
// where no roof edge crosses the strip.
struct face_part {
    double lower, upper, fill;
};

// The heights above the part's lower level at both ends of the strip under the roof
// planes of the block; false when no roof edge crosses both ends.
bool roof_heights(const roof_storey& block, int d, double x, const face_part& part, double& h1,
                  double& h2) {
    // The heights h1 and h2 are compared only once an edge has been found, so their values on
    // entry do not matter.
    bool found = false;
    const plane_point bottom[2] = {{x, part.lower}, {x + strip_width, part.lower}};
    const plane_point top[2] = {{x, part.upper}, {x + strip_width, part.upper}};
    for (int p = 0; p < std::clamp(block.plane_count, 0, roof_plane_capacity); ++p) {
        const roof_plane& plane = block.planes[p];
        if (!plane_in_current_zone(plane)) continue;
        const int n = plane_vertex_count(plane);
        for (int v = 0; v < n && n > 1; ++v) {
            const model_point a = plane_vertex(plane, v), b = plane_vertex(plane, (v + 1) % n);
            // Seen along the loading direction: the coordinate across the lines becomes x and the
            // height becomes y.
            const plane_point pa{d == 0 ? a.y : a.x, a.z}, pb{d == 0 ? b.y : b.x, b.z};
            // An edge that looks vertical in this view has no width to span a strip.
            if (std::fabs(pb.x - pa.x) < 0.001) continue;
            plane_point c1, c2;
            // One and the same edge must cross both ends of the strip; an edge ending inside it
            // gives no height here.
            if (intersect_segments(bottom[0], top[0], pa, pb, c1) != 0 ||
                intersect_segments(bottom[1], top[1], pa, pb, c2) != 0)
                continue;
            const double z1 = c1.y - part.lower, z2 = c2.y - part.lower;
            // Of several crossing edges the one with the highest mean counts. Heights 600 and 450
            // beat 400 and 500, since 1050 is more than 900.
            if (!found || z1 + z2 > h1 + h2) {
                h1 = z1;
                h2 = z2;
                found = true;
            }
        }
    }
    return found;
}

// Lines i .. j - 1 on which the storey above stands.
struct standing_lines {
    std::vector<bool> marked;
    int first;

    bool holds(int t, int d, double x) const {
        for (size_t l = 0; l < marked.size(); ++l) {
            const int line = first + static_cast<int>(l);
            // The span includes its start and excludes its end, so a point on a grid line belongs
            // to the span that begins there.
            if (marked[l] && x >= line_at(t, d, line) * 1000.0 &&
                x < line_at(t, d, line + 1) * 1000.0)
                return true;
        }
        return false;
    }
};

double walked_area(int t, int d, int i, int j, const face_part& part, bool top,
                   const standing_lines& standing) {
    const roof_storey& block = vkcom.roof_model[t + 1];
    const double end = line_at(t, d, j) * 1000.0;
    double area = 0;
    for (double x = line_at(t, d, i) * 1000.0; x <= end; x += strip_width) {
        double h1 = 0, h2 = 0;
        // Without a roof edge the top storey is filled over its full width, a lower storey only
        // where walls of the storey above stand; elsewhere the strip adds nothing.
        if (!roof_heights(block, d, x, part, h1, h2) && (top || standing.holds(t, d, x)))
            h1 = h2 = part.fill - part.lower;
        // Trapezoid in mm2 turned into m2: heights of 1000 and 1200 over 100 mm give 0.11 m2.
        area += (h1 + h2) * strip_width * 0.5 * 1e-6;
    }
    return area;
}

// Compares the storey's given wind forces with those its measured areas produce. If the areas give
// 8 kN and the stored part force is 10 kN, the factor is 1.25. A part with hardly any measured
// force keeps 1.0, which avoids dividing by zero.
void scale_factors(const storey_faces& faces, double& fu, double& fl) {
    double upper_area = 0, lower_area = 0;
    for (size_t k = 0; k < faces.lines.size(); ++k) {
        upper_area += faces.line_upper[k] + faces.band_upper[k];
        lower_area += faces.band_lower[k];
    }
    storey_result_record& r = vkcom.kcal[faces.t];
    const double su = velocity_force(faces.t + 1, faces.d) * upper_area;
    const double sl = velocity_force(faces.t, faces.d) * lower_area;
    fu = su > 0.0001 ? wind_part_forces(r, faces.d)[0] / su : 1.0;
    fl = sl > 0.0001 ? wind_part_forces(r, faces.d)[1] / sl : 1.0;
}

// Stores the forces of the storey's wall lines and adds them to the sums.
void add_storey_forces(const storey_faces& faces, double fu, double fl, double& force,
                       double& moment) {
    storey_result_record& r = vkcom.kcal[faces.t];
    for (size_t k = 0; k < faces.lines.size(); ++k) {
        const int i = faces.lines[k];
        const line_forces f = forces_of(faces, k, fu, fl);
        force += f.line;
        moment += faces.at[k] * f.line;
        line_wind_force(r, faces.d, i) = static_cast<float>(f.line);
        // The last wall line has no band after it, and reading the next coordinate would run past
        // the vector.
        if (k + 1 == faces.lines.size()) continue;
        const double band = f.band_upper + f.band_lower;
        force += band;
        // The band force acts midway between its two wall lines: 6 kN between lines at 0 m and 4 m
        // adds 12 kN m.
        moment += (faces.at[k] + faces.at[k + 1]) / 2 * band;
        band_wind_force(r, faces.d, i) = static_cast<float>(band);
    }
}

}  // namespace

// With kai = 2 the top index is 1, or 2 when the penthouse counts as a storey.
int wind_top_storey() {
    return vkcom.kai + (vkcom.penthouse_as_fourth != 0 ? 1 : 0) - 1;
}

// The limit of four matches the level arrays, which are indexed with t without a further test.
bool wind_storey_valid(int t) {
    return t >= 0 && t < 4;
}

storey_faces measure_faces(int t, int d) {
    storey_faces faces;
    faces.t = t;
    faces.d = d;
    // Only marked lines enter, and the other vectors run parallel to this list. A band therefore
    // reaches to the next marked line, across any unmarked ones between.
    for (int i = 0; i < line_count(d); ++i)
        if (wall_line(t, d, i)) faces.lines.push_back(i);
    const size_t n = faces.lines.size();
    faces.at.resize(n);
    faces.line_upper.resize(n);
    faces.band_upper.assign(n, 0.0);
    faces.band_lower.assign(n, 0.0);
    for (size_t k = 0; k < n; ++k) {
        const int i = faces.lines[k];
        faces.at[k] = line_at(t, d, i);
        faces.line_upper[k] = roof_end_area(t, d, i);
        if (k + 1 == n) continue;
        const int j = faces.lines[k + 1];
        if (vkcom.wind_area_from_roof != 0) {
            band_elevation_area_from_roof(t, d, i, j, faces.band_upper[k], faces.band_lower[k]);
        } else {
            faces.band_upper[k] = band_elevation_area(t, d, i, j);
            // The lower part is the upper half of this storey's own height: a 4 m band in a 2.8 m
            // storey gives 5.6 m2.
            faces.band_lower[k] = (line_at(t, d, j) - faces.at[k]) * storey_height(t) * 0.5;
        }
    }
    return faces;
}

line_forces forces_of(const storey_faces& faces, size_t k, double fu, double fl) {
    const double upper = velocity_force(faces.t + 1, faces.d) * fu;
    const double lower = velocity_force(faces.t, faces.d) * fl;
    // Index k is a position in the list of wall lines, not a grid line number.
    return {upper * faces.line_upper[k], upper * faces.band_upper[k],
            lower * faces.band_lower[k]};
}


void wind_force_scale_factors(int t, int d, double& upper, double& lower) {
    upper = lower = 1.0;
    // The factors are set to 1 first, so an invalid storey still hands back usable values.
    if (wind_storey_valid(t)) scale_factors(measure_faces(t, d), upper, lower);
}

double roof_end_area(int t, int d, int i) {
    if (t != wind_top_storey()) return 0.0;
    bool before = false, after = false;
    for (int l = 0; l < line_count(d); ++l) {
        if (l == i || !wall_line(t, d, l)) continue;
        (l < i ? before : after) = true;
    }
    // A line with wall lines on both sides has no roof end. The first and last have one, and so
    // does a wall line that stands alone.
    if (before && after) return 0.0;
    const double e = eaves_across(d), hr = roof_height();
    if (plain_roof_face(d)) return e * hr;
    // Triangle over the eaves projection: base e, height e * pitch / 10, halved. For e = 0.6 and
    // pitch 4 this is 0.36 * 4 * 0.05 = 0.072 m2.
    return std::fabs(e * e * pitch_across(d) * 0.05);
}

double band_elevation_area(int t, int d, int i, int j) {
    double a = line_at(t, d, i), b = line_at(t, d, j);
    if (t != wind_top_storey()) {
        double start = 0, end = 0;
        if (!storey_extent(t + 1, d, start, end)) return 0.0;
        // Below the top, the band is cut to the stretch where the storey above has walls, and the
        // lower half of that storey counts. A band from 0 to 6 m under walls from 2 to 8 m keeps 4
        // m; with a 2.8 m storey above, that is 5.6 m2. Without overlap a exceeds b and the area
        // is 0.
        a = std::max(a, start);
        b = std::min(b, end);
        return a <= b ? (b - a) * storey_height(t + 1) * 0.5 : 0.0;
    }
    const double hr = roof_height();
    double start = 0, end = 0;
    // The rectangle also serves when the top storey has no walls across the lines, as the sloped
    // outline then has no ends to start from.
    if (plain_roof_face(d) || !storey_extent(t, d, start, end)) return a <= b ? (b - a) * hr : 0.0;
    const double e = eaves_across(d);
    // The slopes begin at the eaves, outside the walls, so the roof has already risen by the
    // projection's share at the wall itself.
    return silhouette_area(a, b, start - e, end + e, hr, pitch_across(d));
}

void band_elevation_area_from_roof(int t, int d, int i, int j, double& upper, double& lower) {
    upper = lower = 0;
    if (!wind_storey_valid(t)) return;
    const storey_levels l = levels();
    // The fourth storey has none above it, whatever the storey count says.
    const bool top = t == wind_top_storey() || t == 3;
    // Entry 0 of the marks stands for line i, which is why the first line is kept with them.
    standing_lines standing{{}, i};
    if (!top)
        for (int line = i; line < j; ++line) standing.marked.push_back(wall_starts_on(t + 1, d, line));
    // Below the top the upper part fills to the lower half of the storey above.
    const face_part upper_part =
        top ? face_part{l.top[t] + 0.5, roof_search_top,
                        vkcom.storey_heights.maximum_height * 1000.0}
            : face_part{l.top[t] + 0.5, l.mid[t + 1], l.mid[t + 1]};
    const face_part lower_part{l.mid[t], l.top[t], l.top[t]};
    upper = walked_area(t, d, i, j, upper_part, top, standing);
    lower = walked_area(t, d, i, j, lower_part, top, standing);
}

namespace {

// Calls `visit` with the line force and band force of every wall-line row of every storey
// slot of every analysis case, always in the same order.
template <typename Visit>
void for_each_line_wind_force(Visit visit) {
    // Saving and restoring match values by position alone, so both must go through this one walk.
    for (auto& case_slots : vkcom.storey_result_blocks)
        for (storey_result_record& slot : case_slots)
            for (int d = 0; d < 2; ++d)
                for (int row = 0; row < result_line_rows; ++row) {
                    visit(line_wind_force(slot, d, row));
                    visit(band_wind_force(slot, d, row));
                }
}

}  // namespace

line_wind_forces_scope::line_wind_forces_scope() {
    // One entry per case, slot, direction, row and kind of force, so the vector does not grow
    // while it is filled.
    kept_.reserve(std::size(vkcom.storey_result_blocks) * storey_result_slots * 2 * result_line_rows * 2);
    for_each_line_wind_force([this](float& force) { kept_.push_back(force); });
}

line_wind_forces_scope::~line_wind_forces_scope() {
    auto held = kept_.begin();
    // The walk visits as many values as were saved, so the iterator stays within the vector.
    for_each_line_wind_force([&held](float& force) { force = *held++; });
}

int calc_wind_pressure_centre(int storey, double (&centre)[2], double (&moment)[2],
                              double (&force)[2]) {
    const int s = storey - 1;
    // Cleared before the storey is tested, so an invalid storey leaves zeros in the caller's
    // arrays.
    for (int d = 0; d < 2; ++d) centre[d] = moment[d] = force[d] = 0;
    if (!wind_storey_valid(s)) return 0;
    double fu[2], fl[2];
    // The factors come from the storey asked for and are then applied to all storeys above it as
    // well, so they must be worked out before the loop.
    for (int d = 0; d < 2; ++d) wind_force_scale_factors(s, d, fu[d], fl[d]);
    // Runs from the top down to the storey asked for, at most from index 3. A storey above the top
    // skips the loop and keeps zero sums. Each pass also overwrites the stored line and band
    // forces of its storey.
    for (int t = std::min(wind_top_storey(), 3); t >= s; --t)
        for (int d = 0; d < 2; ++d)
            add_storey_forces(measure_faces(t, d), fu[d], fl[d], force[d], moment[d]);
    // The centre is moment over force, so 30 kN m and 10 kN give 3 m; with almost no force it is
    // set to 0.
    for (int d = 0; d < 2; ++d) centre[d] = std::fabs(force[d]) > 1e-6 ? moment[d] / force[d] : 0;
    return 0;
}

int calc_wind_pressure_centre(int storey) {
    double centre[2], moment[2], force[2];
    calc_wind_pressure_centre(storey, centre, moment, force);
    const int s = storey - 1;
    // Tested again because the call above returns 0 for an invalid storey too, and s would then
    // index outside the valid storeys.
    if (!wind_storey_valid(s)) return 0;
    for (int d = 0; d < 2; ++d)
        wind_pressure_centre(vkcom.kcal[s], d) = static_cast<float>(centre[d]);
    return 0;
}
