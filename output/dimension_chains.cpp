// Dimension chains of input-screen plans, frame elevations and the roof framing plan.
#include "output/dimension_chains.h"

#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/figure_axes.h"
#include "output/figure_page.h"
#include "output/frame_drawing.h"
#include "output/grid_measures.h"
#include "output/output_context.h"
#include "output/pen_font.h"
#include "output/plan_grid.h"
#include "output/window_points.h"

#include <cmath>
#include <string>

namespace {

// --- Texts of the chains ---

// x of a distance text centred between two page x on the chains.
double chain_text_x(double xa, double xb, const std::string& text) {
    // Half the character count is taken in whole numbers, so texts of 4 and 5 characters both move
    // left by 0.7 x 2 = 1.4 cells from the middle of the span.
    return (xa + xb) / 2 - 0.7 * (static_cast<int>(text.size()) / 2) * figure_cell_width;
}

// A distance between page x positions xa and xb of a plan chain: on the canvas "%d" at
// canvas_y; in a DXF file with thousands separators along the line one cell above line_y.
void write_x_distance(double xa, double xb, double distance, double canvas_y, double line_y) {
    // The two outputs anchor the text differently: DXF takes its height from line_y and leaves
    // canvas_y unused, while the canvas uses canvas_y alone. A caller must therefore keep both
    // arguments in step when it moves a chain.
    if (is_dxf_output()) {
        const double y = line_y + figure_cell_height + 1;
        write_frame_length_along(xa, y, xb, y, 0.0,
                                 format_thousands(static_cast<int>(distance + span_bias)));
        return;
    }
    const std::string text = length_text(distance, span_bias);
    write_frame_length(chain_text_x(xa, xb, text), canvas_y, text);
}

// A distance between page y positions ya and yb of a plan chain, at page x.
void write_y_distance(double ya, double yb, double distance, double x) {
    if (is_dxf_output()) {
        write_frame_length_along(x, ya, x, yb, 0.0,
                                 format_thousands(static_cast<int>(distance + span_bias)));
        return;
    }
    write_frame_length(x, (ya + yb) / 2 + figure_half_cell / 2, length_text(distance, span_bias));
}

// --- The plan chains ---

// The floor's grid lines of one direction: 0 the X grid lines (node columns), 1 the Y grid
// lines (node rows); the members along a line run in the other direction.
struct plan_lines {
    int floor;
    int direction;
    int last;         // last grid index of the direction
    int last_across;  // last grid index across it
    uint8_t flags;

