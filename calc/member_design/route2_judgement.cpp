#include "calc/member_design/route2_judgement.h"

#include "calc/decimal_cut.h"
#include "calc/member_design/drift_judgement.h"
#include "calc/member_design/line_drift.h"
#include "calc/member_design/storey_drift.h"
#include "model/building_model.h"
#include "model/storey_ranges.h"
#include "model/storey_result_fields.h"
#include "output/contents_pages.h"
#include "output/text_targets.h"
#include "platform/text.h"

namespace {

constexpr int contents_entry = 42;
constexpr double route2_eccentricity_limit = 0.15;
// Heights above which the building must be checked by route 2 (m).
constexpr double route1_eaves_height = 9.000001;
constexpr double route1_maximum_height = 13.000001;

float eccentricity_ratio_of(storey_result_record& r, int d) {
    return vkcom.general_items.heavy_snow_flag != 0 ? eccentricity_ratio_snow(r, d)
                                                    : eccentricity_ratio_2(r, d);
}

void print_route_text() {
    const storey_heights_area& heights = vkcom.storey_heights;
    const bool route2 = heights.eaves_height > route1_eaves_height ||
                        heights.maximum_height > route1_maximum_height;
    put_text_line(platform::format_text(
        route2 ? "  ※本物件は軒高さ　%.2fm、最高高さ %.2fm であり、ルート２での計算が必要です"
               : "  ※本物件は軒高さ　%.2fm、最高高さ %.2fm であり、ルート１での計算が可能です",
        static_cast<double>(heights.eaves_height), static_cast<double>(heights.maximum_height)));
}

void print_judgement_table() {
    const char* const rows[3] = {
        "   │ 層間変形角の確認                                     │  %2s  │",
        "   │ 剛性率の確認                                         │  %2s  │",
        "   │ 偏心率の確認                                         │  %2s  │"};
    const int flags[3] = {route2_drift_flag, route2_stiffness_flag, route2_eccentricity_flag};
    put_text_line("   ┌───────────────────────────┬───┐");
    put_text_line("   │ ルート２判定表                                       │ 判定 │");
    for (int i = 0; i < 3; ++i) {
        put_text_line("   ├───────────────────────────┼───┤");
        put_text_line(
            platform::format_text(rows[i], route2_symbol(route2_judgement_flags[flags[i]])));
    }
    put_text_line("   └───────────────────────────┴───┘");
    for (int i = 0; i < 3; ++i) put_text_line("    ");
}

}  // namespace

int judge_eccentricity_route2() {
    for (int s : wall_line_storey_range())
        for (int d = 0; d < 2; ++d)
            record_route2_result(route2_eccentricity_flag,
                                 truncate_decimals(eccentricity_ratio_of(vkcom.kcal[s], d), 3) <
                                     route2_eccentricity_limit);
    return 0;
}

int print_route2_judgement() {
    reset_route2_flags();
    judge_eccentricity_route2();
    for (int s : wall_line_storey_range()) check_line_storey_drift(s + 1, 0);
    calc_storey_drift(2);
    put_text_line("4.1 ルート２判定表    ");
    record_contents_page(contents_entry);
    put_text_line("    ");
    put_text_line("  計算ルート");
    put_text_line("    ");
    print_route_text();
    put_text_line("    ");
    put_text_line("    ");
    if (vkcom.design_policy.secondary_design_flag != 0) print_judgement_table();
    return 0;
}
