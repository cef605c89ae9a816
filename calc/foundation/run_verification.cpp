// The check of one foundation-beam run and its report.
#include "calc/foundation/run_verification.h"

#include "calc/foundation/beam_diagrams.h"
#include "calc/foundation/footing_torsion.h"
#include "calc/foundation/foundation_ratios.h"
#include "calc/foundation/opening_bars.h"
#include "calc/foundation/rebar_tables.h"
#include "calc/foundation/run_report_lines.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int print_type = 0;
constexpr int display_type = 1;
constexpr int survey_type = 4;
constexpr double least_horizontal_shear = 0.00001;
constexpr double least_reinforcement_ratio = 0.002;
constexpr int d29_size_number = 7;
constexpr int listed_sizes = 4;
constexpr int sketch_lines = 12;
constexpr int diagram_lines = 8;
constexpr double sketch_x = 100.0;
constexpr double diagram_x = 30.0;

const char* const side_names[2] = {"上", "下"};

// The run's checks, worked out before any line is written.
struct run_results {
    // Slab of a strip footing.
    double slab_at = 0.0, cantilever = 0.0, slab_j = 0.0, slab_allowable = 0.0, slab_moment = 0.0;
    // Long term.
    double allowable_moment[2] = {};  // lMa top, bottom
    double top_moment = 0.0, bottom_moment = 0.0, shear = 0.0;
    double pw = 0.0, allowable_shear_force = 0.0;
    // Short term.
    double short_allowable[2] = {};  // sMa
    double end_moment = 0.0, centre_moment = 0.0;
    bool fixed_ends = false;
    double short_top = 0.0, short_bottom = 0.0;
    double vertical_shear = 0.0, horizontal_shear = 0.0, short_shear = 0.0;
    double short_allowable_shear = 0.0;
};

// The lFt a main-bar kind is checked and shown with.
double kind_tension(const foundation_run_model& m, const run_bar_kind& kind) {
    return m.mixed_tension && kind.reduced ? kind.long_term_tension : m.common_tension;
}

double side_allowable(const foundation_run_model& m, const run_bar_side& side, bool long_term) {
    double sum = 0.0;
    for (int k = 0; k < side.kind_count; ++k)
        sum += side.kinds[k].count * side.kinds[k].area *
               (long_term ? kind_tension(m, side.kinds[k]) : m.F);
    return 1e-6 * sum * m.j;
}

double largest_horizontal_shear(const foundation_run_model& m) {
    double largest = 0.0;
    bool from_segment_end = false;
    for (const run_shear_entry& entry : m.shears) {
        from_segment_end = from_segment_end || entry.node == m.segment_end;
        if (m.run_class == walled_run || from_segment_end || entry.node == m.segment_start)
            largest = std::max(largest, std::fabs(entry.shear));
    }
    return largest;
}

run_results work_out(const foundation_run_model& m) {
    run_results r;
    if (m.strip) {
        r.slab_at = rebar_area(m.slab_size) * 1000.0 / m.slab_pitch;
        const int shape = beam_strip_shape(*m.first);
        r.cantilever = shape == 1 ? m.B - m.b : (m.B - m.b) / 2.0;
        if (shape == 2) r.cantilever += std::fabs(m.set->eccentric_distance() * 10.0);
        r.slab_j = (m.d - m.dt) * 7.0 / 8.0;
        double slab_tension = 0.0;
        long_term_rebar_tension(m.slab_grade + 1, m.slab_size + 1, slab_tension);
        r.slab_allowable = 1e-6 * r.slab_at * r.slab_j * slab_tension;
        const double t = r.cantilever * 0.001;
        r.slab_moment = m.sigma * t * t / 2.0;
    }
    for (int side = 0; side < 2; ++side) {
        r.allowable_moment[side] = side_allowable(m, m.sides[side], true);
        r.short_allowable[side] = side_allowable(m, m.sides[side], false);
    }
    const double l = m.span_length;
    r.top_moment = m.w * l * l / 8.0;
    r.bottom_moment = m.w * l * l / 12.0;
    r.shear = m.w * l / 2.0;
    r.pw = shear_reinforcement_ratio(m, m.shear_pitch);
    r.allowable_shear_force = allowable_shear(m, true, r.pw);
    r.short_allowable_shear = allowable_shear(m, false, r.pw);

    const double ls = m.segment_length;
    r.end_moment = m.w * ls * ls / 12.0;
    r.fixed_ends = m.run_class == mixed_run && !m.spans.empty() &&
                   m.span(m.segment_start).left_code == 2 &&
                   m.span(m.segment_end - 1).right_code == 2;
    r.centre_moment = m.w * ls * ls / (r.fixed_ends ? 24.0 : 8.0);
    const bool walled = m.run_class == walled_run;
    r.short_top = m.largest_moment;
    r.short_bottom = walled ? m.largest_moment : m.largest_moment + r.end_moment;
    r.vertical_shear = walled ? 0.0 : m.w * ls / 2.0;
    r.horizontal_shear = largest_horizontal_shear(m);
    r.short_shear =
        r.horizontal_shear > least_horizontal_shear ? r.horizontal_shear + r.vertical_shear : 0.0;
    return r;
}

