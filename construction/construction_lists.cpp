#include "construction/construction_lists.h"

#include "model/building_model.h"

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
