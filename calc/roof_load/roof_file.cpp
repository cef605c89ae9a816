// Reading and writing the roof data file, record by record and field by field.
#include "calc/roof_load/roof_file.h"

#include "model/building_model.h"
#include "platform/dialogs.h"
#include "platform/files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

// Converts roof storeys to and from an image of equal-sized records and moves that image to and
// from disk. Saving runs from pack_roof_records through pack_roof_image, which sizes a zeroed
// buffer before filling it, to write_roof_file. Loading runs from unpack_roof_records through
// read_roof_file, which checks the image, to unpack_roof_store, which clears the target and fills
// it. Both directions reach the item arrays through slots_of_kind, so counts are cut to capacity
// in one place. The path-less entry points work on roof_file_path, which load_roof_file and
// save_roof_file set first.
std::string roof_file_path;

namespace {

roof_file_error_box error_box = show_confirm_box;

// Items are addressed as first + i * image_size from the bytes of item 0, so for these types an
// array element must be exactly as large as its image; any padding would shift each item after the
// first.
static_assert(sizeof(roof_plane) == roof_plane::size && sizeof(load_polygon) == load_polygon::size
              && sizeof(assist_point) == assist_point::size);

constexpr int first_item_kind = 1;
constexpr int assist_point_kind = 6;
constexpr int assist_chunk_bytes = assist_points_per_record * assist_point::size;

// Where the items of one kind lie in a roof storey.
template <class Byte>
struct item_slots {
    Byte* first;      // the image of item 0; item i follows at i * image_size
    int image_size;
    int capacity;
    int count;        // the storey's count, cut to the capacity
};

// How many items of a kind one roof storey holds.
int capacity_of_kind(int kind) {
    switch (kind) {
    case 1: return roof_plane_capacity;
    case 2:
    case 3:
    case 4:
    case 5: return roof_item_capacity;
    default: return assist_point_capacity;
    }
}

// The byte type follows the constness of the storey: packing gets read-only bytes from a const
// storey, unpacking gets writable ones. A negative count becomes 0 and an excessive one the
// capacity, so loops over count stay inside the array.
template <class Storey>
auto slots_of_kind(Storey& storey, int kind) {
    using Byte = std::conditional_t<std::is_const_v<Storey>, const unsigned char, unsigned char>;
    auto slots = [kind](Byte* first, int image_size, int count) {
        const int capacity = capacity_of_kind(kind);
        return item_slots<Byte>{first, image_size, capacity, std::clamp(count, 0, capacity)};
    };
    switch (kind) {
    case 1: return slots(storey.planes[0].bytes, roof_plane::size, storey.plane_count);
    case 2: return slots(storey.beams[0].bytes, roof_beam::size, storey.beam_count);
    case 3: return slots(storey.struts[0].bytes, roof_strut::size, storey.strut_count);
    case 4: return slots(storey.support_lines[0].bytes, support_line::size, storey.support_count);
    case 5: return slots(storey.load_polygons[0].bytes, load_polygon::size,
                         storey.load_polygon_count);
    default: return slots(storey.points[0].bytes, assist_point::size, storey.point_count);
    }
}

// The kind must be 1-6, as the index is not checked. The order of this list must agree with the
// switch in slots_of_kind and with words 0-5 of the header block, because the kind number links
// all three.
int32_t* count_of_kind(roof_storey& storey, int kind) {
    int32_t* counts[] = {&storey.plane_count, &storey.beam_count, &storey.strut_count,
                         &storey.support_count, &storey.load_polygon_count, &storey.point_count};
    return counts[kind - 1];
}

// Rounds up to whole records: 0 points take 0 records, 64 take 1 and 65 take 2.
int point_records(int point_count) {
    return (point_count + assist_points_per_record - 1) / assist_points_per_record;
}

// --- header blocks: words 0-5 counts, 6-7 reserved, 8-15 four doubles, 16-23 and 24-31
// eight int32 each, 32-39 sixteen int16, 40-47 32 bytes.
constexpr int header_heights = 32;
// These offsets are in bytes, while the layout above counts words: word 16 is byte 64, word 24
// byte 96, word 32 byte 128 and word 40 byte 160. The 32 bytes from 160 on end the block at 192.
constexpr int header_settings_b = 64;
constexpr int header_settings_c = 96;
constexpr int header_settings_d = 128;
constexpr int header_settings_e = 160;

void unpack_header_block(const unsigned char* block, roof_storey& storey) {
    // Only the capacity is taken from slots_of_kind here; the storey's own count is still the one
    // being replaced. The cut keeps later loops over the stored count within the arrays.
    for (int kind = first_item_kind; kind <= assist_point_kind; ++kind)
        *count_of_kind(storey, kind) = std::clamp(image_int32(block, 4 * (kind - 1)), 0,
                                                  slots_of_kind(storey, kind).capacity);
    storey.reserved_a = image_int32(block, 24);
    storey.reserved_b = image_int32(block, 28);
    for (int i = 0; i < 4; ++i)
        storey.height_settings[i] = image_double(block, header_heights + 8 * i);
    for (int i = 0; i < 8; ++i) {
        storey.settings_b[i] = image_int32(block, header_settings_b + 4 * i);
        storey.settings_c[i] = image_int32(block, header_settings_c + 4 * i);
    }
    for (int i = 0; i < 16; ++i)
        storey.settings_d[i] = image_int16(block, header_settings_d + 2 * i);
    std::memcpy(storey.settings_e, block + header_settings_e, 32);
}

void pack_header_block(const roof_storey& storey, unsigned char* block) {
    // Writes the cut count, not the raw one in the storey, so that the header agrees with the
    // number of records pack_storey_items produces.
    for (int kind = first_item_kind; kind <= assist_point_kind; ++kind)
        set_image_int32(block, 4 * (kind - 1), slots_of_kind(storey, kind).count);
    set_image_int32(block, 24, storey.reserved_a);
    set_image_int32(block, 28, storey.reserved_b);
    for (int i = 0; i < 4; ++i)
        set_image_double(block, header_heights + 8 * i, storey.height_settings[i]);
    for (int i = 0; i < 8; ++i) {
        set_image_int32(block, header_settings_b + 4 * i, storey.settings_b[i]);
        set_image_int32(block, header_settings_c + 4 * i, storey.settings_c[i]);
    }
    for (int i = 0; i < 16; ++i)
        set_image_int16(block, header_settings_d + 2 * i, storey.settings_d[i]);
    std::memcpy(block + header_settings_e, storey.settings_e, 32);
}

// The storey is 0-based here, while record tags are 1-based. The 8 bytes skipped are the tag and
// kind of record 0: storey 1 starts at 8 + 192 = 200, and the tenth block ends at 1928, still
// inside the record.
template <class Byte>
Byte* header_block(Byte* records, int storey) {
    return records + 8 + roof_header_block_size * storey;
}

// --- reading

void unpack_storey_items(const unsigned char* records, int record_count, int storey_tag,
                         roof_storey& storey) {
    // Records carry no item number. An item's index is the number of earlier records with the same
    // tag and kind, so the order of records within a kind must be kept.
    int next_index[assist_point_kind + 1] = {};
    for (int r = 1; r < record_count; ++r) {
        const unsigned char* record = records + static_cast<size_t>(r) * roof_file_record_size;
        const int kind = image_int32(record, 4);
        if (image_int32(record, 0) != storey_tag || kind < first_item_kind
            || kind > assist_point_kind)
            continue;
        const auto slots = slots_of_kind(storey, kind);
        const int index = next_index[kind]++;
        if (kind == assist_point_kind) {
            // Here the index counts chunks rather than points: the third point record has index 2
            // and starts at point 128.
            const int first_point = index * assist_points_per_record;
            if (first_point >= slots.capacity) continue;
            // Shortens the chunk that would cross the end of the array when the capacity is not a
            // multiple of 64. The storey's point count plays no part, so slots past it receive the
            // chunk's padding.
            const int points = std::min(assist_points_per_record, slots.capacity - first_point);
            std::memcpy(slots.first + first_point * slots.image_size, record + 8,
                        static_cast<size_t>(points) * slots.image_size);
        } else if (index < slots.capacity) {
            std::memcpy(slots.first + index * slots.image_size, record + 8, slots.image_size);
        }
    }
}

// The records an item count of a kind takes: one per item, the points 64 to a record.
int records_for_count(int kind, int count) {
    return kind == assist_point_kind ? point_records(count) : count;
}

// --- writing

int item_record_count(const roof_storey& storey) {
    int records = 0;
    // Stops before the points, since they alone do not take one record per item.
    for (int kind = first_item_kind; kind < assist_point_kind; ++kind)
        records += slots_of_kind(storey, kind).count;
    return records + point_records(slots_of_kind(storey, assist_point_kind).count);
}

// Claims the next record by advancing the caller's counter and returns its payload, 8 bytes in. It
// does not clear the payload, so the padding after a short item relies on the buffer being zero
// beforehand.
unsigned char* start_record(unsigned char* records, int& next, int storey_tag, int kind) {
    unsigned char* record = records + static_cast<size_t>(next++) * roof_file_record_size;
    set_image_int32(record, 0, storey_tag);
    set_image_int32(record, 4, kind);
    return record + 8;
}

void pack_storey_items(const roof_storey& storey, int storey_tag, unsigned char* records,
                       int& next) {
    for (int kind = first_item_kind; kind < assist_point_kind; ++kind) {
        const auto slots = slots_of_kind(storey, kind);
        for (int i = 0; i < slots.count; ++i)
            std::memcpy(start_record(records, next, storey_tag, kind),
                        slots.first + i * slots.image_size, slots.image_size);
    }
    const auto points = slots_of_kind(storey, assist_point_kind);
    // With 130 points the chunks hold 64, 64 and 2 points, the same three records that
    // point_records counts.
    for (int first = 0; first < points.count; first += assist_points_per_record) {
        const int in_chunk = std::min(assist_points_per_record, points.count - first);
        std::memcpy(start_record(records, next, storey_tag, assist_point_kind),
                    points.first + first * points.image_size,
                    static_cast<size_t>(in_chunk) * points.image_size);
    }
}

}  // namespace

