// The placement editor's plan, drawn item by item by exclusive-or.
#include "app/plan_drawing.h"

#include "app/haichi_form.h"
#include "calc/wall_strengths.h"
#include "input/placement_window_link.h"
#include "model/building_model.h"
#include "model/field_text.h"
#include "model/storey_result_fields.h"
#include "output/device_mapping.h"
#include "model/text_numbers.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Draws the placement plan by exclusive-or, so repeating a call with unchanged data and settings
// removes what the first call drew. draw_plan_item checks the storey and the node and passes the
// item to its drawer, which turns the node's 1-based reference into a record, derives pixel
// positions, writes the texts whose check boxes are on and draws the outline. Records, scale,
// origin and check boxes must therefore be the same when an item is erased as when it was drawn:
// erase first, then change, then draw again. The centre markers and the drag band work the same
// way, the markers with a remembered state.
constexpr int text_height = 11;

// Storey results of the input storey: none outside the storey slots.
storey_result_record* input_storey_results() {
    // Callers must expect null: the input storey can lie outside the result slots, and kcal is
    // null while there is no result table.
    if (input_storey < 0 || input_storey >= storey_result_slots || !vkcom.kcal) return nullptr;
    return &vkcom.kcal[input_storey];
}

platform::Canvas& plan_canvas(THaiti& form) { return form.plan_image()->canvas(); }

// Pixel of a plan point (mm).
platform::Point plan_pixel(const THaiti& form, double plan_x, double plan_y) {
    int px = 0, py = 0;
    plan_to_pixels(form, 1, &plan_x, &plan_y, &px, &py);
    return {px, py};
}

platform::Point node_pixel(const THaiti& form, int storey, int x, int y) {
    double plan_x = 0.0, plan_y = 0.0;
    node_plan_position(storey, x, y, plan_x, plan_y);
    return plan_pixel(form, plan_x, plan_y);
}

void set_xor_pen(platform::Canvas& canvas, platform::Colour colour, int width = 1) {
    // Repeating a stroke with the same pen restores the pixels below it. The clear brush leaves
    // the inside of boxes and circles untouched, so other items show through.
    canvas.pen.mode = platform::PenMode::xor_pen;
    canvas.pen.style = platform::PenStyle::solid;
    canvas.pen.colour = colour;
    canvas.pen.width = width;
    canvas.brush.style = platform::BrushStyle::clear;
}

void draw_line(platform::Canvas& canvas, platform::Point from, platform::Point to) {
    canvas.move_to(from.x, from.y);
    canvas.line_to(to.x, to.y);
}

// The outline of the box with the two corners, both corners inside.
void draw_box(platform::Canvas& canvas, platform::Point a, platform::Point b) {
    // The canvas rectangle leaves out its right and bottom edge, hence the + 1. The corners may
    // come in any order.
    canvas.rectangle({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1,
                      std::max(a.y, b.y) + 1});
}

// The square is 2 × half_size + 1 pixels wide, so half size 4 gives 9 pixels with the node exactly
// in the middle.
void draw_square(platform::Canvas& canvas, platform::Point centre, int half_size) {
    draw_box(canvas, {centre.x - half_size, centre.y - half_size},
             {centre.x + half_size, centre.y + half_size});
}

void draw_circle(platform::Canvas& canvas, platform::Point centre, int radius) {
    canvas.ellipse({centre.x - radius, centre.y - radius, centre.x + radius + 1,
                    centre.y + radius + 1});
}

// A linear member on the plan: positions measured along it from its start node and across
// it (positive towards screen y for a member along X, screen x for one along Y).
struct member_axis {
    platform::Point start;
    platform::Point end;
    int direction;

    // Length in pixels along the member's own direction; a shift across it, as between moved
    // nodes, is ignored.
    int length() const {
        return direction == 0 ? std::abs(end.x - start.x) : std::abs(end.y - start.y);
    }
    platform::Point at(int along, int across) const {
        if (direction == 0) {
            // Positions count from start towards end even when the end lies at a smaller pixel.
            // From (100, 300) to (200, 300), at(6, 3) is (106, 303).
            const int sense = end.x >= start.x ? 1 : -1;
            return {start.x + sense * along, start.y + across};
        }
        // Plan y grows upward and pixel y downward, so a member along Y normally runs with sense
        // -1: from (100, 300) to (100, 200), at(6, -3) is (97, 294).
        const int sense = end.y <= start.y ? -1 : 1;
        return {start.x + across, start.y + sense * along};
    }
    platform::Point middle() const { return at(length() / 2, 0); }
};

// The end node of a member from node (x, y) whose record runs from `start` to `end` grid
// numbers along the direction.
member_axis member_from_node(const THaiti& form, int storey, int direction, int x, int y,
                             int record_start_x, int record_start_y, int record_end_x,
                             int record_end_y) {
    // Only the span of the record counts here, not its start: a record from grid 3 to 5, drawn at
    // node x = 2, ends at node 4. The node passed in must therefore be the one where the member
    // starts. The coordinate across the direction stays that of the node.
    const int end_x = direction == 0 ? x + (record_end_x - record_start_x) : x;
    const int end_y = direction == 1 ? y + (record_end_y - record_start_y) : y;
    return {node_pixel(form, storey, x, y), node_pixel(form, storey, end_x, end_y), direction};
}

// Works for any record type with start and end grid numbers, which lets beams, walls, settings and
// foundation beams share one axis calculation.
template <class Record>
member_axis member_axis_of(const THaiti& form, int storey, int direction, int x, int y,
                           const Record& record) {
    return member_from_node(form, storey, direction, x, y, record.start_x, record.start_y,
                            record.end_x, record.end_y);
}

