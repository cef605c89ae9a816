// Member results per storey: which records are written, where their words go in the lines,
// and which words come back; the joist-less floor strips.
#include "model/member_result_sections.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "tests/model/result_section_support.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace vk_test;

class MemberResultSections : public ::testing::Test {
protected:
    // The model is global, so each test starts by resetting it. Tests that read a section back
    // reset it once more in between, so that the values found can only come from the bytes read.
    void SetUp() override { reset_model(true); }
};

TEST_F(MemberResultSections, WritesLiveColumnsOnlyAndReadsThemIntoTheLeadingSlots) {
    // This pointer is used again after reset_model, so the test relies on the tables keeping their
    // place in memory.
    column_record* columns = vkcom.c_h[0];
    vkcom.hcnt[column_kind][0] = 3;
    for (int slot = 0; slot < 3; ++slot) {
        // A grid_x of -1 makes the middle record dead. The group numbers 100 to 102 and the sizes
        // 10.5 to 12.5 tell afterwards which slot a record came from.
        columns[slot].grid_x = slot == 1 ? -1 : 1;
        columns[slot].user_group() = static_cast<int16_t>(100 + slot);
        columns[slot].size_y() = 10.5f + slot;
    }
    const std::string bytes = section_bytes(storey_section(kc_section, 0));
    const std::vector<std::string> lines = body_lines(bytes);
    ASSERT_EQ(lines.size(), 1u + 2 * 3);
    EXPECT_EQ(split_crlf_lines(bytes)[0], "*_KC1_柱計算結果(1階)_*");
    EXPECT_EQ(lines[0], "2");
    // The blank is part of the comparison, so that a longer number beginning with 100 does not
    // pass.
    EXPECT_EQ(lines[1].substr(0, 4), "100 ");
    EXPECT_EQ(lines[4].substr(0, 4), "102 ");

    // The layout section has moved the former slot 2 to slot 1 before the results are read.
    reset_model(true);
    ASSERT_EQ(read_section_bytes(storey_section(kc_section, 0), bytes), 0);
    EXPECT_EQ(columns[0].user_group(), 100);
    // Records fill the slots in file order without a gap, so the values of former slot 2 land in
    // slot 1, beside the column that the layout section has put there.
    EXPECT_EQ(columns[1].user_group(), 102);
    EXPECT_FLOAT_EQ(columns[1].size_y(), 12.5f);
    EXPECT_EQ(vkcom.hcnt[column_kind][0], 0) << "the record count belongs to the layout";
}

TEST_F(MemberResultSections, BearingWallLineTwoCarriesWord31InFifthPlace) {
    bearing_wall_record& wall = vkcom.w_h[1][0];
    vkcom.hcnt[bearing_wall_kind][1] = 1;
    // The words are filled with their own numbers, beyond the ranges that the section writes, so a
    // word taken from the wrong place shows up as a wrong number in the line.
    set_int16_words(wall, 4, 71);
    set_float_words(wall, 36, 115);
    const std::vector<std::string> lines = body_lines(section_bytes(storey_section(kt_section, 1)));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], value_run(8, 27));
    // Four reals, one integer and fifteen reals make the 20 values of the line. Int16 word 31
    // stands where float word 40 would follow 39, so word 40 is not written by this section.
    EXPECT_EQ(lines[2], value_run(36, 39, ".5") + " 31 " + value_run(41, 55, ".5"));
    EXPECT_EQ(lines[3], value_run(56, 75, ".5"));
}

