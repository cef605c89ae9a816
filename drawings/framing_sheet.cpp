// The structural framing plan sheet of a floor.
#include "drawings/framing_sheet.h"

#include "drawings/band_joins.h"
#include "drawings/brace_triangles.h"
#include "drawings/joint_plan_parts.h"
#include "drawings/member_bands.h"
#include "drawings/plan_marks.h"
#include "drawings/sheet_columns.h"
#include "drawings/sheet_tables.h"
#include "drawings/size_notes.h"
#include "geometry/plan_geometry.h"
#include "geometry/plane_geometry.h"
#include "model/building_model.h"
#include "output/dimension_chains.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/dxf_layers.h"
#include "output/figure_page.h"
#include "output/member_marks.h"
#include "output/output_context.h"
#include "output/pen_font.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

// Draws one floor's framing plan in layers: dash-dot grid lines, columns, crosses for the columns
// below, then beams, walls and joists node by node, and the legend last.
// draw_structural_framing_plan sets up the figure, draws the dimension lines and stores the label
// mode; draw_framing_sheet_content does the rest on the figure in place. One framing_sheet_state
// goes through the drawing steps, which note in it what has appeared, and the legend explains only
// what was noted, so it has to come last. The label mode outlives the call: 0 labels members with
// group numbers, any other value with section sizes.
uint8_t framing_label_mode = 0;

namespace {


constexpr int framing_dash_dot = 4;
constexpr int framing_solid = 1;

constexpr double lower_column_enlargement = 2.0;
constexpr double log_band_share = 0.25;      // a log's band is a quarter of its diameter
constexpr double brace_mark_half = 70.0;     // mm either side of the wall's middle
constexpr double brace_mark_inset = 20.0;    // mm shorter at both ends and into the band
constexpr double joist_pitch = 455.0;        // mm
constexpr double crossing_limit = 500000.0;  // mm; a joist-cell corner further out is no crossing
constexpr int framing_plan_figure = 0;
constexpr int framing_reserved_columns = 21;
constexpr int framing_reserved_rows = 10;
constexpr uint8_t dimension_members = 27;  // columns, beams, bearing walls and walls

// What the sheet collects while it draws, for its legend.
struct framing_sheet_state {
    int floor = 0;
    bool dxf = false;
    // Members of this group stay unlabelled and the legend names the group once for all of them. A
    // value of 0 or less drops that part of the legend.
    int default_beam_group = 0;
    int default_column_group = 0;
    // Filled only when framing_label_mode is not 0, and compared only in that mode.
    member_section reference;  // the usual beam section, in section mode
    std::vector<int> joint_codes;
    bool through_column = false;
    bool joists = false;
    bool wall_number = false;
};

// One beam, bearing wall or wall as the sheet draws it from its start node.
struct sheet_member {
    // 0 runs along X and 1 along Y. The value also indexes tw, range.end and the edge tables, so
    // no other value may be stored here.
    int direction = 0;
    int kind = no_member;
    int iy = 0;
    int ix = 0;
    bool log = false;
    joined_band band;
    // This flag and the next are set while the label and brace mark are drawn; draw_wall_number
    // reads them to find an edge that is still free.
    bool labelled = false;
    bool braced = false;
};

model_point plan_node(int floor, int iy, int ix) {
    const double* za = vkcom.htbl[floor][iy][ix].za;
    return {za[0], za[1], 0.0};
}

void to_paper_quad(const model_point* model, model_point* paper) {
    to_paper_points(4, model, paper);
}

model_point midpoint(const model_point& a, const model_point& b) {
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, 0.0};
}