// The band of half-width `half` on the axis from `from` to `to` along it.
void draw_axis_band(platform::Canvas& canvas, const member_axis& axis, int from, int to,
                    int half) {
    draw_box(canvas, axis.at(from, -half), axis.at(to, half));
}

void draw_axis_line(platform::Canvas& canvas, const member_axis& axis, int from, int to,
                    int across) {
    draw_line(canvas, axis.at(from, across), axis.at(to, across));
}

// Text offsets from the node's pixel: one for a member along X, one for one along Y.
struct text_offset {
    int x_dx, x_dy, y_dx, y_dy;
};

void write_beside(THaiti& form, platform::Point p, int direction, text_offset offset,
                  const std::string& text) {
    if (direction == 0)
        draw_xor_text(form, p.x + offset.x_dx, p.y + offset.x_dy, text);
    else
        draw_xor_text(form, p.x + offset.y_dx, p.y + offset.y_dy, text);
}

void write_at(THaiti& form, platform::Point p, int dx, int dy, const std::string& text) {
    draw_xor_text(form, p.x + dx, p.y + dy, text);
}

// The texts written beside the middle of a member, one under the other.
class middle_texts {
public:
    middle_texts(THaiti& form, platform::Point middle) : form_(form), middle_(middle) {}
    void add(const std::string& text) {
        // The row advances only when a text is added, so switched-off annotations leave no gaps:
        // the first text stands 4 pixels below the middle, the second 15.
        draw_xor_text(form_, middle_.x + 4, middle_.y + 4 + text_height * row_++, text);
    }

private:
    THaiti& form_;
    platform::Point middle_;
    int row_ = 0;
};

// A display check box counts while its group box shows it.
bool monitor_on(const platform::Control& group, const platform::CheckBox& box) {
    return group.visible() && box.checked();
}

std::string text_of(const char* format, double value) {
    return platform::format_text(format, value);
}

std::string number_text(int value) { return platform::format_text("%d", value); }

// The annotations every line member shares: group and line-load numbers.
void write_group_and_line_load(THaiti& form, const member_axis& axis, int group,
                               int line_load) {
    if (monitor_on(form.GroupBox6, form.CheckBox22))
        write_beside(form, axis.start, axis.direction, {14, -14, 6, -20}, number_text(group));
    // Line-load numbers follow the visibility of ListBox6 instead of a check box, and 0 means that
    // no load is assigned.
    if (form.ListBox6.visible() && line_load > 0)
        write_beside(form, axis.start, axis.direction, {16, -14, 6, -24},
                     number_text(line_load));
}

void write_zone_share(THaiti& form, middle_texts& texts, int16_t shared_flag, float share) {
    if (form.Panel8.visible() && form.CheckBox39.checked() && shared_flag)
        texts.add(text_of("%g", share * 100.0));
}

// Columns (items 0, 12, 14).
void draw_column(THaiti& form, int storey, int x, int y) {
    // The reference cc is 1-based, so 0 means no column here and the record is at cc - 1. The
    // upper limit protects the table from a reference out of range.
    const node_record& node = vkcom.htbl[storey][y][x];
    if (node.cc <= 0 || node.cc > members_per_storey) return;
    platform::Canvas& canvas = plan_canvas(form);
    const platform::Point p = node_pixel(form, storey, x, y);
    // For a column of a neighbouring storey a small mark of 3 by 3 pixels is enough; its texts and
    // settings are not shown.
    if (storey != input_storey) {
        set_xor_pen(canvas, plan_colour::lime);
        draw_square(canvas, p, 1);
        return;
    }
    column_record& column = vkcom.c_h[storey][node.cc - 1];
    if (monitor_on(form.GroupBox1, form.CheckBox4)) write_at(form, p, -15, -15, number_text(column.k));
    if (monitor_on(form.GroupBox1, form.CheckBox5)) {
        // A second size of practically zero means that one number describes the section: 120 and 0
        // print "120", 105 and 120 print "105x120".
        const std::string size = column.size_y() <= 0.001f
                                     ? text_of("%g", column.d)
                                     : platform::format_text("%gx%g", column.d, column.size_y());
        write_at(form, p, -27, -24, size);
    }
    if (monitor_on(form.GroupBox2, form.CheckBox8))
        write_at(form, p, 8, 5, text_of("%g", column.additional_load));
    if (monitor_on(form.GroupBox2, form.CheckBox9)) write_at(form, p, -23, -24, text_of("%g", column.beta_x));
    if (monitor_on(form.GroupBox2, form.CheckBox10)) write_at(form, p, -23, -15, text_of("%g", column.beta_y));
    // The tenon, length and second-kind texts and the yellow square below belong to columns marked
    // -1.
    const bool checked_column = column.check_mark == -1;
    if (checked_column && monitor_on(form.GroupBox3, form.CheckBox11)) {
        write_at(form, p, 8, 5,
                 platform::format_text("%gx%g", column.tenon_size[0], column.tenon_size[1]));
        const int shape = column.base_shape();
        write_at(form, p, 8, 14,
                 shape == 3 || shape == 4
                     ? platform::format_text("%d:%g", shape, column.base_value())
                     : number_text(shape));
    }
    if (checked_column && monitor_on(form.GroupBox3, form.CheckBox12))
        write_at(form, p, -19, -24, text_of("%g", column.column_length));
    if (checked_column && monitor_on(form.GroupBox3, form.CheckBox13))
        write_at(form, p, -15, -15, number_text(column.second_kind));
    if (monitor_on(form.GroupBox5, form.CheckBox20)) write_at(form, p, 8, 5, number_text(column.user_group()));
    if (monitor_on(form.GroupBox12, form.CheckBox34)) write_at(form, p, -27, -18, text_of("%g", column.d));

    set_xor_pen(canvas, plan_colour::aqua);
    // The squares have half sizes 4, 3 and 5, so their outlines share no pixel and cannot cancel
    // or recolour each other under exclusive-or.
    draw_square(canvas, p, 4);
    if (checked_column) {
        set_xor_pen(canvas, plan_colour::yellow);
        draw_square(canvas, p, 3);
    }
    if (column.OPT & 1) {
        set_xor_pen(canvas, plan_colour::aqua);
        draw_square(canvas, p, 5);
    }
}

