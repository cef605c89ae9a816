// The simplified projected-area elevation of a wind direction: a two-storey timber house
// with a gable roof across the wind, drawn on a result-window image in model units and
// into a DXF file read back by an independent reader; variants of the storeys change the
// area table and the dotted lines.
#include "results/figures/wind_area_figure.h"

#include "model/building_model.h"
#include "output/output_context.h"
#include "output/pen_font.h"
#include "tests/support/case_table.h"
#include "tests/support/dxf_readout.h"
#include "tests/support/figure_grid.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using vk_test::Lines;

constexpr int x_figure = 1;
constexpr int y_figure = 0;
constexpr int along_x = 0;
constexpr int along_y = 1;
// Device y of the ground on the test image: model y = flip - device y.
constexpr int flip_height = 400;

const char* const dimensions_layer = "寸法線・寸法値";
const char* const walls_layer = "壁・ブレース";
const char* const values_layer = "数値";
const char* const legend_layer = "凡例・表";

// The storeys of a case; every level has walls from grid line 1 to 3 in both directions
// (7280 mm across X, 9100 mm across Y unless the spans across Y are wider).
struct storeys {
    int kai = 2;
    int penthouse = 0;
    int penthouse_as_fourth = 0;
    int structure_kind = 1;
    int storey_number_offset = 0;
    std::vector<float> heights = {2.9f, 2.9f};
    float penthouse_height = 0.0f;
    double span_y = 3.64;  // m, each of the two spans across Y
    float eaves_height = 6.0f;
    float maximum_height = 9.0f;
};

// Two timber storeys of 2.9 m on a first floor of 0.5 m, eaves 6.0 m, highest point 9.0 m
// unless the case says otherwise,
// a gable roof of pitch 4 and overhang 0.6 m in Y (2.5 and 0.45 in X), and areas for wind
// pressure that differ in every part, direction and set.
void build_wind_house(const storeys& s) {
    vk_test::figure_building b;
    b.spans_x = {4.55, 4.55};
    b.spans_y = {s.span_y, s.span_y};
    b.kai = s.kai;
    b.penthouse = s.penthouse;
    b.storey_heights = s.heights;
    b.penthouse_height = s.penthouse_height;
    b.first_floor_height = 0.5f;
    vk_test::build_figure_building(b);
    vkcom.penthouse_as_fourth = s.penthouse_as_fourth;
    vkcom.building_shape.structure_kind = s.structure_kind;
    vkcom.zone_info.storey_number_offset = s.storey_number_offset;

    storey_heights_area& h = vkcom.storey_heights;
    h.eaves_height = s.eaves_height;
    h.maximum_height = s.maximum_height;
    h.roof_shape = 1;
    h.roof_pitch_y = 4.0f;
    h.eaves_projection_y = 0.6f;
    h.roof_pitch_x = 2.5f;
    h.eaves_projection_x = 0.45f;

    for (int level = 0; level < s.kai + s.penthouse; ++level)
        for (int line = 0; line < 2; ++line) {
            vkcom.htbl[level][line][0].ww[along_y] = 1;
            vkcom.htbl[level][line][2].tw[along_y] = 1;
            vkcom.htbl[level][0][line].tw[along_x] = 1;
            vkcom.htbl[level][2][line].ww[along_x] = 1;
        }

    const std::map<int, float> x_areas = {{0, 12}, {1, 10}, {2, 14}, {4, 16},
                                          {7, 8},  {8, 9},  {9, 20}, {10, 6}};
    for (const auto& [part, area] : x_areas) {
        vkcom.wind_areas[0][0][part] = area;
        vkcom.wind_areas[0][1][part] = area + 100;
        vkcom.wind_areas[1][0][part] = 99;
        vkcom.wind_areas[1][1][part] = 99;
    }
}

struct drawn_line {
    int x1, y1, x2, y2;
    bool dotted;
    bool operator==(const drawn_line& o) const {
        return x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2 && dotted == o.dotted;
    }
};

struct drawn_text {
    int x, y;
    std::string text;
    int height;
};

class WindAreaFigure : public ::testing::Test {
protected:
    WindAreaFigure() : fixture_(vk_test::ResultWindowLayout().image("Image13", 800, 600)) {}
    ~WindAreaFigure() override { reset_model(true); }

