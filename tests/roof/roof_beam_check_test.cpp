// The roof-beam load check B5: the end values of the current storey's roof beams, computed by
// the shared roof-beam load routine and written on the plan near each beam end.
#include "calc/roof_load/roof_beam_loads.h"
#include "platform/simulate.h"
#include "roof/roof_beam_check.h"
#include "tests/roof/roof_plan_test_support.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"
#include "tests/support/roof_items.h"

#include <algorithm>

namespace vk_test {
namespace {

using roof::editor;
using roof::TForm1;

class RoofBeamCheckTest : public RoofPlanTest {
protected:
    int storey() const { return editor.current_storey; }

    // A beam on struts at both ends; returns its index.
    int beam_on_struts(const model_point& a, const model_point& b) {
        add_strut(storey(), a);
        add_strut(storey(), b);
        add_beam(storey(), a, b);
        return slot(storey()).beam_count - 1;
    }
    // A load polygon of the floor list bound to the beam's next free entry.
    void load(int beam, const std::vector<model_point>& outline, int floor_list) {
        load_polygon& polygon = add_polygon(storey(), outline);
        set_polygon_load_kind(polygon, floor_list);
        set_polygon_allocated_to(polygon, 1);
        bind_to_beam(slot(storey()).beams[beam], slot(storey()).load_polygon_count);
    }

