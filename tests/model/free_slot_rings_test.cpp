// Free-slot rings: appending, reusing released slots once a table is full, and refusing.
#include "model/building_model.h"
#include "model/member_tables.h"
#include "platform/dialogs.h"
#include "platform/prompt_script.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The capacities are spelled out here as the tests' own expectation, and the refusal messages in
// the table repeat them. A kind not named here counts as 2000, so a case for a kind with another
// capacity needs its own label first.
int capacity_of(member_table_kind kind) {
    switch (kind) {
    case beam_spec_kind:
    case foundation_beam_kind: return 4000;
    case region_kind: return 10;
    default: return 2000;
    }
}

// Returns a reference, so that cases can set the count as well as read it. Beam specifications and
// foundation beams have one count for the building: for them storey 2 leads to column 0, while a
// column on storey 2 leads to column 2.
int& count_of(member_table_kind kind, int storey) {
    const bool building_wide = kind == beam_spec_kind || kind == foundation_beam_kind;
    return vkcom.hcnt[kind][building_wide ? 0 : storey];
}

// A table read full from a project: the count at the capacity, the rings armed.
void read_full_table(member_table_kind kind, int storey) {
    // The count has to be in place before arming, because arming takes no arguments and must find
    // the full tables in the model itself.
    count_of(kind, storey) = capacity_of(kind);
    reset_free_slot_rings();
    arm_full_table_slot_reuse();
}

void take_slots(member_table_kind kind, int storey, int times) {
    for (int i = 0; i < times; ++i) take_member_slot(kind, storey);
}

// prepare brings the table to its starting state, then one slot is asked for per expected number,
// in order. Slot numbers count from 1, which leaves 0 free to mean a refusal.
struct ring_case {
    const char* name;
    member_table_kind kind;
    int storey;
    std::function<void()> prepare;
    std::vector<int> expected_numbers;  // 0: refused
    std::string refusal_message;
};

class FreeSlotRing : public ::testing::TestWithParam<ring_case> {
protected:
    // The rings are state of their own beside the model. Both are reset, or a slot released in one
    // case could be handed out in the next.
    void SetUp() override {
        reset_model(false);
        reset_free_slot_rings();
    }
};

CASE_TEST(FreeSlotRing, TakesAppendedThenReleasedSlotsAndRefusesWhenNoneIsLeft) {
    const ring_case& c = GetParam();
    c.prepare();
    for (int expected : c.expected_numbers) {
        // Asking first tells the same answer and leaves every ring and count as it was.
        const member_slot_ring_set rings_before = member_slot_rings;
        // Count and rings are copied before the question and compared after it, the rings byte for
        // byte, since a query that used up a released slot would make the following take fail.
        const int count_before = count_of(c.kind, c.storey);
        EXPECT_EQ(member_slot_available(c.kind, c.storey), expected != 0);
        EXPECT_EQ(std::memcmp(&rings_before, &member_slot_rings, sizeof rings_before), 0);
        EXPECT_EQ(count_of(c.kind, c.storey), count_before);
        // The box is scripted after member_slot_available has answered and just before the take,
        // so it belongs to the refusal by the take itself.
        if (expected == 0)
            platform::script_prompt(platform::PromptKind::confirm_box, c.refusal_message);
        EXPECT_EQ(take_member_slot(c.kind, c.storey), expected);
    }
    // Reusing a released slot and refusing both leave the count alone, so each case ends with the
    // count exactly at the capacity.
    EXPECT_EQ(count_of(c.kind, c.storey), capacity_of(c.kind));
}

