// Fields of the roof items, read from and written to their byte images.
#include "model/roof_model.h"

#include <algorithm>
#include <cstring>

namespace {

// Builds the value from the highest byte down, so each earlier byte shifts up as the next one
// joins it. With width 2 and bytes 34 12 (hex), value is 0x12 after the first pass and 0x1234
// after the second. The result doesn't depend on the byte order or alignment rules of the machine.
// Nothing here checks offset, so the caller must ensure that offset to offset + width - 1 lies
// inside the image, and width must not exceed 8.
uint64_t read_little_endian(const unsigned char* bytes, int offset, int width) {
    uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[offset + i];
    return value;
}

// Mirror of read_little_endian: the lowest byte goes out first, so 0x1234 with width 2 becomes 34
// 12. Only the low width * 8 bits reach the image; higher bits are dropped without notice. Bounds
// are again the caller's duty.
void write_little_endian(unsigned char* bytes, int offset, int width, uint64_t value) {
    for (int i = 0; i < width; ++i) {
        bytes[offset + i] = static_cast<unsigned char>(value & 0xFF);
        value >>= 8;
    }
}

// Bytes taken by one point in an image: three 8-byte doubles. It must agree with the offsets 0, 8
// and 16 used by image_point and set_image_point, because it is the stride of every vertex run.
constexpr int point_size = 24;

// A 16-bit word of an item image, the form of every mark, kind and number of the items.
template <class Item>
int item_word(const Item& item, int offset) {
    // The word is signed, so the bytes FF FF come back as -1, not 65535.
    return image_int16(item.bytes, offset);
}

// Narrows the int to 16 bits, so only values from -32768 to 32767 read back unchanged through
// item_word. All the mark, kind and number setters below inherit this range.
template <class Item>
void set_item_word(Item& item, int offset, int value) {
    set_image_int16(item.bytes, offset, static_cast<int16_t>(value));
}

// Entry `index` of a run of `count` entries in an item (outline vertices, allocated
// polygons, results): only 0 to count - 1 lie inside the image. An entry outside reads as
// zero and is never written.
bool in_run(int index, int count) { return index >= 0 && index < count; }

// The index is tested before any address is formed, so a bad index never touches the image. Index
// 2 reads at first + 48. A caller can't tell the zero point of a bad index from a stored point at
// the origin.
template <class Item>
model_point run_point(const Item& item, int first, int index, int count) {
    return in_run(index, count) ? image_point(item.bytes, first + index * point_size)
                                : model_point{};
}

// A write outside the run is dropped silently and nothing is returned, so a caller that needs to
// know must check the index itself.
template <class Item>
void set_run_point(Item& item, int first, int index, int count, const model_point& point) {
    if (in_run(index, count)) set_image_point(item.bytes, first + index * point_size, point);
}

// Slots are packed 16-bit words, hence slot * 2: slot 3 lies at first + 6. A slot outside the run
// gives 0, the same as a slot that holds 0.
template <class Item>
int allocated_polygon(const Item& item, int first, int slot) {
    return in_run(slot, allocated_polygon_slots) ? item_word(item, first + slot * 2) : 0;
}

// Uses the same slot range and stride as allocated_polygon, so the two must change together.
template <class Item>
void set_allocated_polygon(Item& item, int first, int slot, int polygon_number) {
    if (in_run(slot, allocated_polygon_slots))
        set_item_word(item, first + slot * 2, polygon_number);
}

// Number of consecutive floats at the results offset of a strut; the getter and setter both use it
// as their bound.
constexpr int strut_result_count = 3;

}  // namespace

// The raw read is zero-extended to 64 bits; the cast to the signed 16-bit type is what brings the
// sign back, turning 0xFFFE into -2.
int16_t image_int16(const unsigned char* bytes, int offset) {
    return static_cast<int16_t>(read_little_endian(bytes, offset, 2));
}

int32_t image_int32(const unsigned char* bytes, int offset) {
    return static_cast<int32_t>(read_little_endian(bytes, offset, 4));
}