    // Draws on the image at one pixel per model unit with the ground at flip_height.
    void draw(const storeys& s, int direction_flag) {
        build_wind_house(s);
        vk_test::select_screen_page("Image13");
        output_ctx.BAIBAI = 1.0;
        output_ctx.page_flip_height = flip_height;
        EXPECT_EQ(draw_wind_area_figure(direction_flag), 0);
        const std::vector<platform::CanvasRecord>& records =
            fixture_.image_recorder("Image13").records();
        for (std::size_t k = 0; k < records.size(); ++k) {
            const platform::CanvasRecord& r = records[k];
            if (r.operation == "text_out")
                texts_.push_back({r.arguments[0], flip_height - r.arguments[1], r.text,
                                  std::abs(r.font.height)});
            if (r.operation == "line_to" && k > 0 && records[k - 1].operation == "move_to") {
                const std::vector<int>& from = records[k - 1].arguments;
                lines_.push_back({from[0], flip_height - from[1], r.arguments[0],
                                  flip_height - r.arguments[1],
                                  r.pen.style == platform::PenStyle::dot});
            }
        }
    }

    bool has_line(drawn_line line) const {
        return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
    }
    int dotted_lines() const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                              [](const drawn_line& l) { return l.dotted; }));
    }
    const drawn_text* text_at(int x, int y) const {
        for (const drawn_text& t : texts_)
            if (t.x == x && t.y == y) return &t;
        return nullptr;
    }
    // The rows of the area table below the note: label and value, from the top.
    std::vector<std::pair<std::string, std::string>> table_rows() const {
        std::vector<std::pair<std::string, std::string>> rows;
        for (int y = -38; text_at(38, y); y -= 12) {
            const drawn_text* value = text_at(128, y);
            rows.push_back({text_at(38, y)->text, value ? value->text : "(none)"});
        }
        return rows;
    }

    // The texts of the height column, from the top: those standing furthest left above
    // the ground.
    std::vector<drawn_text> height_column() const {
        std::vector<drawn_text> column;
        for (const drawn_text& t : texts_) {
            if (t.y <= 0 || (!column.empty() && t.x > column.front().x)) continue;
            if (!column.empty() && t.x < column.front().x) column.clear();
            column.push_back(t);
        }
        std::sort(column.begin(), column.end(),
                  [](const drawn_text& a, const drawn_text& b) { return a.y > b.y; });
        return column;
    }

    vk_test::OutputFixture fixture_;
    std::vector<drawn_line> lines_;
    std::vector<drawn_text> texts_;
};

TEST_F(WindAreaFigure, TheXFigureShowsTheStoreysTheGableAndTheTable) {
    set_text_height(7);
    set_line_style(2);
    draw(storeys{}, x_figure);

    // Scale 300 / 10.9 model units per metre.
    EXPECT_TRUE(has_line({22, 0, 356, 0, false}));     // the ground
    EXPECT_TRUE(has_line({22, 0, 22, 247, false}));    // the height axis
    EXPECT_TRUE(has_line({82, 50, 282, 50, true}));    // 1.35 m over the first floor
    EXPECT_TRUE(has_line({82, 130, 282, 130, true}));  // and over the second
    EXPECT_EQ(dotted_lines(), 2);
    EXPECT_TRUE(has_line({82, 13, 82, 93, false}));     // the first storey's left side
    EXPECT_TRUE(has_line({82, 173, 182, 247, false}));  // the slopes up to the ridge
    EXPECT_TRUE(has_line({282, 173, 182, 247, false}));
    EXPECT_TRUE(has_line({82, 173, 66, 165, false}));  // the overhangs down to the eaves
    EXPECT_TRUE(has_line({282, 173, 299, 165, false}));

    const drawn_text* storey = text_at(39, 59);
    ASSERT_NE(storey, nullptr);
    EXPECT_EQ(storey->text, "2900");
    EXPECT_EQ(storey->height, 10);
    const drawn_text* note = text_at(22, -6);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, "各階における中央点線は、その階の床面からの高さが1350mmの位置です。");

    const drawn_text* header = text_at(38, -26);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text, "    Ｘ方向見付面積  ( ㎡ ) ( Ｙ方向勾配 4.00/ 10 )");
    EXPECT_EQ(header->height, 12);
    using Rows = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(table_rows(), (Rows{{"　　　　屋根", "  20.000"},
                                  {"　　　　２階上", "  10.000"},
                                  {"　　　　２階下", "   8.000"},
                                  {"　　　　１階", "  12.000"}}));

    // The caller's text height and line style are back.
    EXPECT_EQ(output_ctx.current_pen_font.text_height, 7);
    EXPECT_EQ(output_ctx.current_pen_font.line_style, 2);
}

