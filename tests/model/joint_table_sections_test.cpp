// The ten brace, joint, wall-face and opening sections: every entry written, values in
// their places, the two-part records in either order, and texts cut to their fields.
#include "model/joint_table_sections.h"

#include "model/building_model.h"
#include "model/project_file.h"
#include "tests/model/project_fixtures.h"
#include "tests/support/case_table.h"
#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using vk_test::crlf_lines;
using vk_test::read_sections;
using vk_test::written_bytes;
using vk_test::written_section_lines;

using section_routine = int (*)(int, project_stream&);

// Returns a reference into the global model, so a record reference taken before reset_model(true)
// still names the live entry afterwards. Tests here rely on that when they clear the model and
// then check the same reference.
spec_tables_area& tables() {
    return vkcom.spec_tables;
}

// One row per section routine. All ten share one signature, so a single test body can drive them
// through a function pointer.
struct layout_case {
    const char* name;
    section_routine section;
    const char* marker;
    // Counts every written line, including the marker and the count lines, not only the entries.
    std::size_t lines;
};

class JointSpecLayout : public ::testing::TestWithParam<layout_case> {
protected:
    // The tables live in one global model shared by the tests of this program, so each case must
    // clear what an earlier one left behind.
    void SetUp() override { reset_model(true); }
};

CASE_TEST(JointSpecLayout, ClearedTableWritesEveryEntry) {
    const layout_case& c = GetParam();
    std::vector<std::string> lines = written_section_lines(c.section);
    // Stops the test on a wrong count, so lines[0] below is not read from an empty vector.
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_EQ(lines[0], c.marker);
}

// An entry takes three text lines and one value line, after a marker and one count line: 50 column
// joints give 2 + 50 * 4 = 202. Horizontal joints have two count lines, 3 + 40 * 4 = 163. The two
// curve sections have no texts and three value lines per entry: 2 + 50 * 3 = 152 and 2 + 30 * 3 =
// 92.
CASE_TABLE(
    Sections, JointSpecLayout,
    vk_test::case_list(
        layout_case{"braces", brace_spec_section, "*_BRACE_筋交い仕様_*", 122},
        layout_case{"brace_ends", brace_end_section, "*_BRACETAN_筋交い端部仕様_*", 30},
        layout_case{"column_joints", column_joint_section, "*_CJOIN_柱接合部_*", 202},
        layout_case{"horizontal_joints", horizontal_joint_section, "*_GJOIN_梁接合部_*", 163},
        layout_case{"floor_joints", floor_joint_section, "*_SJOIN_床接合部_*", 42},
        layout_case{"girth_joints", girth_joint_section, "*_DJOIN_胴差し接合部_*", 14},
        layout_case{"wall_faces", wall_face_capacity_section, "*_KABEMEN_壁面仕様_*", 202},
        layout_case{"wall_face_curves", wall_face_capacity2_section, "*_KABEMEN2_壁面仕様2_*", 152},
        layout_case{"brace_curves", brace_spec2_section, "*_BRACE2L_筋交い仕様2_*", 92},
        layout_case{"openings", opening_spec_section, "*_KAIKOU_開口仕様_*", 122}),
    [](const ::testing::TestParamInfo<layout_case>& info) { return info.param.name; });

class JointSpecSections : public ::testing::Test {
protected:
    void SetUp() override { reset_model(true); }
};

TEST_F(JointSpecSections, ColumnJointMultiplierIsTheFifthValue) {
    column_joint_spec& joint = tables().column_joint_specs[0];
    joint.joint_class = 4;
    joint.use_flag = 1;
    joint.capacity = 7.5f;
    joint.multiplier = 1.4f;
    std::vector<std::string> lines = written_section_lines(column_joint_section);
    EXPECT_EQ(lines[5], "4 1 7.5 0 1.4 0 0 0 0 0");

    // Clears the values set above, so the checks below can only pass on what the section read from
    // the text.
    reset_model(true);
    // A count of 1 reads a single entry. The leading colon belongs to the file format and is
    // dropped: ":い1" becomes "い1".
    ASSERT_EQ(read_sections(crlf_lines(
                  {"*_CJOIN_柱接合部_*", "1", ":い1", ":", ":", "4 1 7.5 2.8 1.4 9 9 9 9 9"})),
              0);
    EXPECT_EQ(joint.joint_class, 4);
    EXPECT_EQ(joint.use_flag, 1);
    EXPECT_FLOAT_EQ(joint.capacity, 7.5f);
    // Despite its name this is the fourth number of the line, the one before the multiplier.
    EXPECT_FLOAT_EQ(joint.third_value, 2.8f);
    EXPECT_FLOAT_EQ(joint.multiplier, 1.4f);
    EXPECT_STREQ(joint.symbol, "い1");
}

