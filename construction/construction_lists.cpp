/*
 * Resolves list numbers to entries of the model's construction lists and converts floor ratios to
 * the whole thousandths and label a region stores. Lookups return pointers into the global model
 * record, so writing through them changes the model itself.
 */
#include "construction/construction_lists.h"

#include "model/building_model.h"
#include "model/floor_list_fields.h"
#include "platform/text.h"

#include <cstdint>
#include <cstdio>
#include <limits>

spec_list_entry* spec_list(spec_list_kind kind) {
    wall_floor_spec_tables_area& tables = vkcom.wall_floor_spec_tables;
    switch (kind) {
        case spec_list_kind::wall_spec:
            return tables.wall_spec_list;
        case spec_list_kind::wall_face:
            return tables.wall_face_list;
        case spec_list_kind::board:
            return tables.board_list;
        case spec_list_kind::floor_spec:
            return tables.floor_spec_list;
        case spec_list_kind::floor_face:
            return tables.floor_face_list;
        case spec_list_kind::nail_pattern:
            return tables.nail_pattern_list;
    }
    // Reached only by a value outside the enumerators, which gets the nail pattern list.
    return tables.nail_pattern_list;
}

spec_list_entry* spec_entry(spec_list_kind kind, int number) {
    if (number < 1 || number > spec_number_limit) return nullptr;
    return &spec_list(kind)[number - 1];
}

bool spec_entry_defined(const spec_list_entry& entry) {
    const char first = entry.texts[1][0];
    return first != '\0' && first != ' ';
}

int floor_ratio_thousandths(double ratio) {
    // The small addition keeps truncation from losing a thousandth: a float 1.15 is slightly below
    // 1.15 and would otherwise give 1149.
    const double thousandths = ratio * 1000.0 + 0.0001;
    // Tested before the cast because converting an out-of-range double to int is undefined; a NaN
    // fails both comparisons and gives 0.
    const bool fits = thousandths > std::numeric_limits<int32_t>::min() &&
                      thousandths < std::numeric_limits<int32_t>::max();
    return fits ? int(thousandths) : 0;
}

int floor_list_ratio_thousandths(int number) {
    const spec_list_entry* entry = spec_entry(spec_list_kind::floor_spec, number);
    return entry ? floor_ratio_thousandths(entry->floats[floor_spec_adopted]) : 0;
}

void set_floor_ratio(room_record& region, int thousandths, int number) {
    region.room_values[4] = thousandths;
    // A later refresh of the regions looks this number up again; 0 finds no entry, so a typed
    // ratio stays untouched.
    region.room_values[5] = number;
    const double ratio = thousandths * 0.001;
    const std::string label = number > 0 ? platform::format_text("%.2f(%d)", ratio, number)
                                         : platform::format_text("%.2f", ratio);
    std::snprintf(region.room_name, sizeof region.room_name, "%s", label.c_str());
}
