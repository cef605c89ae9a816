// Torsion of eccentric strip footings: the run's own footing and the crossing footings.
#include "calc/foundation/footing_torsion.h"

#include "calc/foundation/foundation_ratios.h"
#include "calc/foundation/rebar_tables.h"
#include "calc/foundation/run_report_lines.h"
#include "calc/foundation/run_rules.h"
#include "geometry/plane_geometry.h"
#include "output/frame_drawing.h"
#include "output/plan_grid.h"
#include "platform/text.h"

#include <cmath>

namespace {

constexpr int closed_run = 2;
constexpr double least_crossing_moment = 1e-6;

int& along(int direction, foundation_node& node) { return direction == 0 ? node.x : node.y; }
int index_along(int direction, const foundation_node& node) {
    return direction == 0 ? node.x : node.y;
}

foundation_node stored(const foundation_node& node) { return {node.x + 1, node.y + 1, node.level}; }

// Eccentricity of an eccentric footing (mm): half the overhang of an L footing, the set's
// distance of an eccentric T footing.
double footing_eccentricity(foundation_beam_record& beam, int shape) {
    if (shape == 1) return (beam.footing_width() - beam.rising_width()) * 0.5 * 10.0;
    return beam_condition_set(beam)->eccentric_distance() * 10.0;
}

// One attachment place of a crossing footing and its torsion moment.
struct crossing_place {
    bool found = false;
    int shape = 0;
    double moment = 0.0;  // kN·m
    std::string text;     // "X1通り(Y1～Y2)"
};

bool on_node_grid(const foundation_node& node) {
    return node.level >= 0 && node.level < storey_slot_count && node.x >= 0 &&
           node.x < node_grid_size && node.y >= 0 && node.y < node_grid_size;
}

double node_distance(const foundation_node& a, const foundation_node& b) {
    if (!on_node_grid(a) || !on_node_grid(b)) return 0.0;
    const double* p = vkcom.htbl[a.level][a.y][a.x].za;
    const double* q = vkcom.htbl[b.level][b.y][b.x].za;
    return point_distance({p[0], p[1]}, {q[0], q[1]}) * 0.001;
}

// The torsion a crossing run found by the walk hands over, when its footing is eccentric.
crossing_place crossing_moment(int walk_code, const foundation_node& from) {
    crossing_place place;
    crossing_run run;
    if (follow_crossing_run(walk_code, from, run) == 0) return place;
    const int direction = walk_code <= walk_x_higher ? 0 : 1;
    const foundation_node start = to_zero_based_node(run.start);
    const foundation_node end = to_zero_based_node(run.end);
    foundation_beam_record* beam = foundation_beam(real_beam_starting_at(direction, start));
    if (beam == nullptr) return place;
    const int shape = beam_strip_shape(*beam);
    if (shape != 1 && shape != 2) return place;
    const double length = node_distance(start, end);
    const double width = beam->footing_width() * 0.01;
    const double sigma = foundation_ratio(run.load_sum, length * width);
    place.found = true;
    place.shape = shape;
    place.moment = width * sigma * 0.5 * footing_eccentricity(*beam, shape) * length * 0.001;
    const int across = 1 - direction;
    const int line = direction == 0 ? start.y : start.x;
    place.text = platform::format_text("%s通り(%s～%s)", grid_name(across, line).c_str(),
                                       grid_name(direction, index_along(direction, start)).c_str(),
                                       grid_name(direction, index_along(direction, end)).c_str());
    return place;
}

void write_crossing_moment(const char* side, const crossing_place& place) {
    if (place.found && place.moment != 0.0)
        foundation_line("　　　　　Me%s＝%.2f(kN･m) …… %s", side, place.moment, place.text.c_str());
    else
        foundation_line("　　　　　Me%s＝0.00(kN･m)", side);
}

}  // namespace

