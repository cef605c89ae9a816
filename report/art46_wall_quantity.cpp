#include "report/art46_wall_quantity.h"

#include "calc/load_transfer/located_message.h"
#include "calc/member_nodes.h"
#include "calc/wall_quantity/required_wall_quantities.h"
#include "calc/wall_strengths.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/storey_ranges.h"
#include "model/storey_result_fields.h"
#include "output/contents_pages.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

float existing_wall_quantity[2][4];
float wind_required_wall_length[2][4];

float wall_length_along(int storey, const bearing_wall_record& wall, int along) {
    const node_record* start = grid_node(storey, wall.start_x - 1, wall.start_y - 1);
    const node_record* end = grid_node(storey, wall.end_x - 1, wall.end_y - 1);
    if (start == nullptr || end == nullptr) return 0;
    const float dx = static_cast<float>(end->za[0]) - static_cast<float>(start->za[0]);
    const float dy = static_cast<float>(end->za[1]) - static_cast<float>(start->za[1]);
    const float length = std::sqrt(dx * dx + dy * dy) * 0.001f;
    float share = std::fabs(along == 0 ? dx : dy) * 0.001f;
    if (length > 0.00001f) share = share * share / length;
    return share;
}

namespace {

constexpr int quantity_storeys = 4;
constexpr float largest_counted_multiplier = 5.0f;
constexpr int simple_route = 0;

// Σ multiplier × counted length of the walls the storey's node grid registers under
// direction `registered`, measured along direction `along`.
float wall_quantity(int storey, int registered, int along) {
    float sum = 0;
    const int rows = std::min(vkcom.spnmax[1], node_grid_size);
    const int columns = std::min(vkcom.spnmax[0], node_grid_size);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const bearing_wall_record* wall =
                live_bearing_wall(storey, vkcom.htbl[storey][y][x].tw[registered]);
            if (wall == nullptr || wall->bai <= 0.00001f) continue;
            sum += wall_length_along(storey, *wall, along) *
                   std::min(wall->bai, largest_counted_multiplier);
        }
    return sum;
}

int timber_storeys() {
    return std::clamp(vkcom.kai, 0, storey_slot_count - 1);
}

void sum_existing_quantities() {
    for (int s = 0; s < quantity_storeys; ++s)
        for (int d = 0; d < 2; ++d) existing_wall_quantity[d][s] = 0;
    for (int s = 0; s < timber_storeys(); ++s)
        for (int d = 0; d < 2; ++d) {
            existing_wall_quantity[d][s] += wall_quantity(s, d, d);
            existing_wall_quantity[1 - d][s] += wall_quantity(s, d, 1 - d);
        }
}

// ΣAw above each storey (m2), by direction and storey index.
struct projected_areas {
    double sums[2][work_storeys] = {};

    projected_areas() { cumulative_projected_areas(sums); }
    double cumulative(int d, int storey) const { return sums[d][storey]; }
    // Aw: the storey's own share, its upper part and the part above it.
    double own(int d, int storey) const {
        const double above = storey + 1 < work_storeys ? sums[d][storey + 1] : 0.0;
        return sums[d][storey] - above;
    }
};

void compute_wind_requirements() {
    const projected_areas areas;
    for (int d = 0; d < 2; ++d)
        for (int s = 0; s < quantity_storeys; ++s)
            wind_required_wall_length[d][s] = static_cast<float>(
                areas.cumulative(d, s) * vkcom.general_items.wind_wall_length_per_area);
}

// Ld over Ln, or -1 when nothing is required.
float quantity_ratio(float existing, float required) {
    return required == 0 ? -1.0f : existing / required;
}

// Ld over Ln as table 2.2.3 prints it: 0 when nothing is required.
float printed_ratio(float existing, float required) {
    return required == 0 ? 0.0f : existing / required;
}

void line(const std::string& text) {
    put_text_line(text);
}

void log_shortfalls(int storey) {
    const float seismic = required_quake_length(vkcom.kcal[storey]);
    const struct {
        float ratio;
        const char* text;
    } checks[] = {
        {quantity_ratio(existing_wall_quantity[0][storey], wind_required_wall_length[0][storey]),
         "Ｘ方向の風圧力に対する壁量が不足しています。(令46条)"},
        {quantity_ratio(existing_wall_quantity[1][storey], wind_required_wall_length[1][storey]),
         "Ｙ方向の風圧力に対する壁量が不足しています。(令46条)"},
        {quantity_ratio(existing_wall_quantity[0][storey], seismic),
         "Ｘ方向の地震力に対する壁量が不足しています。(令46条)"},
        {quantity_ratio(existing_wall_quantity[1][storey], seismic),
         "Ｙ方向の地震力に対する壁量が不足しています。(令46条)"},
    };
    for (const auto& check : checks)
        if (check.ratio >= 0 && check.ratio < 1)
            write_located_message(located_at_storey, storey, 0, 0, 0, 0, "計算エラー", check.text);
}

