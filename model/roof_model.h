// The roof framing of the project as the roof program entered it: per roof storey the roof
// planes, roof beams, roof struts, support lines, load polygons, input-assist points and a
// few storey settings.
//
// Each item is kept as its fixed byte image, the same bytes the roof data file carries, so
// that every byte travels unchanged between the two programs. The accessors read and write
// the fields at their offsets, little-endian; the main program and the roof program use the
// same records, the roof program in ten storey slots of its own.
#pragma once

#include "geometry/geometry_types.h"

#include <cstdint>

constexpr int roof_storey_count = 5;
constexpr int roof_plane_capacity = 300;
constexpr int roof_item_capacity = 500;          // beams, struts, support lines, polygons
constexpr int assist_point_capacity = 10240;
constexpr int roof_plane_vertex_capacity = 64;
constexpr int load_polygon_vertex_capacity = 128;
constexpr int allocated_polygon_slots = 20;      // load polygons one transfer member carries

// The fixed byte image of one roof item.
template <int Size>
struct roof_item_image {
    static constexpr int size = Size;
    unsigned char bytes[Size];
};

struct roof_plane : roof_item_image<2696> {};
struct roof_beam : roof_item_image<1200> {};
struct roof_strut : roof_item_image<1176> {};
struct support_line : roof_item_image<1200> {};
struct load_polygon : roof_item_image<4224> {};
struct assist_point : roof_item_image<32> {};

// One roof storey. Block n carries the roof whose loads go down to storey n.
struct roof_storey {
    int32_t plane_count;
    int32_t reserved_a;                // the roof program's, kept and saved
    roof_plane planes[roof_plane_capacity];
    int32_t beam_count;
    int32_t reserved_b;                // the roof program's, kept and saved
    roof_beam beams[roof_item_capacity];
    int32_t strut_count;
    roof_strut struts[roof_item_capacity];
    int32_t support_count;
    support_line support_lines[roof_item_capacity];
    int32_t load_polygon_count;
    load_polygon load_polygons[roof_item_capacity];
    int32_t point_count;
    assist_point points[assist_point_capacity];
    double height_settings[16];        // [0] the storey's roof input height, mm
    int32_t settings_b[32];
    int32_t settings_c[32];
    int16_t settings_d[64];
    unsigned char settings_e[256];
};

// Item fields. Vertices, allocated polygons and strut results are numbered from 0 within
// their run; a number outside the run reads as zero and writes nothing, so no accessor
// reaches beyond its item.

// Little-endian fields of an item image at a byte offset.
int16_t image_int16(const unsigned char* bytes, int offset);
int32_t image_int32(const unsigned char* bytes, int offset);
float image_float(const unsigned char* bytes, int offset);
double image_double(const unsigned char* bytes, int offset);
model_point image_point(const unsigned char* bytes, int offset);
void set_image_int16(unsigned char* bytes, int offset, int16_t value);
void set_image_int32(unsigned char* bytes, int offset, int32_t value);
void set_image_float(unsigned char* bytes, int offset, float value);
void set_image_double(unsigned char* bytes, int offset, double value);
void set_image_point(unsigned char* bytes, int offset, const model_point& point);

// Roof plane: a roof face polygon.
namespace roof_plane_field {
constexpr int vertices = 0;            // 64 points of 24 bytes
constexpr int mark = 1536;             // the roof program's: 1 to delete, 2 for a load-kind change
constexpr int load_kind = 1538;        // 1 roof, 2 floor, 3-11 other load 1-9
constexpr int joist_direction = 1540;  // the roof program's; 0 横, 1 縦, 2 なし
constexpr int zone = 1552;             // 0 or 1
constexpr int not_above_mark = 1580;   // work mark of the member-face geometry
constexpr int vertex_count = 2688;     // int32, at most 64
}  // namespace roof_plane_field

model_point plane_vertex(const roof_plane& plane, int index);
void set_plane_vertex(roof_plane& plane, int index, const model_point& point);
// The vertex count as far as the outline can hold it: 0-64 whatever the image says.
int plane_vertex_count(const roof_plane& plane);
void set_plane_vertex_count(roof_plane& plane, int count);
int plane_mark(const roof_plane& plane);
void set_plane_mark(roof_plane& plane, int mark);
int plane_load_kind(const roof_plane& plane);
void set_plane_load_kind(roof_plane& plane, int load_kind);
int plane_joist_direction(const roof_plane& plane);
void set_plane_joist_direction(roof_plane& plane, int direction);
int plane_zone(const roof_plane& plane);
void set_plane_zone(roof_plane& plane, int zone);
int plane_not_above_mark(const roof_plane& plane);
void set_plane_not_above_mark(roof_plane& plane, int mark);

// Roof beam, roof strut and support line: the members that carry load polygons. The
// roof program's marks: `mark` 1 selected, 8 the chosen transfer member; `split_mark` 1
// while the member lies in the roof plane being divided.
namespace roof_beam_field {
constexpr int start = 0;
constexpr int end = 24;
constexpr int mark = 48;
constexpr int allocated_polygons = 50;  // int16[20], 1-based, 0 empty
constexpr int transfer_priority = 90;   // 0-9
constexpr int split_mark = 92;
constexpr int load_list = 94;           // 1 屋根, 2 その他１, 3 その他２, 4 床
}  // namespace roof_beam_field