// The bearing wall record a node reference names (sign ignored); null for none.
bearing_wall_record* bearing_wall_at(int storey, int reference) {
    // Accepts negative references too, unlike draw_bearing_wall, which draws at positive ones
    // only. The range is tested after the sign is dropped, and the number is 1-based.
    const int number = std::abs(reference);
    if (number < 1 || number > members_per_storey) return nullptr;
    return &vkcom.w_h[storey][number - 1];
}

// The start node of a bearing wall, from its record.
member_axis bearing_wall_axis(const THaiti& form, int storey, int direction,
                              const bearing_wall_record& wall) {
    // Grid numbers in the record are 1-based and node indexes 0-based. Taking the start from the
    // record gives the whole wall whichever of its nodes led to it.
    return member_axis_of(form, storey, direction, wall.start_x - 1, wall.start_y - 1, wall);
}

// Bearing walls (items 1, 30, 36).
void draw_bearing_wall(THaiti& form, int storey, int direction, int x, int y) {
    const int reference = vkcom.htbl[storey][y][x].tw[direction];
    if (reference <= 0 || reference > members_per_storey) return;
    bearing_wall_record& wall = vkcom.w_h[storey][reference - 1];
    // The plan shows the multiplier the wall-quantity route uses, and the wall keeps it
    // while it holds its entered strength in the base table; a calculation's effective
    // strengths and the tables of other cases and zones are left to their owners.
    float effective = wall.bai;
    wall_effective_strength(storey, reference, 0, effective);
    // Drawing can change the model here. The write-back needs both conditions: strength mode 0,
    // and the current wall table being that of case 0. Dropping one would overwrite a multiplier
    // belonging to another case or calculation. It happens before the texts, so CheckBox28 below
    // prints the stored value after the update.
    if (wall_strength_mode == 0 && vkcom.w_h[storey] == vkcom.case_wall_tables[0][storey])
        wall.bai = effective;

    const member_axis axis = member_axis_of(form, storey, direction, x, y, wall);
    // Group and line-load numbers are kept with the walls of case 0.
    bearing_wall_record& base = vkcom.case_wall_tables[0][storey][reference - 1];
    write_group_and_line_load(form, axis, base.beam_group(), base.line_load_no());
    if (form.CheckBox19.visible() && form.CheckBox19.checked()) {
        // The offsets for a member along Y go upward in y, since the member runs that way on
        // screen, and keep this text, the reduction and the group number on separate heights.
        write_beside(form, axis.start, direction, {8, -14, 6, -38},
                     platform::format_text("%.3g:%d", wall.stiffness_reduction(),
                                           wall.design.section_check_number));
        if (wall.beam_reduction > 0.0001f)
            write_beside(form, axis.start, direction, {8, 4, 6, -28},
                         text_of("(%.2g)", wall.beam_reduction));
    }
    if (monitor_on(form.GroupBox1, form.CheckBox6))
        write_beside(form, axis.start, direction, {16, 4, -22, -32}, text_of("%.1f", effective));
    middle_texts texts(form, axis.middle());
    if (monitor_on(form.GroupBox9, form.CheckBox28)) texts.add(text_of("%.1f", wall.bai));
    if (monitor_on(form.GroupBox13, form.CheckBox38)) texts.add(number_text(wall.wall_load_selection()));
    if (form.ListBox2.visible()) texts.add(number_text(wall.wall_spec_no()));
    write_zone_share(form, texts, wall.shared_flag, wall.zone_share);

    platform::Canvas& canvas = plan_canvas(form);
    set_xor_pen(canvas, plan_colour::white);
    // Starting 6 pixels from the nodes keeps the band clear of the column squares, which reach at
    // most 5 pixels from the node centre.
    draw_axis_band(canvas, axis, 6, axis.length() - 6, 3);
}

// Main, secondary, log and cantilever beams (items 2, 5, 6, 7, 15, 35).
void draw_beam(THaiti& form, int storey, int direction, int x, int y) {
    const int reference = vkcom.htbl[storey][y][x].gg[direction];
    if (reference <= 0 || reference > members_per_storey) return;
    beam_record& beam = vkcom.g_h[storey][reference - 1];
    const member_axis axis = member_axis_of(form, storey, direction, x, y, beam);
    // The texts are written before the beam kind is looked at, so a beam with a kind not listed
    // below still gets its numbers but no outline.
    write_group_and_line_load(form, axis, beam.beam_group(), beam.line_load_no());

    platform::Canvas& canvas = plan_canvas(form);
    set_xor_pen(canvas, plan_colour::fuchsia);
    const int length = axis.length();
    // The outline tells the kinds apart: a wide band for 1, a narrow one for 2, a flat triangle
    // for 8 and a T shape for 272 and 288.
    switch (beam.dt) {
        case 1: draw_axis_band(canvas, axis, 6, length - 6, 3); break;
        case 2: draw_axis_band(canvas, axis, 6, length - 6, 1); break;
        case 8:
            // For a length of 100 the corners lie at 4, 96 and 25 along the axis, the last one 7
            // pixels off it.
            canvas.polygon({axis.at(4, -1), axis.at(length - 4, -1), axis.at(length / 4, -7)});
            break;
        case 272:
        case 288: {
            // The fixed end carries a bar across the beam; a strip runs to the free end.
            const member_axis fixed_first =
                beam.dt == 272 ? axis : member_axis{axis.end, axis.start, direction};
            draw_axis_band(canvas, fixed_first, 6, 9, 6);
            draw_axis_band(canvas, fixed_first, 9, length - 6, 2);
            break;
        }
        default: break;
    }
}

