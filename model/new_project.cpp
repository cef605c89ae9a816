#include "model/new_project.h"

#include "app/haichi_undo.h"
#include "model/building_model.h"
#include "model/section_markers.h"

#include <cstring>

namespace {

void clear_node_grid() {
    for (int storey = 0; storey < storey_slot_count; ++storey)
        std::memset(vkcom.htbl[storey], 0, sizeof(node_row) * node_grid_size);
}

void preset_header_texts() {
    general_items_area& items = vkcom.general_items;
    std::strcpy(items.file_header_text, "*******");
    // The first two marker-table entries are the new-project texts of line 2.
    std::strcpy(items.file_second_line, section_marker_table[1]);
    std::strcpy(items.file_second_line_out, section_marker_table[0]);
}

}  // namespace

int set_new_project_defaults() {
    reset_undo_history();
    clear_node_grid();
    preset_header_texts();
    return 0;
}