double plan_distance(const model_point& a, const model_point& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

void draw_between(const model_point& a, const model_point& b) {
    draw_line(a.x, a.y, b.x, b.y);
}

// Wall records hold grid numbers counted from 1, while node indices count from 0, so
// node_grid_size itself is still a valid number here.
bool in_grid_numbers(int grid_x, int grid_y) {
    return grid_x >= 1 && grid_x <= node_grid_size && grid_y >= 1 && grid_y <= node_grid_size;
}

// --- Columns ---

void draw_framing_column(framing_sheet_state& s, int iy, int ix) {
    model_point p[4];
    const int number =
        draw_sheet_column(s.floor, iy, ix, dxf_layer::column_crosses, s.default_column_group, p);
    // Member numbers count from 1 and the table from 0. Leaving here on a number below 1 keeps the
    // lookup from reading index -1.
    if (number < 1) return;
    draw_column_joint_symbol(vkcom.c_h[s.floor][number - 1], p[1], s.joint_codes);
}

// An x of twice the column's size over every column of the storey below.
void draw_lower_storey_columns(int floor) {
    // Reads storey floor - 1, so the caller must not pass floor 0.
    set_dxf_layer(dxf_layer::lower_columns);
    for (int ix = 0; ix <= sheet_last_x(); ++ix)
        for (int iy = 0; iy <= sheet_last_y(); ++iy) {
            model_point outline[4], p[4];
            if (column_outline_at_node(floor - 1, iy, ix, outline) < 1) continue;
            // The midpoint of a diagonal is the column's centre. Each corner then moves to twice
            // its distance from it: a corner 60 mm away in x ends up 120 mm away, so the cross
            // reaches beyond a column of the same size drawn on this floor.
            const model_point centre = midpoint(outline[0], outline[2]);
            for (model_point& corner : outline) {
                corner.x = centre.x + lower_column_enlargement * (corner.x - centre.x);
                corner.y = centre.y + lower_column_enlargement * (corner.y - centre.y);
            }
            to_paper_quad(outline, p);
            draw_between(p[0], p[2]);
            draw_between(p[1], p[3]);
        }
}

// --- Members ---

// The label of a member that differs from the floor's usual beam, or "".
std::string member_label(const framing_sheet_state& s, const sheet_member& m) {
    int group = member_size_key_at_node(m.direction, m.kind, s.floor, m.iy, m.ix);
    const bool by_section = framing_label_mode != 0;
    // In section mode two groups may share one section. With usual group 3, a beam of group 5 that
    // has the same section is treated as group 3 and gets no label; in number mode it would still
    // be marked G5.
    if (by_section && group > 0 && group != s.default_beam_group &&
        section_matches_key(group, s.floor, s.reference) != 0)
        group = s.default_beam_group;
    if (group <= 0 || group == s.default_beam_group) return std::string();
    if (!by_section) return platform::format_text("G%d", group);
    std::string section;
    format_member_size_by_key(group, s.floor, section);
    return section;
}

// Exact comparison is enough to catch an edge of no length, which would give the label neither a
// place nor a direction.
bool coincide(const model_point& a, const model_point& b) {
    return a.x == b.x && a.y == b.y;
}

// The label of an X member over its upper edge (a log's above its peak).
void draw_x_member_label(const framing_sheet_state& s, const sheet_member& m, const std::string& text,
                         const model_point* p) {
    const model_point* q = m.band.corners;
    model_point anchor;
    if (m.log) {
        model_segment raised;
        // A log's band is only a quarter of its diameter wide, so twice that width reaches half a
        // diameter beyond the upper edge. For a 200 mm log the band is 50 mm and the anchor line
        // lies 100 mm out.
        offset_segment_left({q[3], q[2]}, 2.0 * plan_distance(q[3], q[0]), raised);
        const model_point middle = midpoint(raised.start, raised.end);
        anchor = figure_paper_point(middle.x, middle.y);
    } else {
        // The bracket gets a copy of the corner, so the anchor and the text below still rest on
        // the band's own corners.
        model_point end = p[2];
        set_dxf_layer(dxf_layer::beams);
        draw_side_bracket(bracket_left, p[3], end);
        anchor = midpoint(p[3], p[2]);
    }
    set_dxf_layer(m.kind == beam_member ? dxf_layer::beams : dxf_layer::walls);
    const double h = figure_cell_height;
    // On DXF the text follows the member's edge and the anchor is not used. Elsewhere it is
    // written level, moved left by half its width to centre it: "G12" starts one and a half cells
    // left of the anchor.
    if (s.dxf)
        draw_text_along_segment(p[3], p[2], (m.log ? 0.6 : 1.6) * h, text);
    else
        draw_text(anchor.x - static_cast<double>(text.size()) * figure_cell_width / 2.0,
                  anchor.y + h, text);
}

// The label of a Y member left of its left edge.
void draw_y_member_label(const framing_sheet_state& s, const sheet_member& m, const std::string& text,
                         const model_point* p) {
    set_dxf_layer(dxf_layer::beams);
    if (!m.log) {
        model_point end = p[3];
        draw_side_bracket(bracket_left, p[0], end);
    }
    const model_point anchor = midpoint(p[0], p[3]);
    set_dxf_layer(m.kind == beam_member ? dxf_layer::beams : dxf_layer::walls);
    const double h = figure_cell_height;
    // On DXF the text runs along the edge. Elsewhere it is moved left by its full width, so that
    // it ends at the edge: "G12" starts three cells to the left.
    if (s.dxf)
        draw_text_along_segment(p[0], p[3], 0.6 * h, text);
    else
        draw_text(anchor.x - static_cast<double>(text.size()) * figure_cell_width,
                  anchor.y + h / 2.0, text);
}

void draw_member_label(const framing_sheet_state& s, sheet_member& m) {
    const std::string text = member_label(s, m);
    if (text.empty()) return;
    model_point p[4];
    to_paper_quad(m.band.corners, p);
    if (m.direction == 0) {
        if (coincide(p[3], p[2])) return;
        draw_x_member_label(s, m, text, p);
    } else {
        if (coincide(p[0], p[3])) return;
        draw_y_member_label(s, m, text, p);
    }
    m.labelled = true;
}

// The bearing wall that starts at the member's node in its direction, or null.
const bearing_wall_record* bearing_wall_at(const framing_sheet_state& s, const sheet_member& m) {
    // tw holds a wall number counted from 1. The range test guards the table lookup, and a record
    // that is no longer live counts as no wall. The pointer leads into the model's own table, so
    // callers must not free it.
    const int number = vkcom.htbl[s.floor][m.iy][m.ix].tw[m.direction];
    if (number < 1 || number > members_per_storey) return nullptr;
    const bearing_wall_record& wall = vkcom.case_wall_tables[0][s.floor][number - 1];
    return is_live(wall) ? &wall : nullptr;
}

// The brace triangles of a braced bearing wall, standing outside the band on the right of
// the member's direction, at the middle of the wall.
void draw_brace_mark(const framing_sheet_state& s, sheet_member& m) {
    const bearing_wall_record* wall = bearing_wall_at(s, m);
    if (wall == nullptr || wall->brace_spec() <= 0 ||
        !in_grid_numbers(wall->start_x, wall->start_y) ||
        !in_grid_numbers(wall->end_x, wall->end_y))
        return;
    const model_point a = grid_node_plan_point(s.floor, wall->start_x, wall->start_y);
    const model_point b = grid_node_plan_point(s.floor, wall->end_x, wall->end_y);
    // Distances run from the band's right-hand start corner along the wall's own angle. For a wall
    // of 1820 mm the middle is at 910, the mark spans 840 to 980, and the inset of 20 at both ends
    // leaves 860 to 960.
    const double half = plan_distance(a, b) / 2.0;
    const double alpha = std::atan2(b.y - a.y, b.x - a.x);
    const model_point& right_start = m.band.band[m.direction == 0 ? 0 : 1];
    const auto along = [&](double d) {
        return model_point{right_start.x + d * std::cos(alpha), right_start.y + d * std::sin(alpha),
                           0.0};
    };
    model_segment mark;
    offset_trimmed_segment({along(half - brace_mark_half), along(half + brace_mark_half)},
                           brace_mark_inset, mark);
    // The mark is converted to paper first and its length measured there, so the triangles follow
    // the figure's scale.
    const model_segment paper{figure_paper_point(mark.start.x, mark.start.y),
                              figure_paper_point(mark.end.x, mark.end.y)};
    set_dxf_layer(dxf_layer::braces);
    draw_brace_triangles(static_cast<uint8_t>(wall->brace_shape()),
                         -plan_distance(paper.start, paper.end), paper);
    m.braced = true;
}

// The band's outline: its long edges, and an end line where nothing meets the end node.
void draw_member_outline(const sheet_member& m) {
    // End lines from the start and from the far end: [direction][end].
    static constexpr int end_lines[2][2][2] = {{{0, 3}, {1, 2}}, {{0, 1}, {3, 2}}};
    model_point p[4];
    to_paper_quad(m.band.corners, p);
    set_dxf_layer(m.kind == beam_member ? dxf_layer::beams : dxf_layer::walls);
    const int d = m.direction;
    if (m.band.open_start) draw_between(p[end_lines[d][0][0]], p[end_lines[d][0][1]]);
    if (m.band.open_end) draw_between(p[end_lines[d][1][0]], p[end_lines[d][1][1]]);
    for (const auto& edge : band_long_edges[d]) draw_between(p[edge[0]], p[edge[1]]);
}

// "W%d" of a bearing wall's construction list entry along the edge its label and brace
// mark leave free.
void draw_wall_number(framing_sheet_state& s, const sheet_member& m) {
    // Only bearing walls carry a number, and only when their record names a list entry above 0.
    if (m.kind != bearing_wall_member) return;
    const bearing_wall_record* wall = bearing_wall_at(s, m);
    if (wall == nullptr || wall->wall_spec_no() <= 0) return;
    model_point p[4];
    to_paper_quad(m.band.corners, p);
    const double h = figure_cell_height;
    model_point from, to;
    double offset = 0.0;
    // Without a label the number goes to the upper edge, raised by one text height. With a label
    // that edge is taken, so the lower one is used, and of that only the second half if the brace
    // mark sits at its middle.
    if (m.direction == 0) {
        from = !m.labelled ? p[3] : m.braced ? midpoint(p[0], p[1]) : p[0];
        to = !m.labelled ? p[2] : p[1];
        offset = !m.labelled ? h : 0.0;
    } else {
        // The same choice turned for a Y wall: the left edge when it is unlabelled, else the right
        // edge or its second half, with the text shifted to the other side.
        from = !m.labelled ? p[0] : m.braced ? midpoint(p[1], p[2]) : p[1];
        to = !m.labelled ? p[3] : p[2];
        offset = !m.labelled ? 0.0 : -h;
    }
    set_dxf_layer(dxf_layer::walls);
    draw_text_along_segment(from, to, offset, platform::format_text("W%d", wall->wall_spec_no()));
    s.wall_number = true;
}

void draw_member(framing_sheet_state& s, int direction, int iy, int ix) {
    double width = 0.0;
    sheet_member m;
    // Gives one member per node and direction, the widest, and fills in its width.
    m.kind = widest_member_at_node(direction, s.floor, iy, ix, width);
    if (m.kind == no_member) return;
    m.direction = direction;
    m.iy = iy;
    m.ix = ix;
    m.log = is_log_beam_at_node(direction, m.kind, s.floor, iy, ix) == 1;
    if (m.log) width *= log_band_share;
    member_grid_range range{};
    member_end_indices(direction, s.floor, iy, ix, m.kind, range);
    // The range holds grid numbers from 1, hence the subtraction. It starts zeroed, so an end that
    // was not filled in becomes -1 and is rejected, as is an end beyond the sheet.
    const int end_index = range.end[direction] - 1;
    if (end_index < 0 || end_index > (direction == 0 ? sheet_last_x() : sheet_last_y())) return;
    const model_segment axis{plan_node(s.floor, iy, ix), direction == 0
                                                             ? plan_node(s.floor, iy, end_index)
                                                             : plan_node(s.floor, end_index, ix)};
    model_point band[4];
    frame_band_corners(direction, width, axis, band);
    // The plain band is fitted to what meets it at both ends. The label, brace mark, outline and
    // wall number all work from this joined result.
    join_member_band(direction, s.floor, iy, ix, end_index, band, m.band);
    // The label comes first, then the brace mark, then the wall number, because the number is
    // placed by the flags the first two set.
    draw_member_label(s, m);
    draw_brace_mark(s, m);
    // A log gets its own symbol in place of the outline, and the return also skips the wall
    // number.
    if (m.log) {
        model_point p[4];
        to_paper_quad(m.band.corners, p);
        set_dxf_layer(dxf_layer::beams);
        draw_log_beam_symbol(direction, p);
        return;
    }
    draw_member_outline(m);
    draw_wall_number(s, m);
}

// --- Joists ---

// Crossing of two bounding lines of a joist cell; the start of the second line (the
// cell's grid corner) when they are parallel or cross far outside the building.
model_point cell_corner(const model_segment& line, const model_segment& next) {
    model_point crossing = next.start;
    if (intersect_lines(line.start, line.end, next.start, next.end, crossing) == 4 ||
        std::abs(crossing.x) > crossing_limit || std::abs(crossing.y) > crossing_limit)
        return next.start;
    return crossing;
}

// Joists of the cell whose lower-left node is (iy, ix), measured from the faces of the
// members around it, and from the grid line they run along.
void draw_cell_joists(framing_sheet_state& s, int iy, int ix) {
    const int panel = vkcom.htbl[s.floor][iy][ix].ss;
    if (panel <= 0) return;
    s.joists = true;
    if (ix + 1 > sheet_last_x() || iy + 1 > sheet_last_y()) return;
    const int f = s.floor;
    const model_point a = plan_node(f, iy, ix), b = plan_node(f, iy, ix + 1);
    const model_point c = plan_node(f, iy + 1, ix + 1), d = plan_node(f, iy + 1, ix);
    // An odd panel number means joists along Y, an even one joists along X.
    const bool along_y = panel % 2 == 1;
    model_point q[4];
    // Bounding lines left, bottom, right, top, each running counter-clockwise.
    model_segment lines[4] = {{d, a}, {a, b}, {b, c}, {c, d}};
    // Joists along X end on the left member, so its inner face replaces the grid line; joists
    // along Y run beside that line and keep it. The bottom line is the mirrored case, while right
    // and top take the member's face for both. The corner order keeps each replacement running
    // counter-clockwise: {q[2], q[1]} goes downward, just like {d, a}.
    if (!along_y && find_member_band_across_span(1, f, iy, ix, q) != 0) lines[0] = {q[2], q[1]};
    if (along_y && find_member_band_across_span(0, f, iy, ix, q) != 0) lines[1] = {q[3], q[2]};
    if (find_member_band_across_span(1, f, iy, ix + 1, q) != 0) lines[2] = {q[0], q[3]};
    if (find_member_band_across_span(0, f, iy + 1, ix, q) != 0) lines[3] = {q[1], q[0]};
    model_point corners[4];
    // Corner k is where line k meets the next one: k = 0 gives left with bottom, the lower-left
    // corner, and k = 3 wraps round to top with left.
    for (int k = 0; k < 4; ++k) corners[k] = cell_corner(lines[k], lines[(k + 1) % 4]);
    // The s_h entry of a cell is read one index further on in both directions: cell (0, 0) uses
    // s_h[f][1][1].
    if (vkcom.s_h[f][iy + 1][ix + 1].joistless_code == 1) return;
    set_dxf_layer(dxf_layer::joists);
    draw_quad_hatching(along_y ? 1 : 0, joist_pitch, corners);
    // The next node's members are drawn straight after this cell and need solid lines, whatever
    // style the hatching leaves set.
    set_line_style(framing_solid);
}

// --- Legend ---

void write_note(model_point& at, double rise, const std::string& text) {
    // The point is a cursor shared by the whole legend, which grows upward from the bottom. A rise
    // of 0 leaves the spacing to the caller.
    draw_text(at.x, at.y, text);
    at.y += rise;
}

void draw_framing_legend(const framing_sheet_state& s) {
    set_dxf_layer(dxf_layer::legend);
    const double h = figure_cell_height;
    // Starts to the right of the last column on the bottom row, by five character cells, and one
    // text height up.
    model_point at = node_point_on_paper(s.floor, 0, sheet_last_x(), figure_paper_point);
    at.x += 5.0 * figure_cell_width;
    at.y += h;
    if (!s.joint_codes.empty()) {
        draw_joint_legend_table(at, static_cast<int>(s.joint_codes.size()), s.joint_codes.data());
        at.y += 1.5 * h;
        write_note(at, 0.0, "・金物名（柱右下）");
    }
    at.y += 2.0 * h;
    if (s.through_column)
        write_note(at, h, s.floor > 0 ? "・○：通し柱     ×：下階柱" : "・○：通し柱");
    else if (s.floor > 0)
        write_note(at, h, "・×：下階柱");
    // The size table is drawn by the condition itself, and only if there is a usual column group.
    // The note follows only when that call returns 0.
    if (s.default_column_group > 0 && draw_column_size_table(s.floor, at) == 0) {
        at.y += 1.5 * h;
        write_note(
            at, 0.0,
            platform::format_text("・特記なき柱はC%dとする（柱左下）", s.default_column_group));
    }
    at.y += 2.0 * h;
    if (s.default_beam_group > 0) {
        // Group numbers mean nothing without their sizes, so number mode adds the size table.
        // Section mode writes the usual section straight into the note.
        if (framing_label_mode == 0) {
            draw_beam_size_table(s.floor, at);
            at.y += 1.5 * h;
            write_note(at, 2.0 * h,
                       platform::format_text("・特記なき梁はG%dとする", s.default_beam_group));
        } else {
            std::string section;
            format_member_size_by_key(s.default_beam_group, s.floor, section);
            write_note(at, 2.0 * h, "・特記なき梁は" + section + "とする");
        }
    }
    // The pitch is written out in the text and is not taken from joist_pitch, so the two have to
    // be changed together.
    if (s.joists) write_note(at, 2.0 * h, "・根太 @455");
    if (s.wall_number) write_note(at, 2.0 * h, "・W：壁仕様リスト№");
}

}  // namespace