// Messages show the storey index plus one: index 0 reads [1]. The specification table is shared by
// the building, yet its message names the storey asked for, index 2 as [3]; foundation beams get
// no storey at all. The last case sets a full count without arming a ring and must still be
// refused.
CASE_TABLE(Tables, FreeSlotRing,
           vk_test::case_list(ring_case{"full_columns_refuse",
                                        column_kind,
                                        0,
                                        [] { read_full_table(column_kind, 0); },
                                        {0},
                                        "[1]階の部材の配置数が制限値[2000]を超えました"},
                              ring_case{"one_released_column_is_reused_once",
                                        column_kind,
                                        0,
                                        [] {
                                            read_full_table(column_kind, 0);
                                            platform::script_prompt(
                                                platform::PromptKind::confirm_box,
                                                "[1]階の部材の配置数が制限値[2000]を超えました");
                                            // The first take meets a full table with nothing
                                            // released and is refused, which is why a box is
                                            // scripted before it. Slot 17 released afterwards must
                                            // then be given out once, and the next take refused
                                            // again.
                                            take_member_slot(column_kind, 0);
                                            release_member_slot(column_kind, 0, 17);
                                        },
                                        {17, 0},
                                        "[1]階の部材の配置数が制限値[2000]を超えました"},
                              ring_case{"released_while_appending_in_release_order",
                                        wall_kind,
                                        1,
                                        [] {
                                            // Ten slots are taken, 5 and 9 released, and 1990 more
                                            // taken. As 10 + 1990 = 2000, those takes all append
                                            // and the released slots wait until the table is full;
                                            // then they return in release order, 5 before 9.
                                            take_slots(wall_kind, 1, 10);
                                            release_member_slot(wall_kind, 1, 5);
                                            release_member_slot(wall_kind, 1, 9);
                                            take_slots(wall_kind, 1, 1990);
                                        },
                                        {5, 9, 0},
                                        "[2]階の部材の配置数が制限値[2000]を超えました"},
                              ring_case{"full_regions",
                                        region_kind,
                                        1,
                                        [] { read_full_table(region_kind, 1); },
                                        {0},
                                        "[2]階の部材の配置数が制限値[10]を超えました"},
                              ring_case{"full_specifications_name_the_storey_placed_on",
                                        beam_spec_kind,
                                        2,
                                        [] { read_full_table(beam_spec_kind, 0); },
                                        {0},
                                        "[3]階の部材の配置数が制限値[4000]を超えました"},
                              ring_case{"full_foundation_beams",
                                        foundation_beam_kind,
                                        0,
                                        [] { read_full_table(foundation_beam_kind, 0); },
                                        {0},
                                        "部材の配置数が制限値[4000]を超えました"},
                              ring_case{"full_table_without_armed_ring_is_not_overrun",
                                        beam_kind,
                                        3,
                                        [] { count_of(beam_kind, 3) = 2000; },
                                        {0},
                                        "[4]階の部材の配置数が制限値[2000]を超えました"}),
           [](const ::testing::TestParamInfo<ring_case>& info) { return info.param.name; });

// The mark field depends on the kind: start_x for a beam specification, grid_x for a column. The
// other fields checked keep their values, so a dead record can be told by its mark alone.
TEST(ReleasedRecord, IsMarkedDeadInItsMarkField) {
    reset_model(false);
    reset_free_slot_rings();
    beam_spec_record& setting = beam_spec_table[0];
    setting.storey = 3;
    setting.start_x = 2;
    column_record& column = column_tables[1][0];
    column.grid_x = 4;
    column.grid_y = 4;
    vkcom.hcnt[beam_spec_kind][0] = 1;
    vkcom.hcnt[column_kind][1] = 1;

    // Slot 1 is array index 0. For the specification, storey index 2 picks no separate table,
    // while for the column index 1 selects column_tables[1].
    release_member_slot(beam_spec_kind, 2, 1);
    release_member_slot(column_kind, 1, 1);
    EXPECT_LT(setting.start_x, 0);
    EXPECT_EQ(setting.storey, 3);
    EXPECT_LT(column.grid_x, 0);
    EXPECT_EQ(column.grid_y, 4);
    // Releasing does not lower the count: the dead record keeps its place, and the numbers of
    // later records stay valid.
    EXPECT_EQ(vkcom.hcnt[beam_spec_kind][0], 1);
}

}  // namespace
