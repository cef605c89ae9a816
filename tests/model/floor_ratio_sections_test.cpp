// Painted floor and brace cells: the rectangle lists written for a storey's node grid, and
// the codes painted back when they are read.
#include "model/floor_ratio_sections.h"

#include "model/building_model.h"
#include "tests/model/section_lines.h"
#include "tests/support/case_table.h"
#include "tests/support/text_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vk_test::read_section_lines;
using vk_test::section_body;
using vk_test::written_section_lines;

// Nodes i0 <= i <= i1, j0 <= j <= j1 (0-based, inclusive) painted with `code`.
struct painted_block {
    // In a written line a block becomes j0+1, i0+1, j1+2, i1+2, code: j comes before i, numbering
    // starts at 1 and the far corner lies one past the last painted node. So {0, 3, 0, 5, 7} is
    // expected as "1 1 7 5 7".
    int i0, i1, j0, j1, code;
};

void paint(int storey, int kind, const painted_block& block) {
    for (int i = block.i0; i <= block.i1; ++i)
        for (int j = block.j0; j <= block.j1; ++j)
            vkcom.htbl[storey][i][j].floor_panel_codes[kind] = static_cast<int16_t>(block.code);
}

// Flattens the whole grid, with node (i, j) at i * node_grid_size + j. Unpainted nodes are
// included, so a comparison also catches paint that landed outside the expected blocks.
std::vector<int16_t> codes_of(int storey, int kind) {
    std::vector<int16_t> codes;
    for (int i = 0; i < node_grid_size; ++i)
        for (int j = 0; j < node_grid_size; ++j)
            codes.push_back(vkcom.htbl[storey][i][j].floor_panel_codes[kind]);
    return codes;
}

// Storey and kind are captured by value, so the returned callable stays valid after this function
// returns and can serve both writing and reading.
vk_test::section_call section_of(int storey, int kind) {
    return [storey, kind](int mode, project_stream& file) {
        return floor_ratio_section(mode, file, storey, kind);
    };
}

struct cover_case {
    const char* name;
    std::vector<painted_block> blocks;
    // The section without its marker line: the rectangle count, then one line for each rectangle.
    std::vector<std::string> lines;
};

class RectangleCover : public ::testing::TestWithParam<cover_case> {
protected:
    // The grids live in the global vkcom, so paint from an earlier case would otherwise show up in
    // this one.
    void SetUp() override { reset_model(true); }
};

CASE_TEST(RectangleCover, IsWrittenAndPaintedBack) {
    const cover_case& c = GetParam();
    for (const painted_block& block : c.blocks) paint(0, floor_roof_multiplier_kind, block);
    // Taken before the reset below, as the grid itself is the only other record of what was
    // painted.
    std::vector<int16_t> painted = codes_of(0, floor_roof_multiplier_kind);

    std::vector<std::string> lines =
        written_section_lines(section_of(0, floor_roof_multiplier_kind));
    // Must stop the test here, because front() and begin() + 1 are undefined on an empty vector.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "*_YUKAYANEBAI1_床屋根倍率(1階)_*");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), c.lines);

    // Without this clearing the old paint would still be in place and the read could pass without
    // painting anything.
    reset_model(true);
    ASSERT_EQ(read_section_lines(section_of(0, floor_roof_multiplier_kind), c.lines), 0);
    EXPECT_EQ(codes_of(0, floor_roof_multiplier_kind), painted);
}

// The expected lines fix how the cover is built. Nodes are taken along j first, then the run grows
// over following i while its full width matches: in covered_nodes_end_a_run the second row holds
// four equal codes, but the first rectangle takes two and leaves "3 2 5 3 1". Code 0 yields no
// rectangle. Rows i = 99 and 100 stay separate, while columns j = 99 and 100 do join.
CASE_TABLE(Cases, RectangleCover,
           vk_test::case_list(
               cover_case{"nothing_painted", {}, {"0"}},
               cover_case{"one_block", {{0, 3, 0, 5, 7}}, {"1", "1 1 7 5 7 0 0 0 0 0"}},
               cover_case{"two_codes_side_by_side",
                          {{0, 0, 0, 1, 1}, {0, 0, 2, 3, 2}},
                          {"2", "1 1 3 2 1 0 0 0 0 0", "3 1 5 2 2 0 0 0 0 0"}},
               cover_case{"l_shape",
                          {{0, 1, 0, 3, 5}, {2, 3, 0, 1, 5}},
                          {"2", "1 1 5 3 5 0 0 0 0 0", "1 3 3 5 5 0 0 0 0 0"}},
               cover_case{"covered_nodes_end_a_run",
                          {{0, 1, 0, 1, 1}, {1, 1, 2, 3, 1}},
                          {"2", "1 1 3 3 1 0 0 0 0 0", "3 2 5 3 1 0 0 0 0 0"}},
               cover_case{"row_100_is_never_joined",
                          {{99, 100, 0, 0, 3}},
                          {"2", "1 100 2 101 3 0 0 0 0 0", "1 101 2 102 3 0 0 0 0 0"}},
               cover_case{"last_columns", {{0, 0, 99, 100, 4}}, {"1", "100 1 102 2 4 0 0 0 0 0"}}),
           [](const ::testing::TestParamInfo<cover_case>& info) { return info.param.name; });

