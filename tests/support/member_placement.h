// Placing members of the building model in tests: a record's start and end grid numbers.
#pragma once

#include <cstdint>

namespace vk_test {

template <typename Record>
void place(Record& record, int start_x, int start_y, int end_x, int end_y) {
    record.start_x = static_cast<int16_t>(start_x);
    record.start_y = static_cast<int16_t>(start_y);
    record.end_x = static_cast<int16_t>(end_x);
    record.end_y = static_cast<int16_t>(end_y);
}

}  // namespace vk_test
