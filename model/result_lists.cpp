// The heap result lists of the project.
#include "model/result_lists.h"

#include "model/building_model.h"

#include <algorithm>

result_list_storage result_lists;

void clear_result_lists() {
    result_lists = result_list_storage{};
}

const beam_check_record* find_beam_check_record(int number) {
    const int records = std::min<int>(vkcom.beam_check_count,
                                      static_cast<int>(result_lists.beam_check_results.size()));
    if (number < 1 || number > records) return nullptr;
    return &result_lists.beam_check_results[number - 1];
}
