// The runs of the calculation window and the silent recalculations: their fixed order of
// steps (one golden call list per run kind), the log lines they write, the analysis case,
// zone, quiet flag and wall-strength mode they leave, the storeys they walk, and that no
// run starts inside another.
#include "calc/calc_sequences.h"

#include "app/haichi_form.h"
#include "calc/member_design/drift_judgement.h"
#include "calc/member_design/storey_drift.h"
#include "input/text_input_form.h"
#include "model/storey_result_fields.h"
#include "output/report_frame.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/simulate.h"
#include "platform/text.h"
#include "report/member_design/storey_drift_tables.h"
#include "tests/app/main_window_fixture.h"
#include "tests/calc/calc_model.h"
#include "tests/calc/step_recorder.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/new_project_basis.h"

#include <algorithm>
#include <limits>

namespace vk_test {
namespace {

const std::vector<std::string> simple_run_messages = {
    "簡易計算開始",          "＜ 準備計算 ＞",          "＜ 耐力壁の計算 ＞", "＜ 充足率の計算 ＞",
    "＜ 簡易版偏心率の計算 ＞", "・ 床面積による重心位置の計算", "・ 剛心位置の計算",
    "・ 偏心距離の計算", "・ ねじり剛性", "・ 弾力半径", "・ 偏心率",
    "＜ 接合部の計算 ＞", "簡易計算終了"};

// The progress lines of one run of the eccentricity step.
const std::vector<std::string> eccentricity_lines = {
    "・ 床面積による重心位置の計算", "・ 剛心位置の計算", "・ 偏心距離の計算",
    "・ ねじり剛性", "・ 弾力半径", "・ 偏心率"};

// The message log of a detailed run, as the run's steps write it.
std::vector<std::string> detailed_run_messages(bool foundation_beams) {
    std::vector<std::string> lines = {"詳細計算開始"};
    for (const std::string& heading : analysis_case_headings) {
        lines.insert(lines.end(), {heading, "＜ 準備計算 ＞", "＜ 耐力壁の計算 ＞",
                                   "＜ 充足率の計算 ＞", "＜ 両方向荷重の処理 ＞",
                                   "＜ 長期軸力計算 ＞"});
        lines.insert(lines.end(), eccentricity_lines.begin(), eccentricity_lines.end());
        lines.insert(lines.end(), {"＜ 水平力による耐力壁の応力計算 ＞",
                                   "・ 水平応力の計算", "・ 水平応力の伝達"});
        if (foundation_beams) lines.push_back("＜ 基礎梁の計算 ＞");
    }
    lines.insert(lines.end(), {"＜ 柱の断面算定の計算 ＞", "＜ 梁の断面算定の計算 ＞",
                               "＜ 梁の断面検定の計算 ＞"});
    for (int analysis_case = 0; analysis_case < 5; ++analysis_case) {
        lines.push_back("＜ 簡易、詳細版偏心率の計算 ＞");
        lines.insert(lines.end(), eccentricity_lines.begin(), eccentricity_lines.end());
    }
    lines.insert(lines.end(), {"＜ 接合部の計算 ＞", "＜ 基礎の計算 ＞", "詳細計算終了"});
    return lines;
}

// The wind failure of a first-storey wall line of the building below: its storeys carry
// no weight, but the wind on storey 1 is more than the walls of a zone's line hold.
std::string first_storey_wind_failure(const char* direction, const char* line) {
    return std::string("計算エラー   階[ 1] [ ") + direction + "方向] [ " + line +
           "通り]   鉛直構面の検討(風圧時)で NG があります。";
}

// The drift of a wall line of the building below: without weight its storeys take no
// seismic shear, and a line that does not drift has the drift angle 0, which fails.
std::string undrifted_line(const char* storey, const char* direction, const char* line) {
    return std::string("計算エラー   階[ ") + storey + "] [ " + direction + "方向] [ " + line +
           "通り] 通り別層間変形角の計算で NG があります。[150][0.00]";
}

// The storey drift and stiffness ratio of a storey of the building below: a storey that does
// not drift has the drift angle 0 and the stiffness ratio 0, and the tables judge both NG.
std::string undrifted_storey(const char* storey, const char* direction) {
    return std::string("計算エラー   階[ ") + storey + "] [ " + direction +
           "方向] 層間変形角の計算で NG があります。[150][0.00]";
}
std::string unstiff_storey(const char* storey, const char* direction) {
    return std::string("ワーニング   階[ ") + storey + " ]   ( " + direction +
           "方向 ）   剛性率が小さすぎます。   Ｒｓ[ 0.00 ]   ＜   0.60";
}

// The wind failure of a diaphragm interval of the building below: it has no floor
// multiplier, so no diaphragm carries the wind shear that reaches it.
std::string diaphragm_wind_failure(const char* storey, const char* direction, const char* line) {
    return std::string("計算エラー   階[ ") + storey + "] [ " + direction + "方向] [ " + line +
           "通り]   水平構面の検定(風圧時)で NG があります。";
}

// The case headings, each followed by the failures the wall-line checks log in that case.
std::vector<std::string> headings_with(const std::vector<std::string>& failures) {
    std::vector<std::string> lines;
    for (const std::string& heading : analysis_case_headings) {
        lines.push_back(heading);
        lines.insert(lines.end(), failures.begin(), failures.end());
    }
    return lines;
}

// Storey 1 has 18 m of X walls (6 m ×2.0 and 6 m ×1.0) against the 20 m that its 40 m2 of
// projected area ask for (0.5 m/m2).
const std::string wall_quantity_shortfall =
    "計算エラー   階[ 1 ]   Ｘ方向の風圧力に対する壁量が不足しています。(令46条)";

// The Art. 46 shortfall; then storey 2 from the top and storey 1, per storey the wall
// lines, the diaphragms between them (no floor multiplier is placed), then their drift;
// then the drift of each storey and its stiffness ratio, X then Y.
// The Y walls of storey 1 hold the wind (30.35 kN) at the multiplier of their construction
// list entry, 3.0 each: 47.04 kN.
const std::vector<std::string> whole_building_failures = {
    wall_quantity_shortfall,
    diaphragm_wind_failure("2", "X", "Y3"), diaphragm_wind_failure("2", "Y", "X4"),
    undrifted_line("2", "X", "Y1"),         undrifted_line("2", "X", "Y3"),
    undrifted_line("2", "Y", "X1"),         undrifted_line("2", "Y", "X4"),
    diaphragm_wind_failure("1", "X", "Y3"), diaphragm_wind_failure("1", "Y", "X4"),
    undrifted_line("1", "X", "Y1"),         undrifted_line("1", "X", "Y3"),
    undrifted_line("1", "Y", "X1"),         undrifted_line("1", "Y", "X4"),
    undrifted_storey("2", "X"),             undrifted_storey("1", "X"),
    undrifted_storey("2", "Y"),             undrifted_storey("1", "Y"),
    unstiff_storey("2", "Ｘ"),              unstiff_storey("1", "Ｘ"),
    unstiff_storey("2", "Ｙ"),              unstiff_storey("1", "Ｙ")};

class CalcRunTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        set_calc_quiet(0);
        // Without the placement editor, which would give the walls it draws their
        // construction list's multipliers whenever a log line lets it redraw, and without
        // the text input, whose store before every run would put its heights and areas
        // over the model built here.
        start_calculation_window();
        build_two_storeys();
    }
    void TearDown() override {
        restore_wall_strengths();
        if (current_zone != 0) select_zone(0);
        select_analysis_case(0);
        set_calc_quiet(0);
        MainWindowTest::TearDown();
    }

