// The column and beam check figures. Coordinates are model units of the figure box: the
// column stands from y 9 to 99 at x 51; the beam runs from x 9 to 149 at y 87, its load
// points dimensioned on y 47 and its span on y 27, and its moment line hangs from the base
// line y -30.
#include "results/figures/check_figures.h"

#include "model/building_model.h"
#include "model/result_lists.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/output_context.h"
#include "output/pen_font.h"
#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/text.h"
#include "results/figures/check_tabs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr double figure_flip_height = 158;
constexpr int mincho_face = 1;

// On screen: the image is made current and white, one pixel per model unit with model y 0
// on pixel row 158; the flip height and scale are put back afterwards. In report mode the
// caller's canvas and view stay as they are.
class figure_frame {
public:
    explicit figure_frame(platform::Image* image) : screen_(figure_report_mode == 0) {
        if (!screen_ || image == nullptr) return;
        framed_ = true;
        saved_flip_height_ = output_ctx.page_flip_height;
        output_ctx.page_flip_height = figure_flip_height;
        save_scale_unit();
        select_image_canvas(image);
        platform::Canvas& canvas = image->canvas();
        canvas.brush = {platform::colour_white, platform::BrushStyle::solid};
        canvas.fill_rect({0, 0, image->width(), image->height()});
    }
    ~figure_frame() {
        if (!framed_) return;
        output_ctx.page_flip_height = saved_flip_height_;
        restore_scale();
    }
    figure_frame(const figure_frame&) = delete;
    figure_frame& operator=(const figure_frame&) = delete;

    // On screen a figure needs its image; in report mode it draws where the caller set.
    bool may_draw() const { return !screen_ || framed_; }

private:
    bool screen_;
    bool framed_ = false;
    double saved_flip_height_ = 0.0;
};

// --- The column.

// The left half of each of nine small circles up the column: the wind load on an outer
// column, with its pin marks at both ends.
void draw_wind_load() {
    for (int i = 0; i < 9; ++i)
        draw_arc(46, 9 + 10 * i, 56, 19 + 10 * i, 51, 19 + 10 * i, 51, 9 + 10 * i);
    draw_text(30, 60, "ω");
    draw_segments({{51, 99, 66, 94}, {66, 94, 66, 104}, {66, 104, 51, 99}});
    draw_segments({{51, 9, 66, 4}, {66, 4, 66, 14}, {66, 14, 51, 9}});
}

void draw_column(const column_check_record& record) {
    draw_text(47, 153, "N");
    draw_segments({{51, 109, 51, 139}, {51, 109, 47, 119}, {51, 109, 55, 119}});
    draw_line(51, 9, 51, 99);
    draw_segments({{76, 9, 116, 9}, {76, 99, 116, 99}, {106, 9, 106, 99}});
    draw_text(110, 60, platform::format_text("%.2f", record.lk()));
    if (record.wind_direction() != 0) draw_wind_load();
}

// --- The beam.

constexpr double beam_left = 9;
constexpr double beam_right = 149;
constexpr double beam_length = beam_right - beam_left;
constexpr double beam_y = 87;
constexpr double moment_base = -30;
constexpr double no_span = 0.000001;

constexpr int load_groups = 10;
constexpr int midspan_load_code = 9;
constexpr int last_point_load_code = 80;  // codes above mark area loads
// Load points 1-80 by code; position 0 is the beam start, the one after the last point
// load the far end.
constexpr int load_point_slots = last_point_load_code + 2;

constexpr int cantilever_fixed_at_start = 272;
constexpr int cantilever_fixed_at_end = 288;

// What the figure reads of a beam check record.
struct beam_figure {
    double span = 0.0;  // cm
    bool distributed = false;
    double m_max = 0.0;      // kN.cm
    double m_midspan = 0.0;  // kN.cm
    double q_a = 0.0;        // N
    double q_b = 0.0;
    int kind = 0;
    int load_count = 0;
    int storey = 0, x = 0, y = 0, direction = 0;
    struct load {
        int code = 0;
        double position = 0.0;  // cm
        double moment = 0.0;    // kN.cm
        bool carries_load = false;
    };
    std::array<load, load_groups> loads{};
};