void set_roof_file_error_box(roof_file_error_box box) { error_box = box; }

int report_roof_file_error(const std::string& text) { return error_box(text); }

int roof_image_record_count(const roof_storey* storeys, int storey_slots) {
    const int slots = std::min(storey_slots, roof_header_block_count);
    // Starts at 1 for the header record, so even storeys without items give an image of one
    // record.
    int record_count = 1;
    for (int s = 0; s < slots; ++s) record_count += item_record_count(storeys[s]);
    return record_count;
}

void pack_roof_store(const roof_storey* storeys, int storey_slots, unsigned char* records) {
    const int slots = std::min(storey_slots, roof_header_block_count);
    // Record 0 belongs to the header blocks. The buffer must have been sized from the same storeys
    // and slot number, because next is not checked against its end.
    int next = 1;
    for (int s = 0; s < slots; ++s) {
        pack_header_block(storeys[s], header_block(records, s));
        pack_storey_items(storeys[s], s + 1, records, next);
    }
}

std::vector<unsigned char> pack_roof_image(const roof_storey* storeys, int storey_slots) {
    std::vector<unsigned char> records(
        static_cast<size_t>(roof_image_record_count(storeys, storey_slots))
            * roof_file_record_size,
        0);
    pack_roof_store(storeys, storey_slots, records.data());
    return records;
}

