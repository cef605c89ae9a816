#include "overview/model_transfer.h"

#include "calc/member_design/drift_judgement.h"
#include "calc/wall_quantity/automatic_areas.h"
#include "calc/wall_quantity/eccentricity.h"
#include "model/building_model.h"
#include "model/field_text.h"
#include "model/member_tables.h"
#include "model/project_file.h"
#include "model/storey_result_fields.h"
#include "overview/report_composer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

using F = doc_field;

constexpr int directions = 2;
// The report's tables hold the regular storeys only.
constexpr int max_storeys = 3;
constexpr int timber_entries = 6;
constexpr int joint_entries = 50;
constexpr int joints_per_capacity = 5;

// The material categories of the materials page that the defaults fill.
constexpr int concrete_category = 0;
constexpr int rebar_category = 1;
constexpr int joint_hardware_count_slot = 5;

std::string number_text(long value) { return std::to_string(value); }

int storey_count() { return std::clamp(vkcom.kai, 0, max_storeys); }

// Storey q's row in the tables, which list the top storey first.
int row_of_storey(int q) { return storey_count() - 1 - q; }

bool is_mixed_structure() { return vkcom.building_shape.structure_kind > 1; }

bool heavy_snow_area() { return vkcom.general_items.heavy_snow_flag != 0; }

// The results of storey index k of analysis case 0.
storey_result_record& storey_results(int k) { return vkcom.kcal[k]; }

void write_building(overview_document& doc) {
    const general_items_area& items = vkcom.general_items;
    doc.set_integer(F::mixed_structure_flag, is_mixed_structure() ? 1 : 0);
    doc.set_integer(F::model_transferred, 1);
    doc.set_integer(F::storey_count, storey_count());
    doc.set_integer(F::storeys_above, storey_count());
    doc.set_integer(F::storeys_below, 0);
    doc.set_integer(F::storeys_penthouse, 0);
    doc.set_text(F::building_name, field_text(items.project_name));
    doc.set_text(F::designer_name, field_text(items.designer_name));
    doc.set_text(F::site, field_text(items.building_site) + " ");
    doc.set_text(F::principal_use, field_text(vkcom.building_use));
    const storey_heights_area& heights = vkcom.storey_heights;
    // An area the project leaves at 0 is the one the calculation works out.
    doc.set_real(F::total_floor_area, total_floor_area_worked_out());
    doc.set_real(F::building_area, storey_floor_area_worked_out(0));
    std::string structure = "木造 ";
    if (vkcom.building_shape.structure_kind == 2) structure += "一部 ＲＣ造 ";
    if (vkcom.building_shape.structure_kind == 3) structure += "一部 Ｓ造 ";
    doc.set_text(F::structure_type, structure);
    doc.set_real(F::building_height, heights.maximum_height);
    doc.set_real(F::eaves_height, heights.eaves_height);
    doc.set_integer(F::calc_allowable, 1);
    doc.set_integer(F::program_used, 1);
}

void write_loads(overview_document& doc) {
    const general_items_area& items = vkcom.general_items;
    doc.set_real(F::snow_depth, items.max_snow_depth);
    doc.set_real(F::snow_unit_load,
                 heavy_snow_area() ? vkcom.effective_heavy_snow_unit_weight : vkcom.snow_unit_weight);
    doc.set_integer(F::terrain_category_index, vkcom.terrain_category - 1);
    doc.set_integer(F::base_wind_speed, static_cast<int>(vkcom.base_wind_speed));
    doc.set_real(F::wind_e, e_factor(storey_results(0), 0));
    doc.set_real(F::velocity_pressure_q, wind_pressure_q(storey_results(0), 0));
    doc.set_integer(F::wind_coef_formula, 1);
    doc.set_real(F::seismic_zone_factor, items.seismic_zone_factor);
    const storey_heights_area& heights = vkcom.storey_heights;
    const double period = 0.03 * (double(heights.maximum_height) + heights.eaves_height) / 2;
    doc.set_real(F::period_x, period);
    doc.set_real(F::period_y, period);
    doc.set_integer(F::period_approx, 1);
    const float rt = vkcom.overall_results.seismic_rt();
    doc.set_real(F::rt_x, rt);
    doc.set_real(F::rt_y, rt);
    doc.set_real(F::c0_x, vkcom.effective_shear_coefficient);
    doc.set_real(F::c0_y, vkcom.effective_shear_coefficient);
}

