/*
 * Turns wall elements into load-deformation curves, once for each whole storey and direction and
 * once for each wall line in it. Elements are merged, grouped by capacity entry and multiplied
 * into the entries' skeleton curves, and the summed curves are then evaluated into
 * storey_curve_results and line_curve_results. The steps pass their data on through shared global
 * tables, so each one needs the tables filled by the steps before it. The torsion correction
 * stands outside run_curve_evaluation: it works on the finished line results and refills
 * storey_curves, after which the storey curves have to be evaluated again.
 */
#include "diagnosis/curve_lines.h"

#include "diagnosis/curve_evaluation.h"
#include "diagnosis/curve_pages.h"
#include "diagnosis/curve_report_tables.h"
#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/frame_drawing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/sjis_text.h"

#include <cmath>
#include <cstring>

namespace {

constexpr float same_factor = 0.0001f;
// From 128 upward neighbouring floats are about 0.000015 apart, so there only equal coordinates
// match.
constexpr float same_coordinate = 0.00001f;
constexpr int held_strength_cases = 5;  // analysis cases 0-4

// Line number and coordinate are not compared, so a storey-wide merge joins elements of different
// wall lines; the merged record keeps the line fields of the first.
bool same_make_up(const element_record& a, const element_record& b) {
    return a.spec_number == b.spec_number && a.auxiliary_number == b.auxiliary_number &&
           a.wall_kind == b.wall_kind && a.element_kind == b.element_kind &&
           std::fabs(a.joint_factor - b.joint_factor) < same_factor &&
           std::fabs(a.deterioration_factor - b.deterioration_factor) < same_factor &&
           std::fabs(a.opening_reduction - b.opening_reduction) < same_factor;
}

// A return inside f leaves only the current storey and direction; the loop goes on with the next.
template <typename function>
void for_each_storey_direction(function&& f) {
    const int levels = curve_storey_levels();
    for (int s = 0; s < levels; ++s)
        for (int d = 0; d < diagnosis_directions; ++d) f(s, d);
}

const int group_kinds[2] = {element_brace, element_board};

// The curve of the groups: each group's length times its entry's curve and correction.
void sum_group_curves(const std::vector<element_record>& groups, float (&loads)[curve_points]) {
    // Adds to what loads already holds, so the caller clears it first. A group of length 2.0 with
    // a curve value of 3.0 and a correction of 1.5 adds 9.0.
    for (const element_record& group : groups) {
        const float* curve = capacity_skeleton_curve(group.element_kind, group.spec_number);
        if (!curve) continue;
        const float factor = capacity_correction_factor(group.element_kind, group.spec_number);
        for (int k = 0; k < curve_points; ++k) loads[k] += group.length * curve[k] * factor;
    }
}

// The pointer leads into the vector and is no longer valid once a line is inserted.
curve_line* line_at(std::vector<curve_line>& lines, float coordinate) {
    for (curve_line& line : lines)
        if (std::fabs(line.coordinate - coordinate) < same_coordinate) return &line;
    return nullptr;
}

// Places the element's grid line on the wall line at its coordinate, or opens a new wall
// line there, keeping the lines in ascending coordinate.
void place_on_line(std::vector<curve_line>& lines, const element_record& element) {
    const std::pair<int, int> pair{element.line_number, element.direction_code};
    if (curve_line* line = line_at(lines, element.line_coordinate)) {
        // Each grid line is held once, so its name is not repeated in the wall line's name.
        for (const auto& known : line->grid_pairs)
            if (known == pair) return;
        line->grid_pairs.push_back(pair);
        return;
    }
    // With lines at 0 and 3.64, a new one at 1.82 goes to index 1.
    auto place = lines.begin();
    while (place != lines.end() && place->coordinate <= element.line_coordinate) ++place;
    curve_line line{};
    line.coordinate = element.line_coordinate;
    line.grid_pairs.push_back(pair);
    lines.insert(place, line);
}

// The names of the line's grid lines joined with ",", cut whole to the longest name; an X
// wall line lies on a Y grid line and is named after it.
void name_line(curve_line& line) {
    std::string name;
    // Ends as the last positive grid number of the pairs, or 0 when there is none.
    line.grid_number = 0;
    for (const auto& [grid, code] : line.grid_pairs) {
        if (grid <= 0) continue;
        line.grid_number = grid;
        if (!name.empty()) name += ",";
        if (grid <= grid_table_slots) name += grid_name(code == 1 ? 1 : 0, grid - 1);
    }
    name.push_back('\0');
    cut_sjis_text(name.data(), curve_line_name_bytes);
    // Copied through c_str() so that the name ends at the first terminator, without the one pushed
    // above.
    line.name = name.c_str();
}

void write_held_strength(int storey, int direction, int grid, float pu) {
    // Grid numbers count from 1; a wall line without one (0) or beyond the result rows stores
    // nothing.
    if (grid < 1 || grid > result_line_rows) return;
    for (int c = 0; c < held_strength_cases; ++c)
        line_held_strength(vkcom.storey_result_blocks[c][storey], direction, grid - 1) = pu;
}

// The load at displacement x of the curve stretched by the factor, along its last piece
// beyond its end; 0 where none is found.
double corrected_load(const curve_result_record& line, double factor, double x) {
    // Displacements are divided by the factor, which must not be 0: at 0.5 a point at 10 mm moves
    // to 20 mm. Loads stay as they are.
    plane_point stretched[curve_points];
    for (int k = 0; k < curve_points; ++k)
        stretched[k] = {line.points[k][0] / factor, line.points[k][1]};
    // A vertical line at x; the load is the height of the first crossing found.
    const plane_point probe[2] = {{x, -100.0}, {x, 1000.0}};
    plane_point found[curve_points];
    return intersect_with_curve_extended(probe, curve_points, stretched, found) > 0 ? found[0].y
                                                                                    : 0.0;
}

}  // namespace

