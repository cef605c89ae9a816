// The roof view of the monitor window and the editor's 3D panel that shows it.
#include "roof/monitor_roof_view.h"

#include "app/monitor_form.h"
#include "app/wireframe.h"
#include "model/building_model.h"
#include "roof/building_overlay.h"
#include "roof/roof_editor_form.h"
#include "roof/roof_geometry.h"
#include "roof/roof_item_passes.h"
#include "roof/roof_plan.h"
#include "roof/roof_store.h"

#include <algorithm>
#include <cmath>

namespace roof {

namespace {

constexpr int outline_width = 2;
constexpr int first_storey_colour = 5;  // storey n is drawn in colour index n + 5
constexpr int plan_slots = roof_store_slot_count;
constexpr int monitor_outline_capacity = roof_plane_vertex_capacity;  // vertices of a roof plane

// Anything but 1 and 2 means copy, monitor_copy_mode (-1) included.
platform::PenMode pen_mode_of(int mode) {
    switch (mode) {
        case 1:
            return platform::PenMode::xor_pen;
        case 2:
            return platform::PenMode::invert;
        default:
            return platform::PenMode::copy;
    }
}

// The row comes first: the table is indexed by y, then x.
model_point node_position(const node_row* nodes, int x, int y) {
    const double* at = nodes[y][x].za;
    return {at[0], at[1], at[2]};
}

// The quadrilateral of one wall: start and end at the storey's nodes, then end and start
// at the storey below.
void draw_wall_panel(int storey, const overlay_member& wall) {
    // Storeys count from 1 and the node tables from 0, so storey 3 has its nodes in table 2 and
    // those of the storey below in table 1.
    const node_row* top = vkcom.htbl[storey - 1];
    const model_point start = node_position(top, wall.start_x, wall.start_y);
    const model_point end = node_position(top, wall.end_x, wall.end_y);
    model_point end_below{end.x, end.y, 0.0}, start_below{start.x, start.y, 0.0};
    if (storey == 1) {
        // The stored height is multiplied by 1000 and rounded to whole millimetres: 0.55 becomes
        // 550. Both lower corners then lie straight below the upper ones.
        const double floor =
            std::round(static_cast<double>(vkcom.storey_heights.first_floor_height) * 1000.0);
        end_below.z = start_below.z = floor;
    } else {
        const node_row* below = vkcom.htbl[storey - 2];
        end_below = node_position(below, wall.end_x, wall.end_y);
        start_below = node_position(below, wall.start_x, wall.start_y);
    }
    // The corners go round the panel; listing the lower start before the lower end would cross two
    // of the lines.
    const model_point panel[4] = {start, end, end_below, start_below};
    draw_monitor_outline(storey + first_storey_colour, outline_width, monitor_copy_mode, 4, panel);
}

}  // namespace

int draw_monitor_outline(int colour, int width, int mode, int n, const model_point* points) {
    if (!Moni) return 1;
    // Keeps the count within the fixed arrays below; further points are ignored, and the outline
    // closes after the last one kept.
    n = std::clamp(n, 0, monitor_outline_capacity);
    if (n == 0) return 0;
    platform::Canvas& canvas = Moni->Image1.canvas();
    // Clamped to the colour table, so high storeys share its last colour.
    canvas.pen.colour = colour_table[std::clamp(colour, 0, plan_colour_count - 1)];
    canvas.pen.mode = pen_mode_of(mode);
    canvas.pen.style = platform::PenStyle::solid;
    if (width >= 0) canvas.pen.width = width;
    double xs[monitor_outline_capacity], ys[monitor_outline_capacity], zs[monitor_outline_capacity];
    for (int k = 0; k < n; ++k) {
        xs[k] = points[k].x;
        ys[k] = points[k].y;
        zs[k] = points[k].z;
    }
    int columns[monitor_outline_capacity], rows[monitor_outline_capacity];
    // All points are projected in one call with the view in force, so the view has to be set up
    // before outlines are drawn.
    project_monitor_points(n, xs, ys, zs, columns, rows);
    canvas.move_to(columns[0], rows[0]);
    for (int k = 1; k < n; ++k) canvas.line_to(columns[k], rows[k]);
    canvas.line_to(columns[0], rows[0]);
    return 0;
}

void draw_wall_panels_3d(int storey) {
    // Limits the storey both by the overlay's count and by the number of storey slots, before it
    // is used as an index.
    const int storeys = std::min(building_overlay.storey_count, storey_slot_count);
    if (storey < 1 || storey > storeys) return;
    // The table below is needed from storey 2 on; storey 1 takes its lower edge from the
    // first-floor height.
    if (!vkcom.htbl[storey - 1] || (storey > 1 && !vkcom.htbl[storey - 2])) return;
    for (overlay_member_kind kind : {overlay_member_kind::bearing_wall, overlay_member_kind::wall})
        for (const overlay_member& wall : storey_members(storey, kind))
            draw_wall_panel(storey, wall);
}

// The order matters: the image is blacked out, the view is set up for the projection, and the roof
// planes come last so that their white lines lie over the walls.
void draw_monitor_roof_view() {
    if (!Moni) return;
    platform::Canvas& canvas = Moni->Image1.canvas();
    canvas.brush = {colour_table[plan_black], platform::BrushStyle::solid};
    canvas.fill_rect({0, 0, canvas.width(), canvas.height()});
    setup_monitor_view_of(*Moni);
    // Slot 0 draws nothing, as model storeys start at 1.
    for (int s = 0; s < plan_slots; ++s) draw_wall_panels_3d(s);
    // The walls do not depend on the roof store, so they appear even while there is none.
    if (!roof_store) return;
    roof_outline outline;
    for (int s = 0; s < plan_slots; ++s)
        for (int k = 0; k < used_planes(roof_store[s]); ++k) {
            copy_outline(roof_store[s].planes[k], outline);
            draw_monitor_outline(plan_white, outline_width, monitor_copy_mode, outline.count,
                                 outline.points);
        }
}

void create_roof_monitor() {
    monitor_setup setup;
    setup.full_redraw = [](TMoni&) { draw_monitor_roof_view(); };
    setup.shows_list = false;
    setup.form_kind = platform::FormKind::top_level;
    platform::create_form(Moni, std::move(setup));
    // Hiding instead of destroying keeps Moni usable for the next click on the panel. Raising the
    // panel here keeps it in step when the window is closed by its own button.
    Moni->on_close = [](platform::CloseAction& action) {
        action = platform::CloseAction::hide;
        if (Form1) Form1->Panel24.set_bevel_outer(platform::Bevel::raised);
    };
    // Set after the form has been created; it uses the same redraw as the form itself.
    monitor_refresh_hook = draw_monitor_roof_view;
}

// The panel's bevel serves as the on/off state: lowered means shown. It flips even while there is
// no monitor to show.
void TForm1::Panel24Click() {
    const bool showing = Panel24.bevel_outer() != platform::Bevel::lowered;
    Panel24.set_bevel_outer(showing ? platform::Bevel::lowered : platform::Bevel::raised);
    if (!Moni) return;
    if (showing) {
        Moni->show();
        Moni->bring_to_front();
    } else {
        Moni->hide();
    }
}

}  // namespace roof
