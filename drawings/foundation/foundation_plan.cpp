// The foundation plans and load diagrams.
#include "drawings/foundation/foundation_plan.h"

#include "calc/foundation/foundation_beam_types.h"
#include "calc/foundation/foundation_queries.h"
#include "calc/foundation/foundation_work.h"
#include "calc/foundation/load_division.h"
#include "drawings/foundation/foundation_bands.h"
#include "drawings/foundation/list_labels.h"
#include "drawings/foundation/mat_division_figure.h"
#include "drawings/plan_grid_lines.h"
#include "geometry/plane_geometry.h"
#include "model/building_model.h"
#include "output/dimension_chains.h"
#include "output/dxf_layers.h"
#include "output/figure_axes.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/pen_font.h"
#include "output/plan_grid.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Numbers of the plans are centred on 0.8 of a character cell.
constexpr double number_cell_share = 0.8;

// Returns a reference, so the same call reads the flag and, in refresh_mean_ground_reaction,
// clears and restores it.
int& use_mean_ground_reaction() {
    return vkcom.zone_info.average_ground_reaction_flag;
}

// The load and the load per metre of a length (mm) beside the run's band.
void write_load_pair(const axis_stack& stack, double load, double length_mm) {
    // The length is in millimetres: a load of 60 over 4000 mm is written as 60.0 and (15.0). A
    // length of 0 gives 0.0 instead of a division by zero.
    const double per_metre = length_mm > 0.0 ? load / (length_mm * 0.001) : 0.0;
    set_layer_for_dxf(dxf_layer::values);
    write_beside_axis(
        stack, {platform::format_text("%.1f", load), platform::format_text("(%.1f)", per_metre)});
}

// The axis between the window's nodes of `clamped`, relative to the window's origin.
model_segment window_axis(const foundation_window& w, const foundation_grid_rect& clamped) {
    // The origin is taken off here because beam_axis_stack expects a relative axis, both for the
    // paper point and for recognising the window's first grid line.
    const model_segment axis = grid_rect_axis(clamped);
    return {{axis.start.x - w.origin.x, axis.start.y - w.origin.y, 0.0},
            {axis.end.x - w.origin.x, axis.end.y - w.origin.y, 0.0}};
}

// The mean ground reaction from the beams' own loads: the flag is cleared while the totals
// are formed and then given back the value it had.
void refresh_mean_ground_reaction(int storey) {
    const int kept = use_mean_ground_reaction();
    use_mean_ground_reaction() = 0;
    float load = 0.0f;
    double area = 0.0;
    total_mat_load_and_area(storey, load, area);
    use_mean_ground_reaction() = kept;
    foundation_work.mean_reaction_total_load = load;
    foundation_work.mean_reaction_total_area = static_cast<float>(area);
    // The quotient uses the area in double, before it is narrowed for storing. A storey without
    // area gets a mean of 0.
    foundation_work.mean_ground_reaction = area > 0.0 ? static_cast<float>(load / area) : 0.0f;
}

// Returns 0 when the page could not be started, and draw_foundation_diagram then draws nothing.
// The division-only kind opens no page and is ready at once.
int prepare_page(int kind, int storey) {
    if (kind == mat_division_only) return 1;
    // The outline plan is the one kind that gets its dimension lines or axes here; the other drawn
    // kinds just have their page opened.
    if (kind == foundation_outline_plan) {
        if (is_dxf_output()) {
            if (setup_input_figure(0, 21, 10) == 0) return 0;
            draw_plan_dimension_lines(chain_foundation_beams, storey);
            return 1;
        }
        if (begin_figure(0) == 0) return 0;
        figure_start_hook(0, 0, storey);
        draw_figure_axes(axes_plan, storey, 0);
        return 1;
    }
    return is_dxf_output() ? setup_input_figure(0, 12, 10) : begin_figure(0);
}

bool whole_grid(const foundation_window& w) {
    // Index 0 of grid_last_index belongs to X and index 1 to Y. draw_foundation_plan uses the
    // answer to decide whether the division is clipped.
    return w.first.x == 0 && w.first.y == 0 && w.last.x == grid_last_index[0] &&
           w.last.y == grid_last_index[1];
}

// --- Runs of beams along a grid line ---