void merge_element(std::vector<element_record>& merged, const element_record& element) {
    for (element_record& known : merged)
        if (same_make_up(known, element)) {
            known.length += element.length;
            // The length is summed first, then multiplied: 0.91 and 1.82 with a product of 0.8
            // give 2.73 * 0.8 = 2.184.
            known.effective_length = known.length * known.factor_product;
            return;
        }
    merged.push_back(element);
}

std::vector<element_record> group_elements(const std::vector<element_record>& elements) {
    std::vector<element_record> groups;
    for (int kind : group_kinds)
        for (int number = 1; number <= capacity_entry_count(kind); ++number) {
            element_record group{};
            bool present = false;
            for (const element_record& element : elements) {
                if (element.element_kind != kind || element.spec_number != number) continue;
                present = true;
                // The effective length already contains the element's factors, so the curve sums
                // multiply by the group's length alone.
                group.length += element.effective_length;
                group.strength = element.strength;
                group.line_number = element.line_number;
                group.direction_code = element.direction_code;
                group.line_coordinate = element.line_coordinate;
            }
            // Presence is tracked apart from the length, so an entry whose elements sum to 0 still
            // gets its group.
            if (!present) continue;
            group.spec_number = number;
            group.element_kind = kind;
            group.effective_length = group.length;
            groups.push_back(group);
        }
    return groups;
}

int merge_storey_elements() {
    for_each_storey_direction([](int s, int d) {
        // Emptied first, so that a second run does not add the lengths again.
        merged_element_records[s][d].clear();
        for (const element_record& element : element_records[s][d])
            merge_element(merged_element_records[s][d], element);
    });
    return 0;
}

int group_storey_elements() {
    for_each_storey_direction([](int s, int d) {
        storey_element_groups[s][d].clear();
        // Leaves a skipped storey with no groups, not with those of an earlier run.
        if (curve_storey_skipped(s)) return;
        std::vector<element_record> groups = group_elements(merged_element_records[s][d]);
        // The storey groups carry no line.
        for (element_record& group : groups) {
            group.line_number = 0;
            group.direction_code = 0;
            group.line_coordinate = 0.0f;
        }
        storey_element_groups[s][d] = std::move(groups);
    });
    return 0;
}

int sum_storey_curves() {
    std::memset(storey_curves, 0, sizeof storey_curves);
    for_each_storey_direction([](int s, int d) {
        if (!curve_storey_skipped(s)) sum_group_curves(storey_element_groups[s][d], storey_curves[s][d]);
    });
    return 0;
}

// Evaluates whatever storey_curves holds at the time: the sums of the element groups, or those of
// the corrected lines after sum_corrected_line_curves.
int evaluate_storey_curves() {
    std::memset(storey_curve_results, 0, sizeof storey_curve_results);
    for_each_storey_direction([](int s, int d) {
        if (!curve_storey_skipped(s))
            evaluate_curve(storey_curves[s][d], curve_storey_height(s), storey_curve_results[s][d]);
    });
    return 0;
}

int build_curve_lines() {
    for (auto& storey : curve_lines)
        for (auto& lines : storey) lines.clear();
    for_each_storey_direction([](int s, int d) {
        std::vector<curve_line>& lines = curve_lines[s][d];
        // Lines are built from the unmerged records, because the storey merge no longer tells
        // which line a length came from.
        for (const element_record& element : element_records[s][d]) place_on_line(lines, element);
        for (curve_line& line : lines) name_line(line);
        // The first pass matched or opened a line for this element, so the lookup is dereferenced
        // without a null check.
        for (const element_record& element : element_records[s][d])
            merge_element(line_at(lines, element.line_coordinate)->elements, element);
    });
    return 0;
}