// Writes the report of a run from its model and results.
class run_report {
public:
    run_report(const foundation_run_model& model, const run_results& results)
        : m(model), r(results), print(model.run.type == print_type) {}

    void write();

private:
    void heading();
    void slab();
    void main_bar_lines();
    void long_term_bars();
    void long_term_allowable_moments();
    void long_term_bending();
    void long_term_shear();
    void short_term();
    void short_term_vertical_moments();
    void horizontal_force_lists();
    void short_term_bending();
    void short_term_shear();
    void reinforcement_ratio();

    void check_line(const char* format, double demand, double allowable, const char* warning);
    void blank_lines(int n, bool print_only = false);
    diagram_values values_at_nodes(const std::vector<std::pair<int, double>>& values,
                                   const std::vector<int>& flags) const;
    void vertical_load_figure(int first, int last, double centre, double end, double shear,
                              bool fixed);
    // The uniform load over the stretch between nodes from and to, its length given.
    void load_line(int width_decimals, int length_decimals, int from, int to, double length);

    const foundation_run_model& m;
    const run_results& r;
    const bool print;
};

void run_report::blank_lines(int n, bool print_only) {
    if (print_only && !print) return;
    for (int i = 0; i < n; ++i) foundation_blank_line();
}

void run_report::check_line(const char* format, double demand, double allowable,
                            const char* warning) {
    const double ratio = foundation_ratio(demand, allowable);
    foundation_line(format, demand, allowable, ratio, check_sign(ratio), check_verdict(ratio));
    foundation_warning(m.run.type, check_fails(ratio), run_warning(warning, m));
}

// The run's nodes as diagram points from the origin at (30, origin_y).
diagram_points run_points(const foundation_run_model& m, double origin_y) {
    diagram_points points;
    points.origin = {diagram_x, origin_y};
    for (int k = m.first_node; k <= m.last_node; ++k) {
        points.names.push_back(m.node_name(k));
        if (k < m.last_node) points.lengths.push_back(m.node_distance(k, k + 1) * 100.0);
    }
    return points;
}

diagram_values run_report::values_at_nodes(const std::vector<std::pair<int, double>>& values,
                                           const std::vector<int>& flags) const {
    diagram_values at_nodes;
    const std::size_t count = static_cast<std::size_t>(m.last_node - m.first_node + 1);
    at_nodes.values.assign(count, 0.0);
    at_nodes.flags.assign(count, 0);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int k = values[i].first - m.first_node;
        if (k < 0 || k >= static_cast<int>(count)) continue;
        at_nodes.values[static_cast<std::size_t>(k)] = values[i].second;
        at_nodes.flags[static_cast<std::size_t>(k)] = flags[i];
    }
    return at_nodes;
}

void run_report::vertical_load_figure(int first, int last, double centre, double end,
                                      double shear, bool fixed) {
    const diagram_points points = run_points(m, reserve_figure_lines(diagram_lines));
    if (fixed)
        draw_fixed_span_moment_curve(points, first - m.first_node, last - m.first_node, centre, end);
    else
        draw_span_force_diagrams(points, first - m.first_node, last - m.first_node, centre, end,
                                 shear);
}

