// The foundation section sketch and the beam diagrams of the printed foundation pages.
#include "drawings/foundation/beam_diagrams.h"

#include "geometry/plane_geometry.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/pen_font.h"
#include "output/report_line_writer.h"
#include "platform/text.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double diagram_span_units = 385.0;  // width of a run of the largest length
// Both the threshold and the amount added in set_diagram_length_scale, where it keeps a length of
// 0 from being a divisor.
constexpr double least_largest_length = 0.000001;
// 20 units of a horizontal-force value take two text lines.
double horizontal_value_units() { return 2.0 * report_line_units() / 20.0; }
// A long-term value takes 0.05 of two text lines per unit.
double span_value_units() { return 0.05 * 2.0 * report_line_units(); }
// Measured in report lines rather than fixed units, so the names follow the row height of the
// full-page view.
double names_below() { return 4.0 * report_line_units(); }
constexpr double next_diagram_gap = 100.0;
constexpr double arrow_opening = 60.0;
constexpr double arrow_stroke = 5.0;
constexpr double label_drop = 2.0;  // end labels sit this far below their ends

// Centimetres per figure unit, shared by all the beam diagrams. set_diagram_length_scale must run
// before a diagram is drawn, and the value then holds for later diagrams until it is set again.
double length_scale = 1.0;

// Curves of the diagrams are never clipped.
const clip_window whole_page{-1e9, -1e9, 1e9, 1e9};

void line(const plane_point& a, const plane_point& b) { draw_line(a.x, a.y, b.x, b.y); }

// The text centred on the anchor x, its top at y.
void centred_text(double x, double y, const std::string& text) {
    // Each byte of the text counts as 0.8 of a cell width, and half the sum is taken off the
    // anchor: "1.50" starts 1.6 cells to its left.
    draw_text(x - static_cast<double>(text.size()) * 0.5 * figure_cell_width * 0.8, y, text);
}

std::string value_label(double value) { return platform::format_text("%.2f", value); }

// Figure widths of the spans.
std::vector<double> diagram_widths(const diagram_points& points) {
    std::vector<double> widths;
    // Lengths in centimetres become figure units here; at a scale of 2, a span of 600 is 300 units
    // wide.
    for (double length : points.lengths) widths.push_back(length / length_scale);
    return widths;
}

// Figure x of every point.
std::vector<double> point_xs(const diagram_points& points) {
    // The origin is the first entry, so the list has one entry more than lengths and is not empty
    // even without spans. The callers rely on this for back() and size() - 1. From origin 50,
    // widths 100 and 85 give 50, 150 and 235.
    std::vector<double> xs{points.origin.x};
    for (double width : diagram_widths(points)) xs.push_back(xs.back() + width);
    return xs;
}

// Value and flag lists may be shorter than the list of points: a missing value reads as 0 and a
// missing flag as not set.
double value_at(const diagram_values& v, std::size_t i) {
    return i < v.values.size() ? v.values[i] : 0.0;
}
bool flagged(const diagram_values& v, std::size_t i) { return i < v.flags.size() && v.flags[i] != 0; }

// The base line from the origin to the last point and the names four lines below it.
void finish_diagram(const diagram_points& points, const std::vector<double>& xs) {
    // Takes the positions the caller has already worked out, so the base line ends exactly at the
    // diagram's last point.
    line(points.origin, {xs.back(), points.origin.y});
    draw_point_names(diagram_widths(points), {points.origin.x, points.origin.y - names_below()},
                     points.names);
}

// A three-point curve from a to c through b.
void curve(const plane_point& a, const plane_point& b, const plane_point& c) {
    const plane_point through[3] = {a, b, c};
    draw_spline_curve(3, through, whole_page);
}

// Where a chain's label goes: above or below a horizontal chain, left or right of a
// vertical one.
enum chain_label { label_above, label_below, label_left, label_right };

