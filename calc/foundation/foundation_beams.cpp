// The foundation beams of the model: records, node references, validity, outlines and walks.
#include "calc/foundation/foundation_beams.h"

#include "geometry/plan_geometry.h"
#include "geometry/plane_geometry.h"
#include "model/member_tables.h"
#include "output/plan_grid.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A real beam narrower than this does not exist for the foundation steps.
constexpr double least_rising_width = 0.00001;  // cm
// A strip footing needs at least this footing width and slab thickness.
constexpr double least_strip_size = 1e-7;  // cm

// The storey limit is tested first, so check_grid_index is not asked about a storey beyond the
// table. foundation_beam_entry relies on this test before it indexes htbl.
bool is_counted_node(int storey, int y, int x) {
    return storey < storey_slot_count && check_grid_index(0, 0, storey, y, x) == 0;
}

int span_count(int direction) { return direction == 0 ? plan_span_count_x : plan_span_count_y; }

// The node one step back along the grid line of the direction.
void step_back(int direction, int& y, int& x) {
    // Only the index along the direction changes. It may become -1, which is what ends the
    // backward searches.
    if (direction == 0)
        --x;
    else
        --y;
}

// The beam's start and end grid numbers along its own direction.
void reach_along(const foundation_beam_record& beam, int direction, int& start, int& end) {
    // The numbers stay 1-based as stored, so callers comparing them with 0-based span or node
    // indices must shift by one.
    start = direction == 0 ? beam.start_x : beam.start_y;
    end = direction == 0 ? beam.end_x : beam.end_y;
}

// The real, valid beam found at the node for an outline, or null.
foundation_beam_record* outline_beam(int direction, int storey, int y, int x, double& width,
                                     int width_kind, int& number) {
    // The number is unsigned, so a node the beam merely passes finds it as well as its start node.
    // The dummy test answers with a signed entry, hence the comparison with 0 rather than a test
    // for a positive value.
    number = foundation_beam_over_node(width_kind, direction, storey, y, x, width);
    if (number == 0 || dummy_foundation_beam_at_node(direction, storey, y, x) != 0 ||
        is_valid_foundation_beam(number) == 0)
        return nullptr;
    return foundation_beam(number);
}

// The span's ends along the grid line the node lies on.
model_segment span_segment(int direction, int storey, int y, int x, int span) {
    // Span n runs from node n to node n + 1 of the grid line. Only the node's index across the
    // direction is used here; its index along the direction is replaced by the span.
    if (direction == 0)
        return {foundation_node_position(storey, y, span),
                foundation_node_position(storey, y, span + 1)};
    return {foundation_node_position(storey, span, x),
            foundation_node_position(storey, span + 1, x)};
}

// The span segment moved sideways by r to its left and by s to its right, ordered as the
// band corners of the direction.
void offset_band(int direction, const model_segment& span, double r, double s,
                 model_point* corners) {
    model_segment left;
    model_segment right;
    offset_segment_left(span, r, left);
    // A move to the right is a move to the left by a negative distance, so one helper serves both
    // sides.
    offset_segment_left(span, -s, right);
    // The two orders differ because left is the higher side for a beam along X but the lower side
    // for one along Y. Both therefore begin at the start of the lower side and run around the band
    // in the same sense.
    if (direction == 0) {
        corners[0] = right.start;
        corners[1] = right.end;
        corners[2] = left.end;
        corners[3] = left.start;
    } else {
        corners[0] = left.start;
        corners[1] = right.start;
        corners[2] = right.end;
        corners[3] = left.end;
    }
}

}  // namespace

foundation_beam_record* foundation_beam(int number) {
    // The stored count is capped at the capacity, so a larger count cannot lead past the end of
    // the layout array.
    const int count = std::min(vkcom.hcnt[foundation_beam_kind][0], foundation_beam_capacity);
    if (number < 1 || number > count) return nullptr;
    foundation_beam_record& beam = vkcom.foundation_beam_layout[number - 1];
    // A negative start_x marks a deleted record. Node entries may be negative, so callers pass
    // their absolute value; a negative number would give null.
    return beam.start_x < 0 ? nullptr : &beam;
}

