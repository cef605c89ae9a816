// The per-kind drawing passes of the roof plan.
#include "roof/roof_item_passes.h"

#include "roof/roof_editor_form.h"
#include "roof/roof_editor_state.h"
#include "roof/roof_geometry.h"
#include "roof/roof_plan.h"
#include "roof/roof_store.h"

#include <algorithm>

namespace roof {

std::function<void()> monitor_refresh_hook;

namespace {

constexpr platform::PenMode copy = platform::PenMode::copy;
constexpr int outline_width = 2;
constexpr int beam_width = 5;
constexpr int support_width = 6;
constexpr int strut_width = 2;
constexpr int strut_radius = 4;
constexpr int transfer_mark = 8;

// Which items of a kind a pass draws.
enum class marks { unmarked, marked };

bool shows(const platform::CheckBox& box) {
    return Form1 && box.checked();
}

bool wanted(int mark, marks which) {
    // Any nonzero mark counts as marked, so 1 and transfer_mark both belong to the marked pass and
    // 0 only to the unmarked one.
    return (mark != 0) == (which == marks::marked);
}

// Marked members show red as the chosen transfer member, yellow otherwise.
int mark_colour(int mark) {
    return mark == transfer_mark ? plan_red : plan_yellow;
}

// The kind passes label their members only while 部NO is pressed.
bool numbers_shown() {
    // Form1 is not tested here, so it must exist before a beam, support line or strut is drawn.
    return pressed(Form1->Panel30);
}

void refresh_monitor() {
    // Calling an empty std::function throws, hence the test.
    if (monitor_refresh_hook) monitor_refresh_hook();
}

void draw_plane_in(int s, int index, int colour) {
    roof_outline outline;
    copy_outline(roof_store[s].planes[index], outline);
    draw_polygon_outline(colour, outline_width, copy, outline.count, outline.points);
    // The last two arguments are a plane index and a load-polygon index; -1 stands for the one
    // that does not apply. draw_polygon_in passes them the other way round.
    draw_polygon_labels(colour, outline.count, outline.points, s, index, -1);
}

void draw_beam_in(int s, int index, int colour, int label_colour) {
    const roof_beam& beam = roof_store[s].beams[index];
    const model_point ends[2] = {beam_start(beam), beam_end(beam)};
    draw_roof_polyline(colour, beam_width, copy, 2, ends);
    // Labels count members from 1 while the tables count from 0, so index 0 is labelled 1.
    if (numbers_shown()) draw_roof_beam_label(label_colour, index + 1, beam);
}

void draw_support_in(int s, int index, int colour) {
    const support_line& line = roof_store[s].support_lines[index];
    const model_point ends[2] = {support_start(line), support_end(line)};
    draw_roof_polyline(colour, support_width, copy, 2, ends);
    // The number stays white even when the line itself is drawn in a mark colour; the same holds
    // for struts.
    if (numbers_shown()) draw_support_line_label(plan_white, index + 1, line);
}

void draw_strut_in(int s, int index, int colour) {
    const roof_strut& strut = roof_store[s].struts[index];
    draw_point_circle(colour, strut_width, copy, strut_position(strut), strut_radius);
    if (numbers_shown()) draw_strut_label(plan_white, index + 1, strut);
}

// The fill of a load polygon while 荷重塗 is pressed: by the kind of its carrier.
int carrier_fill(int s, int index) {
    static const int fills[4] = {plan_navy, plan_purple, plan_gray, plan_teal};
    // Carriers are looked up by the polygon's number, which starts at 1. The kind returned indexes
    // the table directly and so has to lie in 0 to 3.
    return fills[find_load_carrier(s, index + 1).kind];
}

void draw_polygon_in(int s, int index, int colour) {
    roof_outline outline;
    copy_outline(roof_store[s].load_polygons[index], outline);
    // While filling, the outline is olive whatever colour was asked for, and only the labels take
    // the colour. A marked polygon gets its yellow outline in that mode from
    // draw_marked_load_polygons.
    if (pressed(Form1->Panel26))
        draw_filled_polygon(plan_olive, carrier_fill(s, index), outline_width, copy, outline.count,
                            outline.points);
    else
        draw_polygon_outline(colour, outline_width, copy, outline.count, outline.points);
    draw_polygon_labels(colour, outline.count, outline.points, s, -1, index);
}

bool polygon_in_use(int s, int index) {
    return polygon_state(roof_store[s].load_polygons[index]) == 0;
}

int plane_pass(int s, marks which) {
    // The slot test must stay ahead of every use of roof_store[s]. The other kind passes open with
    // the same pair of tests, and their -1 tells kind_pass that nothing was drawn.
    if (!is_roof_slot(s) || !shows(Form1->CheckBox9)) return -1;
    for (int k = 0; k < used_planes(roof_store[s]); ++k)
        if (wanted(plane_mark(roof_store[s].planes[k]), which))
            draw_plane_in(s, k, which == marks::marked ? plan_yellow : plan_lime);
    return 0;
}

int strut_pass(int s, marks which) {
    if (!is_roof_slot(s) || !shows(Form1->CheckBox11)) return -1;
    for (int k = 0; k < used_struts(roof_store[s]); ++k) {
        const int mark = strut_mark(roof_store[s].struts[k]);
        // The colour is chosen per item in the marked pass, since a red transfer member can stand
        // among yellow ones.
        if (wanted(mark, which))
            draw_strut_in(s, k, which == marks::marked ? mark_colour(mark) : plan_white);
    }
    return 0;
}

int beam_pass(int s, marks which) {
    if (!is_roof_slot(s) || !shows(Form1->CheckBox10)) return -1;
    for (int k = 0; k < used_beams(roof_store[s]); ++k) {
        const int mark = beam_mark(roof_store[s].beams[k]);
        if (!wanted(mark, which)) continue;
        if (which == marks::marked)
            draw_beam_in(s, k, mark_colour(mark), mark_colour(mark));
        else
            draw_beam_in(s, k, plan_fuchsia, plan_white);
    }
    return 0;
}

int support_pass(int s, marks which) {
    if (!is_roof_slot(s) || !shows(Form1->CheckBox12)) return -1;
    for (int k = 0; k < used_support_lines(roof_store[s]); ++k) {
        const int mark = support_mark(roof_store[s].support_lines[k]);
        if (wanted(mark, which))
            draw_support_in(s, k, which == marks::marked ? mark_colour(mark) : plan_white);
    }
    return 0;
}

int polygon_pass(int s, marks which) {
    if (!is_roof_slot(s) || !shows(Form1->CheckBox13)) return -1;
    // The loop runs over slots, not over live polygons, so each slot's state is checked before its
    // mark is considered.
    for (int k = 0; k < used_load_polygon_slots(roof_store[s]); ++k)
        if (polygon_in_use(s, k) && wanted(polygon_mark(roof_store[s].load_polygons[k]), which))
            draw_polygon_in(s, k, which == marks::marked ? plan_yellow : plan_olive);
    return 0;
}

// A kind pass: the unmarked items, the marked ones over them, then the monitor.
int kind_pass(int s, int (*pass)(int, marks)) {
    // A hidden kind or an invalid slot ends here, without refreshing the monitor. The second call
    // repeats the same tests, so its result needs no check.
    if (pass(s, marks::unmarked) < 0) return -1;
    pass(s, marks::marked);
    refresh_monitor();
    return 0;
}

// Number labels of one kind: unmarked ones in fuchsia, then the marked ones.
template <class Record, class Mark, class Label>
int number_pass(int count, const Record* records, Mark mark_of, Label label) {
    // Two loops rather than one, so that a marked label is drawn after every unmarked one and
    // stays readable where they overlap. Mark 0 gives fuchsia, 8 red and any other mark yellow.
    for (int k = 0; k < count; ++k)
        if (mark_of(records[k]) == 0) label(plan_fuchsia, k + 1, records[k]);
    for (int k = 0; k < count; ++k) {
        const int mark = mark_of(records[k]);
        if (mark != 0) label(mark_colour(mark), k + 1, records[k]);
    }
    return 0;
}

}  // namespace

int draw_roof_planes(int s) {
    return kind_pass(s, plane_pass);
}
int draw_marked_roof_planes(int s) {
    // The marked-only functions call their pass directly, so unlike the full kind passes they do
    // not refresh the monitor.
    return plane_pass(s, marks::marked);
}
int draw_roof_struts(int s) {
    return kind_pass(s, strut_pass);
}
int draw_marked_roof_struts(int s) {
    return strut_pass(s, marks::marked);
}
int draw_roof_beams(int s) {
    return kind_pass(s, beam_pass);
}
int draw_marked_roof_beams(int s) {
    return beam_pass(s, marks::marked);
}
int draw_support_lines(int s) {
    return kind_pass(s, support_pass);
}
int draw_marked_support_lines(int s) {
    return support_pass(s, marks::marked);
}
int draw_load_polygons(int s) {
    return kind_pass(s, polygon_pass);
}

// Draws bare outlines instead of going through polygon_pass, which would fill each polygon again
// while 荷重塗 is pressed and repeat its labels. The result lies over a finished plan without
// covering it.
int draw_marked_load_polygons(int s) {
    if (!is_roof_slot(s) || !shows(Form1->CheckBox13)) return -1;
    roof_outline outline;
    for (int k = 0; k < used_load_polygon_slots(roof_store[s]); ++k) {
        const load_polygon& polygon = roof_store[s].load_polygons[k];
        if (!polygon_in_use(s, k) || polygon_mark(polygon) == 0) continue;
        copy_outline(polygon, outline);
        draw_polygon_outline(plan_yellow, outline_width, copy, outline.count, outline.points);
    }
    return 0;
}

int draw_roof_beam_numbers(int s) {
    // Neither the display box nor 部NO is consulted in the number passes; only the slot is checked.
    if (!is_roof_slot(s)) return -1;
    return number_pass(used_beams(roof_store[s]), roof_store[s].beams, beam_mark,
                       draw_roof_beam_label);
}

int draw_roof_strut_numbers(int s) {
    if (!is_roof_slot(s)) return -1;
    return number_pass(used_struts(roof_store[s]), roof_store[s].struts, strut_mark,
                       draw_strut_label);
}

int draw_support_line_numbers(int s) {
    if (!is_roof_slot(s)) return -1;
    return number_pass(used_support_lines(roof_store[s]), roof_store[s].support_lines, support_mark,
                       draw_support_line_label);
}

int draw_pending_input() {
    // The clamp keeps the polyline within the input_points array whatever the count holds.
    const int n = std::clamp(editor.input_point_count, 0, input_point_capacity);
    // With the exclusive-or pen, drawing the same points a second time erases the line. Calls
    // therefore have to be paired with unchanged points between them.
    if (n > 0)
        draw_roof_polyline(plan_white, 2, platform::PenMode::xor_pen, n, editor.input_points);
    return 0;
}

// The single-item functions check neither slot, index nor display box. The caller does that, as
// clear_storey_marks does before redrawing an item it has unmarked.
void draw_roof_plane(int s, int index) {
    draw_plane_in(s, index, plan_lime);
}
void draw_roof_strut(int s, int index) {
    draw_strut_in(s, index, plan_white);
}
void draw_roof_beam(int s, int index) {
    draw_beam_in(s, index, plan_fuchsia, plan_white);
}
void draw_support_line(int s, int index) {
    draw_support_in(s, index, plan_white);
}
void draw_load_polygon(int s, int index) {
    // The slot's state is not looked at, so the caller must skip polygons that are out of use.
    draw_polygon_in(s, index, plan_olive);
}

void draw_marked_load_polygon(int s, int index) {
    // Slot and index are checked here, unlike in the functions above, so an index of -1 draws
    // nothing. The polygon's mark and state and the display box are still not consulted.
    if (is_roof_slot(s) && index >= 0 && index < used_load_polygon_slots(roof_store[s]))
        draw_polygon_in(s, index, plan_yellow);
}

}  // namespace roof
