// The simple and the detailed run on the sample project, as a designer runs them from the
// calculation window: what the warning log says of a correct building, and a simple run
// that gives the same whatever ran before it.
#include "calc/calc_sequences.h"

#include "app/keisan_form.h"
#include "calc/calc_logs.h"
#include "calc/wall_quantity/eccentricity.h"
#include "calc/wall_strengths.h"
#include "model/case_zone_selection.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "tests/app/main_window_fixture.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace vk_test {
namespace {

class SampleRunTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        provide_sample();
        start();
        set_calc_quiet(0);
        kept_snow_case = snow_case;
    }
    void TearDown() override {
        // The runs set the snow case from the building; other tests find it as it was.
        snow_case = kept_snow_case;
        restore_wall_strengths();
        select_analysis_case(0);
        set_calc_quiet(0);
        MainWindowTest::TearDown();
    }

    static std::vector<std::string> warnings() { return Keisan->RichEdit2.lines(); }

    static std::vector<std::string> lines_with(const std::string& text) {
        std::vector<std::string> found;
        for (const std::string& line : warnings())
            if (line.find(text) != std::string::npos) found.push_back(line);
        return found;
    }

    // The joint rows and pull-outs the joint step left in the first storey's columns.
    static std::vector<float> joint_results() {
        std::vector<float> results;
        for (int i = 0; i < vkcom.hcnt[column_kind][0]; ++i) {
            const column_record& column = vkcom.c_h[0][i];
            results.insert(results.end(), {static_cast<float>(column.joint_spec),
                                           static_cast<float>(column.joint.governing_case),
                                           column.joint.pull_out_force});
        }
        return results;
    }

    int kept_snow_case = 0;
};

TEST_F(SampleRunTest, TheDetailedRunFindsEveryFloorAtTheNodes) {
    Keisan->Button2Click();
    EXPECT_EQ(lines_with("=====").size(), 5u);
    EXPECT_TRUE(lines_with("軸力エラー").empty());
}

// The joint list takes a row that bears almost no pull-out, so that any axial force a
// detailed run leaves at the nodes would show in the joints of a later simple run.
TEST_F(SampleRunTest, ASimpleRunAfterADetailedRunGivesTheSame) {
    column_joint_spec& row = vkcom.spec_tables.column_joint_specs[0];
    row.use_flag = 1;
    row.capacity = 0.001f;
    row.multiplier = 0.001f;

    Keisan->Button1Click();
    const std::vector<std::string> first = warnings();
    const std::vector<float> first_joints = joint_results();
    Keisan->Button2Click();
    Keisan->Button1Click();
    EXPECT_EQ(warnings(), first);
    EXPECT_EQ(joint_results(), first_joints);
    EXPECT_EQ(get_analysis_case(), 0);
}

// Every checked member names its own record, and a silent recalculation afterwards leaves
// every member as the detailed run did.
TEST_F(SampleRunTest, TheDetailedRunDesignsAndVerifiesTheBeams) {
    Keisan->Button2Click();
    const std::vector<std::string> messages = Keisan->RichEdit1.lines();
    for (const char* heading : {"＜ 梁の断面算定の計算 ＞", "＜ 梁の断面検定の計算 ＞"})
        EXPECT_NE(std::find(messages.begin(), messages.end(), heading), messages.end()) << heading;
    ASSERT_GT(vkcom.beam_check_count, 0);
    select_analysis_case(0);
    int checked = 0;
    for (int storey = 0; storey < storey_slot_count; ++storey)
        for (int k = 0; k < std::min(vkcom.hcnt[beam_kind][storey], members_per_storey); ++k) {
            const beam_record& beam = vkcom.g_h[storey][k];
            if (!is_live(beam) || beam.section_check_number == 0) continue;
            ++checked;
            beam_check_record& record =
                result_lists.beam_check_results.at(static_cast<size_t>(beam.section_check_number - 1));
            const node_record& start = vkcom.htbl[storey][record.y()][record.x()];
            EXPECT_EQ(record.storey(), storey);
            EXPECT_EQ(start.gg[record.direction()], k + 1) << "beam " << k + 1;
        }
    EXPECT_GT(checked, 0);

    std::vector<beam_record> designed;
    for (int storey = 0; storey < storey_slot_count; ++storey)
        designed.insert(designed.end(), vkcom.g_h[storey],
                        vkcom.g_h[storey] + std::min(vkcom.hcnt[beam_kind][storey], members_per_storey));
    recalc_for_output();
    std::vector<beam_record> again;
    for (int storey = 0; storey < storey_slot_count; ++storey)
        again.insert(again.end(), vkcom.g_h[storey],
                     vkcom.g_h[storey] + std::min(vkcom.hcnt[beam_kind][storey], members_per_storey));
    ASSERT_EQ(again.size(), designed.size());
    for (size_t k = 0; k < designed.size(); ++k)
        EXPECT_EQ(std::memcmp(&designed[k], &again[k], sizeof designed[k]), 0) << "beam " << k;
}

}  // namespace
}  // namespace vk_test