int follow_crossing_run(int walk_code, const foundation_node& node, crossing_run& run) {
    if (walk_code < walk_x_lower || walk_code > walk_y_lower) return 0;
    const int direction = walk_code <= walk_x_higher ? 0 : 1;
    const int step = walk_code == walk_x_higher || walk_code == walk_y_higher ? 1 : -1;
    const int limit = direction == 0 ? plan_span_count_x : plan_span_count_y;
    foundation_node at = node;
    for (; along(direction, at) >= 0 && along(direction, at) <= limit; along(direction, at) += step) {
        double width = 0.0;
        const int entry = foundation_beam_at_node(rising_wall_width, direction, at.level, at.y,
                                                  at.x, width);
        if (entry <= 0) continue;
        if (dummy_foundation_beam_at_node(direction, at.level, at.y, at.x) != 0 ||
            is_valid_foundation_beam(entry) == 0)
            return 0;
        const run_properties properties = run_properties_of(entry);
        foundation_beam_record* beam = foundation_beam(entry);
        run.load_sum = run_beam_load(entry);
        const foundation_node first_end{beam->start_x - 1, beam->start_y - 1, at.level};
        const foundation_node last_end{beam->end_x - 1, beam->end_y - 1, at.level};
        (step > 0 ? run.start : run.end) = stored(step > 0 ? first_end : last_end);
        foundation_node far = step > 0 ? last_end : first_end;
        for (;;) {
            const int next = step > 0 ? real_beam_starting_at(direction, far)
                                      : real_beam_ending_at(direction, far);
            foundation_node beyond = far;
            if (next != 0) {
                const foundation_beam_record* following = foundation_beam(next);
                beyond = step > 0
                             ? foundation_node{following->end_x - 1, following->end_y - 1, at.level}
                             : foundation_node{following->start_x - 1, following->start_y - 1,
                                               at.level};
            }
            // A beam that does not lead on along the walk (a damaged record) closes the run too.
            const bool leads_on = (along(direction, beyond) - along(direction, far)) * step > 0;
            if (beam_meets_node(1 - direction, far) || next == 0 || !leads_on ||
                !same_run_properties(properties, run_properties_of(next))) {
                (step > 0 ? run.end : run.start) = stored(far);
                return closed_run;
            }
            run.load_sum += run_beam_load(next);
            far = beyond;
        }
    }
    return 0;
}

int check_eccentric_footing_torsion(const foundation_run_model& m, double shear_span) {
    foundation_beam_record& beam = *m.first;
    const int shape = beam_strip_shape(beam);
    if (shape == 0) return 0;
    const double B = m.B * 0.001;
    const double sigma = foundation_ratio(run_beam_load(m.run.first_beam), B * beam.length());
    const double e = footing_eccentricity(beam, shape);
    const double shear = shear_span * B * sigma / 2.0;
    const double pitch = m.set->shear_bar_pitch();
    const double pw = shear_reinforcement_ratio(m, pitch);
    const double allowable_shear_force = allowable_shear(m, true, pw);
    const double moment = m.run.length * sigma * 0.5 * B * e * 0.001;
    const double allowable_moment = (1.15 / 3.0) * m.b * m.b * (m.D * 0.001) * m.lFs * 0.001;
    const double moment_ratio = foundation_ratio(moment, allowable_moment);
    const double shear_ratio = foundation_ratio(shear, allowable_shear_force);
    const double combined = moment_ratio * moment_ratio + shear_ratio * shear_ratio;

    foundation_blank_line();
    foundation_blank_line();
    foundation_line("　　　・偏心布基礎のねじりモーメントに対する検討");
    foundation_line("　　　　基礎せい D＝%.2f(m)、底盤幅 B＝%.2f(m)、基礎梁幅 b＝%d(mm)、基礎長さ L＝%.2f(m)",
                    m.D * 0.001, B, whole(m.b), m.run.length);
    if (shape == 1)
        foundation_line("　　　　偏心距離 e＝(B－b)／2＝%d(mm)", whole(e));
    else
        foundation_line("　　　　偏心距離 e＝%d(mm)", whole(e));
    if (m.hooks) {
        foundation_line("　　　　接地圧 бe＝%.2f(kN/m2)", sigma);
        foundation_line("　　　　lFs＝%.2f(N/mm2)、lFt＝%.2f(N/mm2)", m.lFs,
                        long_term_shear_bar_tension(m));
        foundation_line("　　　　長期せん断力 lQ＝%.2f(kN)", shear);
        write_hooked_shear_capacity(m, true, pitch, pw, allowable_shear_force);
    } else {
        foundation_line("　　　　接地圧 бe＝%.2f(kN/m2)、lFs＝%.2f(N/mm2)", sigma, m.lFs);
        foundation_line("　　　　長期せん断力 lQ＝%.2f(kN)、長期許容せん断耐力：lQa＝b・j・lFs＝%d×%d×%.2f＝%.2f(kN)",
                        shear, whole(m.b), whole(m.j), m.lFs, allowable_shear_force);
    }
    foundation_blank_line();
    foundation_line("　　　　ねじりモーメント：");
    foundation_line("　　　　　Me＝1／2・бe・B・e・L＝1／2×%.2f×%.2f×%d×%.2f＝%.2f(kN･m)", sigma, B,
                    whole(e), m.run.length, moment);
    foundation_blank_line();
    foundation_line("　　　　長期許容ねじりモーメント：");
    foundation_line("　　　　　lMea＝1.15／3・b~2・D・lFs＝1.15／3×%d~2×%.2f×%.2f＝%.2f(kN･m)",
                    whole(m.b), m.D * 0.001, m.lFs, allowable_moment);
    foundation_blank_line();
    foundation_line("　　　　ねじりモーメントとせん断力の複合応力に対する検定：");
    foundation_line("　　　　　(Me／lMea)~2＋(lQ／lQa)~2＝(%.2f／%.2f)~2＋(%.2f／%.2f)~2＝%.2f %s 1.0　　%s",
                    moment, allowable_moment, shear, allowable_shear_force, combined,
                    check_sign(combined), check_verdict(combined));
    foundation_blank_line();
    foundation_warning(
        m.run.type, check_fails(combined),
        run_warning("ワーニング　基礎梁　%s （長期）ねじりモーメントとせん断力の複合応力に対する検定　　NG", m));
    return 0;
}

