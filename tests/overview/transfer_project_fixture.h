// A two-storey house in the model, with the calculation results its overview report
// takes, for the tests of the project import.
#pragma once

#include "model/building_model.h"
#include "model/storey_result_fields.h"
#include "tests/overview/overview_frame_fixture.h"
#include "tests/support/named_cases.h"
#include "tests/support/two_by_three.h"

#include <cstring>

namespace vk_test {

class TransferProjectTest : public OverviewFrameTest {
protected:
    // X spans 2.73 m × 2 (X1-X3), a Y span of 3.64 m (Y1, Y2), two storeys of 2.9 m; one X
    // bearing wall from X1 to X2 on Y1 of storey 1 with multiplier 2.5, one beside it with
    // multiplier 0.
    static void build_two_storey_house() {
        building_shape_area& shape = vkcom.building_shape;
        shape.structure_kind = 1;
        std::memset(shape.span_lengths_x, 0, sizeof shape.span_lengths_x);
        std::memset(shape.span_lengths_y, 0, sizeof shape.span_lengths_y);
        shape.span_lengths_x[1] = 2.73;
        shape.span_lengths_x[2] = 2.73;
        shape.span_lengths_y[1] = 3.64;
        name_grid_lines();
        vkcom.kai = 2;
        storey_heights_area& heights = vkcom.storey_heights;
        heights.storey_height[0] = 2.9f;
        heights.storey_height[1] = 2.9f;
        heights.maximum_height = 8.0f;
        heights.eaves_height = 6.0f;
        heights.floor_areas.total_floor_area = 123.4f;
        heights.floor_areas.storey_area[0] = 61.7f;
        recount_spnmax();
        add_bearing_wall(1, 1, 2, 1, 2.5f);
        add_bearing_wall(2, 1, 3, 1, 0.0f);
        describe_project();
        describe_loads();
        fill_results();
        fill_tables();
    }

private:
    static void describe_project() {
        general_items_area& items = vkcom.general_items;
        std::strcpy(items.project_name, "高橋邸");
        std::strcpy(items.building_site, "東京都千代田区");
        std::strcpy(items.designer_name, "山田太郎");
        std::strcpy(vkcom.building_use, "住宅");
        zone_info_area& zone = vkcom.zone_info;
        zone.zone_analysis_flag = 1;
        zone.zone_direction = 0;
        zone.zone_boundary_line = 2;
        zone.zone_records[0].zone_kai = 2;
        zone.zone_records[0].zone_heights[4] = 5.5f;
        zone.zone_records[0].zone_heights[5] = 7.5f;
        zone.zone_records[1].zone_kai = 1;
    }

    static void describe_loads() {
        general_items_area& items = vkcom.general_items;
        items.heavy_snow_flag = -1;
        items.max_snow_depth = 100.0f;
        items.seismic_zone_factor = 0.9f;
        items.wind_wall_length_per_area = 0.5f;
        vkcom.snow_unit_weight = 20.0f;
        vkcom.effective_heavy_snow_unit_weight = 30.0f;
        vkcom.effective_shear_coefficient = 0.24f;
        vkcom.base_wind_speed = 34.0f;
        vkcom.terrain_category = 3;
        // X areas: storey 1 upper part, storey 2 upper part, storey 2 lower part, roof.
        vkcom.same_wind_areas_flag = -1;
        const float areas[2][4] = {{12, 10, 8, 20}, {6, 5, 4, 10}};
        for (int set = 0; set < 2; ++set) {
            float* x = vkcom.wind_areas[set][0];
            x[0] = areas[set][0];
            x[1] = areas[set][1];
            x[7] = areas[set][2];
            x[9] = areas[set][3];
        }
    }

    // Storey results of case 0: quantities of storey q at index q, the seismic results of
    // storey q at index q + 1.
    static void fill_results() {
        storey_result_record* r = vkcom.kcal;
        e_factor(r[0], 0) = 1.5f;
        wind_pressure_q(r[0], 0) = 900.0f;
        vkcom.overall_results.seismic_rt() = 1.0f;
        const float weights[2] = {150, 100};
        const float shears[2] = {50, 30};
        const float required[2] = {17.4f, 6.0f};
        const float shear_ratios[2] = {0.5f, 1.5f};
        for (int q = 0; q < 2; ++q) {
            weight_a(r[q + 1], 0) = weights[q];
            qi(r[q + 1], 0) = shears[q];
            qi(r[q + 1]) = shears[q];
            required_quake_length(r[q]) = required[q];
            floor_area(r[q]) = 61.7f;
            seismic_shear_ratio(r[q], 0) = shear_ratios[q];
        }
        ai(r[2], 1) = 1.25f;
        wind_shear(r[0], 1) = 12.0f;
        existing_strength(r[0], 0) = 40.0f;
    }

    static void fill_tables() {
        wood_stresses_area& wood = vkcom.wood_stresses;
        std::memset(wood.wood_kind_names, 0, sizeof wood.wood_kind_names);
        std::strcpy(wood.wood_kind_names[0], "スギ");
        const float long_term[5] = {1100, 0, 1430, 110, 300};
        for (int k = 0; k < 5; ++k) {
            wood.wood_stress_table[0][k] = long_term[k];
            wood.wood_stress_table[0][6 + k] = 2 * long_term[k];
        }
        for (column_joint_spec& joint : vkcom.spec_tables.column_joint_specs) joint.use_flag = 0;
        column_joint_spec* joints = vkcom.spec_tables.column_joint_specs;
        joints[0].use_flag = 1;
        std::strcpy(joints[0].description, "かど金物");
        joints[11].use_flag = 1;
        std::strcpy(joints[11].description, "ホールダウン金物");
        int16_t* pages = vkcom.overall_results.overall_codes;
        pages[2] = 5;
        pages[5] = 0;
        pages[35] = 40;
        pages[42] = 77;  // 3.7 屋根葺き材等の検討, not printed for a house
        pages[48] = 88;  // 4.2 層間変形角
    }
};

}  // namespace vk_test
