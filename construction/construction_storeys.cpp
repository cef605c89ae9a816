/*
 * Answers storey questions from the shared vkcom record; with a penthouse, its index is the last
 * one counted and is tested before the ordinary height table.
 */
#include "construction/construction_storeys.h"

#include "model/building_model.h"
#include "model/storey_ranges.h"

int spec_storey_count() {
    return calc_storey_count();
}

int extra_storey_index() {
    return vkcom.penthouse_flag != 0 ? calc_storey_count() - 1 : -1;
}

float spec_storey_height(int storey) {
    const storey_heights_area& heights = vkcom.storey_heights;
    if (storey == extra_storey_index()) return heights.penthouse_storey_height;
    if (storey < 0 || storey >= 3) return 0.0f;
    return heights.storey_height[storey];
}