    // Two storeys enclosed by walls, some of whose construction list entries change their
    // strengths.
    void build_two_storeys(int storeys = 2, int penthouse = 0) {
        start_calc_model(storeys, penthouse);
        vkcom.wall_floor_spec_tables.wall_spec_list[0].floats[1] = 2.5f;
        vkcom.wall_floor_spec_tables.wall_spec_list[0].floats[5] = 3.0f;
        vkcom.wall_floor_spec_tables.wall_spec_list[0].floats[6] = 3.5f;
        std::strcpy(vkcom.wall_floor_spec_tables.wall_spec_list[0].texts[1], "W1");
        for (int storey = 0; storey < storeys; ++storey) {
            add_calc_wall(storey, 1, 1, 1, 3, 1.0f).wall_spec_no() = 1;
            add_calc_wall(storey, 1, 1, 4, 1, 2.0f);
            add_calc_wall(storey, 4, 1, 4, 3, 1.5f).wall_spec_no() = 1;
            add_calc_wall(storey, 1, 3, 4, 3, 1.0f);
            // One simplified region over the plan, for the centre of gravity.
            vkcom.simplified_regions[storey][0].region_values[0] = 1;
            vkcom.simplified_regions[storey][0].region_values[1] = 1;
            vkcom.simplified_regions[storey][0].region_values[2] = 4;
            vkcom.simplified_regions[storey][0].region_values[3] = 3;
            vkcom.htbl[storey][0][0].region_no = 1;
        }
        // The centre of gravity of the long-term axial forces at the middle of the plan in
        // every case, as the axial-force step would leave it.
        for (auto& block : vkcom.storey_result_blocks)
            for (storey_result_record& r : block) {
                gravity_centre_axial(r, 0) = 2.0f;
                gravity_centre_axial(r, 1) = 3.0f;
            }
        // Every area and the seismic and wind basis entered, so that the runs find nothing
        // to report.
        enter_new_project_basis();
        for (float& area : vkcom.storey_heights.floor_areas.storey_area) area = 36;
        for (auto& set : vkcom.wind_areas)
            for (auto& direction : set)
                for (float& part : direction) part = 10;
        storey_heights_area& heights = vkcom.storey_heights;
        std::fill(std::begin(heights.storey_height), std::end(heights.storey_height), 3.0f);
        heights.penthouse_storey_height = 3.0f;
        heights.first_floor_height = 0;
        heights.eaves_height = 3.0f * storeys;
        heights.maximum_height = heights.eaves_height + 1;
        rebuild_node_index();
    }