TEST_F(MemberResultSections, BearingWallNamesComeBackThroughTheirSections) {
    bearing_wall_record& wall = vkcom.w_h[0][0];
    vkcom.hcnt[bearing_wall_kind][0] = 1;
    wall.factor_class = 3;
    wall.direction_kind = 1;
    wall.shared_flag = 1;
    wall.zone_share = 0.3f;
    wall.strength_ratio = 1.2f;
    // Neither section carries this word, so the 7 must be lost and read back as 0.
    wall.words_36_40[4] = 7;  // float word 40
    const std::string kt = section_bytes(storey_section(kt_section, 0));
    // Both sections are written before the reset, while the wall still holds its values.
    const std::string kt2 = section_bytes(storey_section(kt2_section, 0));

    reset_model(true);
    read_section_bytes(storey_section(kt_section, 0), kt);
    read_section_bytes(storey_section(kt2_section, 0), kt2);
    EXPECT_EQ(wall.factor_class, 3);
    EXPECT_EQ(wall.direction_kind, 1);
    EXPECT_EQ(wall.shared_flag, 1);
    EXPECT_FLOAT_EQ(wall.zone_share, 0.3f);
    EXPECT_FLOAT_EQ(wall.strength_ratio, 1.2f);
    EXPECT_EQ(wall.words_36_40[4], 0.0f);

    // Reading the first section alone shows where each value travels: the class and the direction
    // come from it, while the shared flag, the zone share and the strength ratio need the second
    // section.
    reset_model(true);
    read_section_bytes(storey_section(kt_section, 0), kt);
    EXPECT_EQ(wall.factor_class, 3);
    EXPECT_EQ(wall.direction_kind, 1);
    EXPECT_EQ(wall.shared_flag, 0);
    EXPECT_EQ(wall.zone_share, 0.0f);
    EXPECT_EQ(wall.strength_ratio, 0.0f);
}

TEST_F(MemberResultSections, WallZoneShareSurvivesSaveAndReopen) {
    wall_record& wall = vkcom.k_h[2][0];
    vkcom.hcnt[wall_kind][2] = 1;
    wall.shared_flag = 1;
    wall.zone_share = 0.25f;
    const std::string bytes = section_bytes(storey_section(kw_section, 2));
    // Third line of the only record: the shared flag and the share are its last two values, after
    // 18 zeros.
    EXPECT_EQ(body_lines(bytes)[3], "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0.25");
    reset_model(true);
    read_section_bytes(storey_section(kw_section, 2), bytes);
    EXPECT_EQ(wall.shared_flag, 1);
    EXPECT_FLOAT_EQ(wall.zone_share, 0.25f);
}

// One section routine with the record kind whose count it follows; lines is the number of text
// lines per record, without the count line in front.
struct lines_per_record_case {
    const char* name;
    int (*routine)(int, project_stream&, int);
    member_table_kind kind;
    int lines;
};

class MemberResultLines : public ::testing::TestWithParam<lines_per_record_case> {};

// Two live records, so that a wrong line count shows even when it is read back alike.
CASE_TEST(MemberResultLines, EachRecordTakesItsLines) {
    const lines_per_record_case& c = GetParam();
    reset_model(true);
    // Records left at zero by the reset count as live, so setting the count is enough to have two
    // of them written.
    vkcom.hcnt[c.kind][0] = 2;
    const std::vector<std::string> lines = body_lines(section_bytes(storey_section(c.routine, 0)));
    EXPECT_EQ(lines[0], "2");
    // For example, K3C with 7 lines per record gives 1 + 2 * 7 = 15 lines.
    EXPECT_EQ(static_cast<int>(lines.size()), 1 + 2 * c.lines);
    // Starts at 1 because the count line holds a single value; every record line is expected to
    // hold 20.
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(value_count(lines[i]), 20) << i;
}

CASE_TABLE(Sections, MemberResultLines,
           vk_test::case_list(lines_per_record_case{"KC", kc_section, column_kind, 3},
                              lines_per_record_case{"K2C", k2c_section, column_kind, 2},
                              lines_per_record_case{"K3C", k3c_section, column_kind, 7},
                              lines_per_record_case{"KG", kg_section, beam_kind, 3},
                              lines_per_record_case{"KT", kt_section, bearing_wall_kind, 3},
                              lines_per_record_case{"KT2", kt2_section, bearing_wall_kind, 4},
                              lines_per_record_case{"KW", kw_section, wall_kind, 3}),
           [](const auto& info) { return std::string(info.param.name); });

