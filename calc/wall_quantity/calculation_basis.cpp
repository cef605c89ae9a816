#include "calc/wall_quantity/calculation_basis.h"

#include "calc/load_transfer/located_message.h"
#include "model/building_model.h"
#include "model/building_value_ranges.h"
#include "model/no_number_lines.h"
#include "model/storey_ranges.h"
#include "output/calc_logs.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// The standard shear coefficient the law asks on soft ground (Order Art. 88).
constexpr double soft_ground_least_shear_coefficient = 0.3;
// The velocity pressure may be reduced to one half at most (Order Art. 87), percent.
constexpr double least_velocity_pressure_percent = 50.0;
// Snow weighs less than water: 98 N/m2 per cm of depth; snow grade 2 raises the heavy-snow
// unit weight by 1.2.
constexpr double heaviest_snow_unit_weight = 100.0;
constexpr double snow_grade_raise = 1.2;
// No coordinate of a building lies farther from the grid origin than its grid's nodes may,
// mm. The projected areas scan the building millimetre by millimetre.
constexpr double farthest_coordinate = farthest_grid_coordinate;

bool is_zero(double value) { return std::fabs(value) <= 0.00001; }

bool within(double value, double low, double high) {
    return std::isfinite(value) && value >= low && value <= high;
}

bool is_usable_point(const model_point& p) {
    return within(p.x, -farthest_coordinate, farthest_coordinate) &&
           within(p.y, -farthest_coordinate, farthest_coordinate) &&
           within(p.z, -farthest_coordinate, farthest_coordinate);
}

bool is_number(double value) { return std::isfinite(value); }

// A value that is no number is refused by general_values_usable, and not warned of here.
// A shear coefficient or a velocity-pressure reduction of 0 would leave the building
// without seismic or wind force: the run cannot go on; false then.
bool seismic_and_wind_basis_usable() {
    const double shear = vkcom.effective_shear_coefficient;
    const double pressure = vkcom.effective_velocity_pressure_reduction;
    if (is_zero(shear))
        append_warning_message("入力エラー   せん断力係数Ｃ０が０です。一般事項を入力して下さい。");
    else if (vkcom.general_items.soft_ground_flag != 0 && is_number(shear) &&
             shear < soft_ground_least_shear_coefficient)
        append_warning_message(
            "入力警告   軟弱地盤地域のせん断力係数Ｃ０が０．３未満です。");
    if (is_zero(pressure))
        append_warning_message("入力エラー   速度圧の低減値が０です。一般事項を入力して下さい。");
    else if (is_number(pressure) && pressure < least_velocity_pressure_percent)
        append_warning_message("入力警告   速度圧の低減値が５０％未満です。");
    return !is_zero(shear) && !is_zero(pressure);
}

// A value the text input takes in a box, the box's name, and whether the run can take it.
struct box_value {
    bool usable;
    const char* name;
};

void name_unusable_box(const std::string& name) {
    append_warning_message(platform::format_text("入力エラー   %sの値が不正です。", name.c_str()));
}

// Names every box whose value the run cannot take; true when there is none.
bool boxes_usable(const std::vector<box_value>& boxes) {
    bool usable = true;
    for (const box_value& box : boxes) {
        if (box.usable) continue;
        name_unusable_box(box.name);
        usable = false;
    }
    return usable;
}

// Scopes of project_numbers_read_once alive, and what the first check within them found.
int read_once_depth = 0;
std::optional<std::vector<no_number_line>> lines_read_once;

std::vector<no_number_line> project_lines_with_no_number() {
    if (read_once_depth == 0) return input_lines_with_no_number();
    if (!lines_read_once) lines_read_once = input_lines_with_no_number();
    return *lines_read_once;
}

// Every number the calculation reads from the project, in every table and line, must be
// one: a value that is no number is named by the section and the line the file holds it
// in, so that nothing is worked out on the 0 or the infinity it would stand for.
bool project_numbers_usable() {
    const std::vector<no_number_line> lines = project_lines_with_no_number();
    for (const no_number_line& at : lines)
        name_unusable_box(platform::format_text("%s %d行目", section_title(at.entry).c_str(), at.line));
    return lines.empty();
}

