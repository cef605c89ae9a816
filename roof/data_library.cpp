// The fatal-error box and the zero-filled blocks of the roof program.
#include "roof/data_library.h"

#include "platform/application.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <cstdlib>

namespace roof {

namespace {

bool refuse_next = false;

}  // namespace

int show_fatal_error_box(const std::string& text) {
    if (platform::ask_fatal_error(text) == 1) platform::end_process(1);
    return 0;
}

void* alloc_zeroed_block(int32_t bytes) {
    if (refuse_next || bytes < 0) {
        refuse_next = false;
        return nullptr;
    }
    return std::calloc(1, std::max<size_t>(static_cast<size_t>(bytes), 1));
}

void free_block(void* block) { std::free(block); }

void refuse_next_zeroed_block() { refuse_next = true; }

}  // namespace roof