// The name of the zone boundary's grid line; empty when the stored line is not one of the
// grid lines of its direction.
std::string boundary_line_name(const zone_info_area& zone) {
    const int direction = zone.zone_direction == 0 ? 0 : 1;
    const int line = zone.zone_boundary_line;
    if (line < 1 || line > vkcom.spnmax[direction]) return std::string();
    const building_shape_area& shape = vkcom.building_shape;
    return field_text(direction == 0 ? shape.axis_names_x[line - 1] : shape.axis_names_y[line - 1]);
}

void write_zones(overview_document& doc) {
    const zone_info_area& zone = vkcom.zone_info;
    if (zone.zone_analysis_flag == 0) return;
    doc.set_integer(F::zone_analysis, zone.zone_analysis_flag);
    doc.set_integer(F::zone_direction, zone.zone_direction);
    doc.set_text(F::zone_boundary_line, boundary_line_name(zone));
    for (int z = 0; z < 2; ++z) {
        const zone_record& record = zone.zone_records[z];
        doc.set_integer(F::zone_storeys, record.zone_kai, z);
        doc.set_real(F::zone_height, record.zone_heights[5], z);
        doc.set_real(F::zone_eaves_height, record.zone_heights[4], z);
    }
}

bool is_grid_node(int x, int y) {
    return x >= 1 && x <= vkcom.spnmax[0] && y >= 1 && y <= vkcom.spnmax[1];
}

// Length (m) × multiplier of the case-0 bearing wall with record number `number` of
// storey q; 0 when the number, the wall or its nodes are not sound.
double wall_length_times_multiplier(int q, int number) {
    const int count = std::min(vkcom.hcnt[bearing_wall_kind][q], members_per_storey);
    if (number < 1 || number > count) return 0;
    const bearing_wall_record& wall = case_bearing_wall_tables[0][q][number - 1];
    if (!is_live(wall) || wall.bai <= 0.00001f) return 0;
    if (!is_grid_node(wall.start_x, wall.start_y) || !is_grid_node(wall.end_x, wall.end_y)) return 0;
    const node_record& start = node_grid[q][wall.start_y - 1][wall.start_x - 1];
    const node_record& end = node_grid[q][wall.end_y - 1][wall.end_x - 1];
    const double length = std::hypot(end.za[0] - start.za[0], end.za[1] - start.za[1]) * 0.001;
    return length * wall.bai;
}

// Existing wall length of storey q in direction d (m): every bearing wall that starts at a
// node of the storey, by its length times its multiplier.
double existing_wall_length_of(int q, int d) {
    double sum = 0;
    for (int y = 0; y < vkcom.spnmax[1]; ++y)
        for (int x = 0; x < vkcom.spnmax[0]; ++x) sum += wall_length_times_multiplier(q, node_grid[q][y][x].tw[d]);
    return sum;
}

// Projected wind area of storey q (0-based) in direction d (m2): the storey's own area and
// those of every storey above.
std::array<double, max_storeys> projected_areas(int d) {
    const int set = vkcom.same_wind_areas_flag != 0 ? 0 : 1;
    const float* values = vkcom.wind_areas[set][d];
    const int n = storey_count();
    std::array<double, max_storeys> projected{};
    double above = 0;
    for (int s = n; s >= 1; --s) {
        const double area = values[s - 1] + (s == n ? values[9] : values[s + 6]);
        above += area;
        projected[s - 1] = above;
    }
    return projected;
}

void write_seismic_table(overview_document& doc) {
    for (int q = 0; q < storey_count(); ++q) {
        const int row = row_of_storey(q);
        storey_result_record& seismic = storey_results(q + 1);
        doc.set_text(F::seismic_storey, number_text(q + 1), row);
        for (int d = 0; d < directions; ++d) {
            doc.set_real(F::seismic_wi, weight_a(seismic, d), row, d);
            doc.set_real(F::seismic_sum_wi, cumulative_weight_a(seismic, d), row, d);
            doc.set_real(F::seismic_alpha, alpha_i(seismic, d), row, d);
            doc.set_real(F::seismic_ai, ai(seismic, d), row, d);
            doc.set_real(F::seismic_ci, ci(seismic, d), row, d);
            doc.set_real(F::seismic_qi, qi(seismic, d), row, d);
        }
    }
}

