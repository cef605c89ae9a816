// The six wall and floor construction lists of the building model, reached by list kind and
// list number. Bearing walls, floor regions and the lists themselves refer to an entry by
// its list number 1-99 (0 none); a number outside that range, as a damaged project file may
// hold, refers to nothing, so no reference ever reaches past a list or the spare entry 100.
#pragma once

#include "model/construction_records.h"
#include "model/member_records.h"

enum class spec_list_kind { wall_spec, wall_face, board, floor_spec, floor_face, nail_pattern };

// List numbers that may be referred to: 1 to 99.
constexpr int spec_number_limit = spec_list_written_entries;

// The 100 entries of the list.
spec_list_entry* spec_list(spec_list_kind kind);

// The entry of list number `number`, or nullptr when the number is outside 1-99.
spec_list_entry* spec_entry(spec_list_kind kind, int number);

// True when the entry is in use: its symbol (text 1) is neither empty nor begins with a
// blank.
bool spec_entry_defined(const spec_list_entry& entry);

// A floor ratio (typed or from a list) in whole thousandths; 0 for a value that is not a
// number or does not fit the region's record.
int floor_ratio_thousandths(double ratio);

// The floor ratio of floor list entry `number` in thousandths, as a floor-ratio region
// keeps it; 0 when the number refers to no entry.
int floor_list_ratio_thousandths(int number);

// Gives a floor-ratio region its ratio in thousandths and the floor list entry it follows
// (0: entered directly), with the label the plan shows: "1.50", or "1.23(2)".
void set_floor_ratio(room_record& region, int thousandths, int number);