    // Zone analysis split at X grid line 3 into a one-storey and a two-storey zone.
    static void split_into_zones() {
        zone_info_area& zone = vkcom.zone_info;
        zone.zone_analysis_flag = 1;
        zone.zone_direction = 0;
        zone.zone_boundary_line = 3;
        zone.zone_share_ratio = 0.5f;
        zone.zone_records[0].zone_kai = 1;
        zone.zone_records[1].zone_kai = 2;
        for (zone_record& record : zone.zone_records) {
            for (int k = 0; k < 3; ++k) record.zone_heights[k] = 2.8f;
            record.zone_heights[4] = 2.8f * record.zone_kai;  // eaves
            record.zone_heights[5] = record.zone_heights[4] + 1;  // maximum height
        }
    }

    static std::vector<std::string> messages() { return Keisan->RichEdit1.lines(); }
    static std::vector<std::string> warnings() { return Keisan->RichEdit2.lines(); }

    static std::vector<float> strengths() {
        std::vector<float> all;
        for (int storey = 0; storey < storey_slot_count; ++storey)
            for (int i = 0; i < vkcom.hcnt[bearing_wall_kind][storey]; ++i)
                all.push_back(vkcom.w_h[storey][i].bai);
        return all;
    }

    void expect_golden(const std::string& name) {
        EXPECT_TRUE(matches_golden(fixture_path("calc/" + name + ".txt"), recorder.text()))
            << "see tests/fixtures/calc/" << name << ".txt.out";
    }

    // The building brings the centres of gravity of its axial forces with it; the step's
    // own lines and warnings are checked where it is tested.
    AxialForcesGiven axial_forces_given;
    StepRecorder recorder;
};