bool is_share(double percent) { return within(percent, 0.0, 100.0); }

// The snow boxes the general items page enables for the snow considered: the unit weight,
// the short-term share and the roof's factor, in a heavy-snow area also the long-term,
// seismic and combination shares (per cent of the snow load, at most all of it). The
// heavy-snow unit weight is checked as entered and as raised by the snow grade.
std::vector<box_value> snow_boxes() {
    const general_items_area& items = vkcom.general_items;
    const box_value roof_factor{is_number(items.snow_slope_factor), "積雪の屋根勾配による低減値"};
    if (items.heavy_snow_flag == 0)
        return {{within(vkcom.snow_unit_weight, 0.0, heaviest_snow_unit_weight), "雪単位荷重"},
                {is_share(vkcom.short_term_snow_reduction), "短期積雪の低減値"},
                roof_factor};
    return {{within(vkcom.heavy_snow_unit_weight, 0.0, heaviest_snow_unit_weight) &&
                 within(vkcom.effective_heavy_snow_unit_weight, 0.0,
                        heaviest_snow_unit_weight * snow_grade_raise),
             "雪単位荷重"},
            {is_share(vkcom.short_term_snow_reduction), "短期積雪の低減値"},
            {is_share(items.long_term_snow_reduction), "長期積雪の低減値"},
            {is_share(items.seismic_snow_reduction), "地震時積雪の低減値"},
            {is_share(vkcom.seismic_combination_snow_reduction), "短期(地震)組合せ長期の低減値"},
            {is_share(vkcom.wind_combination_snow_reduction), "短期(風)組合せ長期の低減値"},
            roof_factor};
}

bool snow_values_usable() {
    const general_items_area& items = vkcom.general_items;
    if (items.heavy_snow_flag == 0 && items.snow_load_flag == 0) return true;
    return boxes_usable(snow_boxes());
}

// Values read from the project that no building can have.
bool terrain_and_snow_usable() {
    bool usable = true;
    const auto refuse = [&usable](const char* text) {
        append_warning_message(text);
        usable = false;
    };
    // The terrain values enter the velocity pressure of the 2000 notice only.
    if (vkcom.revised_wind_flag != 0) {
        if (!within(vkcom.wind_zg, 0.00001, HUGE_VAL)) refuse("入力エラー   ＺＧの値が不正です。");
        if (!within(vkcom.wind_zb, 0.0, HUGE_VAL)) refuse("入力エラー   Ｚｂの値が不正です。");
        if (!within(vkcom.wind_alpha, 0.0, HUGE_VAL)) refuse("入力エラー   αの値が不正です。");
    }
    if (!within(vkcom.general_items.max_snow_depth, 0.0, deepest_snow))
        refuse("入力エラー   垂直積雪量の値が不正です。");
    if (!snow_values_usable()) usable = false;
    return usable;
}

// The ground, the seismic and wind factors, the roof's form and its roofing's hold must be
// numbers: a file may hold "nan" or "inf" where a box shows none. The shear coefficient and
// the velocity-pressure reduction are checked as the grades have raised them for the run.
bool general_values_usable() {
    const general_items_area& items = vkcom.general_items;
    const storey_heights_area& heights = vkcom.storey_heights;
    return boxes_usable(
        {{is_number(items.ground_bearing_capacity), "地盤"},
         {is_number(items.embedment_depth), "根入れ"},
         // A negative coefficient would turn every storey shear against the seismic force.
         {within(vkcom.effective_shear_coefficient, 0.0, HUGE_VAL), "せん断力係数"},
         {is_number(items.seismic_zone_factor), "地震地域係数"},
         {is_number(vkcom.effective_velocity_pressure_reduction), "速度圧の低減値"},
         {is_number(items.wind_wall_length_per_area), "風圧時単位面積必要壁量"},
         {is_number(heights.eaves_projection_x), "軒出(Ｘ方向)"},
         {is_number(heights.eaves_projection_y), "軒出(Ｙ方向)"},
         {is_number(heights.roof_pitch_x), "屋根勾配(Ｘ方向)"},
         {is_number(heights.roof_pitch_y), "屋根勾配(Ｙ方向)"},
         {is_number(items.roofing_uplift_x), "短期許容引き上げ荷重(X方向)"},
         {is_number(items.roofing_uplift_y), "短期許容引き上げ荷重(Y方向)"}});
}

