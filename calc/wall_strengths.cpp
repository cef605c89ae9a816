#include "calc/wall_strengths.h"

#include "construction/construction_lists.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/storey_result_fields.h"
#include "model/wall_list_fields.h"

#include <algorithm>
#include <cmath>

int wall_strength_mode = 0;

namespace {

// A parked wall's save field holds the entered strength minus 100; a save field at or
// above this holds nothing.
constexpr float parking_offset = 100.0f;
constexpr float parked_below = -50.0f;
constexpr float nothing_saved_tolerance = 0.000001f;

// The entered strength of every wall as it was when it was last parked, to the last bit:
// the save field, rounded by the offset, only tells that a wall is parked and which value
// it parked.
float entered_strengths[storey_slot_count][members_per_storey];

// Where a bearing wall of the working case starts on the node grid.
struct wall_start {
    int storey;
    int row;        // node row (Y index, 0-based)
    int column;     // node column (X index, 0-based)
    int direction;  // 0 runs in X, 1 runs in Y
    int wall;       // record number, 1-based
};

bearing_wall_record& wall_record_of(int storey, int wall) {
    return vkcom.w_h[storey][wall - 1];
}

// Visits every bearing wall of the working zone and case once, at the node where it starts.
template <typename Visit>
void for_each_started_wall(Visit visit) {
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        for (int row = 0; row < max_grid_lines; ++row) {
            for (int column = 0; column < max_grid_lines; ++column) {
                const node_record& node = vkcom.htbl[storey][row][column];
                for (int direction = 0; direction < 2; ++direction) {
                    const int wall = node.tw[direction];
                    if (wall > 0 && wall <= members_per_storey)
                        visit(wall_start{storey, row, column, direction, wall});
                }
            }
        }
    }
}

void park(bearing_wall_record& record, int storey, int wall) {
    entered_strengths[storey][wall - 1] = record.bai;
    record.bai_saved = record.bai - parking_offset;
}

// The entered strength a parked wall holds in its save field: exactly as it was entered,
// also in a copy of the wall taken while it was parked.
float parked_strength(const bearing_wall_record& record, int storey, int wall) {
    const float kept = entered_strengths[storey][wall - 1];
    if (kept - parking_offset == record.bai_saved) return kept;
    return record.bai_saved + parking_offset;
}

// The entered strength, whether or not it is parked.
float base_strength(const bearing_wall_record& record, int storey, int wall) {
    if (record.bai_saved >= parked_below) return record.bai;
    return parked_strength(record, storey, wall);
}

// The construction list's multiplier of the route for the storey: the one for the
// wall-quantity check (Art. 46), or the adopted one of storeys 1-3 and the penthouse.
float listed_multiplier(const spec_list_entry& entry, int storey, int route) {
    if (route == 0) return entry.floats[wall_spec_art46_multiplier];
    static const int adopted_by_storey[storey_slot_count] = {
        wall_spec_adopted_1, wall_spec_adopted_1 + 1, wall_spec_adopted_1 + 2,
        wall_spec_extra_adopted};
    return entry.floats[adopted_by_storey[storey < 3 ? storey : 3]];
}

// The raise of a wall by the held over the allowable strength of its grid line, 1 when the
// line holds no more than it must.
float line_strength_ratio(const bearing_wall_record& record, int storey) {
    const bool runs_y = record.start_x == record.end_x;
    const int direction = runs_y ? 1 : 0;
    const int line = runs_y ? record.start_x : record.start_y;
    if (line < 1 || line > max_grid_lines) return 1.0f;
    storey_result_record& result = vkcom.kcal[storey];
    const float allowable = line_allowable_share(result, direction, line - 1);
    const float held = line_held_strength(result, direction, line - 1);
    const float ratio = allowable > 0.00001f ? held / allowable : 0.0f;
    return ratio > 1.0f ? ratio : 1.0f;
}

