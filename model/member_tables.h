// Bookkeeping that goes with the member tables of the building model: the free-slot rings
// through which the placement editor reuses the slots of deleted records, the storey levels
// and grid coordinates, and the node grid's cross references to the members.
#pragma once

#include "model/member_records.h"

#include <cstdint>

// Member tables by their row of `hcnt`.
enum member_table_kind {
    column_kind = 0,
    beam_kind = 1,
    bearing_wall_kind = 2,
    wall_kind = 3,
    beam_spec_kind = 4,        // building-wide
    region_kind = 5,
    foundation_beam_kind = 6,  // building-wide
};

// Header of one ring of released record numbers.
struct free_slot_ring {
    int16_t write_index;    // entry that receives the next released number
    int16_t read_position;  // -1 while appending; else the entry the next slot is taken from
    int16_t exhausted;      // 1: no released number is left, additions are refused
    int16_t reuse;          // 1 from the switch to reusing until the first slot is taken
};

// One ring per member table, with as many entries as the table has records.
struct member_slot_ring_set {
    int16_t member_rings[4][storey_slot_count][members_per_storey];  // columns .. walls
    int16_t region_rings[storey_slot_count][regions_per_storey];
    int16_t beam_spec_ring[beam_spec_capacity];
    int16_t foundation_beam_ring[foundation_beam_capacity];
    free_slot_ring member_headers[4][storey_slot_count];
    free_slot_ring region_headers[storey_slot_count];
    free_slot_ring beam_spec_header;
    free_slot_ring foundation_beam_header;
};

extern member_slot_ring_set member_slot_rings;

// Empties every ring: write index 0, read position -1, flags 0.
void reset_free_slot_rings();
// Switches every table whose count has reached its capacity to reusing released slots.
void arm_full_table_slot_reuse();
// Hands out the record number (1-based) for a new record of the table, or 0 after telling
// the user that the table is full. The caller clears the record before filling it.
int take_member_slot(member_table_kind kind, int storey);
// Whether take_member_slot would now hand out a number. Shows nothing and changes no ring.
bool member_slot_available(member_table_kind kind, int storey);
// Tells the user that the table has no slot left for the storey.
void tell_member_table_full(member_table_kind kind, int storey);
// Marks record `number` (1-based) dead and keeps its number for reuse. The caller removes
// the record's node references.
void release_member_slot(member_table_kind kind, int storey, int number);

// The live column numbered `number` (from 1) on the storey, or null: no column table, a
// number beyond the records in use, or a deleted column.
const column_record* live_column(int storey, int number);

// Enters record `number` (1-based) of a member along a grid line into the node field: the
// number at its start node, the complement of its index at every node it passes, nothing at
// its end node. Number 0 clears those references.
void mark_member_run(int16_t (node_record::*field)[2], int storey, int start_x, int start_y,
                     int end_x, int end_y, int number);

// Recomputes the storey levels zz, the grid coordinates xx, yy and every node's position.
void update_node_coordinates();
// Recomputes every node's position from the present xx, yy, zz and node moves.
void refresh_node_positions();
// update_node_coordinates, then copies each floor cell's dt to its node and enters the
// references of every live record into the node grid. It never clears a reference, so it
// runs on a cleared grid.
void rebuild_node_index();

// Whether bearing-wall strengths are raised by the ratio of holding to allowable strength.
int set_wall_ratio_increase_flag(int value);
int get_wall_ratio_increase_flag();
