/*
 * Builds the top-down storey lists that tables loop over, and writes the page of other checks as
 * one fixed sequence of headings and tables. The lists share one countdown to storey 1 and differ
 * in the penthouse value added to kai. Both writers send their lines to the text target already in
 * force, so a caller selects it first.
 */
#include "results/result_window/page_contents.h"

#include "model/building_model.h"
#include "output/text_targets.h"
#include "report/direct_below_ratio.h"
#include "report/member_design/eccentricity_tables.h"
#include "report/member_design/line_drift_table.h"
#include "report/member_design/roofing_uplift_check.h"
#include "report/member_design/route2_table.h"
#include "report/member_design/storey_drift_tables.h"
#include "report/member_design/uplift_overturning.h"

namespace page_contents {

namespace {

std::vector<int> storeys_down(int top) {
    std::vector<int> storeys;
    for (int s = top; s >= 1; --s) storeys.push_back(s);
    return storeys;
}

}  // namespace

std::vector<int> all_levels() { return storeys_down(vkcom.kai + vkcom.penthouse_as_fourth); }

std::vector<int> levels_with_penthouse() {
    return storeys_down(vkcom.kai + vkcom.penthouse_flag);
}

std::vector<int> without_non_wooden_first(std::vector<int> storeys) {
    // The list runs downwards, so storey 1 can only stand at the back: with a structure kind above
    // 1, {2, 1} becomes {2}, and {1} becomes an empty list.
    if (vkcom.building_shape.structure_kind > 1 && !storeys.empty() && storeys.back() == 1)
        storeys.pop_back();
    return storeys;
}

std::vector<int> wooden_levels() { return without_non_wooden_first(all_levels()); }

void blank() { put_text_line(""); }

void lines(std::initializer_list<const char*> texts) {
    for (const char* text : texts) put_text_line(text);
}

void write_other_checks() {
    print_overturning_check();
    lines({"", "  ", "屋根葺き材等の検討"});
    print_roofing_uplift_check();
    lines({"  ", "  "});
    print_direct_below_ratio();
    lines({"  ", "  ", "  ルート２の計算他"});
    print_route2_judgement();
    for_each_case([] {
        for (int s : wooden_levels()) print_line_drift_table(s);
    });
    print_storey_drift_table(1);
    print_storey_drift_table(2);
    lines({" ", "偏心率の計算"});
    print_eccentricity_table(0, 0);
}

}  // namespace page_contents
