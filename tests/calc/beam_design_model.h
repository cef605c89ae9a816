// The building of the beam-design tests, built in code. B1: one storey; X1-X2 at 0 and
// 3640 mm, Y1-Y2 at 0 and 2730 mm; no floors, no eaves; a main beam along X on Y1 carrying
// line load 1 of 2000 N/m; grade 1 of fbL 1000, fsL 70, E 700000 N/cm2 without short-term
// values; kE 0.5, ks and kb 1.0; sized 10.5 cm wide in grade 1; beam depths 21, 24, 27 cm.
#pragma once

#include "calc/member_design/beam_design.h"
#include "calc/member_design/beam_groups.h"
#include "model/case_zone_selection.h"
#include "tests/calc/beam_model.h"

#include <string>
#include <vector>

namespace vk_test {

class BeamDesignTest : public BeamModelTest {
protected:
    void TearDown() override {
        select_analysis_case(0);
        beam_sizing_case = 0;
        BeamModelTest::TearDown();
    }

    // B1 with beams X1-X2 on the Y lines given (from 1) over the Y spans (m), each carrying
    // the line load; line load entries 1-9 of 2000 N/m each up to entry k of k x 2000.
    static void start_b1(const std::vector<int>& beam_lines = {1},
                         const std::vector<double>& spans_y = {2.73}, int storeys = 1) {
        start_walls(storeys, {3.64}, spans_y);
        for (int y : beam_lines) add_plan_beam(0, 1, y, 2, y);
        use_grade_one();
        vkcom.design_beam_width = 10.5f;
        const float depths[] = {21, 24, 27};
        vkcom.beam_depth_count = 3;
        std::copy(std::begin(depths), std::end(depths), vkcom.beam_depth_table);
        for (int k = 0; k < 9; ++k) {
            line_load_record& entry = vkcom.wall_floor_spec_tables.line_load_list[k];
            entry = line_load_record{};
            entry.floats[0] = 2000.0f * static_cast<float>(k + 1);
        }
        finish();
        for (int y : beam_lines) beam_on_y(y).line_load_no() = 1;
        clear_warnings();
    }

    // A beam setting of the section and grade for the member X1-X2 on Y line y of storey 0;
    // the node grid is indexed anew.
    static beam_spec_record& set_beam_setting(int y, float width, float depth, int grade) {
        beam_spec_record& setting = beam_spec_table[vkcom.hcnt[beam_spec_kind][0]++];
        setting = beam_spec_record{};
        setting.storey = 1;
        setting.kind_code = 1;
        setting.start_x = 1;
        setting.end_x = 2;
        setting.start_y = setting.end_y = static_cast<int16_t>(y);
        setting.spec_width = width;
        setting.spec_depth = depth;
        setting.spec_grade = static_cast<int16_t>(grade);
        finish();
        return setting;
    }

    static std::vector<std::string> warnings() { return Keisan->RichEdit2.lines(); }
};

}  // namespace vk_test