class FloorRatioSection : public ::testing::Test {
protected:
    void SetUp() override { reset_model(true); }
};

TEST_F(FloorRatioSection, EmptyRectanglePaintsNothing) {
    // The far column 3 lies before the first column 5, so no node is inside; the line is still
    // accepted with result 0.
    ASSERT_EQ(
        read_section_lines(section_of(0, floor_roof_multiplier_kind), {"1", "5 1 3 2 9 0 0 0 0 0"}),
        0);
    EXPECT_EQ(codes_of(0, floor_roof_multiplier_kind),
              std::vector<int16_t>(node_grid_size * node_grid_size));
}

// A rectangle's last five values are used by nothing, and the save rebuilds the rectangles
// with zeros there: of a project file, a rectangle holding another is refused at its line.
TEST_F(FloorRatioSection, RectangleHoldingAReservedValueIsRefusedAtItsLine) {
    for (int word = 5; word < 10; ++word) {
        SCOPED_TRACE(word);
        // The first five values form a valid rectangle, which leaves the reserved word as the sole
        // reason for a refusal.
        std::vector<std::string> values = {"2", "1", "4", "3", "9", "0", "0", "0", "0", "0"};
        values[static_cast<std::size_t>(word)] = "-7";
        project_stream file(vk_test::crlf_lines({"1", vk_test::joined(values, " ")}));
        file.take_values_whole();
        floor_ratio_section(section_read_mode, file, 0, floor_roof_multiplier_kind);
        // The next line dereferences this optional, so an empty one has to end the test.
        ASSERT_TRUE(file.refused_value().has_value());
        EXPECT_EQ(file.line_number(0, *file.refused_value()), 2);
    }
}

// Storeys count from 0 in the call but from 1 in the marker, so storey 1 is written as 2.
TEST_F(FloorRatioSection, MarkerNamesStoreyAndKind) {
    EXPECT_EQ(written_section_lines(section_of(1, brace_placement_kind)).front(),
              "*_HIHAICHI2_火打ち配置(2階)_*");
    EXPECT_EQ(written_section_lines(section_of(3, floor_roof_multiplier_kind)).front(),
              "*_YUKAYANEBAI4_床屋根倍率(4階)_*");
    EXPECT_EQ(written_section_lines(section_of(2, brace_multiplier_y_kind)).front(),
              "*_HIUCHIYBAI3_火打ち倍率Y(3階)_*");
}

// Every kind of every storey, painted in a pattern of many small areas, is written, read into
// a cleared model and written again: the grids and the bytes come back unchanged, and no
// kind or storey shows in another.
TEST_F(FloorRatioSection, EveryKindAndStoreyRoundTrips) {
    // Codes change every 3 nodes in i and every 4 in j, and touching areas always differ, by 1 or
    // 3 modulo 6. For i = 3, j = 4, storey 1, kind 2 the sum is 7 + 3 + 5 + 2 = 17, giving code 5.
    for (int storey = 0; storey < storey_slot_count; ++storey)
        for (int kind = 0; kind < 4; ++kind)
            for (int i = 0; i < 101; ++i)
                for (int j = 0; j < 101; ++j)
                    vkcom.htbl[storey][i][j].floor_panel_codes[kind] =
                        static_cast<int16_t>((i / 3 * 7 + j / 4 * 3 + storey * 5 + kind) % 6);
    std::vector<std::vector<int16_t>> painted;
    std::vector<std::vector<std::string>> bodies;
    for (int storey = 0; storey < storey_slot_count; ++storey)
        for (int kind = 0; kind < 4; ++kind) {
            painted.push_back(codes_of(storey, kind));
            bodies.push_back(section_body(section_of(storey, kind)));
        }

    reset_model(true);
    // n must advance in the same storey-then-kind order in which painted and bodies were filled.
    for (int storey = 0, n = 0; storey < storey_slot_count; ++storey)
        for (int kind = 0; kind < 4; ++kind, ++n) {
            ASSERT_EQ(read_section_lines(section_of(storey, kind), bodies[n]), 0);
            EXPECT_EQ(codes_of(storey, kind), painted[n]) << storey << " " << kind;
            EXPECT_EQ(section_body(section_of(storey, kind)), bodies[n]);
        }
}

}  // namespace
