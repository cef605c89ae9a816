// What every foundation figure shares.
#include "drawings/foundation/foundation_figure.h"

#include "calc/foundation/division_geometry.h"
#include "output/draw_primitives.h"
#include "output/figure_page.h"

#include <algorithm>
#include <cmath>

// Places foundation figures on the page: it takes the page window of a storey, cuts grid
// rectangles to it, turns model millimetres into paper points and writes numbers clear of the beam
// bands. Window indices count from 0 and rectangle numbers from 1, and the functions shift by one
// wherever the two meet. Model points become paper points after the window's origin has been
// subtracted. A beam's numbers go through beam_axis_stack and then write_beside_axis, while a mat
// section's lines go through write_section_label, which moves them off a grid line in their way.
foundation_window current_foundation_window(int storey) {
    foundation_window window;
    window.storey = storey;
    get_page_window_range(window.first, window.last);
    get_page_window_origin(window.origin);
    return window;
}

void for_each_window_node(const foundation_window& window, int direction,
                          const std::function<void(int y, int x)>& visit,
                          const std::function<void()>& line_end) {
    // The inner loop runs along the beams, so the nodes of one grid line follow each other;
    // label_runs relies on this to join beams. For direction 0 with x 2 to 4, row 0 gives x 2, 3,
    // 4, then line_end, then row 1.
    const bool along_x = direction == 0;
    const int outer_first = along_x ? window.first.y : window.first.x;
    const int outer_last = along_x ? window.last.y : window.last.x;
    const int inner_first = along_x ? window.first.x : window.first.y;
    const int inner_last = along_x ? window.last.x : window.last.y;
    for (int outer = outer_first; outer <= outer_last; ++outer) {
        for (int inner = inner_first; inner <= inner_last; ++inner)
            visit(along_x ? outer : inner, along_x ? inner : outer);
        // The default line_end is empty, and calling an empty std::function throws.
        if (line_end) line_end();
    }
}

model_point foundation_paper_point(const foundation_window& window, const model_point& p) {
    // Takes points in full model coordinates. An axis already relative to the origin must not pass
    // through here, or the origin would be subtracted twice; beam_axis_stack calls to_paper_points
    // itself.
    const model_point relative{p.x - window.origin.x, p.y - window.origin.y, 0.0};
    model_point paper;
    to_paper_points(1, &relative, &paper);
    return paper;
}

foundation_grid_rect clamp_to_window(const foundation_window& window,
                                     const foundation_grid_rect& rect) {
    // The copy keeps the levels, which later serve as the storey for finding node positions.
    foundation_grid_rect clamped = rect;
    // Window indices 2 to 5 are grid numbers 3 to 6, so a rectangle from 1 to 9 is cut to 3 to 6.
    clamped.start.x = std::max(rect.start.x, window.first.x + 1);
    clamped.start.y = std::max(rect.start.y, window.first.y + 1);
    clamped.end.x = std::min(rect.end.x, window.last.x + 1);
    clamped.end.y = std::min(rect.end.y, window.last.y + 1);
    return clamped;
}

int spans_along(int direction, const foundation_grid_rect& rect) {
    // A rectangle outside the window comes out of the cut reversed: numbers 1 to 3 against a
    // window starting at number 5 give start 5 and end 3, hence 0. Equal numbers, a mere touch,
    // also give 0.
    return direction == 0 ? rect.start.x < rect.end.x : rect.start.y < rect.end.y;
}

int clamp_section_to_window(const foundation_window& window, const foundation_grid_rect& rect,
                            foundation_grid_rect& clamped) {
    if (grid_rect_outside_window(window.first, window.last, rect) != 0) return 0;
    clamped = clamp_to_window(window, rect);
    // Both directions must span, so a section that only touches the window along a grid line is
    // dropped.
    return spans_along(0, clamped) != 0 && spans_along(1, clamped) != 0 ? 1 : 0;
}

model_segment grid_rect_axis(const foundation_grid_rect& rect) {
    const int storey = rect.start.level;
    return {foundation_node_position(storey, rect.start.y - 1, rect.start.x - 1),
            foundation_node_position(storey, rect.end.y - 1, rect.end.x - 1)};
}

model_point grid_rect_label_point(const foundation_grid_rect& rect) {
    const int storey = rect.start.level;
    const model_point lower_left =
        foundation_node_position(storey, rect.start.y - 1, rect.start.x - 1);
    const model_point lower_right =
        foundation_node_position(storey, rect.start.y - 1, rect.end.x - 1);
    const model_point upper_right =
        foundation_node_position(storey, rect.end.y - 1, rect.end.x - 1);
    // On a skewed grid with corners (0, 0), (8000, 0) and (9000, 6000) the point is (4000, 3000):
    // the x comes from the lower edge alone.
    return {(lower_left.x + lower_right.x) / 2.0, (lower_left.y + upper_right.y) / 2.0, 0.0};
}

void draw_centred_text(const model_point& paper, double rows, double centring_chars,
                       double cell_share, const std::string& text) {
    // The text itself is not measured. Five characters at a share of 0.8 move it left by 5 * 0.5 *
    // 0.8 = 2 cells.
    draw_text(paper.x - centring_chars * 0.5 * figure_cell_width * cell_share,
              paper.y + rows * figure_cell_height, text);
}

