// Fields of the roof items, read from and written to their byte images.
#include "model/roof_model.h"

#include <cstring>

namespace {

uint64_t read_little_endian(const unsigned char* bytes, int offset, int width) {
    uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[offset + i];
    return value;
}

void write_little_endian(unsigned char* bytes, int offset, int width, uint64_t value) {
    for (int i = 0; i < width; ++i) {
        bytes[offset + i] = static_cast<unsigned char>(value & 0xFF);
        value >>= 8;
    }
}

constexpr int point_size = 24;

}  // namespace

int16_t image_int16(const unsigned char* bytes, int offset) {
    return static_cast<int16_t>(read_little_endian(bytes, offset, 2));
}

int32_t image_int32(const unsigned char* bytes, int offset) {
    return static_cast<int32_t>(read_little_endian(bytes, offset, 4));
}

float image_float(const unsigned char* bytes, int offset) {
    const auto bits = static_cast<uint32_t>(read_little_endian(bytes, offset, 4));
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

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

void set_image_int16(unsigned char* bytes, int offset, int16_t value) {
    write_little_endian(bytes, offset, 2, static_cast<uint16_t>(value));
}

void set_image_int32(unsigned char* bytes, int offset, int32_t value) {
    write_little_endian(bytes, offset, 4, static_cast<uint32_t>(value));
}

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

void set_image_point(unsigned char* bytes, int offset, const model_point& point) {
    set_image_double(bytes, offset, point.x);
    set_image_double(bytes, offset + 8, point.y);
    set_image_double(bytes, offset + 16, point.z);
}

model_point plane_vertex(const roof_plane& plane, int index) {
    return image_point(plane.bytes, roof_plane_field::vertices + index * point_size);
}

void set_plane_vertex(roof_plane& plane, int index, const model_point& point) {
    set_image_point(plane.bytes, roof_plane_field::vertices + index * point_size, point);
}

int plane_vertex_count(const roof_plane& plane) {
    return image_int32(plane.bytes, roof_plane_field::vertex_count);
}

void set_plane_vertex_count(roof_plane& plane, int count) {
    set_image_int32(plane.bytes, roof_plane_field::vertex_count, count);
}

int plane_load_kind(const roof_plane& plane) {
    return image_int16(plane.bytes, roof_plane_field::load_kind);
}

int plane_zone(const roof_plane& plane) {
    return image_int16(plane.bytes, roof_plane_field::zone);
}

int plane_not_above_mark(const roof_plane& plane) {
    return image_int16(plane.bytes, roof_plane_field::not_above_mark);
}

void set_plane_not_above_mark(roof_plane& plane, int mark) {
    set_image_int16(plane.bytes, roof_plane_field::not_above_mark, static_cast<int16_t>(mark));
}

model_point beam_start(const roof_beam& beam) {
    return image_point(beam.bytes, roof_beam_field::start);
}

model_point beam_end(const roof_beam& beam) {
    return image_point(beam.bytes, roof_beam_field::end);
}

int beam_allocated_polygon(const roof_beam& beam, int slot) {
    return image_int16(beam.bytes, roof_beam_field::allocated_polygons + slot * 2);
}

int beam_transfer_priority(const roof_beam& beam) {
    return image_int16(beam.bytes, roof_beam_field::transfer_priority);
}

model_point strut_position(const roof_strut& strut) {
    return image_point(strut.bytes, roof_strut_field::position);
}

int strut_allocated_polygon(const roof_strut& strut, int slot) {
    return image_int16(strut.bytes, roof_strut_field::allocated_polygons + slot * 2);
}

float strut_result(const roof_strut& strut, int index) {
    return image_float(strut.bytes, roof_strut_field::results + index * 4);
}

void set_strut_result(roof_strut& strut, int index, float value) {
    set_image_float(strut.bytes, roof_strut_field::results + index * 4, value);
}

model_point support_start(const support_line& line) {
    return image_point(line.bytes, support_line_field::start);
}

model_point support_end(const support_line& line) {
    return image_point(line.bytes, support_line_field::end);
}

int support_allocated_polygon(const support_line& line, int slot) {
    return image_int16(line.bytes, support_line_field::allocated_polygons + slot * 2);
}

model_point polygon_vertex(const load_polygon& polygon, int index) {
    return image_point(polygon.bytes, load_polygon_field::vertices + index * point_size);
}

void set_polygon_vertex(load_polygon& polygon, int index, const model_point& point) {
    set_image_point(polygon.bytes, load_polygon_field::vertices + index * point_size, point);
}

int polygon_vertex_count(const load_polygon& polygon) {
    return image_int16(polygon.bytes, load_polygon_field::vertex_count);
}

void set_polygon_vertex_count(load_polygon& polygon, int count) {
    set_image_int16(polygon.bytes, load_polygon_field::vertex_count, static_cast<int16_t>(count));
}

int polygon_state(const load_polygon& polygon) {
    return image_int16(polygon.bytes, load_polygon_field::state);
}

int polygon_load_kind(const load_polygon& polygon) {
    return image_int16(polygon.bytes, load_polygon_field::load_kind);
}

int polygon_allocated_to(const load_polygon& polygon) {
    return image_int16(polygon.bytes, load_polygon_field::allocated_to);
}

int polygon_zone(const load_polygon& polygon) {
    return image_int16(polygon.bytes, load_polygon_field::zone);
}

model_point assist_point_position(const assist_point& point) {
    return image_point(point.bytes, 0);
}

void set_assist_point_position(assist_point& point, const model_point& position) {
    set_image_point(point.bytes, 0, position);
}