// Floor panels (item 3): the cell whose lower-left corner is the node.
void draw_floor_panel(THaiti& form, int storey, int x, int y) {
    const int code = vkcom.htbl[storey][y][x].ss;
    if (code <= 0) return;
    const platform::Point p = node_pixel(form, storey, x, y);
    if (form.CheckBox7.checked()) {
        static const int kinds[][2] = {{128, 1}, {64, 2}, {32, 3}, {200, 4}, {210, 5},
                                       {220, 6}, {230, 7}, {240, 8}, {250, 9}, {260, 10}};
        int kind = 0;
        for (const auto& entry : kinds)
            if ((code & ~1) == entry[0]) kind = entry[1];
        write_at(form, p, 8, -14, number_text(kind));
    }
    const platform::Point q = node_pixel(form, storey, x + 1, y + 1);
    // Minimum and maximum are taken in pixels, where the upper side of the cell has the smaller y.
    // The 8-pixel inset keeps the lines off the members on the grid lines.
    const int left = std::min(p.x, q.x) + 8, right = std::max(p.x, q.x) - 8;
    const int top = std::min(p.y, q.y) + 8, bottom = std::max(p.y, q.y) - 8;
    const int middle_x = (left + right) / 2, middle_y = (top + bottom) / 2;
    platform::Canvas& canvas = plan_canvas(form);
    set_xor_pen(canvas, plan_colour::olive);
    const bool joistless =
        x + 1 < node_grid_size && y + 1 < node_grid_size && vkcom.s_h[storey][y + 1][x + 1].joistless_code;
    // One line shows the direction, vertical for an odd code and horizontal for an even one; a
    // joistless panel gets both and appears as a cross.
    if (joistless || code % 2 == 1) draw_line(canvas, {middle_x, bottom}, {middle_x, top});
    if (joistless || code % 2 == 0) draw_line(canvas, {left, middle_y}, {right, middle_y});
}

// Walls (items 4, 31, 37).
void draw_wall(THaiti& form, int storey, int direction, int x, int y) {
    const int reference = vkcom.htbl[storey][y][x].ww[direction];
    if (reference <= 0 || reference > members_per_storey) return;
    wall_record& wall = vkcom.k_h[storey][reference - 1];
    const member_axis axis = member_axis_of(form, storey, direction, x, y, wall);
    write_group_and_line_load(form, axis, wall.beam_group(), wall.line_load_no());
    middle_texts texts(form, axis.middle());
    if (monitor_on(form.GroupBox13, form.CheckBox38)) texts.add(number_text(wall.wall_load_selection()));
    write_zone_share(form, texts, wall.shared_flag, wall.zone_share);
    platform::Canvas& canvas = plan_canvas(form);
    set_xor_pen(canvas, plan_colour::white);
    // The half-width of 1 sets these walls apart from bearing walls, whose band has 3.
    draw_axis_band(canvas, axis, 6, axis.length() - 6, 1);
}

