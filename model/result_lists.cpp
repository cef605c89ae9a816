// The heap result lists of the project.
#include "model/result_lists.h"

result_list_storage result_lists;

void clear_result_lists() {
    result_lists = result_list_storage{};
}
