// The list numbers of the foundation plan.
#include "drawings/foundation/list_labels.h"

#include "calc/foundation/foundation_lists.h"
#include "calc/foundation/load_division.h"
#include "drawings/foundation/foundation_figure.h"
#include "model/building_model.h"
#include "output/dxf_layers.h"
#include "output/figure_page.h"
#include "platform/text.h"

#include <algorithm>
#include <string>

namespace {

// Labels are centred on half-width characters.
constexpr double label_cell_share = 0.5;

// Counts bytes, not characters: "T:3" gives 3, while an arrow sign adds more than one.
double text_length(const std::string& text) {
    return static_cast<double>(text.size());
}

// The centimetre values of these labels go through this one conversion, so the zero tests in
// sized_opening and label_section judge the same whole millimetres that get printed.
int cm_to_mm(float cm) {
    return truncated_mm(cm, 10.0f);
}

// The access opening of the beam with a height and a width, or null.
condition_entry* sized_opening(foundation_beam_record& beam) {
    // The size is tested after conversion to whole millimetres, so an opening whose height or
    // width comes out as 0 mm counts as no opening for both label functions.
    condition_entry* opening = beam_opening_set(beam);
    if (opening == nullptr || cm_to_mm(opening->opening_height()) == 0 ||
        cm_to_mm(opening->opening_width()) == 0)
        return nullptr;
    return opening;
}

// The opening's height, width and position from the beam's start (mm).
void label_opening(foundation_beam_record& beam, const axis_stack& stack) {
    condition_entry* opening = sized_opening(beam);
    if (opening == nullptr) return;
    // Height and width come from the opening's list entry, which beams may share through their
    // set; the position belongs to the beam itself.
    const int values[3] = {cm_to_mm(opening->opening_height()), cm_to_mm(opening->opening_width()),
                           cm_to_mm(beam.opening_position())};
    std::vector<std::string> lines;
    for (int value : values) lines.push_back(platform::format_text("%d", value));
    write_beside_axis(stack, lines);
}

// Writes one or two lines. The condition set is stored from 0 and shown from 1, so set 0 reads
// K:1; the opening set is printed as stored, with nothing added.
void label_list_numbers(foundation_beam_record& beam, const axis_stack& stack) {
    const std::string set = platform::format_text("K:%d", beam.condition_set() + 1);
    condition_entry* opening = sized_opening(beam);
    if (opening == nullptr) {
        write_beside_axis(stack, {set});
        return;
    }
    // The second line exists only for an opening with a real size. Without reinforcement of its
    // own the opening gets the fixed text J:K in place of a list number.
    const std::string under = opening->own_reinforcement() != 0
                                  ? platform::format_text("J:%d", beam.opening_set())
                                  : std::string("J:K");
    write_beside_axis(stack, {set, under});
}

// For a mat foundation the shape is the rising part's height over its width, in millimetres, and
// the shape table is not used. Otherwise it is the beam's number in that table, in brackets.
void label_shape(int number, const axis_stack& stack,
                 const std::vector<foundation_shape_entry>& shapes) {
    // Dereferenced without a test because draw_beam_list_label has already returned for a number
    // that has no beam.
    foundation_beam_record& beam = *foundation_beam(number);
    if (vkcom.design_policy.mat_foundation_flag != 0) {
        const int height = cm_to_mm(beam.rising_height()), width = cm_to_mm(beam.rising_width());
        write_beside_axis(
            stack, {platform::format_text("%d", height), platform::format_text("%d", width)});
        return;
    }
    // Shape number 0 means the beam has no entry to show, so it stays without a label.
    const int shape = foundation_shape_number(number, shapes);
    if (shape == 0) return;
    write_beside_axis(stack, {platform::format_text("(%d)", shape)});
}

// The condition set of the first beam starting along the section's lower side (direction
// 0) or left side (1) whose set has a slab, -1 when none.
int slab_set_along(int direction, const foundation_grid_rect& section) {
    // Section corners count grid lines from 1 while the beam lookup counts from 0, hence the
    // subtractions. A section from x 2 to x 5 is searched at nodes 1, 2 and 3; the end line is
    // left out because a beam starting there lies beyond the section.
    const int storey = section.start.level;
    const int first = direction == 0 ? section.start.x : section.start.y;
    const int last = direction == 0 ? section.end.x : section.end.y;
    for (int k = first - 1; k < last - 1; ++k) {
        const int y = direction == 0 ? section.start.y - 1 : k;
        const int x = direction == 0 ? k : section.start.x - 1;
        double width = 0.0;
        const int entry =
            foundation_beam_at_node(rising_wall_width, direction, storey, y, x, width);
        if (entry <= 0) continue;
        foundation_beam_record& beam = *foundation_beam(entry);
        // A beam without a slab does not end the search; the next one along the same side may
        // still supply the set.
        if (beam_slab_thickness(beam) != 0.0) return beam.condition_set();
    }
    return -1;
}

// The -1 of slab_set_along becomes thickness 0 here, so it is never used as an index and
// label_section has one test for "no slab".
int slab_thickness_mm(int set) {
    return set < 0 ? 0 : cm_to_mm(vkcom.foundation_beam_conditions[set].slab_thickness());
}

// A section line of the labels, centred on half-width characters and one more cell.
section_label_line centred_label(double rows, const std::string& text) {
    return {text, rows, text_length(text) + 1, label_cell_share};
}

// Looks the slab up on two sides of the whole section but places the text in its clamped part, so
// a section cut by the window keeps its values and still shows them inside.
void label_section(int kind, const foundation_window& window, const foundation_grid_rect& section,
                   const foundation_grid_rect& clamped) {
    const int lower = slab_set_along(0, section), left = slab_set_along(1, section);
    if (kind == list_number_labels) {
        // The list numbers need a slab on both sides; the thickness further down is content with
        // one.
        if (lower < 0 || left < 0) return;
        // One set for both sides takes a single line at mid height. Two different sets take two
        // lines, the upper with the set of the lower side and the other with that of the left
        // side.
        if (lower == left) {
            write_section_label(window, clamped,
                                {centred_label(0.5, platform::format_text("T:%d", lower + 1))});
            return;
        }
        write_section_label(window, clamped,
                            {centred_label(1.0, platform::format_text("↑T:%d", lower + 1)),
                             centred_label(0.0, platform::format_text("←T:%d", left + 1))});
        return;
    }
    const int a = slab_thickness_mm(lower), b = slab_thickness_mm(left);
    if (a == 0 && b == 0) return;
    // With both sides known the thinner slab is shown: 150 and 200 give 150. With one side 0 the
    // maximum picks the known one: 0 and 200 give 200.
    const int thickness = a != 0 && b != 0 ? std::min(a, b) : std::max(a, b);
    write_section_label(window, clamped,
                        {centred_label(0.5, platform::format_text("%d", thickness))});
}

void label_beams_of(int direction, int kind, const foundation_window& window) {
    for_each_window_node(window, direction, [&](int y, int x) {
        double width = 0.0;
        const int entry =
            foundation_beam_at_node(rising_wall_width, direction, window.storey, y, x, width);
        if (entry <= 0 || dummy_foundation_beam_at_node(direction, window.storey, y, x) != 0 ||
            is_valid_foundation_beam(entry) == 0)
            return;
        foundation_grid_rect rect;
        foundation_beam_grid_rect(direction, window.storey, y, x, rect);
        // The label is centred on the part of the beam inside the window. A beam with no span left
        // after clamping is skipped, since it would have no visible middle.
        const foundation_grid_rect clamped = clamp_to_window(window, rect);
        if (spans_along(direction, clamped) == 0) return;
        // draw_beam_list_label expects the axis relative to the window origin, so the origin is
        // taken off both ends.
        const model_segment axis = grid_rect_axis(clamped);
        const model_segment relative{
            {axis.start.x - window.origin.x, axis.start.y - window.origin.y, 0.0},
            {axis.end.x - window.origin.x, axis.end.y - window.origin.y, 0.0}};
        draw_beam_list_label(kind, entry, direction, relative,
                             foundation_work.foundation_shape_table);
    });
}

}  // namespace

