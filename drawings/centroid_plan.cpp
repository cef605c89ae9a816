// The simplified centroid plan.
#include "drawings/centroid_plan.h"

#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/figure_axes.h"
#include "output/figure_page.h"
#include "output/pen_font.h"
#include "output/window_points.h"
#include "platform/text.h"

#include <vector>

namespace {

constexpr double mark_radius = 10.0;  // page units
constexpr double inner_radius = 5.0;

bool valid_centroid_floor(int f) {
    return f >= 0 && f < storey_slot_count;
}

bool in_figure_grid(int grid_x, int grid_y) {
    return grid_x >= 1 && grid_x <= figure_span_limit_x + 1 && grid_y >= 1 &&
           grid_y <= figure_span_limit_y + 1;
}

model_point paper_node(int f, int grid_y, int grid_x) {
    const double* za = vkcom.htbl[f][grid_y - 1][grid_x - 1].za;
    const model_point model{za[0], za[1], 0.0};
    model_point paper;
    to_paper_points(1, &model, &paper);
    return paper;
}

// The box of a text whose top-left corner stands at (x, top).
clip_window text_box(double x, double top, const std::string& text) {
    return {x, top - figure_text_row(), x + static_cast<double>(text.size()) * figure_cell_width,
            top};
}

// Positions a text may take, tried in turn: a number of half-cell steps.
constexpr int placement_steps = 12;

// What a centre's coordinates must stay clear of: the lines drawn (the parts' outlines and
// diagonals) and the boxes taken (the parts' numbers, the marks, coordinates written).
struct figure_room {
    std::vector<figure_segment> lines;
    std::vector<clip_window> taken;

    // The first of the top-left corners at which the text stands clear, else the first;
    // the text's box is taken.
    model_point place(const std::string& text, const std::vector<model_point>& corners) {
        model_point chosen = corners.front();
        for (const model_point& corner : corners)
            if (clear(text_box(corner.x, corner.y, text))) {
                chosen = corner;
                break;
            }
        taken.push_back(text_box(chosen.x, chosen.y, text));
        return chosen;
    }