// One dimension chain between a and b with 5-unit ticks across its ends and its label in
// millimetres (cm x 10).
void dimension_chain(const plane_point& a, const plane_point& b, double cm, chain_label place) {
    constexpr double tick = 2.5;
    line(a, b);
    // The label comes from the size passed in, not from the drawn distance, so it does not depend
    // on the sketch's scale: 45 cm prints as 450.
    const std::string label = platform::format_text("%.0f", cm * 10.0);
    if (place == label_above || place == label_below) {
        line({a.x, a.y - tick}, {a.x, a.y + tick});
        line({b.x, b.y - tick}, {b.x, b.y + tick});
        // draw_text takes the top of the text and y grows upward. A label above is therefore
        // raised by more than its own cell height, while one below only needs a small drop.
        const double top =
            place == label_above ? a.y + 1.5 * figure_cell_height : a.y - figure_half_cell / 2.0;
        centred_text((a.x + b.x) * 0.5, top, label);
        return;
    }
    line({a.x - tick, a.y}, {a.x + tick, a.y});
    line({b.x - tick, b.y}, {b.x + tick, b.y});
    // Half a cell above the midpoint, so that the text is centred on the middle of the chain.
    const double top = (a.y + b.y) * 0.5 + 0.5 * figure_cell_height;
    const double width = static_cast<double>(label.size()) * figure_cell_width * 0.8;
    // A left label is moved back by its whole width so that it ends one cell short of the chain; a
    // right label simply starts one cell after it.
    const double x = place == label_left ? a.x - figure_cell_width - width : a.x + figure_cell_width;
    draw_text(x, top, label);
}

}  // namespace

double report_line_units() {
    // Row 0 lies above row 1 and y grows upward, so this order of the difference gives a positive
    // height.
    return full_page_text_row_y(0) - full_page_text_row_y(1);
}

double report_line_to_figure_y(int n) {
    return full_page_text_row_y(n - 1);
}

void set_diagram_length_scale(double largest_length) {
    if (largest_length < least_largest_length) largest_length += least_largest_length;
    // 385 / largest_length is figure units per metre, and 100 over that is centimetres per unit.
    // For 7.7 m this is 50 units per metre and a scale of 2, so 770 cm come out 385 units wide.
    length_scale = 100.0 / (diagram_span_units / largest_length);
}

double diagram_length_scale() { return length_scale; }

void draw_point_names(const std::vector<double>& widths, const plane_point& origin,
                      const std::vector<std::string>& names) {
    double x = origin.x;
    for (std::size_t i = 0; i < names.size(); ++i) {
        centred_text(x, origin.y, names[i]);
        // There is normally one name more than there are widths; the last name has no width after
        // it and x stays put.
        if (i < widths.size()) x += widths[i];
    }
}

