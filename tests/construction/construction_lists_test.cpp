// The construction lists by kind and list number: numbers 1-99 reach entries 0-98 of the
// model's lists, anything else reaches nothing; an entry is in use by its symbol.
#include "construction/construction_lists.h"

#include "tests/construction/construction_model.h"

#include <gtest/gtest.h>

#include <cstring>

namespace vk_test {
namespace {

// Checks that a kind and a 1-based list number lead to the right entry of the model, and that an
// entry counts as used by its symbol alone. The lookup returns a pointer into vkcom, or null
// outside 1 to 99, so callers have to test it.
TEST(ConstructionLists, ListNumbersReachTheModelsEntries) {
    start_construction_model(1);
    wall_floor_spec_tables_area& tables = vkcom.wall_floor_spec_tables;
    const struct {
        spec_list_kind kind;
        spec_list_entry* list;
    } lists[] = {
        {spec_list_kind::wall_spec, tables.wall_spec_list},
        {spec_list_kind::wall_face, tables.wall_face_list},
        {spec_list_kind::board, tables.board_list},
        {spec_list_kind::floor_spec, tables.floor_spec_list},
        {spec_list_kind::floor_face, tables.floor_face_list},
        {spec_list_kind::nail_pattern, tables.nail_pattern_list},
    };
    for (const auto& list : lists) {
        EXPECT_EQ(spec_list(list.kind), list.list);
        EXPECT_EQ(spec_entry(list.kind, 1), &list.list[0]);
        EXPECT_EQ(spec_entry(list.kind, 99), &list.list[98]);
        for (int outside : {0, 100, -1, 150, 32767})
            EXPECT_EQ(spec_entry(list.kind, outside), nullptr) << outside;
    }
}

TEST(ConstructionLists, EntryInUseByItsSymbol) {
    spec_list_entry entry{};
    EXPECT_FALSE(spec_entry_defined(entry));
    // A leading blank makes the symbol count as empty, even with text after it.
    std::strcpy(entry.texts[1], " W1");
    EXPECT_FALSE(spec_entry_defined(entry));
    std::strcpy(entry.texts[1], "W1");
    EXPECT_TRUE(spec_entry_defined(entry));
    // The first byte of this character is above 0x7F and negative where char is signed, so a plain
    // comparison with a blank would wrongly reject it.
    std::strcpy(entry.texts[1], "壁");
    EXPECT_TRUE(spec_entry_defined(entry));
}

}  // namespace
}  // namespace vk_test