void run_report::load_line(int width_decimals, int length_decimals, int from, int to,
                           double length) {
    const std::string stretch = m.node_name(from) + "～" + m.node_name(to);
    if (m.strip)
        foundation_line("　　　　等分布荷重：w＝%.2f×%.*f(m)＝%.2f(kN/m)、長さ l＝%.*f(m)（%s）", m.sigma,
                        width_decimals, m.B * 0.001, m.w, length_decimals, length, stretch.c_str());
    else
        foundation_line("　　　　等分布荷重：w＝%.2f(kN/m)、長さ l＝%.*f(m)（%s）", m.w,
                        length_decimals, length, stretch.c_str());
}

void run_report::heading() {
    foundation_line("　●%s", m.text.c_str());
    foundation_blank_line();
    if (m.run_class != walled_run) foundation_line("　　《　長　期　》");
}

void run_report::slab() {
    const int shape = beam_strip_shape(*m.first);
    double slab_tension = 0.0;
    long_term_rebar_tension(m.slab_grade + 1, m.slab_size + 1, slab_tension);
    const int slab_f = whole(steel_short_term_tension(m.slab_grade));
    foundation_line("　　　・底盤補強筋");
    foundation_line("　　　　%s  %s@%d、at＝%d×1(m)／%.2f(m)＝%.2f(mm2)", steel_grade_name(m.slab_grade),
                    rebar_size_name(m.slab_size), m.slab_pitch, whole(rebar_area(m.slab_size)),
                    m.slab_pitch * 0.001, r.slab_at);
    foundation_line("　　　　Ft＝%dN/mm2、sFt＝%d(N/mm2)、lFt＝%d(N/mm2)、w＝%.2f(kN/m2)", slab_f,
                    slab_f, whole(slab_tension), m.sigma);
    foundation_line("　　　　基礎幅 b＝%d(mm)、底盤幅 B＝%d(mm)、底盤厚さ d＝%d(mm)", whole(m.b),
                    whole(m.B), whole(m.d));
    const int t = whole(r.cantilever);
    if (shape == 2) {
        const int e = whole(std::fabs(m.set->eccentric_distance() * 10.0));
        foundation_line("　　　　偏心距離 e＝%d(mm)、底盤片持部分長さ t＝(B－b)／2＋e＝%d(mm)", e, t);
        foundation_line("　　　　応力中心距離 j＝(d－%d)×7/8＝%d(mm)", whole(m.dt), whole(r.slab_j));
    } else {
        const std::string t_text = shape == 1 ? platform::format_text("t＝B－b＝%d(mm)", t)
                                              : platform::format_text("t＝(B－b)／2＝%d(mm)", t);
        foundation_line("　　　　底盤片持部分長さ %s、応力中心距離 j＝(d－%d)×7/8＝%d(mm)",
                        t_text.c_str(), whole(m.dt), whole(r.slab_j));
    }
    if (print) {
        foundation_beam_record& beam = *m.first;
        footing_section section;
        section.shape = shape;
        if (shape == 1) {
            foundation_grid_rect rect;
            foundation_beam_grid_rect(m.run.direction, m.run.start.level,
                                      m.run.direction == 0 ? m.run.line : m.first_node,
                                      m.run.direction == 0 ? m.first_node : m.run.line, rect);
            section.right_edge = l_footing_side_swap(1 - m.run.direction, m.run.start.level, rect);
        }
        section.rising_width = beam.rising_width();
        section.footing_width = beam.footing_width();
        section.slab_thickness = m.set->slab_thickness();
        section.rising_height = beam.rising_height();
        section.embedment = foundation_embedment_depth(m.run.first_beam) * 100.0;
        section.eccentricity = m.set->eccentric_distance();
        draw_footing_section(section, {sketch_x, reserve_figure_lines(sketch_lines)});
    }
    foundation_blank_line();
    foundation_line("　　　　許容モーメント：lMa＝at・lFt・j＝%.2f(kN･m/m)", r.slab_allowable);
    foundation_line("　　　　底盤の最大モーメント：lM＝wt^2／2＝%.2f(kN･m/m)", r.slab_moment);
    check_line("　　　　検定比：lM／lMa＝%.2f／%.2f＝%.2f %s 1.0　　%s", r.slab_moment,
               r.slab_allowable, "ワーニング　基礎梁　%s 布基礎底盤補強筋検定比　　NG");
}

