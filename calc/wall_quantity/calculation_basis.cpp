#include "calc/wall_quantity/calculation_basis.h"

#include "calc/calc_logs.h"
#include "calc/storey_ranges.h"
#include "model/building_model.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The standard shear coefficient the law asks on soft ground (Order Art. 88).
constexpr double soft_ground_least_shear_coefficient = 0.3;
// The velocity pressure may be reduced to one half at most (Order Art. 87), percent.
constexpr double least_velocity_pressure_percent = 50.0;
// The deepest vertical snow depth any snow area has lies well below this, cm.
constexpr double deepest_snow = 1000.0;
// No coordinate of a building lies farther from the grid origin than this, mm. The
// projected areas scan the building millimetre by millimetre.
constexpr double farthest_coordinate = 1000000.0;

bool is_zero(double value) { return std::fabs(value) <= 0.00001; }

bool within(double value, double low, double high) {
    return std::isfinite(value) && value >= low && value <= high;
}

bool is_usable_point(const model_point& p) {
    return within(p.x, -farthest_coordinate, farthest_coordinate) &&
           within(p.y, -farthest_coordinate, farthest_coordinate) &&
           within(p.z, -farthest_coordinate, farthest_coordinate);
}

void check_seismic_and_wind_basis() {
    const double shear = vkcom.effective_shear_coefficient;
    const double pressure = vkcom.effective_velocity_pressure_reduction;
    if (is_zero(shear))
        append_warning_message("入力エラー   せん断力係数Ｃ０が０です。一般事項を入力して下さい。");
    else if (vkcom.general_items.soft_ground_flag != 0 &&
             shear < soft_ground_least_shear_coefficient)
        append_warning_message(
            "入力警告   軟弱地盤地域のせん断力係数Ｃ０が０．３未満です。");
    if (is_zero(pressure))
        append_warning_message("入力エラー   速度圧の低減値が０です。一般事項を入力して下さい。");
    else if (pressure < least_velocity_pressure_percent)
        append_warning_message("入力警告   速度圧の低減値が５０％未満です。");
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

int check_calculation_basis() {
    check_seismic_and_wind_basis();
    const bool usable = terrain_and_snow_usable();
    const bool grid = grid_usable();
    const bool roof = roof_usable();
    return usable && grid && roof ? 0 : -1;
}
