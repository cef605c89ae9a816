// Selector rules of the result window's storey and beam-level selectors.
#include "results/result_window/selector_rules.h"

#include "model/building_model.h"
#include "platform/buttons.h"

namespace {

// Kinds 0 and 1 count as timber. A higher kind rules out only storey 1 and beam level 0; the upper
// storeys stay timber.
bool first_storey_is_timber() { return vkcom.building_shape.structure_kind <= 1; }

// Storey n (1-3) exists and carries timber members.
bool timber_storey(int n) { return n <= vkcom.kai && (n > 1 || first_storey_is_timber()); }

// The item of the lowest timber storey when the items run "３階", "２階", "１階" from
// `third`; -1 when no storey is timber.
int lowest_timber_storey_item(int third) {
    // With a leading extra item (`third` = 1) this gives item 3, "１階".
    if (first_storey_is_timber()) return third + 2;
    return vkcom.kai >= 2 ? third + 1 : -1;
}

// Worked out from the model alone, before the selector is touched; items a rule leaves unset stay
// disabled.
struct rule_items {
    bool enabled[4] = {};
    int count = 0;
    int default_item = -1;
    bool forced = false;  // the default is set even over a valid selection
};

rule_items storey_items(selector_rule rule) {
    rule_items items;
    const int third = rule == selector_rule::storeys ? 0 : 1;
    items.count = third + 3;
    if (rule == selector_rule::storeys_with_penthouse) items.enabled[0] = vkcom.penthouse_flag != 0;
    if (rule == selector_rule::storeys_with_fourth)
        items.enabled[0] = vkcom.kai == 3 && vkcom.penthouse_as_fourth != 0;
    // Items run downwards while n runs upwards: with `third` = 1, storey 3 lands on item 1 and
    // storey 1 on item 3.
    for (int n = 1; n <= 3; ++n) items.enabled[third + 3 - n] = timber_storey(n);
    items.default_item = lowest_timber_storey_item(third);
    return items;
}

// Items "PHR階梁", "小屋梁" (level kai - 1), "３階梁" (level 1), "２階梁" (level 0).
rule_items beam_level_items(selector_rule rule) {
    rule_items items;
    items.count = 4;
    const bool timber = first_storey_is_timber();
    const bool any_level = vkcom.kai >= 2 || timber;
    items.enabled[0] = vkcom.penthouse_flag != 0 &&
                       (rule == selector_rule::beam_levels || any_level);
    items.enabled[1] = any_level;
    items.enabled[2] = vkcom.kai == 3;
    // Needs two storeys, because in a one-storey building level 0 is already item 1 (kai - 1 = 0).
    items.enabled[3] = vkcom.kai >= 2 && timber;
    // Lowest level first: three storeys over a non-timber first storey give item 2. The penthouse
    // is never a default.
    if (items.enabled[3]) items.default_item = 3;
    else if (items.enabled[2]) items.default_item = 2;
    else if (items.enabled[1]) items.default_item = 1;
    // Without any level the default is -1, so even a selected penthouse item that stays enabled is
    // deselected.
    items.forced = !any_level;
    return items;
}

bool beam_rule(selector_rule rule) {
    return rule == selector_rule::beam_levels || rule == selector_rule::beam_levels_of_grouping;
}

}  // namespace

int apply_selector_rule(platform::RadioGroup& selector, selector_rule rule) {
    const rule_items items = beam_rule(rule) ? beam_level_items(rule) : storey_items(rule);
    // Must precede the first change and live until the return, so that no click handler runs
    // midway.
    const platform::QuietChanges quiet(selector);
    for (int item = 0; item < selector.item_count(); ++item)
        selector.set_item_enabled(item, item < items.count && items.enabled[item]);
    const int current = selector.item_index();
    // The range tests come first because -1, no selection, must not index the array.
    const bool valid = current >= 0 && current < items.count && items.enabled[current];
    if (!valid || items.forced) selector.set_item_index(items.default_item);
    return selector.item_index();
}

// Doesn't test whether the item is enabled; pass the rule that was applied to the selector.
storey_choice chosen_storey(selector_rule rule, int item) {
    storey_choice choice;
    if (item < 0) return choice;
    choice.chosen = true;
    switch (rule) {
    case selector_rule::storeys_with_penthouse:
        // With kai = 2 the penthouse gives storey 3, floor 2, the same as the then disabled "３階".
        choice.storey = item == 0 ? vkcom.kai + 1 : 4 - item;
        choice.floor = item == 0 ? vkcom.kai : 3 - item;
        break;
    case selector_rule::storeys_with_fourth:
        choice.storey = 4 - item;
        choice.floor = 3 - item;
        break;
    case selector_rule::storeys:
        choice.storey = 3 - item;
        choice.floor = 2 - item;
        break;
    case selector_rule::beam_levels:
    case selector_rule::beam_levels_of_grouping: {
        const int levels[4] = {vkcom.kai, vkcom.kai - 1, 1, 0};
        choice.level = item < 4 ? levels[item] : -1;
        // An item past the table gets level -1 and so counts as no selection, with storey 0 and
        // floor -1 as in the defaults.
        choice.chosen = choice.level >= 0;
        choice.storey = choice.level + 1;
        choice.floor = choice.level;
        break;
    }
    }
    return choice;
}
