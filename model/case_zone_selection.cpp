// Selection of the analysis case and of the whole building or one zone.
#include "model/case_zone_selection.h"

#include "model/building_model.h"
#include "model/case_multipliers.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "model/zone_cut.h"

#include <cassert>
#include <cstring>

// The case number indexes the tables directly, so it must be 0 to 5. The case tables already lead
// to the whole building or to a zone's copies, as select_zone left them, so w_h and kcal only need
// pointing at the case's data.
int select_analysis_case(int analysis_case) {
    current_analysis_case = analysis_case;
    for (int storey = 0; storey < storey_slot_count; ++storey)
        vkcom.w_h[storey] = vkcom.case_wall_tables[analysis_case][storey];
    vkcom.kcal = vkcom.storey_result_blocks[analysis_case];
    point_node_force_block(analysis_case);
    // Case 0 is the source of the multipliers and stays as entered. The others are rebuilt on each
    // selection, so they pick up changes to case 0 and the current zone's share of a wall.
    if (analysis_case != 0) rebuild_case_multipliers(analysis_case);
    return 0;
}

int get_analysis_case() {
    return current_analysis_case;
}

// The order must match set_zone_heights, which puts the backed-up values back by position.
void get_zone_heights(const storey_heights_area& heights, float (&values)[8]) {
    const float named[8] = {
        heights.storey_height[0],         heights.storey_height[1],       heights.storey_height[2],
        heights.first_floor_height,       heights.eaves_height,           heights.maximum_height,
        heights.storey_height_difference, heights.penthouse_storey_height};
    std::memcpy(values, named, sizeof values);
}

int zone_storey_count(int zone) {
    assert(zone == 1 || zone == 2);
    const int own = vkcom.zone_info.zone_records[zone - 1].zone_kai;
    if (own != 0) return own;
    // With a zone selected, vkcom.kai may be that zone's own count, so the whole building's comes
    // from the backup: with 3 storeys and zone 1 set to 2, vkcom.kai is 2 in zone 1, yet an unset
    // zone 2 still gets 3.
    return current_zone == 0 ? vkcom.kai : whole_building_backup.kai;
}

bool zone_has_penthouse(int zone) {
    assert(zone == 1 || zone == 2);
    const zone_record& record = vkcom.zone_info.zone_records[zone - 1];
    // The zone's storey count decides here too: with a count of its own, a flag of 0 means no
    // penthouse even if the whole building has one.
    if (record.zone_kai != 0) return record.zone_ph_flag != 0;
    return (current_zone == 0 ? vkcom.penthouse_flag : whole_building_backup.penthouse_flag) != 0;
}

namespace {

void set_zone_heights(const float (&values)[8], storey_heights_area& heights) {
    heights.storey_height[0] = values[0];
    heights.storey_height[1] = values[1];
    heights.storey_height[2] = values[2];
    heights.first_floor_height = values[3];
    heights.eaves_height = values[4];
    heights.maximum_height = values[5];
    heights.storey_height_difference = values[6];
    heights.penthouse_storey_height = values[7];
}

// May run only while the working data is the whole building's; with a zone in place it would
// overwrite the backup with the zone's values.
void keep_whole_building_storey_data() {
    whole_building_storey_data& backup = whole_building_backup;
    get_zone_heights(vkcom.storey_heights, backup.storey_heights);
    std::memcpy(backup.wind_areas, vkcom.wind_areas, sizeof backup.wind_areas);
    std::memcpy(backup.computed_wind_parts, vkcom.computed_wind_parts,
                sizeof backup.computed_wind_parts);
    backup.floor_areas = vkcom.storey_heights.floor_areas;
    backup.kai = vkcom.kai;
    backup.penthouse_flag = vkcom.penthouse_flag;
    backup.penthouse_as_fourth = vkcom.penthouse_as_fourth;
}

// Storey data is copied back from the backup, but the tables only need their pointers reset,
// because a zone works on copies.
void return_to_whole_building() {
    const whole_building_storey_data& backup = whole_building_backup;
    set_zone_heights(backup.storey_heights, vkcom.storey_heights);
    update_node_coordinates();
    std::memcpy(vkcom.wind_areas, backup.wind_areas, sizeof vkcom.wind_areas);
    std::memcpy(vkcom.computed_wind_parts, backup.computed_wind_parts,
                sizeof vkcom.computed_wind_parts);
    vkcom.storey_heights.floor_areas = backup.floor_areas;
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        vkcom.htbl[storey] = node_grid[storey];
        for (int analysis_case = 0; analysis_case < analysis_case_count; ++analysis_case) {
            vkcom.case_wall_tables[analysis_case][storey] =
                case_bearing_wall_tables[analysis_case][storey];
        }
        vkcom.w_h[storey] = case_bearing_wall_tables[0][storey];
        vkcom.k_h[storey] = wall_tables[storey];
        vkcom.g_h[storey] = beam_tables[storey];
    }
    vkcom.kai = backup.kai;
    vkcom.penthouse_flag = backup.penthouse_flag;
    vkcom.penthouse_as_fourth = backup.penthouse_as_fourth;
}