// A GJOIN section with the given counts and `entries` entries whose symbols are "H1", ...
std::string horizontal_joint_file(int per_group, int groups, int entries) {
    // The two counts and the number of entries are independent arguments, so the caller has to
    // keep entries equal to per_group * groups for a well-formed section.
    std::string file =
        crlf_lines({"*_GJOIN_梁接合部_*", std::to_string(per_group), std::to_string(groups)});
    for (int entry = 1; entry <= entries; ++entry) {
        file += crlf_lines({":H" + std::to_string(entry), ":spec", ":", "5 1 10.1 4 0 0 0 0 0 0"});
    }
    return file;
}

TEST_F(JointSpecSections, HorizontalJointsCarryTwoCountsAndKeepTheFirstValue) {
    std::vector<std::string> lines = written_section_lines(horizontal_joint_section);
    // A cleared table is still written at full size: 20 joints in each of 2 groups.
    EXPECT_EQ(lines[1], "20");
    EXPECT_EQ(lines[2], "2");

    // Five per group instead of the table's 20, so that file position and table position differ
    // from the sixth entry on.
    ASSERT_EQ(read_sections(horizontal_joint_file(5, 2, 10)), 0);
    const horizontal_joint_spec& first = tables().horizontal_joint_specs[0][0];
    EXPECT_EQ(first.use_flag, 1);
    EXPECT_FLOAT_EQ(first.tensile_capacity, 10.1f);
    EXPECT_FLOAT_EQ(first.shear_capacity, 4);
    EXPECT_STREQ(tables().horizontal_joint_specs[0][4].symbol, "H5");
    // Entry H6 must not run on into the first group's sixth place. The group size of the file
    // decides when the next group starts, and the unused rest of the group stays empty.
    EXPECT_STREQ(tables().horizontal_joint_specs[0][5].symbol, "");
    EXPECT_STREQ(tables().horizontal_joint_specs[1][0].symbol, "H6") << "group 2 at entry 21";
    // The first value is used by nothing and written back as read.
    EXPECT_EQ(written_section_lines(horizontal_joint_section)[6], "5 1 10.1 4 0 0 0 0 0 0");
}

// The three texts are the symbol, second_text and description, in that order. The value line
// starts with the use flag, with no class before it as column joints have.
TEST_F(JointSpecSections, GirthJointSecondTextComesBeforeTheSpecification) {
    ASSERT_EQ(read_sections(crlf_lines({"*_DJOIN_胴差し接合部_*", "1", ":D1", ":second",
                                        ":羽子板ボルト", "1 0 0 0 0 0 0 0 0 0"})),
              0);
    const girth_joint_spec& joint = tables().girth_joint_specs[0];
    EXPECT_STREQ(joint.second_text, "second");
    EXPECT_STREQ(joint.description, "羽子板ボルト");
    EXPECT_EQ(joint.use_flag, 1);
}

TEST_F(JointSpecSections, WallFaceHeadlineAndLoadDeformationLines) {
    wall_face_capacity_record& face = tables().wall_board_capacity_specs[0];
    face.multiplier = 2.5f;
    face.variant_flag = 1;
    face.capacity_reals[15] = 0.1f;  // 1 - correction factor, as the editor holds it
    // The headline section carries the multiplier and the flag but not capacity_reals, so the 0.1
    // set above does not show up here.
    EXPECT_EQ(written_section_lines(wall_face_capacity_section)[5], "2.5 1 0 0 0 0 0 0 0 0");
    std::vector<std::string> curve = written_section_lines(wall_face_capacity2_section);
    EXPECT_EQ(curve[2], "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0.1 0 0 0 0");
}