TEST_F(CalcRunTest, SimpleRunWritesItsStepsAndLeavesTheCase) {
    select_analysis_case(2);
    std::fill(std::begin(vkcom.calc_once_flags), std::end(vkcom.calc_once_flags), 1);
    append_warning_message("an earlier warning");
    const std::vector<float> entered = strengths();

    Keisan->Button1Click();
    EXPECT_EQ(messages(), simple_run_messages);
    EXPECT_EQ(warnings(), std::vector<std::string>{wall_quantity_shortfall});
    EXPECT_EQ(get_analysis_case(), 2);
    EXPECT_EQ(wall_strength_mode, 0);
    EXPECT_TRUE(std::all_of(std::begin(vkcom.calc_once_flags), std::end(vkcom.calc_once_flags),
                            [](int flag) { return flag == 0; }));
    select_analysis_case(0);
    EXPECT_EQ(strengths(), entered);
    expect_golden("simple_run");

    // A second run writes the same lines afresh and shows the logs again.
    Keisan->show();
    select_analysis_case(2);
    Keisan->Button1Click();
    EXPECT_EQ(messages(), simple_run_messages);
    EXPECT_TRUE(Keisan->RichEdit1.visible());
    EXPECT_TRUE(Keisan->RichEdit2.visible());
}

TEST_F(CalcRunTest, DetailedRunWritesEveryCase) {
    const std::vector<float> entered = strengths();
    Keisan->Button2Click();
    EXPECT_EQ(messages(), detailed_run_messages(true));
    EXPECT_EQ(messages().size(), 122u);
    EXPECT_EQ(warnings(), headings_with(whole_building_failures));
    EXPECT_EQ(get_analysis_case(), 0);
    EXPECT_EQ(wall_strength_mode, 0);
    EXPECT_EQ(strengths(), entered);
    expect_golden("detailed_run");
}

// A run reads the project's numbers once, before it works anything out: a projected area
// the run itself works out as no number is not named as an input error, and neither the
// recalculations within the run nor the run's own steps are left out for it.
TEST_F(CalcRunTest, ARunReadsTheProjectsNumbersOnceBeforeItWorksOutAnything) {
    recorder.answer = [](const std::string& call) -> std::optional<int> {
        if (call.find("projected_areas") == std::string::npos) return std::nullopt;
        vkcom.wind_areas[0][0][0] = std::numeric_limits<float>::quiet_NaN();
        return 0;
    };
    Keisan->Button2Click();
    EXPECT_EQ(messages(), detailed_run_messages(true));
    for (const std::string& line : warnings())
        EXPECT_EQ(line.find("入力エラー"), std::string::npos) << line;
    // Both silent recalculations before output work the projected areas out.
    const std::size_t area_calls = recorder.calls_of("estimate_projected_areas").size() +
                                   recorder.calls_of("calc_projected_areas").size();
    EXPECT_EQ(area_calls, 4u);
}

TEST_F(CalcRunTest, FoundationBeamsThatCannotBeDesignedAreLeftOut) {
    recorder.answer = [](const std::string& call) -> std::optional<int> {
        if (call == "design_foundation_beams(11)") return -1;
        return std::nullopt;
    };
    run_detailed_calculation();
    EXPECT_EQ(messages(), detailed_run_messages(false));
    EXPECT_EQ(messages().size(), 117u);
    EXPECT_TRUE(recorder.calls_of("design_foundation_beams") ==
                (std::vector<std::string>{"design_foundation_beams(11)"}));
}

