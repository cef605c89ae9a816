// The frame elevation of a grid line.
#include "drawings/frame_elevation.h"

#include "drawings/elevation_marks.h"
#include "drawings/elevation_outlines.h"
#include "drawings/joint_plan_parts.h"
#include "drawings/size_notes.h"
#include "geometry/plan_geometry.h"
#include "model/building_model.h"
#include "output/dimension_chains.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/dxf_layers.h"
#include "output/figure_page.h"
#include "output/grid_measures.h"
#include "output/pen_font.h"
#include "output/plan_grid.h"
#include "platform/text.h"

#include <algorithm>
#include <string>

// Zero labels beams with their group number, any other value with their size. draw_frame_elevation
// sets it; a direct call of draw_frame_elevation_members uses whatever was set last.
uint8_t elevation_size_labels = 0;

namespace {

constexpr const char* bearing_wall_legend = "・//  　耐力壁";

// The grid line drawn: positions n along it from 0 to `spans`, outlines lifted by `offset`.
struct elevation_line {
    // Lets the drawing code below work with a position along the line and ignore whether that line
    // runs in X or Y.
    int direction;
    int line;
    int spans;
    int storeys;
    double offset;

    int iy(int n) const { return direction == 0 ? line : n; }
    int ix(int n) const { return direction == 0 ? n : line; }
};

// Four corners: bottom-start, bottom-end, top-end, top-start.
struct outline {
    // Indexed with bottom_start, bottom_end, top_end and top_start, and handed on as a plain
    // array, so the order must stay as it is.
    model_point corner[4];

