// The roof program's roof data and its reset.
#include "roof/roof_store.h"

#include "roof/data_library.h"
#include "roof/roof_undo_ring.h"

#include <cstring>

namespace roof {

roof_storey* roof_store = nullptr;

void reset_roof_data() {
    if (!roof_store) roof_store = new roof_storey[roof_store_slot_count];
    std::memset(static_cast<void*>(roof_store), 0, sizeof(roof_storey) * roof_store_slot_count);
    clear_undo_ring();
    set_roof_file_error_box(show_fatal_error_box);
}

}  // namespace roof