// One record is filled by two sections, so neither may clear the fields that belong to the other.
// If one did, the result would depend on which came last.
TEST_F(JointSpecSections, WallFaceSectionsInEitherOrderGiveTheSameTable) {
    // The lambda returns the record by value, so the first result survives when the second file is
    // read into the same table entry.
    auto read_fixture = [](const std::string& name) {
        // An ASSERT macro returns from its function without a value and would not compile in a
        // lambda that returns a record, hence EXPECT.
        EXPECT_EQ(vk_test::read_project_fixture("list_sections/" + name), 0);
        return tables().wall_board_capacity_specs[0];
    };
    const wall_face_capacity_record headline_first = read_fixture("wall_faces_headline_first.VKP");
    const wall_face_capacity_record curve_first =
        read_fixture("wall_faces_load_deformation_first.VKP");
    // Compares the whole record, so a difference in a field that is not checked by name below is
    // found as well.
    EXPECT_EQ(std::memcmp(&headline_first, &curve_first, sizeof headline_first), 0);
    EXPECT_STREQ(curve_first.name, "構造用合板");
    EXPECT_FLOAT_EQ(curve_first.multiplier, 2.5f);
    EXPECT_FLOAT_EQ(curve_first.capacity_reals[1], 2.5f);
    EXPECT_FLOAT_EQ(curve_first.capacity_reals[15], 0.1f);
    EXPECT_EQ(curve_first.capacity_integers[0], 7);
}

TEST_F(JointSpecSections, BraceSectionsInEitherOrderGiveTheSameTable) {
    // Twenty zeros, one full value line. Dropping the first four characters removes two of them,
    // so "0 1.2 " in front makes twenty values again, with 1.2 at index 1.
    const std::string zeros = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
    const std::string headline = crlf_lines(
        {"*_BRACE_筋交い仕様_*", "1", ":S3", ":筋かい３０ｘ９０", ":", "3 1 1.5 0 0 0 0 0 0 0"});
    // For each entry two lines of twenty reals come first, then one line of twenty integers, whose
    // first value here is -3.
    const std::string curve =
        crlf_lines({"*_BRACE2L_筋交い仕様2_*", "1", "0 1.2 " + zeros.substr(4), zeros,
                    "-3 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"});
    ASSERT_EQ(read_sections(headline + curve), 0);
    // A copy, not a reference: the table entry is cleared and filled again before the comparison.
    const brace_capacity_record headline_first = tables().brace_capacity_specs[0];
    // Without this the second read could pass on values the first one left in the table.
    reset_model(true);
    ASSERT_EQ(read_sections(curve + headline), 0);
    EXPECT_EQ(
        std::memcmp(&headline_first, &tables().brace_capacity_specs[0], sizeof headline_first), 0);
    EXPECT_EQ(headline_first.kind, 3);
    EXPECT_FLOAT_EQ(headline_first.capacity_reals[1], 1.2f);
    EXPECT_EQ(headline_first.capacity_integers[0], -3);
}

// Braces and brace ends share brace_capacity_specs, with the ends starting at index
// brace_spec_count. The first end must land there and leave brace 0 untouched.
TEST_F(JointSpecSections, BraceEndsFollowTheBracesInOneArray) {
    ASSERT_EQ(read_sections(crlf_lines({"*_BRACETAN_筋交い端部仕様_*", "1", ":S1",
                                        ":鉄筋φ９、ＣＮ９０ｘ８", ":", "1 1 1 0 0 0 0 0 0 0"})),
              0);
    EXPECT_STREQ(tables().brace_capacity_specs[brace_spec_count].symbol, "S1");
    EXPECT_STREQ(tables().brace_capacity_specs[0].symbol, "");
}

// The records name their text fields differently, so each case brings a function that reads its
// own two fields back.
struct text_case {
    const char* name;
    std::string section_head;
    std::string text;
    // The two text fields of the first entry, joined by "|".
    std::string (*fields_read)();
    std::string expected;
};

std::string column_joint_texts() {
    const column_joint_spec& joint = tables().column_joint_specs[0];
    return std::string(joint.symbol) + "|" + joint.description;
}

std::string opening_texts() {
    const opening_spec& opening = tables().opening_specs[0];
    return std::string(opening.symbol) + "|" + opening.name;
}

class JointSpecTexts : public ::testing::TestWithParam<text_case> {
protected:
    void SetUp() override { reset_model(true); }
};