    // The texts written at the label point of plan (x, y): the three lines from its pixel
    // down, one text size apart.
    std::vector<std::string> values_at(double x, double y) const {
        const platform::Point at = roof::plan_pixel(x, y);
        const int spacing = roof::Form1->label_text_size();
        std::vector<std::string> found;
        for (int line = 0; line < 3; ++line)
            for (const platform::CanvasRecord& r : records("text_out"))
                if (r.arguments[0] == at.x && r.arguments[1] == at.y + line * spacing &&
                    r.font.colour == rgb(roof::plan_white))
                    found.push_back(r.text);
        return found;
    }
    // Texts that look like end values.
    std::vector<std::string> value_texts() const {
        std::vector<std::string> found;
        for (const std::string& text : texts())
            if (text.size() > 4 && text[text.size() - 4] == '.') found.push_back(text);
        return found;
    }
    static std::vector<std::string> three(const std::string& value) {
        return {value, value, value};
    }
};

TEST_F(RoofBeamCheckTest, ABeamWithoutLoadShowsZerosThreeTimesAtEachEnd) {
    TForm1& f = open_grid();
    const int beam = beam_on_struts({0, 0, 0}, {2000, 0, 0});
    // Bound only to a freed polygon.
    load(beam, roof_rectangle(0, 0, 2000, 1000), 1);
    set_polygon_state(slot(storey()).load_polygons[0], 1);
    recorder->clear();
    platform::simulate_click(f.Button5);
    EXPECT_EQ(values_at(300, 0), three("0.000"));
    EXPECT_EQ(values_at(1700, 0), three("0.000"));
    EXPECT_EQ(value_texts().size(), 6u);
}

TEST_F(RoofBeamCheckTest, TheValuesAreTheSumOverTheLoadKinds) {
    TForm1& f = open_grid();
    const int beam = beam_on_struts({0, 0, 0}, {2000, 0, 0});
    load(beam, roof_rectangle(0, 0, 2000, 1000), 1);
    load(beam, roof_rectangle(0, 0, 400, -1000), 3);
    recorder->clear();
    platform::simulate_click(f.Button5);
    for (int end = 0; end < 2; ++end)
        for (int component = 0; component < 3; ++component)
            EXPECT_FLOAT_EQ(roof::roof_beam_end_value(storey(), beam, end, component),
                            roof_beam_reaction(storey(), beam, end, component, 1) +
                                roof_beam_reaction(storey(), beam, end, component, 3));
    // 1.0 of kind 1 at each end; kind 3 gives 0.4 m2 at 200 mm from the start.
    EXPECT_EQ(values_at(300, 0), three("1.360"));
    EXPECT_EQ(values_at(1700, 0), three("1.040"));
    EXPECT_EQ(roof::roof_beam_end_value(storey(), beam, 0, 3), 0.0f);
}

struct inset_case {
    const char* name;
    std::vector<model_segment> beams;
    // Where the first line of each end's values stands, beam by beam.
    std::vector<plane_point> label_points;
};

const inset_case inset_cases[] = {
    {"beam_of_2000_mm", {{{0, 0, 0}, {2000, 0, 0}}}, {{300, 0}, {1700, 0}}},
    {"short_beam_first",
     {{{0, 0, 0}, {400, 0, 0}}, {{0, 1000, 0}, {0, 6000, 0}}},
     {{100, 0}, {300, 0}, {0, 1100}, {0, 5900}}},
    {"short_beam_last",
     {{{0, 1000, 0}, {0, 6000, 0}}, {{0, 0, 0}, {400, 0, 0}}},
     {{0, 1300}, {0, 5700}, {100, 0}, {300, 0}}},
};

class RoofBeamLabelInset : public RoofBeamCheckTest,
                           public ::testing::WithParamInterface<inset_case> {};

CASE_TEST(RoofBeamLabelInset, TheInsetShrinksToAQuarterOfTheShortestBeamSoFar) {
    TForm1& f = open_grid();
    for (const model_segment& beam : GetParam().beams) beam_on_struts(beam.start, beam.end);
    recorder->clear();
    platform::simulate_click(f.Button5);
    for (const plane_point& p : GetParam().label_points)
        EXPECT_EQ(values_at(p.x, p.y), three("0.000")) << p.x << ", " << p.y;
    EXPECT_EQ(value_texts().size(), 6 * GetParam().beams.size());
}

CASE_TABLE(Cases, RoofBeamLabelInset, inset_cases, case_name());

TEST_F(RoofBeamCheckTest, WithoutTheRoofBeamDisplayTheValuesAreComputedButNotDrawn) {
    TForm1& f = open_grid();
    const int beam = beam_on_struts({0, 0, 0}, {2000, 0, 0});
    load(beam, roof_rectangle(0, 0, 2000, 1000), 1);
    f.CheckBox10.set_checked(false);
    recorder->clear();
    platform::simulate_click(f.Button5);
    EXPECT_FLOAT_EQ(roof::roof_beam_end_value(storey(), beam, 1, 2), 1.0f);
    EXPECT_TRUE(value_texts().empty());
    EXPECT_EQ(roof::draw_roof_beam_end_values(storey()), -1);
}

TEST_F(RoofBeamCheckTest, AStoreyWithoutBeamsDrawsNothing) {
    TForm1& f = open_grid();
    add_strut(storey(), {0, 0, 0});
    recorder->clear();
    platform::simulate_click(f.Button5);
    EXPECT_TRUE(value_texts().empty());
}

TEST_F(RoofBeamCheckTest, EachPressRecomputesTheStoreyShown) {
    TForm1& f = open_grid([] { vkcom.kai = 2; });
    ASSERT_EQ(f.ListBox1.item_index(), 0);
    const int top = storey();
    const int beam = beam_on_struts({0, 0, 0}, {2000, 0, 0});
    load(beam, roof_rectangle(0, 0, 2000, 1000), 1);
    platform::simulate_click(f.Button5);
    platform::simulate_click(f.Button5);
    EXPECT_FLOAT_EQ(roof::roof_beam_end_value(top, beam, 0, 0), 1.0f);
    // The storey below, loaded twice as much.
    f.ListBox1.set_item_index(1);
    f.ListBox1Click();
    ASSERT_NE(storey(), top);
    load(beam_on_struts({0, 0, 0}, {2000, 0, 0}), roof_rectangle(0, 0, 2000, 2000), 1);
    platform::simulate_click(f.Button5);
    EXPECT_FLOAT_EQ(roof::roof_beam_end_value(storey(), 0, 0, 0), 2.0f);
    // Back on the top storey, whose load has changed meanwhile.
    f.ListBox1.set_item_index(0);
    f.ListBox1Click();
    load(beam, roof_rectangle(0, 0, 2000, -1000), 1);
    recorder->clear();
    platform::simulate_click(f.Button5);
    EXPECT_EQ(values_at(300, 0), three("2.000"));
}

TEST_F(RoofBeamCheckTest, TheNextRedrawRemovesTheValues) {
    TForm1& f = open_grid();
    beam_on_struts({0, 0, 0}, {2000, 0, 0});
    platform::simulate_click(f.Button5);
    ASSERT_EQ(value_texts().size(), 6u);
    recorder->clear();
    f.UpDown2Click(platform::UpDownButton::up);
    EXPECT_FALSE(records("fill_rect").empty());
    EXPECT_TRUE(value_texts().empty());
}

// --- the sample, end to end ---

TEST_F(RoofBeamCheckTest, OnTheSampleTheHiddenCommandLabelsTheBeamAndSavesNothing) {
    TForm1& f = open(copy_sample());
    ASSERT_EQ(storey(), 1);
    // A beam of 3640 mm on two struts carrying 3640 x 1820 mm of roof.
    load(beam_on_struts({0, 0, 0}, {3640, 0, 0}), roof_rectangle(0, 0, 3640, 1820), 1);
    // What a close without B5 writes.
    ASSERT_TRUE(roof::write_roof_store_file(roof::roof_store));
    const std::string without_check = roof_file_bytes();
    platform::simulate_double_click(f.Panel7);
    EXPECT_FALSE(f.Button5.visible());
    platform::simulate_double_click(f.Panel7);
    ASSERT_TRUE(f.Button5.visible());
    recorder->clear();
    platform::simulate_click(f.Button5);
    // 6.6248 m2 halved.
    const std::vector<std::string> values = value_texts();
    EXPECT_EQ(std::count(values.begin(), values.end(), "3.312"), 6);
    platform::simulate_close_box(f);
    EXPECT_FALSE(f.visible());
    EXPECT_EQ(roof_file_bytes(), without_check);
}

}  // namespace
}  // namespace vk_test