void write_capacity_table(overview_document& doc) {
    for (int q = 0; q < storey_count(); ++q) {
        const int row = row_of_storey(q);
        storey_result_record& storey = storey_results(q);
        for (int d = 0; d < directions; ++d) {
            doc.set_text(F::capacity_storey, number_text(q + 1), row, d);
            doc.set_real(F::capacity_seismic_required, qi(storey_results(q + 1)), row, d);
            doc.set_real(F::capacity_wind_shear, wind_shear(storey, d), row, d);
            doc.set_real(F::capacity_allowable_shear, existing_strength(storey, d), row, d);
        }
    }
}

void write_wall_quantity_table(overview_document& doc) {
    const double per_area = vkcom.general_items.wind_wall_length_per_area;
    for (int d = 0; d < directions; ++d) {
        const std::array<double, max_storeys> projected = projected_areas(d);
        for (int q = 0; q < storey_count(); ++q) {
            const int row = row_of_storey(q);
            storey_result_record& storey = storey_results(q);
            doc.set_text(F::wall_quantity_storey, number_text(q + 1), row);
            doc.set_real(F::wall_quantity_floor_area, floor_area(storey), row, d);
            doc.set_real(F::wall_quantity_projected_area, projected[q], row, d);
            doc.set_real(F::wall_quantity_required_seismic, required_quake_length(storey), row, d);
            doc.set_real(F::wall_quantity_required_wind, projected[q] * per_area, row, d);
            doc.set_real(F::wall_quantity_existing, existing_wall_length_of(q, d), row, d);
        }
    }
}

// A storey that the two flags of the stiffness and eccentricity checks leave out: the
// first storey of a mixed structure is not timber.
bool is_left_out_of_flags(int q) { return q == 0 && is_mixed_structure(); }

// Storey height H (m) and drift δ (cm) of storey q in direction d.
struct storey_drift {
    double height;
    double drift;
};

storey_drift drift_of(int q, int d) {
    const design_policy_area& policy = vkcom.design_policy;
    if (is_left_out_of_flags(q)) {
        const float displacement = d == 0 ? policy.seismic_displacement_x : policy.seismic_displacement_y;
        return {policy.first_storey_structural_height, double(displacement) * 100};
    }
    // δ as the report works it out: the walls reach their allowable strength at the
    // project's drift angle for the stiffness.
    const double height = vkcom.storey_heights.storey_height[q];
    return {height, height * 100 / drift_divisor() * seismic_shear_ratio(storey_results(q), d)};
}

void write_drift_and_stiffness(overview_document& doc) {
    const int n = storey_count();
    bool below_06 = false;
    for (int d = 0; d < directions; ++d) {
        std::array<double, max_storeys> rs{};
        double sum = 0;
        for (int q = 0; q < n; ++q) {
            const int row = row_of_storey(q);
            const storey_drift drift = drift_of(q, d);
            const double inverse = drift.drift == 0 ? 0 : drift.height * 100 / drift.drift;
            rs[q] = round_to_places(inverse, 2);
            sum += rs[q];
            doc.set_text(F::drift_storey, number_text(q + 1), row);
            doc.set_real(F::drift_storey_height, round_to_places(drift.height, 2), row, d);
            doc.set_real(F::drift_displacement, round_to_places(drift.drift, 2), row, d);
            doc.set_real(F::drift_inverse_angle, rs[q], row, d);
        }
        // A storey without a drift result was never checked: the direction then has no
        // stiffness ratios, and its Rs and Fs cells stay blank (0) rather than fail.
        const bool checked = n > 0 && std::all_of(rs.begin(), rs.begin() + n,
                                                  [](double r) { return r > 0; });
        const double mean = checked ? sum / n : 0;
        for (int q = 0; q < n; ++q) {
            const double ratio = checked ? rs[q] / mean : 0;
            doc.set_real(F::drift_stiffness_ratio, ratio, row_of_storey(q), d);
            doc.set_real(F::drift_fs, !checked ? 0 : ratio >= 0.6 ? 1.0 : 2.0 - ratio / 0.6,
                         row_of_storey(q), d);
            if (checked && ratio < 0.6 && !is_left_out_of_flags(q)) below_06 = true;
        }
    }
    doc.set_integer(F::stiffness_below_06, below_06 ? 1 : 0);
    doc.set_integer(F::out_drift, 1);
}