TEST_F(CalcRunTest, ZoneAnalysisChecksTheWallLinesOfEachZone) {
    split_into_zones();
    const std::vector<float> entered = strengths();
    run_detailed_calculation();

    std::vector<std::string> zone_headings;
    for (int pass = 0; pass < 3; ++pass)
        zone_headings.insert(zone_headings.end(), analysis_case_headings.begin(), analysis_case_headings.end());
    std::vector<std::string> headings_in_messages;
    for (const std::string& line : messages())
        if (line.compare(0, 5, "=====") == 0) headings_in_messages.push_back(line);
    EXPECT_EQ(headings_in_messages, zone_headings);
    // In zone 2 the X lines Y1 and Y3 of storey 1 fail under wind as well.
    std::vector<std::string> expected_warnings = headings_with(whole_building_failures);
    expected_warnings.push_back("-------ゾーン1-----------------");
    const std::vector<std::string> zone_1 = headings_with({});
    expected_warnings.insert(expected_warnings.end(), zone_1.begin(), zone_1.end());
    expected_warnings.push_back("-------ゾーン2-----------------");
    const std::vector<std::string> zone_2 = headings_with(
        {first_storey_wind_failure("X", "Y1"), first_storey_wind_failure("X", "Y3")});
    expected_warnings.insert(expected_warnings.end(), zone_2.begin(), zone_2.end());
    expected_warnings.push_back("-------------------------------");
    EXPECT_EQ(warnings(), expected_warnings);

    EXPECT_EQ(get_analysis_case(), 0);
    EXPECT_EQ(current_zone, 0);
    EXPECT_EQ(wall_strength_mode, 0);
    EXPECT_EQ(strengths(), entered);
    expect_golden("detailed_run_zones");
}

TEST_F(CalcRunTest, TheSimpleRunSelectsTheZoneBeforeTheCase) {
    split_into_zones();
    select_zone(1);
    select_analysis_case(2);
    bool checked = false;
    recorder.answer = [&checked](const std::string& call) -> std::optional<int> {
        if (call != "roof_model_present()") return std::nullopt;
        checked = true;
        EXPECT_EQ(vkcom.w_h[0], zone_bearing_wall_tables[0][2][0]);
        EXPECT_EQ(vkcom.kcal, vkcom.storey_result_blocks[2]);
        return 0;
    };
    run_simple_calculation();
    EXPECT_TRUE(checked);
    EXPECT_EQ(current_zone, 1);
    EXPECT_EQ(get_analysis_case(), 2);
    // The zone images are taken after "＜ 準備計算 ＞" and before the projected areas.
    const auto call_at = [this](const std::string& name) {
        return std::find_if(recorder.calls.begin(), recorder.calls.end(),
                            [&name](const std::string& call) { return call.rfind(name, 0) == 0; });
    };
    const auto snapshot = call_at("snapshot_zone_models()");
    ASSERT_NE(snapshot, recorder.calls.end());
    EXPECT_NE(snapshot->find("logs=2/0"), std::string::npos);
    EXPECT_LT(snapshot, call_at("roof_model_present()"));
    EXPECT_EQ(zone_model_snapshots[1].kai, 2);
}

TEST_F(CalcRunTest, SilentRecalculationKeepsTheLogs) {
    append_calc_message("an earlier line");
    set_calc_quiet(0);
    recalc_silently();
    EXPECT_EQ(messages(), std::vector<std::string>{"an earlier line"});
    EXPECT_EQ(calc_quiet, 0);
    EXPECT_EQ(wall_strength_mode, 0);
    EXPECT_EQ(get_analysis_case(), 0);
    // From the preparation of the cases on, every step sees the allowable-stress strengths.
    const auto first = std::find_if(recorder.calls.begin(), recorder.calls.end(),
                                    [](const std::string& call) {
                                        return call.rfind("fill_floor_areas_from_regions", 0) == 0;
                                    });
    ASSERT_NE(first, recorder.calls.end());
    for (auto call = first; call != recorder.calls.end(); ++call)
        EXPECT_NE(call->find("quiet=1 mode=2"), std::string::npos) << *call;
    expect_golden("recalc_silently");
}

TEST_F(CalcRunTest, ZonesDesignNoMembers) {
    split_into_zones();
    select_zone(1);
    recalc_silently();
    EXPECT_TRUE(recorder.calls_of("calc_column_sections").empty());
    EXPECT_TRUE(recorder.calls_of("verify_beams").empty());
    EXPECT_EQ(recorder.calls_of("calc_column_joints").size(), 1u);
}

TEST_F(CalcRunTest, RecalculationBeforeOutputReducesWallsBetweenTwoSilentRuns) {
    recalc_for_output();
    EXPECT_EQ(wall_strength_mode, 0);
    EXPECT_EQ(get_analysis_case(), 0);
    expect_golden("recalc_for_output");
}

