/*
 * Saves global model state in a constructor and writes it back in the matching destructor. Both
 * scopes share current_selection and put_back. The larger scope also packs the walls of every case
 * and storey end to end into one array, and its destructor must walk tables_ in the same order to
 * find each run again.
 */
#include "calc/output_state.h"

#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/member_tables.h"

#include <algorithm>

namespace {

constexpr int storey_result_count = analysis_case_count * storey_result_slots;

output_selection current_selection() {
    return {current_zone, get_analysis_case(), vkcom.storey_heights.floor_areas};
}

void put_back(const output_selection& selection) {
    if (current_zone != selection.zone) select_zone(selection.zone);
    // Selected even when the case number is unchanged, unlike the zone. The floor areas follow
    // last, so nothing the selections do to them remains.
    select_analysis_case(selection.analysis_case);
    vkcom.storey_heights.floor_areas = selection.floor_areas;
}

}  // namespace

output_selection_scope::output_selection_scope() : kept_(current_selection()) {}

output_selection_scope::~output_selection_scope() {
    put_back(kept_);
}

output_state_scope::output_state_scope()
    : selection_(current_selection()), storey_results_(new storey_result_record[storey_result_count]) {
    int wall_count = 0;
    for (int analysis_case = 0; analysis_case < analysis_case_count; ++analysis_case)
        for (int storey = 0; storey < storey_slot_count; ++storey) {
            bearing_wall_record* walls = vkcom.case_wall_tables[analysis_case][storey];
            // hcnt is kept per storey, so every case with a table there gets the same count; a
            // null table counts as 0.
            const int count =
                walls == nullptr ? 0 : std::clamp(vkcom.hcnt[bearing_wall_kind][storey], 0, members_per_storey);
            tables_[analysis_case][storey] = {walls, count};
            wall_count += count;
        }
    walls_.reset(new bearing_wall_record[wall_count]);
    bearing_wall_record* held = walls_.get();
    for (const auto& case_tables : tables_)
        for (const wall_table& table : case_tables) held = std::copy_n(table.walls, table.count, held);
    std::copy_n(&vkcom.storey_result_blocks[0][0], storey_result_count, storey_results_.get());
}

output_state_scope::~output_state_scope() {
    put_back(selection_);
    const bearing_wall_record* held = walls_.get();
    for (const auto& case_tables : tables_)
        for (const wall_table& table : case_tables) {
            // Relies on the pointer and count noted at construction, not on the present hcnt.
            // Counts of 3, 0 and 2 put the runs at offsets 0, 3 and 3.
            std::copy_n(held, table.count, table.walls);
            held += table.count;
        }
    std::copy_n(storey_results_.get(), storey_result_count, &vkcom.storey_result_blocks[0][0]);
}
