/*
 * Writes the route-2 section in a fixed order: judge, heading, route sentence, then the judgement
 * table if the secondary design flag is set. The results pass through the shared
 * route2_judgement_flags, which judge_route2 settles before print_judgement_table reads them.
 */
#include "report/member_design/route2_table.h"

#include "calc/member_design/drift_judgement.h"
#include "calc/member_design/route2_judgement.h"
#include "model/building_model.h"
#include "output/text_targets.h"
#include "platform/text.h"

namespace {

constexpr int route2_contents_entry = 42;

void print_route_text() {
    const storey_heights_area& heights = vkcom.storey_heights;
    // Both sentences take the eaves height first and the maximum height second, so one argument
    // list serves either format.
    put_text_line(platform::format_text(
        route2_required()
            ? "  ※本物件は軒高さ　%.2fm、最高高さ %.2fm であり、ルート２での計算が必要です"
            : "  ※本物件は軒高さ　%.2fm、最高高さ %.2fm であり、ルート１での計算が可能です",
        static_cast<double>(heights.eaves_height), static_cast<double>(heights.maximum_height)));
}

void print_judgement_table() {
    const char* const rows[3] = {
        "   │ 層間変形角の確認                                     │  %2s  │",
        "   │ 剛性率の確認                                         │  %2s  │",
        "   │ 偏心率の確認                                         │  %2s  │"};
    // Paired with rows by position: entry i must name the flag that row i describes, so the two
    // arrays are reordered together.
    const int flags[3] = {route2_drift_flag, route2_stiffness_flag, route2_eccentricity_flag};
    put_text_line("   ┌───────────────────────────┬───┐");
    put_text_line("   │ ルート２判定表                                       │ 判定 │");
    for (int i = 0; i < 3; ++i) {
        // The rule is drawn before each row, so the first one also closes the header.
        put_text_line("   ├───────────────────────────┼───┤");
        put_text_line(
            platform::format_text(rows[i], route2_symbol(route2_judgement_flags[flags[i]])));
    }
    put_text_line("   └───────────────────────────┴───┘");
    for (int i = 0; i < 3; ++i) put_text_line("    ");
}

}  // namespace

int print_route2_judgement() {
    // Must come before the table, which reads the flags as they stand and judges nothing itself.
    judge_route2();
    put_heading_line("4.1 ルート２判定表    ", route2_contents_entry);
    put_text_line("    ");
    put_text_line("  計算ルート");
    put_text_line("    ");
    print_route_text();
    put_text_line("    ");
    put_text_line("    ");
    if (vkcom.design_policy.secondary_design_flag != 0) print_judgement_table();
    return 0;
}