beam_figure read_beam(beam_check_record record) {
    beam_figure b;
    b.span = record.span();
    b.distributed = record.w_long() > 0.00001 || record.w_added() > 0.00001;
    b.m_max = record.m_max(0);
    b.m_midspan = record.m_table(0, 0);
    b.q_a = record.q_left(0);
    b.q_b = record.q_right(0);
    b.kind = record.kind();
    b.load_count = std::clamp<int>(record.position_count(), 0, load_groups);
    b.storey = record.storey();
    b.x = record.x();
    b.y = record.y();
    b.direction = record.direction();
    for (int g = 0; g < load_groups; ++g) {
        point_load_block& group = record.load_group(g);
        beam_figure::load& l = b.loads[static_cast<std::size_t>(g)];
        l.code = static_cast<uint8_t>(group.tag());
        l.position = group.position();
        l.moment = group.moment(0);
        for (int c = 0; c < 6; ++c)
            l.carries_load = l.carries_load || std::fabs(group.load(c)) >= 0.0001;
    }
    return b;
}

// The load points by code, the last point load's code and what else the loads hold.
struct load_scan {
    std::array<double, load_point_slots> p{};
    int last = 0;
    bool midspan = false;
    bool area = false;
};

load_scan scan_loads(const beam_figure& b) {
    load_scan s;
    for (const beam_figure::load& l : b.loads) {
        if (l.code == 0) continue;
        if (l.code == midspan_load_code) s.midspan = true;
        if (l.code > last_point_load_code) {
            s.area = true;
            continue;
        }
        s.p[static_cast<std::size_t>(l.code)] = l.position;
        s.last = l.code;
    }
    s.p[static_cast<std::size_t>(s.last + 1)] = b.span;
    return s;
}

double figure_x(double position, double span) {
    return beam_left + beam_length * position / span;
}

// A length in cm: without decimals when it is whole, else with one.
std::string length_text(double length) {
    return platform::format_text(length == std::floor(length) ? "%.0f" : "%.1f", length);
}

void draw_arrow_down_to_beam(double x) {
    draw_segments({{x, beam_y, x, beam_y + 35},
                   {x, beam_y, x - 5, beam_y + 15},
                   {x, beam_y, x + 5, beam_y + 15}});
}

void draw_base_mark(double x) {
    draw_segments({{x, moment_base, x - 5, moment_base - 15},
                   {x - 5, moment_base - 15, x + 5, moment_base - 15},
                   {x + 5, moment_base - 15, x, moment_base}});
}

void draw_fixed_lines() {
    draw_segments({{beam_left, beam_y, beam_right, beam_y},
                   {beam_left, 62, beam_left, 22},
                   {beam_right, 62, beam_right, 22},
                   {beam_left, 47, beam_right, 47},
                   {beam_left, 27, beam_right, 27},
                   {beam_left, moment_base, beam_right, moment_base}});
}

void draw_supports(int kind) {
    if (kind == cantilever_fixed_at_start) {
        draw_segments({{9, 102, 9, 72}, {9, 97, 4, 87}, {9, 85, 4, 75}, {9, 91, 4, 81}});
        draw_base_mark(beam_left);
    } else if (kind == cantilever_fixed_at_end) {
        draw_segments(
            {{149, 102, 149, 72}, {149, 91, 154, 101}, {149, 85, 154, 95}, {149, 79, 154, 89}});
        draw_base_mark(beam_right);
    } else {
        draw_segments({{149, 87, 144, 72}, {144, 72, 154, 72}, {154, 72, 149, 87}});
        draw_segments({{9, 87, 4, 72}, {4, 72, 14, 72}, {14, 72, 9, 87}});
        draw_base_mark(beam_right);
        draw_base_mark(beam_left);
    }
}

// Half circles standing on the beam along its whole length.
void draw_distributed_load() {
    for (int i = 0; i < 14; ++i)
        draw_arc(9 + 10 * i, 92, 19 + 10 * i, 82, 19 + 10 * i, 87, 9 + 10 * i, 87);
}

// The length of each stretch between load points written over the load dimension line; a
// load point at the start adds its stretch to the next one.
void draw_load_dimensions(const beam_figure& b, const load_scan& s) {
    static const int offsets[] = {1, 4, 7, 10, 13};
    double previous = 0.0;
    int skipped = 0;
    for (int f = 0; f <= s.last; ++f) {
        const double v = s.p[static_cast<std::size_t>(f + 1)];
        if (v <= no_span) {
            ++skipped;
            continue;
        }
        const std::string text = length_text(v - s.p[static_cast<std::size_t>(f - skipped)]);
        const double at = beam_length * v / b.span;
        const int x = static_cast<int>(beam_left + previous + (at - previous) * 0.5);
        if (!text.empty() && text.size() <= 5) draw_text(x - offsets[text.size() - 1], 59, text);
        previous = at;
        skipped = 0;
    }
}