    // htbl is indexed by Y row and then X column, so an X grid line fixes the last index and a Y
    // grid line the middle one; k counts the nodes along the line. Code that goes through this
    // accessor works for both directions unchanged.
    const node_record& node(int line, int k) const {
        return direction == 0 ? vkcom.htbl[floor][k][line] : vkcom.htbl[floor][line][k];
    }
    int member_direction() const { return 1 - direction; }
    // The node at k = 0 stands for its whole line, so the chain relies on all nodes of a grid line
    // sharing one coordinate in this direction.
    double coordinate(int line) const { return node(line, 0).za[direction]; }
    double page(int line) const {
        const double c = coordinate(line);
        return direction == 0 ? paper_x(c) : paper_y(c);
    }
};

// Only positive references count, because a negative one marks a member passing through from an
// earlier node. This test decides how far the chain reaches, and every kind in the flags can
// extend it.
bool starts_selected_member(const node_record& n, uint8_t flags, int md) {
    return ((flags & chain_columns) && n.cc > 0) || ((flags & chain_beams) && n.gg[md] >= 1) ||
           ((flags & chain_foundation_beams) && n.fg[md] >= 1) ||
           ((flags & chain_bearing_walls) && n.tw[md] >= 1) ||
           ((flags & chain_walls) && n.ww[md] >= 1);
}

// Passing members count here as well as starting ones, unlike in the test for the outermost lines.
// Only bearing walls and foundation beams divide the chain; a line with nothing but columns, beams
// or other walls can set its ends but gives no intermediate tick.
bool carries_chain_member(const node_record& n, uint8_t flags, int md) {
    return ((flags & chain_bearing_walls) && n.tw[md] != 0) ||
           ((flags & chain_foundation_beams) && n.fg[md] != 0);
}

template <typename Test>
bool any_node(const plan_lines& lines, int line, Test test) {
    if (lines.flags & chain_every_line) return true;
    for (int k = 0; k < lines.last_across; ++k)
        if (test(lines.node(line, k), lines.flags, lines.member_direction())) return true;
    return false;
}

// The first and last grid line that carry a member of a selected kind; false when none.
bool outermost_lines(const plan_lines& lines, int& first, int& last) {
    first = last = -1;
    for (int j = 0; j <= lines.last && first < 0; ++j)
        if (any_node(lines, j, starts_selected_member)) first = j;
    for (int j = lines.last; j >= 0 && last < 0; --j)
        if (any_node(lines, j, starts_selected_member)) last = j;
    return first >= 0 && last >= 0;
}

// The position along the chain is `at`; `from` and `to` are measured across it. Direction 0
// therefore gives a vertical tick and direction 1 a horizontal one.
void draw_band_tick(int direction, double at, double from, double to) {
    if (direction == 0)
        draw_frame_line(at, from, at, to);
    else
        draw_frame_line(from, at, to, at);
}

void draw_band_line(int direction, double a, double b, double at) {
    if (direction == 0)
        draw_frame_line(a, at, b, at);
    else
        draw_frame_line(at, a, at, b);
}

// Names go to every grid line of the direction, including those outside the outermost lines found
// for the chain.
void write_grid_names(const plan_lines& lines) {
    const int cw = figure_cell_width, ch = figure_cell_height, hc = figure_half_cell;
    const int rows = figure_reserved_cells[1];
    for (int j = 0; j <= lines.last; ++j) {
        const std::string name = grid_name(lines.direction, j);
        // Y names are set to end at cell 7, so a name of 3 bytes starts at cell 4. The cast keeps
        // the subtraction signed; in unsigned arithmetic a name longer than 7 bytes would wrap to
        // a huge position.
        if (lines.direction == 0)
            write_frame_name(centred_text_x(lines.page(j), name), (rows - 7) * ch, name);
        else
            write_frame_name((7 - static_cast<int>(name.size())) * cw, lines.page(j) + hc / 2.0,
                             name);
    }
}

// Measures from one dividing line to the next between the outermost lines, then closes with the
// overall distance. When no line carries a selected member the direction stays empty, its grid
// names included.
void draw_plan_direction(const plan_lines& lines) {
    int first = 0, last = 0;
    if (!outermost_lines(lines, first, last)) return;
    const int cw = figure_cell_width, ch = figure_cell_height, hc = figure_half_cell;
    const int rows = figure_reserved_cells[1];
    const int d = lines.direction;
    write_grid_names(lines);

    const double whole = lines.coordinate(last) - lines.coordinate(first);
    // Counted from the tick base outwards, the bands are the segment chain, the overall line and
    // the grid names: 3, 4.5, 6 and 7 cells back from `rows` for X if a half cell is half the
    // height. Moving one band means checking the texts placed between them.
    const double chain_line = d == 0 ? (rows - 5) * ch + hc : 15.0 * cw;
    const double tick_base = d == 0 ? (rows - 3) * ch : 17.0 * cw;
    const double segment_text_at = d == 0 ? chain_line + ch + 1 : 15.0 * cw + 2;
    // v and v_line describe the same grid line, the end of the last segment written: v as a model
    // coordinate for the distance, v_line as an index for the page position. They must advance
    // together.
    double v = lines.coordinate(first);
    int v_line = first;
    bool chained = false;
    for (int j = first + 1; j <= last; ++j) {
        if (!any_node(lines, j, carries_chain_member)) continue;
        const double x = lines.coordinate(j);
        // A segment as long as the whole chain would only repeat the overall distance. With
        // outermost lines at 0 and 7280 and a wall on the last line alone, 7280 - 0 equals `whole`
        // and one line is drawn; a further wall at 3640 gives 3640, 3640 and an overall 7280. The
        // exact comparison holds because both sides then subtract the same coordinates.
        if (x - v == whole) continue;
        draw_band_tick(d, lines.page(v_line), chain_line, tick_base);
        draw_band_tick(d, lines.page(j), chain_line, tick_base);
        if (d == 0)
            write_x_distance(lines.page(v_line), lines.page(j), x - v, segment_text_at, chain_line);
        else
            write_y_distance(lines.page(v_line), lines.page(j), x - v, segment_text_at);
        chained = true;
        v = x;
        v_line = j;
    }

    const double pa = lines.page(first), pb = lines.page(last);
    // With segments present, the end ticks are lengthened to the overall line and so cross the
    // segment chain too. Without them the overall distance takes the segment chain's own place.
    if (chained) {
        const double overall_line = d == 0 ? (rows - 6) * ch : 12.5 * cw;
        draw_band_tick(d, pa, overall_line, tick_base);
        draw_band_tick(d, pb, overall_line, tick_base);
        draw_band_line(d, pa, pb, overall_line);
        draw_band_line(d, pa, pb, chain_line);
        if (d == 0)
            write_x_distance(pa, pb, whole, chain_line - 4, overall_line);
        else
            write_y_distance(pa, pb, whole, overall_line + 2);
    } else {
        draw_band_tick(d, pa, chain_line, tick_base);
        draw_band_tick(d, pb, chain_line, tick_base);
        draw_band_line(d, pa, pb, chain_line);
        if (d == 0)
            write_x_distance(pa, pb, whole, (rows - 3) * ch + hc + 1, chain_line);
        else
            write_y_distance(pa, pb, whole, chain_line + 2);
    }
}

// --- The frame elevation ---

struct wall_line {
    int direction;  // 0 along X at Y index line, 1 along Y at X index line
    int line;
    int last;       // last position along the line
    int last_across;