// Which beams a run joins: strip runs also compare the footing and the slab of the set, and
// take valid beams only.
enum run_key { strip_run_key, beam_run_key };
// What a run adds up: the column, wall and added loads of its beams, or their two division loads.
enum run_load { beam_loads, division_loads };

bool same_run_key(run_key key, int a, int b) {
    foundation_beam_record& p = *foundation_beam(a);
    foundation_beam_record& q = *foundation_beam(b);
    const double embedment_p = foundation_embedment_depth(a);
    const double embedment_q = foundation_embedment_depth(b);
    // The embedment is compared twice, once within the total height and once alone. Embedment 0.5
    // with height 60 and embedment 0.6 with height 50 both total 110, so the last test is the one
    // that tells them apart.
    const bool same = p.condition_set() == q.condition_set() &&
                      values_differ(p.rising_width(), q.rising_width()) == 0 &&
                      values_differ(embedment_p * 100 + p.rising_height(),
                                    embedment_q * 100 + q.rising_height()) == 0 &&
                      values_differ(embedment_p, embedment_q) == 0;
    // Beam runs stop comparing here, so beams with different footing widths can share a run; a
    // strip run also needs equal footing widths.
    if (!same || key == beam_run_key) return same;
    return values_differ(p.footing_width(), q.footing_width()) == 0;
}

double beam_load(run_load load, int number) {
    foundation_beam_record& beam = *foundation_beam(number);
    // Division loads are meaningful once the mat sections have been divided; divide_mat_sections
    // asks for them after its loop.
    if (load == division_loads) return beam.division_load(0) + beam.division_load(1);
    return beam.column_load() + beam.wall_weight() + beam.added_load();
}

// A real beam of the direction starting at the node, taken by the run's key; 0 none.
int run_beam_starting_at(run_key key, int direction, int storey, const foundation_node& node) {
    double width = 0.0;
    const int entry =
        foundation_beam_at_node(rising_wall_width, direction, storey, node.y, node.x, width);
    // Entries of 0 or less and dummy beams count as no beam, so a run ends in front of them.
    if (entry <= 0 || dummy_foundation_beam_at_node(direction, storey, node.y, node.x) != 0)
        return 0;
    if (key == strip_run_key && is_valid_foundation_beam(entry) == 0) return 0;
    return entry;
}

// Whether the run goes on past the beam's end node: nothing crosses there and the next
// beam of the line starts there with the same key.
bool run_continues(run_key key, int direction, int storey, int number,
                   const foundation_grid_rect& rect) {
    // The end node of this beam is the start node of the next one, which is why the search for the
    // next beam begins here.
    const foundation_node end = to_zero_based_node(rect.end);
    const int across = 1 - direction;
    if (foundation_beam_on_edge(1, across, end) != 0) return false;
    // The crossing is tested on both sides of the node: first a beam on the edge leaving it, then
    // one over the span that arrives at it. For a run along X ending at x 3, y 2 the second search
    // starts at x 3, y 1.
    const int before_y = across == 1 ? end.y - 1 : end.y;
    const int before_x = across == 0 ? end.x - 1 : end.x;
    model_point span[4];
    // On the first grid line there is no span before the node, so the search is skipped rather
    // than made with a negative index.
    if (before_y >= 0 && before_x >= 0 &&
        find_foundation_beam_over_span(rising_wall_width, across, 1, storey, before_y, before_x,
                                       span) != 0)
        return false;
    const int next = run_beam_starting_at(key, direction, storey, end);
    return next != 0 && same_run_key(key, number, next);
}

// The run being gathered on one grid line. The rectangle starts with the first beam and its end
// follows the latest one, while the load is summed and the reach keeps the maximum. The values
// count only while `open` is set.
struct open_run {
    bool open = false;
    foundation_grid_rect rect;
    double load = 0.0;
    double reach = 0.0;  // mm, the widest band of the run past its axis
};

void close_run(const foundation_window& w, int direction, open_run& run) {
    // label_runs may call this twice, after the last beam and again at the end of the grid line;
    // the cleared flag makes the second call do nothing.
    if (!run.open) return;
    run.open = false;
    const foundation_grid_rect clamped = clamp_to_window(w, run.rect);
    // A run with no length left inside the window is closed without a label.
    if (spans_along(direction, clamped) == 0) return;
    const model_segment axis = window_axis(w, clamped);
    write_load_pair(beam_axis_stack(axis, direction, run.reach), run.load,
                    point_distance({axis.start.x, axis.start.y}, {axis.end.x, axis.end.y}));
}

