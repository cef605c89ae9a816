// The roof data file "<project>.yne": the roof framing of a project, written by the roof
// program when it ends, read back by the main program after every open and save and each
// time the roof program returns, and written by the main program on Save As.
//
// Layout: an int32 record count N (at least 1), then N records of 4232 bytes. Each record
// is a storey tag (int32, 1-based; 0 in record 0), an item kind (int32, 1-6; 0 in record
// 0) and a 4224-byte payload. Record 0 holds ten header blocks of 48 int32 words, one per
// roof storey; the other records hold the items of the storeys in order, each item's byte
// image padded with zeros, the input-assist points in chunks of 64.
// The same records held in memory are the roof program's undo snapshots.
#pragma once

#include "model/roof_model.h"

#include <string>
#include <vector>

constexpr int roof_file_record_size = 4232;
constexpr int roof_record_payload_size = 4224;
constexpr int roof_header_block_size = 192;
constexpr int roof_header_block_count = 10;
constexpr int assist_points_per_record = 64;

// The box that reports "fread error" and "fwrite error" and returns the user's answer:
// show_confirm_box unless the program sets its own at its start.
using roof_file_error_box = int (*)(const std::string& text);
void set_roof_file_error_box(roof_file_error_box box);
int report_roof_file_error(const std::string& text);

// --- the image: the file's records in memory, record 0 the header

// Number of records that `storey_slots` roof storeys (at most ten) take, the header included.
int roof_image_record_count(const roof_storey* storeys, int storey_slots);

// Packs roof storeys into `records`, which holds roof_image_record_count records, all zero.
void pack_roof_store(const roof_storey* storeys, int storey_slots, unsigned char* records);

// The packed image of roof storeys as one block.
std::vector<unsigned char> pack_roof_image(const roof_storey* storeys, int storey_slots);

// Fills roof storeys from an image of `record_count` records. With `storey` below 0 the
// target spans `target_slots` storey blocks, each cleared and filled from its storey tag;
// with `storey` s >= 0 only the one block at the target is cleared and filled, from the
// image's storey s + 1. Counts are cut to the storeys' capacities and surplus items are
// dropped; items a count names but the image lacks stay zero. Returns `record_count`.
int unpack_roof_store(int storey, const unsigned char* records, int record_count,
                      roof_storey* target, int target_slots);

// --- the file "<project>.yne"

std::string roof_file_name(const std::string& project_path);

// Whether an image of `record_count` records holds every item its header counts, each count
// within what a roof storey takes.
bool roof_image_is_complete(const unsigned char* records, int record_count);

// Reads the records of the project's roof data file, as many as its count says. Returns
// that count; 0 with no records when there is no file (or a folder of that name) or its
// count is below 1; -1 with no records for a damaged file - one that ends before its count
// of records, or whose header counts more items than its records hold or than a storey
// takes - which is reported once as "fread error".
int read_roof_file(const std::string& project_path, std::vector<unsigned char>& records);

// Writes an image as the project's roof data file, replacing the old file only when every
// byte was written. Returns 1 written, 0 the file could not be created (no permission, a
// folder of that name: no retry can mend it), -1 the write failed; the old file is intact
// on 0 and -1. Reports nothing.
int write_roof_file(const std::string& project_path, const unsigned char* records,
                    int record_count);

// The message of a roof data file that could not be written: "fwrite error" and the file.
std::string roof_write_error_text(const std::string& project_path);

// Removes the project's roof data file; a missing file is no error.
void delete_roof_file(const std::string& project_path);

// --- the main program's roof model

// The project path (without extension) of the last load or save; the file is this + ".yne".
extern std::string roof_file_path;

// Replaces the roof model by the project's roof data file; an absent file leaves it empty,
// a damaged one leaves it as it was. Returns 0.
int load_roof_file(const std::string& project_path);

// Writes the roof model to the project's roof data file. Returns 0; a failed write shows
// the message of roof_write_error_text and leaves the old file as it was.
int save_roof_file(const std::string& project_path);

// Loads the roof data file of `roof_file_path` into roof storeys, as unpack_roof_store
// fills them from the file's image. Returns the number of records read, 0 when there is
// no file or no record, -1 for a damaged file, which leaves the storeys as they were.
int unpack_roof_records(int storey, roof_storey* destination, int storey_slots);

// Writes `storey_slots` roof storeys (at most ten) to the roof data file of
// `roof_file_path`, replacing it only when every byte was written. Returns the record count.
int pack_roof_records(const roof_storey* model, int storey_slots);