// A strip of member 3 of kind 1, four points per strip: plan point k at (k, 10 + k, 20 + k),
// member-frame point k at (100 + k, 110 + k, 120 + k).
void fill_strip(joistless_strip_record& strip) {
    strip.member_kind = 1;
    strip.member_index = 3;
    strip.segment_number = 2;
    strip.load_class = 1;
    strip.side = 4;
    // The pointers stand in the order in which the reals appear in the line, which gives 0.5, 1.5
    // and so on to 6.5.
    float* reals[] = {&strip.start_shear, &strip.end_shear,   &strip.start_moment,
                      &strip.end_moment,  &strip.span_moment, &strip.deflection_term,
                      &strip.strip_depth};
    for (int i = 0; i < 7; ++i) *reals[i] = 0.5f + i;
    strip.plan_strip.point_count = 4;
    strip.member_frame_strip.point_count = 4;
    strip.plan_strip.spare = 7.25;
    strip.member_frame_strip.spare = 8.25;
    // All ten points are filled although point_count is 4, because the section writes and reads
    // the whole polygon whatever the count says.
    for (int k = 0; k < strip_polygon_points; ++k) {
        strip.plan_strip.points[k] = {double(k), 10.0 + k, 20.0 + k};
        strip.member_frame_strip.points[k] = {100.0 + k, 110.0 + k, 120.0 + k};
    }
}

TEST_F(MemberResultSections, JoistlessStripLines) {
    fill_strip(vkcom.joistless_floor_results[3][0]);
    vkcom.joistless_strip_count[3] = 1;
    const std::string bytes = section_bytes(storey_section(nlsd_section, 3));
    const std::vector<std::string> lines = split_crlf_lines(bytes);
    const std::string eleven_zeros = " 0 0 0 0 0 0 0 0 0 0 0";
    // The marker, the count and five lines for the one strip.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "*_NLSD4_ネタレス結果(4階)_*");
    EXPECT_EQ(lines[1], "1");
    // The five integers of the strip come first, then the two point counts; zeros fill the line up
    // to 20 values.
    EXPECT_EQ(lines[2], "1 3 2 1 4 4 4 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(lines[3], "0.5 1.5 2.5 3.5 4.5 5.5 6.5 7.25 8.25" + eleven_zeros);
    // The points are split by coordinate: this line has the x of the ten plan points and then of
    // the ten member-frame points, and the next two lines have y and z. Plan point 9 at (9, 19,
    // 29) is thus spread over three lines.
    EXPECT_EQ(lines[4], value_run(0, 9) + " " + value_run(100, 109));
    EXPECT_EQ(lines[5], value_run(10, 19) + " " + value_run(110, 119));
    EXPECT_EQ(lines[6], value_run(20, 29) + " " + value_run(120, 129));

    reset_model(true);
    ASSERT_EQ(read_section_bytes(storey_section(nlsd_section, 3), bytes), 0);
    // The strips have no layout section to set their number, so here the count does come back with
    // the results.
    EXPECT_EQ(vkcom.joistless_strip_count[3], 1);
    const joistless_strip_record& strip = vkcom.joistless_floor_results[3][0];
    EXPECT_EQ(strip.side, 4);
    EXPECT_EQ(strip.member_frame_strip.point_count, 4);
    EXPECT_EQ(strip.member_frame_strip.spare, 8.25);
    // Point 9 lies beyond the point count of 4 and must survive as well: 120 + 9 = 129.
    EXPECT_EQ(strip.member_frame_strip.points[9].z, 129.0);
    EXPECT_EQ(strip.plan_strip.points[0].y, 10.0);
}

}  // namespace