// The moment line of a cantilever, from the fixed end's moment to zero at the tip, curved
// under a distributed or area load; its closing line at the fixed end, the largest moment
// and the load at the tip.
void draw_cantilever(const beam_figure& b, const load_scan& s, bool fixed_at_start) {
    const double c = -0.035 * b.m_max;
    const double fixed_x = fixed_at_start ? beam_left : beam_right;
    const double tip_x = fixed_at_start ? beam_right : beam_left;
    const plane_point fixed{fixed_x, moment_base - c};
    const plane_point middle{79, moment_base - 0.3 * c};
    const plane_point tip{tip_x, moment_base};
    if (b.distributed || s.area) {
        const plane_point points[3] = {fixed_at_start ? fixed : tip, middle,
                                       fixed_at_start ? tip : fixed};
        const clip_window window = fixed_at_start
                                       ? clip_window{9, moment_base - c - 1000, 149, 970}
                                       : clip_window{9, -1030, 149, moment_base - c + 1000};
        draw_spline_curve(3, points, window);
    } else if (fixed_at_start) {
        draw_line(fixed.x, fixed.y, tip.x, tip.y);
    } else {
        draw_line(tip.x, tip.y, fixed.x, fixed.y);
    }
    draw_line(fixed_x, moment_base, fixed_x, moment_base - c);
    draw_text(59, moment_base - c + 12, platform::format_text("Mmax %.1f", b.m_max));
    const bool tip_load = std::any_of(b.loads.begin(), b.loads.end(),
                                      [](const auto& l) { return l.code != 0 && l.carries_load; });
    if (!tip_load) return;
    draw_arrow_down_to_beam(tip_x);
    draw_text(tip_x - 6, 132, "P1");
}

// Where along the span the moment curve of a simply supported beam under distributed
// load peaks, as a share of the span, and its depth below the base line: towards the end
// with the larger shear, kept inside the far support.
plane_point simple_apex(const beam_figure& b) {
    double depth = -0.07 * b.m_max;
    double c = 0.5;
    const double a = std::fabs(b.q_a), q = std::fabs(b.q_b);
    if (a + q > 0.00001) c = q / (a + q);
    if (c < 0.00001) c = 0.5;
    depth = c < 0.5 ? c * depth : (1 - c) * depth;
    c = std::min((0.5 + c) * c, 0.99);
    return {beam_left + beam_length * c, moment_base + depth};
}

// The moment under point loads only: straight from the support through each load point's
// moment and the midspan moment to the other support.
void draw_point_load_moments(const beam_figure& b, const load_scan& s) {
    const double span = b.span < 0.00001 ? b.span + 0.00001 : b.span;
    const double half = b.span / 2;
    std::vector<plane_point> points;  // position, moment
    bool midspan_placed = false;
    for (int i = 1; i <= b.load_count; ++i) {
        if (i == 1 && s.midspan) continue;
        const beam_figure::load& l = b.loads[static_cast<std::size_t>(i - 1)];
        if (l.code > last_point_load_code) continue;
        const double x = s.p[static_cast<std::size_t>(l.code)];
        if (!midspan_placed && std::fabs(x - half) <= 0.0001) midspan_placed = true;
        if (!midspan_placed && x > half) {
            points.push_back({half, b.m_midspan});
            midspan_placed = true;
        }
        points.push_back({x, l.moment});
    }
    if (!midspan_placed) points.push_back({half, b.m_midspan});
    plane_point from{beam_left, moment_base};
    for (const plane_point& point : points) {
        const plane_point to{figure_x(point.x, span), moment_base - 0.07 * point.y};
        draw_line(from.x, from.y, to.x, to.y);
        from = to;
    }
    draw_line(from.x, from.y, beam_right, moment_base);
}

void draw_point_load_marks(const beam_figure& b, const load_scan& s) {
    for (int f = 1; f <= s.last; ++f) {
        const double v = s.p[static_cast<std::size_t>(f)];
        if (b.span < no_span || v <= no_span) continue;
        const int x = static_cast<int>(beam_length * v / b.span);
        draw_line(x + beam_left, 54, x + beam_left, 40);
        if (f == midspan_load_code && s.midspan) continue;
        draw_arrow_down_to_beam(x + beam_left);
        draw_text(x + 3, 132, platform::format_text("P%1d", f));
    }
}

