// The tortoise-shell division drawn into a DXF file and read back: the closed tiles with
// their loads, the division the figure gives the beams, the clipping to a partial page
// window, and the first-floor figure that draws only sections closed by divided beams.
#include "calc/foundation/foundation_work.h"
#include "calc/foundation/mat_sections.h"
#include "drawings/foundation/mat_division_figure.h"
#include "output/page_windows.h"
#include "tests/calc/foundation_layouts.h"
#include "tests/support/dxf_readout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vk_test {
namespace {

const char* const load_lines_layer = "荷重線";
const char* const values_layer = "数値";


// Layout F as a mat foundation whose beams carry the loads of the model build's example:
// one section of 8 m2 at 9.729 kN/m2.
layout_f_beams start_loaded_mat() {
    const layout_f_beams f = build_layout_f();
    vkcom.design_policy.mat_foundation_flag = 1;
    const float loads[4] = {36.312f, 15.76f, 12.88f, 12.88f};
    const int numbers[4] = {f.fb1, f.fb2, f.fb3, f.fb4};
    for (int k = 0; k < 4; ++k) beam(numbers[k]).column_load() = loads[k];
    build_mat_sections();
    return f;
}

plane_point incentre(const plane_point& a, const plane_point& b, const plane_point& c) {
    const double la = std::hypot(b.x - c.x, b.y - c.y), lb = std::hypot(a.x - c.x, a.y - c.y),
                 lc = std::hypot(a.x - b.x, a.y - b.y), sum = la + lb + lc;
    return {(la * a.x + lb * b.x + lc * c.x) / sum, (la * a.y + lb * b.y + lc * c.y) / sum};
}

// A text's top-left corner for a model point of the unit view: centred, half a cell up.
bool label_at(const dxf_readout& dxf, const std::string& text, const plane_point& at) {
    return text_top_left_at(dxf, values_layer, text, at.x - text.size() * 0.5 * 90 * 0.8,
                            26500 + at.y + 60);
}

// The page window over X2-X3 of the unit view.
void window_over_second_span() {
    page_window_split[0] = 1;
    set_page_window_start({1, 0, 0});
    set_page_window_origin(0, 0, 0, 1, 0);
}

// Every tile line of the figure lies within the 2000 mm of that window.
void expect_lines_in_window(const dxf_readout& dxf) {
    const Lines lines = dxf.of_kind("LINE", load_lines_layer);
    EXPECT_FALSE(lines.empty());
    for (const std::string& line : lines)
        for (int end : {3, 5}) {
            EXPECT_GE(number(fields(line)[end]), -1e-6) << line;
            EXPECT_LE(number(fields(line)[end]), 2000 + 1e-6) << line;
        }
}

TEST(MatDivisionFigure, TilesAreClosedOutlinesAndTheirLoadsLabelThem) {
    start_loaded_mat();
    mat_division_result calculated;
    ASSERT_EQ(mat_load_division(divide_section, 0, 1, calculated), 1);
    const std::vector<float> divided = division_values();
    for (foundation_beam_record& b : vkcom.foundation_beam_layout)
        std::fill(b.beam_reals + 10, b.beam_reals + 14, 0.0f);
    OutputFixture fixture;
    const dxf_readout dxf = drawn_in_unit_view(fixture, [] {
        mat_division_result result;
        EXPECT_EQ(draw_section_division(0, 1, result), 1);
        EXPECT_NEAR(result.load, 77.832, 1e-3);
    });
    EXPECT_EQ(division_values(), divided) << "the figure divides as the calculation does";
    EXPECT_EQ(dxf.of_kind("LINE", load_lines_layer).size(), 4u + 3u + 4u + 3u);
    EXPECT_TRUE(label_at(dxf, "29.2", {2000, 500}));
    EXPECT_TRUE(label_at(dxf, "29.2", {2000, 1500}));
    EXPECT_TRUE(label_at(dxf, "9.7", incentre({4000, 0}, {4000, 2000}, {3000, 1000})));
    EXPECT_TRUE(label_at(dxf, "9.7", incentre({0, 2000}, {0, 0}, {1000, 1000})));
    EXPECT_EQ(dxf.texts(values_layer).size(), 4u);
}

TEST(MatDivisionFigure, ClippingKeepsLinesAndLabelsInsideThePageWindow) {
    start_loaded_mat();
    OutputFixture fixture;
    const dxf_readout dxf = drawn_in_unit_view(fixture, [] {
        window_over_second_span();
        foundation_work.division_clip_flag = 1;
        mat_division_result result;
        draw_section_division(0, 1, result);
        foundation_work.division_clip_flag = 0;
    });
    expect_lines_in_window(dxf);
    EXPECT_EQ(count_text(dxf.texts(values_layer), "29.2"), 2);
    EXPECT_EQ(count_text(dxf.texts(values_layer), "9.7"), 1) << "the left triangle is outside";
}

// Layout F split by a beam along Y on X2 into two square sections at 2 kN/m2, FB1 and FB2
// starting in the left one and running on along the right one, which gives its four
// triangles to FB1, FB4, FB2 and FB5. With the window over X2-X3 the left section is neither
// drawn nor divided.
TEST(MatDivisionFigure, ASectionOutsideThePageWindowIsNeitherDrawnNorDivided) {
    const layout_f_beams f = build_layout_f_mat(true);
    ASSERT_EQ(foundation_work.mat_section_count, 2);
    OutputFixture fixture;
    const dxf_readout dxf = drawn_in_unit_view(fixture, [] {
        window_over_second_span();
        foundation_work.division_clip_flag = 1;
        for (int section = 1; section <= 2; ++section) {
            mat_division_result result;
            EXPECT_EQ(draw_section_division(0, section, result), 1) << "section " << section;
        }
        foundation_work.division_clip_flag = 0;
    });
    EXPECT_EQ(beam(f.fb3).division_area(1), 0.0f) << "the left section is not divided";
    EXPECT_NEAR(beam(f.fb4).division_area(0), 1.0, 1e-6) << "the right section is";
    EXPECT_EQ(count_text(dxf.texts(values_layer), "2.0"), 4);
    expect_lines_in_window(dxf);
}

TEST(MatDivisionFigure, TheFirstFloorFigureDrawsOnlySectionsClosedByDividedBeams) {
    const layout_f_beams f = start_loaded_mat();
    mat_division_result result;
    mat_load_division(divide_section, 0, 1, result);
    const std::vector<float> divided = division_values();
    OutputFixture fixture;
    mat_division_result found;
    beam(f.fb1).divide_first_floor() = 1;
    dxf_readout dxf = drawn_in_unit_view(fixture, [&found] {
        EXPECT_EQ(draw_first_floor_division(0, 1, found), first_floor_reach::unreached);
    });
    EXPECT_TRUE(dxf.of_kind("LINE", load_lines_layer).empty()) << "FB1 alone divides";

    for (int k : {f.fb2, f.fb3, f.fb4}) beam(k).divide_first_floor() = 1;
    dxf = drawn_in_unit_view(fixture, [&found] {
        EXPECT_EQ(draw_first_floor_division(0, 1, found), first_floor_reach::divided);
    });
    EXPECT_EQ(dxf.of_kind("LINE", load_lines_layer).size(), 4u + 3u + 4u + 3u);
    EXPECT_TRUE(dxf.texts(values_layer).empty());
    EXPECT_EQ(division_values(), divided);
}

}  // namespace
}  // namespace vk_test
