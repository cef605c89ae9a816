// What the diagnosis tests read back: the diagnosis results of the model and the lines of a
// table printed to a fresh text target.
#pragma once

#include "diagnosis/diagnosis_results.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/support/report_lines.h"

namespace vk_test {

inline diagnosis_result_arrays& results() { return diagnosis_results; }

// The lines one table writer prints.
inline Lines printed(int (*print)()) {
    select_text_target(nullptr, 1);
    print();
    return current_text_target_lines();
}

}  // namespace vk_test