// The part of the wall the working zone takes in a zone analysis: a shared wall its own
// share, a wall standing on the boundary line the settings' share.
float zone_part(const bearing_wall_record& record, const wall_start& start) {
    const zone_info_area& info = vkcom.zone_info;
    if (current_zone == 0 || info.zone_analysis_flag == 0) return 1.0f;
    float zone_1_part = 1.0f;
    const int split_direction = info.zone_direction == 0 ? 0 : 1;
    const int node_on_line = start.direction == 1 ? start.column : start.row;
    if (record.shared_flag != 0) {
        zone_1_part = record.zone_share;
    } else if (start.direction == 1 - split_direction &&
               node_on_line == info.zone_boundary_line - 1) {
        zone_1_part = info.zone_share_ratio;
    } else {
        return 1.0f;
    }
    return current_zone == 1 ? zone_1_part : 1.0f - zone_1_part;
}

// Floor-ratio regions that follow a floor construction list entry take its adopted floor
// multiplier, in thousandths, and show it with the entry number.
void refresh_floor_ratio_regions() {
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        for (room_record& region : vkcom.room_names[storey]) {
            const int number = region.room_values[5];
            if (!spec_entry(spec_list_kind::floor_spec, number)) continue;
            set_floor_ratio(region, floor_list_ratio_thousandths(number), number);
        }
    }
}

}  // namespace

int save_wall_strengths(int route) {
    restore_wall_strengths();
    for_each_started_wall([](const wall_start& start) {
        park(wall_record_of(start.storey, start.wall), start.storey, start.wall);
    });
    wall_strength_mode = route + 1;
    return 0;
}

int restore_wall_strengths() {
    // Every parked strength goes back, whatever the mode says: a zone or case copy taken
    // while effective strengths were in place brings parked walls with it.
    for_each_started_wall([](const wall_start& start) {
        bearing_wall_record& record = wall_record_of(start.storey, start.wall);
        if (std::fabs(record.bai_saved) < nothing_saved_tolerance) return;
        record.bai = parked_strength(record, start.storey, start.wall);
        record.bai_saved = 0.0f;
    });
    wall_strength_mode = 0;
    refresh_floor_ratio_regions();
    return 0;
}

int wall_effective_strength(int storey, int wall, int route, float& result) {
    if (storey < 0 || storey >= storey_slot_count || wall < 1 || wall > members_per_storey)
        return 0;
    bearing_wall_record& record = wall_record_of(storey, wall);
    float strength = base_strength(record, storey, wall);
    // An entry with no symbol describes no wall: the wall keeps the multiplier typed for it.
    const spec_list_entry* entry = spec_entry(spec_list_kind::wall_spec, record.wall_spec_no());
    if (entry && spec_entry_defined(*entry) && storey <= vkcom.kai)
        strength = listed_multiplier(*entry, storey, route);
    if (get_wall_ratio_increase_flag()) {
        record.strength_ratio = line_strength_ratio(record, storey);
        strength *= record.strength_ratio;
    }
    result = strength;
    return 0;
}

int set_effective_wall_strengths(int route) {
    save_wall_strengths(route);
    for_each_started_wall([route](const wall_start& start) {
        float strength = 0.0f;
        wall_effective_strength(start.storey, start.wall, route, strength);
        bearing_wall_record& record = wall_record_of(start.storey, start.wall);
        record.bai = strength * zone_part(record, start);
    });
    return 0;
}

wall_strengths_scope::wall_strengths_scope() : held_mode_(wall_strength_mode) {
    for (bearing_wall_record* const* case_walls : vkcom.case_wall_tables) {
        for (int storey = 0; storey < storey_slot_count; ++storey) {
            bearing_wall_record* walls = case_walls[storey];
            if (walls == nullptr) continue;
            const int count = std::clamp(vkcom.hcnt[bearing_wall_kind][storey], 0, members_per_storey);
            for (int i = 0; i < count; ++i) held_.push_back({&walls[i], walls[i].bai, walls[i].bai_saved});
        }
    }
}

wall_strengths_scope::wall_strengths_scope(int route) : wall_strengths_scope() {
    set_effective_wall_strengths(route);
}

wall_strengths_scope::~wall_strengths_scope() {
    for (const held_strength& held : held_) {
        held.wall->bai = held.bai;
        held.wall->bai_saved = held.bai_saved;
    }
    wall_strength_mode = held_mode_;
    if (held_mode_ == 0) refresh_floor_ratio_regions();
}