// Centre of gravity, centre of rigidity, eccentric distance, elastic radius and
// eccentricity ratio of a storey and direction.
struct eccentricity_values {
    float gravity_centre, rigidity_centre, eccentric_distance, elastic_radius, ratio;
};

// In a heavy-snow area the eccentricity of the calculation with the snow load holds.
eccentricity_values eccentricity_of(storey_result_record& storey, int d) {
    if (heavy_snow_area())
        return {gravity_centre_snow(storey, d), rigidity_centre_snow(storey, d), eccentric_distance_snow(storey, d),
                elastic_radius_snow(storey, d), eccentricity_ratio_snow(storey, d)};
    return {gravity_centre_axial(storey, d), rigidity_centre_2(storey, d), eccentric_distance_2(storey, d),
            elastic_radius_2(storey, d), eccentricity_ratio_2(storey, d)};
}

void write_eccentricity(overview_document& doc) {
    bool over_015 = false;
    bool over_03 = false;
    for (int q = 0; q < storey_count(); ++q) {
        const int row = row_of_storey(q);
        for (int d = 0; d < directions; ++d) {
            const eccentricity_values e = eccentricity_of(storey_results(q), d);
            doc.set_real(F::drift_centre_of_gravity, e.gravity_centre, row, d);
            doc.set_real(F::drift_centre_of_rigidity, e.rigidity_centre, row, d);
            doc.set_real(F::drift_eccentric_distance, e.eccentric_distance, row, d);
            doc.set_real(F::drift_elastic_radius, e.elastic_radius, row, d);
            doc.set_real(F::drift_eccentricity_ratio, round_to_places(e.ratio, 3), row, d);
            doc.set_real(F::drift_fe, eccentricity_factor(e.ratio), row, d);
            if (is_left_out_of_flags(q)) continue;
            over_015 = over_015 || e.ratio > 0.15f;
            over_03 = over_03 || e.ratio > 0.3f;
        }
    }
    doc.set_integer(F::eccentricity_over_015, over_015 ? 1 : 0);
    doc.set_integer(F::eccentricity_over_03, over_03 ? 1 : 0);
    doc.set_integer(F::out_eccentricity_table, 1);
}

// The allowable stresses a project of this program usually needs besides timber: two
// concretes and two reinforcing bars (N/mm2).
struct default_concrete {
    const char* kind;
    double long_term[4];   // compression, shear, bond of top bars, bond of other bars
    double short_term[3];  // compression, shear, bond
};
struct default_rebar {
    const char* kind;
    int long_term;
    int short_term;
};

constexpr default_concrete default_concretes[2] = {
    {"Fc=18", {6.0, 0.6, 1.2, 1.8}, {12.0, 0.9, 1.8}},
    {"Fc=21", {7.0, 0.7, 1.4, 2.1}, {14.0, 1.05, 2.1}},
};
constexpr default_rebar default_rebars[2] = {{"SD295", 195, 295}, {"SD235", 160, 235}};

void write_default_materials(overview_document& doc) {
    for (int row = 0; row < 2; ++row) {
        const default_concrete& concrete = default_concretes[row];
        doc.set_text(F::concrete_stress_kind, concrete.kind, row);
        for (int k = 0; k < 4; ++k) doc.set_real(F::concrete_stress_long, concrete.long_term[k], row, k);
        for (int k = 0; k < 3; ++k) doc.set_real(F::concrete_stress_short, concrete.short_term[k], row, k);
        doc.set_text(F::material_quality, concrete.kind, row, concrete_category);

        const default_rebar& rebar = default_rebars[row];
        doc.set_text(F::rebar_stress_kind, rebar.kind, row);
        for (int k = 0; k < 3; ++k) {
            doc.set_integer(F::rebar_stress_long, rebar.long_term, row, k);
            doc.set_integer(F::rebar_stress_short, rebar.short_term, row, k);
        }
        doc.set_integer(F::rebar_stress_reference, rebar.short_term, row);
        doc.set_text(F::material_quality, rebar.kind, row, rebar_category);
    }
    doc.set_integer(F::concrete_stress_count, 2);
    doc.set_integer(F::rebar_stress_count, 2);
    doc.set_integer(F::row_counts, 2, concrete_category);
    doc.set_integer(F::row_counts, 2, rebar_category);
}

