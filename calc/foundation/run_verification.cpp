// The check of one foundation-beam run worked out, and the warnings of the calculation.
#include "calc/foundation/run_verification.h"

#include "calc/foundation/foundation_ratios.h"
#include "calc/foundation/rebar_tables.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int survey_type = 4;
constexpr double least_horizontal_shear = 0.00001;
constexpr double least_reinforcement_ratio = 0.002;
constexpr int d29_size_number = 7;

// The allowable moment of one side in kNm: count x area x tension gives N, times j in mm gives
// Nmm, and 1e-6 converts. Three bars of 287 mm2 at 200 N/mm2 with j = 500 mm give 86.1 kNm. Long
// term each kind has its own tension; short term all take F.
double side_allowable(const foundation_run_model& m, const run_bar_side& side, bool long_term) {
    double sum = 0.0;
    for (int k = 0; k < side.kind_count; ++k)
        sum += side.kinds[k].count * side.kinds[k].area *
               (long_term ? run_bar_tension(m, side.kinds[k]) : m.F);
    return 1e-6 * sum * m.j;
}

double largest_horizontal_shear(const foundation_run_model& m) {
    double largest = 0.0;
    bool from_segment_end = false;
    for (const run_shear_entry& entry : m.shears) {
        // Once the segment end is met the flag stays set, so the result depends on the order of
        // the entries. With a segment from 2 to 4 and entries for nodes 1 to 6 in order, 2, 4, 5
        // and 6 count while 1 and 3 do not. Walled runs count every entry.
        from_segment_end = from_segment_end || entry.node == m.segment_end;
        if (m.run_class == walled_run || from_segment_end || entry.node == m.segment_start)
            largest = std::max(largest, std::fabs(entry.shear));
    }
    return largest;
}

// The wall of an L footing at the slab's right edge, as the section sketch shows it.
int l_footing_right_edge(const foundation_run_model& m) {
    foundation_grid_rect rect;
    // The index along Y goes before the one along X: for an X run that is the line and then the
    // node, for a Y run the reverse.
    foundation_beam_grid_rect(m.run.direction, m.run.start.level,
                              m.run.direction == 0 ? m.run.line : m.first_node,
                              m.run.direction == 0 ? m.first_node : m.run.line, rect);
    return l_footing_side_swap(1 - m.run.direction, m.run.start.level, rect);
}

slab_check work_out_slab(const foundation_run_model& m) {
    slab_check s;
    s.shape = beam_strip_shape(*m.first);
    // Bar area per metre of footing: bars of 127 mm2 at a pitch of 200 mm give 635 mm2.
    s.at = rebar_area(m.slab_size) * 1000.0 / m.slab_pitch;
    s.eccentricity = std::fabs(m.set->eccentric_distance() * 10.0);
    // Shape 1 projects on one side only, other shapes equally on both. With B = 600 and b = 150
    // that is 450 or 225 mm; for shape 2 an eccentricity of 50 mm raises 225 to 275, the longer
    // side.
    s.cantilever = s.shape == 1 ? m.B - m.b : (m.B - m.b) / 2.0;
    if (s.shape == 2) s.cantilever += s.eccentricity;
    s.j = (m.d - m.dt) * 7.0 / 8.0;
    // This lookup takes the model's indices plus one, while rebar_area and
    // steel_short_term_tension take them unchanged.
    long_term_rebar_tension(m.slab_grade + 1, m.slab_size + 1, s.tension);
    s.short_term_tension = steel_short_term_tension(m.slab_grade);
    s.allowable = 1e-6 * s.at * s.j * s.tension;
    const double t = s.cantilever * 0.001;
    // Cantilever moment under the contact pressure, for one metre of footing: 50 kN/m2 on 0.225 m
    // gives about 1.27 kNm.
    s.moment = m.sigma * t * t / 2.0;
    s.ratio = foundation_ratio(s.moment, s.allowable);
    if (s.shape == 1) s.right_edge = l_footing_right_edge(m);
    s.embedment = foundation_embedment_depth(m.run.first_beam) * 100.0;
    return s;
}

void work_out_long_term(foundation_run_check& r) {
    const foundation_run_model& m = r.model;
    const double l = m.span_length;
    // The top bars take the moment of a simply supported span and the bottom bars that of fixed
    // ends: w = 20 kN/m and l = 4 m give 40 and 26.7 kNm, with a shear of 40 kN.
    r.top_moment = m.w * l * l / 8.0;
    r.bottom_moment = m.w * l * l / 12.0;
    r.shear = m.w * l / 2.0;
    r.top_ratio = foundation_ratio(r.top_moment, r.allowable_moment[0]);
    r.bottom_ratio = foundation_ratio(r.bottom_moment, r.allowable_moment[1]);
    r.shear_ratio = foundation_ratio(r.shear, r.allowable_shear_force);
    // Walled runs keep the ratios above, but their opening and crossing results stay at the
    // defaults; log_run_warnings skips the long-term lines for them.
    if (m.run_class == walled_run) return;
    r.long_term_opening = work_out_opening_main_bars(opening_long_term, m, r.top_moment,
                                                     r.bottom_moment);
    if (m.strip) r.crossing = work_out_crossing_footing_torsion(m, r.allowable_moment[0]);
}