int group_line_elements() {
    for_each_storey_direction([](int s, int d) {
        for (curve_line& line : curve_lines[s][d])
            line.groups = curve_storey_skipped(s) ? std::vector<element_record>{}
                                                  : group_elements(line.elements);
    });
    return 0;
}

int sum_line_curves() {
    for_each_storey_direction([](int s, int d) {
        for (curve_line& line : curve_lines[s][d]) {
            // A line without groups keeps this empty row; its grid number of 0 later keeps
            // evaluate_line_curves from setting the ultimate flag.
            line.curve = line_curve_row{};
            if (curve_storey_skipped(s) || line.groups.empty()) continue;
            const element_record& first = line.groups.front();
            line.curve.grid_number = first.line_number;
            line.curve.direction_code = first.direction_code;
            line.curve.coordinate = first.line_coordinate;
            sum_group_curves(line.groups, line.curve.loads);
        }
    });
    return 0;
}

int evaluate_line_curves() {
    for (auto& storey : line_curve_results)
        for (auto& results : storey) results.clear();
    for_each_storey_direction([](int s, int d) {
        const std::vector<curve_line>& lines = curve_lines[s][d];
        std::vector<curve_result_record>& results = line_curve_results[s][d];
        // One result per wall line, at the same index as in curve_lines, which the tables rely on;
        // skipped storeys get zeroed results. Torsion factors and corrected points of an earlier
        // run are lost here.
        results.assign(lines.size(), curve_result_record{});
        if (curve_storey_skipped(s)) return;
        for (size_t i = 0; i < lines.size(); ++i) {
            curve_result_record& result = results[i];
            const line_curve_row& row = lines[i].curve;
            result.grid_number = row.grid_number;
            result.direction_code = row.direction_code;
            result.coordinate = lines[i].coordinate;  // where it stands, curve or none
            evaluate_curve(row.loads, curve_storey_height(s), result);
            // Takes the grid number found by name_line, not the curve row's, so a line without a
            // curve also writes its strength.
            write_held_strength(s, d, lines[i].grid_number, result.pu);
            if (result.grid_number > 0) result.ultimate_flag = result.pu > 0.001f ? 1 : 0;
        }
    });
    return 0;
}

int correct_line_curves_for_torsion() {
    for_each_storey_direction([](int s, int d) {
        for (curve_result_record& line : line_curve_results[s][d]) {
            // The sign is dropped, and a factor near 0 counts as 1, which leaves the curve
            // unstretched and avoids the division by 0.
            double factor = std::fabs(line.torsion_factor);
            if (factor < 0.0001) factor = 1.0;
            for (int k = 0; k < curve_points; ++k) {
                const double x = line.points[k][0];
                line.corrected_points[k][0] = x;
                // The displacement stays and the load is read from the stretched curve: with
                // factor 0.5, a point at 10 mm and 20 kN moves to 20 mm, so the corrected load at
                // 20 mm is 20 kN.
                line.corrected_points[k][1] = corrected_load(line, factor, x);
            }
        }
    });
    return 0;
}

// Needs the corrected points, so correct_line_curves_for_torsion runs first. It replaces the sums
// in storey_curves, and storey_curve_results stays on the old curves until evaluated again.
int sum_corrected_line_curves() {
    std::memset(storey_curves, 0, sizeof storey_curves);
    for_each_storey_direction([](int s, int d) {
        if (curve_storey_skipped(s)) return;
        for (const curve_result_record& line : line_curve_results[s][d])
            for (int k = 0; k < curve_points; ++k)
                storey_curves[s][d][k] += static_cast<float>(line.corrected_points[k][1]);
    });
    return 0;
}

int run_curve_evaluation(int print_flag) {
    merge_storey_elements();
    group_storey_elements();
    // Printed, the text target opens the first wall line's page from its tables' first row:
    // the chapter heading is counted from there, under what the target holds already.
    if (print_flag != 0)
        set_line_count(curve_tables_first_row +
                       static_cast<int>(current_text_target_lines().size()));
    // Lists the standard curves of the entries found in the storey groups, so it comes after the
    // grouping.
    out_curve_chapter_head();
    sum_storey_curves();
    evaluate_storey_curves();
    build_curve_lines();
    group_line_elements();
    sum_line_curves();
    evaluate_line_curves();
    // Reads the line tables and results, so it comes after the last evaluation.
    out_line_curve_output(print_flag);
    return 0;
}