void label_runs(const foundation_window& w, int direction, run_key key, run_load load) {
    // Shared by the two lambdas below, so it survives from node to node. The line-end call closes
    // whatever is still open; without it, a run that goes on past the window's edge would be
    // carried into the next grid line.
    open_run run;
    for_each_window_node(
        w, direction,
        [&](int y, int x) {
            double width = 0.0;
            const int number = figure_beam_at(w, rising_wall_width, direction, y, x, width);
            // Leaving early keeps the run open, so the inner nodes of a beam spanning several grid
            // lines do not break it.
            if (number == 0 || dummy_foundation_beam_at_node(direction, w.storey, y, x) != 0)
                return;
            if (key == strip_run_key && is_valid_foundation_beam(number) == 0) return;
            foundation_grid_rect rect;
            foundation_beam_grid_rect(direction, w.storey, y, x, rect);
            // Opening resets load and reach, and the rectangle's start then stays. Beams from 2 to
            // 3 and 3 to 5 with loads 20 and 30 end as one run from 2 to 5 with load 50.
            if (!run.open) run = {true, rect, 0.0, 0.0};
            run.rect.end = rect.end;
            run.load += beam_load(load, number);
            run.reach = std::max(run.reach, beam_band_reach(*foundation_beam(number)));
            // Tested after the beam has been added, so the beam at which a run stops still belongs
            // to it.
            if (!run_continues(key, direction, w.storey, number, rect))
                close_run(w, direction, run);
        },
        [&] { close_run(w, direction, run); });
}

void label_all_runs(const foundation_window& w, run_key key, run_load load) {
    // Each direction needs its own sweep, because the nodes are visited in a different order for X
    // and Y.
    label_runs(w, 0, key, load);
    label_runs(w, 1, key, load);
}

// --- The numbers of the kinds ---

// An entered load in N as kN: two decimals for whole tens of newtons, else three.
std::string entered_load_text(double newtons) {
    if (newtons == 0.0) return "0.00";
    // The cast drops fractions of a newton before the last digit is tested: 1250 gives 1.25 and
    // 1255 gives 1.255. labs is needed for negative loads, since -1255 % 10 is -5, which would
    // pass a plain test for less than 1.
    if (std::labs(static_cast<long>(newtons) % 10) < 1)
        return platform::format_text("%.2f", newtons * 0.001);
    return platform::format_text("%.3f", newtons * 0.001);
}

bool has_entered_loads(foundation_beam_record& beam) {
    return values_differ(beam.added_line_load(), 0.0) != 0 ||
           values_differ(beam.added_point_load(), 0.0) != 0 ||
           (beam.divide_first_floor() == 0 && values_differ(beam.floor_load_width(), 0.0) != 0);
}

void label_entered_loads(const foundation_window& w) {
    set_layer_for_dxf(dxf_layer::values);
    for (int direction = 0; direction < 2; ++direction)
        for_each_window_node(w, direction, [&](int y, int x) {
            // The node is given as x, y, storey, while the visitor receives y before x.
            const int number = foundation_beam_on_edge(1, direction, {x, y, w.storey});
            if (number <= 0) return;
            foundation_beam_record& beam = *foundation_beam(number);
            foundation_grid_rect clamped;
            // One entered value is enough for all three lines to be written, so each value keeps
            // its place in the stack and zeros are shown.
            if (!has_entered_loads(beam) || figure_beam_rect(w, direction, y, x, clamped) == 0)
                return;
            // From top to bottom: the line load, the point load and the floor load width. The
            // width is scaled by 0.01, so 150 is written as 1.500.
            write_beside_axis(
                beam_axis_stack(window_axis(w, clamped), direction, beam_band_reach(beam)),
                {entered_load_text(beam.added_line_load()),
                 entered_load_text(beam.added_point_load()),
                 beam.divide_first_floor() != 0
                     ? std::string("0.00")
                     : platform::format_text("%.3f", beam.floor_load_width() * 0.01)});
        });
}