condition_entry* beam_condition_set(foundation_beam_record& beam) {
    const int set = beam.condition_set();
    // Condition sets are numbered from 0 and index the table directly, unlike the opening sets,
    // which are numbered from 1 and need the shift below.
    if (set < 0 || set >= stored_condition_entries) return nullptr;
    return &vkcom.foundation_beam_conditions[set];
}

condition_entry* beam_opening_set(foundation_beam_record& beam) {
    const int set = beam.opening_set();
    if (set < 1 || set > stored_condition_entries) return nullptr;
    return &vkcom.foundation_beam_openings[set - 1];
}

int beam_strip_shape(foundation_beam_record& beam) {
    condition_entry* set = beam_condition_set(beam);
    if (set == nullptr) return 0;
    const int shape = set->strip_shape();
    return shape >= 0 && shape <= 2 ? shape : 0;
}

double beam_slab_thickness(foundation_beam_record& beam) {
    condition_entry* set = beam_condition_set(beam);
    return set == nullptr ? 0.0 : set->slab_thickness();
}

int foundation_beam_entry(int direction, int storey, int y, int x) {
    if (!is_counted_node(storey, y, x)) return 0;
    return vkcom.htbl[storey][y][x].fg[direction];
}

int foundation_beam_at_node(int width_kind, int direction, int storey, int y, int x,
                            double& width) {
    width = 0.0;
    const int entry = foundation_beam_entry(direction, storey, y, x);
    // The sign only tells start from passing, so it is dropped for the lookup and kept in the
    // returned entry.
    foundation_beam_record* beam = foundation_beam(std::abs(entry));
    // The rising width decides even when the footing width is asked for. A beam without a footing
    // thus still returns its entry, with width 0.
    if (beam == nullptr || beam->rising_width() <= least_rising_width) return 0;
    // Records hold cm and the outlines are in mm: a 45 cm wall gives 450.
    width = (width_kind == footing_band_width ? beam->footing_width() : beam->rising_width()) * 10.0;
    return entry;
}

int foundation_beam_over_node(int width_kind, int direction, int storey, int y, int x,
                              double& width) {
    return std::abs(foundation_beam_at_node(width_kind, direction, storey, y, x, width));
}

int dummy_foundation_beam_at_node(int direction, int storey, int y, int x) {
    const int entry = foundation_beam_entry(direction, storey, y, x);
    foundation_beam_record* beam = foundation_beam(std::abs(entry));
    return beam != nullptr && beam->dummy() == 1 ? entry : 0;
}

int foundation_or_dummy_beam_at_node(int direction, int storey, int y, int x) {
    double width = 0.0;
    const int entry = foundation_beam_at_node(rising_wall_width, direction, storey, y, x, width);
    // The second lookup matters only for a dummy whose rising width is too small for the first
    // one; a wider dummy has already been returned.
    return entry != 0 ? entry : dummy_foundation_beam_at_node(direction, storey, y, x);
}

model_point foundation_node_position(int storey, int y, int x) {
    // The limits here are those of the table, not of the counted grid, so a position can be read
    // for a node that foundation_beam_entry would refuse.
    if (storey < 0 || storey >= storey_slot_count || y < 0 || y >= node_grid_size || x < 0 ||
        x >= node_grid_size)
        return {};
    const double* za = vkcom.htbl[storey][y][x].za;
    return {za[0], za[1], 0.0};
}

void foundation_beam_grid_rect(int direction, int storey, int y, int x, foundation_grid_rect& rect) {
    const foundation_beam_record* beam =
        foundation_beam(std::abs(foundation_beam_entry(direction, storey, y, x)));
    if (beam == nullptr) return;
    // The x and y values stay 1-based while the level is a 0-based storey index. Pass an end
    // through to_zero_based_node before using it as a node.
    rect.start = {beam->start_x, beam->start_y, storey};
    rect.end = {beam->end_x, beam->end_y, storey};
}

