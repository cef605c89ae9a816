// Ownership of plan points by transfer members and the boundary step.
#include "roof/boundary_tracer.h"

#include "roof/division_points.h"
#include "roof/roof_geometry.h"
#include "roof/roof_members.h"
#include "roof/roof_store.h"

namespace roof {

namespace {

// Decides which member, and which piece of it, a plan point belongs to, and finds the next point
// on the edge between owned and other points. Ownership comes from a search over the marked
// members, by distance or along the joist direction, and for line members from a second search
// over the pieces in division_segment_list. The boundary step turns a look-ahead point about the
// current one until ownership flips, or pushes a point outwards to the edge. Marks and division
// list are only read here, so both must already fit the plane and member being traced.
constexpr double farthest = 1000000.0;  // mm: the start of the nearest search
constexpr double no_tie = -1000000.0;
constexpr double tie_band = 0.001;  // mm: distances this close count as a tie
constexpr double tie_margin = 0.0000001;
constexpr double probe_length = 4000.0;    // mm along the joist direction
constexpr double member_extension = 0.04;  // mm added at both ends of a member
constexpr double coincident = 1e-13;
constexpr double scan_step = 3.0;  // degrees
constexpr int scan_steps = 60;     // each way
constexpr double refinements[] = {0.3, 0.03, 0.003};
constexpr double shortest_trace_step = 0.5;  // mm
constexpr double push_lengths[] = {10000.0, 1000.0, 100.0, 10.0, 1.0, 0.1, 0.01};
constexpr int push_steps = 19;

// The nearest search over line members and struts; a candidate replaces the best under
// the tie rule, or by its distance along the joist line.
class nearest_search {
public:
    nearest_search(const plane_point& point, int mode, double threshold)
        : point_(point), mode_(mode), threshold_(threshold) {}

