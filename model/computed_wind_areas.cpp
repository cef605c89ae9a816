/*
 * Keeps one bit for each projected wind area, in a word per set and direction, telling whether the
 * calculation worked it out. Forgetting a direction zeroes just the marked areas, so entered ones
 * survive into the next calculation.
 */
#include "model/computed_wind_areas.h"

#include "model/building_model.h"

namespace {

constexpr int known_parts_mask = (1 << wind_area_parts) - 1;

int16_t& marks(int set, int direction) { return vkcom.computed_wind_parts[set][direction]; }

int16_t bit(int part) { return static_cast<int16_t>(1 << part); }

}  // namespace

bool wind_area_is_computed(int set, int direction, int part) {
    return (marks(set, direction) & bit(part)) != 0;
}

void mark_wind_area_computed(int set, int direction, int part) {
    marks(set, direction) = static_cast<int16_t>(marks(set, direction) | bit(part));
}

void mark_wind_area_entered(int set, int direction, int part) {
    marks(set, direction) = static_cast<int16_t>(marks(set, direction) & ~bit(part));
}

void forget_computed_wind_areas(int direction) {
    for (int set = 0; set < 2; ++set) {
        for (int part = 0; part < wind_area_parts; ++part)
            if (wind_area_is_computed(set, direction, part))
                vkcom.wind_areas[set][direction][part] = 0;
        // Cleared only after the loop, which still reads the marks to find the areas to zero.
        marks(set, direction) = 0;
    }
}

bool keep_known_wind_area_marks() {
    bool known = true;
    for (auto& set : vkcom.computed_wind_parts)
        for (int16_t& direction : set) {
            // A mark of 4097 has bits 0 and 12: the result becomes false and the mark is cut to 1.
            known = known && (direction & ~known_parts_mask) == 0;
            direction = static_cast<int16_t>(direction & known_parts_mask);
        }
    return known;
}
