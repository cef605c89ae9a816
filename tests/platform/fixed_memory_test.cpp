// Copying and clearing the large fixed tables page by page: whatever the tables held and
// wherever their bytes differ, the result is what a plain copy or a plain clear gives.
#include "platform/fixed_memory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// Five pages and a piece: the table starts wherever its mapping puts it, mid-page.
struct small_table {
    unsigned char bytes[5 * 4096 + 123];
};
constexpr std::size_t table_bytes = sizeof(small_table);

// A table never touched before.
small_table& fresh_table() { return platform::fixed_table<small_table>(); }

struct copy_case {
    const char* name;
    unsigned char destination_fill;  // 0: the destination is left untouched
    std::vector<std::size_t> source_bytes_set;
};

TEST(FixedTables, ACopyHoldsTheSourceBytesWhateverTheDestinationHeld) {
    const copy_case cases[] = {
        {"zeros onto an untouched table", 0, {}},
        {"a few bytes onto an untouched table", 0, {0, 4095, 4096, 9000, table_bytes - 1}},
        {"zeros over other bytes", 0xAB, {}},
        {"bytes over other bytes", 0xAB, {1, 8191, 8192, table_bytes - 2}},
    };
    for (const copy_case& c : cases) {
        SCOPED_TRACE(c.name);
        small_table& source = fresh_table();
        small_table& destination = fresh_table();
        if (c.destination_fill != 0) std::memset(&destination, c.destination_fill, table_bytes);
        for (std::size_t at : c.source_bytes_set) source.bytes[at] = 7;
        platform::copy_fixed_table(&destination, &source, table_bytes);
        EXPECT_EQ(std::memcmp(&destination, &source, table_bytes), 0);
    }
}

TEST(FixedTables, AClearedTableHoldsOnlyZeros) {
    const std::vector<std::size_t> bytes_set[] = {{}, {0}, {4095, 4096}, {table_bytes - 1}};
    const small_table zeros{};
    for (const std::vector<std::size_t>& set : bytes_set) {
        small_table& table = fresh_table();
        for (std::size_t at : set) table.bytes[at] = 9;
        platform::clear_fixed_table(&table, table_bytes);
        EXPECT_EQ(std::memcmp(&table, &zeros, table_bytes), 0) << set.size() << " bytes set";
    }
}

}  // namespace
