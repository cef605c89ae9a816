#include "model/case_zone_selection.h"

#include "model/building_model.h"

int select_analysis_case(int analysis_case) {
    current_analysis_case = analysis_case;
    for (int storey = 0; storey < storey_slot_count; ++storey)
        vkcom.w_h[storey] = vkcom.case_wall_tables[analysis_case][storey];
    vkcom.kcal = vkcom.storey_result_blocks[analysis_case];
    vkcom.node_force_block = vkcom.node_force_blocks[analysis_case];
    return 0;
}

int get_analysis_case() { return current_analysis_case; }