void check_crossing_footing_torsion(const foundation_run_model& m, double top_allowable) {
    const int d = m.run.direction;
    const foundation_node start = to_zero_based_node(m.run.start);
    const foundation_node end = to_zero_based_node(m.run.end);
    // Below (X run) or left of (Y run) a node: one index lower across the run.
    const auto before = [d](foundation_node node) {
        along(1 - d, node) -= 1;
        return node;
    };
    const int towards_lower = d == 0 ? walk_y_lower : walk_x_lower;
    const int towards_higher = d == 0 ? walk_y_higher : walk_x_higher;
    crossing_place places[4];
    if (d == 0) {
        places[0] = crossing_moment(towards_lower, before(start));
        places[1] = crossing_moment(towards_higher, start);
        places[2] = crossing_moment(towards_lower, before(end));
        places[3] = crossing_moment(towards_higher, end);
    } else {
        places[0] = crossing_moment(towards_higher, start);
        places[1] = crossing_moment(towards_lower, before(start));
        places[2] = crossing_moment(towards_higher, end);
        places[3] = crossing_moment(towards_lower, before(end));
    }
    // At the run's end the moments turn; an L footing there turns once more unless the run's
    // line goes on past the end without a dummy across it.
    const bool line_goes_on = real_beam_starting_at(d, end) != 0;
    const bool dummy_across = dummy_foundation_beam_at_node(1 - d, end.level, end.y, end.x) != 0;
    for (int k = 2; k < 4; ++k) {
        places[k].moment = -places[k].moment;
        if (places[k].shape == 1 && (!line_goes_on || dummy_across))
            places[k].moment = -places[k].moment;
    }
    bool any = false;
    for (const crossing_place& place : places) any = any || place.found;
    if (!any) return;
    const double start_sum = places[0].moment + places[1].moment;
    const double end_sum = places[2].moment + places[3].moment;
    const int pair = std::fabs(start_sum) > std::fabs(end_sum) ? 0 : 2;
    const crossing_place& right = places[pair];
    const crossing_place& left = places[pair + 1];
    const double total = std::fabs(right.moment + left.moment);
    const double ratio = foundation_ratio(total, top_allowable);

    foundation_blank_line();
    foundation_line("　　　・ねじりモーメントによる直交基礎梁の主筋の検定");
    foundation_line("　　　　左右に取り付く偏心布基礎のねじりモーメント：");
    write_crossing_moment("右", right);
    write_crossing_moment("左", left);
    foundation_blank_line();
    foundation_line("　　　　ねじりモーメントによる主筋の検定：");
    foundation_line("　　　　　上端筋の長期許容曲げモーメント＝%.2f(kN･m)", top_allowable);
    foundation_blank_line();
    foundation_line("　　　　　Me右＋Me左＝%.2f%s%.2f＝%.2f %s %.2f　　%s", right.moment,
                    left.moment > least_crossing_moment ? "＋" : "－", std::fabs(left.moment),
                    total, check_fails(ratio) ? "＞" : "≦", top_allowable, check_verdict(ratio));
}
