#include "construction/recompute_multipliers.h"

#include "construction/construction_lists.h"
#include "construction/floor_multipliers.h"
#include "construction/wall_construction_multipliers.h"

namespace {

constexpr int first_derived_real = 2;
constexpr int last_derived_real = 7;

// Reals 2-7 of a make-up: the derived and adopted multipliers of storeys 1-3. Reals 9 and
// 10 of the extra storey are rewritten only when the building has one.
void clear_derived(spec_list_kind kind, int entry) {
    spec_list_entry* make_up = spec_entry(kind, entry + 1);
    for (int field = first_derived_real; field <= last_derived_real; ++field) make_up->floats[field] = 0.0f;
}

}  // namespace

int recompute_spec_multipliers() {
    for (int entry = 0; entry < spec_number_limit; ++entry) {
        clear_derived(spec_list_kind::floor_spec, entry);
        recompute_floor_multiplier(entry);
        recompute_roof_multiplier(entry);
    }
    for (int entry = 0; entry < spec_number_limit; ++entry) {
        clear_derived(spec_list_kind::wall_spec, entry);
        update_wall_spec_multipliers(entry);
    }
    return 0;
}