namespace {

// The widest band reach (mm) of the beams along the direction on grid line `line` (from 1)
// inside the section: a line along Y (direction 1) at X number `line`, else along X.
double reach_on_line(const foundation_grid_rect& section, int direction, int line) {
    const int first = direction == 1 ? section.start.y : section.start.x;
    const int last = direction == 1 ? section.end.y : section.end.x;
    double reach = 0.0;
    // Stops before the last number, because a beam starting there lies beyond the section. Without
    // a beam on the line the reach stays 0.
    for (int k = first; k < last; ++k) {
        const int y = direction == 1 ? k - 1 : line - 1;
        const int x = direction == 1 ? line - 1 : k - 1;
        double width = 0.0;
        const int entry =
            foundation_beam_at_node(rising_wall_width, direction, section.start.level, y, x, width);
        if (entry > 0) reach = std::max(reach, beam_band_reach(*foundation_beam(entry)));
    }
    return reach;
}

}  // namespace

void write_section_label(const foundation_window& window, const foundation_grid_rect& clamped,
                         const std::vector<section_label_line>& lines) {
    const model_point paper = foundation_paper_point(window, grid_rect_label_point(clamped));
    const double row = figure_text_row(), gap = figure_half_cell / 2.0;
    std::vector<model_point> at;
    // The box around the lines as they would stand when centred; it starts as the label point
    // itself and grows with each line.
    double left = paper.x, right = paper.x, top = paper.y, bottom = paper.y;
    for (const section_label_line& line : lines) {
        const model_point p{
            paper.x - line.centring_chars * 0.5 * figure_cell_width * line.cell_share,
            paper.y + line.rows * figure_cell_height, 0.0};
        at.push_back(p);
        left = std::min(left, p.x);
        right = std::max(right, p.x + static_cast<double>(line.text.size()) * figure_cell_width);
        top = std::max(top, p.y);
        bottom = std::min(bottom, p.y - row);
    }
    const int storey = clamped.start.level;
    auto paper_node = [&](int y, int x) {
        return foundation_paper_point(window, foundation_node_position(storey, y - 1, x - 1));
    };
    // Only lines strictly inside the section are tested, and the first one that hits the box
    // decides.
    for (int k = clamped.start.x + 1; k < clamped.end.x; ++k) {
        const double line_x = paper_node(clamped.start.y, k).x;
        if (line_x < left - gap || line_x > right + gap) continue;
        // All lines get the same x, so beside a grid line they stand flush left instead of
        // centred.
        for (model_point& p : at)
            p.x = line_x + reach_on_line(clamped, 1, k) * get_figure_scale() + gap;
        break;
    }
    for (int k = clamped.start.y + 1; k < clamped.end.y; ++k) {
        const double line_y = paper_node(k, clamped.start.x).y;
        if (line_y < bottom - gap || line_y > top + gap) continue;
        // Moves the whole block so that its top lies a gap below the band, keeping the line
        // spacing. With the line at 100, a reach of 3, a gap of 1 and the top at 104, the shift is
        // -8 and the new top 96.
        const double shift = line_y - reach_on_line(clamped, 0, k) * get_figure_scale() - gap - top;
        for (model_point& p : at) p.y += shift;
        break;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) draw_text(at[i].x, at[i].y, lines[i].text);
}

double beam_band_reach(foundation_beam_record& beam) {
    // The factor 10 turns the stored widths into millimetres. A wall of 15 over a footing of 45
    // gives 450, so the reach is 225 when centred and 450 when off the axis.
    const double width = std::max(beam.rising_width(), beam.footing_width()) * 10.0;
    return beam_strip_shape(beam) > 0 ? width : width / 2.0;
}

axis_stack beam_axis_stack(const model_segment& axis, int direction, double reach) {
    const model_point middle{(axis.start.x + axis.end.x) / 2.0, (axis.start.y + axis.end.y) / 2.0,
                             0.0};
    axis_stack stack;
    to_paper_points(1, &middle, &stack.middle);
    stack.direction = direction;
    stack.reach = reach;
    // The axis must be relative to the window's origin, as window_axis returns it; only then does
    // a y near 0 mean the window's first line. Half a millimetre absorbs rounding.
    stack.on_first_line = direction == 0 && std::fabs(axis.start.y) < 0.5;
    return stack;
}

void write_beside_axis(const axis_stack& stack, const std::vector<std::string>& lines) {
    const double row = figure_text_row(), gap = figure_half_cell / 2.0;
    const double clear = stack.reach * get_figure_scale() + gap;
    const bool along_x = stack.direction == 0;
    const double x = along_x ? stack.middle.x + gap : stack.middle.x + clear;
    double top = stack.middle.y - (along_x ? clear : gap);
    // The block is raised by its full height so that its last line still clears the band: with two
    // lines, a row of 3 and a clearance of 5, the tops lie at 11 and 8 and the block ends at 5.
    if (stack.on_first_line) top = stack.middle.y + clear + static_cast<double>(lines.size()) * row;
    for (const std::string& line : lines) {
        draw_text(x, top, line);
        top -= row;
    }
}
