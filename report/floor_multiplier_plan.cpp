// The floor-multiplier plan.
#include "report/floor_multiplier_plan.h"

#include "model/building_model.h"
#include "output/draw_primitives.h"
#include "output/dxf_layers.h"
#include "output/figure_axes.h"
#include "output/figure_page.h"
#include "output/page_windows.h"
#include "output/pen_font.h"
#include "output/window_points.h"
#include "platform/text.h"

#include <algorithm>
#include <string>

namespace {

// The allowable shear per metre of a diaphragm of multiplier 1, kN/m.
constexpr double shear_per_multiplier = 1.96;

// Guards the storey index of vkcom.room_count and vkcom.room_names; both public functions test it
// before they touch either array.
bool valid_storey(int storey) { return storey >= 0 && storey < storey_slot_count; }

// A room's corner grid numbers (from 1), cut to the window.
struct room_box {
    int x1, y1, x2, y2;
};

// Window indices count from 0 and grid numbers from 1, hence the + 1. With a window of indices 2
// to 6 (numbers 3 to 7), a room from 1 to 5 becomes 3 to 5, while a room from 8 to 10 becomes 8 to
// 7; such a reversed pair tells the caller that nothing is left to draw.
room_box box_in_window(const room_record& room, const grid_window_index& first,
                       const grid_window_index& last) {
    const int32_t* v = room.room_values;
    return {std::max(v[0], first.x + 1), std::max(v[1], first.y + 1), std::min(v[2], last.x + 1),
            std::min(v[3], last.y + 1)};
}

// node_paper_point takes the Y index before the X index and counts from 0, so the two arguments
// are swapped and lowered by one here.
model_point node_on_paper(int storey, int grid_x, int grid_y) {
    return node_paper_point(storey, grid_y - 1, grid_x - 1);
}

// A text centred on x by its whole byte length, its top `rows` text rows above c.
void write_centred(const model_point& c, double rows, const std::string& text) {
    // The two value texts are plain ASCII, so bytes equal characters: "(2.94)" has 6 bytes and
    // starts 3 cell widths left of c.
    const double half = static_cast<double>(text.size()) * figure_cell_width / 2;
    draw_text(c.x - half, c.y + rows * figure_text_row(), text);
}

void draw_room(int storey, const room_record& room, const room_box& box) {
    const model_point corners[4] = {
        node_on_paper(storey, box.x1, box.y1), node_on_paper(storey, box.x2, box.y1),
        node_on_paper(storey, box.x2, box.y2), node_on_paper(storey, box.x1, box.y2)};
    set_layer_for_dxf(dxf_layer::floors);
    for (int k = 0; k < 4; ++k) {
        const model_point& a = corners[k];
        const model_point& b = corners[(k + 1) % 4];
        draw_line(a.x, a.y, b.x, b.y);
    }
    const model_point c{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0.0};
    // The multiplier is stored in thousandths: 1500 gives 1.50, and the shear below it 1.50 × 1.96
    // = 2.94.
    const double multiplier = room.room_values[4] * 0.001;
    set_layer_for_dxf(dxf_layer::values);
    // The multiplier above the room's middle and its shear below, a text row apart.
    write_centred(c, 1.0, platform::format_text("%.2f", multiplier));
    write_centred(c, 0.0, platform::format_text("(%.2f)", multiplier * shear_per_multiplier));
}

}  // namespace

int draw_floor_multiplier_plan(int storey) {
    // The storey is tested first, so a bad one returns before a figure has been begun.
    if (!valid_storey(storey) || begin_figure(0) == 0) return 0;
    figure_start_hook(0, 0, storey);
    draw_figure_axes(axes_plan, storey, 0);
    draw_floor_multiplier_regions(storey);
    return 1;
}

int draw_floor_multiplier_regions(int storey) {
    if (!valid_storey(storey)) return 0;
    set_line_style(1);
    grid_window_index first, last;
    get_page_window_range(first, last);
    // The clamp keeps the loop inside the storey's room slots whatever count the model holds.
    const int rooms = std::clamp(vkcom.room_count[storey], 0, rooms_per_storey);
    for (int i = 0; i < rooms; ++i) {
        const room_record& room = vkcom.room_names[storey][i];
        const room_box box = box_in_window(room, first, last);
        // The strict comparison also drops a room that touches the window along a single grid
        // line.
        if (box.x1 < box.x2 && box.y1 < box.y2) draw_room(storey, room, box);
    }
    set_pen_width(1);
    set_line_style(1);
    return 0;
}