// The distinct sizes of the kinds below D29 (or from D29), at most four, top before bottom.
std::string size_list(const foundation_run_model& m, bool large) {
    std::vector<int> sizes;
    for (const run_bar_side& side : m.sides)
        for (int k = 0; k < side.kind_count; ++k) {
            const int size = side.kinds[k].size;
            if ((size >= d29_size_number) == large &&
                std::find(sizes.begin(), sizes.end(), size) == sizes.end() &&
                static_cast<int>(sizes.size()) < listed_sizes)
                sizes.push_back(size);
        }
    std::string text;
    for (int size : sizes) text += (text.empty() ? "" : ",") + std::string(rebar_size_name(size - 1));
    return text;
}

void run_report::main_bar_lines() {
    foundation_line("　　　・主筋");
    foundation_line("　　　　%s", steel_grade_name(m.main_grade));
    static const char* const first_labels[2] = {"上端筋　", "下端筋　"};
    for (int side = 0; side < m.reported_sides; ++side)
        for (int k = 0; k < m.sides[side].kind_count; ++k)
            write_bar_kind_line("　　　　",
                                m.reported_sides == 1 ? "" : k == 0 ? first_labels[side] : "　　　　",
                                m.sides[side].kinds[k]);
}

void run_report::long_term_bars() {
    if (m.strip) foundation_blank_line();
    main_bar_lines();
    const int f = whole(m.F);
    if (m.mixed_tension) {
        foundation_line("　　　　Ft＝%d(N/mm2)、sFt＝%d(N/mm2)", f, f);
        double reduced = 0.0;
        long_term_rebar_tension(m.main_grade + 1, d29_size_number, reduced);
        foundation_line("　　　　lFt(%s)＝%d(N/mm2)、lFt(%s)＝%d(N/mm2)、sFt＝%d(N/mm2)",
                        size_list(m, false).c_str(), whole(m.common_tension),
                        size_list(m, true).c_str(), whole(reduced), f);
    } else {
        foundation_line("　　　　Ft＝%d(N/mm2)、lFt＝%d(N/mm2)、sFt＝%d(N/mm2)", f,
                        whole(m.common_tension), f);
    }
    foundation_line("　　　　コンクリート：Fc＝%d(N/mm2)、lFs＝%.2f(N/mm2)", whole(m.Fc), m.lFs);
    foundation_line("　　　　底盤幅：B＝%d(mm)", whole(m.B));
    foundation_line("　　　　基礎梁：幅 b＝%d(mm)、せい d＝%d(mm)、主筋重心位置 dt＝%d(mm)", whole(m.b),
                    whole(m.D), whole(m.dt));
    foundation_line("　　　　　　　　応力中心距離 j＝(d－dt)×7/8＝%d(mm)", whole(m.j));
    load_line(2, 2, m.span_start, m.span_end, m.span_length);
    foundation_blank_line();
}

