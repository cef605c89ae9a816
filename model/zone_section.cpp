// The zone section of the project file.
#include "model/zone_section.h"

#include "model/building_model.h"
#include "model/building_value_ranges.h"
#include "model/value_lines.h"

namespace {

constexpr int zone_marker = 160;

// Indices of one Ai input value: row r stands for tab r / 4 (whole building, zone 1, zone 2)
// and storey r % 4.
enum ai_value {
    ai_factor = 0,
    ai_weight = 1,
    ai_attic_area = 2,
    ai_added_force = 3,
    ai_ds = 4,
    ai_fes = 5
};

// The values an Ai input of `kind` can hold: factors, a weight and an added force (kN,
// the force either way), an attic area.
const real_range& ai_value_range(ai_value kind) {
    switch (kind) {
        case ai_weight:
            return force_range;
        case ai_attic_area:
            return area_range;
        case ai_added_force:
            return signed_force_range;
        default:
            return factor_range;
    }
}

// Adds value `kind` of direction `direction` for rows first..last to a line.
value_line& ai_rows(value_line& line, int first, int last, int direction, ai_value kind) {
    for (int row = first; row <= last; ++row) {
        line.g(vkcom.ai_inputs[row / 4][row % 4][direction][kind], ai_value_range(kind));
    }
    return line;
}

// The five lines of zone z; its Ai values are those of direction z. False when its first
// line cannot be read whole, a storey count the building cannot have included: the
// reading ends there.
bool exchange_zone_block(int mode, project_stream& file, int z) {
    zone_record& zone = vkcom.zone_info.zone_records[z];
    // The zone's storeys: 0 keeps the building's, or 平屋, ２階, ３階.
    value_line first;
    first.hd(zone.zone_kai, allowed_values::range(0, 3)).hd(zone.zone_ph_flag, flag_values);
    ai_rows(first, 0, 11, z, ai_ds);
    if (!ai_rows(first, 0, 5, z, ai_fes).exchange(mode, file)) return false;

    value_line heights;
    // The heights of the storeys and the difference between two of them.
    heights.g(zone.zone_heights, 8, height_difference_range);
    ai_rows(heights, 6, 7, z, ai_fes).g(zone.zone_storey_areas, 6, area_range);
    ai_rows(heights, 8, 11, z, ai_fes).exchange(mode, file);

    static constexpr int parts[] = {0, 7, 1, 8, 2, 9, 10, 4};
    value_line wind;
    for (int part : parts)
        wind.g(zone.zone_wind_areas[0][part], area_range)
            .g(zone.zone_wind_areas[1][part], area_range);
    wind.g(vkcom.zone_info.rc_storey_data[z + 1], 4, table_value_range).exchange(mode, file);

    value_line factors;
    ai_rows(factors, 0, 11, z, ai_factor);
    ai_rows(factors, 0, 7, z, ai_added_force).exchange(mode, file);

    value_line weights;
    ai_rows(weights, 0, 11, z, ai_weight);
    ai_rows(weights, 8, 11, z, ai_added_force)
        .g_spare(zone.weight_line_spare, 4)
        .exchange(mode, file);
    return true;
}

}  // namespace

int zone_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, zone_marker);
    zone_info_area& info = vkcom.zone_info;
    int boundary_line = info.zone_boundary_line;
    const std::size_t first_line = file.position();
    value_line()
        .hd(info.zone_analysis_flag, flag_values)
        .hd(info.zone_direction, choice_index(2))  // X or Y
        .hd(boundary_line)
        .hd(info.first_line_spare, 14)
        .hd(info.storey_number_offset)
        .hd(info.short_term_bearing_check_flag, flag_values)
        .hd(info.average_ground_reaction_flag, flag_values)
        .exchange(mode, file);
    // The boundary is a grid line across the zone direction, or 0 where none is chosen yet.
    if (mode == section_read_mode && boundary_line != 0 &&
        !lies_on_defined_grid(info.zone_direction == 0 ? 0 : 1, boundary_line))
        return refuse_value(file, first_line);
    info.zone_boundary_line = boundary_line;

    value_line shares;
    shares.g(info.zone_share_ratio, factor_range)
        .g(info.beam_deflection_limit, section_size_range)
        .g(info.beam_deflection_ratio, percent_range);
    shares.g(info.rc_storey_data[0], 4, table_value_range).g_spare(&info.share_line_spare, 1);
    const std::size_t shares_at = file.position();
    ai_rows(shares, 0, 11, 0, ai_attic_area).exchange(mode, file);
    // The deflection limits a file leaves out are 0: the design policy gives its defaults.
    refuse_negative_reals(mode, file, shares_at,
                          {info.beam_deflection_limit, info.beam_deflection_ratio});

    for (int z = 0; z < 2; ++z)
        if (!exchange_zone_block(mode, file, z)) return 0;
    if (mode == section_read_mode) {
        // The attic area is entered once per storey: Y takes X's value.
        for (int row = 0; row < 12; ++row) {
            float(&values)[2][6] = vkcom.ai_inputs[row / 4][row % 4];
            values[1][ai_attic_area] = values[0][ai_attic_area];
        }
    }
    return 0;
}

void register_zone_section(project_section_table& table) {
    table.add(zone_marker, zone_section);
}
