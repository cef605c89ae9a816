// Column and beam section checks and wall shapes: the places of their values, the lines per
// record, bytes and texts.
#include "model/result_lists.h"
#include "model/section_check_sections.h"

#include "tests/model/result_section_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace vk_test;

class SectionCheckSections : public ::testing::Test {
protected:
    // The model and the result lists are shared by all tests, so each one starts from a cleared
    // state.
    void SetUp() override { reset_model(true); }
};

// Every value equals its index, so a written line shows directly which value stands where: the
// first line holds 0, then 2 to 15, then 1. Each record takes six lines.
TEST_F(SectionCheckSections, ColumnCheckCarriesValueOneLast) {
    column_check_record check{};
    for (int k = 0; k < 62; ++k) check.column_section_values[k] = static_cast<float>(k);
    result_lists.column_check_results = {check};
    vkcom.column_check_count = 1;
    const std::string bytes = section_bytes(cken_section);
    const std::vector<std::string> lines = body_lines(bytes);
    ASSERT_EQ(lines.size(), 1u + 6);
    EXPECT_EQ(lines[1], "0 2 3 4 5 6 7 8 9 10 11 12 13 14 15 1");

    reset_model(true);
    ASSERT_EQ(read_section_bytes(cken_section, bytes), 0);
    const column_check_record& read = result_lists.column_check_results[0];
    // These six values have no place in the file, so after the reset they stay zero although they
    // were set before writing.
    for (int k : {26, 27, 34, 35, 42, 43}) EXPECT_EQ(read.column_section_values[k], 0.0f) << k;
    for (int k : {0, 1, 25, 28, 33, 36, 44, 61}) EXPECT_EQ(read.column_section_values[k], k) << k;
}

// Two equal records are written and the second is checked after reading, which works only if the
// reader uses up exactly 92 lines for the first. The last point load block is used for the same
// reason: its values arrive only if all the blocks before it keep their length.
TEST_F(SectionCheckSections, BeamCheckTakesNinetyTwoLinesAndKeepsItsBytes) {
    beam_check_record check{};
    for (int k = 0; k < 28; ++k) check.beam_values[k] = static_cast<float>(k);
    check.beam_flags[0] = -1;
    check.beam_codes2[3] = 7;
    check.point_load_blocks[9].load_flags[3] = 5;
    check.point_load_blocks[9].load_position_values[4][11] = 2.5f;
    result_lists.beam_check_results = {check, check};
    vkcom.beam_check_count = 2;
    const std::string bytes = section_bytes(gken_section);
    const std::vector<std::string> lines = body_lines(bytes);
    ASSERT_EQ(lines.size(), 1u + 2 * 92);
    EXPECT_EQ(lines[1], "0 1 3 4 5 6 8 10 11 12 13 14 15 16 2 27");
    EXPECT_EQ(lines[10], "0 0 0 0 0 0 0 0 0 7");
    EXPECT_EQ(lines[11], "0 0 0 0 0 -1 0 0 0 0");

    reset_model(true);
    ASSERT_EQ(read_section_bytes(gken_section, bytes), 0);
    ASSERT_EQ(vkcom.beam_check_count, 2);
    const beam_check_record& read = result_lists.beam_check_results[1];
    // The cast compares the byte itself, so the check does not depend on whether the field's type
    // is signed.
    EXPECT_EQ(static_cast<uint8_t>(read.beam_flags[0]), 0xFF);
    EXPECT_EQ(read.beam_codes2[3], 7);
    EXPECT_EQ(read.beam_values[27], 27.0f);
    EXPECT_EQ(read.point_load_blocks[9].load_flags[3], 5);
    EXPECT_EQ(read.point_load_blocks[9].load_position_values[4][11], 2.5f);
}

// A record is six text lines, each opened by a colon even when the text is empty, and one line of
// numbers.
TEST_F(SectionCheckSections, WallShapeTextsAreLinesOfTheirOwn) {
    wall_shape_record shape{};
    // 70 bytes in CP932, with a double-byte character across byte 63.
    const std::string long_text = std::string(62, 'a') + "壁面壁ab";
    std::snprintf(shape.shape_texts[0], 64, "%s", "label");
    shape.shape_kind = 2;
    result_lists.wall_shape_list = {shape};
    vkcom.wall_shape_count = 1;
    const std::string bytes = section_bytes(kabekei_section);
    const std::vector<std::string> lines = body_lines(bytes);
    ASSERT_EQ(lines.size(), 1u + 7);
    EXPECT_EQ(lines[1], ":label");
    EXPECT_EQ(lines[2], ":");
    EXPECT_EQ(lines[7].substr(0, 4), "2 0 ");

    std::string with_long_text = bytes;
    // The first colon directly followed by a line end is the empty second text, as the first line
    // reads \":label\". Only the colon is replaced, so the line end stays.
    with_long_text.replace(with_long_text.find(":\r\n"), 1, ":" + long_text);
    reset_model(true);
    ASSERT_EQ(read_section_bytes(kabekei_section, with_long_text), 0);
    const wall_shape_record& read = result_lists.wall_shape_list[0];
    EXPECT_STREQ(read.shape_texts[0], "label");
    EXPECT_STREQ(read.shape_texts[1], std::string(62, 'a').c_str())
        << "cut before the double-byte character that would cross 63 bytes";
    // The text after the cut one is still empty, so the surplus bytes did not run on into it.
    EXPECT_STREQ(read.shape_texts[2], "");
    EXPECT_EQ(read.shape_kind, 2);
}

}  // namespace