void label_beam_loads(const foundation_window& w) {
    set_layer_for_dxf(dxf_layer::values);
    for (int direction = 0; direction < 2; ++direction)
        for_each_window_node(w, direction, [&](int y, int x) {
            double width = 0.0;
            const int number = figure_beam_at(w, rising_wall_width, direction, y, x, width);
            foundation_grid_rect clamped;
            // The order matters: the validity test and the cut to the window run only once a beam
            // number is known, and passing the last test means `clamped` is filled for the axis
            // below.
            if (number == 0 || dummy_foundation_beam_at_node(direction, w.storey, y, x) != 0 ||
                is_valid_foundation_beam(number) == 0 ||
                figure_beam_rect(w, direction, y, x, clamped) == 0)
                return;
            foundation_beam_record& beam = *foundation_beam(number);
            // The three parts that beam_load adds up for a run are written here one by one: column
            // load, added load, wall weight.
            write_beside_axis(
                beam_axis_stack(window_axis(w, clamped), direction, beam_band_reach(beam)),
                {platform::format_text("%.1f", beam.column_load()),
                 platform::format_text("%.1f", beam.added_load()),
                 platform::format_text("%.1f", beam.wall_weight())});
        });
}

// The tiles of every section whose first floor is divided, and a mark in every section whose
// first floor reaches no beam.
void draw_first_floor_divisions(const foundation_window& w) {
    // Sections are numbered from 1, so the count itself is the last valid number.
    for (int section = 1; section <= foundation_work.mat_division_count; ++section) {
        mat_division_result found;
        foundation_grid_rect clamped;
        // The division must come first in this condition: it draws the tiles and fills the
        // rectangle that the window test then reads. It runs for each section, also for those that
        // turn out to lie outside the window.
        if (draw_first_floor_division(w.storey, section, found) != first_floor_reach::unreached ||
            clamp_section_to_window(w, found.rect, clamped) == 0)
            continue;
        // The mark says that the load cannot be divided.
        const std::string mark = "※荷重割不可";
        set_layer_for_dxf(dxf_layer::values);
        write_section_label(
            w, clamped, {{mark, 0.0, static_cast<double>(mark.size()), number_cell_share}});
    }
}

// The section's load and contact pressure at its middle, when it reaches into the window.
void label_ground_reaction(const foundation_window& w, const mat_division_result& result) {
    foundation_grid_rect clamped;
    if (clamp_section_to_window(w, result.rect, clamped) == 0) return;
    // A section without area shows a pressure of 0.0. A load of 900 on an area of 12 is written as
    // 900.0 with (75.0) below it.
    const double pressure = result.area > 0.0 ? result.load / result.area : 0.0;
    set_layer_for_dxf(dxf_layer::values);
    const std::string load = platform::format_text("%.1f", result.load);
    const std::string per_area = platform::format_text("(%.1f)", pressure);
    // The load stands 1.3 cell heights above the label point and the pressure at it. Each line is
    // centred by its own length, so numbers of different length share one middle.
    write_section_label(w, clamped,
                        {{load, 1.3, static_cast<double>(load.size()), number_cell_share},
                         {per_area, 0.0, static_cast<double>(per_area.size()), number_cell_share}});
}

// Divides every mat section of the storey (drawing the division for kind 13) and writes
// the kind's numbers; the division-load runs of kind 18 once the last section is divided.
void divide_mat_sections(int kind, const foundation_window& w) {
    // Remembers whether at least one section was divided; if none was, the division loads are not
    // labelled.
    bool divided = false;
    for (int section = 1; section <= foundation_work.mat_division_count; ++section) {
        mat_division_result result;
        // Both calls fill `result` and return 0 when the section gives no division. They differ in
        // that the load division plan also draws it.
        const int found = kind == load_division_plan
                              ? draw_section_division(w.storey, section, result)
                              : mat_load_division(divide_section, w.storey, section, result);
        if (found == 0) continue;
        divided = true;
        if (kind == ground_reaction_plan) label_ground_reaction(w, result);
    }
    // Waits for the end of the loop because a run can pass along several sections, and its sum
    // needs the loads of all of them.
    if (kind == division_load_plan && divided) label_mat_division_runs(w.storey);
}

void draw_grid_lines(int storey) {
    draw_plan_grid_lines(grid_lines_all, storey);
}

