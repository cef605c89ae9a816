// Floor-area checks of the nodal loads and the column results.
#include "calc/load_transfer/column_results.h"

#include "calc/load_transfer/axial_work.h"
#include "calc/load_transfer/nodal_loads.h"
#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "model/storey_result_fields.h"
#include "output/calc_logs.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double area_tolerance = 0.05;  // m2

// Floor area of level `level` by load class: the roof (whose item already holds the roofed
// area of the eaves), the floor, and the other classes 1-9, as the storey's weight table
// holds them.
double level_floor_area(int level) {
    // Levels count one above the storey index: check_floor_area_sums passes s + 1.
    storey_result_record& r = vkcom.kcal[level];
    const float* items = item_areas(r);
    double sum = items[0] + items[2] + items[6] + items[8];
    // These seven areas sit at even slots 0 to 12; with the four items above they make up the
    // eleven areas compared.
    for (int n = 0; n < 7; ++n) sum += other_item_areas(r)[2 * n];
    return sum;
}

double node_floor_area(const men3d_node& node) {
    double sum = 0;
    for (double area : node.MEN) sum += area;
    return sum;
}

double storey_node_area(int storey, int kind) {
    double sum = 0;
    for (int y = 0; y <= axial_y_last; ++y)
        for (int x = 0; x <= axial_x_last; ++x) {
            const men3d_node* node = men3d_at(storey, y, x);
            if (node == nullptr) continue;
            // Any kind other than column_nodes counts each calculation node.
            const bool counted = kind == column_nodes ? node->C != 0 : node->IDX != 0;
            if (counted) sum += node_floor_area(*node);
        }
    return sum;
}

// The column record standing at the node, or null when its number lies beyond the
// storey's columns.
column_record* column_of(int storey, const men3d_node& node) {
    // The stored count is capped at the table size, and column numbers start at 1: C = 1 selects
    // entry 0, and a count of 0 gives null for every node.
    const int count = std::min(vkcom.hcnt[column_kind][storey], members_per_storey);
    if (node.C < 1 || node.C > count) return nullptr;
    return &vkcom.c_h[storey][node.C - 1];
}

// What the columns above pass to the node through the force-transfer list: long-term and
// snow force times the node's share.
void add_received_transfers(int storey, int y, int x, double& p, double& ps) {
    // Needs the finished force-transfer list. Several entries can name the same node and all are
    // added, so 100 kN at share 0.75 and 40 kN at 0.5 bring 95 to p.
    for (const axial_transfer_record& transfer : result_lists.axial_transfer_table) {
        if (transfer.to_storey != storey + 1 || transfer.to_y != y + 1 || transfer.to_x != x + 1)
            continue;
        p += transfer.bnL * transfer.hi;
        ps += transfer.hi * transfer.bnLs;
    }
}

void store_column_items(int storey, int y, int x, const men3d_node& node,
                        const node_force_record& force, float* items) {
    const float* v = force.values;
    // Classes 0 to 3 are not contiguous: the outer and inner wall loads take slots 2 and 3, which
    // puts classes 2 and 3 in slots 4 and 5.
    items[0] = v[node_force_long_term_index(0)];
    items[1] = v[node_force_long_term_index(1)];
    items[2] = static_cast<float>(node.outer_wall_load);
    items[3] = static_cast<float>(node.inner_wall_load);
    items[4] = v[node_force_long_term_index(2)];
    items[5] = v[node_force_long_term_index(3)];
    items[6] = static_cast<float>(node.column_load);
    items[column_n] = v[node_force_n];
    items[column_snow_load_slot] = v[node_force_snow_index(0)];
    items[column_snow_load_slot + 1] = v[node_force_snow_index(2)];
    items[column_snow_load_slot + 2] = v[node_force_snow_index(3)];
    items[column_ns] = v[node_force_ns];
    double p = 0;
    // Sums what was just stored, so the slots above must be filled first. It stops before
    // column_n, which keeps the node's accumulated total out of the own-level load.
    for (int slot = column_own_load_slot; slot < column_n; ++slot) p += items[slot];
    // Starts with the snow line load because its slot is filled only after this loop.
    double ps = v[node_force_snow_line_load];
    for (int slot = column_snow_load_slot; slot < column_ns; ++slot) ps += items[slot];
    for (int load_class = 4; load_class < load_class_count; ++load_class) {
        // From class 4 on, long-term and snow loads sit side by side: class 6 takes places 4 and 5
        // of this block.
        float* pair = items + column_class_pair_slot + 2 * (load_class - 4);
        pair[0] = v[node_force_long_term_index(load_class)];
        pair[1] = v[node_force_snow_index(load_class)];
        p += pair[0];
        ps += pair[1];
    }
    items[column_line_load_slot] = v[node_force_long_term_line_load];
    p += items[column_line_load_slot];
    for (int k = 0; k < 5; ++k) {
        items[column_wall_kind_slot + k] = static_cast<float>(node.added_loads[k]);
        p += items[column_wall_kind_slot + k];
    }
    items[column_snow_line_load_slot] = v[node_force_snow_line_load];
    // Has to come before P and Ps are stored, since it adds to both sums.
    add_received_transfers(storey, y, x, p, ps);
    items[column_storey_p] = static_cast<float>(p);
    items[column_storey_ps] = static_cast<float>(ps);
}

}  // namespace

int check_floor_area_sums(int kind) {
    for (int s = 0; s < axial_storey_count; ++s) {
        const double expected = level_floor_area(s + 1);
        const double gathered = storey_node_area(s, kind);
        // A NaN difference is passed over too, as its comparison is false.
        if (!(std::fabs(expected - gathered) > area_tolerance)) continue;
        const char* format =
            kind == column_nodes
                ? "軸力エラー   階[ %d ]   床面積の合計[%6.3f]    柱集計面積[%6.3f]"
                : "軸力エラー   階[ %d ]   床面積の合計[%6.3f]   節点集計面積[%6.3f]";
        append_warning_message(platform::format_text(format, s + 1, expected, gathered));
    }
    return 0;
}

int store_column_axial_results() {
    for (int x = 0; x <= axial_x_last; ++x)
        for (int y = 0; y <= axial_y_last; ++y)
            for (int storey = axial_storey_count - 1; storey >= 0; --storey) {
                const men3d_node* node = men3d_at(storey, y, x);
                if (node == nullptr || node->C <= 0) continue;
                const node_force_record* force = node_force_of(*node);
                column_record* column = column_of(storey, *node);
                // A node without a force record, or whose column number lies outside the table, is
                // skipped, and no column record is written for it.
                if (force == nullptr || column == nullptr) continue;
                store_column_items(storey, y, x, *node, *force, column->column_load_items());
            }
    return 0;
}
