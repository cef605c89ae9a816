// The column-end joint label of a column.
#include "drawings/column_joint_label.h"

#include "model/building_model.h"
#include "model/field_text.h"


namespace {

constexpr int joint_entries = column_joint_written_entries;  // the choice searches 1-50
constexpr int no_suitable_joint = -1;

bool valid_entry(int entry) { return entry >= 1 && entry <= joint_entries; }

std::string entry_symbol(int entry) {
    return field_text(vkcom.spec_tables.column_joint_specs[entry - 1].symbol);
}

}  // namespace

int column_joint_label(const column_record& column, std::string& label) {
    // Cleared first so that returning 0 does not leave the caller's earlier text in place.
    label.clear();
    const int chosen = column.joint_spec;
    if (chosen == no_suitable_joint) {
        label = "*";
        return no_suitable_joint;
    }
    // Only 0 falls back to the placed joint: chosen 0 with placed 7 gives entry 7, while chosen 60
    // fails the range check and shows nothing.
    const int entry = chosen != 0 ? chosen : column.placed_joint();
    if (!valid_entry(entry)) return 0;
    label = entry_symbol(entry);
    return entry;
}