    const model_point& operator[](int k) const { return corner[k]; }
    model_point& operator[](int k) { return corner[k]; }
};

// One side or edge of an outline.
struct edge {
    model_point a;
    model_point b;
};

// Sides run from bottom to top and edges from start to end. move_to_crossing uses them as lines,
// not as limited pieces, so a corner can also move outward.
edge left_side(const outline& o) {
    return {o[bottom_start], o[top_start]};
}
edge right_side(const outline& o) {
    return {o[bottom_end], o[top_end]};
}
edge bottom_edge(const outline& o) {
    return {o[bottom_start], o[bottom_end]};
}
edge top_edge(const outline& o) {
    return {o[top_start], o[top_end]};
}

// Must be applied once per outline. column_at and member_over already do it, so their callers must
// not lift again.
void lift(const elevation_line& l, outline& o) {
    for (model_point& p : o.corner) p.y += l.offset;
}

// Column number at position n of the storey, with its lifted outline; 0 none.
int column_at(const elevation_line& l, int storey, int n, outline& o) {
    // The storey may lie one below or above the drawn one, as callers ask for the neighbours. With
    // a result of 0 the outline is not lifted and must not be used.
    const int number = elevation_column_outline(l.direction, storey, l.iy(n), l.ix(n), o.corner);
    if (number != 0) lift(l, o);
    return number;
}

// Column numbers start at 1, so a 0 from column_at must be ruled out before calling this.
const column_record& column_record_of(int storey, int number) {
    return vkcom.c_h[storey][number - 1];
}

// The member over span s of the storey, with its lifted outline; false when none (also for
// a span before the first).
bool member_over(const elevation_line& l, int storey, int s, outline& o) {
    int kind = no_elevation_member;
    if (find_elevation_beam_across_span(l.direction, storey, l.iy(s), l.ix(s), kind, o.corner) == 0)
        return false;
    lift(l, o);
    return true;
}

// The corner moves to the crossing of the two lines; it stays where they are parallel.
void move_to_crossing(model_point& corner, const edge& one, const edge& two) {
    model_point crossing;
    // Result 4 of intersect_lines stands for lines without a single crossing; the corner then
    // keeps its old place.
    if (intersect_lines(one.a, one.b, two.a, two.b, crossing) == 4) return;
    corner.x = crossing.x;
    corner.y = crossing.y;
}

model_point to_paper(const model_point& p) {
    model_point paper;
    to_paper_points(1, &p, &paper);
    return paper;
}

outline to_paper(const outline& o) {
    outline paper;
    to_paper_points(4, o.corner, paper.corner);
    return paper;
}

// Trimming is done in model coordinates, and the change to paper happens only here, when the line
// is drawn.
void draw_edge(const edge& e) {
    const model_point a = to_paper(e.a), b = to_paper(e.b);
    draw_line(a.x, a.y, b.x, b.y);
}

// --- Columns ---

void draw_column(const elevation_line& l, int storey, int n) {
    // Compares the column with its neighbours above and below and with the beams on either side to
    // decide which of its four edges are visible.
    outline e;
    const int number = column_at(l, storey, n, e);
    if (number == 0) return;
    outline above, below, right, left;
    const bool column_above = column_at(l, storey + 1, n, above) != 0;
    const int under = column_at(l, storey - 1, n, below);
    const bool beam_right = member_over(l, storey, n, right);
    const bool beam_left = member_over(l, storey, n - 1, left);
    // A column counts as running through this level only when another one really stands above it.
    const bool through = column_above && is_through_column(column_record_of(storey, number));
    if (!through && (beam_right || beam_left)) {
        // Each side is cut at the underside of the beam on that side. With a column top at 2800, a
        // beam underside at 2600 and a beam on the right only, the right side ends at 2600 and the
        // left at 2800. No top edge is drawn, as the column ends against the beam.
        outline cut = e;
        if (beam_right) move_to_crossing(cut[top_end], right_side(e), bottom_edge(right));
        if (beam_left) move_to_crossing(cut[top_start], left_side(e), bottom_edge(left));
        draw_edge(left_side(cut));
        draw_edge(right_side(cut));
    } else {
        // The column runs through or meets no beam, so the sides keep their full height. The top
        // is closed only where no column follows.
        draw_edge(left_side(e));
        draw_edge(right_side(e));
        if (!column_above) draw_edge(top_edge(e));
    }
    // Over a through column the bottom edge is left out, so that the two storeys read as one
    // piece.
    if (under == 0 || !is_through_column(column_record_of(storey - 1, under))) draw_edge(bottom_edge(e));
}

// A through column is labelled once, on its top storey.
void label_column(const elevation_line& l, int storey, int n) {
    outline e, above;
    const int number = column_at(l, storey, n, e);
    if (number == 0) return;
    const column_record& column = column_record_of(storey, number);
    const int upper = column_at(l, storey + 1, n, above);
    // The label moves up only while the next storey's column is also a through column of the same
    // group. Group 3 on storeys 0 and 1 is labelled on storey 1 only; with groups 3 and 4 both get
    // a label.
    if (is_through_column(column) && upper != 0) {
        const column_record& next = column_record_of(storey + 1, upper);
        if (is_through_column(next) && next.group_number == column.group_number) return;
    }
    draw_member_number_label(column_label, column.group_number, to_paper(e).corner);
}

// --- Beams ---

// One end of beam outline s, at position `node`; `neighbour` is the span beyond that end.
// Its corners move to the face of a column the beam meets there; true when the end stays
// open and gets its end line.
bool trim_beam_end(const elevation_line& l, int storey, int node, int neighbour, bool at_start,
                   const outline& s, outline& p) {
    // Looks at four things around the node: the column below, the column above, the beam beyond,
    // and whether the lower column runs through.
    outline below, above, next;
    const int column = column_at(l, storey, node, below);
    const bool column_above = column_at(l, storey + 1, node, above) != 0;
    const bool continued = member_over(l, storey, neighbour, next);
    // References into p, the outline to be drawn. The crossings are computed from the untrimmed s,
    // so trimming one end cannot disturb the other.
    model_point& bottom = p[at_start ? bottom_start : bottom_end];
    model_point& top = p[at_start ? top_start : top_end];
    auto move_to = [&](const edge& face) {
        move_to_crossing(bottom, bottom_edge(s), face);
        move_to_crossing(top, top_edge(s), face);
    };
    // The face toward the beam's inside, and the face beyond it.
    auto near_face = [at_start](const outline& c) {
        // At the start of a beam its inside lies to the right, so the near face is the column's
        // right side; at the end it is the left one.
        return at_start ? right_side(c) : left_side(c);
    };
    auto far_face = [at_start](const outline& c) {
        return at_start ? left_side(c) : right_side(c);
    };
    if (column != 0) {
        // The same test as in draw_column: a column that runs on interrupts the beam, which stops
        // at the near face. Otherwise a beam with no continuation is carried across the column to
        // its far face.
        if (column_above && is_through_column(column_record_of(storey, column)))
            move_to(near_face(below));
        else if (!continued)
            move_to(far_face(below));
        return false;
    }
    // With no column below, a following beam simply continues this one, so there is neither
    // trimming nor an end line.
    if (continued) return false;
    // A column standing only above is still covered by the beam over its full width.
    if (column_above) move_to(far_face(above));
    return true;
}

void draw_beam(const elevation_line& l, int storey, int s) {
    outline beam;
    if (!member_over(l, storey, s, beam)) return;
    // The copy takes the trimming while the original outline stays the reference for both ends.
    outline p = beam;
    // Span s lies between nodes s and s + 1. For span 2 the start is node 2 with span 1 beyond it,
    // and the end is node 3 with span 3 beyond it.
    const bool open_start = trim_beam_end(l, storey, s, s - 1, true, beam, p);
    const bool open_end = trim_beam_end(l, storey, s + 1, s + 1, false, beam, p);
    draw_edge(bottom_edge(p));
    draw_edge(top_edge(p));
    if (open_start) draw_edge(left_side(p));
    if (open_end) draw_edge(right_side(p));
}

// --- Bearing walls ---

// Draws the bearing wall starting at position s; true when it got the "//" mark.
bool draw_bearing_wall(const elevation_line& l, int storey, int s) {
    outline w;
    const int number =
        elevation_wall_outline(l.direction, bearing_wall_table, storey, l.iy(s), l.ix(s), w.corner);
    if (number == 0) return false;
    lift(l, w);
    // A wall may cover several positions, so its end is looked up and not taken as s + 1.
    const int end = elevation_wall_end(l.direction, bearing_wall_table, storey, l.iy(s), l.ix(s));
    outline beam;
    // The wall reaches up to the underside of the member over its first span; without one it keeps
    // its own top.
    const edge upper = member_over(l, storey, s, beam) ? bottom_edge(beam) : top_edge(w);
    outline p = w, column;
    // Where a column stands at an end, both corners move to the column face toward the wall, so
    // the wall does not overlap the column.
    if (column_at(l, storey, s, column) != 0) {
        move_to_crossing(p[bottom_start], bottom_edge(w), right_side(column));
        move_to_crossing(p[top_start], upper, right_side(column));
    }
    if (column_at(l, storey, end, column) != 0) {
        move_to_crossing(p[bottom_end], bottom_edge(w), left_side(column));
        move_to_crossing(p[top_end], upper, left_side(column));
    }
    draw_closed_polygon(4, to_paper(p).corner);
    const bearing_wall_record& wall = vkcom.w_h[storey][number - 1];
    // A wall with a direction kind is shown by its braces and returns false, because the legend
    // explains only the "//" mark.
    if (wall.direction_kind > 0) {
        draw_elevation_braces(wall.factor_class, wall.direction_kind, p.corner);
        return false;
    }
    draw_bearing_wall_mark(p.corner);
    return true;
}

void draw_legend(const elevation_line& l) {
    set_dxf_layer(dxf_layer::legend);
    // The legend is placed from the last node of the line: its X coordinate for direction 0, its Y
    // coordinate for direction 1, at the lowest level with the same lift as the outlines.
    const double along = l.direction == 0 ? vkcom.htbl[0][l.line][l.spans].za[0]
                                          : vkcom.htbl[0][l.spans][l.line].za[1];
    const model_point base = to_paper(model_point{along, vkcom.zz[0] + l.offset, 0.0});
    draw_text(base.x + 8 * figure_cell_width, base.y + 3 * figure_cell_height, bearing_wall_legend);
}

// The line of the direction inside the counted grid, or none.
bool line_of(int direction, int line, elevation_line& l) {
    if (direction != 0 && direction != 1) return false;
    const int last_line = direction == 0 ? plan_span_count_y : plan_span_count_x;
    if (line < 0 || line > last_line || line >= node_grid_size) return false;
    // The storey count is capped because the column and wall tables are indexed by storey. On a
    // false result l is left unchanged.
    l = {direction, line, direction == 0 ? plan_span_count_x : plan_span_count_y,
         std::min(plan_storey_count, storey_slot_count), elevation_offset()};
    return true;
}

// The label's top-left corner on the page.
model_point label_position(int kind, const std::string& text, const model_point* c) {
    const double cw = figure_cell_width, ch = figure_cell_height;
    // Column labels stand one cell right of the column at mid height. Beam labels are centred
    // under the beam's middle by text length: "G12" starts one and a half cells left of it.
    if (kind == column_label)
        return {c[bottom_end].x + cw, (c[bottom_end].y + c[top_end].y) / 2 + ch / 2, 0.0};
    return {(c[bottom_start].x + c[bottom_end].x) / 2 - text.size() * cw / 2,
            c[bottom_start].y - ch / 2, 0.0};
}

void draw_label_text(int kind, const std::string& text, const model_point* paper_corners) {
    const model_point at = label_position(kind, text, paper_corners);
    draw_text(at.x, at.y, text);
}

}  // namespace

