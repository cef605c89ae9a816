/*
 * Turns the storey count, penthouse flags and structure kind in vkcom into top-down lists of
 * storey indices, and gives storeys their printed numbers and labels. The three ranges differ only
 * in whether a penthouse raises the top passed to storeys_from_top. Nothing is cached, so each
 * call follows the current vkcom.
 */
#include "model/storey_ranges.h"

#include "model/building_model.h"
#include "platform/text.h"

#include <algorithm>

namespace {

bool penthouse_present() { return vkcom.penthouse_flag != 0; }

// Indices from top - 1 down to 0 within the storey slots, without the first storey of a
// concrete or steel building.
std::vector<int> storeys_from_top(int top) {
    std::vector<int> storeys;
    const int lowest = vkcom.building_shape.structure_kind > 1 ? 1 : 0;
    // Top 3 gives 2, 1, 0, or 2, 1 when structure_kind is 2; top 0 gives an empty list.
    for (int storey = std::min(top, storey_slot_count) - 1; storey >= lowest; --storey)
        storeys.push_back(storey);
    return storeys;
}

// Stopping one below the slot count leaves room for a penthouse above the building.
int building_storeys() { return std::clamp(vkcom.kai, 0, storey_slot_count - 1); }

}  // namespace

int calc_storey_count() {
    return std::min(building_storeys() + (penthouse_present() ? 1 : 0), storey_slot_count);
}

std::vector<int> load_storey_range() { return storeys_from_top(calc_storey_count()); }

std::vector<int> wall_line_storey_range() {
    const bool penthouse_as_fourth = vkcom.penthouse_as_fourth != 0 && penthouse_present();
    return storeys_from_top(building_storeys() + (penthouse_as_fourth ? 1 : 0));
}

std::vector<int> building_storey_range() { return storeys_from_top(building_storeys()); }

int report_storey_number(int storey) {
    return storey + vkcom.zone_info.storey_number_offset + 1;
}

std::string report_storey_label(int storey) {
    if (vkcom.penthouse_flag != 0 && storey == vkcom.kai && vkcom.penthouse_as_fourth == 0)
        return "PH";
    return platform::format_text("%d", report_storey_number(storey));
}

int penthouse_storey_number() {
    return vkcom.zone_info.storey_number_offset + 4;
}