// The timber stresses the report lists: compression, bending, shear and embedment, from
// the model's long-term and short-term values (N/cm2) to N/mm2.
void write_timber_stresses(overview_document& doc) {
    constexpr int long_term[4] = {0, 2, 3, 4};
    constexpr int short_term[4] = {6, 8, 9, 10};
    const wood_stresses_area& wood = vkcom.wood_stresses;
    int row = 0;
    for (; row < timber_entries; ++row) {
        const std::string name = field_text(wood.wood_kind_names[row]);
        if (name.empty()) break;
        doc.set_text(F::timber_stress_species, name, row);
        for (int k = 0; k < 4; ++k) {
            const double long_value = wood.wood_stress_table[row][long_term[k]] / 100.0;
            doc.set_real(F::timber_stress_long, long_value, row, k);
            doc.set_real(F::timber_stress_short, wood.wood_stress_table[row][short_term[k]] / 100.0, row, k);
            doc.set_real(F::timber_stress_reference, round_to_places(long_value * 3 / 1.1, 2), row, k);
        }
    }
    doc.set_integer(F::timber_stress_count, row);
}

// Column-end joint hardware: every joint of the project that is in use, with the capacity
// of its group of five (kN).
void write_joint_hardware(overview_document& doc) {
    static const char* const capacities[joint_entries / joints_per_capacity] = {
        "  0.0", "  3.4", "  5.1", "  7.5", "  8.5", " 10.0", " 15.0", " 20.0", " 25.0", " 30.0"};
    int row = 0;
    for (int entry = 0; entry < joint_entries; ++entry) {
        const column_joint_spec& joint = vkcom.spec_tables.column_joint_specs[entry];
        if (joint.use_flag == 0) continue;
        doc.set_text(F::joint_hardware_part, "柱頭柱脚", row);
        doc.set_text(F::joint_hardware_name, field_text(joint.description), row);
        doc.set_text(F::joint_hardware_capacity, capacities[entry / joints_per_capacity], row);
        ++row;
    }
    doc.set_integer(F::row_counts, row, joint_hardware_count_slot);
}

// The calculation report's page of an entry of its page table; 0 when the project keeps
// no such entry.
long report_page(int entry) {
    const auto& codes = vkcom.overall_results.overall_codes;
    return entry >= 0 && entry < static_cast<int>(std::size(codes)) ? codes[entry] : 0;
}

// An entry of the page table is the chapter index of the report's contents plus 2: the
// storey drift and stiffness ratio (§７ １．) cite 4.2 層間変形角, chapter index 46.
void write_reference_pages(overview_document& doc) {
    static const struct {
        int entry;
        std::vector<int> references;
    } pages[] = {{2, {37, 38, 39, 40, 41}}, {5, {1, 2}}, {7, {4}},  {8, {5}},
                 {6, {8, 9, 10}},           {18, {11}},  {17, {12}}, {36, {13}},
                 {35, {15, 16, 17, 48}},    {11, {45}},  {41, {19}}, {37, {20}},
                 {48, {25}},                {23, {27}},  {184, {35}}};
    for (const auto& page : pages) {
        const long number = report_page(page.entry);
        if (number == 0) continue;
        for (int reference : page.references) doc.set_text(F::reference_pages, number_text(number), reference);
    }
}

// Writes the values of the project in the model into the document.
void write_model_to_document(overview_document& document) {
    write_building(document);
    write_loads(document);
    write_zones(document);
    write_seismic_table(document);
    write_capacity_table(document);
    write_wall_quantity_table(document);
    document.set_integer(F::out_seismic, 1);
    document.set_integer(F::out_sharing, 1);
    document.set_integer(F::out_wall_quantity, 1);
    document.set_integer(F::out_ratio_plans, 1);
    write_drift_and_stiffness(document);
    write_eccentricity(document);
    write_default_materials(document);
    write_timber_stresses(document);
    write_joint_hardware(document);
    write_reference_pages(document);
}

}  // namespace

bool transfer_model_to_document(overview_document& document) {
    const std::string project = document.text(F::source_project_path);
    if (read_project_file(project.c_str()) != 0) return false;
    write_model_to_document(document);
    return true;
}
