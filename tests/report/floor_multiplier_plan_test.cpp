// The floor-multiplier plan of the building "two-by-three": rooms outlined through their
// corner nodes and labelled with their floor multiplier and its allowable shear, cut to
// the page window, on a screen image and in a DXF file.
#include "report/floor_multiplier_plan.h"

#include "model/building_model.h"
#include "output/page_windows.h"
#include "output/window_points.h"
#include "tests/report/plan_readout.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/output_fixture.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vk_test::paper_line;
using vk_test::paper_text;

// A room of storey 1 between grid numbers (from 1) with the floor multiplier x 1000.
void add_room(int storey, int index, int x1, int y1, int x2, int y2, int multiplier) {
    int32_t* v = vkcom.room_names[storey][index].room_values;
    v[0] = x1;
    v[1] = y1;
    v[2] = x2;
    v[3] = y2;
    v[4] = multiplier;
}

// One window over X indices start_x .. start_x + unit (0: the whole grid).
void x_window(int unit, int start_x) {
    if (unit == 0) {
        vk_test::whole_grid_window();
        return;
    }
    vk_test::x_page_window(unit, start_x);
}

model_point at(double x, double y) { return window_paper_point(x, y); }

class FloorMultiplierScreen : public ::testing::Test {
protected:
    FloorMultiplierScreen() : fixture_(vk_test::ResultWindowLayout().image("Image13", 800, 800)) {}
    void SetUp() override {
        vk_test::build_two_by_three();
        vk_test::select_fine_screen_page("Image13");
    }

    // The rooms alone, the figure and its axes drawn first and left out of the record.
    void draw(int unit, int start_x) {
        x_window(unit, start_x);
        ASSERT_EQ(draw_floor_multiplier_plan(0), 1);
        recorder().clear();
        EXPECT_EQ(draw_floor_multiplier_regions(0), 0);
    }

    platform::CanvasRecorder& recorder() { return fixture_.image_recorder("Image13"); }

    vk_test::OutputFixture fixture_;
};

struct room_case {
    const char* name;
    int x1, y1, x2, y2, multiplier;
    int unit, start_x;                     // the page window
    std::vector<double> corners;           // model x1, y1, x2, y2 of the drawn outline; none
    std::vector<std::string> texts;        // multiplier, allowable shear
};

class Rooms : public FloorMultiplierScreen, public ::testing::WithParamInterface<room_case> {};

CASE_TEST(Rooms, OutlinedAndLabelled) {
    const room_case& c = GetParam();
    add_room(0, 0, c.x1, c.y1, c.x2, c.y2, c.multiplier);
    vkcom.room_count[0] = 1;
    draw(c.unit, c.start_x);
    std::vector<paper_line> lines;
    std::vector<paper_text> texts;
    if (!c.corners.empty()) {
        const model_point ll = at(c.corners[0], c.corners[1]), ur = at(c.corners[2], c.corners[3]);
        const model_point lr{ur.x, ll.y, 0.0}, ul{ll.x, ur.y, 0.0};
        lines = {{ll, lr}, {lr, ur}, {ur, ul}, {ul, ll}};
        const model_point centre{(ll.x + ur.x) / 2, (ll.y + ur.y) / 2, 0.0};
        // Above and below the middle, a text row (14) apart.
        texts = {{c.texts[0], {centre.x - 18, centre.y + 14, 0.0}},
                 {c.texts[1], {centre.x - 27, centre.y, 0.0}}};
    }
    vk_test::expect_lines(vk_test::paper_lines(recorder()), lines);
    vk_test::expect_texts(vk_test::paper_texts(recorder()), texts);
}

CASE_TABLE(
    Cases, Rooms,
    vk_test::case_list(
        room_case{"multiplier_1", 1, 1, 2, 2, 1000, 0, 0, {0, 0, 2000, 2000}, {"1.00", "(1.96)"}},
        room_case{"multiplier_0_still_shown",
                  1,
                  1,
                  2,
                  2,
                  0,
                  0,
                  0,
                  {0, 0, 2000, 2000},
                  {"0.00", "(0.00)"}},
        room_case{"multiplier_2_5", 1, 1, 2, 2, 2500, 0, 0, {0, 0, 2000, 2000}, {"2.50", "(4.90)"}},
        room_case{
            "cut_by_the_window", 1, 1, 4, 3, 1000, 2, 1, {2000, 0, 6000, 4000}, {"1.00", "(1.96)"}},
        room_case{"outside_the_window", 1, 1, 2, 2, 1000, 1, 2, {}, {}},
        room_case{"corners_far_off_the_grid",
                  -5000,
                  -5000,
                  5000,
                  5000,
                  1000,
                  0,
                  0,
                  {0, 0, 6000, 4000},
                  {"1.00", "(1.96)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FloorMultiplierScreen, ReadsAtMostTheStoreysHundredRooms) {
    add_room(0, rooms_per_storey - 1, 1, 1, 2, 2, 1000);
    // Rooms of storey 2, where a storey-1 room count of 150 would read on.
    for (int i = 0; i < 50; ++i) add_room(1, i, 2, 2, 3, 3, 2000);
    vkcom.room_count[0] = 150;
    draw(0, 0);
    const std::vector<paper_text> texts = vk_test::paper_texts(recorder());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "1.00");
    EXPECT_EQ(vk_test::paper_lines(recorder()).size(), 4u);
}

TEST(FloorMultiplierDxf, OutlineOnTheFloorLayerTextsOnTheValueLayer) {
    vk_test::OutputFixture fixture;
    vk_test::build_two_by_three();
    add_room(0, 0, 1, 1, 2, 2, 1000);
    vkcom.room_count[0] = 1;
    model_point ll, ur;
    const vk_test::dxf_readout dxf = vk_test::drawn_in_dxf(fixture, [&] {
        vk_test::whole_grid_window();
        ASSERT_EQ(draw_floor_multiplier_plan(0), 1);
        ll = at(0, 0);
        ur = at(2000, 2000);
    });
    EXPECT_EQ(dxf.of_kind("LINE", "2階床").size(), 4u);
    EXPECT_TRUE(dxf.has("LINE", "2階床", {ll.x, ll.y + 26500, ur.x, ll.y + 26500}));
    const double cx = (ll.x + ur.x) / 2, cy = (ll.y + ur.y) / 2 + 26500;
    // A text row (140) apart, so that the glyphs of the two do not touch.
    EXPECT_TRUE(vk_test::text_top_left_at(dxf, "数値", "1.00", cx - 180, cy + 140));
    EXPECT_TRUE(vk_test::text_top_left_at(dxf, "数値", "(1.96)", cx - 270, cy));
}

}  // namespace
