// Sections SG and SG2: live records only, compaction on reading, and SG2 records landing on
// the beams SG placed, also when SG dropped some.
#include "model/beam_calc_sections.h"

#include "model/building_model.h"
#include "model/project_file.h"
#include "tests/model/project_fixtures.h"
#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using vk_test::crlf_lines;
using vk_test::read_project_fixture;
using vk_test::read_sections;
using vk_test::split_crlf_lines;
using vk_test::written_bytes;

// Writes SG before SG2, the order in which the reader needs them to pair each SG2 record with its
// beam.
std::string write_both() {
    return written_bytes([](project_stream& s) {
        beam_calc_section(1, s);
        beam_calc2_section(1, s);
    });
}

beam_spec_record& slot(int index) {
    return beam_spec_table[index];
}
// One count serves the whole building, since the settings table is not divided by storey and each
// record names its own.
int& spec_count() {
    return vkcom.hcnt[4][0];
}

class BeamCalcSections : public ::testing::Test {
protected:
    void SetUp() override { reset_model(true); }
};

TEST_F(BeamCalcSections, WritesTheSgLineInItsFieldOrder) {
    beam_spec_record& record = slot(0);
    record.storey = 1;
    record.start_x = 2;
    record.start_y = 3;
    record.end_x = 2;
    record.end_y = 7;
    record.spec_width = 10.5f;
    record.spec_depth = 24;
    record.notch_kind = 1;
    record.notch_height = 3;
    record.spec_grade = 2;
    record.added_w = 500;
    spec_count() = 1;
    std::vector<std::string> lines = split_crlf_lines(write_both());
    // Three SG lines (keyword, count, record), then the keyword and count of SG2 and six lines for
    // its one record.
    ASSERT_EQ(lines.size(), 3u + 2u + 6u);
    EXPECT_EQ(lines[0], "*_SG_梁計算指定_*");
    EXPECT_EQ(lines[1], "1");
    // After the storey and a second number, which stays 0 here, come start 2 3, end 2 7, width
    // 10.5, depth 24, notch 1 3, grade 2 and the added load 500. The fields must keep these
    // places, since nothing in the line names them.
    EXPECT_EQ(lines[2], "1 0 2 3 2 7 10.5 24 1 3 2 500 0 0");
    EXPECT_EQ(lines[3], "*_SG2_梁計算指定2_*");
    EXPECT_EQ(lines[4], "1");
}

TEST_F(BeamCalcSections, Sg2CarriesTheDeflectionComplementAndTheEndHardware) {
    beam_spec_record& record = slot(0);
    record.storey = 2;
    record.start_x = record.start_y = record.end_y = 1;
    record.end_x = 2;
    record.i_reduction_complement = 0.2f;  // reduction factor 0.8 chosen in the dialog
    record.sg2_value_1 = 9;
    record.transfer_added_load = 1;
    record.hardware()[1] = 4;
    record.pullout_force()[0] = 3.5f;
    spec_count() = 1;
    std::vector<std::string> lines = split_crlf_lines(write_both());
    ASSERT_EQ(lines.size(), 11u);
    // Index 5 is the first of the six lines of the record, after three SG lines and two heading
    // lines. The 4 of hardware()[1] is its sixteenth value; the 3.5 of pullout_force()[0] is the
    // fourth value of the fifth line.
    EXPECT_EQ(lines[5], "9 0.2 1 0 0 0 0 0 0 0 0 0 0 0 0 4 0 0 0 0");
    EXPECT_EQ(lines[9], "0 0 0 3.5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");

    const std::string bytes = write_both();
    // Without this reset the values checked below could be those set by hand above and not those
    // read from the bytes.
    reset_model(true);
    ASSERT_EQ(read_sections(bytes), 0);
    EXPECT_FLOAT_EQ(slot(0).i_reduction_complement, 0.2f);
    EXPECT_EQ(slot(0).hardware()[1], 4);
    EXPECT_FLOAT_EQ(slot(0).pullout_force()[0], 3.5f);
    EXPECT_EQ(write_both(), bytes);
}