void draw_footing_section(const footing_section& s, const plane_point& origin) {
    set_font_face(1);
    const double total = s.rising_height + s.embedment;
    // 0: the slab's top is level with the ground or below it. 1: the slab is partly embedded and
    // rises above the ground. 2: there is no embedment, so the slab stands on the ground. The case
    // decides the ground line and the chains on the right.
    int ground_case = 0;
    if (s.slab_thickness > s.embedment) ground_case = values_differ(s.embedment, 0.0) != 0 ? 1 : 2;
    // Figure units per centimetre, used both ways so that proportions are kept. It falls as the
    // total height grows: 120 cm gives 92.75 / 97.65, about 0.95. The footing's width has no part
    // in it.
    const double w = 92.75 / (0.1 * total + 30.0 + 55.65);
    // The outline starts below the origin, which leaves room for the chain of the rising width and
    // its label above the wall.
    const double top = origin.y - 33.55;
    const double bottom = top - total * w;
    const double slab_top = bottom + s.slab_thickness * w;
    const double slab_right = origin.x + s.footing_width * w;
    // A wall centred on the footing: widths of 150 and 30 leave 60 cm on either side. The two
    // lines below replace or shift this position for the other shapes.
    double wall_left = origin.x + (s.footing_width - s.rising_width) * w * 0.5;
    if (s.shape == 1) wall_left = s.right_edge ? origin.x + (s.footing_width - s.rising_width) * w
                                               : origin.x;
    // A positive eccentricity moves the wall to the left of the centred position.
    if (s.shape == 2) wall_left -= s.eccentricity * w;
    const double wall_right = wall_left + s.rising_width * w;
    // Eight corners clockwise from the wall's top left, so consecutive points are the edges;
    // reordering them would make the outline cross itself.
    const model_point outline[8] = {{wall_left, top, 0},        {wall_right, top, 0},
                                    {wall_right, slab_top, 0},  {slab_right, slab_top, 0},
                                    {slab_right, bottom, 0},    {origin.x, bottom, 0},
                                    {origin.x, slab_top, 0},    {wall_left, slab_top, 0}};
    draw_closed_polygon(8, outline);

    // In case 1 the chain stands 10 units further out, beyond the left end of the ground line.
    const double left_chain = origin.x - (ground_case == 1 ? 20.0 : 10.0);
    dimension_chain({left_chain, bottom}, {left_chain, top}, total, label_left);
    dimension_chain({wall_left, top + 10.0}, {wall_right, top + 10.0}, s.rising_width, label_above);
    // The footing's width below its chain, clear of the footing's bottom line above it.
    dimension_chain({origin.x, bottom - 10.0}, {slab_right, bottom - 10.0}, s.footing_width,
                    label_below);

    const double ground = top - s.rising_height * w;
    const double beside = slab_right + 10.0;
    // Without embedment the ground coincides with the slab's bottom edge, which the outline
    // already shows.
    if (ground_case != 2) line({origin.x - 10.0, ground}, {slab_right + 10.0, ground});
    // The three chains are stacked from bottom to top and add up to the total height on the left.
    // A slab as thick as the embedment leaves a middle chain of 0.
    if (ground_case == 0) {
        dimension_chain({beside, bottom}, {beside, slab_top}, s.slab_thickness, label_right);
        dimension_chain({beside, slab_top}, {beside, ground}, s.embedment - s.slab_thickness,
                        label_right);
        dimension_chain({beside, ground}, {beside, top}, s.rising_height, label_right);
        return;
    }
    dimension_chain({beside, bottom}, {beside, slab_top}, s.slab_thickness, label_right);
    if (ground_case == 1) {
        // The slab overlaps the ground level here, so its chain cannot be stacked with the
        // embedment. The second column stands far enough right to leave room for the slab's label
        // between them.
        const double outer = beside + 10.0 + 4.0 * figure_cell_width;
        dimension_chain({outer, bottom}, {outer, ground}, s.embedment, label_right);
        dimension_chain({outer, ground}, {outer, top}, s.rising_height, label_right);
    }
}

void draw_moment_polyline(const diagram_points& points, const diagram_values& moments) {
    const std::vector<double> xs = point_xs(points);
    const double base = points.origin.y;
    plane_point previous = points.origin;
    const std::size_t last = xs.size() - 1;
    // The last point is left to the closing segment after the loop. The first is not read at all:
    // the polyline starts on the base line at the origin.
    for (std::size_t i = 1; i < last; ++i) {
        // previous stays where it is, so the next flagged point is joined straight to the last one
        // drawn.
        if (!flagged(moments, i)) continue;
        const double value = value_at(moments, i);
        // A value of 10 lies one text line below the base line, and -10 one line above it.
        const plane_point at{xs[i], base - value * horizontal_value_units()};
        // The label goes on the side away from the base line: its top is at a positive point
        // below, and one line higher than a negative point above.
        centred_text(at.x, at.y + (value > 0.0 ? 0.0 : report_line_units()), value_label(value));
        line(previous, at);
        line({at.x, base}, at);
        previous = at;
    }
    // The closing segment is drawn whether or not the last point is flagged, without a label; a
    // missing value brings it back to the base line.
    if (last > 0)
        line(previous, {xs[last], base - value_at(moments, last) * horizontal_value_units()});
    finish_diagram(points, xs);
}

