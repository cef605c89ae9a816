/*
 * Turns the project model held in vkcom into storey plans that show check ratios in per cent. The
 * page loop writes the legend lines, then draw_check_ratio_plan settles the figure's extent,
 * window and axes before the members, so draw_check_ratio_members relies on a figure that is
 * already set up. Members are reached through the grid nodes: a node holds numbers, counted from
 * 1, into the storey's member tables, and a number that leads to no live record draws nothing.
 * Positions stay in model millimetres until on_paper converts them; only the text offsets are
 * added on paper.
 */
#include "overview/check_ratio_plans.h"

#include "drawings/plan_marks.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "output/draw_primitives.h"
#include "output/figure_axes.h"
#include "output/figure_page.h"
#include "output/member_marks.h"
#include "output/page_windows.h"
#include "output/pen_font.h"
#include "overview/report_composer.h"
#include "platform/text.h"

#include <algorithm>
#include <string>

namespace {

using F = doc_field;

constexpr double end_gap = 50.0;        // mm left open at each end of a member
constexpr double column_radius = 50.0;  // mm

bool valid_storey(int storey) { return storey >= 0 && storey < storey_slot_count; }

bool valid_grid_number(int number) { return number >= 1 && number <= node_grid_size; }

// The live record numbered `number` (from 1) of a storey table holding `count` records, with
// both ends on the node grid; null for anything else.
template <typename Record>
const Record* member_record(const Record* table, int count, int number) {
    // A node without a member is no error: number 0, like a number past the count, gives null and
    // the caller skips it. The count is capped at members_per_storey, so a larger stored count
    // does not widen the range.
    if (table == nullptr || number < 1 || number > std::min(count, members_per_storey)) return nullptr;
    const Record& member = table[number - 1];
    if (!is_live(member)) return nullptr;
    // The ends are checked here because member_segment subtracts 1 from them and indexes the node
    // grid without a check of its own.
    for (int grid_number : {member.start_x, member.start_y, member.end_x, member.end_y})
        if (!valid_grid_number(grid_number)) return nullptr;
    return &member;
}

// Takes indices from 0, y before x as htbl is laid out. The height is set to 0 because a plan is
// flat.
model_point node_point(int storey, int iy, int ix) {
    const double* za = vkcom.htbl[storey][iy][ix].za;
    return {za[0], za[1], 0.0};
}

template <typename Record>
model_segment member_segment(int storey, const Record& member) {
    // The record counts grid lines from 1 and node_point from 0, hence the subtraction. Pass only
    // a record that came through member_record.
    return {node_point(storey, member.start_y - 1, member.start_x - 1),
            node_point(storey, member.end_y - 1, member.end_x - 1)};
}

model_segment on_paper(const model_segment& segment) {
    const model_point ends[2] = {segment.start, segment.end};
    model_point paper[2];
    to_paper_points(2, ends, paper);
    return {paper[0], paper[1]};
}

model_point on_paper(const model_point& point) {
    model_point paper;
    to_paper_points(1, &point, &paper);
    return paper;
}

void draw_paper_line(const model_point& a, const model_point& b) {
    const model_point pa = on_paper(a), pb = on_paper(b);
    draw_line(pa.x, pa.y, pb.x, pb.y);
}

std::string per_cent(double ratio) { return platform::format_text("%.0f", ratio * 100.0); }

// The shear ratio above and the bending ratio below the member, from its check record.
void write_member_ratios(const model_segment& trimmed, int direction, int term, int check_number) {
    const beam_check_record* check = find_beam_check_record(check_number);
    // A member without a check record keeps its line or symbol and just gets no figures.
    if (check == nullptr) return;
    const model_segment p = on_paper(trimmed);
    const double w = figure_cell_width, h = figure_half_cell;
    // Rounding down comes before the conversion to per cent: 0.998 becomes 0.99 and prints 99,
    // while formatting it directly would round it up to 100 and make the member look fully used.
    const std::string upper = per_cent(round_down_to_places(check->ratio_shear(term), 2));
    const std::string lower = per_cent(round_down_to_places(check->ratio_bending(term), 2));
    if (direction == 0) {
        // In direction 0 the text starts at the middle of the member, the bending ratio on the
        // line's own height and the shear ratio 1.5 half cells above it.
        const double x = p.start.x + (p.end.x - p.start.x) / 2, y = (p.start.y + p.end.y) / 2;
        draw_text(x, y + 1.5 * h, upper);
        draw_text(x, y, lower);
    } else {
        // In direction 1 the text stands 0.2 of a cell beside the line and 70 % of the way from
        // start to end, so paper ends at y 10 and 110 put the shear ratio at 80 and the bending
        // ratio below it.
        const double x = (p.start.x + p.end.x) / 2 + 0.2 * w, y = p.start.y + 0.7 * (p.end.y - p.start.y);
        draw_text(x, y, upper);
        draw_text(x, y - 1.5 * h, lower);
    }
}

// A bearing wall or a wall: its line 50 mm short at both ends.
template <typename Record>
void draw_wall(int storey, const Record& wall, int direction, int term, int kind) {
    model_segment trimmed;
    // The gap is taken off in model millimetres, before the conversion to paper, so it shrinks
    // with the drawing scale.
    trim_segment(member_segment(storey, wall), end_gap, trimmed);
    draw_paper_line(trimmed.start, trimmed.end);
    if (kind == beam_ratios)
        write_member_ratios(trimmed, direction, term, wall.design.section_check_number);
}

void draw_beam(int storey, const beam_record& beam, int direction, int term, int kind) {
    const model_segment segment = member_segment(storey, beam);
    // The symbol gets the full segment from node to node; the trimmed one serves only to place the
    // ratios.
    draw_plan_beam_symbol(beam.dt, segment);
    if (kind != beam_ratios) return;
    model_segment trimmed;
    trim_segment(segment, end_gap, trimmed);
    write_member_ratios(trimmed, direction, term, beam.design.section_check_number);
}

// The ratio a column plan shows: the long-term axial-force ratio, or the largest of the
// short-term axial-force ratio and the two ratios with wind bending.
double column_ratio(const column_record& column, int term) {
    if (term == long_term_loads) return round_down_to_places(column.case_long_ratio, 2);
    // The short-term ratio is the starting value and a wind ratio replaces it when it is at least
    // as large: 0.62 with wind ratios 0.71 and 0.58 gives 0.71, printed as 71.
    double ratio = round_down_to_places(column.case_short_ratio, 2);
    for (double bending : {column.case_wind_ratio, column.case_wind_ratio_leeward})
        if (bending >= ratio) ratio = bending;
    return ratio;
}

void draw_column(int storey, int iy, int ix, int term, int kind) {
    // A column belongs to a single node, which supplies its position, so there are no end numbers
    // to check and member_record is not used.
    const int number = vkcom.htbl[storey][iy][ix].cc;
    const int count = std::min(vkcom.hcnt[column_kind][storey], members_per_storey);
    if (vkcom.c_h[storey] == nullptr || number < 1 || number > count) return;
    const column_record& column = vkcom.c_h[storey][number - 1];
    if (!is_live(column)) return;
    const model_point centre = on_paper(node_point(storey, iy, ix));
    // draw_circle takes two opposite corners of the enclosing square, so the radius is scaled to
    // paper first and then laid off both ways from the centre.
    const double r = column_radius * figure_scale;
    draw_circle(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
    if (kind == column_ratios)
        draw_text(centre.x + 0.2 * figure_cell_width, centre.y + 1.8 * figure_half_cell,
                  per_cent(column_ratio(column, term)));
}

void draw_node_members(int storey, int iy, int ix, int term, int kind) {
    const node_record& node = vkcom.htbl[storey][iy][ix];
    for (int direction = 0; direction < 2; ++direction) {
        // Set anew for each direction, because the pass before has switched to width 2 for the
        // walls and beams.
        set_pen_width(3);
        if (const bearing_wall_record* wall =
                member_record(vkcom.case_wall_tables[0][storey], vkcom.hcnt[bearing_wall_kind][storey],
                              node.tw[direction]))
            draw_wall(storey, *wall, direction, term, kind);
        set_pen_width(2);
        if (const wall_record* wall =
                member_record(vkcom.k_h[storey], vkcom.hcnt[wall_kind][storey], node.ww[direction]))
            draw_wall(storey, *wall, direction, term, kind);
        if (const beam_record* beam =
                member_record(vkcom.g_h[storey], vkcom.hcnt[beam_kind][storey], node.gg[direction]))
            draw_beam(storey, *beam, direction, term, kind);
    }
    draw_column(storey, iy, ix, term, kind);
}

// One page window over the whole grid, its origin at the model's origin.
void use_whole_grid_window() {
    grid_last_index[0] = figure_span_limit_x;
    grid_last_index[1] = figure_span_limit_y;
    measure_page_windows(figure_span_limit_x, figure_span_limit_y);
}

// Indexed by the load term, so the order must follow ratio_load_term: long-term first, then
// short-term.
const char* const column_legends[2] = {"柱軸力比 [％]", "柱軸力比（短期軸力比、軸力＋曲げの最大値）[％]"};

// Moves the shared line counter on after each line, so consecutive calls write below one another.
void write_plan_line(int column, const std::string& text) {
    put_report_line(column, report_line_counter, text, 0);
    ++report_line_counter;
}

// Every storey from the top, the first storey left out when it is of another structure;
// storeys the model cannot hold get no page.
int draw_ratio_plan_pages(int line, int term, const overview_document& d) {
    report_line_counter = line;
    // Storeys are indexed from 0 but printed from 1. With three storeys and the flag set, the loop
    // visits indices 2 and 1, which makes four pages headed 3 階 and 2 階; without the flag there
    // are six.
    const int lowest = d.integer(F::mixed_structure_flag) != 0 ? 1 : 0;
    const int storeys = std::clamp(d.integer(F::storey_count), 0, storey_slot_count);
    for (int storey = storeys - 1; storey >= lowest; --storey)
        for (int kind : {column_ratios, beam_ratios}) {
            write_plan_line(5, platform::format_text("%d 階", storey + 1));
            if (kind == column_ratios) {
                write_plan_line(7, column_legends[term]);
            } else {
                write_plan_line(7, "上段：梁せん断検定比 [％]");
                write_plan_line(7, "下段：  曲げ検定比   [％]");
            }
            draw_check_ratio_plan(storey, term, kind);
            // The page is closed after each plan, so the counter starts again at 0 and the caller
            // continues on an empty page. When no storey is drawn, the incoming line is returned
            // unchanged.
            new_report_page();
            report_line_counter = 0;
        }
    return report_line_counter;
}

}  // namespace

int draw_check_ratio_plan(int storey, int term, int kind) {
    // The storey is tested first, and an extent of 0 ends the call before the hook, the window or
    // the axes have put anything on the page.
    if (!valid_storey(storey) || setup_figure_extent(0) == 0) return 0;
    figure_start_hook(0, 0, storey);
    use_whole_grid_window();
    draw_figure_axes(axes_plan, storey, 0);
    draw_check_ratio_members(storey, term, kind);
    return 1;
}

void draw_check_ratio_members(int storey, int term, int kind) {
    // The term is checked before any drawing because column_ratio treats every value other than
    // long_term_loads as short-term.
    if (!valid_storey(storey) || (term != long_term_loads && term != short_term_loads)) return;
    set_line_style(1);
    // The limits are the last node indices and the loops include them, so a limit of 3 visits
    // nodes 0 to 3. A negative limit is held at -1, which makes the loops run no times at all.
    const int last_x = std::clamp(figure_span_limit_x, -1, node_grid_size - 1);
    const int last_y = std::clamp(figure_span_limit_y, -1, node_grid_size - 1);
    for (int ix = 0; ix <= last_x; ++ix)
        for (int iy = 0; iy <= last_y; ++iy) draw_node_members(storey, iy, ix, term, kind);
    // Puts the pen back to width 1, so that what is drawn next does not inherit the width used for
    // the members.
    set_pen_width(1);
    set_line_style(1);
}

int long_term_ratio_plans(int line, const overview_document& document) {
    return draw_ratio_plan_pages(line, long_term_loads, document);
}

int short_term_ratio_plans(int line, const overview_document& document) {
    return draw_ratio_plan_pages(line, short_term_loads, document);
}
