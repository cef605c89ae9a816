// KAR, SYOGEN, SOKUDOATU and KAN1-KAN4: calculation settings, building data, velocity
// pressures and the regions of the simplified calculation.
#include "model/calculation_setting_sections.h"

#include "model/building_model.h"
#include "model/column_option_lines.h"
#include "model/computed_wind_areas.h"
#include "model/live_record_sections.h"
#include "model/project_sections.h"
#include "model/value_lines.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

constexpr int kar_marker = 58;
constexpr int sokudoatu_marker = 81;
constexpr int syogen_marker = 100;
constexpr int kan_marker(int storey) {
    return per_storey_entry(59, 147, storey);
}

// KAR carries the column flags of storeys 1-3 only.
constexpr int flag_line_storeys = 3;
// The timber grades 1-12 of the advanced calculation; a file's 0 is the first.
constexpr allowed_values timber_grades = allowed_values::range(0, 12);
// The torsion correction: none (0), or with the lower limit 1.0 (1, or an older file's 2).
constexpr allowed_values torsion_choices = allowed_values::range(0, 2);
// The bending safety a file leaves at zero means 100 %.
constexpr float least_bending_safety = 0.00001f;

// The flag lines of storeys 1-3. Returns 0 or bad_project_file.
int exchange_column_option_lines(int mode, project_stream& file) {
    for (int storey = 0; storey < flag_line_storeys; ++storey) {
        std::string line;
        if (mode != section_read_mode) {
            column_option_line(line, mode, storey);
            file.print("%s\n", line.c_str());
            continue;
        }
        const std::size_t line_start = file.position();
        file.read_line(line);  // at the end of the file the line stays empty
        // Of a project file the line is one the writer writes for the columns of the storey
        // read before it.
        if ((checks_building_values(mode, file) && !is_written_flag_line(line, storey)) ||
            column_option_line(line, mode, storey) == bad_project_file) {
            file.refuse_value_at(line_start);
            return bad_project_file;
        }
    }
    return 0;
}

bool exchange_kar_values(int mode, project_stream& file) {
    building_model_record& m = vkcom;
    return value_line()
               .g(m.storey_heights.floor_areas.total_floor_area, area_range)
               .g(m.wall_capacity_per_multiplier, force_range)
               .g(m.overturn_length_x, length_range)
               .g(m.overturn_length_y, length_range)
               .g(m.design_beam_width, section_size_range)
               .d(m.design_timber_grade, timber_grades)
               .g(m.short_term_snow_reduction, percent_range)
               .g(m.seismic_combination_snow_reduction, percent_range)
               .g(m.snow_unit_weight, snow_weight_range)
               .g(m.heavy_snow_unit_weight, snow_weight_range)
               .d(m.torsion_correction, torsion_choices)
               .flag(m.allow_lowest_embedment)
               .exchange(mode, file) &&
           value_line()
               .g(m.wind_combination_snow_reduction, percent_range)
               .flag(m.no_heavy_snow_for_wall_quantity)
               .flag(m.design_guide_2017)
               .flag(m.wind_area_from_roof)
               .flag(m.horizontal_check_by_stress)
               .flag(m.keep_beam_numbering)
               .flag(m.deflection_uses_seismic_live_load)
               .flag(m.group_representative_output)
               .flag(m.auto_outer_wall_roof_load)
               .d(m.design_route, choice_index(3))  // routes 1-3
               .d(m.mat_slab_bar_layout)
               .flag(m.creep_by_deformation_factor)
               .exchange(mode, file) &&
           value_line()
               .d(m.kar_spare_value)
               .d(m.sizing_mode, choice_index(2))  // checking or sizing
               .flag(m.joint_calc_switch_a)
               .flag(m.joint_calc_switch_b)
               .d(m.joint_method_simplified, choice_index(2))
               .d(m.joint_method_by_shape, choice_index(2))
               .g(m.effective_shear_coefficient, factor_range)
               .g(m.effective_velocity_pressure_reduction, percent_range)
               .g(m.effective_heavy_snow_unit_weight, snow_weight_range)
               .g(m.storey_heights.penthouse_storey_height, height_range)
               .flag(m.penthouse_flag)
               .flag(m.projected_area_surcharge)
               .exchange(mode, file);
}

// A base wind speed the list offers; one that is no number stays, for the calculation to
// name.
bool base_wind_speed_listed(float speed) {
    if (!std::isfinite(speed)) return true;
    for (int choice : base_wind_speed_choices)
        if (speed == static_cast<float>(choice)) return true;
    return false;
}

// The hardware ratio, a factor, less 1 as the file holds it (a model that never set it
// holds 0).
constexpr real_range ratio_excess_range{factor_range.lowest - 1, factor_range.highest - 1};

