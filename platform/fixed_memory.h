// Storage of the program's large fixed tables, outside its data segment.
//
// The building model and its copies are fixed tables of several hundred megabytes that hold
// numbers only. They are mapped zero-filled once, on first use at start-up, so that nothing
// has to walk them unless the program touches them (a leak checker, for one, scans every
// data segment for pointers whenever a process ends).
#pragma once

#include <cstddef>

namespace platform {

// Zero-filled memory of `bytes`, never freed, followed directly by an inaccessible page, so a
// write past the end of the table stops the program at once. Ends the program with a message
// when the memory cannot be had. In large pages (where the system offers them), the memory
// is made real two megabytes at a time rather than a page at a time.
void* map_fixed_table(std::size_t bytes, std::size_t alignment, bool large_pages = false);

template <typename Table>
Table& fixed_table() {
    return *static_cast<Table*>(map_fixed_table(sizeof(Table), alignof(Table)));
}

// A table the program writes over whole again and again (the building model's, zeroed at
// every model reset): every page of it is real memory after the first reset anyway, so it
// comes in large pages and the first writing costs a fault per two megabytes, not per page.
template <typename Table>
Table& whole_written_fixed_table() {
    return *static_cast<Table*>(map_fixed_table(sizeof(Table), alignof(Table), true));
}

// Makes the `bytes` at `destination` those at `source` (the two may not overlap), writing
// only the memory pages of the destination whose bytes differ and reading none that was
// never touched: copying a large, mostly empty table onto a table never touched, or onto
// one that already holds the same values, makes no page real memory.
void copy_fixed_table(void* destination, const void* source, std::size_t bytes);
// Zero bytes over the table, writing only the memory pages that hold another byte.
void clear_fixed_table(void* table, std::size_t bytes);

}  // namespace platform
