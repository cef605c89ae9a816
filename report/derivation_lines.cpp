/*
 * Turns check results, storey indexes and timber species numbers into the short texts the
 * derivation pages print, with the names taken from the building model.
 */
#include "report/derivation_lines.h"

#include "construction/construction_storeys.h"
#include "model/building_model.h"
#include "platform/text.h"

const char* verdict(bool passes) { return passes ? "ＯＫ" : "ＮＧ"; }

std::string storey_name(int storey) {
    if (storey == extra_storey_index()) return vkcom.penthouse_as_fourth != 0 ? "4階" : "PH階";
    // With an offset of 1, index 0 prints "2階".
    return platform::format_text("%d階", storey + vkcom.zone_info.storey_number_offset + 1);
}

std::string wood_species_name(int species) {
    const auto& names = vkcom.wood_stresses.wood_kind_names;
    const int count = int(sizeof names / sizeof names[0]);
    if (species < 1 || species > count) return "";
    return cut_text(names[species - 1], printed_species_bytes);
}
