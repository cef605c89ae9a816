// Fields of the roof items: each setter writes its own bytes of the item image and no
// other, little-endian; vertex counts are read as far as the outline holds.
#include "model/roof_model.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// The value is neither zero nor a byte of an expected field, so a zero high byte that a setter
// failed to write shows up as clearly as a stray write.
constexpr unsigned char untouched = 0xEE;

// The std::function hides the item type, which lets planes, beams, struts, support lines, polygons
// and points share one table. `offset` counts from the start of the item's bytes.
struct FieldCase {
    const char* name;
    std::function<std::vector<unsigned char>()> write;  // the item image after the setter
    int offset;
    std::vector<unsigned char> expected;                // the field's bytes
};

// An item whose every byte is `untouched`, given to `set`.
template <class Item>
FieldCase field(const char* name, std::function<void(Item&)> set, int offset,
                std::vector<unsigned char> expected) {
    // Nothing runs while the table is built; the setter is called when the test asks for the
    // image. It is captured by copy because the argument of field() is gone by then.
    auto write = [set] {
        Item item;
        std::memset(item.bytes, untouched, Item::size);
        set(item);
        return std::vector<unsigned char>(item.bytes, item.bytes + Item::size);
    };
    return {name, write, offset, std::move(expected)};
}

// A point takes 24 bytes, 8 for each coordinate, which is also the step from one vertex to the
// next in the cases below.
const std::vector<unsigned char> point_1_2_3 = {
    0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0x40, 0, 0, 0, 0, 0, 0, 0x08, 0x40};

// The numbered cases pin the step of a run as well as its start. Plane vertex 2 lies at 2 * 24 =
// 48, and polygon vertex 127 at 127 * 24 = 3048, ending right where the mark begins at 3072.
// Polygon 500 is 0x01F4 and is stored as F4 01. Widths differ: the plane's vertex count takes four
// bytes, the polygon's two. Clearing an allocation zeroes six bytes, 3080 to 3085, and stops short
// of the joist direction at 3086. Cases with no expected bytes demand an unchanged image, so their
// offset of 0 has no meaning.
const FieldCase field_cases[] = {
    field<roof_plane>("plane_vertex", [](auto& p) { set_plane_vertex(p, 2, {1, 2, 3}); }, 48,
                      point_1_2_3),
    field<roof_plane>("plane_vertex_count", [](auto& p) { set_plane_vertex_count(p, 5); }, 2688,
                      {5, 0, 0, 0}),
    field<roof_plane>("plane_mark", [](auto& p) { set_plane_mark(p, 1); }, 1536, {1, 0}),
    field<roof_plane>("plane_load_kind", [](auto& p) { set_plane_load_kind(p, 11); }, 1538,
                      {11, 0}),
    field<roof_plane>("plane_joist_direction",
                      [](auto& p) { set_plane_joist_direction(p, 2); }, 1540, {2, 0}),
    field<roof_plane>("plane_zone", [](auto& p) { set_plane_zone(p, 1); }, 1552, {1, 0}),
    field<roof_plane>("plane_not_above_mark", [](auto& p) { set_plane_not_above_mark(p, 1); },
                      1580, {1, 0}),
    field<roof_beam>("beam_start", [](auto& b) { set_beam_start(b, {1, 2, 3}); }, 0,
                     point_1_2_3),
    field<roof_beam>("beam_end", [](auto& b) { set_beam_end(b, {1, 2, 3}); }, 24, point_1_2_3),
    field<roof_beam>("beam_mark", [](auto& b) { set_beam_mark(b, 8); }, 48, {8, 0}),
    field<roof_beam>("beam_allocated_polygon",
                     [](auto& b) { set_beam_allocated_polygon(b, 19, 500); }, 88, {0xF4, 0x01}),
    field<roof_beam>("beam_transfer_priority",
                     [](auto& b) { set_beam_transfer_priority(b, 9); }, 90, {9, 0}),
    field<roof_beam>("beam_split_mark", [](auto& b) { set_beam_split_mark(b, 1); }, 92, {1, 0}),
    field<roof_beam>("beam_load_list", [](auto& b) { set_beam_load_list(b, 4); }, 94, {4, 0}),
    field<roof_strut>("strut_position", [](auto& s) { set_strut_position(s, {1, 2, 3}); }, 0,
                      point_1_2_3),
    field<roof_strut>("strut_mark", [](auto& s) { set_strut_mark(s, 8); }, 24, {8, 0}),
    field<roof_strut>("strut_allocated_polygon",
                      [](auto& s) { set_strut_allocated_polygon(s, 0, 3); }, 26, {3, 0}),
    field<roof_strut>("strut_split_mark", [](auto& s) { set_strut_split_mark(s, 1); }, 68,
                      {1, 0}),
    field<roof_strut>("strut_result", [](auto& s) { set_strut_result(s, 2, 1.0f); }, 1168,
                      {0, 0, 0x80, 0x3F}),
    field<support_line>("support_start", [](auto& l) { set_support_start(l, {1, 2, 3}); }, 0,
                        point_1_2_3),
    field<support_line>("support_end", [](auto& l) { set_support_end(l, {1, 2, 3}); }, 24,
                        point_1_2_3),
    field<support_line>("support_mark", [](auto& l) { set_support_mark(l, 1); }, 48, {1, 0}),
    field<support_line>("support_allocated_polygon",
                        [](auto& l) { set_support_allocated_polygon(l, 1, 7); }, 52, {7, 0}),
    field<support_line>("support_split_mark", [](auto& l) { set_support_split_mark(l, 1); }, 92,
                        {1, 0}),
    field<load_polygon>("polygon_vertex", [](auto& p) { set_polygon_vertex(p, 127, {1, 2, 3}); },
                        3048, point_1_2_3),
    field<load_polygon>("polygon_mark", [](auto& p) { set_polygon_mark(p, 2); }, 3072, {2, 0}),
    field<load_polygon>("polygon_state", [](auto& p) { set_polygon_state(p, 1); }, 3074,
                        {1, 0}),
    field<load_polygon>("polygon_load_kind", [](auto& p) { set_polygon_load_kind(p, 3); }, 3076,
                        {3, 0}),
    field<load_polygon>("polygon_vertex_count",
                        [](auto& p) { set_polygon_vertex_count(p, 128); }, 3078, {128, 0}),
    field<load_polygon>("polygon_allocated_to", [](auto& p) { set_polygon_allocated_to(p, 2); },
                        3080, {2, 0}),
    field<load_polygon>("clear_polygon_allocation",
                        [](auto& p) { clear_polygon_allocation(p); }, 3080, {0, 0, 0, 0, 0, 0}),
    field<load_polygon>("polygon_joist_direction",
                        [](auto& p) { set_polygon_joist_direction(p, 1); }, 3086, {1, 0}),
    field<load_polygon>("polygon_zone", [](auto& p) { set_polygon_zone(p, 1); }, 3088, {1, 0}),
    field<assist_point>("assist_point_position",
                        [](auto& p) { set_assist_point_position(p, {1, 2, 3}); }, 0,
                        point_1_2_3),
    field<assist_point>("assist_point_mark", [](auto& p) { set_assist_point_mark(p, 1); }, 24,
                        {1, 0}),
    // Numbers beyond a run write nothing.
    field<roof_plane>("plane_vertex_64", [](auto& p) { set_plane_vertex(p, 64, {1, 2, 3}); }, 0,
                      {}),
    field<load_polygon>("polygon_vertex_minus_1",
                        [](auto& p) { set_polygon_vertex(p, -1, {1, 2, 3}); }, 0, {}),
    field<roof_beam>("beam_allocated_polygon_20",
                     [](auto& b) { set_beam_allocated_polygon(b, 20, 1); }, 0, {}),
    field<roof_strut>("strut_result_3", [](auto& s) { set_strut_result(s, 3, 1.0f); }, 0, {}),
};