TEST_F(BeamCalcSections, DeadAndEmptyRecordsAreWrittenByNeither) {
    slot(0).storey = 1;
    // The top bit makes the 16-bit value negative (-32765) while the 3 stays in the low bits. The
    // storey is still 1, so only this mark makes the record dead.
    slot(0).start_x = static_cast<int16_t>(3 | 0x8000);  // deleted in the placement editor
    // The other way to be left out: storey 0 means an empty slot, even with a start_x in it. Both
    // sections must write the count 0 although the table's own count is 2; otherwise the reader
    // would expect lines that are not there.
    slot(1).storey = 0;
    slot(1).start_x = 2;
    spec_count() = 2;
    EXPECT_EQ(write_both(), crlf_lines({"*_SG_梁計算指定_*", "0", "*_SG2_梁計算指定2_*", "0"}));
}

// The second kept beam, at start_x 5, must get 33. Were the SG2 records simply laid down one after
// another, it could take the values of the beam that was dropped before it.
TEST_F(BeamCalcSections, Sg2FollowsTheSlotsSgGaveItsLines) {
    ASSERT_EQ(read_project_fixture("list_sections/beam_settings_dropped_record.VKP"), 0);
    EXPECT_EQ(spec_count(), 2);
    EXPECT_EQ(slot(0).start_x, 2);
    EXPECT_EQ(slot(1).start_x, 5);
    EXPECT_EQ(slot(0).sg2_value_1, 11);
    EXPECT_EQ(slot(1).sg2_value_1, 33);
    std::vector<std::string> lines = split_crlf_lines(write_both());
    // Two kept beams give two SG lines and twice six SG2 lines, besides a keyword and a count for
    // each section.
    ASSERT_EQ(lines.size(), 2u + 2u + 2u + 12u);
    EXPECT_EQ(lines[1], "2");
    EXPECT_EQ(lines[5], "2");
}

// SG places one beam and SG2 claims two records. The second, with 22, has no beam to land on: it
// must neither raise the count nor leave a value in the next slot, where a later beam would pick
// it up.
TEST_F(BeamCalcSections, Sg2RecordsBeyondTheSgLinesAreDiscarded) {
    const std::string zeros = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
    std::vector<std::string> lines = {"*_SG_梁計算指定_*", "1", "1 1 2 3 2 7 10.5 24 0 0 1 0 0 0",
                                      "*_SG2_梁計算指定2_*", "2"};
    for (int value : {11, 22}) {
        lines.insert(lines.end(), {std::to_string(value) + " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
                                   zeros, zeros, zeros, zeros, zeros});
    }
    std::string file;
    for (const std::string& line : lines) file += line + "\r\n";
    ASSERT_EQ(read_sections(file), 0);
    EXPECT_EQ(spec_count(), 1);
    EXPECT_EQ(slot(0).sg2_value_1, 11);
    EXPECT_EQ(slot(1).sg2_value_1, 0);
}

// With no SG section before it there is no list of placed beams to follow, so the SG2 record takes
// slot 0 and raises the count itself. This differs from the case above, where SG had already fixed
// how many beams there are.
TEST_F(BeamCalcSections, Sg2WithoutSgFillsSlotsFromTheFirst) {
    const std::string zeros = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
    const std::string file =
        crlf_lines({"*_SG2_梁計算指定2_*", "1", "7 0.1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0", zeros,
                    zeros, zeros, zeros, zeros});
    ASSERT_EQ(read_sections(file), 0);
    EXPECT_EQ(spec_count(), 1);
    EXPECT_EQ(slot(0).sg2_value_1, 7);
    EXPECT_FLOAT_EQ(slot(0).i_reduction_complement, 0.1f);
}

// The second record is the one examined, down to its fourteenth value, so a reader that took too
// few or too many numbers from the first line would be noticed here.
TEST_F(BeamCalcSections, OlderKeywordReadsLikeSg) {
    ASSERT_EQ(read_project_fixture("list_sections/beam_settings_older_keyword.VKP"), 0);
    EXPECT_EQ(spec_count(), 2);
    const beam_spec_record& second = slot(1);
    EXPECT_EQ(second.storey, 3);
    EXPECT_EQ(second.end_x, 6);
    EXPECT_FLOAT_EQ(second.spec_depth, 27);
    EXPECT_EQ(second.notch_kind, 2);
    EXPECT_FLOAT_EQ(second.notch_height, 4);
    EXPECT_EQ(second.spec_grade, 3);
    EXPECT_FLOAT_EQ(second.added_w, 100);
    EXPECT_FLOAT_EQ(second.added_p, 200);
    EXPECT_EQ(second.sg_value_14, 5);
}

}  // namespace