void draw_shear_steps(const diagram_points& points, const diagram_values& shears) {
    const std::vector<double> xs = point_xs(points);
    const double base = points.origin.y;
    plane_point previous = points.origin;
    const std::size_t last = xs.size() - 1;
    for (std::size_t i = 1; i <= last; ++i) {
        // An unflagged stretch is not drawn by itself. previous does not move, so the next flagged
        // step begins at the end of the last one drawn and spans both stretches.
        if (!flagged(shears, i)) continue;
        const double value = value_at(shears, i);
        const double level = base - value * horizontal_value_units();
        // The riser from the previous level, or from the base line for the first step, joins the
        // steps into one line.
        line(previous, {previous.x, level});
        line({previous.x, level}, {xs[i], level});
        centred_text((previous.x + xs[i]) * 0.5, level + (value > 0.0 ? 0.0 : report_line_units()),
                     value_label(value));
        // Only a flagged last stretch brings the line back to the base line.
        if (i == last) line({xs[i], level}, {xs[i], base});
        previous = {xs[i], level};
    }
    finish_diagram(points, xs);
}

void draw_point_load_arrows(const diagram_points& points, const diagram_values& loads,
                            double reaction) {
    const std::vector<double> xs = point_xs(points);
    const double base = points.origin.y;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const double value = value_at(loads, i);
        // A flagged load of 0 gets no arrow here, but at an end point its flag still calls for the
        // reaction below.
        if (!flagged(loads, i) || value == 0.0) continue;
        const plane_point foot{xs[i], base};
        const plane_point head{xs[i], base + report_line_units()};
        line(foot, head);
        // The sign only swaps the two ends passed for the arrow head; the label shows the
        // magnitude.
        if (value > 0.0)
            draw_arrow_head(head, foot, arrow_opening, arrow_stroke);
        else
            draw_arrow_head(foot, head, arrow_opening, arrow_stroke);
        // One line for the arrow and one for the text, as y is the top of the label.
        centred_text(xs[i], base + 2.0 * report_line_units(), value_label(std::fabs(value)));
    }
    // The reaction at an end points as the first load met from that end would push.
    const int count = static_cast<int>(xs.size());
    // The search reads the values without regard to their flags and answers false when all are 0.
    // Signed indices let the backward walk run past 0 and stop.
    const auto first_load_is_positive = [&](int from, int step) {
        for (int i = from; i >= 0 && i < count; i += step)
            if (value_at(loads, i) != 0.0) return value_at(loads, i) > 0.0;
        return false;
    };
    const std::size_t last = xs.size() - 1;
    for (std::size_t end : {std::size_t{0}, last}) {
        // A diagram with a single point has both ends in the same place and gets no reaction.
        if (!flagged(loads, end) || (end == last && last == 0)) continue;
        const plane_point foot{xs[end], base};
        const plane_point tip{xs[end], base - report_line_units()};
        line(foot, tip);
        // The left end searches rightward and the right end leftward, so the two arrows may differ
        // when the loads have mixed signs.
        if (first_load_is_positive(static_cast<int>(end), end == 0 ? 1 : -1))
            draw_arrow_head(tip, foot, arrow_opening, arrow_stroke);
        else
            draw_arrow_head(foot, tip, arrow_opening, arrow_stroke);
        centred_text(xs[end], base - report_line_units(), value_label(reaction));
    }
    finish_diagram(points, xs);
}

