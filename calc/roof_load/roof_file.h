// The roof data file "<project>.yne": the roof framing of a project, written by the roof
// program when it ends, read back by the main program after every open and save and each
// time the roof program returns, and written by the main program on Save As.
//
// Layout: an int32 record count N (at least 1), then N records of 4232 bytes. Each record
// is a storey tag (int32, 1-based; 0 in record 0), an item kind (int32, 1-6; 0 in record
// 0) and a 4224-byte payload. Record 0 holds ten header blocks of 48 int32 words, one per
// roof storey; the other records hold the items of the storeys in order, each item's byte
// image padded with zeros, the input-assist points in chunks of 64.
#pragma once

#include "model/roof_model.h"

#include <string>

constexpr int roof_file_record_size = 4232;
constexpr int roof_record_payload_size = 4224;
constexpr int roof_header_block_size = 192;
constexpr int roof_header_block_count = 10;
constexpr int assist_points_per_record = 64;

// The project path (without extension) of the last load or save; the file is this + ".yne".
extern std::string roof_file_path;

// Replaces the roof model by the project's roof data file; an absent file leaves it empty.
// Returns 0.
int load_roof_file(const std::string& project_path);

// Writes the roof model to the project's roof data file. Returns 0; a failed write shows
// "fwrite error" and leaves the old file as it was.
int save_roof_file(const std::string& project_path);

// Loads the roof data file of `roof_file_path` into roof storeys. With `storey` below 0
// the destination spans `storey_slots` storey blocks, each filled from its storey tag;
// with `storey` s >= 0 only the one block at the destination is filled, from the file's
// storey s + 1. Counts are cut to the storeys' capacities and surplus items are dropped.
// Returns the number of records read, 0 when there is no file or no record. A file shorter
// than its count says shows "fread error" once and loads the complete records present.
int unpack_roof_records(int storey, roof_storey* destination, int storey_slots);

// Writes `storey_slots` roof storeys (at most ten) to the roof data file of
// `roof_file_path`, replacing it only when every byte was written. Returns the record count.
int pack_roof_records(const roof_storey* model, int storey_slots);
