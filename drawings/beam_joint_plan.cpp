// The beam-joint plan.
#include "drawings/beam_joint_plan.h"

#include "drawings/beam_joints.h"
#include "drawings/brace_triangles.h"
#include "drawings/joint_plan_parts.h"
#include "drawings/size_notes.h"
#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/dxf_layers.h"
#include "output/figure_axes.h"
#include "output/figure_page.h"
#include "output/member_marks.h"
#include "output/pen_font.h"
#include "output/window_members.h"
#include "output/window_points.h"
#include "platform/text.h"

#include <string>

namespace {

// Model millimetres; draw_members_at_node multiplies it by the figure scale because the square is
// drawn around a point already on paper.
constexpr double column_half = 50.0;       // mm
constexpr double end_at_column = 70.0;     // mm a member stops short of a column
constexpr double brace_end_gap = 25.0;     // mm

// The plan's window, default section and the floor.
struct plan_frame {
    int floor;
    // Window indexes count from 0 and both limits are inclusive, whereas the grid numbers in
    // member records and runs count from 1.
    grid_window_index first;
    grid_window_index last;
    int default_width;
    int default_depth;
};

// A member located in the window: its clipped run, its clipped nodes (mm) and its drawn
// ends (page units).
struct located_member {
    grid_run run;
    model_segment nodes;
    model_segment drawn;
};

bool valid_floor(int floor) { return floor >= 0 && floor < storey_slot_count; }

// Takes grid numbers from 1, x first, and subtracts 1 to index the table row first: grid (3, 2)
// reads htbl[floor][1][2].
bool column_at_grid(int floor, int grid_x, int grid_y) {
    return vkcom.htbl[floor][grid_y - 1][grid_x - 1].cc > 0;
}

model_point paper(const model_point& p) { return window_paper_point(p.x, p.y); }

// The member clipped to the window, its ends 70 mm short where a column stands.
template <typename Record>
bool locate(const plan_frame& f, const Record& member, located_member& out) {
    // A member that is not live or misses the window returns here before nodes and drawn are set,
    // so callers may use them only after true.
    if (!is_live(member) || !clip_run_to_window(run_of(member), f.first, f.last, out.run))
        return false;
    out.nodes = run_nodes(f.floor, out.run);
    model_segment shortened;
    // Both ends are trimmed while still in millimetres, then each drawn end picks the trimmed or
    // untrimmed point on its own. A 3640 mm span with a column only at its start is drawn from 70
    // to 3640.
    trim_segment(out.nodes, end_at_column, shortened);
    const bool start_column = column_at_grid(f.floor, out.run.start_x, out.run.start_y);
    const bool end_column = column_at_grid(f.floor, out.run.end_x, out.run.end_y);
    out.drawn = {paper(start_column ? shortened.start : out.nodes.start),
                 paper(end_column ? shortened.end : out.nodes.end)};
    return true;
}

// The member's section label at the middle of its drawn line.
template <typename Record>
void draw_size_label(const plan_frame& f, const Record& member, int direction,
                     const model_segment& drawn) {
    // Halves the drawn line, not the node span, so shortening one end shifts the label: a line
    // from 70 to 3640 has it at 1855, not 1820.
    const model_point middle{(drawn.start.x + drawn.end.x) / 2, (drawn.start.y + drawn.end.y) / 2,
                             0.0};
    draw_section_label(member.design.section_number, {member.design_width, member.design_depth},
                       {f.default_width, f.default_depth}, direction, middle);
}

// The brace mark beside a bearing wall: its nodes 25 mm in, kept 70 mm short at a column.
void draw_wall_brace(const plan_frame& f, const bearing_wall_record& wall,
                     const located_member& m) {
    model_segment inner;
    // Trims the node span, not the drawn line, so the 25 mm is not added to the 70 mm already
    // taken off at a column.
    trim_segment(m.nodes, brace_end_gap, inner);
    const bool start_column = column_at_grid(f.floor, m.run.start_x, m.run.start_y);
    const bool end_column = column_at_grid(f.floor, m.run.end_x, m.run.end_y);
    const model_segment mark{start_column ? m.drawn.start : paper(inner.start),
                             end_column ? m.drawn.end : paper(inner.end)};
    draw_offset_brace_triangles(static_cast<uint8_t>(wall.direction_kind), report_brace_base,
                                report_brace_corner, mark);
}

// Callers treat 0 as nothing to draw and otherwise subtract 1 to index their table. The capacity
// belongs to that table, so beam-calculation lines pass their own instead of the default.
int entry_at(const plan_frame& f, int entry, int direction, int iy, int ix,
             int capacity = members_per_storey) {
    return window_member_number(entry, direction, iy, ix, f.first, capacity);
}

void draw_walls_at_node(const plan_frame& f, int iy, int ix) {
    const node_record& node = vkcom.htbl[f.floor][iy][ix];
    set_dxf_layer(dxf_layer::walls);
    located_member m;
    for (int d = 0; d < 2; ++d)
        if (const int n = entry_at(f, node.ww[d], d, iy, ix);
            n != 0 && locate(f, vkcom.k_h[f.floor][n - 1], m)) {
            draw_page_segment(m.drawn);
            draw_size_label(f, vkcom.k_h[f.floor][n - 1], d, m.drawn);
        }
    for (int d = 0; d < 2; ++d) {
        const int n = entry_at(f, node.tw[d], d, iy, ix);
        if (n == 0) continue;
        const bearing_wall_record& wall = vkcom.w_h[f.floor][n - 1];
        if (!locate(f, wall, m)) continue;
        draw_page_segment(m.drawn);
        draw_size_label(f, wall, d, m.drawn);
        if (wall.factor_class > 0) draw_wall_brace(f, wall, m);
    }
}

void draw_members_at_node(const plan_frame& f, int iy, int ix) {
    // The beam step below leaves the pen at 3, so each node sets it back to 1 before its column
    // and walls.
    set_pen_width(1);
    if (column_at_node(f.floor, iy, ix) != nullptr) {
        set_dxf_layer(dxf_layer::columns);
        draw_column_square(node_paper_point(f.floor, iy, ix), column_half * get_figure_scale());
    }
    draw_walls_at_node(f, iy, ix);
    set_pen_width(3);
    set_dxf_layer(dxf_layer::beams);
    located_member m;
    for (int d = 0; d < 2; ++d)
        if (const int n = entry_at(f, vkcom.htbl[f.floor][iy][ix].gg[d], d, iy, ix);
            n != 0 && locate(f, vkcom.g_h[f.floor][n - 1], m))
            draw_page_segment(m.drawn);
}

// The hardware "symbol,n" over the pull-out force at one end of a beam-calculation line, kept
// past the brace marks on either side of a wall crossing there (and so past its line and the
// column square): along X inside the span, above and below the line; along Y right of the
// line, above the start and below the end, past the brace marks of a wall along X there.
void draw_end_labels(beam_spec_record& line, int end, int direction, const model_point& p) {
    const horizontal_joint_spec* joint = beam_support_in_use(line.hardware()[end]);
    if (joint == nullptr) return;
    // combination_n is stored from 0 and printed from 1: symbol A with a stored 2 gives "A,3".
    const std::string text1 = platform::format_text("%s,%d", beam_support_symbol(*joint).c_str(),
                                                    line.combination_n()[end] + 1);
    const std::string text2 =
        platform::format_text("%.2f", static_cast<double>(line.pullout_force()[end]));
    const double cw = figure_cell_width, ch = figure_cell_height;
    const double clear = report_brace_corner + figure_half_cell / 2.0;
    if (direction == 0) {
        const double l1 = static_cast<double>(text1.size()), l2 = static_cast<double>(text2.size());
        // At the far end the text's own width is taken off as well, so it finishes at the
        // clearance instead of starting there: three characters start at p.x - clear - 3 * cw.
        // Each text uses its own length, which lines both up on the right.
        const double x1 = end == 0 ? p.x + clear : p.x - clear - l1 * cw;
        const double x2 = end == 0 ? p.x + clear : p.x - clear - l2 * cw;
        draw_text(x1, p.y + 1.3 * ch, text1);
        draw_text(x2, p.y - 0.2 * ch, text2);
        return;
    }
    // The force goes one row under the symbol. At the start the two are placed 2 rows and 1 row
    // beyond the clearance above the node; at the end, at the clearance below it and one row
    // further down.
    const double top = end == 0 ? clear + 2.0 * figure_text_row() : -clear;
    draw_text(p.x + clear, p.y + top, text1);
    draw_text(p.x + clear, p.y + top - figure_text_row(), text2);
}

void draw_beam_spec_labels(const plan_frame& f, int number, int direction) {
    beam_spec_record& line = beam_spec_table[number - 1];
    grid_run run;
    if (line.start_x < 0 || !clip_run_to_window(run_of(line), f.first, f.last, run)) return;
    const model_segment nodes = run_nodes(f.floor, run);
    const model_point p0 = paper(nodes.start), p1 = paper(nodes.end);
    // Clipping may have moved an end to the window border, so an end is labelled only when the
    // line's own end lies inside. Grid numbers are one above indexes: with first.x 4, start_x 5 is
    // the first node shown and passes; with last.x 9, end_x 10 still passes and 11 does not.
    const bool start_inside = direction == 0 ? line.start_x > f.first.x : line.start_y > f.first.y;
    const bool end_inside =
        direction == 0 ? line.end_x <= f.last.x + 1 : line.end_y <= f.last.y + 1;
    if (start_inside) draw_end_labels(line, 0, direction, p0);
    if (end_inside) draw_end_labels(line, 1, direction, p1);
}

void draw_labels_at_node(const plan_frame& f, int iy, int ix) {
    const node_record& node = vkcom.htbl[f.floor][iy][ix];
    set_dxf_layer(dxf_layer::beams);
    located_member m;
    for (int d = 0; d < 2; ++d) {
        if (const int n = entry_at(f, node.gg[d], d, iy, ix);
            n != 0 && locate(f, vkcom.g_h[f.floor][n - 1], m))
            draw_size_label(f, vkcom.g_h[f.floor][n - 1], d, m.drawn);
        if (const int n = entry_at(f, node.sg[d], d, iy, ix, beam_spec_capacity); n != 0)
            draw_beam_spec_labels(f, n, d);
    }
}

template <typename Visit>
void visit_window_nodes(const plan_frame& f, Visit visit) {
    for (int ix = f.first.x; ix <= f.last.x; ++ix)
        for (int iy = f.first.y; iy <= f.last.y; ++iy) visit(f, iy, ix);
}

}  // namespace

int draw_beam_joint_plan(int default_group, int floor) {
    // The floor is tested first, so an invalid one returns 0 without beginning a figure.
    if (!valid_floor(floor) || begin_figure(0) == 0) return 0;
    figure_start_hook(0, 0, floor);
    draw_figure_axes(axes_plan, floor, 0);
    draw_beam_joint_plan_members(default_group, floor);
    return 1;
}

// Begins no figure itself, so the page window must already be set when it is called directly; the
// floor is tested again for the same reason.
void draw_beam_joint_plan_members(int default_group, int floor) {
    if (!valid_floor(floor)) return;
    plan_frame f{floor, {}, {}, 0, 0};
    member_size_by_key(default_group, floor, f.default_width, f.default_depth);
    get_page_window_range(f.first, f.last);
    set_line_style(1);
    set_pen_width(1);
    set_dxf_layer(dxf_layer::columns);
    draw_through_column_circles(floor, f.first, f.last, window_paper_point);
    // Two passes over the window let the beam and hardware labels follow the linework of all
    // nodes; wall labels are drawn with their walls in the first pass.
    visit_window_nodes(f, draw_members_at_node);
    set_pen_width(1);
    visit_window_nodes(f, draw_labels_at_node);
    set_line_style(1);
}
