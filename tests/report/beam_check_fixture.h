// The checked beam V1 of the beam check pages, entered through the named fields of its
// check record: a 10.5 x 24 cm "すぎ" main beam of the top storey, 364 cm long, carrying
// 20 N/cm of added uniform load; set on grid line Y2 of the two-by-three building from X1
// to X2. The block's lines are caught in the main form's rich edit.
#pragma once

#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "report/beam_check_block.h"
#include "tests/support/output_fixture.h"
#include "tests/support/report_lines.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace vk_test {

class BeamCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        build_two_by_three();
        std::strcpy(vkcom.wood_stresses.wood_kind_names[0], "すぎ");
        vkcom.design_policy.young_modulus_reduction = 0.5f;
        vkcom.design_policy.beam_shear_safety = 1.0f;
        vkcom.beam_bending_safety = 1.0f;
        const int number = add_check_record(10.5f, 24.0f, 1);
        add_beam(1, 2, 2, 2, {number, 0, 10.5f, 24.0f});
        rebuild_node_index();
        fill_v1(record());
    }

    static beam_check_record& record() { return result_lists.beam_check_results[0]; }

    // V1 as the beam verification leaves it, without snow.
    static void fill_v1(beam_check_record& r) {
        r.grade() = 1;
        r.i() = 12096.0f;
        r.z() = 1008.0f;
        r.ae() = 252.0f;
        r.fb(0) = 10.0f;
        r.fb(1) = 18.18f;
        r.fs(0) = 0.7f;
        r.fs(1) = 1.2726f;
        r.young_modulus() = 7000.0f;
        r.w_added() = 20.0f;
        r.i_factor() = 1.0f;
        r.m_table(0, 0) = 331.24f;
        r.q_left(0) = r.q_right(0) = 3640.0f;
        r.delta(0) = 0.539926f;
        r.m_max(0) = r.m_max(1) = 331.24f;
        r.q_max(0) = r.q_max(1) = 3640.0f;
        r.delta_max(0) = 1.079853f;
        r.delta_max(1) = 0.539926f;
        r.span_ratio(0) = 337.083f;
        r.span_ratio(1) = 674.166f;
        r.ratio_bending(0) = 0.328611f;
        r.ratio_bending(1) = 0.180754f;
        r.ratio_shear(0) = 0.309524f;
        r.ratio_shear(1) = 0.170255f;
        r.alpha() = 1.5f;
        r.bending_code() = 20;
        r.shear_code() = 2;
        r.deflection_code() = 2;
        point_load_block& w = r.load_group(0);
        w.load(0) = 20.0f;
        w.m_table(0, 0) = 331.24f;
        w.shear_left(0) = w.shear_right(0) = 3640.0f;
        w.deflection(0) = 0.539926f;
        w.valid() = 1;
    }

    // Gives V1 the beam setting 1 with hardware `number` at an end: its symbol and its
    // short-term shear and tensile capacities (kN), the uplift (kN) and the exponent code.
    static void set_hardware(int end, int number, const char* symbol, float shear,
                             float tensile, float uplift, int exponent_code) {
        beam_spec_record& setting = beam_spec_table[0];
        setting.storey = 1;
        setting.hardware()[end] = static_cast<int16_t>(number);
        setting.pullout_force()[end] = uplift;
        setting.combination_n()[end] = static_cast<int16_t>(exponent_code);
        if (number >= 1 && number <= horizontal_joints_per_group) {
            horizontal_joint_spec& joint = vkcom.spec_tables.horizontal_joint_specs[1][number - 1];
            joint.use_flag = 1;
            // A symbol may fill the field: the file keeps it without an ending zero.
            std::memset(joint.symbol, 0, sizeof joint.symbol);
            std::memcpy(joint.symbol, symbol, std::min(std::strlen(symbol), sizeof joint.symbol));
            joint.shear_capacity = shear;
            joint.tensile_capacity = tensile;
        }
        record().spec_used() = 1;
    }

    // V1 in the list of the top storey's beams.
    static checked_beam v1() { return {0, 0, 1, 0, 0}; }

    Lines block(int on_paper = 0, const checked_beam& beam = v1()) {
        select_text_target(nullptr, 1);
        print_beam_check_results(beam, on_paper);
        return current_text_target_lines();
    }

    OutputFixture output;
};

}  // namespace vk_test