void run_report::long_term_allowable_moments() {
    for (int side = 0; side < 2; ++side) {
        if (side == 1 && m.reported_sides == 1) {
            foundation_line("　　　　　　　　　　　　　：lMa下＝lMa上");
            break;
        }
        const char* label = side == 0 ? "長期許容モーメント" : "　　　　　　　　　";
        const char* s = side_names[side];
        const run_bar_side& bars = m.sides[side];
        const double lma = r.allowable_moment[side];
        const int j = whole(m.j);
        if (bars.kind_count < 2) {
            const run_bar_kind kind = bars.kind_count == 1 ? bars.kinds[0] : run_bar_kind{};
            const int lft = whole(kind_tension(m, kind));
            if (kind.count <= 1)
                foundation_line("　　　　%s：lMa%s＝at・lFt・j＝%d×%d×%d＝%.2f(kN･m)", label, s,
                                whole(kind.area), lft, j, lma);
            else
                foundation_line("　　　　%s：lMa%s＝at・本数%s・lFt・j＝%d×%d×%d×%d＝%.2f(kN･m)", label,
                                s, s, whole(kind.area), kind.count, lft, j, lma);
            continue;
        }
        const run_bar_kind& a = bars.kinds[0];
        const run_bar_kind& b = bars.kinds[1];
        const int lft_a = whole(kind_tension(m, a));
        const int lft_b = whole(kind_tension(m, b));
        if (lft_a == lft_b)
            foundation_line("　　　　%s：lMa%s＝at・本数%s・lFt・j＝(%d×%d＋%d×%d)×%d×%d＝%.2f(kN･m)",
                            label, s, s, whole(a.area), a.count, whole(b.area), b.count, lft_a, j,
                            lma);
        else
            foundation_line("　　　　%s：lMa%s＝at・本数%s・lFt・j＝(%d×%d×%d＋%d×%d×%d)×%d＝%.2f(kN･m)",
                            label, s, s, whole(a.area), a.count, lft_a, whole(b.area), b.count,
                            lft_b, j, lma);
    }
}

void run_report::long_term_bending() {
    foundation_blank_line();
    blank_lines(1, true);
    foundation_line("　　　　長期モーメント(kN･m)：");
    if (print) {
        blank_lines(4);
        vertical_load_figure(m.span_start, m.span_end, r.top_moment, r.bottom_moment, 0.0, false);
    }
    foundation_line("　　　　　lM上＝wl~2／8.0 ＝%.2f×%.2f~2／8.0 ＝%.2f", m.w, m.span_length,
                    r.top_moment);
    foundation_line("　　　　　lM下＝wl~2／12.0＝%.2f×%.2f~2／12.0＝%.2f", m.w, m.span_length,
                    r.bottom_moment);
    foundation_blank_line();
    foundation_line("　　　　検定比：");
    check_line("　　　　　lM上／lMa上＝%.2f／%.2f＝%.2f %s 1.0　　%s", r.top_moment,
               r.allowable_moment[0], "ワーニング　基礎梁　%s （長期）上端筋応力検定比　　NG");
    check_line("　　　　　lM下／lMa下＝%.2f／%.2f＝%.2f %s 1.0　　%s", r.bottom_moment,
               r.allowable_moment[1], "ワーニング　基礎梁　%s （長期）下端筋応力検定比　　NG");
}

void run_report::long_term_shear() {
    blank_lines(2);
    if (m.hooks) {
        foundation_line("　　　・せん断補強筋(135°以上のフック付き)");
        write_shear_bar_line(m, true, m.shear_pitch);
        write_hooked_shear_capacity(m, true, m.shear_pitch, r.pw, r.allowable_shear_force);
    } else {
        foundation_line("　　　・せん断補強筋(フックなし)");
        foundation_line("　　　　長期許容せん断耐力：lQa＝b・j・lFs＝%d×%d×%.2f＝%.2f(kN)", whole(m.b),
                        whole(m.j), m.lFs, r.allowable_shear_force);
    }
    foundation_blank_line();
    blank_lines(1, true);
    foundation_line("　　　　長期せん断力(kN･m)：");
    if (print) {
        blank_lines(4);
        vertical_load_figure(m.span_start, m.span_end, 0.0, 0.0, r.shear, false);
        blank_lines(1);
    }
    foundation_line("　　　　　lQ＝wl／2.0＝%.2f", r.shear);
    blank_lines(1, true);
    foundation_blank_line();
    foundation_line("　　　　検定比：");
    check_line("　　　　　lQ／lQa＝%.2f／%.2f＝%.2f %s 1.0　　%s", r.shear, r.allowable_shear_force,
               "ワーニング　基礎梁　%s （長期）せん断力検定比　　NG");
    foundation_blank_line();
}

