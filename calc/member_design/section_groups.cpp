#include "calc/member_design/section_groups.h"

#include "calc/member_design/beam_member.h"
#include "calc/member_design/node_members.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "model/storey_ranges.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int highest_group = 999;
constexpr double width_tolerance = 0.0001;  // cm: widths this close count as equal
constexpr double depth_tolerance = 0.001;   // cm
constexpr double square_column_depth = 0.0001;

bool valid_group(int group) { return group >= 1 && group <= highest_group; }

// A member as the grouping sees it: its group number field, its section (cm; a column's
// depth 0.0001 or less means a square column, a beam's depth 0 a log) and the number of its
// check result (from 1, 0 none).
struct group_member {
    int16_t* group;
    double width;
    double depth;
    int check_number;
};

template <typename Record>
group_member beam_part(Record& member) {
    return {&member.design.section_number, member.design_width, member.design_depth,
            member.design.section_check_number};
}

// The beam parts starting at the node in the direction that the grouping takes: the
// bearing wall, the wall, then the main beam. A bearing wall or wall that was not checked
// ends the look at the node in that direction; an unchecked main beam is passed over.
template <typename Visit>
void visit_beam_parts(int storey, const node_record& node, int d, Visit& visit) {
    bool look_on = true;
    auto take_wall = [&](auto* table, int count, int number) {
        if (!look_on) return;
        visit_live_member(table, count, number, [&](auto& wall) {
            if (wall.design.report_flag == 0) {
                look_on = false;
                return;
            }
            visit(beam_part(wall));
        });
    };
    take_wall(vkcom.w_h[storey], vkcom.hcnt[bearing_wall_kind][storey], node.tw[d]);
    take_wall(vkcom.k_h[storey], vkcom.hcnt[wall_kind][storey], node.ww[d]);
    if (!look_on) return;
    visit_live_member(vkcom.g_h[storey], vkcom.hcnt[beam_kind][storey], node.gg[d],
                      [&](beam_record& beam) {
                          if (beam.design.report_flag != 0) visit(beam_part(beam));
                      });
}

// Every member of the kind on the storey (index) that the grouping takes, X grid lines
// outer, Y inner: columns (only checked ones where asked), or per node the beam parts of
// direction X, then Y.
template <typename Visit>
void for_each_group_member(int storey, int kind, bool checked_columns_only, Visit&& visit) {
    if (storey < 0 || storey >= storey_slot_count || vkcom.htbl[storey] == nullptr) return;
    for (int x = 0; x < node_grid_lines(0); ++x)
        for (int y = 0; y < node_grid_lines(1); ++y) {
            const node_record& node = vkcom.htbl[storey][y][x];
            if (kind == group_kind_columns) {
                column_record* column = column_standing_at(storey, node);
                if (column == nullptr || (checked_columns_only && column->output_flag == 0))
                    continue;
                visit(group_member{&column->group_number, column->d, column->size_y(),
                                   column->output_number});
                continue;
            }
            for (int d = 0; d < 2; ++d) visit_beam_parts(storey, node, d, visit);
        }
}

// A group in use on a storey: the section of the first member met of it and its number
// before and after the renumbering.
// How a group's section is keyed: for the ranking a column by its width alone, for the
// lists by width and depth (a square column's width twice).
enum class column_keys { width_only, width_and_depth };

// The storey's groups in use in ascending group number, each keyed by its first member.
std::vector<section_group> groups_in_use(int storey, int kind, column_keys keys) {
    std::array<section_group, highest_group> table{};
    for_each_group_member(storey, kind, true, [&](const group_member& member) {
        const int group = *member.group;
        if (!valid_group(group) || table[group - 1].old_number != 0) return;
        section_group& entry = table[group - 1];
        entry.old_number = group;
        entry.key1 = member.width;
        entry.key2 = member.depth;
        if (kind == group_kind_columns)
            entry.key2 = keys == column_keys::width_only || member.depth < square_column_depth
                             ? member.width
                             : member.depth;
    });
    std::vector<section_group> used;
    for (const section_group& entry : table)
        if (entry.old_number != 0) used.push_back(entry);
    return used;
}

// Numbers the groups 1 .. n by ascending width, then depth; ties keep the list order. Each
// round takes the smallest section among the groups not yet numbered; its bound starts
// above any size, so even a section of 500 cm or more gets its number.
void rank_groups(std::vector<section_group>& groups) {
    for (size_t round = 0; round < groups.size(); ++round) {
        double bound1 = std::numeric_limits<double>::max();
        double bound2 = std::numeric_limits<double>::max();
        section_group* best = nullptr;
        for (section_group& entry : groups) {
            if (entry.new_number != 0 || entry.key1 > bound1 + width_tolerance) continue;
            const bool narrower = entry.key1 < bound1 - width_tolerance;
            const bool shallower = std::fabs(entry.key1 - bound1) <= width_tolerance &&
                                   entry.key2 < bound2 - depth_tolerance;
            if (!narrower && !shallower) continue;
            best = &entry;
            bound1 = entry.key1;
            bound2 = entry.key2;
        }
        if (best == nullptr) return;
        best->new_number = static_cast<int>(round) + 1;
    }
}

int new_number_of(const std::vector<section_group>& groups, int old_number) {
    for (const section_group& entry : groups)
        if (entry.old_number == old_number) return entry.new_number;
    return 0;
}

// The check result a member names (from 1), null outside the results held.
template <typename Record>
Record* check_result(std::vector<Record>& results, int count, int number) {
    const int held = std::min(count, static_cast<int>(results.size()));
    return number >= 1 && number <= held ? &results[static_cast<size_t>(number) - 1] : nullptr;
}

void give_check_result_group(int kind, int number, int16_t group) {
    if (kind == group_kind_columns) {
        if (column_check_record* record = check_result(result_lists.column_check_results,
                                                       vkcom.column_check_count, number))
            record->group_number() = group;
    } else if (beam_check_record* record = check_result(result_lists.beam_check_results,
                                                         vkcom.beam_check_count, number)) {
        record->section_number() = group;
    }
}

void number_storey_groups(int storey, int kind) {
    std::vector<section_group> groups = groups_in_use(storey, kind, column_keys::width_only);
    rank_groups(groups);
    // The new numbers go in negated, so that a member whose old number equals a new number
    // given before is not taken for a renumbered one; a column of a group no checked
    // column carries loses its group.
    for_each_group_member(storey, kind, false, [&](const group_member& member) {
        if (valid_group(*member.group))
            *member.group = static_cast<int16_t>(-new_number_of(groups, *member.group));
    });
    for_each_group_member(storey, kind, false, [&](const group_member& member) {
        if (*member.group >= 0) return;
        *member.group = static_cast<int16_t>(-*member.group);
        if (member.check_number > 0)
            give_check_result_group(kind, member.check_number, *member.group);
    });
}

}  // namespace

int number_section_groups(int kind) {
    if (vkcom.keep_beam_numbering != 0) return 0;
    for (int storey = 0; storey < calc_storey_count(); ++storey) number_storey_groups(storey, kind);
    return 0;
}

std::vector<section_group> section_groups_in_use(int storey, int kind) {
    return groups_in_use(storey - 1, kind, column_keys::width_and_depth);
}
