// Zero-filled table storage mapped from the operating system.
#include "platform/fixed_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t page_bytes = 4096;
const unsigned char zero_page[page_bytes] = {};

// Whether each page from `first_page` on was ever touched: in memory or swapped out, as
// the process's page map tells. A page never touched reads as zero bytes, but reading it
// costs a fault. Every page counts as touched when the map cannot be read.
std::vector<bool> touched_pages(std::uintptr_t first_page, std::size_t count) {
    std::vector<std::uint64_t> entries(count, ~std::uint64_t{0});
    const int map = open("/proc/self/pagemap", O_RDONLY);
    if (map >= 0) {
        const auto bytes = static_cast<ssize_t>(count * sizeof entries[0]);
        const auto at = static_cast<off_t>(first_page / page_bytes * sizeof entries[0]);
        if (pread(map, entries.data(), static_cast<std::size_t>(bytes), at) != bytes)
            std::fill(entries.begin(), entries.end(), ~std::uint64_t{0});
        close(map);
    }
    constexpr std::uint64_t present_or_swapped = std::uint64_t{3} << 62;
    std::vector<bool> touched(count);
    for (std::size_t k = 0; k < count; ++k) touched[k] = (entries[k] & present_or_swapped) != 0;
    return touched;
}

// Calls visit(offset, length, touched) for the pieces of a table of `bytes` at `table` that
// lie on one memory page each, in order.
template <typename Visit>
void for_each_page_piece(const void* table, std::size_t bytes, Visit&& visit) {
    const auto start = reinterpret_cast<std::uintptr_t>(table);
    const std::uintptr_t first_page = start / page_bytes * page_bytes;
    const std::vector<bool> touched =
        touched_pages(first_page, (start + bytes - first_page + page_bytes - 1) / page_bytes);
    for (std::size_t offset = 0; offset < bytes;) {
        const std::size_t to_page_end = page_bytes - (start + offset) % page_bytes;
        const std::size_t length = std::min(to_page_end, bytes - offset);
        visit(offset, length, touched[(start + offset - first_page) / page_bytes]);
        offset += length;
    }
}

}  // namespace

void* map_fixed_table(std::size_t bytes, std::size_t alignment, bool large_pages) {
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t table_pages = (bytes + alignment + page - 1) / page * page;
    void* base = mmap(nullptr, table_pages + page, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (base == MAP_FAILED) {
        std::fprintf(stderr, "Not enough memory for a fixed table of %zu bytes.\n", bytes);
        std::abort();
    }
    if (large_pages) madvise(base, table_pages, MADV_HUGEPAGE);
    auto* guard = static_cast<unsigned char*>(base) + table_pages;
    mprotect(guard, page, PROT_NONE);
    // The table ends as close to the guard page as its alignment lets it.
    const auto end = reinterpret_cast<std::uintptr_t>(guard);
    return reinterpret_cast<void*>((end - bytes) / alignment * alignment);
}

void copy_fixed_table(void* destination, const void* source, std::size_t bytes) {
    auto* to = static_cast<unsigned char*>(destination);
    const auto* from = static_cast<const unsigned char*>(source);
    for_each_page_piece(destination, bytes, [&](std::size_t offset, std::size_t length,
                                                bool touched) {
        const unsigned char* held = touched ? to + offset : zero_page;
        if (std::memcmp(held, from + offset, length) != 0)
            std::memcpy(to + offset, from + offset, length);
    });
}

void clear_fixed_table(void* table, std::size_t bytes) {
    auto* bytes_of_table = static_cast<unsigned char*>(table);
    for_each_page_piece(table, bytes, [&](std::size_t offset, std::size_t length,
                                          bool touched) {
        if (touched && std::memcmp(bytes_of_table + offset, zero_page, length) != 0)
            std::memset(bytes_of_table + offset, 0, length);
    });
}

}  // namespace platform