void draw_simple_beam(const beam_figure& b, const load_scan& s) {
    if (b.distributed || s.area) {
        const plane_point points[3] = {
            {beam_left, moment_base}, simple_apex(b), {beam_right, moment_base}};
        draw_spline_curve(3, points, clip_window{9, -1030, 149, 970});
    } else {
        draw_point_load_moments(b, s);
    }
    draw_text(59, -18, platform::format_text("Mmax %.1f", b.m_max));
    draw_point_load_marks(b, s);
}

// The member table kind whose load areas a check of this kind code draws: 1 beam, 2 bearing
// wall, 3 wall.
int area_member_kind(int kind_code) {
    if (kind_code < 20) return 1;
    if (kind_code < 30) return 2;
    if (kind_code < 40) return 3;
    return 1;
}

// The two-way floor strips the member carries, in the member's own frame (mm along and
// across it), scaled to the span.
void draw_area_loads(const beam_figure& b) {
    if (b.storey < 0 || b.storey >= storey_slot_count || vkcom.htbl[b.storey] == nullptr ||
        b.x < 0 || b.x >= node_grid_size || b.y < 0 || b.y >= node_grid_size || b.direction < 0 ||
        b.direction > 1)
        return;
    const node_record& node = vkcom.htbl[b.storey][b.y][b.x];
    const int kind = area_member_kind(b.kind);
    const int16_t reference = kind == 2   ? node.tw[b.direction]
                              : kind == 3 ? node.ww[b.direction]
                                          : node.gg[b.direction];
    const int number = std::abs(reference);
    if (number <= 0) return;
    const int strips =
        std::clamp(vkcom.joistless_strip_count[b.storey], 0, joistless_strips_per_storey);
    for (int k = 0; k < strips; ++k) {
        const joistless_strip_record& strip = vkcom.joistless_floor_results[b.storey][k];
        if (strip.member_kind != kind || strip.member_index != number || strip.segment_number <= 0)
            continue;
        const strip_polygon& polygon = strip.member_frame_strip;
        const int count = std::clamp<int>(polygon.point_count, 0, strip_polygon_points);
        model_point points[strip_polygon_points];
        for (int i = 0; i < count; ++i)
            points[i] = {beam_left + 14 * polygon.points[i].x / b.span,
                         beam_y + 14 * polygon.points[i].y / b.span, 0.0};
        draw_closed_polygon(count, points);
    }
}

void draw_span_text(const beam_figure& b) {
    const std::string text = length_text(b.span);
    if (text.empty() || text.size() > 6) return;
    draw_text(81 - 3 * static_cast<int>(text.size()), 39, text);
}

void draw_beam(const beam_figure& b) {
    draw_fixed_lines();
    if (b.span < no_span) {
        draw_supports(b.kind);
        return;
    }
    if (b.distributed) draw_distributed_load();
    const load_scan s = scan_loads(b);
    draw_load_dimensions(b, s);
    draw_supports(b.kind);
    if (b.kind == cantilever_fixed_at_start || b.kind == cantilever_fixed_at_end)
        draw_cantilever(b, s, b.kind == cantilever_fixed_at_start);
    else
        draw_simple_beam(b, s);
    if (s.midspan) {
        draw_arrow_down_to_beam(79);
        draw_text(73, 148, "P9");
    }
    if (s.area) draw_area_loads(b);
    draw_span_text(b);
}

}  // namespace

void draw_column_check_figure() {
    take_column_check_selection();
    figure_frame frame(check_page_window.column_figure);
    if (!frame.may_draw()) return;
    const column_check_tab* entry = selected_column_check_tab();
    if (entry == nullptr) return;
    const column_check_record* record = find_column_check_record(entry->check_index + 1);
    if (record == nullptr) return;
    set_font_face(mincho_face);
    draw_column(*record);
}

void draw_beam_check_figure() {
    take_beam_check_selection(true);
    figure_frame frame(check_page_window.beam_figure);
    if (!frame.may_draw()) return;
    const beam_check_tab* entry = selected_beam_check_tab();
    if (entry == nullptr) return;
    const beam_check_record* record = find_beam_check_record(entry->check_index + 1);
    if (record == nullptr) return;
    set_font_face(mincho_face);
    draw_beam(read_beam(*record));
}
