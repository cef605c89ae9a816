#include "calc/member_design/roofing_uplift.h"

#include "construction/derivation_lines.h"
#include "model/building_model.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int flat_roof = 0;
constexpr int gable_roof = 1;
constexpr int hip_roof = 2;
constexpr int mono_pitch_roof = 3;
constexpr double no_pitch = 0.0001;       // 寸
constexpr double no_uplift = 0.00001;     // N/m2
constexpr double degrees_per_radian = 57.29577951308232;
constexpr int roofing_name_bytes = 127;

// Zb, ZG and α of the velocity pressure; category Ⅳ is computed as Ⅲ.
struct terrain_values {
    double zb, zg, alpha;
};

terrain_values terrain_of_building() {
    if (vkcom.terrain_category == 4) return {5.0, 450.0, 0.2};
    return {vkcom.wind_zb, vkcom.wind_zg, vkcom.wind_alpha};
}

// The printed terrain category, blank for a category the form does not offer.
const char* terrain_label(int category) {
    static const char* const labels[4] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"};
    return category >= 1 && category <= 4 ? labels[category - 1] : "";
}

double pitch_of(int direction) {
    const storey_heights_area& heights = vkcom.storey_heights;
    return direction == 0 ? heights.roof_pitch_x : heights.roof_pitch_y;
}

double roof_angle(int direction) {
    if (vkcom.storey_heights.roof_shape == flat_roof || pitch_of(direction) <= no_pitch) return 0;
    return std::atan2(pitch_of(direction), 10.0) * degrees_per_radian;
}

double allowable_uplift(int direction) {
    const general_items_area& items = vkcom.general_items;
    return direction == 0 ? items.roofing_uplift_x : items.roofing_uplift_y;
}

std::string roofing_name(int direction) {
    const general_items_area& items = vkcom.general_items;
    return cut_text(direction == 0 ? items.roofing_spec_x : items.roofing_spec_y,
                    roofing_name_bytes);
}

void write_two_empty_lines() {
    put_text_line("");
    put_text_line("");
}

// A direction of a hip roof: its heading, its check and the lines after it.
int write_hip_direction(int direction, const char* heading) {
    write_two_empty_lines();
    put_text_line(heading);
    const int result = print_roofing_uplift(direction);
    write_two_empty_lines();
    return result;
}

// The directions the roof shape checks: X of a flat roof, the first pitched direction of a
// gable or mono-pitch roof, both of a hip roof.
std::vector<int> checked_directions() {
    switch (vkcom.storey_heights.roof_shape) {
    case flat_roof: return {0};
    case gable_roof:
    case mono_pitch_roof:
        for (int direction = 0; direction < 2; ++direction)
            if (pitch_of(direction) > no_pitch) return {direction};
        return {};
    case hip_roof: return {0, 1};
    default: return {};
    }
}

}  // namespace

double peak_external_pressure_coefficient(double angle) {
    if (angle <= 10) return -4.3;
    if (angle < 20) return (angle - 10) * 0.1 * -2.2 - 3.2;
    if (angle < 30) return (angle - 20) * 0.1 * 2.2 - 5.4;
    return -3.2;
}

roofing_uplift_figures roofing_uplift_of(int direction) {
    const storey_heights_area& heights = vkcom.storey_heights;
    roofing_uplift_figures figures{};
    figures.angle = roof_angle(direction);
    figures.mean_height = (heights.maximum_height + heights.eaves_height) * 0.5;
    const terrain_values terrain = terrain_of_building();
    const double height = figures.mean_height <= terrain.zb ? terrain.zb : figures.mean_height;
    figures.er = 1.7 * std::pow(height / terrain.zg, terrain.alpha);
    const double v0 = vkcom.base_wind_speed;
    figures.q = 0.6 * figures.er * figures.er * v0 * v0;
    figures.cpe = peak_external_pressure_coefficient(figures.angle);
    figures.cpi = 0;
    figures.cf = figures.cpe - figures.cpi;
    figures.w = figures.q * figures.cf;
    return figures;
}

int print_roofing_uplift(int direction) {
    const double allowable = allowable_uplift(direction);
    if (allowable < no_uplift) return -1;
    const storey_heights_area& heights = vkcom.storey_heights;
    const roofing_uplift_figures f = roofing_uplift_of(direction);
    const double v0 = vkcom.base_wind_speed;
    const double upward = std::fabs(f.w);
    const bool holds = allowable >= upward;

    write_two_empty_lines();
    put_text_line(platform::format_text(
        "　　屋根勾配 θ ＝ %.1f°　　　風速 Ｖ0 ＝ %.2f m/s　　　　地表面粗度区分　%s\n", f.angle, v0,
        terrain_label(vkcom.terrain_category)));
    put_text_line(platform::format_text(
        "　　建物高さと軒の高さとの平均：Ｈ ＝（%.2f ＋ %.2f）÷ 2 ＝ %.2f m\n",
        static_cast<double>(heights.maximum_height), static_cast<double>(heights.eaves_height),
        f.mean_height));
    put_text_line(platform::format_text("　　速度圧の計算より：Ｅｒ ＝ %.3f\n\n", f.er));
    put_text_line("　　ピーク風力係数 ^Ｃｆの計算（平13建告1458号より）：最も厳しい上向き方向（負）の係数を用いる");
    put_text_line(platform::format_text("　　　　ピーク外圧係数（負）：Ｃｐｅ ＝ %.2f", f.cpe));
    put_text_line(platform::format_text("　　　　ピーク内圧係数 ＝ %.2f", f.cpi));
    put_text_line(platform::format_text("　　　　∴ピーク風力係数：^Ｃｆ ＝ %.2f\n\n", f.cf));
    put_text_line(platform::format_text(
        "　　平均速度圧ｑの計算：ｑ ＝ 0.6 × Ｅｒ^2 × Ｖ0^2 ＝ 0.6 × %.2f^2 × %.2f^2 ＝ %.2f N/m2\n\n",
        f.er, v0, f.q));
    put_text_line("　　軒先部分の屋根葺き材に加わる風力圧Ｗの計算：");
    put_text_line(platform::format_text(
        "　　　　Ｗ ＝ ｑ × ^Ｃｆ ＝ %.2f ×（%.2f）＝ %.2f N/m2（上向きに%.2f N/m2）\n\n", f.q, f.cf, f.w,
        upward));
    put_text_line(platform::format_text("　　%sの短期許容引き上げ荷重：", roofing_name(direction).c_str()));
    put_text_line(platform::format_text("　　　　%.2f N/m2 %s %.2f N/m2   %s", allowable,
                                holds ? "≧" : "＜", upward, holds ? "ＯＫ" : "ＮＧ"));
    return 0;
}

int print_roofing_uplift_check() {
    const std::vector<int> directions = checked_directions();
    if (vkcom.storey_heights.roof_shape != hip_roof)
        return directions.empty() ? 0 : print_roofing_uplift(directions.front());
    const char* const headings[2] = {"・Ｘ方向", "・Ｙ方向"};
    int result = 0;
    for (int direction : directions) result = write_hip_direction(direction, headings[direction]);
    return result;
}

bool roofing_uplift_checked() {
    const std::vector<int> directions = checked_directions();
    return std::any_of(directions.begin(), directions.end(),
                       [](int direction) { return allowable_uplift(direction) >= no_uplift; });
}
