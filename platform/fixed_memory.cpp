// Zero-filled table storage mapped from the operating system.
#include "platform/fixed_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace platform {

void* map_fixed_table(std::size_t bytes, std::size_t alignment) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t table_pages = (bytes + alignment + page - 1) / page * page;
    void* base = mmap(nullptr, table_pages + page, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED) {
        std::fprintf(stderr, "Not enough memory for a fixed table of %zu bytes.\n", bytes);
        std::abort();
    }
    auto* guard = static_cast<unsigned char*>(base) + table_pages;
    mprotect(guard, page, PROT_NONE);
    // The table ends as close to the guard page as its alignment lets it.
    const auto end = reinterpret_cast<std::uintptr_t>(guard);
    return reinterpret_cast<void*>((end - bytes) / alignment * alignment);
}

}  // namespace platform
