// The seven construction lists share one entry layout and one section format: the count
// (always 99: a file holds every entry a save writes), then per entry ten text lines, two
// lines of 20 integers and three lines of 20 reals. The line-load and the wall and floor
// construction lists carry their opening reduction factor (float 8) as its complement to 1,
// so that the 0 of an older file means no reduction. An integer the construction tab shows
// as a check box or a choice of fixed items holds only what the tab can show; one that names
// another list's entry, or that no control shows, takes any number.
#include "model/construction_list_sections.h"

#include "model/board_list_fields.h"
#include "model/building_model.h"
#include "model/floor_list_fields.h"
#include "model/project_sections.h"
#include "model/value_lines.h"
#include "model/wall_list_fields.h"

#include <array>
#include <initializer_list>

namespace {

enum class opening_reduction { as_held, as_complement };

constexpr int entry_ints = sizeof(spec_list_entry::ints) / sizeof(spec_list_entry::ints[0]);
constexpr int ints_per_line = 20;
using entry_int_values = std::array<allowed_values, entry_ints>;

// `count` consecutive integers from `first` on that hold `allowed`.
struct int_fields {
    int first;
    int count;
    allowed_values allowed;
};

constexpr entry_int_values limited_to(std::initializer_list<int_fields> fields) {
    entry_int_values values{};
    for (const int_fields& field : fields)
        for (int n = field.first; n < field.first + field.count; ++n) values[n] = field.allowed;
    return values;
}

// A choice of `count` items held as the item number, 1 to count, or 0 in an empty entry.
constexpr allowed_values numbered_choice(int count) { return allowed_values::range(0, count); }

constexpr int nail_kind_count = 7;
constexpr int species_count = 12;

// The storeys a make-up is not used on: 1 not used, 0 used.
constexpr entry_int_values spec_values =
    limited_to({{wall_spec_unused_storey_1, 3, allowed_values::of({0, 1})}});

constexpr entry_int_values wall_face_values = limited_to({
    {wall_face_nail_kind, 1, numbered_choice(nail_kind_count)},
    {wall_face_shear_modulus_choice, 1, numbered_choice(2)},
    {wall_face_receiving_species, 1, numbered_choice(2)},
    {wall_face_left_column_species, 4, numbered_choice(species_count)},  // to the upper member
    {wall_face_opening_code, 1, allowed_values::of({0, 1, 10, 11})},
});

constexpr entry_int_values floor_face_values = limited_to({
    {floor_face_nail_kind, 1, numbered_choice(nail_kind_count)},
    {floor_face_board_material, 1, numbered_choice(3)},  // the tab offers the first two
    {floor_face_timber_species, 1, numbered_choice(species_count)},
    {floor_face_joist_joint, 1, choice_index(3)},
    {floor_face_blocking, 1, choice_index(2)},
    {floor_face_face_kind, 1, choice_index(2)},
    {floor_face_rafter_joint, 1, choice_index(2)},
    {floor_face_blocking_joint, 1, choice_index(4)},
    {floor_face_end_rafter_fastener, 1, choice_index(2)},
    {floor_face_end_rafter_nail_kind, 1, numbered_choice(nail_kind_count)},
});

constexpr entry_int_values board_values = limited_to({
    {board_nail_arrangement, 1, numbered_choice(4)},
    {board_orientation, 1, choice_index(2)},
});

constexpr entry_int_values any_int_values{};

// The integers first to first + ints_per_line - 1 of an entry.
value_line int_line(int32_t* ints, const entry_int_values& allowed, int first) {
    value_line line;
    for (int n = first; n < first + ints_per_line; ++n) line.hd(ints[n], allowed[n]);
    return line;
}

bool exchange_entry(int mode, project_stream& file, spec_list_entry& entry,
                    opening_reduction reduction, const entry_int_values& int_values) {
    for (auto& text : entry.texts) {
        if (!exchange_text_line(mode, file, text)) return false;
    }
    float* floats = entry.floats;
    value_line first_reals;
    first_reals.g(floats, opening_reduction_float, table_value_range);
    if (reduction == opening_reduction::as_complement) {
        first_reals.g_complement(floats[opening_reduction_float],
                                 opening_reduction_complement_range);
    } else {
        first_reals.g(floats[opening_reduction_float], table_value_range);
    }
    first_reals.g(floats + opening_reduction_float + 1, 20 - opening_reduction_float - 1,
                  table_value_range);
    return int_line(entry.ints, int_values, 0).exchange(mode, file) &&
           int_line(entry.ints, int_values, ints_per_line).exchange(mode, file) &&
           first_reals.exchange(mode, file) &&
           value_line().g(floats + 20, 20, table_value_range).exchange(mode, file) &&
           value_line().g(floats + 40, 20, table_value_range).exchange(mode, file);
}

// One of the seven sections: its marker, its list, how it carries float 8 and the values its
// integers hold.
struct list_section {
    int marker;
    spec_list_entry (wall_floor_spec_tables_area::*list)[spec_list_capacity];
    opening_reduction reduction;
    const entry_int_values& int_values;
};

using area = wall_floor_spec_tables_area;
constexpr list_section line_loads{176, &area::line_load_list, opening_reduction::as_complement,
                                  any_int_values};
constexpr list_section wall_specs{122, &area::wall_spec_list, opening_reduction::as_complement,
                                  spec_values};
constexpr list_section floor_specs{171, &area::floor_spec_list, opening_reduction::as_complement,
                                   spec_values};
constexpr list_section wall_faces{123, &area::wall_face_list, opening_reduction::as_held,
                                  wall_face_values};
constexpr list_section floor_faces{172, &area::floor_face_list, opening_reduction::as_held,
                                   floor_face_values};
constexpr list_section boards{124, &area::board_list, opening_reduction::as_held, board_values};
constexpr list_section nail_patterns{125, &area::nail_pattern_list, opening_reduction::as_held,
                                     any_int_values};

int exchange_list(int mode, project_stream& file, const list_section& section) {
    spec_list_entry* list = vkcom.wall_floor_spec_tables.*section.list;
    return exchange_counted_section(
        mode, file, section.marker, spec_list_written_entries, spec_list_written_entries,
        [&](int index) {
            return exchange_entry(mode, file, list[index], section.reduction, section.int_values);
        },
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