int foundation_beam_on_edge(int real_only, int direction, const foundation_node& node) {
    double width = 0.0;
    const int entry = foundation_beam_at_node(rising_wall_width, direction, node.level, node.y,
                                              node.x, width);
    // Zero and negative entries are rejected together, so a beam passing the node does not count,
    // only one starting there.
    if (entry <= 0 || is_valid_foundation_beam(entry) == 0) return 0;
    // Validity comes first: an invalid dummy gives 0, not -1. Callers wanting a real beam must
    // test for a value above 0.
    if (real_only == 1 && foundation_beam(entry)->dummy() == 1) return -1;
    return entry;
}

int is_valid_foundation_beam(int number) {
    foundation_beam_record* beam = foundation_beam(number);
    if (beam == nullptr) return 0;
    // In a mat foundation a live record is enough; the footing width and slab thickness are not
    // looked at.
    if (vkcom.design_policy.mat_foundation_flag != 0) return 1;
    return beam->footing_width() >= least_strip_size &&
                   beam_slab_thickness(*beam) >= least_strip_size
               ? 1
               : 0;
}

double foundation_embedment_depth(int number) {
    foundation_beam_record* beam = foundation_beam(number);
    // The beam's own depth is stored in cm and converted, while the general one is returned
    // unchanged, already in m.
    if (beam != nullptr && beam->use_own_embedment() == 1) return beam->embedment_depth() * 0.01;
    return vkcom.general_items.embedment_depth;
}

int foundation_beam_span_outline(int width_kind, int direction, int raw, int storey, int y, int x,
                                 int span, model_point* out) {
    double width = 0.0;
    int number = 0;
    foundation_beam_record* beam = outline_beam(direction, storey, y, x, width, width_kind, number);
    if (beam == nullptr) return 0;
    int start = 0;
    int end = 0;
    reach_along(*beam, direction, start, end);
    // Stored ends are 1-based and the span 0-based. A beam stored from 2 to 4 covers spans 1 and
    // 2: span 0 fails because 2 > 1, span 3 because 4 < 5.
    if (start > span + 1 || end < span + 2 || span < 0 || span + 1 > span_count(direction))
        return 0;
    const model_segment segment = span_segment(direction, storey, y, x, span);
    // Raw output ignores the width kind and writes two points only, leaving the rest of the
    // caller's array untouched.
    if (raw != 0) {
        out[0] = segment.start;
        out[1] = segment.end;
        return 1;
    }
    const int shape = beam_strip_shape(*beam);
    if (width_kind == footing_band_width && shape > 0) {
        int swap = 0;
        // Only an L footing can change sides, so the crossing beams at its ends are looked up for
        // shape 1 alone; an eccentric T keeps swap 0.
        if (shape == 1) {
            foundation_grid_rect rect;
            foundation_beam_grid_rect(direction, storey, y, x, rect);
            swap = l_footing_side_swap(1 - direction, storey, rect);
        }
        eccentric_footing_band(direction, swap, number, segment, out);
        return 1;
    }
    frame_band_corners(direction, width, segment, out);
    return 1;
}

int find_foundation_beam_over_span(int width_kind, int direction, int raw, int storey, int y,
                                   int x, model_point* out) {
    const int span = direction == 0 ? x : y;
    // The span stays fixed while the node moves back, so a beam found further back still has to
    // reach the original span. The walk stops at the first hit or when an index drops below 0.
    for (int ny = y, nx = x; ny >= 0 && nx >= 0; step_back(direction, ny, nx))
        if (foundation_beam_span_outline(width_kind, direction, raw, storey, ny, nx, span, out))
            return 1;
    return 0;
}

int find_foundation_beam_start_outline(int direction, int storey, int y, int x,
                                       foundation_node& node, model_segment& segment) {
    const int span = direction == 0 ? x : y;
    model_point ends[4];
    for (int ny = y, nx = x; ny >= 0 && nx >= 0; step_back(direction, ny, nx)) {
        if (foundation_beam_span_outline(rising_wall_width, direction, 1, storey, ny, nx, span,
                                         ends)) {
            // This is the node where the search hit. As passing nodes match too, it need not be
            // the beam's own start; foundation_beam_grid_rect gives the stored ends.
            node = {nx, ny, storey};
            segment = {ends[0], ends[1]};
            return 1;
        }
    }
    return 0;
}