class RoofItemFieldTest : public ::testing::TestWithParam<FieldCase> {};

// The expected image is built apart from the setter: all background, with the field's bytes laid
// over it at the offset. Comparing whole images catches a wrong place, a wrong width and a write
// into a neighbouring field in one check.
CASE_TEST(RoofItemFieldTest, SetterWritesItsOwnBytesOnly) {
    const FieldCase& c = GetParam();
    const std::vector<unsigned char> image = c.write();
    std::vector<unsigned char> expected(image.size(), untouched);
    // The offset and the field must lie within the item, as the copy does not check the end of the
    // image.
    std::copy(c.expected.begin(), c.expected.end(), expected.begin() + c.offset);
    EXPECT_EQ(image, expected);
}

CASE_TABLE(Fields, RoofItemFieldTest, field_cases,
           [](const auto& info) { return std::string(info.param.name); });

// The images are filled with a nonzero byte, so a zero can only come from the range check. Without
// that check, vertex 64 would be read from byte 64 * 24 = 1536, where the plane's mark lies.
TEST(RoofItemRuns, NumbersBeyondARunReadAsZero) {
    roof_plane plane;
    std::memset(plane.bytes, untouched, roof_plane::size);
    EXPECT_EQ(plane_vertex(plane, 64).x, 0.0);
    EXPECT_EQ(plane_vertex(plane, -1).z, 0.0);
    roof_beam beam;
    std::memset(beam.bytes, untouched, roof_beam::size);
    EXPECT_EQ(beam_allocated_polygon(beam, 20), 0);
    // The counterpart of the line before: 19 is the last number of the run, and it reads the
    // background, which shows that the zero for 20 is due to its number.
    EXPECT_NE(beam_allocated_polygon(beam, 19), 0);
}

// The same number is given to both items, whose outlines hold 64 and 128 vertices. So 1000 comes
// back as 64 and 128, 128 is cut for the plane only, and -3 comes back as 0. Code that loops up to
// the count it reads thus stays within the outline.
TEST(RoofItemVertexCount, ReadAsFarAsTheOutlineHolds) {
    struct {
        int stored;
        int plane_reads;
        int polygon_reads;
    } cases[] = {{1000, 64, 128}, {-3, 0, 0}, {64, 64, 64}, {128, 64, 128}, {3, 3, 3}};
    // The stored number is added to each message, since the rows have no names of their own.
    for (const auto& c : cases) {
        roof_plane plane{};
        load_polygon polygon{};
        set_plane_vertex_count(plane, c.stored);
        set_polygon_vertex_count(polygon, c.stored);
        EXPECT_EQ(plane_vertex_count(plane), c.plane_reads) << c.stored;
        EXPECT_EQ(polygon_vertex_count(polygon), c.polygon_reads) << c.stored;
    }
}

}  // namespace
