// The roof program's common data services: the fatal-error box that lets the user end the
// program on a failed file access, and zero-filled memory blocks for its work tables.
#pragma once

#include <cstdint>
#include <string>

namespace roof {

// Shows the error under the caption "エラー・・・強制終了しますか？". OK ends the program at
// once with exit code 1, saving nothing and closing no window; Cancel returns 0 and the
// caller goes on.
int show_fatal_error_box(const std::string& text);

// A block of `bytes` bytes (at least one), every byte zero; null when the memory cannot be
// had. Released with free_block.
void* alloc_zeroed_block(int32_t bytes);
void free_block(void* block);

// Test support: the next alloc_zeroed_block is refused, as when memory runs short.
void refuse_next_zeroed_block();

}  // namespace roof