    double coordinate(int level, int h) const {
        return direction == 0 ? vkcom.htbl[level][line][h].za[0]
                              : vkcom.htbl[level][h][line].za[1];
    }
};

// Whether a bearing wall across the line stands on grid line h at the level, covering one of
// the two spans beside the line (the first and the last line have one).
bool wall_meets_line(const wall_line& w, int level, int h) {
    const int lower = w.line == 0 ? 0 : w.line - 1;
    const int upper = w.line == w.last_across ? w.line - 1 : w.line;
    for (int span : {lower, upper}) {
        const int found = w.direction == 0
                              ? find_member_across_span(bearing_wall_table, 1, level, span, h)
                              : find_member_across_span(bearing_wall_table, 0, level, h, span);
        if (found != 0) return true;
    }
    return false;
}

void write_elevation_distance(double xa, double xb, double distance, double y) {
    const std::string text = length_text(distance, span_bias);
    write_frame_length(chain_text_x(xa, xb, text), y, text);
}

// Projects the crossing walls of all drawn storeys onto one chain below a single elevation. The
// ends s and e come from level 0 and are the first and last grid positions, whether or not a wall
// stands there.
void draw_wall_line_chain(const wall_line& w, int storeys) {
    const int ch = figure_cell_height, hc = figure_half_cell;
    const int rows = figure_reserved_cells[1];
    const double s = w.coordinate(0, 0), e = w.coordinate(0, w.last);
    double v = s;
    bool chained = false, complete = false;
    for (int h = 1; h <= w.last; ++h) {
        // The lowest storey with a wall on this grid line settles it and the break skips the rest,
        // so walls stacked on several storeys give one tick and one distance.
        for (int level = 0; level < storeys; ++level) {
            if (!wall_meets_line(w, level, h)) continue;
            const double c = w.coordinate(level, h);
            // c comes from the level where the wall was found, but e and s from level 0. The
            // levels must agree exactly in their coordinates for a lone wall on the last line to
            // be recognised as the whole length.
            if (c - v != e - s) {
                draw_frame_line(paper_x(v), (rows - 4) * ch + hc, paper_x(v), (rows - 2) * ch);
                draw_frame_line(paper_x(c), (rows - 4) * ch + hc, paper_x(c), (rows - 2) * ch);
                write_elevation_distance(paper_x(v), paper_x(c), c - v, (rows - 2) * ch);
                chained = true;
                v = c;
            }
            complete = h == w.last;
            break;
        }
    }
    // Closes the chain when no wall stands on the last line: with ends 0 and 9100 and one wall at
    // 3640, the loop writes 3640 and this writes 5460. No ticks are needed here, since the end
    // ticks below also cross the chain line.
    if (chained && !complete && e - v > 0.000001)
        write_elevation_distance(paper_x(v), paper_x(e), e - v, (rows - 2) * ch);

    const double ps = paper_x(s), pe = paper_x(e);
    const double chain_line = (rows - 4) * ch + hc;
    if (chained) {
        const double overall_line = (rows - 5) * ch;
        draw_frame_line(ps, overall_line, ps, (rows - 2) * ch);
        draw_frame_line(pe, overall_line, pe, (rows - 2) * ch);
        draw_frame_line(ps, overall_line, pe, overall_line);
        draw_frame_line(ps, chain_line, pe, chain_line);
        write_elevation_distance(ps, pe, e - s, chain_line - 4);
    } else {
        draw_frame_line(ps, chain_line, ps, (rows - 2) * ch);
        draw_frame_line(pe, chain_line, pe, (rows - 2) * ch);
        draw_frame_line(ps, chain_line, pe, chain_line);
        write_elevation_distance(ps, pe, e - s, (rows - 3) * ch + hc + 2);
    }
    for (int h = 0; h <= w.last; ++h) {
        const std::string name = grid_name(w.direction, h);
        write_frame_name(centred_text_x(paper_x(w.coordinate(0, h)), name), (rows - 6) * ch, name);
    }
}

// Draws storey heights at cell 9 and, from two storeys up, the total height at cell 7; for a
// single storey the total would repeat the one height. It reads zz[0] to zz[storeys], one level
// more than there are storeys.
void draw_storey_grid(int storeys) {
    const int cw = figure_cell_width, ch = figure_cell_height;
    const double* zz = vkcom.zz;
    const double raise = elevation_offset();
    const bool several = storeys >= 2;
    const int top_storey = figure_span_limit_y - 1;
    auto level_y = [&](int a) { return paper_y(zz[a] + raise); };
    for (int a = 0; a < storeys; ++a) {
        const double ya = level_y(a), yb = level_y(a + 1);
        draw_frame_line(a == 0 && several ? 7 * cw : 9 * cw, ya, 11 * cw, ya);
        write_frame_name(cw, ya + ch, storey_label(a, top_storey));
        // Each pass draws only the lower level of its storey, so the uppermost level needs this
        // extra step. It runs only when a reaches figure_span_limit_y - 1, so that limit has to
        // equal the number of storeys drawn for the grid to close at the top.
        if (a == top_storey) {
            draw_frame_line(several ? 7 * cw : 9 * cw, yb, 11 * cw, yb);
            write_frame_name(cw, yb + ch, top_storey_label());
        }
        draw_frame_line(9 * cw, ya, 9 * cw, yb);
        write_frame_length_along(9 * cw, ya, 9 * cw, yb, 0.0,
                                 length_text(zz[a + 1] - zz[a], storey_height_bias));
        if (several) draw_frame_line(7 * cw, ya, 7 * cw, yb);
    }
    if (several)
        write_frame_length_along(7 * cw, level_y(0), 7 * cw, level_y(storeys), 0.0,
                                 length_text(zz[storeys] - zz[0], storey_height_bias));
}

bool valid_floor(int floor) { return floor >= 0 && floor < storey_slot_count; }

}  // namespace

