// The heap result lists of the project.
#include "model/result_lists.h"

#include "model/building_model.h"

#include <algorithm>
#include <new>
#include <utility>

result_list_storage result_lists;

void clear_result_lists() {
    // The node-force blocks of a large project come to tens of megabytes: emptied, they keep
    // their memory, so the next project read fills the same pages instead of faulting in
    // fresh ones.
    result_list_storage emptied;
    for (int analysis_case = 0; analysis_case < analysis_case_count; ++analysis_case) {
        emptied.node_force_blocks[analysis_case].swap(result_lists.node_force_blocks[analysis_case]);
        emptied.node_force_blocks[analysis_case].clear();
    }
    result_lists = std::move(emptied);
}

int node_force_block_length() {
    return static_cast<int>(result_lists.node_force_blocks[0].size());
}

int reserve_node_force_records(int count) {
    const int length = node_force_block_length();
    if (count <= length) return 0;
    try {
        for (std::vector<node_force_record>& block : result_lists.node_force_blocks)
            block.resize(count);
    } catch (const std::bad_alloc&) {
        for (std::vector<node_force_record>& block : result_lists.node_force_blocks)
            if (static_cast<int>(block.size()) > length) block.resize(length);
        return -1;
    }
    point_node_force_block(current_analysis_case);
    return 0;
}

void point_node_force_block(int analysis_case) {
    vkcom.node_force_block = result_lists.node_force_blocks[analysis_case].data();
}

node_force_record* node_force_entry(const node_record& node) {
    if (vkcom.node_force_block == nullptr || node.force_no <= 0 ||
        node.force_no > std::min(vkcom.node_force_count, node_force_block_length()))
        return nullptr;
    return &vkcom.node_force_block[node.force_no - 1];
}

namespace {

// The record of a check list that a member names by its check number (from 1).
template <typename Record>
const Record* find_check_record(const std::vector<Record>& list, int count, int number) {
    const int records = std::min<int>(count, static_cast<int>(list.size()));
    if (number < 1 || number > records) return nullptr;
    return &list[static_cast<std::size_t>(number - 1)];
}

}  // namespace

const beam_check_record* find_beam_check_record(int number) {
    return find_check_record(result_lists.beam_check_results, vkcom.beam_check_count, number);
}

const column_check_record* find_column_check_record(int number) {
    return find_check_record(result_lists.column_check_results, vkcom.column_check_count, number);
}
