// The output and calculation switches of the column and beam check groups.
#include "results/figures/check_switches.h"

#include "results/figures/check_members.h"

#include <cstdint>

namespace {

// Calls visit with the output switch of every column that has check number n + 1.
template <typename Visit>
void for_each_group_column(int n, Visit&& visit) {
    for (int level = 0; level < building_level_count(); ++level)
        for_each_level_node(level, [&](int, int, const node_record& node) {
            column_record* column = column_standing_at(level, node);
            if (column != nullptr && column->output_number == n + 1) visit(column->output_switch);
        });
}

// Calls visit with the chosen switch of every beam, bearing wall and wall that has beam
// check number n + 1.
template <typename Visit>
void for_each_group_member(int n, int which, Visit&& visit) {
    for (int level = 0; level < building_level_count(); ++level)
        for_each_level_start(level, [&](int, int, int d, const node_record& node) {
            for_each_starting_member(level, node, d, [&](const horizontal_check_member& m) {
                if (*m.check_number != n + 1) return;
                visit(which == calculation_switch_flag ? *m.calculation_switch : *m.output_switch);
            });
        });
}

}  // namespace

int set_column_group_output(int n, int value) {
    if (n < 0) return -1;
    int count = 0;
    for_each_group_column(n, [&](int16_t& output_switch) {
        output_switch = static_cast<int16_t>(value);
        ++count;
    });
    return count;
}

int column_group_has_output(int n, int value) {
    if (n < 0) return 0;
    bool found = false;
    for_each_group_column(n,
                          [&](int16_t output_switch) { found = found || output_switch == value; });
    return found ? 1 : 0;
}

int set_beam_group_flag(int n, int which, int value) {
    if (n < 0) return -1;
    int count = 0;
    for_each_group_member(n, which, [&](int16_t& flag) {
        flag = static_cast<int16_t>(value);
        ++count;
    });
    return count;
}

int beam_group_has_flag(int n, int which, int value) {
    if (n < 0) return 0;
    bool found = false;
    for_each_group_member(n, which, [&](int16_t flag) { found = found || flag == value; });
    return found ? 1 : 0;
}