void run_report::short_term_vertical_moments() {
    load_line(3, 2, m.segment_start, m.segment_end, m.segment_length);
    foundation_blank_line();
    blank_lines(1, true);
    foundation_line("　　　　鉛直荷重時モーメント(kN･m)（%s～%s）", m.node_name(m.segment_start).c_str(),
                    m.node_name(m.segment_end).c_str());
    if (print) {
        blank_lines(4);
        vertical_load_figure(m.segment_start, m.segment_end, r.centre_moment, r.end_moment, 0.0,
                             r.fixed_ends);
    }
    foundation_line("　　　　　端部：wl~2／12＝%.2f×%.2f~2／12＝%.2f", m.w, m.segment_length,
                    r.end_moment);
    if (r.fixed_ends)
        foundation_line("　　　　　中央：wl~2／24＝%.2f×%.2f~2／24＝%.2f", m.w, m.segment_length,
                        r.centre_moment);
    else
        foundation_line("　　　　　中央：wl~2／8 ＝%.2f×%.2f~2／8 ＝%.2f", m.w, m.segment_length,
                        r.centre_moment);
    blank_lines(2, true);
}

void run_report::horizontal_force_lists() {
    foundation_blank_line();
    blank_lines(1, true);
    foundation_line("　　　　水平時脚部軸力(kN)：");
    std::vector<std::pair<int, double>> values;
    std::vector<int> flags;
    if (print) {
        blank_lines(4);
        for (const run_node_entry& entry : m.node_entries) {
            values.emplace_back(entry.node, entry.load);
            flags.push_back(entry.flag);
        }
        const diagram_points points = run_points(m, reserve_figure_lines(diagram_lines));
        draw_point_load_arrows(points, values_at_nodes(values, flags), std::fabs(m.reaction));
    }
    for (const run_node_entry& entry : m.node_entries)
        if (entry.flag)
            foundation_line("　　　　　%s：%.2f", m.node_name(entry.node).c_str(), entry.load);
    foundation_blank_line();
    foundation_line("　　　　水平力時支点反力(kN)：");
    foundation_line("　　　　　%.2f／%.2f＝%.2f", m.reaction_sum * 0.5, m.run.length,
                    std::fabs(m.reaction));
    foundation_blank_line();
    blank_lines(2, true);
    foundation_line("　　　　水平力時モーメント(kN･m)：");
    if (print) {
        blank_lines(5);
        values.clear();
        flags.clear();
        for (const run_moment_entry& entry : m.moments) {
            values.emplace_back(entry.node, entry.moment);
            flags.push_back(entry.flag);
        }
        const diagram_points points = run_points(m, reserve_figure_lines(diagram_lines));
        draw_moment_polyline(points, values_at_nodes(values, flags));
    }
    for (const run_moment_entry& entry : m.moments)
        if (entry.flag)
            foundation_line("　　　　　%s：%.2f", m.node_name(entry.node).c_str(), entry.moment);
    foundation_blank_line();
}