// Fills the zone's copies from the whole building (never the other way) and makes them
// the working tables.
void work_on_fresh_zone_copies(int copy) {
    std::memcpy(zone_node_grids[copy], node_grid, sizeof node_grid);
    std::memcpy(zone_bearing_wall_tables[copy], case_bearing_wall_tables,
                sizeof case_bearing_wall_tables);
    std::memcpy(zone_wall_tables[copy], wall_tables, sizeof wall_tables);
    std::memcpy(zone_beam_tables[copy], beam_tables, sizeof beam_tables);
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        vkcom.htbl[storey] = zone_node_grids[copy][storey];
        for (int analysis_case = 0; analysis_case < analysis_case_count; ++analysis_case) {
            vkcom.case_wall_tables[analysis_case][storey] =
                zone_bearing_wall_tables[copy][analysis_case][storey];
        }
        vkcom.w_h[storey] = zone_bearing_wall_tables[copy][0][storey];
        vkcom.k_h[storey] = zone_wall_tables[copy][storey];
        vkcom.g_h[storey] = zone_beam_tables[copy][storey];
        // These keep leading to the uncut walls while w_h and k_h lead to the zone's copies.
        whole_building_w_h[storey] = case_bearing_wall_tables[0][storey];
        whole_building_k_h[storey] = wall_tables[storey];
    }
}

void put_zone_storey_data(const zone_record& zone) {
    set_zone_heights(zone.zone_heights, vkcom.storey_heights);
    update_node_coordinates();
    // The zone's areas as entered in its dialog: the calculation works out those left at 0.
    for (float(&set)[2][12] : vkcom.wind_areas) {
        std::memcpy(set, zone.zone_wind_areas, sizeof set);
    }
    // The areas just copied count as entered. A mark left from the whole building would make
    // forget_computed_wind_areas set such an area back to 0.
    std::memset(vkcom.computed_wind_parts, 0, sizeof vkcom.computed_wind_parts);
    floor_area_block& areas = vkcom.storey_heights.floor_areas;
    // Clears the whole block first, so that no floor area of the previous model stays in a field
    // not filled below.
    areas = floor_area_block{};
    std::memcpy(areas.storey_area, zone.zone_storey_areas, sizeof areas.storey_area);
    areas.penthouse_floor_area = zone.zone_storey_areas[3];
    if (zone.zone_kai != 0) {
        vkcom.kai = zone.zone_kai;
        vkcom.penthouse_flag = zone.zone_ph_flag;
        // The penthouse serves as the fourth storey only on top of three storeys.
        vkcom.penthouse_as_fourth =
            vkcom.penthouse_as_fourth == 1 && vkcom.kai == 3 && vkcom.penthouse_flag != 0;
    }
}

}  // namespace

// Selecting the current zone 1 or 2 again refills its copies, so changes made to them are lost.
int select_zone(int zone) {
    assert(zone >= 0 && zone <= 2);
    zone_info_area& info = vkcom.zone_info;
    if (info.zone_boundary_line <= 0) info.zone_boundary_line = 1;
    // On a direct change from zone 1 to zone 2 the working data is zone 1's, so the earlier backup
    // must stay.
    if (current_zone == 0) keep_whole_building_storey_data();
    if (zone == 0) {
        return_to_whole_building();
    } else {
        work_on_fresh_zone_copies(zone - 1);
        put_zone_storey_data(info.zone_records[zone - 1]);
        // The cut must follow the copying: coming from zone 0, the working tables would otherwise
        // still be the whole building's own.
        cut_zone_node_grid(zone);
    }
    // Set only now, because the backup test above needs the previous zone.
    // rebuild_case_multipliers reads it later to weigh walls on the boundary.
    current_zone = zone;
    // Levels follow the storey count and penthouse now in place.
    update_node_coordinates();
    return 0;
}