int draw_structural_framing_plan(int label_mode, int floor) {
    if (floor < 0 || floor >= storey_slot_count) return 0;
    // If the floor or the figure setup fails, the function returns before framing_label_mode is
    // touched, and the previous mode stays in force.
    if (setup_input_figure(framing_plan_figure, framing_reserved_columns, framing_reserved_rows) == 0) return 0;
    draw_plan_dimension_lines(dimension_members, floor);
    framing_label_mode = static_cast<uint8_t>(label_mode != 0 ? 1 : 0);
    draw_framing_sheet_content(floor);
    return 1;
}

// Needs a figure already set up and uses the label mode last stored. It returns 0 whether or not
// it drew, so the result is no sign of success.
int draw_framing_sheet_content(int floor) {
    if (floor < 0 || floor >= storey_slot_count) return 0;
    framing_sheet_state s;
    s.floor = floor;
    s.dxf = is_dxf_output() != 0;
    set_line_style(framing_dash_dot);
    set_dxf_layer(dxf_layer::dimensions);
    draw_sheet_grid_lines(floor);
    // Both usual groups must be known before any column or member is drawn, since labels are left
    // out by comparing with them. The reference section in turn depends on the beam group.
    s.default_beam_group = most_common_member_size(beam_size_note, floor);
    s.default_column_group = most_common_member_size(column_size_note, floor);
    if (framing_label_mode != 0) member_section_by_key(s.default_beam_group, floor, s.reference);
    set_line_style(framing_solid);
    s.through_column = draw_sheet_through_columns(floor);
    for (int ix = 0; ix <= sheet_last_x(); ++ix)
        for (int iy = 0; iy <= sheet_last_y(); ++iy) draw_framing_column(s, iy, ix);
    // The lowest floor has no storey below to read.
    if (floor > 0) draw_lower_storey_columns(floor);
    for (int ix = 0; ix <= sheet_last_x(); ++ix)
        for (int iy = 0; iy <= sheet_last_y(); ++iy) {
            draw_member(s, 0, iy, ix);
            draw_member(s, 1, iy, ix);
            draw_cell_joists(s, iy, ix);
        }
    set_line_style(framing_solid);
    draw_framing_legend(s);
    return 0;
}
