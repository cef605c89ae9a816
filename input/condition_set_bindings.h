// The controls of a condition-list form bound to the elements of the condition set its tab
// shows: loading a set into the controls and storing the controls back, one routine for
// the reinforcement conditions and the access openings alike.
//
// A name edit holds text 0, cut to 127 bytes at a character boundary when stored. An edit
// holds a real shown with float_to_text; a number typed beyond the range the project file
// holds the set's reals in is refused, naming the field, and the real kept. A list or radio
// group selects item (value -
// first); a value below its first item selects item 0, one past the last item selects none.
// A list with no item selected stores nothing, so a value the list cannot show stays as it
// was. A check box is checked for a non-zero element and stores 1 or 0.
#pragma once

#include "model/foundation_records.h"

#include <functional>
#include <vector>

namespace platform {
class CheckBox;
class Edit;
class ItemList;
class RadioGroup;
}  // namespace platform

using condition_int = int16_t& (condition_entry::*)();
using condition_real = float& (condition_entry::*)();

struct condition_binding {
    std::function<void(condition_entry&)> load;
    std::function<void(condition_entry&)> store;
};

condition_binding bind_name(platform::Edit& edit);
condition_binding bind_real(platform::Edit& edit, condition_real field);
condition_binding bind_item(platform::ItemList& list, condition_int field, int first = 0);
condition_binding bind_item(platform::RadioGroup& group, condition_int field);
condition_binding bind_check(platform::CheckBox& box, condition_int field);

void load_condition_set(const std::vector<condition_binding>& bindings, condition_entry& set);
void store_condition_set(const std::vector<condition_binding>& bindings, condition_entry& set);
