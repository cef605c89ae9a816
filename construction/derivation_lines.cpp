/*
 * Builds the text that the derivation pages print. Formatted lines go through report_format to
 * report_line, and names read from vkcom are cut by byte count without splitting a character.
 */
#include "construction/derivation_lines.h"

#include "construction/construction_storeys.h"
#include "model/building_model.h"
#include "output/report_line_writer.h"
#include "platform/sjis_text.h"
#include "platform/text.h"

#include <cstdarg>
#include <cstring>
#include <vector>

void report_format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string line = platform::format_text_v(format, arguments);
    va_end(arguments);
    report_line(line);
}

std::string cut_text(const char* text, int bytes) {
    // One byte more than kept, so that a character straddling the cut is seen whole.
    std::vector<char> buffer(text, text + strnlen(text, bytes + 1));
    buffer.push_back('\0');
    cut_sjis_text(buffer.data(), bytes);
    // The string ends at the first NUL, so the buffer's size does not matter here.
    return buffer.data();
}

std::string storey_name(int storey) {
    if (storey == extra_storey_index()) return vkcom.penthouse_as_fourth != 0 ? "4階" : "PH階";
    // Storey index 0 with an offset of 1 prints as "2階".
    return platform::format_text("%d階", storey + vkcom.zone_info.storey_number_offset + 1);
}

std::string wood_species_name(int species) {
    const auto& names = vkcom.wood_stresses.wood_kind_names;
    const int count = int(sizeof names / sizeof names[0]);
    // Species numbers start at 1, the table at 0.
    if (species < 1 || species > count) return "";
    return cut_text(names[species - 1], printed_species_bytes);
}