// Carries the bit pattern over instead of converting the number: bits 0x3F800000 give 1.0f,
// whereas a plain cast from the integer would give 1065353216.0f.
float image_float(const unsigned char* bytes, int offset) {
    const auto bits = static_cast<uint32_t>(read_little_endian(bytes, offset, 4));
    float value;
    // Copying the bytes is the well-defined way to view an integer's bits as a float; reading
    // through a cast pointer would break the aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Works as image_float does, but over 8 bytes. All point coordinates pass through here, so they
// keep full double precision.
double image_double(const unsigned char* bytes, int offset) {
    const uint64_t bits = read_little_endian(bytes, offset, 8);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

model_point image_point(const unsigned char* bytes, int offset) {
    return {image_double(bytes, offset), image_double(bytes, offset + 8),
            image_double(bytes, offset + 16)};
}

// Going through uint16_t keeps the two's complement bits: -2 becomes 0xFFFE and is stored as FE
// FF.
void set_image_int16(unsigned char* bytes, int offset, int16_t value) {
    write_little_endian(bytes, offset, 2, static_cast<uint16_t>(value));
}

void set_image_int32(unsigned char* bytes, int offset, int32_t value) {
    write_little_endian(bytes, offset, 4, static_cast<uint32_t>(value));
}

// Stores the bits of the float, not its rounded integer value, so image_float returns exactly the
// same bit pattern.
void set_image_float(unsigned char* bytes, int offset, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    write_little_endian(bytes, offset, 4, bits);
}

void set_image_double(unsigned char* bytes, int offset, double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    write_little_endian(bytes, offset, 8, bits);
}

// Writes x, y and z in the order image_point reads them. It needs 24 writable bytes from offset on
// and checks none of that itself.
void set_image_point(unsigned char* bytes, int offset, const model_point& point) {
    set_image_double(bytes, offset, point.x);
    set_image_double(bytes, offset + 8, point.y);
    set_image_double(bytes, offset + 16, point.z);
}

// The index is held against the capacity, not against plane_vertex_count. A vertex beyond the
// current count can therefore still be read, and gives whatever the image holds there.
model_point plane_vertex(const roof_plane& plane, int index) {
    return run_point(plane, roof_plane_field::vertices, index, roof_plane_vertex_capacity);
}

// Leaves the stored vertex count alone; a caller that adds a vertex must also call
// set_plane_vertex_count.
void set_plane_vertex(roof_plane& plane, int index, const model_point& point) {
    set_run_point(plane, roof_plane_field::vertices, index, roof_plane_vertex_capacity, point);
}

// Clamped so that a loop up to this count stays inside the vertex run even when the image holds a
// bad number: a stored -1 gives 0, and one above the capacity gives the capacity.
int plane_vertex_count(const roof_plane& plane) {
    return std::clamp(image_int32(plane.bytes, roof_plane_field::vertex_count), 0,
                      roof_plane_vertex_capacity);
}

// The count is stored as given; the limit is applied only on reading. After setting -5 the image
// holds -5, yet plane_vertex_count returns 0.
void set_plane_vertex_count(roof_plane& plane, int count) {
    set_image_int32(plane.bytes, roof_plane_field::vertex_count, count);
}

int plane_mark(const roof_plane& plane) { return item_word(plane, roof_plane_field::mark); }

void set_plane_mark(roof_plane& plane, int mark) {
    set_item_word(plane, roof_plane_field::mark, mark);
}

int plane_load_kind(const roof_plane& plane) {
    return item_word(plane, roof_plane_field::load_kind);
}

void set_plane_load_kind(roof_plane& plane, int load_kind) {
    set_item_word(plane, roof_plane_field::load_kind, load_kind);
}

int plane_joist_direction(const roof_plane& plane) {
    return item_word(plane, roof_plane_field::joist_direction);
}

void set_plane_joist_direction(roof_plane& plane, int direction) {
    set_item_word(plane, roof_plane_field::joist_direction, direction);
}

int plane_zone(const roof_plane& plane) { return item_word(plane, roof_plane_field::zone); }

void set_plane_zone(roof_plane& plane, int zone) {
    set_item_word(plane, roof_plane_field::zone, zone);
}

int plane_not_above_mark(const roof_plane& plane) {
    return item_word(plane, roof_plane_field::not_above_mark);
}

void set_plane_not_above_mark(roof_plane& plane, int mark) {
    set_item_word(plane, roof_plane_field::not_above_mark, mark);
}

model_point beam_start(const roof_beam& beam) {
    return image_point(beam.bytes, roof_beam_field::start);
}

void set_beam_start(roof_beam& beam, const model_point& point) {
    set_image_point(beam.bytes, roof_beam_field::start, point);
}

model_point beam_end(const roof_beam& beam) {
    return image_point(beam.bytes, roof_beam_field::end);
}

void set_beam_end(roof_beam& beam, const model_point& point) {
    set_image_point(beam.bytes, roof_beam_field::end, point);
}

int beam_mark(const roof_beam& beam) { return item_word(beam, roof_beam_field::mark); }

void set_beam_mark(roof_beam& beam, int mark) { set_item_word(beam, roof_beam_field::mark, mark); }

// Valid slots run from 0 to allocated_polygon_slots - 1, the same limit as for struts and support
// lines; only the offset of the run differs between the item types.
int beam_allocated_polygon(const roof_beam& beam, int slot) {
    return allocated_polygon(beam, roof_beam_field::allocated_polygons, slot);
}

void set_beam_allocated_polygon(roof_beam& beam, int slot, int polygon_number) {
    set_allocated_polygon(beam, roof_beam_field::allocated_polygons, slot, polygon_number);
}

int beam_transfer_priority(const roof_beam& beam) {
    return item_word(beam, roof_beam_field::transfer_priority);
}

void set_beam_transfer_priority(roof_beam& beam, int priority) {
    set_item_word(beam, roof_beam_field::transfer_priority, priority);
}

int beam_split_mark(const roof_beam& beam) {
    return item_word(beam, roof_beam_field::split_mark);
}

void set_beam_split_mark(roof_beam& beam, int mark) {
    set_item_word(beam, roof_beam_field::split_mark, mark);
}

int beam_load_list(const roof_beam& beam) { return item_word(beam, roof_beam_field::load_list); }

void set_beam_load_list(roof_beam& beam, int load_list) {
    set_item_word(beam, roof_beam_field::load_list, load_list);
}

model_point strut_position(const roof_strut& strut) {
    return image_point(strut.bytes, roof_strut_field::position);
}

void set_strut_position(roof_strut& strut, const model_point& point) {
    set_image_point(strut.bytes, roof_strut_field::position, point);
}

int strut_mark(const roof_strut& strut) { return item_word(strut, roof_strut_field::mark); }

void set_strut_mark(roof_strut& strut, int mark) {
    set_item_word(strut, roof_strut_field::mark, mark);
}

int strut_allocated_polygon(const roof_strut& strut, int slot) {
    return allocated_polygon(strut, roof_strut_field::allocated_polygons, slot);
}

void set_strut_allocated_polygon(roof_strut& strut, int slot, int polygon_number) {
    set_allocated_polygon(strut, roof_strut_field::allocated_polygons, slot, polygon_number);
}

int strut_split_mark(const roof_strut& strut) {
    return item_word(strut, roof_strut_field::split_mark);
}

void set_strut_split_mark(roof_strut& strut, int mark) {
    set_item_word(strut, roof_strut_field::split_mark, mark);
}

// Results are 4-byte floats, unlike the 16-bit words around them, so index 2 lies 8 bytes after
// the first. An index outside 0 to 2 gives 0.0f.
float strut_result(const roof_strut& strut, int index) {
    return in_run(index, strut_result_count)
               ? image_float(strut.bytes, roof_strut_field::results + index * 4)
               : 0.0f;
}

void set_strut_result(roof_strut& strut, int index, float value) {
    if (in_run(index, strut_result_count))
        set_image_float(strut.bytes, roof_strut_field::results + index * 4, value);
}

model_point support_start(const support_line& line) {
    return image_point(line.bytes, support_line_field::start);
}

void set_support_start(support_line& line, const model_point& point) {
    set_image_point(line.bytes, support_line_field::start, point);
}

model_point support_end(const support_line& line) {
    return image_point(line.bytes, support_line_field::end);
}

void set_support_end(support_line& line, const model_point& point) {
    set_image_point(line.bytes, support_line_field::end, point);
}

int support_mark(const support_line& line) { return item_word(line, support_line_field::mark); }

void set_support_mark(support_line& line, int mark) {
    set_item_word(line, support_line_field::mark, mark);
}

int support_allocated_polygon(const support_line& line, int slot) {
    return allocated_polygon(line, support_line_field::allocated_polygons, slot);
}

void set_support_allocated_polygon(support_line& line, int slot, int polygon_number) {
    set_allocated_polygon(line, support_line_field::allocated_polygons, slot, polygon_number);
}

int support_split_mark(const support_line& line) {
    return item_word(line, support_line_field::split_mark);
}

void set_support_split_mark(support_line& line, int mark) {
    set_item_word(line, support_line_field::split_mark, mark);
}

// Same scheme as plane_vertex, but with the polygon's own capacity, so an index valid for one item
// type need not be valid for the other.
model_point polygon_vertex(const load_polygon& polygon, int index) {
    return run_point(polygon, load_polygon_field::vertices, index, load_polygon_vertex_capacity);
}

void set_polygon_vertex(load_polygon& polygon, int index, const model_point& point) {
    set_run_point(polygon, load_polygon_field::vertices, index, load_polygon_vertex_capacity,
                  point);
}

// This count is a 16-bit word, while the plane's is a 32-bit integer, so the two can't share one
// reader. The clamp again keeps loops inside the vertex run.
int polygon_vertex_count(const load_polygon& polygon) {
    return std::clamp(item_word(polygon, load_polygon_field::vertex_count), 0,
                      load_polygon_vertex_capacity);
}

// Narrowing to 16 bits comes before the clamp on reading, so a very large count isn't simply
// capped: 65537 is stored as 1.
void set_polygon_vertex_count(load_polygon& polygon, int count) {
    set_item_word(polygon, load_polygon_field::vertex_count, count);
}

int polygon_mark(const load_polygon& polygon) {
    return item_word(polygon, load_polygon_field::mark);
}

void set_polygon_mark(load_polygon& polygon, int mark) {
    set_item_word(polygon, load_polygon_field::mark, mark);
}

int polygon_state(const load_polygon& polygon) {
    return item_word(polygon, load_polygon_field::state);
}

void set_polygon_state(load_polygon& polygon, int state) {
    set_item_word(polygon, load_polygon_field::state, state);
}

int polygon_load_kind(const load_polygon& polygon) {
    return item_word(polygon, load_polygon_field::load_kind);
}

void set_polygon_load_kind(load_polygon& polygon, int load_kind) {
    set_item_word(polygon, load_polygon_field::load_kind, load_kind);
}

int polygon_allocated_to(const load_polygon& polygon) {
    return item_word(polygon, load_polygon_field::allocated_to);
}

void set_polygon_allocated_to(load_polygon& polygon, int member_kind) {
    set_item_word(polygon, load_polygon_field::allocated_to, member_kind);
}

// Resets the allocated_to word and the two 16-bit words that start at allocation_words. No other
// field is written here, so outline, state and load kind need their own setters.
void clear_polygon_allocation(load_polygon& polygon) {
    set_polygon_allocated_to(polygon, 0);
    set_item_word(polygon, load_polygon_field::allocation_words, 0);
    // The + 2 is in bytes and reaches the second word.
    set_item_word(polygon, load_polygon_field::allocation_words + 2, 0);
}

int polygon_joist_direction(const load_polygon& polygon) {
    return item_word(polygon, load_polygon_field::joist_direction);
}

void set_polygon_joist_direction(load_polygon& polygon, int direction) {
    set_item_word(polygon, load_polygon_field::joist_direction, direction);
}

int polygon_zone(const load_polygon& polygon) {
    return item_word(polygon, load_polygon_field::zone);
}

void set_polygon_zone(load_polygon& polygon, int zone) {
    set_item_word(polygon, load_polygon_field::zone, zone);
}

model_point assist_point_position(const assist_point& point) {
    return image_point(point.bytes, assist_point_field::position);
}

// Replaces all three coordinates at once; to change one, read the point with
// assist_point_position, alter it and write it back.
void set_assist_point_position(assist_point& point, const model_point& position) {
    set_image_point(point.bytes, assist_point_field::position, position);
}

int assist_point_mark(const assist_point& point) {
    return item_word(point, assist_point_field::mark);
}

void set_assist_point_mark(assist_point& point, int mark) {
    set_item_word(point, assist_point_field::mark, mark);
}
