// The seven construction lists share one entry layout and one section format: the count
// (always 99: a file holds every entry a save writes), then per entry ten text lines, two
// lines of 20 integers and three lines of 20 reals. The line-load and the wall and floor
// construction lists carry their opening reduction factor (float 8) as its complement to 1,
// so that the 0 of an older file means no reduction.
#include "model/construction_list_sections.h"

#include "model/building_model.h"
#include "model/project_sections.h"
#include "model/value_lines.h"

namespace {

enum class opening_reduction { as_held, as_complement };

bool exchange_entry(int mode, project_stream& file, spec_list_entry& entry,
                    opening_reduction reduction) {
    for (auto& text : entry.texts) {
        if (!exchange_text_line(mode, file, text)) return false;
    }
    float* floats = entry.floats;
    value_line first_reals;
    first_reals.g(floats, opening_reduction_float);
    if (reduction == opening_reduction::as_complement) {
        first_reals.g_complement(floats[opening_reduction_float]);
    } else {
        first_reals.g(floats[opening_reduction_float]);
    }
    first_reals.g(floats + opening_reduction_float + 1, 20 - opening_reduction_float - 1);
    return value_line().hd(entry.ints, 20).exchange(mode, file) &&
           value_line().hd(entry.ints + 20, 20).exchange(mode, file) &&
           first_reals.exchange(mode, file) &&
           value_line().g(floats + 20, 20).exchange(mode, file) &&
           value_line().g(floats + 40, 20).exchange(mode, file);
}

// One of the seven sections: its marker, its list and how it carries float 8.
struct list_section {
    int marker;
    spec_list_entry (wall_floor_spec_tables_area::*list)[spec_list_capacity];
    opening_reduction reduction;
};

using area = wall_floor_spec_tables_area;
constexpr list_section line_loads{176, &area::line_load_list, opening_reduction::as_complement};
constexpr list_section wall_specs{122, &area::wall_spec_list, opening_reduction::as_complement};
constexpr list_section floor_specs{171, &area::floor_spec_list, opening_reduction::as_complement};
constexpr list_section wall_faces{123, &area::wall_face_list, opening_reduction::as_held};
constexpr list_section floor_faces{172, &area::floor_face_list, opening_reduction::as_held};
constexpr list_section boards{124, &area::board_list, opening_reduction::as_held};
constexpr list_section nail_patterns{125, &area::nail_pattern_list, opening_reduction::as_held};

int exchange_list(int mode, project_stream& file, const list_section& section) {
    spec_list_entry* list = vkcom.wall_floor_spec_tables.*section.list;
    return exchange_counted_section(
        mode, file, section.marker, spec_list_written_entries, spec_list_written_entries,
        [&](int index) { return exchange_entry(mode, file, list[index], section.reduction); },
        spec_list_written_entries);
}

}  // namespace

int line_load_section(int mode, project_stream& file) {
    return exchange_list(mode, file, line_loads);
}
int wall_spec_section(int mode, project_stream& file) {
    return exchange_list(mode, file, wall_specs);
}
int floor_spec_section(int mode, project_stream& file) {
    return exchange_list(mode, file, floor_specs);
}
int wall_face_section(int mode, project_stream& file) {
    return exchange_list(mode, file, wall_faces);
}
int floor_face_section(int mode, project_stream& file) {
    return exchange_list(mode, file, floor_faces);
}
int board_section(int mode, project_stream& file) {
    return exchange_list(mode, file, boards);
}
int nail_pattern_section(int mode, project_stream& file) {
    return exchange_list(mode, file, nail_patterns);
}

void register_spec_list_sections(project_section_table& table) {
    table.add(line_loads.marker, line_load_section);
    table.add(wall_specs.marker, wall_spec_section);
    table.add(floor_specs.marker, floor_spec_section);
    table.add(wall_faces.marker, wall_face_section);
    table.add(floor_faces.marker, floor_face_section);
    table.add(boards.marker, board_section);
    table.add(nail_patterns.marker, nail_pattern_section);
}