// Line 1 of SOKUDOATU. The file holds the hardware ratio less 1, and a bending safety
// below 0.00001 is taken as 1.0.
bool exchange_wind_parameters(int mode, project_stream& file) {
    building_model_record& m = vkcom;
    float ratio_excess = m.hardware_ultimate_ratio - 1.0f;
    const std::size_t line_at = file.position();
    bool complete = value_line()
                        .d(m.terrain_category, choice_number(4))  // I to IV
                        .flag(m.revised_wind_flag)
                        .flag(m.revised_standard_flag)
                        .flag(m.penthouse_as_fourth)
                        .g(m.wind_zb, length_range)
                        .g(m.wind_zg, length_range)
                        .g(m.wind_alpha, factor_range)
                        .g(m.base_wind_speed, wind_speed_range)
                        .g(ratio_excess, ratio_excess_range)
                        .g(m.beam_bending_safety, factor_range)
                        .d(m.plan_split_unit, 2)
                        .exchange(mode, file);
    // A negative safety is none a file can mean: only a zero left by a file means 100 %.
    refuse_negative_reals(mode, file, line_at, {m.beam_bending_safety});
    if (checks_building_values(mode, file) && !base_wind_speed_listed(m.base_wind_speed))
        refuse_value(file, line_at);
    if (mode == section_read_mode) {
        m.hardware_ultimate_ratio = ratio_excess + 1.0f;
        // A factor that is no number ("-inf") is no zero left by a file: it stays, and the
        // calculation names it.
        if (std::isfinite(m.beam_bending_safety) && m.beam_bending_safety < least_bending_safety)
            m.beam_bending_safety = 1.0f;
    }
    return complete;
}

}  // namespace

int kar_section(int mode, project_stream& file) {
    exchange_marker_line(mode, file, kar_marker);
    if (!exchange_plain_text_line(mode, file, vkcom.building_use)) return 0;
    if (exchange_column_option_lines(mode, file) == bad_project_file) return bad_project_file;
    exchange_kar_values(mode, file);
    return 0;
}

int syogen_section(int mode, project_stream& file) {
    building_model_record& m = vkcom;
    exchange_marker_line(mode, file, syogen_marker);
    // Each line is read only when the one before it was read whole.
    value_line()
            .d(m.seismic_grade, choice_index(4))  // not rated, grades 1-3
            .d(m.wind_grade, choice_index(3))     // not rated, grades 1-2
            .d(m.snow_grade, choice_index(3))
            .d(m.building_data_spare.integers[0])
            .g(m.plan_module, centimetre_length_range)
            .g(m.roof_plan_thickness, centimetre_length_range)
            .g(m.member_clear_heights, 4, centimetre_length_range)
            .d(m.building_data_spare.integers[1])
            .d(m.building_data_spare.integers[2])
            .exchange(mode, file) &&
        value_line()
            .g(m.ceiling_heights, 4, centimetre_length_range)
            .g(m.opening_heights, 4, centimetre_length_range)
            .g_spare(m.building_data_spare.reals, 4)
            .exchange(mode, file);
    return 0;
}

int sokudoatu_section(int mode, project_stream& file) {
    building_model_record& m = vkcom;
    exchange_marker_line(mode, file, sokudoatu_marker);
    // Each line is read only when the one before it was read whole. Line 2 carries the
    // penthouse parts of the wind-pressure areas (X upper, X lower, Y upper, Y lower) and
    // ends in a value used by nothing; line 3 holds twelve more such values, kept as read,
    // then which projected areas a calculation worked out (set 0 X and Y, set 1 X and Y),
    // which older files leave at 0: all their areas count as entered.
    const bool first_lines = exchange_wind_parameters(mode, file) &&
                             value_line()
                                 .g(m.direct_velocity_pressures, 10, area_load_range)
                                 .g(m.storey_heights.floor_areas.penthouse_floor_area, area_range)
                                 .g(m.wind_areas[0][0][4], area_range)
                                 .g(m.wind_areas[0][0][10], area_range)
                                 .g(m.wind_areas[0][1][4], area_range)
                                 .g(m.wind_areas[0][1][10], area_range)
                                 .g_spare(m.velocity_pressure_spare, 1)
                                 .exchange(mode, file);
    // Marks of parts that do not exist are none a file can mean.
    const std::size_t marks_at = file.position();
    if (first_lines &&
        value_line()
            .g_spare(m.velocity_pressure_spare + 1, 12)
            .hd(&m.computed_wind_parts[0][0], 4)
            .exchange(mode, file) &&
        mode == section_read_mode && !keep_known_wind_area_marks())
        refuse_value(file, marks_at);
    return 0;
}

int kan_section(int mode, project_stream& file, int storey) {
    exchange_marker_line(mode, file, kan_marker(storey));
    return exchange_live_records(
        mode, file, vkcom.simplified_regions[storey], vkcom.hcnt[5][storey], regions_per_storey,
        [](const simplified_region_record& region) { return region.region_values[0] >= 0; },
        [&](simplified_region_record& region) {
            return value_line()
                .hd(region.region_values, 8)
                .g_spare(region.region_reals, 4)
                .exchange(mode, file);
        },
        // A region that stays has its reference node and its far corner on the grid the file
        // defines.
        [](const simplified_region_record& region) {
            const int16_t* values = region.region_values;
            return values[0] < 0 ||
                   lies_on_defined_grid(values[0], values[1], values[2], values[3]);
        });
}

void register_calculation_setting_sections(project_section_table& table) {
    table.add(kar_marker, kar_section);
    table.add(syogen_marker, syogen_section);
    table.add(sokudoatu_marker, sokudoatu_section);
    for (int storey = 0; storey < storey_slot_count; ++storey)
        table.add(kan_marker(storey), [storey](int mode, project_stream& file) {
            return kan_section(mode, file, storey);
        });
}
