// Condition-list controls bound to the elements of a condition set.
#include "input/condition_set_bindings.h"

#include "model/field_text.h"
#include "model/text_numbers.h"
#include "output/field_bindings.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/lists.h"

#include <algorithm>
#include <string>

namespace {

// Shared by lists and radio groups, which both offer item_index and item_count. The two functions
// hold the control by reference, so it must outlive the binding; field and first are copied.
template <typename Choice>
condition_binding bind_choice(Choice& choice, condition_int field, int first) {
    return {[&choice, field, first](condition_entry& set) {
                // With first 1, value 3 selects item 2. Value 0 gives -1, which is raised to item
                // 0, so the next store writes 1 in its place.
                const int item = std::max((set.*field)() - first, 0);
                choice.set_item_index(item < choice.item_count() ? item : -1);
            },
            [&choice, field, first](condition_entry& set) {
                // The accessor returns a reference, so the same one that was read above is
                // assigned here.
                if (choice.item_index() >= 0)
                    (set.*field)() = static_cast<int16_t>(choice.item_index() + first);
            }};
}

}  // namespace

condition_binding bind_name(platform::Edit& edit) {
    return {[&edit](condition_entry& set) {
                edit.set_text(field_text(set.condition_texts[0]));
            },
            [&edit](condition_entry& set) {
                store_field_text(set.condition_texts[0], sizeof set.condition_texts[0],
                                 edit.text());
            }};
}

condition_binding bind_real(platform::Edit& edit, condition_real field) {
    // The element's present value goes along with the typed text, as the one to keep if the number
    // is refused.
    return {[&edit, field](condition_entry& set) { edit.set_text(float_to_text((set.*field)())); },
            [&edit, field](condition_entry& set) {
                (set.*field)() =
                    stored_number(text_box_of(edit), (set.*field)(), &table_value_range);
            }};
}

condition_binding bind_item(platform::ItemList& list, condition_int field, int first) {
    return bind_choice(list, field, first);
}

condition_binding bind_item(platform::RadioGroup& group, condition_int field) {
    // First is 0 for a group: the button's position is itself the stored value.
    return bind_choice(group, field, 0);
}

condition_binding bind_check(platform::CheckBox& box, condition_int field) {
    return {[&box, field](condition_entry& set) { box.set_checked((set.*field)() != 0); },
            [&box, field](condition_entry& set) { (set.*field)() = box.checked() ? 1 : 0; }};
}

void load_condition_set(const std::vector<condition_binding>& bindings, condition_entry& set) {
    // Runs in the order of the list, so of two bindings on the same control the later one decides
    // what is shown.
    for (const condition_binding& binding : bindings) binding.load(set);
}

void store_condition_set(const std::vector<condition_binding>& bindings, condition_entry& set) {
    for (const condition_binding& binding : bindings) binding.store(set);
}