int draw_member_number_label(int kind, int number, const model_point* paper_corners) {
    // Group numbers start at 1; anything lower draws nothing and returns 0.
    if (number < 1) return 0;
    const char* format = kind == column_label ? "C%d" : "G%d";
    draw_label_text(kind, platform::format_text(format, number), paper_corners);
    return 1;
}

int draw_elevation_beam_label(int direction, int storey, int iy, int ix) {
    outline member;
    int group = 0;
    if (elevation_label_member(direction, storey, iy, ix, group, member.corner) ==
        no_elevation_member)
        return 0;
    // This function works without an elevation_line, so it adds the lift itself, and without it
    // the label would miss the drawn beam.
    for (model_point& p : member.corner) p.y += elevation_offset();
    const outline paper = to_paper(member);
    if (elevation_size_labels == 0)
        return draw_member_number_label(beam_label, group, paper.corner);
    std::string size;
    // When no size can be formed for the group the beam stays without a label, with no fallback to
    // its number.
    if (format_member_size_by_key(group, storey, size) == 0) return 0;
    draw_label_text(beam_label, size, paper.corner);
    return 1;
}

void draw_frame_elevation_members(int direction, int line) {
    elevation_line l{};
    if (!line_of(direction, line, l)) return;
    set_line_style(1);
    set_pen_width(1);
    set_dxf_layer(dxf_layer::columns);
    // Columns stand at positions and include the last one; beams and walls belong to spans and
    // stop one earlier.
    for (int c = 0; c < l.storeys; ++c)
        for (int n = 0; n <= l.spans; ++n) draw_column(l, c, n);
    for (int c = 0; c < l.storeys; ++c)
        for (int n = 0; n <= l.spans; ++n) label_column(l, c, n);
    set_dxf_layer(dxf_layer::beams);
    for (int c = 0; c < l.storeys; ++c)
        for (int s = 0; s < l.spans; ++s) draw_beam(l, c, s);
    for (int c = 0; c < l.storeys; ++c)
        for (int s = 0; s < l.spans; ++s) draw_elevation_beam_label(direction, c, l.iy(s), l.ix(s));
    set_dxf_layer(dxf_layer::walls);
    bool marked = false;
    // The call must stay on the left of ||. With marked first, the evaluation would stop at the
    // first marked wall and the remaining walls would not be drawn.
    for (int c = 0; c < l.storeys; ++c)
        for (int s = 0; s < l.spans; ++s) marked = draw_bearing_wall(l, c, s) || marked;
    if (marked) draw_legend(l);
}

int draw_frame_elevation(int label_flag, int direction, int line) {
    // Checked before the page is set up, because direction + 1 selects the figure: 1 for direction
    // 0 and 2 for direction 1.
    if (direction != 0 && direction != 1) return 0;
    if (setup_input_figure(direction + 1, 20, 10) == 0) return 0;
    // Must come before line_of, which reads these counts to accept the line and to fill in its
    // spans and storeys.
    count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
    elevation_line l{};
    if (!line_of(direction, line, l)) return 0;
    draw_wall_line_dimensions(direction, line, l.storeys, plan_span_count_y, plan_span_count_x);
    // Has to be set before the members are drawn, since the beam labels read it.
    elevation_size_labels = static_cast<uint8_t>(label_flag);
    draw_frame_elevation_members(direction, line);
    return 1;
}
