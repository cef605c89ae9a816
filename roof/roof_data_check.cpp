// The roof data check: thirteen checks, each over every named storey slot in turn, then the
// summary. The message texts are padded so that the severity stands in one column.
#include "roof/roof_data_check.h"

#include "platform/text.h"
#include "roof/roof_dialogs.h"
#include "roof/roof_editor_form.h"
#include "roof/roof_editor_state.h"
#include "roof/roof_geometry.h"
#include "roof/roof_plan.h"
#include "roof/roof_store.h"

#include <cmath>
#include <functional>

namespace roof {

namespace {

constexpr double spot_distance = 1.0;              // mm: vertices closer than this are one spot
constexpr double flatness_limit = 50.0;            // mm off the plane of the first vertices
constexpr double smallest_measure = 0.0001;        // mm or mm2: a length or area below is zero
constexpr double area_difference_limit = 10000.0;  // mm2
constexpr double reference_area = 0.001;           // mm2
constexpr double mm2_to_m2 = 0.000001;
constexpr double checked_plan_length = 6.0;  // mm: shorter members lead no crossing pair
constexpr double overlap_shortening = 3.0;   // mm taken off each end before the overlap test
constexpr double extent_margin = 0.5;        // mm

// The texts of one kind of outline (roof planes or load polygons).
struct outline_texts {
    const char* line_like;
    const char* point_like;
    const char* not_planar;
    const char* unknown_flatness;
    const char* area_zero;
    const char* area_invalid;
    const char* plan_area_zero;
    const char* plan_area_invalid;
    const char* edges_cross;
    const char* overlap;
};

// Filled by position, so the order of the strings must follow the fields of outline_texts; the
// same holds for polygon_texts below.
const outline_texts plane_texts = {
    "(屋根)    平面性チェック 線状のデータ        (警告)",
    "(屋根)    平面性チェック 点状のデータ        (警告)",
    "(屋根)    平面性チェック 平面でないデータ    (警告)",
    "(屋根)    平面性チェック 不明なエラー        (警告)",
    "(屋根)    面積チェック   面積０です          (警告)",
    "(屋根)    面積チェック   面積が不正          (不正)",
    "(屋根)    面積チェック   面積(XY平面)０です  (警告)",
    "(屋根)    面積チェック   面積(XY平面)が不正  (不正)",
    "(屋根)    多角形チェック 辺が交わる(XY平面)  (不正)",
    "(屋根)    重なりチェック 重なりあり(XY平面)  (確認)",
};

const outline_texts polygon_texts = {
    "(荷重)    平面性チェック 線状のデータ        (警告)",
    "(荷重)    平面性チェック 点状のデータ        (警告)",
    "(荷重)    平面性チェック 平面でないデータ    (警告)",
    "(荷重)    平面性チェック 不明なエラー        (警告)",
    "(荷重)    面積チェック   面積０です          (警告)",
    "(荷重)    面積チェック   面積が不正          (不正)",
    "(荷重)    面積チェック   面積(XY平面)０です  (警告)",
    "(荷重)    面積チェック   面積(XY平面)が不正  (不正)",
    "(荷重)    多角形チェック 辺が交わる(XY平面)  (不正)",
    "(荷重)    重なりチェック 重なりあり(XY平面)  (確認)",
};

// The texts of one kind of linear member (roof beams or support lines).
struct member_texts {
    const char* length_zero;
    const char* length_invalid;
    const char* plan_length_zero;
    const char* plan_length_invalid;
    const char* overlap;
};

const member_texts beam_texts = {
    "(屋根梁)  長さチェック   長さ０です          (警告)",
    "(屋根梁)  長さチェック   長さが不正          (不正)",
    "(屋根梁)  長さチェック   長さ(XY平面)０です  (警告)",
    "(屋根梁)  長さチェック   長さ(XY平面)が不正  (不正)",
    "(屋根梁)  重なりチェック 重なりあり(XY平面)  (確認)",
};

// The null texts switch off the 3D length test for support lines: check_lengths looks at
// length_zero before testing, so only the plan length is judged.
const member_texts support_texts = {
    nullptr,
    nullptr,
    "(支持線)  長さチェック   長さ(XY平面)０です  (警告)",
    "(支持線)  長さチェック   長さ(XY平面)が不正  (不正)",
    "(支持線)  重なりチェック 重なりあり(XY平面)  (確認)",
};

const char* const plan_area_differs = "(荷重)    屋根の面積(㎡)と異なる(XY平面)     (確認)";
const char* const true_area_differs = "(荷重)    屋根の面積(㎡)と異なる(3D座標)     (確認)";
const char* const plan_area_reference = "(荷重)    屋根と荷重の面積(㎡)(XY平面)    　 (参考)";
const char* const true_area_reference = "(荷重)    屋根と荷重の面積(㎡)(3D座標)     　(参考)";
const char* const unallocated = "(荷重)    割当チェック   割当先が無い        (確認)";
const char* const struts_on_one_spot = "(小屋束)  重なりチェック 同一点に他データ    (不正)";
const char* const strut_distance_invalid = "(小屋束)  重なりチェック 距離算出不正        (不正)";
const char* const beam_crosses_beam = "(屋根梁)  交わりチェック 屋根梁と交わる      (確認)";
const char* const beam_crosses_support = "(屋根梁)  交わりチェック 支持線と交わる      (確認)";
const char* const load_off_roof = "(荷重)    屋根と重ならない荷重(XY平面)       (確認)";
const char* const load_overhangs = "(荷重)    屋根をはみ出る荷重(XY平面)         (確認)";
const char* const load_straddles = "(荷重)    屋根をまたぐ荷重(XY平面)           (確認)";

// The findings so far and how many of them count.
class check_report {
public:
    // Prints the storey's name, its 0-based slot and the data number. Callers pass data numbers
    // counted from 1, so they add 1 to the table index.
    void item(const char* text, int s, int number) {
        add(platform::format_text("%s [%s]階(%d) ﾃﾞｰﾀNo[%d]", text, label(s), s, number));
    }
    void pair(const char* text, int s, int first, int second) {
        add(platform::format_text("%s [%s]階(%d) ﾃﾞｰﾀNo[%d][%d]", text, label(s), s, first,
                                  second));
    }
    // Areas in mm2, written in m2; reference lines do not count.
    void areas(const char* text, int s, double load, double roof, bool counted = true) {
        // Appends directly rather than through add, so that the count can be left alone. 12340000
        // mm2 is written as 12.34.
        lines_.push_back(platform::format_text("%s [%s]階(%d) 荷[%.2f]屋[%.2f]", text, label(s), s,
                                               load * mm2_to_m2, roof * mm2_to_m2));
        if (counted) ++count_;
    }
    // Moves the lines out, so a report can be finished only once, after the last check.
    std::vector<std::string> finish() {
        // The summary line is not counted itself. Reference areas may stand above the line saying
        // that there are no messages.
        lines_.push_back(count_ > 0 ? platform::format_text(" %d個のメッセージがあります", count_)
                                    : std::string("メッセージはありません"));
        return std::move(lines_);
    }

private:
    void add(std::string line) {
        lines_.push_back(std::move(line));
        ++count_;
    }
    // Slot s carries the storey-list entry counted from the bottom of the named slots.
    static const char* label(int s) {
        // With four entries in the list, slot 0 takes names[2] and slot 2 takes names[0]; the last
        // entry, names[3], belongs to no slot. The slot must be at most the list size less 2, or
        // the unsigned index runs out of the list; for_each_storey keeps to that.
        const std::vector<std::string>& names = editor.storey_names;
        return names[names.size() - s - 2].c_str();
    }