// The heights must be numbers, the first-floor height included, which may be 0 or below the
// ground: the levels of the grid and the heights of the wind rest on them. A storey's
// height is named at its storey.
bool heights_usable() {
    const storey_heights_area& heights = vkcom.storey_heights;
    bool usable = boxes_usable(
        {{is_number(heights.first_floor_height), "１階床高さ"},
         {is_number(heights.maximum_height), "最高高さ"},
         {is_number(heights.eaves_height), "軒高さ"},
         {is_number(heights.storey_height_difference), "階高差"},
         {vkcom.penthouse_flag == 0 || is_number(heights.penthouse_storey_height), "PH階階高"}});
    for (int storey = 0; storey < std::clamp(vkcom.kai, 0, 3); ++storey) {
        if (is_number(heights.storey_height[storey])) continue;
        write_located_message(located_at_storey, storey, 0, 0, 0, 0, "入力エラー",
                              "階高の値が不正です。");
        usable = false;
    }
    return usable;
}

bool grid_usable() {
    const int columns = std::clamp(vkcom.spnmax[0], 0, max_grid_lines);
    const int rows = std::clamp(vkcom.spnmax[1], 0, max_grid_lines);
    for (int storey = 0; storey < calc_storey_count(); ++storey)
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                const double* at = vkcom.htbl[storey][row][column].za;
                if (!is_usable_point({at[0], at[1], at[2]})) {
                    append_warning_message(platform::format_text(
                        "入力エラー   階[ %d ]   通り芯の座標が不正です。", storey + 1));
                    return false;
                }
            }
    return true;
}

// Every coordinate the calculation reads from one roof storey.
bool roof_storey_usable(const roof_storey& roof) {
    const auto count = [](int32_t stored, int capacity) { return std::clamp<int>(stored, 0, capacity); };
    for (int i = 0; i < count(roof.plane_count, roof_plane_capacity); ++i)
        for (int v = 0; v < plane_vertex_count(roof.planes[i]); ++v)
            if (!is_usable_point(plane_vertex(roof.planes[i], v))) return false;
    for (int i = 0; i < count(roof.load_polygon_count, roof_item_capacity); ++i)
        for (int v = 0; v < polygon_vertex_count(roof.load_polygons[i]); ++v)
            if (!is_usable_point(polygon_vertex(roof.load_polygons[i], v))) return false;
    for (int i = 0; i < count(roof.beam_count, roof_item_capacity); ++i)
        if (!is_usable_point(beam_start(roof.beams[i])) || !is_usable_point(beam_end(roof.beams[i])))
            return false;
    for (int i = 0; i < count(roof.strut_count, roof_item_capacity); ++i)
        if (!is_usable_point(strut_position(roof.struts[i]))) return false;
    for (int i = 0; i < count(roof.support_count, roof_item_capacity); ++i)
        if (!is_usable_point(support_start(roof.support_lines[i])) ||
            !is_usable_point(support_end(roof.support_lines[i])))
            return false;
    return true;
}

bool roof_usable() {
    for (int level = 0; level < roof_storey_count; ++level)
        if (!roof_storey_usable(vkcom.roof_model[level])) {
            append_warning_message(platform::format_text(
                "入力エラー   階[ %d ]   屋根データの座標が不正です。", level));
            return false;
        }
    return true;
}

}  // namespace

project_numbers_read_once::project_numbers_read_once() { ++read_once_depth; }

project_numbers_read_once::~project_numbers_read_once() {
    if (--read_once_depth == 0) lines_read_once.reset();
}

int check_calculation_basis() {
    const bool seismic_and_wind = seismic_and_wind_basis_usable();
    const bool general = general_values_usable();
    const bool usable = terrain_and_snow_usable();
    // The grid's coordinates follow from the heights: they are not named again.
    const bool grid = heights_usable() && grid_usable();
    const bool roof = roof_usable();
    const bool numbers = project_numbers_usable();
    return seismic_and_wind && numbers && general && usable && grid && roof ? 0 : -1;
}