namespace roof_strut_field {
constexpr int position = 0;             // x, y, z
constexpr int mark = 24;
constexpr int allocated_polygons = 26;
constexpr int split_mark = 68;
constexpr int results = 1160;           // float[3]
}  // namespace roof_strut_field

namespace support_line_field {
constexpr int start = 0;
constexpr int end = 24;
constexpr int mark = 48;
constexpr int allocated_polygons = 50;
constexpr int split_mark = 92;
}  // namespace support_line_field

model_point beam_start(const roof_beam& beam);
void set_beam_start(roof_beam& beam, const model_point& point);
model_point beam_end(const roof_beam& beam);
void set_beam_end(roof_beam& beam, const model_point& point);
int beam_mark(const roof_beam& beam);
void set_beam_mark(roof_beam& beam, int mark);
int beam_allocated_polygon(const roof_beam& beam, int slot);
void set_beam_allocated_polygon(roof_beam& beam, int slot, int polygon_number);
int beam_transfer_priority(const roof_beam& beam);
void set_beam_transfer_priority(roof_beam& beam, int priority);
int beam_split_mark(const roof_beam& beam);
void set_beam_split_mark(roof_beam& beam, int mark);
int beam_load_list(const roof_beam& beam);
void set_beam_load_list(roof_beam& beam, int load_list);

model_point strut_position(const roof_strut& strut);
void set_strut_position(roof_strut& strut, const model_point& point);
int strut_mark(const roof_strut& strut);
void set_strut_mark(roof_strut& strut, int mark);
int strut_allocated_polygon(const roof_strut& strut, int slot);
void set_strut_allocated_polygon(roof_strut& strut, int slot, int polygon_number);
int strut_split_mark(const roof_strut& strut);
void set_strut_split_mark(roof_strut& strut, int mark);
float strut_result(const roof_strut& strut, int index);
void set_strut_result(roof_strut& strut, int index, float value);

model_point support_start(const support_line& line);
void set_support_start(support_line& line, const model_point& point);
model_point support_end(const support_line& line);
void set_support_end(support_line& line, const model_point& point);
int support_mark(const support_line& line);
void set_support_mark(support_line& line, int mark);
int support_allocated_polygon(const support_line& line, int slot);
void set_support_allocated_polygon(support_line& line, int slot, int polygon_number);
int support_split_mark(const support_line& line);
void set_support_split_mark(support_line& line, int mark);

// Load polygon: an area whose load is allocated to a transfer member.
namespace load_polygon_field {
constexpr int vertices = 0;             // 128 points of 24 bytes
constexpr int mark = 3072;              // the roof program's selection mark
constexpr int state = 3074;             // 0 in use
constexpr int load_kind = 3076;         // 1-11, as for roof planes
constexpr int vertex_count = 3078;      // int16, at most 128
constexpr int allocated_to = 3080;      // 0 none, 1 roof beam, 2 roof strut, 3 support line
constexpr int allocation_words = 3082;  // two words of the roof program, cleared with the member
constexpr int joist_direction = 3086;
constexpr int zone = 3088;
}  // namespace load_polygon_field

model_point polygon_vertex(const load_polygon& polygon, int index);
void set_polygon_vertex(load_polygon& polygon, int index, const model_point& point);
// The vertex count as far as the outline can hold it: 0-128 whatever the image says.
int polygon_vertex_count(const load_polygon& polygon);
void set_polygon_vertex_count(load_polygon& polygon, int count);
int polygon_mark(const load_polygon& polygon);
void set_polygon_mark(load_polygon& polygon, int mark);
// 1 when the polygon was deleted and its slot may be reused.
int polygon_state(const load_polygon& polygon);
void set_polygon_state(load_polygon& polygon, int state);
int polygon_load_kind(const load_polygon& polygon);
void set_polygon_load_kind(load_polygon& polygon, int load_kind);
int polygon_allocated_to(const load_polygon& polygon);
void set_polygon_allocated_to(load_polygon& polygon, int member_kind);
// The polygon carried by no member any more: the member kind and the two words after it 0.
void clear_polygon_allocation(load_polygon& polygon);
int polygon_joist_direction(const load_polygon& polygon);
void set_polygon_joist_direction(load_polygon& polygon, int direction);
int polygon_zone(const load_polygon& polygon);
void set_polygon_zone(load_polygon& polygon, int zone);

// Input-assist point: a point and the roof program's selection mark.
namespace assist_point_field {
constexpr int position = 0;
constexpr int mark = 24;                // 0 none, 1 selected
}  // namespace assist_point_field

model_point assist_point_position(const assist_point& point);
void set_assist_point_position(assist_point& point, const model_point& position);
int assist_point_mark(const assist_point& point);
void set_assist_point_mark(assist_point& point, int mark);
