// The roof editor's undo history: snapshots of the whole roof data in a ring of thirty.
#include "calc/roof_load/roof_file.h"
#include "roof/data_library.h"
#include "roof/roof_undo_ring.h"
#include "tests/roof/roof_store_test_support.h"

#include <vector>

namespace vk_test {
namespace {

using roof::push_undo_snapshot;
using roof::restore_undo_snapshot;
using roof::roof_undo_ring;

class RoofUndoRingTest : public RoofStoreTest {
protected:
    // Edit number `step` of a session: the input height of slot 2 tells the states apart.
    void make_edit(int step) {
        // Each step gives its own height, so a restored value tells which push it came from: step
        // 6 shows 1006.0.
        slot(2).height_settings[0] = 1000.0 + step;
        // The remainder keeps the count between 0 and 69: step 99 gives 29, which cannot be
        // mistaken for the 31 of step 31.
        slot(2).point_count = step % 70;
    }
    double edit_shown() { return slot(2).height_settings[0]; }
};

TEST_F(RoofUndoRingTest, UnchangedStoreKeepsOneSnapshot) {
    make_edit(1);
    EXPECT_EQ(push_undo_snapshot(), 1);
    // Nothing changed since the first push, so the call answers with the same count and takes no
    // second snapshot.
    EXPECT_EQ(push_undo_snapshot(), 1);
    EXPECT_EQ(roof_undo_ring.snapshot_count, 1);
    EXPECT_EQ(roof_undo_ring.undo_position, 1);
}

TEST_F(RoofUndoRingTest, RingKeepsTheThirtyNewest) {
    for (int step = 1; step <= 31; ++step) {
        make_edit(step);
        push_undo_snapshot();
    }
    // The count runs on past the thirty places of the ring, so it is not the number of snapshots
    // that can still be restored.
    EXPECT_EQ(roof_undo_ring.snapshot_count, 31);
    make_edit(99);
    // The 31st push went to place 30 % 30 = 0, over the first one.
    EXPECT_EQ(restore_undo_snapshot(0), 0);
    EXPECT_EQ(edit_shown(), 1031.0);
    EXPECT_EQ(slot(2).point_count, 31);
    // Both numbers lead to place 5, as 35 % 30 = 5, which still holds the sixth push. The edit
    // before each restore keeps the second from passing on what the first left.
    for (int n : {5, 35}) {
        make_edit(99);
        EXPECT_EQ(restore_undo_snapshot(n), 5);
        EXPECT_EQ(edit_shown(), 1006.0);
    }
}

TEST_F(RoofUndoRingTest, EmptySlotLeavesTheStoreAlone) {
    make_edit(1);
    push_undo_snapshot();
    make_edit(2);
    EXPECT_EQ(restore_undo_snapshot(1), -1);
    EXPECT_EQ(edit_shown(), 1002.0);
}

TEST_F(RoofUndoRingTest, PushWithoutMemoryKeepsTheHistory) {
    for (int step = 1; step <= 3; ++step) {
        make_edit(step);
        push_undo_snapshot();
    }
    // Moved back by hand, so that the 3 expected below shows the refused push setting the position
    // itself.
    roof_undo_ring.undo_position = 1;
    // The store must differ from the third snapshot, or the push could end as unchanged without
    // asking for memory.
    make_edit(4);
    roof::refuse_next_zeroed_block();
    EXPECT_EQ(push_undo_snapshot(), 3);
    EXPECT_EQ(roof_undo_ring.undo_position, 3);
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(restore_undo_snapshot(n), n);
        EXPECT_EQ(edit_shown(), 1001.0 + n);
    }
    EXPECT_EQ(restore_undo_snapshot(3), -1);
}

TEST_F(RoofUndoRingTest, RestoreReplacesAllTenSlots) {
    slot(0).plane_count = 2;
    set_plane_vertex_count(slot(0).planes[1], 4);
    slot(1).load_polygon_count = 3;
    set_polygon_state(slot(1).load_polygons[1], 1);
    slot(9).settings_b[7] = 42;
    slot(9).settings_e[31] = 0x99;
    slot(9).reserved_b = -8;
    push_undo_snapshot();
    const std::vector<unsigned char> pushed =
        pack_roof_image(roof::roof_store, roof::roof_store_slot_count);

    slot(0).plane_count = 0;
    set_polygon_state(slot(1).load_polygons[1], 0);
    // Slot 5 was not written before the push, so the restore must bring back untouched slots too.
    slot(5).beam_count = 4;
    slot(9).settings_b[7] = 0;
    restore_undo_snapshot(0);
    EXPECT_EQ(pack_roof_image(roof::roof_store, roof::roof_store_slot_count), pushed);
    EXPECT_EQ(polygon_state(slot(1).load_polygons[1]), 1);
}

}  // namespace
}  // namespace vk_test
