// The print presets go out as 1,280 lines of 16 values, list outermost, then letter, then
// number, then the check boxes in runs of 16; the values are 16-bit in the file. The
// fourteen placement settings go out in four lines of 5, 6, 2 and 1 values.
#include "model/preset_sections.h"

#include "model/building_model.h"
#include "model/project_sections.h"
#include "model/value_lines.h"

namespace {

constexpr int outsitei_marker = 173;
constexpr int hopt_marker = 57;
constexpr int presets_per_line = 16;
constexpr int preset_value_count =
    print_preset_lists * print_preset_letters * print_preset_numbers * print_preset_boxes;

}  // namespace

int outsitei_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, outsitei_marker);
    int32_t* values = &vkcom.print_presets[0][0][0][0];
    for (int first = 0; first < preset_value_count; first += presets_per_line) {
        if (!value_line().hd(values + first, presets_per_line).exchange(mode, file)) break;
    }
    return 0;
}

int hopt_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, hopt_marker);
    constexpr int values_per_line[] = {5, 6, 2, 1};
    int32_t* next = vkcom.placement_settings;
    for (int count : values_per_line) {
        if (!value_line().d(next, count).exchange(mode, file)) break;
        next += count;
    }
    return 0;
}

void register_preset_sections(project_section_table& table) {
    table.add(outsitei_marker, outsitei_section);
    table.add(hopt_marker, hopt_section);
}
