// Beam-support hardware in use and its legend.
#include "drawings/beam_joints.h"

#include "model/building_model.h"
#include "model/field_text.h"
#include "model/storey_ranges.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <algorithm>

namespace {

constexpr int beam_support_group = 1;  // the beam-end set of the horizontal-member joints
constexpr int legend_page_lines = 80;

const char* const legend_heading[] = {
    " 梁接合部伏図凡例",
    "┌────┬──────────────────────────────┬──────┬───────┐",
    "│  記号  │　　　　　　　　　　　　　　仕様　　　　　　　　　　　　　　│引張耐力(kN)│せん断耐力(kN)│",
    "├────┼──────────────────────────────┼──────┼───────┤",
};
const char* const legend_closing = "└────┴──────────────────────────────┴──────┴───────┘";

// True when an end of a beam-calculation line starting at a node of the storey carries
// hardware in use.
bool storey_has_beam_support(int storey) {
    // Capping at node_grid_size bounds the node index whatever spnmax holds. A count of 0 gives a
    // last index of -1, so the loops visit no node.
    const int last_x = std::min(vkcom.spnmax[0], node_grid_size) - 1;
    const int last_y = std::min(vkcom.spnmax[1], node_grid_size) - 1;
    for (int ix = 0; ix <= last_x; ++ix)
        for (int iy = 0; iy <= last_y; ++iy)
            for (int direction = 0; direction < 2; ++direction) {
                const int number = vkcom.htbl[storey][iy][ix].sg[direction];
                // sg holds a 1-based number into beam_spec_table. 0 and numbers past the capacity
                // are dropped here, before number - 1 is used as an index.
                if (number < 1 || number > beam_spec_capacity) continue;
                beam_spec_record& line = beam_spec_table[number - 1];
                if (line.start_x < 0) continue;
                for (int end = 0; end < 2; ++end)
                    if (beam_support_in_use(line.hardware()[end]) != nullptr) return true;
            }
    return false;
}

// The field widths match the ruled heading: 8 and 60 columns for the two texts, then 12 (space, 10
// digits, space) and 14 (3 spaces, 10 digits, space). Change a width here together with
// legend_heading and legend_closing.
std::string legend_row(const horizontal_joint_spec& joint) {
    return platform::format_text(
        "│%-8s│%-60s│ %10.3f │   %10.3f │", beam_support_symbol(joint).c_str(),
        field_text(joint.description).c_str(),
        static_cast<double>(joint.tensile_capacity), static_cast<double>(joint.shear_capacity));
}

}  // namespace

// Entry 1 reads slot 0 of the group. The pointer refers to the record in vkcom itself, so the
// caller must not free it.
const horizontal_joint_spec* beam_support_in_use(int entry) {
    if (entry < 1 || entry > horizontal_joints_per_group) return nullptr;
    const horizontal_joint_spec& joint =
        vkcom.spec_tables.horizontal_joint_specs[beam_support_group][entry - 1];
    return joint.use_flag != 0 ? &joint : nullptr;
}

std::string beam_support_symbol(const horizontal_joint_spec& joint) {
    return field_text(joint.symbol);
}

int find_beam_joints() {
    for (const int storey : load_storey_range())
        if (storey_has_beam_support(storey)) return 0;
    return -1;
}

int print_beam_joint_legend() {
    put_text_line("");
    // The heading waits for the first entry in use, so with none in use only the empty line is
    // written. box_open records that a row has been written whose box still needs its closing
    // line.
    bool heading_due = true, box_open = false;
    for (int entry = 1; entry <= horizontal_joints_per_group; ++entry) {
        const horizontal_joint_spec* joint = beam_support_in_use(entry);
        if (joint == nullptr) continue;
        // Checked before the row is written, so that the closing line ends the box on the old page
        // and the heading is repeated on the new one. When the page is already full before the
        // first row, no closing line is written.
        if (is_page_full(legend_page_lines)) {
            if (box_open) put_text_line(legend_closing);
            break_to_fresh_page();
            heading_due = true;
            box_open = false;
        }
        if (heading_due) {
            for (const char* line : legend_heading) put_text_line(line);
            heading_due = false;
        }
        put_text_line(legend_row(*joint));
        box_open = true;
    }
    if (box_open) put_text_line(legend_closing);
    return 0;
}