int unpack_roof_store(int storey, const unsigned char* records, int record_count,
                      roof_storey* target, int target_slots) {
    const int first = storey < 0 ? 0 : storey;
    const int blocks = storey < 0 ? target_slots : 1;
    // Clearing comes before the test for records, so an empty image leaves the target empty rather
    // than unchanged.
    std::memset(static_cast<void*>(target), 0, sizeof(roof_storey) * blocks);
    for (int b = 0; b < blocks && record_count > 0; ++b) {
        const int image_storey = first + b;
        // Target blocks past the tenth have no header block to read and stay cleared.
        if (image_storey >= roof_header_block_count) break;
        unpack_header_block(header_block(records, image_storey), target[b]);
        unpack_storey_items(records, record_count, image_storey + 1, target[b]);
    }
    return record_count;
}

// Needs at least one record, because the header blocks are read without a check. Records beyond
// what the header counts are accepted; only missing ones fail.
bool roof_image_is_complete(const unsigned char* records, int record_count) {
    // Records present per storey tag (1-10) and item kind (1-6); other tags and kinds are
    // passed over as the unpacking passes over them.
    int present[roof_header_block_count + 1][assist_point_kind + 1] = {};
    for (int r = 1; r < record_count; ++r) {
        const unsigned char* record = records + static_cast<size_t>(r) * roof_file_record_size;
        const int tag = image_int32(record, 0);
        const int kind = image_int32(record, 4);
        if (tag >= 1 && tag <= roof_header_block_count && kind >= first_item_kind
            && kind <= assist_point_kind)
            ++present[tag][kind];
    }
    for (int storey = 0; storey < roof_header_block_count; ++storey)
        for (int kind = first_item_kind; kind <= assist_point_kind; ++kind) {
            const int count = image_int32(header_block(records, storey), 4 * (kind - 1));
            // The range tests come first, so records_for_count sees only a sensible count and its
            // rounding up cannot overflow. A count of 65 points, for example, needs two point
            // records under that storey's tag.
            if (count < 0 || count > capacity_of_kind(kind)
                || records_for_count(kind, count) > present[storey + 1][kind])
                return false;
        }
    return true;
}