// A variant of the storeys: the area table's rows, the dotted lines, and the top level's
// upper edge, which ends the storeys under the gable.
struct figure_case {
    const char* name;
    storeys building;
    int direction_flag;
    const char* header;
    std::vector<std::pair<std::string, std::string>> rows;
    int dotted;
    drawn_line top_edge;
};

class WindAreaFigureCases : public WindAreaFigure,
                            public ::testing::WithParamInterface<figure_case> {};

CASE_TEST(WindAreaFigureCases, TableAndOutlines) {
    const figure_case& c = GetParam();
    draw(c.building, c.direction_flag);
    const drawn_text* header = text_at(38, -26);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text, c.header);
    EXPECT_EQ(table_rows(), c.rows);
    EXPECT_EQ(dotted_lines(), c.dotted);
    EXPECT_TRUE(has_line(c.top_edge));
}

const char* const x_header = "    Ｘ方向見付面積  ( ㎡ ) ( Ｙ方向勾配 4.00/ 10 )";

storeys concrete_first_storey() {
    storeys s;
    s.structure_kind = 2;
    return s;
}

storeys one_concrete_storey_below() {
    storeys s;
    s.storey_number_offset = 1;
    return s;
}

storeys with_penthouse() {
    storeys s;
    s.penthouse = 1;
    s.penthouse_height = 2.0f;
    return s;
}

// Three timber storeys over three concrete ones, the penthouse counted as the fourth.
storeys penthouse_as_seventh() {
    storeys s;
    s.kai = 3;
    s.heights = {2.0f, 2.0f, 2.0f};
    s.penthouse = 1;
    s.penthouse_height = 1.5f;
    s.penthouse_as_fourth = 1;
    s.storey_number_offset = 3;
    return s;
}

CASE_TABLE(Storeys, WindAreaFigureCases,
           vk_test::case_list(
               figure_case{"concrete_first_storey",
                           concrete_first_storey(),
                           x_figure,
                           x_header,
                           {{"　　　　屋根", "  20.000"},
                            {"　　　　２階上", "  10.000"},
                            {"　　　　２階下", "   8.000"}},
                           1,
                           {82, 173, 282, 173, false}},
               figure_case{"one_concrete_storey_below",
                           one_concrete_storey_below(),
                           x_figure,
                           x_header,
                           {{"　　　　屋根", "  20.000"},
                            {"　　　　３階上", "  10.000"},
                            {"　　　　３階下", "   8.000"},
                            {"　　　　２階", "  12.000"}},
                           2,
                           {82, 173, 282, 173, false}},
               // The penthouse is 2.0 m high: its top at 8.3 m.
               figure_case{"penthouse",
                           with_penthouse(),
                           x_figure,
                           x_header,
                           {{"　　　　屋根", "  20.000"},
                            {"　　　　PH階上", "  16.000"},
                            {"　　　　PH階下", "   6.000"},
                            {"　　　　２階上", "  10.000"},
                            {"　　　　２階下", "   8.000"},
                            {"　　　　１階", "  12.000"}},
                           3,
                           {82, 228, 282, 228, false}},
               figure_case{"penthouse_as_seventh_storey",
                           penthouse_as_seventh(),
                           x_figure,
                           x_header,
                           {{"　　　　屋根", "  20.000"},
                            {"　　　　７階上", "  16.000"},
                            {"　　　　７階下", "   6.000"},
                            {"　　　　６階上", "  14.000"},
                            {"　　　　６階下", "   9.000"},
                            {"　　　　５階上", "  10.000"},
                            {"　　　　５階下", "   8.000"},
                            {"　　　　４階", "  12.000"}},
                           4,
                           {82, 220, 282, 220, false}},
               // Across Y the walls are 9.1 m wide; the X pitch 2.5 with an overhang of 0.45 m.
               figure_case{"y_figure",
                           storeys{},
                           y_figure,
                           "    Ｙ方向見付面積  ( ㎡ ) ( Ｘ方向勾配 2.50/ 10 )",
                           {{"　　　　屋根", " 120.000"},
                            {"　　　　２階上", " 110.000"},
                            {"　　　　２階下", " 108.000"},
                            {"　　　　１階", " 112.000"}},
                           2,
                           {82, 173, 333, 173, false}}),
           [](const ::testing::TestParamInfo<figure_case>& info) { return info.param.name; });