    bool clear(const clip_window& box) const {
        for (const figure_segment& line : lines) {
            plane_point a{line.x1, line.y1}, b{line.x2, line.y2};
            if (clip_segment_to_window(box, a, b) == 0) return false;
        }
        for (const clip_window& other : taken)
            if (box.xmin < other.xmax && other.xmin < box.xmax && box.ymin < other.ymax &&
                other.ymin < box.ymax)
                return false;
        return true;
    }
};

void draw_segment(figure_room& room, const model_point& a, const model_point& b) {
    draw_line(a.x, a.y, b.x, b.y);
    room.lines.push_back({a.x, a.y, b.x, b.y});
}

void draw_mark_circle(const model_point& centre, double radius) {
    draw_circle(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
}

// The part anchored at a node, numbered 1-10; null for another number or a part whose
// corners lie outside the figure grid, which then is not drawn and takes no number.
const simplified_region_record* anchored_part(int f, int number) {
    if (number < 1 || number > regions_per_storey) return nullptr;
    const simplified_region_record& part = vkcom.simplified_regions[f][number - 1];
    const int16_t* v = part.region_values;
    if (!in_figure_grid(v[0], v[1]) || !in_figure_grid(v[2], v[3])) return nullptr;
    return &part;
}

// The part's outline and diagonals with its order number right of its centre.
void draw_part(int f, const simplified_region_record& part, int order, figure_room& room) {
    const int16_t* v = part.region_values;
    const model_point a = paper_node(f, v[1], v[0]), b = paper_node(f, v[1], v[2]);
    const model_point c = paper_node(f, v[3], v[2]), d = paper_node(f, v[3], v[0]);
    draw_segment(room, a, b);
    draw_segment(room, b, c);
    draw_segment(room, c, d);
    draw_segment(room, d, a);
    draw_segment(room, a, c);
    draw_segment(room, d, b);
    // A cell right of the centre, centred on its height between the diagonals, moved further
    // right as far as they and the centre marks leave it clear.
    const std::string number = platform::format_text("%d", order);
    const model_point centre{(a.x + c.x) / 2, (a.y + c.y) / 2, 0.0};
    std::vector<model_point> corners;
    for (int k = 0; k <= placement_steps; ++k)
        corners.push_back({centre.x + figure_cell_width + k * figure_half_cell,
                           centre.y + figure_text_row() / 2, 0.0});
    const model_point at = room.place(number, corners);
    draw_text(at.x, at.y, number);
}

void draw_parts(int f, figure_room& room) {
    set_line_style(1);
    int order = 0;
    for (int iy = 0; iy <= figure_span_limit_y; ++iy)
        for (int ix = 0; ix <= figure_span_limit_x; ++ix) {
            set_pen_width(2);
            const simplified_region_record* part =
                anchored_part(f, vkcom.htbl[f][iy][ix].region_no);
            if (part != nullptr) draw_part(f, *part, ++order, room);
        }
}

// The centre (m) at its page point.
model_point centre_point(float x_m, float y_m) {
    const model_point model{x_m * 1000.0, y_m * 1000.0, 0.0};
    model_point p;
    to_paper_points(1, &model, &p);
    return p;
}

// The centre marked by the caller, with its coordinates written centred under it one cell
// below, or nearest to it below or above the mark, in half cells, where the parts' diagonals,
// the marks and the other texts leave them clear. Returns the result of the text.
template <typename Mark>
int draw_centre(const model_point& p, float x_m, float y_m, Mark mark, figure_room& room) {
    mark(p);
    const std::string text = platform::format_text("(%.2f,%.2f)", x_m, y_m);
    const double x = centred_text_x(p.x, text);
    std::vector<model_point> corners;
    for (int k = 0; k <= placement_steps; ++k) {
        corners.push_back({x, p.y - figure_cell_height - k * figure_half_cell, 0.0});
        corners.push_back({x, p.y + mark_radius + figure_text_row() + k * figure_half_cell, 0.0});
    }
    const model_point at = room.place(text, corners);
    return draw_text(at.x, at.y, text);
}

}  // namespace

int draw_simple_centroid_plan(int f) {
    if (!valid_centroid_floor(f) || setup_figure_extent(0) == 0) return 0;
    figure_start_hook(0, 0, f);
    draw_figure_axes(axes_plan, f, 0);
    storey_result_record& results = vkcom.kcal[f];
    // Block 1 of the storey results holds the X coordinates, block 0 the Y coordinates.
    const float rigidity_x = rigidity_centre(results, 1), rigidity_y = rigidity_centre(results, 0);
    const float gravity_x = gravity_centre(results, 1), gravity_y = gravity_centre(results, 0);
    const model_point rigidity = centre_point(rigidity_x, rigidity_y);
    const model_point gravity = centre_point(gravity_x, gravity_y);
    figure_room room;
    for (const model_point& mark : {rigidity, gravity})
        room.taken.push_back({mark.x - mark_radius, mark.y - mark_radius, mark.x + mark_radius,
                              mark.y + mark_radius});
    draw_parts(f, room);
    set_pen_width(1);
    set_line_style(1);
    draw_centre(
        rigidity, rigidity_x, rigidity_y,
        [](const model_point& p) {
            draw_mark_circle(p, mark_radius);
            draw_line(p.x - mark_radius, p.y, p.x + mark_radius, p.y);
            draw_line(p.x, p.y - mark_radius, p.x, p.y + mark_radius);
        },
        room);
    return draw_centre(
        gravity, gravity_x, gravity_y,
        [](const model_point& p) {
            draw_mark_circle(p, mark_radius);
            draw_mark_circle(p, inner_radius);
        },
        room);
}