// The same text goes into both text fields, so one case checks two field lengths. The cut must not
// leave half of a two-byte character at the end.
CASE_TEST(JointSpecTexts, AreCutToTheirFieldOnACharacterBoundary) {
    const text_case& c = GetParam();
    ASSERT_EQ(read_sections(c.section_head + ":" + c.text + "\r\n:" + c.text +
                            "\r\n:\r\n0 0 0 0 0 0 0 0 0 0\r\n"),
              0);
    EXPECT_EQ(c.fields_read(), c.expected);
}

// Objects at namespace scope are initialised in the order they are defined in a file, so these
// heads stand before the table that uses them. The count of 1 matches the single entry the test
// appends.
const std::string cjoin_head = crlf_lines({"*_CJOIN_柱接合部_*", "1"});
const std::string kaikou_head = crlf_lines({"*_KAIKOU_開口仕様_*", "1"});

// The description can hold 129 bytes, as the round-trip test shows, but 128 x and the first byte
// of 金 would split the character, so 128 remain. The opening name keeps 15 letters, 窓 with two
// bytes and 46 w, 63 bytes in CP932.
CASE_TABLE(Fields, JointSpecTexts,
           vk_test::case_list(text_case{"column_joint", cjoin_head, std::string(128, 'x') + "金",
                                        column_joint_texts, "xxxxxxx|" + std::string(128, 'x')},
                              text_case{
                                  "opening", kaikou_head,
                                  "ABCDEFGHIJKLMNO窓" + std::string(60, 'w'), opening_texts,
                                  "ABCDEFGHIJKLMNO|ABCDEFGHIJKLMNO窓" + std::string(46, 'w')}),
           [](const ::testing::TestParamInfo<text_case>& info) { return info.param.name; });

// Mostly the last entry of each table is filled, because a reader that stopped one entry early
// would lose it and change the second write.
TEST_F(JointSpecSections, WriteReadWriteGivesTheSameBytes) {
    const section_routine sections[] = {brace_spec_section,         brace_end_section,
                                        column_joint_section,       horizontal_joint_section,
                                        floor_joint_section,        girth_joint_section,
                                        wall_face_capacity_section, wall_face_capacity2_section,
                                        brace_spec2_section,        opening_spec_section};
    spec_tables_area& t = tables();
    // Runs over braces and brace ends together, as they lie one after the other in the same array.
    for (int i = 0; i < brace_spec_count + brace_end_count; ++i) {
        std::snprintf(t.brace_capacity_specs[i].symbol, 8, "S%d", i);
        // Thirds have no exact decimal form. The test therefore compares the text of two writes
        // and not the floats with their originals.
        t.brace_capacity_specs[i].multiplier = i / 3.0f;
        t.brace_capacity_specs[i].capacity_integers[19] = -i;
    }
    // 129 characters and the terminator, the longest description that comes back uncut.
    std::strcpy(t.column_joint_specs[49].description, std::string(129, 'j').c_str());
    t.column_joint_specs[49].third_value = 5.6f;
    t.horizontal_joint_specs[1][19].shear_capacity = 12.25f;
    std::strcpy(t.floor_joint_specs[9].symbol, "F10");
    std::strcpy(t.girth_joint_specs[2].second_text, "二番目");
    std::strcpy(t.wall_board_capacity_specs[49].name, "石膏ボード");
    t.wall_board_capacity_specs[49].capacity_reals[39] = 1e-7f;
    t.opening_specs[29].reference_height = 2.0f;
    std::strcpy(t.opening_specs[29].symbol, "W30");

    // Puts all ten sections into one stream, so the read below also has to find where each section
    // ends and the next begins.
    auto write_all = [&] {
        return written_bytes([&](project_stream& s) {
            for (section_routine section : sections) section(1, s);
        });
    };
    const std::string first = write_all();
    // The second write must come from the values read from the text, not from those set above.
    reset_model(true);
    ASSERT_EQ(read_sections(first), 0);
    EXPECT_EQ(write_all(), first);
    EXPECT_STREQ(t.girth_joint_specs[2].second_text, "二番目");
    // Index 29 is the last brace and keeps its integers. Index 30 is the first brace end: it was
    // set to -30 above, but is 0 after the reset and the read.
    EXPECT_EQ(t.brace_capacity_specs[29].capacity_integers[19], -29);
    EXPECT_EQ(t.brace_capacity_specs[30].capacity_integers[19], 0)
        << "the load-deformation data of brace ends is carried by no section";
}

}  // namespace