void run_report::short_term_bending() {
    foundation_line("　　　　短期許容モーメント：");
    const int f = whole(m.F);
    const int j = whole(m.j);
    for (int side = 0; side < 2; ++side) {
        if (side == 1 && m.reported_sides == 1) {
            foundation_line("　　　　　sMa下＝sMa上");
            break;
        }
        const char* s = side_names[side];
        const run_bar_side& bars = m.sides[side];
        if (bars.kind_count < 2) {
            const run_bar_kind kind = bars.kind_count == 1 ? bars.kinds[0] : run_bar_kind{};
            foundation_line("　　　　　sMa%s＝at・本数%s・sFt・j＝%d×%d×%d×%d＝%.2f(kN･m)", s, s,
                            whole(kind.area), kind.count, f, j, r.short_allowable[side]);
        } else {
            foundation_line("　　　　　sMa%s＝at・本数%s・sFt・j＝(%d×%d＋%d×%d)×%d×%d＝%.2f(kN･m)", s, s,
                            whole(bars.kinds[0].area), bars.kinds[0].count,
                            whole(bars.kinds[1].area), bars.kinds[1].count, f, j,
                            r.short_allowable[side]);
        }
    }
    foundation_blank_line();
    foundation_line("　　　　短期最大モーメント：");
    const bool walled = m.run_class == walled_run;
    if (!walled) {
        foundation_line("　　　　　sMmax：最大モーメント、 lM：鉛直荷重時端部モーメント");
        foundation_blank_line();
    }
    foundation_line("　　　　　sM上＝%.2f(kN･m)", r.short_top);
    if (walled)
        foundation_line("　　　　　sM下＝%.2f(kN･m)", r.short_bottom);
    else
        foundation_line("　　　　　sM下＝sMmax＋lM＝%.2f＋%.2f＝%.2f(kN･m)", m.largest_moment,
                        r.end_moment, r.short_bottom);
    foundation_blank_line();
    foundation_line("　　　　検定比：");
    check_line("　　　　　sM上／sMa上＝%.2f／%.2f＝%.2f %s 1.0  　%s", r.short_top,
               r.short_allowable[0], "ワーニング　基礎梁　%s （短期）上端筋応力検定比　　NG");
    check_line("　　　　　sM下／sMa下＝%.2f／%.2f＝%.2f %s 1.0  　%s", r.short_bottom,
               r.short_allowable[1], "ワーニング　基礎梁　%s （短期）下端筋応力検定比　　NG");
}

void run_report::short_term_shear() {
    blank_lines(2);
    foundation_line(m.hooks ? "　　　・せん断補強筋(135°以上のフック付き)" : "　　　・せん断補強筋(フックなし)");
    write_shear_bar_line(m, false, m.shear_pitch);
    foundation_line("　　　　Fc＝%dN/mm2、sFs＝%.2f(N/mm2)", whole(m.Fc), m.sFs);
    foundation_line("　　　　基礎梁：幅 b＝%d(mm)、せい d＝%d(mm)、主筋重心位置 dt＝%d(mm)", whole(m.b),
                    whole(m.D), whole(m.dt));
    foundation_line("　　　　　　　　応力中心距離 j＝(d－dt)×7/8＝%d(mm)", whole(m.j));
    if (m.run_class == mixed_run) {
        load_line(3, 3, m.segment_start, m.segment_end, m.segment_length);
        foundation_blank_line();
        foundation_line("　　　　鉛直荷重時せん断力(kN)（%s～%s）", m.node_name(m.segment_start).c_str(),
                        m.node_name(m.segment_end).c_str());
        foundation_line("　　　　　wl／2＝%.2f×%.2f／2＝%.2f(kN)", m.w, m.segment_length,
                        r.vertical_shear);
    }
    foundation_blank_line();
    bool listed = false;
    for (std::size_t i = 0; i < m.shears.size(); ++i) {
        const run_shear_entry& entry = m.shears[i];
        if (!entry.flag) continue;
        if (!listed) {
            blank_lines(1, true);
            foundation_line("　　　　水平力時せん断力(kN)：");
            if (print) {
                blank_lines(4);
                std::vector<std::pair<int, double>> values;
                std::vector<int> flags;
                for (const run_shear_entry& shear : m.shears) {
                    values.emplace_back(shear.node, shear.shear);
                    flags.push_back(shear.flag);
                }
                const diagram_points points = run_points(m, reserve_figure_lines(diagram_lines));
                draw_shear_steps(points, values_at_nodes(values, flags));
            }
            listed = true;
        }
        foundation_line("　　　　　%s～%s：%.2f", m.node_name(m.node_entries[i].node).c_str(),
                        m.node_name(entry.node).c_str(), entry.shear);
    }
    blank_lines(1, true);
    foundation_blank_line();
    if (m.hooks)
        write_hooked_shear_capacity(m, false, m.shear_pitch, r.pw, r.short_allowable_shear);
    else
        foundation_line("　　　　短期許容せん断耐力：sQa＝b・j・sFs＝%d×%d×%.2f＝%.2f(kN)", whole(m.b),
                        whole(m.j), m.sFs, r.short_allowable_shear);
    if (r.horizontal_shear > least_horizontal_shear) {
        if (m.run_class == walled_run)
            foundation_line("　　　　短期最大せん断力　：sQ＝%.2f(kN)", r.short_shear);
        else
            foundation_line("　　　　短期最大せん断力　：sQ＝%.2f＋%.2f＝%.2f(kN)", r.horizontal_shear,
                            r.vertical_shear, r.short_shear);
    }
    const double ratio = foundation_ratio(r.short_shear, r.short_allowable_shear);
    foundation_line("　　　　検定比　　　　　　：sQ／sQa＝%.2f／%.2f＝%.2f %s 1.0  　%s", r.short_shear,
                    r.short_allowable_shear, ratio, check_sign(ratio), check_verdict(ratio));
    foundation_blank_line();
    foundation_warning(m.run.type, check_fails(ratio), "ワーニング　基礎梁　（短期）せん断力検定比　　NG");
}