    std::vector<std::string> lines_;
    int count_ = 0;
};

// Runs the check over every named storey slot, lowest first.
void for_each_storey(const std::function<void(int, const roof_storey&)>& check) {
    // The size is cast before 1 is taken off, so an empty list gives -1 and no round of the loop
    // instead of a huge unsigned number.
    const int named = static_cast<int>(editor.storey_names.size()) - 1;
    for (int s = 0; s < named; ++s)
        if (is_roof_slot(s)) check(s, roof_store[s]);
}

// State 0 marks a polygon in use; entries with any other state are passed over by the checks.
bool polygon_in_use(const roof_storey& slot, int k) {
    return polygon_state(slot.load_polygons[k]) == 0;
}

// Offers the outline of every roof plane of the slot (its 0-based index).
void for_each_plane(const roof_storey& slot,
                    const std::function<void(int, const roof_outline&)>& visit) {
    // One outline object is refilled for each plane, so a visitor that wants to keep an outline
    // must copy it, as outlines_of does.
    roof_outline outline;
    for (int k = 0; k < used_planes(slot); ++k) {
        copy_outline(slot.planes[k], outline);
        visit(k, outline);
    }
}

// The same for every load polygon in use.
void for_each_polygon(const roof_storey& slot,
                      const std::function<void(int, const roof_outline&)>& visit) {
    roof_outline outline;
    for (int k = 0; k < used_load_polygon_slots(slot); ++k) {
        // Skipped entries still advance k, so the visitor gets the table index and reported
        // numbers match the table even with gaps in it.
        if (!polygon_in_use(slot, k)) continue;
        copy_outline(slot.load_polygons[k], outline);
        visit(k, outline);
    }
}

using outline_visitor = void (*)(const roof_storey&,
                                 const std::function<void(int, const roof_outline&)>&);

// A length or area that is not a clear positive value: zero above -0.0001, else invalid
// (a value that is not a number included).
void test_measure(check_report& report, double value, const char* zero_text,
                  const char* invalid_text, int s, int number) {
    // 0.00005 is reported as zero and -5 as invalid. The test is written as >= with an early
    // return because NaN fails both comparisons and so falls through to the invalid text; asking
    // for values below the limit instead would let it pass unreported.
    if (value >= smallest_measure) return;
    report.item(value > -smallest_measure ? zero_text : invalid_text, s, number);
}

// The visitor parameter decides whether planes or load polygons are checked, and it must be paired
// with the texts of the same kind.
void check_flatness(check_report& report, outline_visitor outlines, const outline_texts& texts) {
    for_each_storey([&](int s, const roof_storey& slot) {
        outlines(slot, [&](int k, const roof_outline& outline) {
            const int result = check_plane_flatness(outline.count, outline.points);
            if (result == 0) return;
            // Maps the result codes of check_plane_flatness: -2 for vertices in one line, -1 for
            // vertices on one spot, 1 for a vertex too far off the plane.
            const char* text = result == -2   ? texts.line_like
                               : result == -1 ? texts.point_like
                               : result == 1  ? texts.not_planar
                                              : texts.unknown_flatness;
            report.item(text, s, k + 1);
        });
    });
}

void check_areas(check_report& report, outline_visitor outlines, const outline_texts& texts) {
    for_each_storey([&](int s, const roof_storey& slot) {
        outlines(slot, [&](int k, const roof_outline& outline) {
            double true_area = 0.0, plan_area = 0.0;
            polygon_areas(outline.count, outline.points, true_area, plan_area);
            // The two areas are tested separately, so one outline can give two lines. An upright
            // outline has a true area but no plan area and gets only the plan warning.
            test_measure(report, true_area, texts.area_zero, texts.area_invalid, s, k + 1);
            test_measure(report, plan_area, texts.plan_area_zero, texts.plan_area_invalid, s,
                         k + 1);
        });
    });
}

struct area_sums {
    double true_area = 0.0;
    double plan_area = 0.0;
};

// Adds up the outlines one by one without regard to overlaps, so a region covered by two planes
// counts twice.
area_sums sum_areas(const roof_storey& slot, outline_visitor outlines) {
    area_sums sums;
    outlines(slot, [&sums](int, const roof_outline& outline) {
        double true_area = 0.0, plan_area = 0.0;
        polygon_areas(outline.count, outline.points, true_area, plan_area);
        sums.true_area += true_area;
        sums.plan_area += plan_area;
    });
    return sums;
}

void check_area_sums(check_report& report) {
    for_each_storey([&](int s, const roof_storey& slot) {
        const area_sums roof = sum_areas(slot, for_each_plane);
        const area_sums load = sum_areas(slot, for_each_polygon);
        // The limit of 10000 mm2 is 0.01 m2, the last decimal that the line shows. A load of 50.00
        // m2 on a roof of 50.02 m2 is reported; a difference of 0.005 m2 is not.
        if (std::fabs(load.plan_area - roof.plan_area) > area_difference_limit)
            report.areas(plan_area_differs, s, load.plan_area, roof.plan_area);
        if (std::fabs(load.true_area - roof.true_area) > area_difference_limit)
            report.areas(true_area_differs, s, load.true_area, roof.true_area);
        // The reference lines are written even where the areas agree, as long as either side has
        // some area; a storey without planes and loads gets none.
        if (load.plan_area > reference_area || roof.plan_area > reference_area)
            report.areas(plan_area_reference, s, load.plan_area, roof.plan_area, false);
        if (load.true_area > reference_area || roof.true_area > reference_area)
            report.areas(true_area_reference, s, load.true_area, roof.true_area, false);
    });
}

void check_allocation(check_report& report) {
    for_each_storey([&](int s, const roof_storey& slot) {
        for_each_polygon(slot, [&](int k, const roof_outline&) {
            // The carrier search takes the polygon number counted from 1, hence k + 1; kind 0
            // means that nothing carries the load.
            if (find_load_carrier(s, k + 1).kind == 0) report.item(unallocated, s, k + 1);
        });
    });
}

model_segment beam_segment(const roof_beam& beam) {
    return {beam_start(beam), beam_end(beam)};
}
model_segment support_segment(const support_line& line) {
    return {support_start(line), support_end(line)};
}

// The members of a slot as segments: roof beams or support lines.
using member_segments = std::vector<model_segment> (*)(const roof_storey&);

// Segments keep the table order with nothing left out, so position i in the result is data number
// i + 1. The checks below rely on this for their reports.
std::vector<model_segment> beams_of(const roof_storey& slot) {
    std::vector<model_segment> segments;
    for (int k = 0; k < used_beams(slot); ++k) segments.push_back(beam_segment(slot.beams[k]));
    return segments;
}

std::vector<model_segment> supports_of(const roof_storey& slot) {
    std::vector<model_segment> segments;
    for (int k = 0; k < used_support_lines(slot); ++k)
        segments.push_back(support_segment(slot.support_lines[k]));
    return segments;
}

double plan_length(const model_segment& segment) {
    double length = 0.0, plan = 0.0;
    segment_lengths(segment.start, segment.end, length, plan);
    return plan;
}

void check_lengths(check_report& report, member_segments members, const member_texts& texts) {
    for_each_storey([&](int s, const roof_storey& slot) {
        const std::vector<model_segment> segments = members(slot);
        for (size_t k = 0; k < segments.size(); ++k) {
            double length = 0.0, plan = 0.0;
            segment_lengths(segments[k].start, segments[k].end, length, plan);
            const int number = static_cast<int>(k) + 1;
            // Only the first of the two 3D texts is tested for null, so a text table must give
            // both or neither.
            if (texts.length_zero)
                test_measure(report, length, texts.length_zero, texts.length_invalid, s, number);
            test_measure(report, plan, texts.plan_length_zero, texts.plan_length_invalid, s,
                         number);
        }
    });
}

void check_strut_spots(check_report& report) {
    for_each_storey([&](int s, const roof_storey& slot) {
        const int struts = used_struts(slot);
        // Each pair is tested once and the later strut is the one reported. Three struts on one
        // spot give the pairs 1-2, 1-3 and 2-3, and so the numbers 2, 3 and 3.
        for (int i = 0; i < struts; ++i)
            for (int j = i + 1; j < struts; ++j) {
                const model_point a = strut_position(slot.struts[i]);
                const model_point b = strut_position(slot.struts[j]);
                double d = 0.0;
                // Measured in plan, so struts standing one above the other are on the same spot
                // whatever their heights.
                distance_between({a.x, a.y}, {b.x, b.y}, d);
                // Same shape as test_measure: a NaN distance is not skipped here and ends with the
                // invalid text.
                if (d >= smallest_measure) continue;
                report.item(d > -smallest_measure ? struts_on_one_spot : strut_distance_invalid, s,
                            j + 1);
            }
    });
}

void check_self_crossing(check_report& report, outline_visitor outlines,
                         const outline_texts& texts) {
    for_each_storey([&](int s, const roof_storey& slot) {
        outlines(slot, [&](int item, const roof_outline& outline) {
            const int n = outline.count;
            // Edge k runs from vertex k to k + 1 and is tested against every later edge. The
            // modulo gives the closing edge from the last vertex to the first, so a quadrilateral
            // has 6 pairs. Each crossing pair adds its own line, and one outline may be reported
            // several times.
            for (int k = 0; k + 1 < n; ++k)
                for (int m = k + 1; m < n; ++m) {
                    const model_segment edge{outline.points[k], outline.points[k + 1]};
                    const model_segment later{outline.points[m], outline.points[(m + 1) % n]};
                    if (segments_cross(edge, later)) report.item(texts.edges_cross, s, item + 1);
                }
        });
    });
}

// Roof beams of a clear plan length against the members of the slot that cross them: the
// later roof beams, or every support line.
void check_beam_crossings(check_report& report, member_segments others, const char* text) {
    for_each_storey([&](int s, const roof_storey& slot) {
        const std::vector<model_segment> beams = beams_of(slot);
        const std::vector<model_segment> crossed = others(slot);
        // Among roof beams only later ones are tried, which keeps a beam from being tested against
        // itself and a pair from being reported twice: beams 3 and 5 appear as [3][5] only.
        // Support lines are another table and are tried from the first.
        const bool later_only = others == beams_of;
        for (size_t i = 0; i < beams.size(); ++i) {
            // Only the leading beam must reach 6 mm in plan; the member it is tested against may
            // be shorter.
            if (plan_length(beams[i]) < checked_plan_length) continue;
            for (size_t j = later_only ? i + 1 : 0; j < crossed.size(); ++j)
                if (segments_cross(beams[i], crossed[j]))
                    report.pair(text, s, int(i) + 1, int(j) + 1);
        }
    });
}

// The plan of the segment with 3 mm taken off each end, at height 0.
model_segment shortened_plan(const model_segment& segment) {
    // A member from 0 to 1000 becomes 3 to 997, so members that merely meet end to end do not
    // count as overlapping. Both cuts are measured on the original ends. Callers pass only members
    // of at least 6 mm in plan, so that the two cuts do not pass each other.
    const plane_point a{segment.start.x, segment.start.y};
    const plane_point b{segment.end.x, segment.end.y};
    plane_point start = a, end = b;
    point_at_distance(a, b, overlap_shortening, start);
    point_at_distance(b, a, overlap_shortening, end);
    return {{start.x, start.y, 0.0}, {end.x, end.y, 0.0}};
}

// Whether the extent [first_min, first_max] widened by 0.5 holds an end of the second one.
bool extent_holds_an_end(double first_min, double first_max, double second_min, double second_max) {
    // The comparisons are strict around the widened extent: 0 to 1000 holds 1000.4 but not 1000.5.
    const auto holds = [&](double value) {
        return first_min - extent_margin < value && first_max + extent_margin > value;
    };
    return holds(second_min) || holds(second_max);
}

bool members_overlap(const model_segment& first, const model_segment& second) {
    const model_segment a = shortened_plan(first);
    const model_segment b = shortened_plan(second);
    const int relation = relate_segments(a, b);
    if (relation == 1 || relation == 2 || relation == 5) return true;
    // Relations 1, 2 and 5 settle the overlap at once. Relation 3 alone needs the extents to
    // decide, and the rest are no overlap.
    if (relation != 3) return false;
    // Both x and y must agree. The margin matters for members parallel to an axis: their extent
    // across it has no width, and strict comparisons without the margin could never hold there.
    return extent_holds_an_end(std::min(a.start.x, a.end.x), std::max(a.start.x, a.end.x),
                               std::min(b.start.x, b.end.x), std::max(b.start.x, b.end.x)) &&
           extent_holds_an_end(std::min(a.start.y, a.end.y), std::max(a.start.y, a.end.y),
                               std::min(b.start.y, b.end.y), std::max(b.start.y, b.end.y));
}

void check_member_overlaps(check_report& report, member_segments members,
                           const member_texts& texts) {
    for_each_storey([&](int s, const roof_storey& slot) {
        const std::vector<model_segment> segments = members(slot);
        for (size_t i = 0; i < segments.size(); ++i) {
            if (plan_length(segments[i]) < checked_plan_length) continue;
            for (size_t j = i + 1; j < segments.size(); ++j)
                if (plan_length(segments[j]) >= checked_plan_length &&
                    members_overlap(segments[i], segments[j]))
                    report.pair(texts.overlap, s, int(i) + 1, int(j) + 1);
        }
    });
}

// The outlines of a slot with their 0-based indices.
std::vector<std::pair<int, roof_outline>> outlines_of(const roof_storey& slot,
                                                      outline_visitor outlines) {
    // Holds copies, because the visitor reuses its outline. The table index is kept beside each
    // one since unused polygons are skipped: with entries 0 and 2 in use, an overlap is reported
    // as [1][3], not [1][2].
    std::vector<std::pair<int, roof_outline>> found;
    outlines(slot, [&found](int k, const roof_outline& outline) { found.push_back({k, outline}); });
    return found;
}

void check_outline_overlaps(check_report& report, outline_visitor outlines,
                            const outline_texts& texts) {
    for_each_storey([&](int s, const roof_storey& slot) {
        const auto found = outlines_of(slot, outlines);
        for (size_t i = 0; i < found.size(); ++i)
            for (size_t j = i + 1; j < found.size(); ++j) {
                const roof_outline& a = found[i].second;
                const roof_outline& b = found[j].second;
                // Any relation other than 0 counts, whether the outlines overlap in part or one
                // lies within the other.
                if (polygon_relation(a.count, a.points, b.count, b.points) != 0)
                    report.pair(texts.overlap, s, found[i].first + 1, found[j].first + 1);
            }
    });
}

void check_loads_on_roof(check_report& report) {
    for_each_storey([&](int s, const roof_storey& slot) {
        const auto planes = outlines_of(slot, for_each_plane);
        for_each_polygon(slot, [&](int k, const roof_outline& load) {
            // Counts over all planes of the storey how this load meets them. A relation other than
            // 0, 1 and 3 raises only touching, and a load with nothing but such relations gets no
            // message.
            int touching = 0, partial = 0, plane_inside = 0;
            for (const auto& [index, plane] : planes) {
                const int relation =
                    polygon_relation(load.count, load.points, plane.count, plane.points);
                if (relation != 0) ++touching;
                if (relation == 1) ++partial;
                if (relation == 3) ++plane_inside;
            }
            // At most one message for each load, and the order decides which. Two partly covered
            // planes with none inside give the straddling text; two partly covered planes with one
            // inside give the overhanging text, because a count of exactly 1 is tested first.
            if (touching == 0)
                report.item(load_off_roof, s, k + 1);
            else if (plane_inside == 1 || partial == 1)
                report.item(load_overhangs, s, k + 1);
            else if (plane_inside >= 2 || partial >= 2)
                report.item(load_straddles, s, k + 1);
        });
    });
}

}  // namespace

// Finds three vertices that span a plane and measures every vertex against it. The searches for
// the second and third vertex keep the triangle from collapsing to a spot or a line, which would
// leave the plane undefined.
int check_plane_flatness(int n, const model_point* points) {
    if (n < 1) return -1;
    const model_point& first = points[0];
    const auto distance = [](const model_point& a, const model_point& b) {
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                         (a.z - b.z) * (a.z - b.z));
    };
    // Skips vertices within 1 mm of the first, measured in 3D. If none lies farther away, the
    // outline is a single spot and the result is -1; this also covers a lone vertex.
    int second = 1;
    while (second < n && distance(points[second], first) <= spot_distance) ++second;
    if (second >= n) return -1;
    // Looks for the first vertex whose segment from the second has relation 0 to the segment from
    // the first to the second. Running out of vertices means that they line up, and gives -2.
    int third = second + 1;
    while (third < n &&
           relate_segments({first, points[second]}, {points[second], points[third]}) != 0)
        ++third;
    if (third >= n) return -2;
    const model_point triangle[3] = {first, points[second], points[third]};
    // The distance to the foot on the plane is the vertex's offset from it. The first offset above
    // 50 mm ends the search, so an outline is reported once however many vertices are off. An
    // offset of 40 mm still passes as flat.
    for (int k = 0; k < n; ++k) {
        model_point foot;
        project_point_on_plane(triangle, points[k], foot);
        if (distance(points[k], foot) > flatness_limit) return 1;
    }
    return 0;
}