void wind_requirement_block(int d, const projected_areas& areas) {
    line(d == 0 ? " Ｘ方向の壁長" : " Ｙ方向の壁長");
    line(" ┌──┬───────┬───────┬───────┬───────┬───────┐");
    line(" │ 階 │ 各階見付面積 │              │   必要壁長(m)│  床面積 (㎡) │単位壁長(m/㎡)│");
    line(platform::format_text(
        " │    │   Ａw (㎡)   │   ΣAw (㎡)  │ ΣAw × %4.2f │              │  （風圧時）  │",
        vkcom.general_items.wind_wall_length_per_area));
    for (int s : building_storey_range()) {
        storey_result_record& r = vkcom.kcal[s];
        line(" ├──┼───────┼───────┼───────┼───────┼───────┤");
        line(platform::format_text(
            " │  %d │    %8.2f  │    %8.2f  │    %8.2f  │    %8.2f  │    %8.3f  │",
            report_storey_number(s), areas.own(d, s), areas.cumulative(d, s),
            wind_required_wall_length[d][s], floor_area(r), wind_unit_wall_length(r, d)));
    }
    line(" └──┴───────┴───────┴───────┴───────┴───────┘");
}

void ratio_group(int storey) {
    const float ldx = existing_wall_quantity[0][storey];
    const float ldy = existing_wall_quantity[1][storey];
    const float lnwx = wind_required_wall_length[0][storey];
    const float lnwy = wind_required_wall_length[1][storey];
    const float lns = required_quake_length(vkcom.kcal[storey]);
    const char* const value_line =
        " │    │ %s │%8.2f│        │%8.2f│        │%8.2f│        │%8.2f│        │";
    line(platform::format_text(value_line, "Ld", ldx, ldy, ldx, ldy));
    line(platform::format_text(" │  %d ├──┼────┤%8.2f├────┤%8.2f├────┤%8.2f├────┤%8.2f│",
                               report_storey_number(storey), printed_ratio(ldx, lnwx),
                               printed_ratio(ldy, lnwy), printed_ratio(ldx, lns),
                               printed_ratio(ldy, lns)));
    line(platform::format_text(value_line, "Ln", lnwx, lnwy, lns, lns));
}

}  // namespace

int compute_wall_quantities() {
    {
        const wall_strengths_scope simple_strengths(simple_route);
        sum_existing_quantities();
    }
    compute_wind_requirements();
    return 0;
}

int check_art46_wall_quantity() {
    compute_wall_quantities();
    for (int storey : building_storey_range()) log_shortfalls(storey);
    return 0;
}

int print_seismic_required_wall_length() {
    line("2.2   令46条に定める壁量の算定");
    record_contents_page(9);
    line("2.2.1   地震力に対する必要壁長の表");
    record_contents_page(10);
    line(vkcom.storey_heights.heavy_roof_flag == 0 ? " 軽い屋根として設計" : " 重い屋根として設計");
    line(" ┌──┬───────┬───────┬───────┐");
    line(" │ 階 │  床面積 (㎡) │単位壁長(m/㎡)│ 必要壁長 (m) │");
    for (int s : building_storey_range()) {
        storey_result_record& r = vkcom.kcal[s];
        line(" ├──┼───────┼───────┼───────┤");
        line(platform::format_text(" │  %d │   %8.2f   │   %8.3f   │   %8.2f   │",
                                   report_storey_number(s), floor_area(r), art46_ratio(r),
                                   required_quake_length(r)));
    }
    line(" └──┴───────┴───────┴───────┘");
    return 0;
}

int print_wind_required_wall_length() {
    line("2.2.2   風圧力に対するＬｎ の表");
    record_contents_page(11);
    const projected_areas areas;
    for (int d = 0; d < 2; ++d) wind_requirement_block(d, areas);
    return 0;
}

int print_wall_quantity_ratio_table() {
    line("2.2.3   Ｌｄ ／Ｌｎ の比率の表   ( 存在壁量／必要壁量 ) ");
    record_contents_page(12);
    line(" ┌─────┬───────────────────┬───────────────────┐");
    line(
        " │          │          風 力 に 対 し て           │         地 震 力 に 対 し て         "
        "│");
    line(" │          ├─────────┬─────────┼─────────┬─────────┤");
    line(
        " │          │      Ｘ 方向     │      Ｙ 方向     │      Ｘ 方向     │      Ｙ 方向     "
        "│");
    line(" │          ├────┬────┼────┬────┼────┬────┼────┬────┤");
    line(" │ 階       │ 壁長(m)│  Ld/Ln │ 壁長(m)│  Ld/Ln │ 壁長(m)│  Ld/Ln │ 壁長(m)│  Ld/Ln │");
    line(" ├──┬──┼────┼────┼────┼────┼────┼────┼────┼────┤");
    const std::vector<int> storeys = building_storey_range();
    for (size_t i = 0; i < storeys.size(); ++i) {
        ratio_group(storeys[i]);
        if (i + 1 < storeys.size()) line(" ├──┼──┼────┼────┼────┼────┼────┼────┼────┼────┤");
    }
    line(" └──┴──┴────┴────┴────┴────┴────┴────┴────┴────┘");
    line(
        "  "
        "※各階各方向の存在壁量(Ld)の集計は、壁倍率5.0を超える壁は令46条の規定により5.0として計算");
    // 2.1 sums the walls with the multipliers of the allowable strengths, which may differ.
    line("  ※Ldは令46条の壁倍率による存在壁量（2.1の有効壁長Ｌｄは許容耐力の算定に用いる壁倍率による）");
    return 0;
}
