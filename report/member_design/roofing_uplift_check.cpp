/*
 * Lays out the roofing wind-uplift figures as text, from slope and wind speed to the comparison
 * with the allowable load. print_roofing_uplift_check picks the directions: a roof not checked by
 * direction gets the first one without a heading, otherwise each goes through write_hip_direction.
 * print_roofing_uplift takes finished figures from roofing_uplift_of and derives just the
 * magnitude of the wind pressure.
 */
#include "report/member_design/roofing_uplift_check.h"

#include "calc/member_design/roofing_uplift.h"
#include "model/building_model.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <cmath>
#include <vector>

namespace {

// The printed terrain category, blank for a category the form does not offer.
const char* terrain_label(int category) {
    static const char* const labels[4] = {"Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ"};
    return category >= 1 && category <= 4 ? labels[category - 1] : "";
}

void write_two_empty_lines() {
    put_text_line("");
    put_text_line("");
}

// A direction of a hip roof: its heading, its check and the lines after it.
int write_hip_direction(int direction, const char* heading) {
    // These blank lines and the heading go out before the check runs, so they stay on the page
    // even when print_roofing_uplift returns -1.
    write_two_empty_lines();
    put_text_line(heading);
    const int result = print_roofing_uplift(direction);
    write_two_empty_lines();
    return result;
}

}  // namespace

int print_roofing_uplift(int direction) {
    if (!roofing_uplift_has_allowable(direction)) return -1;
    const storey_heights_area& heights = vkcom.storey_heights;
    const roofing_uplift_figures f = roofing_uplift_of(direction);
    // The pressure keeps its sign in the W formula, while the upward load is shown as a magnitude:
    // -1200.00 is printed as 1200.00 upward.
    const double upward = std::fabs(f.w);

    write_two_empty_lines();
    put_text_line(platform::format_text(
        "　　屋根勾配 θ ＝ %.1f°　　　風速 Ｖ0 ＝ %.2f m/s　　　　地表面粗度区分　%s\n", f.angle, f.v0,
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
        f.er, f.v0, f.q));
    put_text_line("　　軒先部分の屋根葺き材に加わる風力圧Ｗの計算：");
    put_text_line(platform::format_text(
        "　　　　Ｗ ＝ ｑ × ^Ｃｆ ＝ %.2f ×（%.2f）＝ %.2f N/m2（上向きに%.2f N/m2）\n\n", f.q, f.cf, f.w,
        upward));
    put_text_line(platform::format_text("　　%sの短期許容引き上げ荷重：", roofing_name_of(direction).c_str()));
    // Comparison sign and verdict both follow f.holds, so they agree with each other even when
    // rounding to two decimals makes the two loads look equal.
    put_text_line(platform::format_text("　　　　%.2f N/m2 %s %.2f N/m2   %s", f.allowable,
                                f.holds ? "≧" : "＜", upward, f.holds ? "ＯＫ" : "ＮＧ"));
    return 0;
}

int print_roofing_uplift_check() {
    const std::vector<int> directions = roofing_uplift_directions();
    if (!roofing_uplift_by_direction())
        return directions.empty() ? 0 : print_roofing_uplift(directions.front());
    const char* const headings[2] = {"・Ｘ方向", "・Ｙ方向"};
    int result = 0;
    // The direction is also the index into headings, so the list may hold only 0 and 1.
    for (int direction : directions) result = write_hip_direction(direction, headings[direction]);
    return result;
}