// The four corners of a rectangle of nodes, taken `inset` pixels inward, in drawing order.
std::vector<platform::Point> inset_corners(const THaiti& form, int storey, int x1, int y1,
                                           int x2, int y2, int inset) {
    const platform::Point a = node_pixel(form, storey, x1, y1);
    const platform::Point b = node_pixel(form, storey, x2, y2);
    // The two nodes may be any opposite corners. "Bottom" is the larger pixel y, so insetting it
    // means subtracting. In the result, entries 0 and 2 are one diagonal and 1 and 3 the other,
    // which draw_region relies on.
    const int left = std::min(a.x, b.x) + inset, right = std::max(a.x, b.x) - inset;
    const int top = std::min(a.y, b.y) + inset, bottom = std::max(a.y, b.y) - inset;
    return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

// Simplified regions (item 8).
void draw_region(THaiti& form, int storey, int x, int y) {
    const int reference = vkcom.htbl[storey][y][x].region_no;
    if (reference <= 0 || reference > regions_per_storey) return;
    // The first four values are the 1-based grid numbers of two opposite corners, x before y. A
    // positive fifth value adds the outline to the diagonals.
    const int16_t* values = vkcom.simplified_regions[storey][reference - 1].region_values;
    const auto corners = inset_corners(form, storey, values[0] - 1, values[1] - 1,
                                       values[2] - 1, values[3] - 1, 6);
    platform::Canvas& canvas = plan_canvas(form);
    set_xor_pen(canvas, plan_colour::grey);
    draw_line(canvas, corners[0], corners[2]);
    draw_line(canvas, corners[1], corners[3]);
    if (values[4] > 0) canvas.polygon(corners);
}

// Beam-calculation settings (item 11).
void draw_beam_spec(THaiti& form, int storey, int direction, int x, int y) {
    const int reference = vkcom.htbl[storey][y][x].sg[direction];
    if (reference <= 0 || reference > beam_spec_capacity) return;
    // This table is not divided by storey, unlike the member tables; the node reference alone
    // selects the entry.
    beam_spec_record& setting = vkcom.beam_spec_table_ptr[reference - 1];
    const member_axis axis = member_axis_of(form, storey, direction, x, y, setting);
    const platform::Point p = axis.start;
    // Uses the same kind codes as draw_beam: 8 there is the triangle, 272 and 288 are the two
    // cantilevers. Log beams show a width only, and the added loads are shown for cantilevers
    // only.
    const bool log = setting.kind_code == 8;
    const bool cantilever = setting.kind_code == 272 || setting.kind_code == 288;
    if (monitor_on(form.GroupBox4, form.CheckBox14)) {
        if (direction == 0) {
            write_at(form, p, 8, 4,
                     log ? text_of("%g", setting.spec_width)
                         : platform::format_text("%gx%g", setting.spec_width, setting.spec_depth));
        } else if (log) {
            write_at(form, p, -22, -40, text_of("%g", setting.spec_width));
        } else {
            // Beside a member along Y the size is stacked as width, "x" and depth to the left of
            // the line instead of being written in one row.
            write_at(form, p, -26, -40, text_of("%g", setting.spec_width));
            write_at(form, p, -20, -34, "x");
            write_at(form, p, -26, -26, text_of("%g", setting.spec_depth));
        }
    }
    if (monitor_on(form.GroupBox4, form.CheckBox15))
        write_beside(form, p, direction, {6, 12, -14, -18}, number_text(setting.spec_grade));
    if (monitor_on(form.GroupBox4, form.CheckBox16)) {
        if (!log && !cantilever)
            write_beside(form, p, direction, {18, 12, 6, -16}, text_of("%g", setting.notch_height));
        // The three reductions are printed together as soon as one of them is set, so a zero among
        // them is shown as well.
        if (setting.i_reduction_complement != 0.0f || setting.z_reduction() != 0.0f ||
            setting.ae_reduction() != 0.0f)
            write_beside(form, p, direction, {8, 28, 6, -40},
                         platform::format_text("%g:%g:%g", setting.i_reduction_complement,
                                               setting.z_reduction(), setting.ae_reduction()));
    }
    const int load_flag = setting.transfer_added_load ? 1 : 0;
    if (cantilever && monitor_on(form.GroupBox4, form.CheckBox17))
        write_beside(form, p, direction, {18, 20, 6, -24},
                     platform::format_text("%g:%d", setting.added_w, load_flag));
    if (cantilever && monitor_on(form.GroupBox4, form.CheckBox18))
        write_beside(form, p, direction, {18, -12, 6, -32},
                     platform::format_text("%g:%d", setting.added_p, load_flag));
    platform::Canvas& canvas = plan_canvas(form);
    set_xor_pen(canvas, plan_colour::aqua);
    draw_axis_line(canvas, axis, 6, axis.length() - 6, 0);
}

// Horizontal angle braces (item 17) in the corners of the node.
void draw_angle_braces(THaiti& form, int storey, int x, int y) {
    // A bit mask with one bit per corner around the node; several braces can be set at once.
    const int corners = vkcom.htbl[storey][y][x].floor_panel_codes[2];
    if (corners == 0) return;
    const platform::Point p = node_pixel(form, storey, x, y);
    // A brace is drawn with legs of 850 mm at the scale of the plan: at 1/100 this is 0.03 × 850 =
    // 25.5, cut to 25 pixels.
    const int u = static_cast<int>(std::floor(plan_pixels_per_mm(form) * 850.0));
    platform::Canvas& canvas = plan_canvas(form);
    set_xor_pen(canvas, plan_colour::grey, 2);
    const struct {
        int bit;
        platform::Point from, to;
    } strokes[] = {{1, {-u, 6}, {-6, u}}, {2, {u, 6}, {6, u}}, {4, {-u, -6}, {-6, -u}},
                   {8, {6, -u}, {u, -6}}};
    for (const auto& stroke : strokes)
        if (corners & stroke.bit)
            draw_line(canvas, {p.x + stroke.from.x, p.y + stroke.from.y},
                      {p.x + stroke.to.x, p.y + stroke.to.y});
}

// Braces (item 18) of the bearing wall that starts or passes at the node.
void draw_brace(THaiti& form, int storey, int direction, int x, int y) {
    // The lookup ignores the sign of the reference, so the brace can be drawn from a node the wall
    // merely passes; the axis then comes from the record, not from this node.
    bearing_wall_record* wall = bearing_wall_at(storey, vkcom.htbl[storey][y][x].tw[direction]);
    if (!wall || wall->brace_spec() == 0) return;
    const member_axis axis = bearing_wall_axis(form, storey, direction, *wall);
    if (monitor_on(form.GroupBox9, form.CheckBox26)) {
        middle_texts texts(form, axis.middle());
        texts.add(platform::format_text("%d%d", wall->brace_spec(), wall->brace_shape()));
    }
    const int shape = wall->brace_shape();
    const int from = 6, to = axis.length() - 6;
    const bool mark_start = shape == 1 || shape == 3;
    const bool mark_end = shape == 2 || shape == 3;
    // The yellow stroke leaves out the 6 pixels of each end mark, because exclusive-or would blend
    // the colours where they overlap. With length 100 and shape 3, the marks take 6 to 12 and 88
    // to 94 and yellow takes 12 to 88.
    const int yellow_from = mark_start ? from + 6 : from;
    const int yellow_to = mark_end ? to - 6 : to;
    platform::Canvas& canvas = plan_canvas(form);
    set_xor_pen(canvas, plan_colour::yellow, 3);
    draw_axis_line(canvas, axis, yellow_from, yellow_to, 0);
    canvas.pen.colour = plan_colour::fuchsia;
    if (mark_start) draw_axis_line(canvas, axis, from, from + 6, 0);
    if (mark_end) draw_axis_line(canvas, axis, to - 6, to, 0);
}

// Column joints (item 19).
void draw_column_joint(THaiti& form, int storey, int x, int y) {
    const int reference = vkcom.htbl[storey][y][x].cc;
    if (reference <= 0 || reference > members_per_storey) return;
    column_record& column = vkcom.c_h[storey][reference - 1];
    const int joint = column.placed_joint();
    const platform::Point p = node_pixel(form, storey, x, y);
    if (monitor_on(form.GroupBox11, form.CheckBox40) && joint > 0)
        write_at(form, p, 6, 6, number_text(joint));
    // The capacity is tested before the table is read, as the joint number is 1-based and comes
    // from the column record. A number beyond the table is still shown by the text above, just
    // without a symbol.
    if (monitor_on(form.GroupBox12, form.CheckBox41) && joint > 0 &&
        joint <= column_joint_capacity) {
        // The entered joint, marked "(*)" as not confirmed by the calculation: the joint the
        // calculation chooses (joint_spec) is what the column-joint tables print.
        const column_joint_spec& joint_entry = vkcom.spec_tables.column_joint_specs[joint - 1];
        const std::string symbol = field_text(joint_entry.symbol);
        draw_xor_text_coloured(form, p.x + 10, p.y + 9, symbol + "(*)", plan_colour::red);
    }
}

// Attic area (item 23): the cell outlined, each side drawn 7 pixels inside where the
// neighbouring cell across it has another attic height.
void draw_attic(THaiti& form, int storey, int x, int y) {
    const int height = vkcom.htbl[storey][y][x].attic_height;
    if (height == 0) return;
    auto differs = [&](int nx, int ny) {
        // Outside the grid counts as different, so a cell at the edge gets its inset outline
        // there.
        if (nx < 0 || ny < 0 || nx >= node_grid_size || ny >= node_grid_size) return true;
        return vkcom.htbl[storey][ny][nx].attic_height != height;
    };
    const platform::Point a = node_pixel(form, storey, x, y);
    const platform::Point b = node_pixel(form, storey, x + 1, y + 1);
    // A side towards a cell of equal height stays on the grid line, where that neighbour draws it
    // too, and the second exclusive-or stroke removes the first. Joined cells of one height thus
    // show their common outline. Since the insets depend on the neighbours, changing a height also
    // changes how the adjoining cells are drawn, so they must be erased before and redrawn after.
    const int left = std::min(a.x, b.x) + (differs(x - 1, y) ? 7 : 0);
    const int right = std::max(a.x, b.x) - (differs(x + 1, y) ? 7 : 0);
    const int bottom = std::max(a.y, b.y) - (differs(x, y - 1) ? 7 : 0);
    const int top = std::min(a.y, b.y) + (differs(x, y + 1) ? 7 : 0);
    platform::Canvas& canvas = plan_canvas(form);
    set_xor_pen(canvas, plan_colour::yellow);
    draw_line(canvas, {left, bottom}, {right, bottom});
    draw_line(canvas, {right, bottom}, {right, top});
    draw_line(canvas, {right, top}, {left, top});
    draw_line(canvas, {left, top}, {left, bottom});
    // Shown at a tenth of the stored value, rounded down: 1405 appears as 140.
    if (form.Edit10.visible())
        write_at(form, a, 8, -18, number_text(static_cast<int>(std::floor(height * 0.1))));
}

// Node moves and interpolation (items 32, 34).
void draw_node_move(THaiti& form, int item, int storey, int x, int y) {
    const node_record& node = vkcom.htbl[storey][y][x];
    if (std::fabs(node.node_move_x) < 0.00001 && std::fabs(node.node_move_y) < 0.00001) return;
    // The text appears only while its own kind is being placed. After placement_kind has changed,
    // a call for the old item draws nothing and therefore cannot erase it either.
    if (placement_kind != item) return;
    write_at(form, node_pixel(form, storey, x, y), 6, -14,
             platform::format_text("%g:%g", node.node_move_x, node.node_move_y));
}

// Foundation beams (item 33).
void draw_foundation_beam(THaiti& form, int storey, int direction, int x, int y) {
    const int reference = vkcom.htbl[storey][y][x].fg[direction];
    if (reference <= 0 || reference > foundation_beam_capacity) return;
    foundation_beam_record& beam = vkcom.foundation_beam_layout[reference - 1];
    const member_axis axis = member_axis_of(form, storey, direction, x, y, beam);
    const platform::Point p = axis.start;
    // Check boxes, offsets and texts are parallel arrays: entry k of each belongs to the same
    // value. A new annotation needs an entry at the same position in all three and a higher loop
    // limit.
    const platform::CheckBox* boxes[] = {&form.CheckBox25, &form.CheckBox27, &form.CheckBox31,
                                         &form.CheckBox30, &form.CheckBox32, &form.CheckBox33,
                                         &form.CheckBox36};
    const text_offset offsets[] = {{8, 4, -20, -42},   {8, 12, -20, -34}, {8, 20, -20, -26},
                                   {8, 28, -20, -18},  {8, 36, -20, -10}, {30, 4, 4, -42},
                                   {30, 12, 4, -34}};
    // The embedment depth is added in brackets when the beam uses its own, as in "600(240)".
    const std::string rising_height =
        beam.use_own_embedment()
            ? platform::format_text("%g(%g)", beam.rising_height(), beam.embedment_depth())
            : text_of("%g", beam.rising_height());
    const std::string texts[] = {
        text_of("%g", beam.rising_width()),     rising_height,
        text_of("%g", beam.floor_load_width()), text_of("%g", beam.added_line_load()),
        text_of("%g", beam.added_point_load()), text_of("%g", beam.footing_width()),
        platform::format_text("%d:%d:%d", beam.condition_set() + 1, beam.opening_set(),
                              beam.dummy())};
    for (int k = 0; k < 7; ++k)
        if (monitor_on(form.GroupBox10, *boxes[k])) write_beside(form, p, direction, offsets[k], texts[k]);

    platform::Canvas& canvas = plan_canvas(form);
    set_xor_pen(canvas, beam.dummy() ? plan_colour::yellow : plan_colour::green);
    draw_axis_band(canvas, axis, 2, axis.length() - 2, 8);

    const int opening = beam.opening_set();
    // A beam without an opening ends here; the test also protects the read at opening - 1.
    if (opening < 1 || opening > condition_list_capacity) return;
    // The access opening: its start and end measured from the start node in plan mm.
    const double width_mm = vkcom.foundation_beam_openings[opening - 1].condition_reals[5] * 10.0;
    const double start_mm = beam.opening_position() * 10.0;
    double node_x = 0.0, node_y = 0.0;
    node_plan_position(storey, x, y, node_x, node_y);
    // Projects the point and measures its pixel distance from the start node, so the bars follow
    // the same rounding as the rest of the plan. At 1/100, a start of 1000 mm and a width of 600
    // mm give bars about 30 and 48 pixels from the node.
    auto along_pixels = [&](double mm) {
        const platform::Point q = direction == 0 ? plan_pixel(form, node_x + mm, node_y)
                                                 : plan_pixel(form, node_x, node_y + mm);
        return direction == 0 ? std::abs(q.x - p.x) : std::abs(q.y - p.y);
    };
    const int a1 = along_pixels(start_mm), a2 = along_pixels(start_mm + width_mm);
    set_xor_pen(canvas, plan_colour::red);
    draw_line(canvas, axis.at(a1, -8), axis.at(a1, 8));
    draw_line(canvas, axis.at(a2, -8), axis.at(a2, 8));
    // The opening number is written only while foundation beams are being placed, so it too
    // depends on placement_kind at the time of the call.
    if (placement_kind == 33) {
        const platform::Point between = axis.at((a1 + a2) / 2, 10);
        draw_xor_text(form, between.x, between.y, number_text(opening));
    }
}

// Marker states of the last calls, 0 before any.
int centroid_marker_state = 0;
int rigidity_marker_state = 0;

// A plan coordinate (mm) of a centre given in metres along direction d.
bool centre_plan_coordinate(int direction, double metres, double& plan) {
    // With true spacing this is just metres to mm. With equal spacing every span is drawn
    // equal_span_mm wide, so the position is first expressed as a number of spans.
    if (!equal_spacing_flag) {
        plan = metres * 1000.0;
        return true;
    }
    const double* spans = direction == 0 ? vkcom.building_shape.span_lengths_x
                                         : vkcom.building_shape.span_lengths_y;
    double sum = 0.0, last_span = 0.0;
    int passed = 0;
    for (; passed < max_grid_lines; ++passed) {
        const double span = spans[passed + 1];
        if (span < 0.00001) break;
        last_span = span;
        sum += span;
        if (sum > metres) {
            // Interpolates inside the span that contains the point. For spans of 4 m and 6 m and a
            // centre at 7 m, the sum reaches 10 in the second span: 2 - 3 / 6 = 1.5 spans. A
            // negative position continues the first span backwards.
            plan = (passed + 1 - (sum - metres) / span) * equal_span_mm;
            return true;
        }
    }
    // Without any span there is nothing to scale by, and the division below would be by zero.
    if (last_span < 0.00001) return false;
    // Beyond the last grid line the last span goes on.
    plan = (passed + (metres - sum) / last_span) * equal_span_mm;
    return true;
}

// Returns 0 when the marker was drawn and 1 when nothing was done. States other than 2 toggle: the
// marker is drawn when the state differs from the last one, so 1 shows it, a second 1 does nothing
// and 0 erases it. State 2 draws regardless and leaves the remembered state alone. Erasing needs
// the same results, scale and origin as drawing, so hide a marker before any of them changes.
int draw_centre_marker(THaiti& form, int state, int& last_state, bool gravity) {
    if (state != 2) {
        if (state == last_state) return 1;
    }
    storey_result_record* results = input_storey_results();
    if (!results || !form.plan_image()) return 1;
    // The index passed for a centre is the opposite of the grid direction: 1 gives the x
    // coordinate and 0 the y coordinate.
    const double x_m = gravity ? gravity_centre(*results, 1) : rigidity_centre(*results, 1);
    const double y_m = gravity ? gravity_centre(*results, 0) : rigidity_centre(*results, 0);
    double plan_x = 0.0, plan_y = 0.0;
    if (!centre_plan_coordinate(0, x_m, plan_x) || !centre_plan_coordinate(1, y_m, plan_y))
        return 1;
    // Recorded only once the position is known. Storing it earlier would claim a visible marker
    // after a failed call, and the next call would then draw where it should erase.
    if (state != 2) last_state = state;
    const platform::Point p = plan_pixel(form, plan_x, plan_y);
    platform::Canvas& canvas = plan_canvas(form);
    if (gravity) {
        set_xor_pen(canvas, plan_colour::yellow, 2);
        draw_circle(canvas, p, 5);
        draw_circle(canvas, p, 9);
    } else {
        set_xor_pen(canvas, plan_colour::red, 2);
        draw_circle(canvas, p, 7);
    }
    // The pen belongs to the shared canvas, so the width is set back to 1 for drawing that does
    // not choose its own.
    canvas.pen.width = 1;
    return 0;
}

}  // namespace

