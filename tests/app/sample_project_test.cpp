// The sample project of data/samples is the sample building written by the program after
// the text input has shown and stored it, as every save does: opening the sample and closing
// it again then finds nothing changed. Every shipped sample calculates without a fault of
// its own in the working folder that the start script prepares.
#include "app/keisan_form.h"
#include "calc/roof_load/roof_file.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/storey_result_fields.h"
#include "model/new_project.h"
#include "model/project_file.h"
#include "platform/form.h"
#include "platform/simulate.h"
#include "platform/text.h"
#include "tests/app/main_window_fixture.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/sample_building.h"
#include "tests/support/temp_folder.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace vk_test {
namespace {

// A shipped sample: its name, the building in code, and whether its roof file is the one the
// roof program writes for that building (the first sample's roof was drawn in the program).
struct sample_case {
    const char* name;
    void (*build)();
    bool roof_from_code;
};

const sample_case sample_cases[] = {
    {"SAMPLE1", add_sample_building, false},
    {"SAMPLE2", add_second_sample_building, true},
};

class SampleProject : public ::testing::TestWithParam<sample_case> {};

CASE_TEST(SampleProject, IsTheSampleBuildingAsTheProgramWritesIt) {
    const sample_case& sample = GetParam();
    TempFolder folder;
    StartFolderScope start_folder(folder.path());
    // The sample starts as a new project does after the start script: with the shipped
    // column-end joints.
    write_file_bytes(folder.file("CJOIN.TXT"),
                     read_file_bytes(VK_TEST_SOURCE_DIR "/../data/CJOIN.TXT"));
    reset_model(false);
    set_new_project_defaults();
    sample.build();
    platform::create_form(Tinp);
    Tinp->Label82Click();
    platform::free_form(Tinp);
    const std::string shipped = VK_TEST_SOURCE_DIR "/../data/samples/" + std::string(sample.name);
    const std::string written = folder.file(sample.name);
    ASSERT_EQ(write_project_file((written + ".VKP").c_str()), 0);
    EXPECT_TRUE(matches_golden(shipped + ".VKP", read_file_bytes(written + ".VKP")));
    if (!sample.roof_from_code) return;
    ASSERT_EQ(save_roof_file(written), 0);
    EXPECT_TRUE(matches_golden(shipped + ".yne", read_file_bytes(written + ".yne")));
}

CASE_TABLE(Samples, SampleProject, sample_cases,
           [](const auto& info) { return std::string(info.param.name); });

// The program started on a sample as the start script leaves the working folder.
class SampleStartTest : public MainWindowTest {
protected:
    // The lines of both calculation logs that report a fault of the input or of the run,
    // one a line.
    static std::string fault_lines() {
        std::string faults;
        for (platform::RichEdit* log : {&Keisan->RichEdit1, &Keisan->RichEdit2})
            for (const std::string& line : log->lines())
                if (line.find("入力エラー") != std::string::npos ||
                    line.find("計算エラー") != std::string::npos)
                    faults += line + "\n";
        return faults;
    }
};

// The roof a sample's roof model draws, in the terms of the general items: per direction
// the steepest rise per 10 of its planes and how far they reach beyond the outermost grid
// lines (m).
struct drawn_roof {
    double pitch[2] = {0, 0};
    double eaves[2] = {0, 0};
};

double grid_extent(const double (&spans)[grid_table_slots]) {
    double extent = 0;
    for (double span : spans) extent += span;
    return extent * 1000.0;
}

drawn_roof roof_of_roof_model() {
    drawn_roof roof;
    const double extent[2] = {grid_extent(vkcom.building_shape.span_lengths_x),
                              grid_extent(vkcom.building_shape.span_lengths_y)};
    for (const roof_storey& level : vkcom.roof_model)
        for (int p = 0; p < level.plane_count; ++p) {
            const roof_plane& plane = level.planes[p];
            const model_point a = plane_vertex(plane, 0), b = plane_vertex(plane, 1),
                              c = plane_vertex(plane, 2);
            const double u[3] = {b.x - a.x, b.y - a.y, b.z - a.z};
            const double v[3] = {c.x - a.x, c.y - a.y, c.z - a.z};
            const double normal[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                                      u[0] * v[1] - u[1] * v[0]};
            for (int d = 0; d < 2; ++d)
                roof.pitch[d] = std::max(roof.pitch[d], std::fabs(normal[d] / normal[2]) * 10.0);
            for (int k = 0; k < plane_vertex_count(plane); ++k) {
                const model_point corner = plane_vertex(plane, k);
                const double along[2] = {corner.x, corner.y};
                for (int d = 0; d < 2; ++d)
                    roof.eaves[d] = std::max(
                        {roof.eaves[d], -along[d] * 0.001, (along[d] - extent[d]) * 0.001});
            }
        }
    return roof;
}

// The general items carry the roof's pitch and eaves into the roof load, the beams under the
// eaves and the wind; the shipped sample names the roof its roof file draws.
TEST(SampleRoof, TheGeneralItemsNameTheRoofTheRoofFileDraws) {
    reset_model(false);
    const std::string sample = VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE2";
    ASSERT_EQ(read_project_file((sample + ".VKP").c_str()), 0);
    ASSERT_EQ(load_roof_file(sample), 0);
    const drawn_roof drawn = roof_of_roof_model();
    ASSERT_GT(drawn.pitch[1], 0.0);
    const storey_heights_area& heights = vkcom.storey_heights;
    EXPECT_EQ(heights.roof_shape, 1);  // a gable: two planes meeting at one ridge
    EXPECT_NEAR(heights.roof_pitch_x, drawn.pitch[0], 0.005);
    EXPECT_NEAR(heights.roof_pitch_y, drawn.pitch[1], 0.005);
    EXPECT_NEAR(heights.eaves_projection_x, drawn.eaves[0], 0.0005);
    EXPECT_NEAR(heights.eaves_projection_y, drawn.eaves[1], 0.0005);
}

class SampleCalculationTest : public SampleStartTest,
                              public ::testing::WithParamInterface<const char*> {};

CASE_TEST(SampleCalculationTest, SimpleAndDetailedCalculationsReportNoFault) {
    start_with_sample(GetParam());
    Keisan->Button1Click();
    const std::string simple_faults = fault_lines();
    EXPECT_TRUE(simple_faults.empty()) << "簡易計算:\n" << simple_faults;
    Keisan->Button2Click();
    const std::string detailed_faults = fault_lines();
    EXPECT_TRUE(detailed_faults.empty()) << "詳細計算:\n" << detailed_faults;
}

CASE_TABLE(Samples, SampleCalculationTest, vk_test::case_list("SAMPLE1", "SAMPLE2"));

// The projected areas the first detailed run after opening finds from the roof model are
// the ones every later run works with: the second run finds them to the last bit.
TEST_F(SampleStartTest, TheSecondDetailedRunWorksWithTheAreasOfTheFirst) {
    start_with_sample("SAMPLE2");
    Keisan->Button2Click();
    float first[2][2][12];
    std::memcpy(first, vkcom.wind_areas, sizeof first);
    ASSERT_GT(first[0][0][9], 0.0f);
    Keisan->Button2Click();
    for (int set = 0; set < 2; ++set)
        for (int direction = 0; direction < 2; ++direction)
            for (int part = 0; part < 12; ++part)
                EXPECT_EQ(vkcom.wind_areas[set][direction][part], first[set][direction][part])
                    << "set " << set << ", direction " << direction << ", part " << part;
}

// The second sample calculated and saved, opened again and calculated: the run works out
// the areas and results of the first to the last bit, so the project saved again is the
// same file and closing it asks nothing.
TEST_F(SampleStartTest, ASavedCalculationOpenedAndCalculatedAgainLeavesTheProjectUnchanged) {
    start_with_sample("SAMPLE2");
    Keisan->Button2Click();
    MainForm->FileSaveItemClick();
    const std::string path = get_project_path() + ".VKP";
    const std::string saved = read_file_bytes(path);
    std::string opened = path;
    open_project(opened);
    platform::simulate_click(MainForm->Button20);
    ASSERT_NE(Keisan, nullptr);
    Keisan->Button2Click();
    MainForm->Label2Click();
    MainForm->FileSaveItemClick();
    EXPECT_TRUE(read_file_bytes(path) == saved) << "the second calculation changed the project";
}

// The figures of a detailed calculation that a designer reads first: per storey the wall
// quantities, storey shears, quarter-division ratios and eccentricity, per column its N
// value, chosen joint and forces.
std::string detailed_results() {
    std::string text;
    for (int s = 0; s < vkcom.kai; ++s) {
        storey_result_record& r = vkcom.kcal[s];
        // The seismic figures of storey s are kept in the record of storey s + 1.
        storey_result_record& seismic = vkcom.kcal[s + 1];
        text += platform::format_text("storey %d: floor area %.3f m2, required length %.3f m\n",
                                      s + 1, floor_area(r), required_quake_length(r));
        for (int d = 0; d < 2; ++d) {
            text += platform::format_text(
                "  %c: length %.3f m, strength %.3f kN, Wi %.3f kN, Ci %.4f, Qi %.3f kN, "
                "wind %.3f kN, ratios %.4f %.4f\n",
                "XY"[d], existing_wall_length(r, d), existing_strength(r, d), weight_a(seismic, d),
                ci(seismic, d), qi(seismic, d), wind_shear(r, d), seismic_shear_ratio(r, d),
                wind_shear_ratio(r, d));
            text += platform::format_text(
                "     gravity %.4f m, rigidity %.4f m, eccentricity %.4f\n",
                gravity_centre_axial(r, d), rigidity_centre_2(r, d), eccentricity_ratio_2(r, d));
            text += "     quarters";
            for (int k = 0; k < 4; ++k)
                text += platform::format_text(" %.3f/%.3f", ratio_earthquake(r, d, k),
                                              ratio_wind(r, d, k));
            text += "\n";
        }
    }
    for (int s = 0; s < vkcom.kai; ++s)
        for (int i = 0; i < vkcom.hcnt[column_kind][s]; ++i) {
            const column_record& column = vkcom.c_h[s][i];
            const node_record& node = vkcom.htbl[s][column.grid_y - 1][column.grid_x - 1];
            const float* forces =
                node.force_no > 0 ? vkcom.node_force_block[node.force_no - 1].values : nullptr;
            text += platform::format_text(
                "column %d %s %s: N %.3f joint %d ok %d, long-term %.3f kN, snow %.3f kN\n", s + 1,
                vkcom.building_shape.axis_names_x[column.grid_x - 1],
                vkcom.building_shape.axis_names_y[column.grid_y - 1], column.joint.design_n,
                column.joint_spec, column.joint.joint_ok, forces ? forces[node_force_n] : 0.0f,
                forces ? forces[node_force_ns] : 0.0f);
        }
    return text;
}

// The detailed results of SAMPLE2 are the suite's end-to-end figures; a building changed in
// one wall gives other figures.
struct results_case {
    const char* label;
    float first_wall_multiplier;  // 0: as shipped
};

class SampleResultsTest : public SampleStartTest,
                          public ::testing::WithParamInterface<results_case> {};

CASE_TEST(SampleResultsTest, DetailedResultsOfTheSecondSampleAreTheGoldenOnes) {
    start_with_sample("SAMPLE2");
    const results_case& change = GetParam();
    if (change.first_wall_multiplier > 0) vkcom.w_h[0][0].bai = change.first_wall_multiplier;
    Keisan->Button2Click();
    std::string warnings;
    for (const std::string& line : Keisan->RichEdit2.lines())
        if (!line.empty() && line.rfind("=====", 0) != 0) warnings += line + "\n";
    const std::string golden = fixture_path("project/sample2_detailed_results.txt");
    if (change.first_wall_multiplier > 0) {
        EXPECT_NE(detailed_results(), read_file_bytes(golden));
    } else {
        EXPECT_TRUE(warnings.empty()) << warnings;
        EXPECT_TRUE(matches_golden(golden, detailed_results()));
    }
}

CASE_TABLE(Samples, SampleResultsTest,
           vk_test::case_list(results_case{"as_shipped", 0},
                              results_case{"first_wall_weaker", 2.0f}),
           [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace vk_test
