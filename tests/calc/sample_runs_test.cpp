// The simple and the detailed run on the sample project, as a designer runs them from the
// calculation window: what the warning log says of a correct building, and a simple run
// that gives the same whatever ran before it.
#include "calc/calc_sequences.h"

#include "app/keisan_form.h"
#include "calc/wall_quantity/eccentricity.h"
#include "calc/wall_strengths.h"
#include "model/case_zone_selection.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "output/calc_logs.h"
#include "tests/app/main_window_fixture.h"

#include <algorithm>
#include <cstring>
#include <set>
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

// Every beam of the building, table by table.
std::vector<beam_record> all_beams() {
    std::vector<beam_record> beams;
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        const int count = std::min(vkcom.hcnt[beam_kind][storey], members_per_storey);
        if (vkcom.g_h[storey] != nullptr)
            beams.insert(beams.end(), vkcom.g_h[storey], vkcom.g_h[storey] + count);
    }
    return beams;
}

void expect_same_beams(const std::vector<beam_record>& expected, const char* what) {
    const std::vector<beam_record> beams = all_beams();
    ASSERT_EQ(beams.size(), expected.size()) << what;
    for (size_t k = 0; k < beams.size(); ++k) {
        const auto* now = reinterpret_cast<const unsigned char*>(&beams[k]);
        const auto* kept = reinterpret_cast<const unsigned char*>(&expected[k]);
        const auto differing = std::mismatch(now, now + sizeof beams[k], kept);
        EXPECT_EQ(differing.first, now + sizeof beams[k])
            << what << ": beam " << k << " differs at byte " << differing.first - now;
    }
}

// The section group of every column, beam, wall and bearing wall (case 0), storey by storey.
std::vector<int> section_groups() {
    select_analysis_case(0);
    std::vector<int> groups;
    for (int storey = 0; storey < storey_slot_count; ++storey) {
        auto add = [&](const auto* table, int kind, auto group_of) {
            const int count = std::min(vkcom.hcnt[kind][storey], members_per_storey);
            for (int k = 0; table != nullptr && k < count; ++k)
                groups.push_back(group_of(table[k]));
        };
        add(vkcom.c_h[storey], column_kind, [](const column_record& c) { return c.group_number; });
        add(vkcom.g_h[storey], beam_kind,
            [](const beam_record& b) { return b.design.section_number; });
        add(vkcom.w_h[storey], bearing_wall_kind,
            [](const bearing_wall_record& w) { return w.design.section_number; });
        add(vkcom.k_h[storey], wall_kind,
            [](const wall_record& w) { return w.design.section_number; });
    }
    return groups;
}

// The detailed run numbers the groups by size (the beam, then the shallow and the deep
// bearing-wall beams); the recalculation before output and saving and reopening keep them,
// and so does the recalculation of the reopened project. The design loads of the load kinds
// are not in the file: the program works them out from the finish lines as it opens a
// project, so the reopening goes the program's way.
TEST_F(SampleRunTest, TheSectionGroupsStayThroughRecalculationAndReopening) {
    Keisan->Button2Click();
    const std::vector<int> numbered = section_groups();
    EXPECT_EQ(std::set<int>(numbered.begin(), numbered.end()), (std::set<int>{1, 2, 3}));
    recalc_for_output();
    EXPECT_EQ(section_groups(), numbered) << "recalculated";
    std::string path = file("SAVED.VKP");
    ASSERT_EQ(write_project_file(path.c_str()), 0);
    ASSERT_EQ(read_project_file(path.c_str()), 0);
    EXPECT_EQ(section_groups(), numbered) << "reopened";
    open_project(path);
    MainForm->Label1Click();
    recalc_for_output();
    EXPECT_EQ(section_groups(), numbered) << "reopened by the program and recalculated";
}

// Every checked beam names its own record; a silent recalculation leaves every beam as the
// detailed run did, and saved and reopened the records and the beams come back.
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
            if (!is_live(beam) || beam.design.section_check_number == 0) continue;
            ++checked;
            beam_check_record& record = result_lists.beam_check_results.at(
                static_cast<size_t>(beam.design.section_check_number - 1));
            const node_record& start = vkcom.htbl[storey][record.y()][record.x()];
            EXPECT_EQ(record.storey(), storey);
            EXPECT_EQ(start.gg[record.direction()], k + 1) << "beam " << k + 1;
        }
    EXPECT_GT(checked, 0);

    const std::vector<beam_record> designed = all_beams();
    recalc_for_output();
    expect_same_beams(designed, "recalculated");
    const std::vector<beam_check_record> records(
        result_lists.beam_check_results.begin(),
        result_lists.beam_check_results.begin() + vkcom.beam_check_count);
    const std::string path = file("SAVED.VKP");
    ASSERT_EQ(write_project_file(path.c_str()), 0);
    ASSERT_EQ(read_project_file(path.c_str()), 0);
    ASSERT_EQ(vkcom.beam_check_count, static_cast<int>(records.size()));
    for (size_t k = 0; k < records.size(); ++k)
        for (int term = 0; term < 2; ++term) {
            beam_check_record& read = result_lists.beam_check_results.at(k);
            EXPECT_NEAR(read.ratio_bending(term), records[k].ratio_bending(term), 1e-5) << k;
            EXPECT_NEAR(read.ratio_shear(term), records[k].ratio_shear(term), 1e-5) << k;
        }
    expect_same_beams(designed, "reopened");
}

}  // namespace
}  // namespace vk_test