struct StoreyCase {
    const char* name;
    int storeys;
    int penthouse;
    int penthouse_as_fourth;
    int structure_kind;
    int failing_footing_call;  // design_foundation_beams(10) answers -1 on this call (from 1)
    const char* step;
    std::vector<std::string> expected;
};

class StoreyRangeTest : public CalcRunTest, public ::testing::WithParamInterface<StoreyCase> {};

std::vector<std::string> repeated(std::vector<std::string> calls, int times) {
    std::vector<std::string> all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), calls.begin(), calls.end());
    return all;
}

CASE_TEST(StoreyRangeTest, RunsWalkTheStoreysOfTheBuilding) {
    const StoreyCase& c = GetParam();
    build_two_storeys(c.storeys, c.penthouse);
    vkcom.penthouse_as_fourth = c.penthouse_as_fourth;
    vkcom.building_shape.structure_kind = c.structure_kind;
    int footing_calls = 0;
    recorder.answer = [&](const std::string& call) -> std::optional<int> {
        if (call.rfind("floor_has_foundation_beams", 0) == 0) return 1;
        if (call == "design_foundation_beams(10)" && ++footing_calls == c.failing_footing_call)
            return -1;
        return std::nullopt;
    };
    run_detailed_calculation();
    EXPECT_EQ(recorder.calls_of(c.step), c.expected);
}

