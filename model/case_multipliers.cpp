// The bearing-wall multipliers of an analysis case.
#include "model/case_multipliers.h"

#include "model/building_model.h"
#include "model/member_tables.h"

#include <algorithm>

namespace {

// Direction factors by a wall's factor class; table b is the negation of table a.
constexpr float case_factor_a[6] = {0, -1, 0, 0.5f, 0.5f, 2};
constexpr float case_factor_b[6] = {0, 1, 0, -0.5f, -0.5f, -2};
constexpr int factor_class_count = 6;

// Copies what every analysis case shares with case 0: the grid numbers, the multiplier
// and its saved value, the factor class and direction kind and the other classification
// values (int16 words 15, 20-22, 35, 36, 38 and float word 76, the stiffness reduction),
// and the shared flag and zone share of a wall on a zone boundary, which the user enters
// once for every case. The strength ratio and the beam reduction stay the case's own.
void copy_shared_fields(const bearing_wall_record& base, bearing_wall_record& wall) {
    wall.start_x = base.start_x;
    wall.start_y = base.start_y;
    wall.end_x = base.end_x;
    wall.end_y = base.end_y;
    wall.bai = base.bai;
    wall.bai_saved = base.bai_saved;
    wall.factor_class = base.factor_class;
    wall.direction_kind = base.direction_kind;
    wall.shared_flag = base.shared_flag;
    wall.zone_share = base.zone_share;
    wall.words_8_17[15 - 8] = base.words_8_17[15 - 8];
    // Words 20-22 one by one: a block copy would cost a call for each wall of every selection.
    wall.words_20_30[0] = base.words_20_30[0];
    wall.words_20_30[1] = base.words_20_30[1];
    wall.words_20_30[2] = base.words_20_30[2];
    wall.words_32_36[35 - 32] = base.words_32_36[35 - 32];
    wall.words_32_36[36 - 32] = base.words_32_36[36 - 32];
    wall.words_38_64[0] = base.words_38_64[0];
    wall.words_41_92[76 - 41] = base.words_41_92[76 - 41];
}

// The direction-factor table that case c takes for a wall, or null when the wall's
// multiplier does not depend on the loading direction.
const float* direction_factors(int direction_kind, bool runs_y, int analysis_case) {
    // Kind 1 takes table a in these cases and table b in the others; kind 2 the reverse.
    bool kind_1_takes_a = runs_y ? (analysis_case == 1 || analysis_case == 3)
                                 : (analysis_case == 1 || analysis_case == 2);
    if (direction_kind == 1) return kind_1_takes_a ? case_factor_a : case_factor_b;
    if (direction_kind == 2) return kind_1_takes_a ? case_factor_b : case_factor_a;
    return nullptr;
}

bool lies_on_boundary_line(const bearing_wall_record& wall, bool runs_y) {
    const zone_info_area& info = vkcom.zone_info;
    if (info.zone_direction == 0) return runs_y && wall.start_x == info.zone_boundary_line;
    return !runs_y && wall.start_y == info.zone_boundary_line;
}

// The part of the wall the working zone takes: all of it for the whole building.
float zone_part(const bearing_wall_record& wall, bool runs_y) {
    const zone_info_area& info = vkcom.zone_info;
    if (current_zone == 0 || info.zone_analysis_flag == 0) return 1.0f;
    float zone_1_part = 1.0f;
    if (wall.shared_flag != 0) {
        zone_1_part = wall.zone_share;
    } else if (lies_on_boundary_line(wall, runs_y)) {
        zone_1_part = info.zone_share_ratio;
    } else {
        return 1.0f;
    }
    return current_zone == 1 ? zone_1_part : 1.0f - zone_1_part;
}

}  // namespace

void rebuild_case_multipliers(int analysis_case) {
    const bool strengths_raised = get_wall_ratio_increase_flag() != 0;
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        const bearing_wall_record* base_walls = vkcom.case_wall_tables[0][storey];
        bearing_wall_record* walls = vkcom.case_wall_tables[analysis_case][storey];
        const int count = std::clamp(vkcom.hcnt[bearing_wall_kind][storey], 0, members_per_storey);
        for (int i = 0; i < count; ++i) {
            const bearing_wall_record& base = base_walls[i];
            bearing_wall_record& wall = walls[i];
            copy_shared_fields(base, wall);
            const bool runs_y = wall.start_x == wall.end_x;
            float share = zone_part(wall, runs_y);
            if (strengths_raised && wall.strength_ratio > 1.0f) {
                share *= wall.strength_ratio;
            }
            const float* factors = direction_factors(wall.direction_kind, runs_y, analysis_case);
            // A factor class beyond the tables leaves the multiplier as entered.
            if (factors && wall.factor_class >= 0 && wall.factor_class < factor_class_count) {
                wall.bai = base.bai + share * factors[wall.factor_class];
            }
        }
    }
}
