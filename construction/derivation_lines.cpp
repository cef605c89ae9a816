#include "construction/derivation_lines.h"

#include "construction/construction_storeys.h"
#include "model/building_model.h"
#include "output/report_line_writer.h"
#include "output/text_targets.h"
#include "platform/sjis_text.h"
#include "platform/text.h"

#include <cstdarg>
#include <vector>

namespace {

// Lines a fresh page keeps free for its header.
constexpr int page_header_lines = 6;

}  // namespace

void report_format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const std::string line = platform::format_text_v(format, arguments);
    va_end(arguments);
    report_line(line);
}

void break_to_fresh_page() {
    put_text_line("\f");
    set_line_count(page_header_lines);
}

void keep_lines_together(int n) {
    if (is_page_full(n) != 0) break_to_fresh_page();
}

std::string cut_text(const char* text, int bytes) {
    std::vector<char> buffer(bytes + 1, '\0');
    for (int i = 0; i < bytes && text[i] != '\0'; ++i) buffer[i] = text[i];
    cut_sjis_text(buffer.data(), bytes);
    return buffer.data();
}

std::string storey_name(int storey) {
    if (storey == extra_storey_index()) return vkcom.penthouse_as_fourth != 0 ? "4階" : "PH階";
    return platform::format_text("%d階", storey + vkcom.zone_info.storey_number_offset + 1);
}

std::string wood_species_name(int species) {
    const auto& names = vkcom.wood_stresses.wood_kind_names;
    const int count = int(sizeof names / sizeof names[0]);
    if (species < 1 || species > count) return "";
    return cut_text(names[species - 1], printed_species_bytes);
}