void work_out_short_term(foundation_run_check& r) {
    const foundation_run_model& m = r.model;
    const double ls = m.segment_length;
    r.end_moment = m.w * ls * ls / 12.0;
    // Both end spans of the segment must have a column force at their outer node. The empty test
    // comes first because span() indexes the vector unchecked; segment_end - 1 is the last span,
    // as span k ends at node k + 1.
    r.fixed_ends = m.run_class == mixed_run && !m.spans.empty() &&
                   m.span(m.segment_start).left_code == 2 &&
                   m.span(m.segment_end - 1).right_code == 2;
    // With w = 20 kN/m and ls = 3 m this is 7.5 kNm for fixed ends, else 22.5 kNm.
    r.centre_moment = m.w * ls * ls / (r.fixed_ends ? 24.0 : 8.0);
    const bool walled = m.run_class == walled_run;
    r.short_top = m.largest_moment;
    // Outside walled runs the end moment of the vertical load is added: 30 and 15 kNm give 45 kNm.
    r.short_bottom = walled ? m.largest_moment : m.largest_moment + r.end_moment;
    r.short_top_ratio = foundation_ratio(r.short_top, r.short_allowable[0]);
    r.short_bottom_ratio = foundation_ratio(r.short_bottom, r.short_allowable[1]);
    r.vertical_shear = walled ? 0.0 : m.w * ls / 2.0;
    r.horizontal_shear = largest_horizontal_shear(m);
    r.horizontal_shear_acts = r.horizontal_shear > least_horizontal_shear;
    // The vertical part counts only beside a horizontal shear: 12 and 30 kN give 42 kN, but
    // without horizontal shear the sum is 0, not 30.
    r.short_shear = r.horizontal_shear_acts ? r.horizontal_shear + r.vertical_shear : 0.0;
    r.short_shear_ratio = foundation_ratio(r.short_shear, r.short_allowable_shear);
    r.pw_enough = r.pw >= least_reinforcement_ratio;
    if (m.run_class != vertical_run)
        r.short_term_opening = work_out_opening_main_bars(opening_short_term, m, r.short_top,
                                                          r.short_bottom);
}

// The order matters: the allowable moments and shears must be filled before the long-term and
// short-term steps divide by them, and pw before the allowable shears.
void work_out(foundation_run_check& r) {
    const foundation_run_model& m = r.model;
    if (m.strip) r.slab = work_out_slab(m);
    long_term_rebar_tension(m.main_grade + 1, d29_size_number, r.reduced_tension);
    for (int side = 0; side < 2; ++side) {
        r.allowable_moment[side] = side_allowable(m, m.sides[side], true);
        r.short_allowable[side] = side_allowable(m, m.sides[side], false);
    }
    r.pw = shear_reinforcement_ratio(m, m.shear_pitch);
    r.allowable_shear_force = allowable_shear(m, true, r.pw);
    r.short_allowable_shear = allowable_shear(m, false, r.pw);
    work_out_long_term(r);
    // Walled runs are checked over the whole run length, others over the long-term span.
    if (m.strip)
        r.eccentric = work_out_eccentric_footing_torsion(
            m, m.run_class == walled_run ? m.run.length : m.span_length);
    work_out_short_term(r);
}

// The warning lines of the failed checks, in the order the run's page prints the checks.
void log_run_warnings(const foundation_run_check& r) {
    const foundation_run_model& m = r.model;
    const auto warn = [&m](double ratio, const char* format) {
        foundation_warning(m.run.type, check_fails(ratio), run_warning(format, m));
    };
    if (m.strip) warn(r.slab.ratio, "ワーニング　基礎梁　%s 布基礎底盤補強筋検定比　　NG");
    if (m.run_class != walled_run) {
        warn(r.top_ratio, "ワーニング　基礎梁　%s （長期）上端筋応力検定比　　NG");
        warn(r.bottom_ratio, "ワーニング　基礎梁　%s （長期）下端筋応力検定比　　NG");
        warn(r.shear_ratio, "ワーニング　基礎梁　%s （長期）せん断力検定比　　NG");
        log_opening_bar_warnings(r.long_term_opening, m);
    }
    log_eccentric_torsion_warning(r.eccentric, m);
    // Runs with vertical loads only have no short-term warnings, and their short-term opening bars
    // were not worked out.
    if (m.run_class == vertical_run) return;
    warn(r.short_top_ratio, "ワーニング　基礎梁　%s （短期）上端筋応力検定比　　NG");
    warn(r.short_bottom_ratio, "ワーニング　基礎梁　%s （短期）下端筋応力検定比　　NG");
    foundation_warning(m.run.type, check_fails(r.short_shear_ratio),
                       "ワーニング　基礎梁　（短期）せん断力検定比　　NG");
    foundation_warning(m.run.type, !r.pw_enough,
                       run_warning("ワーニング　基礎梁　%s せん断補強筋の鉄筋比　　NG", m));
    log_opening_bar_warnings(r.short_term_opening, m);
}

}  // namespace

double run_bar_tension(const foundation_run_model& m, const run_bar_kind& kind) {
    // A kind's own tension counts only when the kinds differ and this one is reduced; otherwise
    // the common value holds.
    return m.mixed_tension && kind.reduced ? kind.long_term_tension : m.common_tension;
}

int work_out_foundation_beam_run(const foundation_run& run, foundation_run_check& check) {
    // Clears results left from an earlier run, since several fields are filled only for some run
    // classes.
    check = foundation_run_check{};
    if (build_run_model(run, check.model) == -1) return -1;
    const foundation_run_model& m = check.model;
    // 0 means the model was built but nothing was checked. The null tests must precede work_out,
    // which dereferences both pointers for strip footings.
    if (run.type == survey_type || m.first == nullptr || m.set == nullptr) return 0;
    work_out(check);
    return 1;
}

int check_foundation_beam_run(const foundation_run& run) {
    foundation_run_check check;
    const int worked_out = work_out_foundation_beam_run(run, check);
    // Callers see only -1 or 1: a run that was built but not checked also returns 1, without
    // warnings.
    if (worked_out == -1) return -1;
    if (worked_out == 1) log_run_warnings(check);
    return 1;
}