int find_foundation_beam_start(int direction, int storey, int y, int x, foundation_node& node) {
    model_segment segment;
    return find_foundation_beam_start_outline(direction, storey, y, x, node, segment);
}

void eccentric_footing_band(int direction, int swap, int number, const model_segment& span,
                            model_point* corners) {
    foundation_beam_record* beam = foundation_beam(number);
    if (beam == nullptr) return;
    const int shape = beam_strip_shape(*beam);
    if (shape == 0) return;
    const double wall = beam->rising_width() * 10.0;
    const double footing = beam->footing_width() * 10.0;
    // Reach of the footing beyond the wall axis on the higher-coordinate side and the other.
    double higher = 0.0;
    double lower = 0.0;
    // The L footing is flush with one wall face. With a footing of 1200 and a wall of 300, higher
    // is 1050 and lower 150, together the full 1200; swap exchanges them.
    if (shape == 1) {
        higher = footing - wall * 0.5;
        lower = wall * 0.5;
        if (swap == 1) std::swap(higher, lower);
    } else {
        // The set cannot be null here, since a shape other than 0 comes from an existing set. With
        // a footing of 1200 and an eccentricity of 200 the reaches are 800 and 400, so a positive
        // value shifts the footing to the higher side.
        const double eccentricity = beam_condition_set(*beam)->eccentric_distance() * 10.0;
        higher = footing * 0.5 + eccentricity;
        lower = footing * 0.5 - eccentricity;
    }
    // The left of a beam along X is its higher side, of a beam along Y its lower side.
    if (direction == 0)
        offset_band(direction, span, higher, lower, corners);
    else
        offset_band(direction, span, lower, higher, corners);
}

int l_footing_side_swap(int crossing_direction, int storey, const foundation_grid_rect& rect) {
    for (const foundation_node& end : {rect.start, rect.end}) {
        foundation_node node = to_zero_based_node(end);
        node.level = storey;
        // The comparison with 0 leaves out dummies, which answer -1. One real crossing beam
        // starting at either end is enough to keep the footing on the higher side.
        if (foundation_beam_on_edge(1, crossing_direction, node) > 0) return 0;
    }
    return 1;
}

int add_unique_number(std::vector<int16_t>& list, int number) {
    if (std::find(list.begin(), list.end(), number) == list.end())
        list.push_back(static_cast<int16_t>(number));
    return static_cast<int>(list.size());
}

foundation_node to_zero_based_node(const foundation_node& stored) {
    // The level is already a 0-based storey index and must not be shifted.
    return {stored.x - 1, stored.y - 1, stored.level};
}

std::vector<int> foundation_storeys() {
    std::vector<int> storeys;
    // With kai 3 the walk gives 2, 1, 0, or 2, 1 when the structure kind is above 1. The list is
    // empty when no storey remains.
    const int lowest = vkcom.building_shape.structure_kind > 1 ? 1 : 0;
    for (int storey = std::min(vkcom.kai, storey_slot_count) - 1; storey >= lowest; --storey)
        storeys.push_back(storey);
    return storeys;
}

void for_each_storey_foundation_beam(int storey, bool with_dummies,
                                     const foundation_beam_visit& visit) {
    const auto take = [&](int direction, int y, int x) {
        double width = 0.0;
        const int entry = foundation_beam_at_node(rising_wall_width, direction, storey, y, x, width);
        // Passing nodes carry negative entries, so skipping them visits a beam at its start and
        // not again along its length.
        if (entry <= 0) return;
        if (!with_dummies && dummy_foundation_beam_at_node(direction, storey, y, x) != 0) return;
        if (is_valid_foundation_beam(entry) == 0) return;
        visit(direction, y, x, entry);
    };
    // The limits are inclusive because n spans have n + 1 nodes. The visiting order also fixes the
    // order in which foundation shapes are numbered, so changing it renumbers the lists.
    for (int y = 0; y <= plan_span_count_y; ++y)
        for (int x = 0; x <= plan_span_count_x; ++x) take(0, y, x);
    for (int x = 0; x <= plan_span_count_x; ++x)
        for (int y = 0; y <= plan_span_count_y; ++y) take(1, y, x);
}
