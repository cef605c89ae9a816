#include "diagnosis/missing_curves.h"

#include "diagnosis/curve_tables.h"
#include "diagnosis/wall_elements.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr float least_held_strength = 0.00001f;  // kN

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
        make_up_curves& found = make_ups[element.make_up_number];
        if (gives_curve(element.element_kind, element.spec_number))
            found.some_curve = true;
        else if (element.spec_number > 0)
            found.named_without_curve = true;
    }
    std::vector<int> numbers;
    for (const auto& [number, found] : make_ups)
        if (!found.some_curve || found.named_without_curve) numbers.push_back(number);
    return numbers;
}

bool held_strength_unevaluated(int storey, int direction) {
    return storey_curve_results[storey][direction].pu <= least_held_strength &&
           !walls_without_curve_text(storey, direction).empty();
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