// The order of the calls is the order of the lines shown. A check that serves two kinds of data
// runs once for each, with the visitor or member list and the texts of that kind passed together.
// The summary must come last, since it counts what was added before it.
std::vector<std::string> roof_data_check_lines() {
    check_report report;
    check_flatness(report, for_each_plane, plane_texts);
    check_flatness(report, for_each_polygon, polygon_texts);
    check_areas(report, for_each_plane, plane_texts);
    check_areas(report, for_each_polygon, polygon_texts);
    check_area_sums(report);
    check_allocation(report);
    check_lengths(report, beams_of, beam_texts);
    check_lengths(report, supports_of, support_texts);
    check_strut_spots(report);
    check_self_crossing(report, for_each_plane, plane_texts);
    check_self_crossing(report, for_each_polygon, polygon_texts);
    check_beam_crossings(report, beams_of, beam_crosses_beam);
    check_beam_crossings(report, supports_of, beam_crosses_support);
    check_member_overlaps(report, beams_of, beam_texts);
    check_member_overlaps(report, supports_of, support_texts);
    check_outline_overlaps(report, for_each_plane, plane_texts);
    check_outline_overlaps(report, for_each_polygon, polygon_texts);
    check_loads_on_roof(report);
    return report.finish();
}

void show_roof_data_check() {
    // Without the dialog nothing is checked at all.
    if (!dchk) return;
    // The check runs afresh on each call, and its lines are set before the modal call, which
    // returns only when the dialog is closed.
    dchk->RichEdit1.set_lines(roof_data_check_lines());
    dchk->show_modal();
}

void TForm1::Button11Click() {
    show_roof_data_check();
}

}  // namespace roof