// The figure's span limits and reserved cells must be set before this call. The limits are last
// grid indices, included in the loops, and change places between the two directions because `last`
// runs along the chain and `last_across` along its grid lines.
void draw_plan_dimension_lines(uint8_t flags, int floor) {
    if (!valid_floor(floor)) return;
    const int limit_x = figure_span_limit_x, limit_y = figure_span_limit_y;
    draw_plan_direction({floor, 0, limit_x, limit_y, flags});
    draw_plan_direction({floor, 1, limit_y, limit_x, flags});
}

// last_y comes before last_x in the arguments, and the direction decides which of them runs along
// the wall line. line and storeys index the node grid directly, so they must already be in range.
void draw_wall_line_dimensions(int direction, int line, int storeys, int last_y, int last_x) {
    const wall_line w{direction, line, direction == 0 ? last_x : last_y,
                      direction == 0 ? last_y : last_x};
    draw_wall_line_chain(w, storeys);
    draw_storey_grid(storeys);
}

// The flags are ignored: every span is dimensioned, with no overall distance. Positions are taken
// relative to the low corner of the roof outline, while the distances come from the grid
// coordinates themselves.
void draw_roof_plan_dimension_lines(uint8_t, int floor) {
    if (!valid_floor(floor)) return;
    const int cw = figure_cell_width, ch = figure_cell_height, hc = figure_half_cell;
    plane_point low, high;
    roof_outline_extent(low, high);
    const auto& row = vkcom.htbl[floor][0];
    for (int i = 0; i < plan_span_count_x; ++i) {
        const double xa = paper_x(row[i].za[0] - low.x), xb = paper_x(row[i + 1].za[0] - low.x);
        draw_line(xa, 4 * ch + hc, xa, 5 * ch + hc);
        std::string name = grid_name(0, i);
        draw_text(centred_text_x(xa, name), 3 * ch + hc, name);
        if (i == plan_span_count_x - 1) {
            draw_line(xb, 4 * ch + hc, xb, 5 * ch + hc);
            name = grid_name(0, i + 1);
            draw_text(centred_text_x(xb, name), 3 * ch + hc, name);
        }
        draw_line(xa, 5 * ch + hc, xb, 5 * ch + hc);
        const std::string span = length_text(row[i + 1].za[0] - row[i].za[0], span_bias);
        draw_text(centred_text_x((xa + xb) / 2, span), 4 * ch + hc, span);
    }
    for (int j = 0; j < plan_span_count_y; ++j) {
        const double a = vkcom.htbl[floor][j][0].za[1], b = vkcom.htbl[floor][j + 1][0].za[1];
        const double ya = paper_y(a - low.y), yb = paper_y(b - low.y);
        draw_line(7 * cw, ya, 9 * cw, ya);
        draw_text(cw, ya + ch, grid_name(1, j));
        if (j == plan_span_count_y - 1) {
            draw_line(7 * cw, yb, 9 * cw, yb);
            draw_text(cw, yb + ch, grid_name(1, j + 1));
        }
        draw_line(9 * cw, ya, 9 * cw, yb);
        draw_text(5 * cw, (ya + yb) / 2 + hc, length_text(b - a, span_bias));
    }
}