double plan_pixels_per_mm(const THaiti& form) {
    // The scale denominator is read from Edit1 at every call: 100 gives 0.03 pixels per mm. An
    // item drawn at one scale cannot be erased after the text has changed.
    return 3.0 / typed_number_or_zero(form.Edit1.text());
}

void plan_to_pixels(const THaiti& form, int count, const double x[], const double y[], int px[],
                    int py[]) {
    const double s = plan_pixels_per_mm(form);
    for (int i = 0; i < count; ++i) {
        px[i] = device_pixel(x[i] * s + form.plan_origin_x);
        // Plan y points up and pixel y down, so y is subtracted from the origin. At 0.03 with the
        // origin at (50, 700), the point (1000, 2000) lands at (80, 640).
        py[i] = device_pixel(form.plan_origin_y - y[i] * s);
    }
}

void node_plan_position(int storey, int x, int y, double& plan_x, double& plan_y) {
    // In equal spacing the position follows from the indexes alone, and moved nodes are shown at
    // their regular places.
    if (equal_spacing_flag) {
        plan_x = x * equal_span_mm;
        plan_y = y * equal_span_mm;
        return;
    }
    // Clamping lets callers ask for the far corner of a cell at x + 1 or y + 1 without testing the
    // edge; beyond the grid they get the last node's position.
    const node_record& node = vkcom.htbl[std::clamp(storey, 0, storey_slot_count - 1)]
                                        [std::clamp(y, 0, node_grid_size - 1)]
                                        [std::clamp(x, 0, node_grid_size - 1)];
    plan_x = node.za[0];
    plan_y = node.za[1];
}

