/*
 * Finds where the load-deformation curves of a storey and direction are incomplete, and words the
 * reason for the report. The element records are gathered by make-up, and the result is joined
 * with the count of walls without make-up into one text; an empty text means that no wall lacks a
 * curve. That text and the stored curve results together decide which storeys have no usable
 * stiffness, and the notes are built from that list. Nothing is cached, so the element records and
 * curve results must be built before any of these calls.
 */
#include "diagnosis/missing_curves.h"

#include "diagnosis/curve_evaluation.h"
#include "diagnosis/curve_tables.h"
#include "diagnosis/storey_stiffness.h"
#include "diagnosis/storey_table_rows.h"
#include "diagnosis/wall_elements.h"
#include "output/report_frame.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr float least_held_strength = 0.00001f;  // kN

// A curve whose loads are all zero counts as none, just like a null pointer.
bool gives_curve(int kind, int number) {
    const float* curve = capacity_skeleton_curve(kind, number);
    return curve != nullptr && std::any_of(curve, curve + curve_points,
                                           [](float load) { return std::fabs(load) > 0.0f; });
}

std::string numbers_text(const std::vector<int>& numbers) {
    std::string text;
    for (int number : numbers) {
        if (!text.empty()) text += ",";
        text += std::to_string(number);
    }
    return text;
}

}  // namespace

std::vector<int> make_ups_without_curve(int storey, int direction) {
    // Per make-up: whether any of its entries gives a curve, and whether one it names gives
    // none.
    struct make_up_curves {
        bool some_curve = false;
        bool named_without_curve = false;
    };
    std::map<int, make_up_curves> make_ups;
    for (const element_record& element : element_records[storey][direction]) {
        if (element.make_up_number < 1) continue;  // an element of no wall of the plan
        // The lookup creates the entry with both flags false, so a make-up is listed even if none
        // of its elements names a specification.
        make_up_curves& found = make_ups[element.make_up_number];
        // An element without curve and with specification number 0 sets no flag: beside one that
        // gives a curve it does not put the make-up on the list, whereas a named one without curve
        // does.
        if (gives_curve(element.element_kind, element.spec_number))
            found.some_curve = true;
        else if (element.spec_number > 0)
            found.named_without_curve = true;
    }
    std::vector<int> numbers;
    // The map runs in ascending key order, which gives the ascending numbers the header promises.
    for (const auto& [number, found] : make_ups)
        if (!found.some_curve || found.named_without_curve) numbers.push_back(number);
    return numbers;
}

bool held_strength_unevaluated(int storey, int direction) {
    // A skipped storey answers false before its curve result is looked at.
    return !curve_storey_skipped(storey) &&
           !curve_has_strength(storey_curve_results[storey][direction]);
}

std::string walls_without_curve_text(int storey, int direction) {
    std::string text;
    const std::vector<int> make_ups = make_ups_without_curve(storey, direction);
    if (!make_ups.empty()) text = "荷重変形曲線のない壁仕様（No." + numbers_text(make_ups) + "）";
    if (walls_without_make_up[storey][direction] > 0) {
        if (!text.empty()) text += "と";
        text += "壁仕様のない耐力壁";
    }
    return text;
}

std::string shown_or_blank(bool shown, const std::string& text) {
    // Counts one blank per byte, so the width is kept for single-byte figures.
    return shown ? text : std::string(text.size(), ' ');
}

bool curve_without_stiffness(int storey, int direction) {
    return held_strength_unevaluated(storey, direction) &&
           walls_without_curve_text(storey, direction).empty() &&
           storey_curve_results[storey][direction].pmax > least_held_strength;
}

std::string unevaluated_reason(int storey, int direction) {
    // Must come before the wall text, which is empty in this case and would end as "耐力壁なし". That
    // last answer is also what a storey with nothing amiss would get, so ask only for storeys
    // found wanting.
    if (curve_without_stiffness(storey, direction)) return "剛性の求まらない荷重変形曲線";
    const std::string walls = walls_without_curve_text(storey, direction);
    return walls.empty() ? "耐力壁なし" : walls;
}

std::vector<int> storeys_without_stiffness(int direction) {
    const std::vector<int> timber =
        printed_storeys(curve_storey_levels(), non_timber_first_storey());
    // A storey compared with none but itself has the ratio 1 whatever its stiffness.
    const bool compared = timber.size() > 1 || non_timber_first_storey_counted();
    std::vector<int> storeys;
    // An unevaluated storey is always listed; one with a usable curve but some walls left out is
    // listed only when storeys are compared.
    for (int s : timber)
        if (held_strength_unevaluated(s, direction) ||
            (compared && !walls_without_curve_text(s, direction).empty()))
            storeys.push_back(s);
    return storeys;
}

std::vector<std::string> stiffness_ratio_notes(int direction) {
    std::vector<std::string> notes;
    for (int s : storeys_without_stiffness(direction))
        notes.push_back(platform::format_text(
            "  ※%2d階 %s：%sのため各階の剛性率を算定できません", report_storey_number(s),
            direction_label(direction, true).c_str(), unevaluated_reason(s, direction).c_str()));
    return notes;
}

std::string unknown_stiffness_ratio_reason(int direction) {
    const std::vector<int> storeys = storeys_without_stiffness(direction);
    std::vector<int> numbers;  // from the lowest up
    // The list runs from the top down, so it is walked backwards to give "2,3". An empty list
    // would leave the text without a number; callers check for that first.
    for (auto s = storeys.rbegin(); s != storeys.rend(); ++s)
        numbers.push_back(report_storey_number(*s));
    return numbers_text(numbers) + "階の剛性が求まらず剛性率が不明";
}
