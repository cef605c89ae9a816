// The roof framing of the project as the roof program entered it: per roof storey the roof
// planes, roof beams, roof struts, support lines, load polygons, input-assist points and a
// few storey settings.
//
// Each item is kept as its fixed byte image, the same bytes the roof data file carries, so
// that the roof program's own data travel unchanged. The accessors read and write the
// fields the main program knows at their offsets, little-endian.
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
constexpr int load_kind = 1538;        // 1 roof, 2 floor, 3-11 other load 1-9
constexpr int joist_direction = 1540;  // the roof program's; 0 横, 1 縦, 2 なし
constexpr int zone = 1552;             // 0 or 1
constexpr int not_above_mark = 1580;   // work mark of the member-face geometry
constexpr int vertex_count = 2688;     // int32, at most 64
}  // namespace roof_plane_field

model_point plane_vertex(const roof_plane& plane, int index);
void set_plane_vertex(roof_plane& plane, int index, const model_point& point);
int plane_vertex_count(const roof_plane& plane);
void set_plane_vertex_count(roof_plane& plane, int count);
int plane_load_kind(const roof_plane& plane);
int plane_zone(const roof_plane& plane);
int plane_not_above_mark(const roof_plane& plane);
void set_plane_not_above_mark(roof_plane& plane, int mark);

// Roof beam, roof strut and support line: the members that carry load polygons.
namespace roof_beam_field {
constexpr int start = 0;
constexpr int end = 24;
constexpr int allocated_polygons = 50;  // int16[20], 1-based, 0 empty
constexpr int transfer_priority = 90;   // 0-9
}  // namespace roof_beam_field

namespace roof_strut_field {
constexpr int position = 0;             // x, y, z
constexpr int allocated_polygons = 26;
constexpr int results = 1160;           // float[3]
}  // namespace roof_strut_field

namespace support_line_field {
constexpr int start = 0;
constexpr int end = 24;
constexpr int allocated_polygons = 50;
}  // namespace support_line_field

model_point beam_start(const roof_beam& beam);
model_point beam_end(const roof_beam& beam);
int beam_allocated_polygon(const roof_beam& beam, int slot);
int beam_transfer_priority(const roof_beam& beam);

model_point strut_position(const roof_strut& strut);
int strut_allocated_polygon(const roof_strut& strut, int slot);
float strut_result(const roof_strut& strut, int index);
void set_strut_result(roof_strut& strut, int index, float value);

model_point support_start(const support_line& line);
model_point support_end(const support_line& line);
int support_allocated_polygon(const support_line& line, int slot);

// Load polygon: an area whose load is allocated to a transfer member.
namespace load_polygon_field {
constexpr int vertices = 0;             // 128 points of 24 bytes
constexpr int mark = 3072;              // the roof program's selection mark
constexpr int state = 3074;             // 0 in use
constexpr int load_kind = 3076;         // 1-11, as for roof planes
constexpr int vertex_count = 3078;      // int16, at most 128
constexpr int allocated_to = 3080;      // 0 none, 1 roof beam, 2 roof strut, 3 support line
constexpr int joist_direction = 3086;
constexpr int zone = 3088;
}  // namespace load_polygon_field

model_point polygon_vertex(const load_polygon& polygon, int index);
void set_polygon_vertex(load_polygon& polygon, int index, const model_point& point);
int polygon_vertex_count(const load_polygon& polygon);
void set_polygon_vertex_count(load_polygon& polygon, int count);
int polygon_state(const load_polygon& polygon);
int polygon_load_kind(const load_polygon& polygon);
int polygon_allocated_to(const load_polygon& polygon);
int polygon_zone(const load_polygon& polygon);

// Input-assist point: a point and two words of the roof program.
model_point assist_point_position(const assist_point& point);
void set_assist_point_position(assist_point& point, const model_point& position);
