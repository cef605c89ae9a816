// Snapshots of the roof data for undo and redo, packed as the roof data file packs them.
#include "roof/roof_undo_ring.h"

#include "calc/roof_load/roof_file.h"
#include "roof/data_library.h"
#include "roof/roof_store.h"

#include <cstring>

namespace roof {

// Keeps packed images of all ten roof slots in a ring of thirty, so that the thirty-first counted
// push replaces the oldest. A push packs the live store into a new block and counts it only when
// it differs from the image before it. A restore unpacks one image over the store and leaves
// undo_position to its caller.
roof_undo_ring_state roof_undo_ring = {{}, 0, -1};

namespace {

// The second modulo brings negative numbers into range: -1 gives slot 29, 31 gives slot 1.
int ring_slot(int n) { return ((n % undo_ring_size) + undo_ring_size) % undo_ring_size; }

bool same_image(const undo_snapshot& a, const undo_snapshot& b) {
    return a.records && b.records && a.record_count == b.record_count
           && std::memcmp(a.records, b.records,
                          static_cast<size_t>(a.record_count) * roof_file_record_size)
                  == 0;
}

}  // namespace

void free_undo_ring() {
    for (undo_snapshot& snapshot : roof_undo_ring.slots) {
        free_block(snapshot.records);
        // With the pointer null, a later restore returns -1 instead of reading a released block.
        snapshot = {nullptr, 0};
    }
}

void clear_undo_ring() {
    free_undo_ring();
    roof_undo_ring.snapshot_count = 0;
    roof_undo_ring.undo_position = -1;
}

int push_undo_snapshot() {
    roof_undo_ring_state& ring = roof_undo_ring;
    const int record_count = roof_image_record_count(roof_store, roof_store_slot_count);
    auto* records = static_cast<unsigned char*>(
        alloc_zeroed_block(record_count * roof_file_record_size));
    if (records) {
        pack_roof_store(roof_store, roof_store_slot_count, records);
        undo_snapshot& slot = ring.slots[ring_slot(ring.snapshot_count)];
        free_block(slot.records);
        slot = {records, record_count};
        // An unchanged image stays in its slot uncounted, so the next push releases and replaces
        // it.
        if (ring.snapshot_count == 0
            || !same_image(slot, ring.slots[ring_slot(ring.snapshot_count - 1)]))
            ++ring.snapshot_count;
    }
    ring.undo_position = ring.snapshot_count;
    return ring.snapshot_count;
}

int restore_undo_snapshot(int n) {
    const int slot = ring_slot(n);
    const undo_snapshot& snapshot = roof_undo_ring.slots[slot];
    if (!snapshot.records) return -1;
    unpack_roof_store(-1, snapshot.records, snapshot.record_count, roof_store,
                      roof_store_slot_count);
    return slot;
}

}  // namespace roof