std::string roof_file_name(const std::string& project_path) { return project_path + ".yne"; }

int read_roof_file(const std::string& project_path, std::vector<unsigned char>& records) {
    records.clear();
    FILE* file = platform::open_for_reading(roof_file_name(project_path));
    if (!file) return 0;
    unsigned char count_bytes[4];
    // A file too short to hold the count is treated as having count 0, so it yields no records and
    // no error message.
    const bool have_count = std::fread(count_bytes, 1, 4, file) == 4;
    const int32_t count = have_count ? image_int32(count_bytes, 0) : 0;
    size_t read = 0;
    if (count >= 1) {
        // Never more room than the file can fill: a count beyond its bytes takes none.
        std::fseek(file, 0, SEEK_END);
        const long file_size = std::ftell(file);
        // The division drops a partial record at the end: a file of 8568 bytes has 8564 after the
        // count, which makes 2 records. If its count says 5, room is made for 2 and the comparison
        // with the count below reports the damage.
        const long present = std::max(0L, (file_size - 4) / roof_file_record_size);
        const long wanted = std::min<long>(count, present);
        records.assign(static_cast<size_t>(wanted) * roof_file_record_size, 0);
        // Finding the size moved the position to the end, so reading must be set back to just
        // after the 4-byte count.
        std::fseek(file, 4, SEEK_SET);
        read = std::fread(records.data(), roof_file_record_size, static_cast<size_t>(wanted),
                          file);
    }
    std::fclose(file);
    if (count < 1) return 0;
    // The order matters: the completeness check walks count records, and the buffer holds that
    // many only once the first test has passed.
    if (read < static_cast<size_t>(count) || !roof_image_is_complete(records.data(), count)) {
        records.clear();
        report_roof_file_error("fread error");
        return -1;
    }
    return count;
}

int write_roof_file(const std::string& project_path, const unsigned char* records,
                    int record_count) {
    platform::AtomicFileWriter writer(roof_file_name(project_path));
    if (!writer.is_open()) return 0;
    unsigned char count_bytes[4];
    set_image_int32(count_bytes, 0, record_count);
    const size_t size = static_cast<size_t>(record_count) * roof_file_record_size;
    // A short write of either part marks the writer failed before commit, whose result decides
    // between 1 and -1.
    if (std::fwrite(count_bytes, 1, 4, writer.stream()) != 4
        || std::fwrite(records, 1, size, writer.stream()) != size)
        writer.mark_failed();
    return writer.commit() ? 1 : -1;
}

void delete_roof_file(const std::string& project_path) {
    platform::remove_file(roof_file_name(project_path));
}

std::string roof_write_error_text(const std::string& project_path) {
    return "fwrite error [" + roof_file_name(project_path) + "]";
}

int unpack_roof_records(int storey, roof_storey* destination, int storey_slots) {
    std::vector<unsigned char> records;
    const int read = read_roof_file(roof_file_path, records);
    // Must return before unpack_roof_store, whose clearing would wipe the storeys a damaged file
    // is to leave alone. A result of 0 goes on, so a missing file empties them.
    if (read < 0) return read;
    return unpack_roof_store(storey, records.data(), read, destination, storey_slots);
}

int pack_roof_records(const roof_storey* model, int storey_slots) {
    const std::vector<unsigned char> records = pack_roof_image(model, storey_slots);
    const int record_count = static_cast<int>(records.size() / roof_file_record_size);
    // Both failure results, 0 and -1, show the same message. The record count is returned either
    // way, so it does not tell the caller whether the file was written.
    if (write_roof_file(roof_file_path, records.data(), record_count) != 1)
        report_roof_file_error(roof_write_error_text(roof_file_path));
    return record_count;
}

int load_roof_file(const std::string& project_path) {
    // Set before reading and kept even if the read fails, so later calls that use roof_file_path
    // refer to this project.
    roof_file_path = project_path;
    unpack_roof_records(-1, vkcom.roof_model, roof_storey_count);
    return 0;
}

int save_roof_file(const std::string& project_path) {
    roof_file_path = project_path;
    // The result is dropped; a failure reaches the user only through the error box.
    pack_roof_records(vkcom.roof_model, roof_storey_count);
    return 0;
}