// Eaves and highest point never entered: the height column holds the first floor's height
// and the storey heights written below the top one, and no length from the ground up to a
// zero eaves height over them; the storeys are scaled into the figure's box, 300 units
// high, by their own top.
TEST_F(WindAreaFigure, WithoutEavesAndHighestPointTheStoreysShowTheirHeightsInTheBox) {
    storeys s;
    s.kai = 3;
    s.heights = {2.9f, 2.9f, 2.9f};
    s.eaves_height = 0.0f;
    s.maximum_height = 0.0f;
    draw(s, x_figure);
    std::vector<std::string> column;
    for (const drawn_text& t : height_column()) column.push_back(t.text);
    EXPECT_EQ(column, (std::vector<std::string>{"2900", "2900", "500"}));
    int highest = 0;
    for (const drawn_line& l : lines_) highest = std::max({highest, l.y1, l.y2});
    EXPECT_LE(highest, 300);
}

// The height column's texts end left of the building and its eaves whatever the scale: a
// building 43.68 m across the wind is drawn at less than half a house's scale.
class WindAreaFigureWidths : public WindAreaFigure, public ::testing::WithParamInterface<double> {};

CASE_TEST(WindAreaFigureWidths, TheHeightColumnEndsLeftOfTheBuilding) {
    storeys s;
    s.span_y = GetParam();
    draw(s, x_figure);
    const std::vector<drawn_text> column = height_column();
    ASSERT_FALSE(column.empty());
    // Half-width digits, each half the text height wide.
    int column_end = 0;
    for (const drawn_text& t : column)
        column_end = std::max(column_end, t.x + static_cast<int>(t.text.size()) * t.height / 2);
    // The height ticks end 6 units left of the column; every line right of them is the
    // building's.
    const int ticks_end = column.front().x - 6;
    int building_left = std::numeric_limits<int>::max();
    for (const drawn_line& l : lines_) {
        const int left = std::min(l.x1, l.x2);
        if (left > ticks_end) building_left = std::min(building_left, left);
    }
    EXPECT_GT(building_left, column_end);
}

CASE_TABLE(Spans, WindAreaFigureWidths, vk_test::case_list(3.64, 21.84),
           [](const ::testing::TestParamInfo<double>& info) {
               return info.param < 10 ? std::string("house") : std::string("wide_building");
           });

TEST_F(WindAreaFigure, InADxfFileTheFigureFillsItsBoxOnTheLayersOfItsParts) {
    build_wind_house(storeys{});
    const vk_test::dxf_readout dxf = vk_test::drawn_in_dxf(
        fixture_,
        [] {
            // DXF coordinates are the model units.
            output_ctx.BAIBAI = 1.0;
            output_ctx.A1BAI = 1.0;
            output_ctx.output_origin = {0, 0};
            output_ctx.page_flip_height = 0;
            output_ctx.dxf_y_base = 0;
            draw_wind_area_figure(x_figure);
        },
        1, -1);
    EXPECT_EQ(dxf.of_kind("AUDIT-ERROR"), Lines{});

    // Scale 12500 / 10.9: the highest point at the box's top.
    EXPECT_TRUE(dxf.has("LINE", dimensions_layer, {917, 0, 917, 10321}));
    EXPECT_TRUE(dxf.has("LINE", dimensions_layer, {917, 0, 14857, 0}));
    EXPECT_TRUE(vk_test::text_top_left_at(
        dxf, dimensions_layer, "各階における中央点線は、その階の床面からの高さが1350mmの位置です。",
        917, -60));
    EXPECT_TRUE(dxf.has("LINE", walls_layer, {3440, 2121, 11788, 2121}, "DOT"));
    EXPECT_TRUE(dxf.has("LINE", walls_layer, {3440, 7224, 11788, 7224}));
    EXPECT_EQ(vk_test::count_text(dxf.texts(values_layer), "7280"), 3);

    // The table: its header and four rows, 120 units apart.
    std::vector<double> tops;
    for (const std::string& line : dxf.of_kind("TEXT", legend_layer)) {
        const std::vector<std::string> f = vk_test::fields(line);
        tops.push_back(vk_test::number(f[4]) + vk_test::number(f[2]));
    }
    std::sort(tops.rbegin(), tops.rend());
    const std::vector<double> expected = {-260, -380, -380, -500, -500, -620, -620, -740, -740};
    ASSERT_EQ(tops.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(tops[k], expected[k], 1e-3) << k;
}

}  // namespace
