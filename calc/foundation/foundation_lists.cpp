// The numbering of the foundation shape, reinforcement and access-opening lists.
#include "calc/foundation/foundation_lists.h"

#include "calc/foundation/foundation_beams.h"
#include "calc/foundation/foundation_queries.h"
#include "calc/foundation/foundation_ratios.h"
#include "model/building_model.h"

#include <algorithm>

namespace {

// A size of the shape table.
int16_t shape_mm(float value, float factor) {
    return static_cast<int16_t>(truncated_mm(value, factor));
}

void mark_beam(int number) {
    // The record is dereferenced without a test because the walk in mark_foundation_lists passes
    // on only numbers that is_valid_foundation_beam has accepted.
    foundation_beam_record& beam = *foundation_beam(number);
    // For a mat foundation the shape table stays empty; only the set flags are filled.
    if (!mat_foundation()) add_foundation_shape(number, foundation_work.foundation_shape_table);
    if (beam_condition_set(beam) != nullptr)
        foundation_work.reinforcement_set_used[beam.condition_set()] = 1;
    // An opening set without its own reinforcement is not flagged. Its number is 1-based, hence
    // the shift for the flag index.
    condition_entry* opening = beam_opening_set(beam);
    if (opening != nullptr && opening->own_reinforcement() != 0)
        foundation_work.opening_set_used[beam.opening_set() - 1] = 1;
}

}  // namespace

int truncated_mm(float value, float factor) {
    // A double product of the stored 0.35 would be about 349.99999 and be cut to 349; the float
    // product rounds to 350 first.
    return whole(value * factor);
}

int number_foundation_lists() {
    for (int storey : foundation_storeys())
        if (floor_has_foundation_beams(storey) != 0) mark_foundation_lists(storey);
    return 0;
}

void mark_foundation_lists(int storey) {
    foundation_work.foundation_shape_table.clear();
    std::fill(std::begin(foundation_work.reinforcement_set_used),
              std::end(foundation_work.reinforcement_set_used), 0);
    std::fill(std::begin(foundation_work.opening_set_used),
              std::end(foundation_work.opening_set_used), 0);
    for_each_storey_foundation_beam(storey, false,
                                    [](int, int, int, int number) { mark_beam(number); });
}

foundation_shape_entry foundation_shape_key(int number) {
    foundation_shape_entry key;
    foundation_beam_record* beam = foundation_beam(number);
    if (beam == nullptr) return key;
    key.rising_width = shape_mm(beam->rising_width(), 10.0f);
    key.footing_width = shape_mm(beam->footing_width(), 10.0f);
    key.rising_height = shape_mm(beam->rising_height(), 10.0f);
    // The embedment depth comes in m, unlike the cm sizes around it, hence the factor 1000.
    key.embedment = shape_mm(static_cast<float>(foundation_embedment_depth(number)), 1000.0f);
    key.strip_shape = static_cast<int16_t>(beam_strip_shape(*beam));
    if (condition_entry* set = beam_condition_set(*beam)) {
        key.slab_thickness = shape_mm(set->slab_thickness(), 10.0f);
        // For other shapes the distance keeps its default, so sets differing only in this unused
        // value still share one shape.
        if (key.strip_shape == 2)
            key.eccentric_distance = shape_mm(set->eccentric_distance(), 10.0f);
    }
    return key;
}

int add_foundation_shape(int number, std::vector<foundation_shape_entry>& table) {
    if (foundation_shape_number(number, table) == 0) table.push_back(foundation_shape_key(number));
    return static_cast<int>(table.size());
}

int foundation_shape_number(int number, const std::vector<foundation_shape_entry>& table) {
    // Keys are compared in truncated millimetres, so widths of 45.0 and 45.04 cm both become 450
    // and count as equal.
    const auto found = std::find(table.begin(), table.end(), foundation_shape_key(number));
    return found == table.end() ? 0 : static_cast<int>(found - table.begin()) + 1;
}