void draw_xor_text_coloured(THaiti& form, int px, int py, const std::string& text,
                            platform::Colour colour) {
    if (!form.plan_image()) return;
    // Sized from the byte count with a margin: 5 bytes give 5 × 11 + 60 = 115 pixels.
    const int width = static_cast<int>(text.size()) * text_height + 60;
    form.Image1.set_picture_size(width, text_height);
    platform::Canvas& scratch = form.Image1.canvas();
    scratch.brush = {platform::colour_black, platform::BrushStyle::solid};
    // The picture must be black around the letters, because exclusive-or with black leaves the
    // plan unchanged. Remains of the previous text would otherwise be copied along.
    scratch.fill_rect({0, 0, width, text_height});
    scratch.font.face = "ＭＳ ゴシック";
    scratch.font.height = text_height;
    scratch.font.fixed_pitch = true;
    scratch.font.colour = colour;
    // A clear brush writes the letters without a background of their own, so the black stays
    // intact.
    scratch.brush.style = platform::BrushStyle::clear;
    scratch.text_out(0, 0, text);
    // Combines the picture with the plan by exclusive-or; the same text at the same place a second
    // time removes it, provided the colour is the same too.
    plan_canvas(form).copy_rect({px, py, px + width, py + text_height}, form.Image1.picture(),
                                {0, 0, width, text_height}, platform::CopyMode::source_invert);
    scratch.font.colour = plan_colour::white;
}