    // A line member a-b; without tie values only a clearly nearer one is considered.
    bool offer_line(const plane_point& a, const plane_point& b, bool use_tie) {
        double d = 0.0;
        double u = 0.0;
        project_point_on_segment(a, b, point_, d);
        point_line_distance(a, b, point_, u);
        // A candidate nearer by more than the band wins outright. Within the band it needs use_tie
        // and a u no smaller than the holder's: with best_ 500 and tie_ 200, a d of 500.0005 wins
        // with u 300 and loses with u 100.
        const bool clearly_nearer = best_ - d >= tie_band + tie_margin;
        if (!(d < best_ + tie_band && (clearly_nearer || (use_tie && u >= tie_)))) return false;
        // In a joist mode a member closer than the threshold is still taken by plain distance,
        // whether or not the joist line meets it.
        if (mode_ == 0 || d < threshold_) return take(d, u);
        // The probe serves as a direction, not a limit: because code 2 is accepted below, a
        // crossing off its 4000 mm counts as well.
        const plane_point probe_end = mode_ == 1 ? plane_point{point_.x + probe_length, point_.y}
                                                 : plane_point{point_.x, point_.y + probe_length};
        plane_point crossing;
        const int code =
            intersect_extended_segments(member_extension, point_, probe_end, a, b, crossing);
        // The joist line through the point meets the member (0 on the probe, 2 off it).
        if (code != 0 && code != 2) return false;
        const double along = point_distance_xy(point_, crossing);
        return along < best_ && take(along, u);
    }
    bool offer_strut(const plane_point& position) {
        const double d = point_distance_xy(point_, position);
        // The comparison is strict, so an equally near strut does not displace the present holder.
        if (d >= best_) return false;
        best_ = d;
        return true;
    }

private:
    bool take(double d, double u) {
        best_ = d;
        tie_ = u;
        return true;
    }
    plane_point point_;
    int mode_;
    double threshold_;
    double best_ = farthest;
    double tie_ = no_tie;
};

// The groups share one search object, so a later group has to beat the best of the earlier ones.
// Index and kind are set together, because an index alone does not name a member.
int search_members(const roof_storey& slot, const plane_point& point, int mode, double threshold,
                   int& kind) {
    nearest_search search(point, mode, threshold);
    int found = -1;
    kind = no_member;
    const auto offer_lines = [&](int member_kind) {
        for (int i = 0; i < member_count(slot, member_kind); ++i) {
            if (member_split_mark(slot, member_kind, i) != 1) continue;
            const model_segment m = member_segment(slot, member_kind, i);
            if (search.offer_line(plan_of(m.start), plan_of(m.end), true)) {
                found = i;
                kind = member_kind;
            }
        }
    };
    offer_lines(roof_beam_member);
    if (mode == 0)
        for (int i = 0; i < used_struts(slot); ++i)
            if (strut_split_mark(slot.struts[i]) == 1 &&
                search.offer_strut(plan_of(strut_position(slot.struts[i])))) {
                found = i;
                kind = roof_strut_member;
            }
    offer_lines(support_line_member);
    return found;
}

// Divides by the distance from a to b without a check; next_boundary_point turns coincident points
// away before this is reached.
plane_point ahead_of(const plane_point& a, const plane_point& b, double s) {
    const double length = point_distance_xy(a, b);
    return {b.x + (b.x - a.x) / length * s, b.y + (b.y - a.y) / length * s};
}

plane_point turned(const plane_point& point, const plane_point& centre, double degrees) {
    model_point out;
    rotate_point_deg({point.x, point.y, 0.0}, centre, out, degrees, 1);
    return plan_of(out);
}

// Ownership of the look-ahead point turned about the current boundary point.
class turning_probe {
public:
    turning_probe(const ownership_rule& rule, const traced_segment& segment,
                  const plane_point& centre, const plane_point& ahead)
        : rule_(rule), segment_(segment), centre_(centre), ahead_(ahead) {}
    bool owned(double degrees) const { return owns_point(rule_, segment_, at(degrees)); }
    plane_point at(double degrees) const { return turned(ahead_, centre_, degrees); }
    // Narrows [low, high] in rounds with the given steps: from the low end up to the first
    // angle whose ownership differs from `reference`. Returns the middle of the last range.
    double refine(double low, double high, bool reference, const double* steps, int rounds) const {
        // Each round keeps the one step in which the flip lies. For 30 to 33 degrees with a flip
        // at 31.234, the rounds leave 31.2 to 31.5, then 31.23 to 31.26, then 31.233 to 31.236,
        // and 31.2345 is returned.
        for (int r = 0; r < rounds; ++r) {
            const double step = steps[r];
            double angle = low;
            // The small tolerance keeps rounding from adding a step beyond high. If no flip is
            // met, the last step below high becomes the range.
            while (angle < high - step * 1e-6) {
                angle += step;
                if (owned(angle) != reference) break;
            }
            if (angle > high) angle = high;
            low = angle - step;
            high = angle;
        }
        return (low + high) / 2.0;
    }

private:
    const ownership_rule& rule_;
    const traced_segment& segment_;
    plane_point centre_;
    plane_point ahead_;
};

int scan_step_point(const ownership_rule& rule, const traced_segment& segment, const plane_point& b,
                    const plane_point& ahead, plane_point& out) {
    const turning_probe probe(rule, segment, b, ahead);
    const bool reference = probe.owned(0.0);
    // Both sides are tried at the same turn, growing by 3 degrees up to half a circle, so the
    // smallest change of heading wins and the way straight back comes last.
    for (int k = 1; k <= scan_steps; ++k) {
        const double positive = scan_step * k;
        if (probe.owned(positive) != reference) {
            out = probe.at(probe.refine(positive - scan_step, positive, reference, refinements, 3));
            return 1;
        }
        const double negative = 360.0 - scan_step * k;
        if (probe.owned(negative) != reference) {
            // On this side the low end is the flipped one: for k = 2, 354 differs from the
            // reference and 357 still matches it. As refine works upwards from the low end, it
            // gets the inverted reference.
            out =
                probe.at(probe.refine(negative, negative + scan_step, !reference, refinements, 3));
            return 1;
        }
    }
    return 0;
}

int bisection_step_point(const ownership_rule& rule, const traced_segment& segment,
                         const plane_point& a, const plane_point& b, double s, double angle,
                         plane_point& out) {
    for (;;) {
        const turning_probe probe(rule, segment, b, ahead_of(a, b, s));
        const bool low = probe.owned(-angle);
        // Different ownership at the two angles means that the edge lies between them. Otherwise
        // the look-ahead is halved: from 10 it goes through 5, 2.5, 1.25 and 0.625 to 0.3125, and
        // then the step gives up.
        if (low != probe.owned(angle)) {
            const double quarter = angle / 4.0;
            // An angle of 8 would be searched from -8 to 8 in steps of 2, 0.5 and 0.125.
            const double steps[] = {quarter, quarter / 4.0, quarter / 16.0};
            out = probe.at(probe.refine(-angle, angle, low, steps, 3));
            return 1;
        }
        if (s < shortest_trace_step) return 0;
        s /= 2.0;
    }
}

bool is_member(const ownership_rule& rule, const traced_segment& segment,
               const plane_point& point) {
    int kind = no_member;
    // With the inside check on, a point outside the outline belongs to no member, so the outline
    // itself acts as a boundary. The kind is compared too, since each kind counts its members from
    // 0.
    return nearest_transfer_member(rule, point, kind, true) == segment.index &&
           kind == segment.kind;
}

int start_step_point(const ownership_rule& rule, const traced_segment& segment,
                     const plane_point& b, const plane_point& ahead, plane_point& out) {
    const turning_probe probe(rule, segment, b, ahead);
    plane_point start = ahead;
    // When the look-ahead point is not owned, the circle about b is searched for a point of the
    // member, smallest turns first.
    if (!probe.owned(0.0)) {
        bool found = false;
        for (int k = 1; k <= scan_steps && !found; ++k)
            for (double angle : {scan_step * k, 360.0 - scan_step * k})
                if (is_member(rule, segment, probe.at(angle))) {
                    start = probe.at(angle);
                    found = true;
                    break;
                }
        if (!found) return 0;
    }
    // Outwards along the ray from b through the start, in ever shorter strides, to the last
    // point of the segment's area.
    const double length = point_distance_xy(b, start);
    const plane_point unit{(start.x - b.x) / length, (start.y - b.y) / length};
    bool met_edge = false;
    // A stride that leaves the area steps back once and hands over to the next, ten times shorter.
    // For an edge 2345.675 mm away the start advances to 2000, 2300, 2340, 2345, 2345.6 and
    // finally 2345.67.
    for (double stride : push_lengths) {
        // Reset for each stride, so the return value tells whether the finest stride met the edge.
        met_edge = false;
        for (int i = 1; i <= push_steps; ++i) {
            const plane_point beyond{start.x + unit.x * stride * i, start.y + unit.y * stride * i};
            const bool owned =
                is_member(rule, segment, beyond) &&
                (segment.kind == roof_strut_member ||
                 nearest_division_segment(start, rule.mode, rule.threshold) == segment.division);
            if (!owned) {
                start = {start.x + unit.x * stride * (i - 1), start.y + unit.y * stride * (i - 1)};
                met_edge = true;
                break;
            }
        }
    }
    out = start;
    return met_edge ? 1 : 0;
}

}  // namespace

int nearest_transfer_member(const ownership_rule& rule, const plane_point& point, int& kind,
                            bool inside_check) {
    kind = no_member;
    if (!is_roof_slot(rule.storey)) return -1;
    if (inside_check &&
        locate_point_in_outline_fine(rule.count, rule.outline, point) == located_outside)
        return -1;
    const roof_storey& slot = roof_store[rule.storey];
    const int found = search_members(slot, point, rule.mode, rule.threshold, kind);
    // The second search uses mode 0, so it measures plain distance and also admits struts. In mode
    // 0 it would only repeat the first one.
    if (found < 0 && rule.nearest_fallback && rule.mode != 0)
        return search_members(slot, point, 0, rule.threshold, kind);
    return found;
}

int nearest_division_segment(const plane_point& point, int mode, double threshold) {
    // With no piece or a single one the answer is 0 without a search.
    if (division_segment_list.size() < 2) return 0;
    nearest_search search(point, mode, threshold);
    int found = 0;
    for (size_t k = 0; k < division_segment_list.size(); ++k) {
        const model_segment& segment = division_segment_list[k];
        // Ties are off, so of pieces equally near, as at a shared end, the earlier one keeps the
        // point.
        if (search.offer_line(plan_of(segment.start), plan_of(segment.end), false)) found = int(k);
    }
    return found;
}

bool owns_point(const ownership_rule& rule, const traced_segment& segment,
                const plane_point& point) {
    if (!is_member(rule, segment, point)) return false;
    // A strut is not divided, and the division list may still hold the pieces of a line member, so
    // it is not consulted for struts.
    return segment.kind == roof_strut_member ||
           nearest_division_segment(point, rule.mode, rule.threshold) == segment.division;
}

// Returns 1 with the new point in `out`, 0 when none is found, and -1 when a and b coincide and
// give no heading. angle_mode picks the method: from 0.0001 up it is the half angle of the
// bisection, from 0 up to there it means the scan, and below -99.9999 the outward start. Values in
// between give 0.
int next_boundary_point(const ownership_rule& rule, const traced_segment& segment,
                        const plane_point& a, const plane_point& b, double s, plane_point& out,
                        double angle_mode) {
    if (point_distance_xy(a, b) < coincident) return -1;
    if (angle_mode >= 0.0001) return bisection_step_point(rule, segment, a, b, s, angle_mode, out);
    if (angle_mode >= 0.0) return scan_step_point(rule, segment, b, ahead_of(a, b, s), out);
    if (angle_mode < -99.9999) return start_step_point(rule, segment, b, ahead_of(a, b, s), out);
    return 0;
}

}  // namespace roof