CASE_TABLE(
    Cases, StoreyRangeTest,
    vk_test::case_list(
        StoreyCase{"ConcreteFirstStorey", 2, 0, 0, 2, 0, "check_wall_lines_seismic",
                   repeated({"check_wall_lines_seismic(2, 0)"}, 5)},
        StoreyCase{
            "PenthouseWallLines", 2, 1, 0, 1, 0, "check_wall_lines_seismic",
            repeated({"check_wall_lines_seismic(2, 0)", "check_wall_lines_seismic(1, 0)"}, 5)},
        StoreyCase{"PenthouseFoundations",
                   2,
                   1,
                   0,
                   1,
                   0,
                   "floor_has_foundation_beams",
                   {"floor_has_foundation_beams(2)", "floor_has_foundation_beams(1)",
                    "floor_has_foundation_beams(0)"}},
        StoreyCase{"PenthouseAsFourthStorey", 3, 1, 1, 1, 0, "check_line_storey_drift",
                   repeated({"check_line_storey_drift(4, 1)", "check_line_storey_drift(3, 1)",
                             "check_line_storey_drift(2, 1)", "check_line_storey_drift(1, 1)"},
                            5)},
        StoreyCase{"FootingInputErrorEndsTheWalk",
                   3,
                   0,
                   0,
                   1,
                   2,
                   "check_strip_footing_pressure",
                   {"check_strip_footing_pressure(2, 2)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalcRunTest, AnyPenthouseFlagCountsAsOnePenthouse) {
    build_two_storeys(2, 5);
    vkcom.storey_heights.penthouse_storey_height = 2.1f;
    rebuild_node_index();
    EXPECT_NEAR(vkcom.zz[3] - vkcom.zz[2], 2100.0, 0.01);
    recorder.answer = [](const std::string& call) -> std::optional<int> {
        if (call.rfind("floor_has_foundation_beams", 0) == 0) return 1;
        return std::nullopt;
    };
    run_detailed_calculation();
    EXPECT_EQ(recorder.calls_of("floor_has_foundation_beams"),
              (std::vector<std::string>{"floor_has_foundation_beams(2)",
                                        "floor_has_foundation_beams(1)",
                                        "floor_has_foundation_beams(0)"}));
}

TEST_F(CalcRunTest, NoRunStartsInsideAnother) {
    Keisan->show();
    recorder.answer = [](const std::string& call) -> std::optional<int> {
        if (call != "calc_quarter_division()") return std::nullopt;
        Keisan->Button1Click();
        Keisan->Button2Click();
        platform::simulate_click(Keisan->Button1);
        return 0;
    };
    run_simple_calculation();
    const size_t undisturbed_calls = recorder.calls.size();
    EXPECT_EQ(messages(), simple_run_messages);
    recorder.calls.clear();
    run_detailed_calculation();
    EXPECT_EQ(messages(), detailed_run_messages(true));
    EXPECT_EQ(calculation_in_progress(), 0);
    recorder.answer = nullptr;
    recorder.calls.clear();
    run_simple_calculation();
    EXPECT_EQ(recorder.calls.size(), undisturbed_calls);
}

TEST_F(CalcRunTest, TheMainWindowWaitsForTheRun) {
    MainForm->show();
    std::strcpy(vkcom.general_items.project_name, "running");
    recorder.answer = [](const std::string& call) -> std::optional<int> {
        if (call != "prepare_calculation()") return std::nullopt;
        platform::simulate_close_box(*MainForm);
        platform::simulate_menu_choice(MainForm->FileNewItem);
        return 0;
    };
    run_simple_calculation();
    EXPECT_TRUE(MainForm->visible());
    EXPECT_STREQ(vkcom.general_items.project_name, "running");
    EXPECT_EQ(messages(), simple_run_messages);
}

TEST_F(CalcRunTest, ARunOutlivesItsWindow) {
    recorder.answer = [](const std::string& call) -> std::optional<int> {
        if (call == "calc_quarter_division()") platform::free_form(Keisan);
        return std::nullopt;
    };
    run_simple_calculation();
    EXPECT_EQ(Keisan, nullptr);
    EXPECT_EQ(recorder.calls.back().rfind("show_computed_shape_values()", 0), 0u);
    EXPECT_NE(recorder.calls.back().find("logs=-1/-1"), std::string::npos);
    EXPECT_EQ(wall_strength_mode, 0);
}

// The one-storey sample calculated, then its storey-1 limit raised just above the drift
// angle its X direction reaches: the storey drift table prints that storey NG, and the next
// detailed run logs it in every case with the table's limit and angle.
TEST_F(MainWindowTest, ADetailedRunLogsTheStoreyDriftTheTableFails) {
    provide_sample();
    start();
    platform::simulate_click(MainForm->Button20);
    ASSERT_NE(Keisan, nullptr);
    Keisan->Button2Click();
    const auto drift_lines = [] {
        const std::vector<std::string> warnings = Keisan->RichEdit2.lines();
        return std::count_if(warnings.begin(), warnings.end(), [](const std::string& line) {
            return line.find("層間変形角") != std::string::npos;
        });
    };
    EXPECT_EQ(drift_lines(), 0) << "the sample keeps its drift";

    select_analysis_case(0);
    const storey_drift_row storey_1 = storey_drift_rows().back();
    ASSERT_EQ(storey_1.number, 1);
    const double angle = judge_drift_angle(storey_1.angle[0], 0.0f).angle;
    const int limit = static_cast<int>(angle) + 1;
    vkcom.design_policy.secondary_design_flag = 1;
    vkcom.design_policy.allowable_drift_first = static_cast<float>(limit);
    run_detailed_calculation();

    select_text_target(nullptr, 1);
    set_report_case_range(0, 1);
    print_storey_drift_table(1);
    const std::vector<std::string> table = current_text_target_lines();
    const std::string row_end = platform::format_text("%8.2f  │＜%3d NG│", angle, limit);
    EXPECT_EQ(std::count_if(table.begin(), table.end(),
                            [&](const std::string& line) {
                                return line.find(row_end) != std::string::npos;
                            }),
              1)
        << "storey 1 X fails in the table";
    set_report_case_range(0, 5);
    const std::string logged = platform::format_text(
        "計算エラー   階[ 1] [ X方向] 層間変形角の計算で NG があります。[%d][%.2f]", limit, angle);
    const std::vector<std::string> warnings = Keisan->RichEdit2.lines();
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), logged), 5) << "once in every case";
}

}  // namespace
}  // namespace vk_test