void draw_fixed_span_moment_curve(const diagram_points& points, int first, int last,
                                  double centre_moment, double end_moment) {
    const std::vector<double> xs = point_xs(points);
    const int count = static_cast<int>(xs.size());
    // Indices that do not name a span still leave the base line and the names on the figure;
    // draw_span_force_diagrams draws nothing in that case.
    if (first < 0 || last >= count || first >= last) return finish_diagram(points, xs);
    const double base = points.origin.y;
    // A positive end moment goes below the base line and a positive centre moment above it, both
    // at one text line per 10 units.
    const double end_y = base - end_moment * span_value_units();
    const double centre_y = base + centre_moment * span_value_units();
    const double middle = (xs[first] + xs[last]) * 0.5;
    curve({xs[first], end_y}, {middle, centre_y}, {xs[last], end_y});
    line({xs[first], base}, {xs[first], end_y});
    line({xs[last], base}, {xs[last], end_y});
    centred_text(middle, centre_y + report_line_units(), value_label(centre_moment));
    for (int end : {first, last}) centred_text(xs[end], end_y - label_drop, value_label(end_moment));
    finish_diagram(points, xs);
}

void draw_span_force_diagrams(const diagram_points& points, int first, int last,
                              double centre_moment, double end_moment, double shear) {
    // The indices are checked against the names but used on the positions, so there must be one
    // name for each point, that is, one more than there are lengths.
    const int count = static_cast<int>(points.names.size());
    if (first < 0 || last >= count || first >= last) return;
    // A copy, because its origin moves right after each diagram while the caller's points stay
    // unchanged.
    diagram_points shifted = points;
    // Draws the part given by shape, then what the three diagrams share. shape receives the
    // positions at the current origin, which are worked out anew on each call because the origin
    // moves.
    const auto draw_one = [&](const char* caption, const auto& shape) {
        const std::vector<double> xs = point_xs(shifted);
        shape(xs, shifted.origin.y);
        finish_diagram(shifted, xs);
        // A text row under the point names, inside the lines the figure reserves: the
        // formulas written after the figure start on the next line.
        centred_text((xs.front() + xs.back()) * 0.5,
                     shifted.origin.y - names_below() - figure_text_row(), caption);
        // The origin moves on only after a diagram is drawn, so one left out for a value of 0
        // leaves no gap.
        shifted.origin.x = xs.back() + next_diagram_gap;
    };
    if (centre_moment != 0.0)
        draw_one("中央モーメント", [&](const std::vector<double>& xs, double base) {
            const double middle = (xs[first] + xs[last]) * 0.5;
            const double peak = base + centre_moment * span_value_units();
            curve({xs[first], base}, {middle, peak}, {xs[last], base});
            centred_text(middle, peak + report_line_units(), value_label(centre_moment));
        });
    if (end_moment != 0.0)
        draw_one("端部モーメント", [&](const std::vector<double>& xs, double base) {
            // The ends hang at the end moment's level and the curve returns to the base line at
            // mid-span, the reverse of the centre moment's shape.
            const double end_y = base - end_moment * span_value_units();
            line({xs[first], base}, {xs[first], end_y});
            line({xs[last], base}, {xs[last], end_y});
            curve({xs[first], end_y}, {(xs[first] + xs[last]) * 0.5, base}, {xs[last], end_y});
            centred_text(xs[last], end_y - label_drop, value_label(end_moment));
        });
    if (shear != 0.0)
        draw_one("せん断力", [&](const std::vector<double>& xs, double base) {
            // The same shear applies at both ends with opposite sides: a positive one runs from
            // below the base line at the left to above it at the right, with one label at the
            // right end.
            const plane_point start{xs[first], base - shear * span_value_units()};
            const plane_point end{xs[last], base + shear * span_value_units()};
            line(start, end);
            line({start.x, base}, start);
            line({end.x, base}, end);
            centred_text(end.x, end.y + report_line_units(), value_label(shear));
        });
}

double reserve_figure_lines(int lines) {
    // Taken before the blank lines are written, as they move the counter on; the figure belongs at
    // the first of them.
    int before = output_ctx.line_counter;
    // An answer of 1 means the page was broken. The count taken before is then of no use, so it is
    // read again after the empty line on the new page.
    if (report_blank_lines(static_cast<int16_t>(lines)) == 1) {
        report_line("");
        before = output_ctx.line_counter;
        report_blank_lines(static_cast<int16_t>(lines));
    }
    return report_line_to_figure_y(before + 1);
}
