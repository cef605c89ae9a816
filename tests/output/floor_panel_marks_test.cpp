// Floor-panel labels and centre lines.
#include "output/floor_panel_marks.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "output/draw_primitives.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_windows.h"
#include "tests/support/figure_grid.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct label_case {
    int code;
    int roof_panel;
    const char* label;  // CP932 bytes
};

TEST(FloorPanelLabel, ByPanelCode) {
    const label_case cases[] = {
        {64, 0, "\xBF" "1"}, {65, 0, "\xBF" "1"}, {32, 0, "\xBF" "2"}, {33, 1, "\xBF" "2"},
        {128, 1, "\xD4"},    {128, 0, "\xD5"},    {129, 2, "\xD5"},    {200, 0, "\xBF" "3"},
        {215, 0, "\xBF" "4"}, {269, 0, "\xBF" "9"}, {270, 0, "\xBF" "9"}, {309, 0, "\xBF" "9"},
        {1, 0, ""},          {31, 0, ""},         {150, 0, ""},        {190, 0, ""},
        {199, 0, ""},        {310, 0, ""},        {130, 0, ""},
    };
    for (const label_case& c : cases)
        EXPECT_EQ(floor_panel_label(c.code, c.roof_panel), c.label) << c.code;
}

// Three X spans of 1 m and one Y span of 1 m; cells (from X0) with codes 64, 65 and 150,
// and a joist-less floor panel 128 in the last.
class FloorPanelMarks : public ::testing::Test {
protected:
    FloorPanelMarks() : fixture_(vk_test::ResultWindowLayout().image("Image13", 2200, 1000)) {}
    void SetUp() override {
        vk_test::build_figure_building({{1, 1, 1, 1}, {1}, 1, 0, {3.0f}, 0.0f, 0.0f, {}});
        const int codes[] = {64, 65, 150, 128};
        for (int i = 0; i < 4; ++i) vkcom.s_h[0][1][i + 1].dt = static_cast<int16_t>(codes[i]);
        vkcom.s_h[0][1][4].joistless_code = 1;
        rebuild_node_index();
        int split_x = 0, split_y = 0;
        setup_page_split(0, split_x, split_y);
        set_page_window_origin(0, 0, 0, 0, 0);
        set_page_window_start({0, 0, 0});
        select_canvas("Image13");
        output_ctx.BAIBAI = 1.0;
        output_ctx.output_origin = {0, 0};
        output_ctx.page_flip_height = 1000;
        figure_origin[0] = 100;
        figure_origin[1] = 100;
        figure_scale = 0.5f;  // 1 m is 500 units, the inset 35
        figure_cell_width = 9;
        figure_cell_height = 12;
    }
    std::vector<std::string> calls() { return fixture_.image_calls("Image13"); }
    vk_test::OutputFixture fixture_;
};

TEST_F(FloorPanelMarks, CentreLinesFollowTheSpanDirection) {
    draw_floor_panel_diagonals(0);
    // Page y 135 ... 565 is device y 865 ... 435.
    EXPECT_EQ(calls(), (std::vector<std::string>{
                           "move_to 135 650", "line_to 565 650",    // 64: along X
                           "move_to 850 865", "line_to 850 435",    // 65: along Y
                           "move_to 1135 650", "line_to 1565 650",  // 150: no label, a line
                       }));
}

TEST_F(FloorPanelMarks, LabelsSitAtTheCellCentre) {
    label_floor_panels(0);
    std::vector<std::string> texts;
    for (const std::string& call : calls())
        if (call.rfind("text_out", 0) == 0) texts.push_back(call);
    // Two bytes wide, a cell left of the centre; even codes a cell, odd codes half a cell up.
    EXPECT_EQ(texts, (std::vector<std::string>{"text_out 341 638 \xBF" "1",
                                               "text_out 841 644 \xBF" "1",
                                               "text_out 1841 638 \xD5"}));
}

}  // namespace