// Beams along X come first, then those along Y. The mat sections follow only for kinds 8 and 9, as
// the access openings have nothing to say about slabs.
void draw_foundation_list_labels(int kind, int storey) {
    const foundation_window window = current_foundation_window(storey);
    label_beams_of(0, kind, window);
    label_beams_of(1, kind, window);
    if (vkcom.design_policy.mat_foundation_flag != 0 &&
        (kind == list_number_labels || kind == shape_labels))
        draw_mat_section_list_labels(kind, storey);
}

void draw_beam_list_label(int kind, int number, int direction, const model_segment& axis,
                          const std::vector<foundation_shape_entry>& shapes) {
    foundation_beam_record* beam = foundation_beam(number);
    if (beam == nullptr) return;
    set_layer_for_dxf(dxf_layer::values);
    // The text position depends on how far this beam's band reaches from its axis, so the stack is
    // worked out per beam.
    const axis_stack stack = beam_axis_stack(axis, direction, beam_band_reach(*beam));
    if (kind == access_opening_labels)
        label_opening(*beam, stack);
    else if (kind == list_number_labels)
        label_list_numbers(*beam, stack);
    else if (kind == shape_labels)
        label_shape(number, stack, shapes);
}

void draw_mat_section_list_labels(int kind, int storey) {
    const foundation_window window = current_foundation_window(storey);
    // Sections are numbered from 1 up to and including the count. One that the division does not
    // find, or that lies outside the window, is passed over without ending the loop.
    for (int section = 1; section <= foundation_work.mat_division_count; ++section) {
        mat_division_result result;
        if (mat_load_division(divide_section, storey, section, result) == 0) continue;
        foundation_grid_rect clamped;
        if (clamp_section_to_window(window, result.rect, clamped) == 0) continue;
        label_section(kind, window, result.rect, clamped);
    }
}
