// The roof program's roof data: ten roof storeys in one block. Slot s holds the roofs of
// level s of the building (the top of storey s); the editor shows slots 1 up to the number
// of storeys, and every slot travels through the roof data file.
#pragma once

#include "calc/roof_load/roof_file.h"
#include "model/roof_model.h"

namespace roof {

constexpr int roof_store_slot_count = roof_header_block_count;

// The ten storey slots; null until reset_roof_data first runs.
extern roof_storey* roof_store;

// Empties the roof data: allocates the store on its first call and clears every slot,
// empties the undo ring, and sends the roof data file's errors to the fatal-error box.
// The editor starts from it.
void reset_roof_data();

// Empties all ten storey slots; the undo ring keeps its snapshots.
void clear_roof_store();

// Whether s names one of the ten slots of a store that exists.
bool is_roof_slot(int s);

// The items of a storey in use, each count taken within its table whatever the file said.
int used_planes(const roof_storey& slot);
int used_beams(const roof_storey& slot);
int used_struts(const roof_storey& slot);
int used_support_lines(const roof_storey& slot);
int used_load_polygon_slots(const roof_storey& slot);
int used_points(const roof_storey& slot);

}  // namespace roof