void run_report::reinforcement_ratio() {
    const bool enough = r.pw >= least_reinforcement_ratio;
    const double area = rebar_area(m.shear_size);
    foundation_line("　　　　せん断補強筋 %s@%dの鉄筋比", rebar_size_name(m.shear_size), m.shear_pitch);
    if (m.shear_count == 1)
        foundation_line("　　　　検定比：%.1f／(%d×%d)＝%.2f％ %s 0.2％  　%s", area, whole(m.b),
                        m.shear_pitch, r.pw * 100.0, enough ? "≧" : "＜", enough ? "OK" : "NG");
    else
        foundation_line("　　　　検定比：(%.1f×%d)／(%d×%d)＝%.2f％ %s 0.2％  　%s", area,
                        m.shear_count, whole(m.b), m.shear_pitch, r.pw * 100.0, enough ? "≧" : "＜",
                        enough ? "OK" : "NG");
    blank_lines(1, true);
    foundation_warning(m.run.type, !enough,
                       run_warning("ワーニング　基礎梁　%s せん断補強筋の鉄筋比　　NG", m));
}

void run_report::short_term() {
    if (!(m.run_class == walled_run && !m.strip)) blank_lines(2);
    foundation_line("　　《　短　期　》");
    main_bar_lines();
    const int f = whole(m.F);
    foundation_line("　　　　Ft＝%d(N/mm2)、lFt＝%d(N/mm2)、sFt＝%d(N/mm2)", f, whole(m.common_tension),
                    f);
    foundation_line("　　　　底盤幅：B＝%d(mm)", whole(m.B));
    foundation_line("　　　　基礎梁：せい d＝%d(mm)、主筋重心位置 dt＝%d(mm)、応力中心距離 j＝(d－dt)×7/8＝%d(mm)",
                    whole(m.D), whole(m.dt), whole(m.j));
    if (m.run_class == mixed_run) short_term_vertical_moments();
    horizontal_force_lists();
    short_term_bending();
    short_term_shear();
    reinforcement_ratio();
    if (beam_opening_set(*m.first) != nullptr)
        check_opening_main_bars(opening_short_term, m, r.short_top, r.short_bottom);
}

void run_report::write() {
    heading();
    if (m.strip) slab();
    if (m.run_class == walled_run) {
        if (m.strip) check_eccentric_footing_torsion(m, m.run.length);
    } else {
        long_term_bars();
        long_term_allowable_moments();
        long_term_bending();
        long_term_shear();
        if (beam_opening_set(*m.first) != nullptr)
            check_opening_main_bars(opening_long_term, m, r.top_moment, r.bottom_moment);
        if (m.strip) {
            check_crossing_footing_torsion(m, r.allowable_moment[0]);
            check_eccentric_footing_torsion(m, m.span_length);
        }
    }
    if (m.run_class != vertical_run) short_term();
    if (m.run.type == display_type) blank_lines(2);
}

}  // namespace

int check_foundation_beam_run(const foundation_run& run) {
    foundation_run_model model;
    if (build_run_model(run, model) == -1) return -1;
    if (run.type == survey_type || model.first == nullptr || model.set == nullptr) return 1;
    const run_results results = work_out(model);
    run_report(model, results).write();
    return 1;
}