// Adds what a kind shows beyond the bands. Kinds without a case, such as the structural plan and
// the outline plan, end with the bands already drawn.
void draw_kind_content(int kind, const foundation_window& w) {
    switch (kind) {
        case access_opening_plan:
        case list_number_plan:
        case shape_plan:
            draw_grid_lines(w.storey);
            draw_foundation_list_labels(kind, w.storey);
            break;
        case floor_load_plan:
            draw_grid_lines(w.storey);
            // The tiles are drawn before the entered loads, so the numbers are written over them.
            draw_first_floor_divisions(w);
            label_entered_loads(w);
            break;
        case load_division_plan:
        case ground_reaction_plan:
        case division_load_plan:
        case mat_division_only:
            // These four kinds share the division. The division-only kind leaves out the grid
            // lines, as it has no page, and does nothing at all when the foundation is not a mat.
            if (kind != mat_division_only) draw_grid_lines(w.storey);
            if (mat_foundation())
                divide_mat_sections(kind, w);
            else if (kind != mat_division_only)
                label_all_runs(w, strip_run_key, beam_loads);
            break;
        case total_load_plan:
            draw_grid_lines(w.storey);
            // The beam key ignores footing widths and validity, so the runs here can be longer
            // than the strip runs of the cases above.
            label_all_runs(w, beam_run_key, beam_loads);
            break;
        case load_detail_plan:
            draw_grid_lines(w.storey);
            label_beam_loads(w);
            break;
        default:
            break;
    }
}

}  // namespace

int draw_foundation_diagram(int kind, int storey) {
    // The mean must be refreshed before the plan divides any section. The floor load plan divides
    // the first floor instead and goes without it.
    if (mat_foundation() && use_mean_ground_reaction() != 0 && kind != floor_load_plan)
        refresh_mean_ground_reaction(storey);
    // The result of this function tells whether the page could be started; the return value of
    // draw_foundation_plan is a constant 0 and is not passed on.
    if (prepare_page(kind, storey) == 0) return 0;
    draw_foundation_plan(kind, storey);
    return 1;
}

int draw_foundation_plan(int kind, int storey) {
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    const foundation_window w = current_foundation_window(storey);
    // The division-only kind touches neither pen nor bands; it runs the division for its loads.
    const bool drawing = kind != mat_division_only;
    if (drawing) {
        set_font_face(1);
        set_line_style(1);
        set_pen_width(1);
    }
    // Clipping needs all of these: one of the two kinds that draw tiles, output other than DXF,
    // and a window smaller than the whole grid.
    const bool clipped = (kind == floor_load_plan || kind == load_division_plan) &&
                         is_dxf_output() == 0 && !whole_grid(w);
    // Set before draw_kind_content, since the divisions run from there.
    foundation_work.division_clip_flag = clipped ? 1 : 0;
    // Collected ahead of the bands, because draw_type_label compares each beam's type with the
    // default found here.
    if (kind == structural_foundation_plan)
        foundation_work.foundation_beam_type_count =
            collect_foundation_beam_types(storey, foundation_work.default_foundation_beam_type);
    if (drawing) {
        // One pass draws the rising walls alone, two add the footings. Mats and the floor load
        // plan take one.
        const int passes = mat_foundation() || kind == floor_load_plan ? 1 : 2;
        draw_foundation_bands(w, passes, kind == structural_foundation_plan);
    }
    draw_kind_content(kind, w);
    // The clipping belongs to this drawing only: a division run later for the calculation
    // must reach every section, wherever the last window lay.
    foundation_work.division_clip_flag = 0;
    return 0;
}

int prepare_mat_division_loads() {
    // Without a mat, or with the mean reaction switched off, there is nothing to prepare.
    if (!mat_foundation() || use_mean_ground_reaction() == 0) return 0;
    for (int storey : foundation_storeys())
        if (floor_has_foundation_beams(storey) != 0)
            draw_foundation_diagram(mat_division_only, storey);
    return 0;
}

int label_mat_division_runs(int storey) {
    // Builds its own window from the storey, so it can be called without one. The sections must
    // have been divided before, as the sums are read from the beams' division loads.
    label_all_runs(current_foundation_window(storey), beam_run_key, division_loads);
    return 0;
}
