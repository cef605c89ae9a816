// The storey and beam-level selectors of the result window's pages: which items stand for a
// storey or level that exists and carries timber members, which item is chosen when the
// selection is gone or no longer valid, and what storey, floor or level an item names.
#pragma once

namespace platform {
class RadioGroup;
}

// The kinds of selector, by their items.
enum class selector_rule {
    storeys_with_penthouse,  // "PH階", "３階", "２階", "１階"
    storeys_with_fourth,     // "４階", "３階", "２階", "１階"
    storeys,                 // "３階", "２階", "１階"
    beam_levels,             // "PHR階梁", "小屋梁", "３階梁", "２階梁"
    // The beam levels of the grouping page: the penthouse roof too is offered only while
    // some level is.
    beam_levels_of_grouping,
};

// Enables the items of the storeys or levels that exist and carry timber members, disables
// the others and, when nothing valid is selected, selects the default item (never the
// penthouse; none when no item is valid). The change fires no click of the selector.
// Returns the item selected afterwards, -1 for none.
int apply_selector_rule(platform::RadioGroup& selector, selector_rule rule);

// What a selected item names: the storey number the writers take (from 1; the penthouse is
// kai + 1) and the floor index the drawers take (from 0), or for a beam-level selector the
// level (0-based; the writers take level + 1). `chosen` is false for no selection.
struct storey_choice {
    bool chosen = false;
    int storey = 0;
    int floor = -1;
    int level = -1;
};
storey_choice chosen_storey(selector_rule rule, int item);
