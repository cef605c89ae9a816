// The projected-area elevation figure: its frame texts on the result window's image, the
// sections, numbers and ground line on their layers in a DXF file, the summary beside the
// figure in the result window, and nothing at all over an empty grid.
#include "drawings/projected_area_figure.h"

#include "calc/wall_quantity/projected_areas.h"
#include "calc/zone_snapshots.h"
#include "output/frame_drawing.h"
#include "platform/image.h"
#include "tests/calc/wind_area_model.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace vk_test {
namespace {

constexpr int x_figure = 1;
constexpr int report_kind = 1;
constexpr int window_kind = 3;

const char* const walls_layer = "1階壁・ブレース";
const char* const values_layer = "数値";
const char* const dimensions_layer = "寸法線・寸法値";

// One timber storey 7.28 x 5.46 m of 2.9 m on a first floor of 0.5 m, walls round it, a
// gable roof whose ridge runs along X (ridge 4492 mm): the X figure shows a rectangle of the
// walls (section 1) under the two triangles of the gable end (sections 2 and 3).
class ProjectedAreaFigureTest : public WindAreaTest {
protected:
    void SetUp() override {
        WindAreaTest::SetUp();
        // After the main window, so that the figures go to this fixture's result window.
        output_ = std::make_unique<OutputFixture>(ResultWindowLayout().image("Image13", 800, 800));
        start_gable_box();
        snapshot_zone_models();
    }

    std::vector<std::string> image_texts() {
        std::vector<std::string> texts;
        for (const platform::CanvasRecord& call : output_->image_recorder("Image13").records())
            if (call.operation == "text_out") texts.push_back(call.text);
        return texts;
    }

    void TearDown() override {
        output_.reset();
        WindAreaTest::TearDown();
    }

    std::unique_ptr<OutputFixture> output_;
};

double horizontal_length(const std::string& line) {
    const std::vector<std::string> f = fields(line);
    // Heights pass through single precision on their way to the file.
    return std::abs(number(f[4]) - number(f[6])) < 0.01 ? std::abs(number(f[5]) - number(f[3])) : 0;
}

double longest_horizontal(const Lines& lines) {
    double longest = 0;
    for (const std::string& line : lines) longest = std::max(longest, horizontal_length(line));
    return longest;
}

int count_horizontal(const Lines& lines, double length) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return std::abs(horizontal_length(l) - length) < 0.01;
    }));
}

TEST_F(ProjectedAreaFigureTest, TheReportFigureWritesTheGridTheLevelsAndTheHeights) {
    select_screen_page("Image13");
    EXPECT_EQ(draw_projected_area_figure(report_kind, x_figure, 0, 0), 1);
    const std::vector<std::string> texts = image_texts();
    for (const std::string& text :
         {grid_name(1, 0), grid_name(1, 1), std::string("1階"), std::string("R階"),
          std::string("500"), std::string("1350"), std::string("1550"), std::string("1092"),
          std::string("5460"), std::string("ＧＬ"), std::string("1"), std::string("2"),
          std::string("3")})
        EXPECT_EQ(count_text(texts, text), 1) << text;
    // Kept to look at, not compared.
    auto* image =
        dynamic_cast<platform::Image*>(output_->result_window().find_component("Image13"));
    ASSERT_NE(image, nullptr);
    image->save_png(std::string(VK_TEST_OUTPUT_DIR) + "/projected_area_figure.png");
}

struct layer_case {
    const char* name;
    int layer_mode;
    const char* sections_layer;
    const char* numbers_layer;
    const char* ground_layer;
    int full_width_lines;  // section and outline edges, and what else shares their layer
};

class ProjectedAreaFigureDxfTest : public ProjectedAreaFigureTest,
                                   public ::testing::WithParamInterface<layer_case> {};

// Sections and the first storey's outline as closed polygons, the numbers, and the ground
// line reaching beyond the grid at each end; numbered files put lines on the layer of their
// pen width + 4.
CASE_TEST(ProjectedAreaFigureDxfTest, SectionsNumbersAndGroundLineLieOnTheirLayers) {
    const layer_case& c = GetParam();
    const dxf_readout dxf = drawn_in_dxf(
        *output_, [] { EXPECT_EQ(draw_projected_area_figure(report_kind, x_figure, 0, 0), 1); },
        c.layer_mode);
    const Lines section_lines = dxf.of_kind("LINE", c.sections_layer);
    // The building's width at the file's scale; each triangle takes half of it.
    const double width = longest_horizontal(section_lines);
    EXPECT_EQ(count_horizontal(section_lines, width), c.full_width_lines);
    EXPECT_EQ(count_horizontal(section_lines, width / 2), 2);
    Lines numbers;
    for (const std::string& line : dxf.of_kind("TEXT", c.numbers_layer))
        numbers.push_back(fields(line).back());
    for (const char* number : {"1", "2", "3"}) EXPECT_EQ(count_text(numbers, number), 1) << number;
    const Lines ground = dxf.of_kind("LINE", c.ground_layer);
    EXPECT_EQ(std::count_if(ground.begin(), ground.end(),
                            [&](const std::string& l) { return horizontal_length(l) > width; }),
              1);
}

// Full-width lines: the rectangle, then the outline up to the 1.35 m line and below the
// floor; a numbered file adds the overall dimension line drawn with the same pen.
CASE_TABLE(LayerModes, ProjectedAreaFigureDxfTest,
           vk_test::case_list(
               layer_case{"Named", 1, walls_layer, values_layer, dimensions_layer, 2 + 4},
               layer_case{"NumberedByPenWidth", 0, "LAYER5", "LAYER3", "LAYER7", 2 + 4 + 1}),
           [](const ::testing::TestParamInfo<layer_case>& info) {
               return std::string(info.param.name);
           });

TEST_F(ProjectedAreaFigureTest, TheResultWindowFigureAddsTheStoreySums) {
    select_screen_page("Image13");
    EXPECT_EQ(draw_projected_area_figure(window_kind, x_figure, 800, 800), 1);
    const std::vector<std::string> texts = image_texts();
    EXPECT_EQ(count_text(texts, "Ｘ方向見付面積（㎡）"), 1);
    EXPECT_EQ(count_text(texts, " 　　　　 　　各階　　　　　　　　　累加"), 1);
    const std::string storey_row = " 　　1階上  8.46300" + std::string(12, ' ') + "　 ";
    const std::string roof_row = " 　　屋根　 2.98";
    bool storey_after_roof = false, roof_seen = false;
    for (const std::string& text : texts) {
        roof_seen = roof_seen || text.rfind(roof_row, 0) == 0;
        storey_after_roof = storey_after_roof || (roof_seen && text.rfind(storey_row, 0) == 0);
    }
    EXPECT_TRUE(storey_after_roof);
}

TEST_F(ProjectedAreaFigureTest, AnEmptyGridDrawsNothing) {
    std::fill(std::begin(vkcom.building_shape.span_lengths_x),
              std::end(vkcom.building_shape.span_lengths_x), 0.0);
    std::fill(std::begin(vkcom.building_shape.span_lengths_y),
              std::end(vkcom.building_shape.span_lengths_y), 0.0);
    select_screen_page("Image13");
    const std::size_t before = output_->image_recorder("Image13").records().size();
    EXPECT_EQ(draw_projected_area_figure(report_kind, x_figure, 0, 0), 0);
    EXPECT_EQ(output_->image_recorder("Image13").records().size(), before);
}

}  // namespace
}  // namespace vk_test