void draw_xor_text(THaiti& form, int px, int py, const std::string& text) {
    draw_xor_text_coloured(form, px, py, text, plan_colour::white);
}

int draw_plan_item(THaiti& form, int item, int direction, int x, int y, int storey) {
    const bool column_item = item == 0 || item == 12 || item == 14;
    // Column items are also accepted one storey above and below: with input storey 2, a column of
    // storey 3 is drawn as a small mark, while a beam of storey 3 is refused with 1.
    const bool shown = storey == input_storey || (column_item && std::abs(storey - input_storey) == 1);
    if (!shown || storey < 0 || storey >= storey_slot_count) return 1;
    // Returns 0 here although nothing is drawn, as it does for an unknown item; 1 stands for a
    // storey that is not on show. The direction must be 0 or 1 even for items that do not use it.
    if (!form.plan_image() || x < 0 || y < 0 || x >= node_grid_size || y >= node_grid_size ||
        direction < 0 || direction > 1)
        return 0;
    switch (item) {
        case 0: case 12: case 14: draw_column(form, storey, x, y); break;
        case 1: case 30: case 36: draw_bearing_wall(form, storey, direction, x, y); break;
        case 2: case 5: case 6: case 7: case 15: case 35:
            draw_beam(form, storey, direction, x, y);
            break;
        case 3: draw_floor_panel(form, storey, x, y); break;
        case 4: case 31: case 37: draw_wall(form, storey, direction, x, y); break;
        case 8: draw_region(form, storey, x, y); break;
        case 11: draw_beam_spec(form, storey, direction, x, y); break;
        case 17: draw_angle_braces(form, storey, x, y); break;
        case 18: draw_brace(form, storey, direction, x, y); break;
        case 19: draw_column_joint(form, storey, x, y); break;
        case 23: draw_attic(form, storey, x, y); break;
        case 32: case 34: draw_node_move(form, item, storey, x, y); break;
        case 33: draw_foundation_beam(form, storey, direction, x, y); break;
        default: break;
    }
    return 0;
}

int draw_centroid_marker(THaiti& form, int state) {
    return draw_centre_marker(form, state, centroid_marker_state, true);
}

int draw_rigidity_marker(THaiti& form, int state) {
    return draw_centre_marker(form, state, rigidity_marker_state, false);
}

// Needed whenever the plan is wiped by other means than exclusive-or. With state 1 still
// remembered, the next request to show a marker would return without drawing, and a request to
// hide it would draw it.
void forget_marker_states() {
    centroid_marker_state = 0;
    rigidity_marker_state = 0;
}

void draw_plan_band(THaiti& form) {
    if (!form.plan_image()) return;
    platform::Canvas& canvas = plan_canvas(form);
    // The pen and brush are copied and put back, so drawing the band in the middle of other work
    // does not change their settings.
    const platform::Pen pen = canvas.pen;
    const platform::Brush brush = canvas.brush;
    canvas.pen.mode = platform::PenMode::invert;
    canvas.pen.width = 1;
    canvas.brush.style = platform::BrushStyle::clear;
    const plan_drag& drag = plan_drag_state;
    // Inverting twice restores the plan, so the band is removed by a second call with the same
    // drag state: call once before current_x and current_y change and once after.
    draw_box(canvas, {drag.press_x, drag.press_y}, {drag.current_x, drag.current_y});
    canvas.pen = pen;
    canvas.brush = brush;
}
