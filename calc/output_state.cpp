#include "calc/output_state.h"

#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/member_tables.h"

#include <algorithm>
#include <iterator>

struct output_state_scope::held_wall {
    bearing_wall_record* wall;
    bearing_wall_record record;
};

namespace {

constexpr int storey_result_count = analysis_case_count * storey_result_slots;

}  // namespace

output_state_scope::output_state_scope()
    : zone_(current_zone),
      analysis_case_(get_analysis_case()),
      floor_areas_(vkcom.storey_heights.floor_areas),
      storey_results_(new storey_result_record[storey_result_count]) {
    for (bearing_wall_record* const* case_walls : vkcom.case_wall_tables) {
        for (int storey = 0; storey < storey_slot_count; ++storey) {
            bearing_wall_record* walls = case_walls[storey];
            if (walls == nullptr) continue;
            const int count =
                std::clamp(vkcom.hcnt[bearing_wall_kind][storey], 0, members_per_storey);
            for (int i = 0; i < count; ++i) walls_.push_back({&walls[i], walls[i]});
        }
    }
    std::copy_n(&vkcom.storey_result_blocks[0][0], storey_result_count, storey_results_.get());
}

output_state_scope::~output_state_scope() {
    if (current_zone != zone_) select_zone(zone_);
    select_analysis_case(analysis_case_);
    vkcom.storey_heights.floor_areas = floor_areas_;
    for (const held_wall& held : walls_) *held.wall = held.record;
    std::copy_n(storey_results_.get(), storey_result_count, &vkcom.storey_result_blocks[0][0]);
}
