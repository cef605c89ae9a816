// The sheathing and brace masters of the seismic diagnosis: layout, counts, the
// load-deformation integers as 16-bit values, and the sheet bound at registration.
#include "model/diagnosis_master_sections.h"

#include "model/building_model.h"
#include "tests/support/case_table.h"
#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using vk_test::crlf_lines;
using vk_test::section_bytes;
using vk_test::split_crlf_lines;
using vk_test::written_bytes;

const std::string master_zeros_20 = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";

// Gives the first record of a sheet in the global model, so tests set and check the same records
// that the registered routines use.
wall_face_capacity_record* sheet(int index) {
    return vkcom.diagnosis_masters.sheathing_master_sheets[index];
}

// The routine the program's table holds for a marker entry.
int run_registered(int entry, int mode, project_stream& file) {
    // An EXPECT does not stop the function, and a fatal ASSERT cannot be used where a value is
    // returned, so the null case is handled again below. The 0 returned then looks like success,
    // but the test has already failed.
    const project_section_routine* routine = program_section_table().find(entry);
    EXPECT_NE(routine, nullptr);
    return routine ? (*routine)(mode, file) : 0;
}

class DiagnosisMasterSections : public ::testing::Test {
protected:
    void SetUp() override { reset_model(true); }
};

TEST_F(DiagnosisMasterSections, EmptySheetIs500EntriesOfTwentyLines) {
    std::vector<std::string> lines =
        split_crlf_lines(written_bytes([](project_stream& s) { run_registered(169, 1, s); }));
    // Marker, count and 500 entries of 20 lines: 2 + 500 * 20 = 10002.
    ASSERT_EQ(lines.size(), 10002u);
    EXPECT_EQ(lines[0], "*_MENZAI2MAST_面材2マスタ_*");
    EXPECT_EQ(lines[1], "500");
    // One entry is 16 texts followed by four number lines, at indexes 2 to 21.
    std::vector<std::string> expected(16, ":");
    expected.insert(expected.end(), 4, master_zeros_20);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 22), expected);
}

// Entries 168 and 164 carry two parts of the same records, in sheet 1. Each is written and read
// through the program's table, so a routine bound to the wrong sheet would be caught.
TEST_F(DiagnosisMasterSections, RegisteredRoutinesKeepTheirSheet) {
    sheet(1)[0].multiplier = 1.5f;
    sheet(1)[0].capacity_integers[0] = -1;
    const std::string headline =
        written_bytes([](project_stream& s) { run_registered(168, 1, s); });
    const std::string curve = written_bytes([](project_stream& s) { run_registered(164, 1, s); });
    // Index 20 is the third number line of the first entry: marker and count, 16 texts at 2 to 17,
    // then the number lines from 18.
    EXPECT_EQ(split_crlf_lines(headline)[20], "1.5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(split_crlf_lines(curve)[0], "*_MENZAI1MAST2_面材1マスタ2_*");
    // This section has no texts, so the integers start straight after the count.
    EXPECT_EQ(split_crlf_lines(curve)[2], "-1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");

    reset_model(true);
    // A section routine reads from the line after its marker, so the marker line is cut off before
    // the call.
    project_stream headline_file(headline.substr(headline.find('\n') + 1));
    ASSERT_EQ(run_registered(168, 0, headline_file), 0);
    project_stream curve_file(curve.substr(curve.find('\n') + 1));
    ASSERT_EQ(run_registered(164, 0, curve_file), 0);
    EXPECT_FLOAT_EQ(sheet(1)[0].multiplier, 1.5f);
    EXPECT_EQ(sheet(1)[0].capacity_integers[0], -1);
    // The neighbouring sheets must stay at zero, which shows that both reads filled sheet 1 alone.
    EXPECT_FLOAT_EQ(sheet(0)[0].multiplier, 0);
    EXPECT_FLOAT_EQ(sheet(2)[0].multiplier, 0);
}

TEST_F(DiagnosisMasterSections, BraceHeadlineCarriesTextsAndFourValues) {
    // The reference is used again after the reset below, so it must refer to the model's own
    // record and not to a copy.
    brace_capacity_record& brace = vkcom.diagnosis_masters.brace_master_table[0];
    std::strcpy(brace.symbol, "B1");
    std::strcpy(brace.description, "筋かい４５ｘ９０");
    brace.kind = 4;
    brace.use_flag = 1;
    brace.multiplier = 2;
    brace.strength = 3.5f;
    brace.stiffness = 600;
    brace.joint_reduction = 0.8f;
    const std::string bytes = section_bytes(brace_master_section);
    std::vector<std::string> lines = split_crlf_lines(bytes);
    EXPECT_EQ(lines[2], ":B1");
    // Kind and use flag open the integers at index 18; the four reals open the line at index 20.
    EXPECT_EQ(lines[18], "4 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(lines[20], "2 3.5 600 0.8 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");

    reset_model(true);
    project_stream file(bytes.substr(bytes.find('\n') + 1));
    ASSERT_EQ(brace_master_section(0, file), 0);
    EXPECT_STREQ(brace.description, "筋かい４５ｘ９０");
    EXPECT_FLOAT_EQ(brace.joint_reduction, 0.8f);
    // Writing what was read must give the same bytes, which also covers the fields not checked one
    // by one.
    EXPECT_EQ(section_bytes(brace_master_section), bytes);
}

// A brace load-deformation section body (after the marker) of `count` entries, each with
// its number as its first capacity integer.
std::string brace_curve_body(int count) {
    std::string body = std::to_string(count) + "\r\n";
    for (int entry = 1; entry <= count; ++entry) {
        // Dropping the leading "0" of the zero line leaves room for the entry's number: entry 12
        // gives "12 0 0 ...", still twenty values. Two zero lines complete the entry.
        body += crlf_lines({std::to_string(entry) + master_zeros_20.substr(1), master_zeros_20, master_zeros_20});
    }
    return body;
}

// A count and the result its read must return. The count itself tells how many records must
// change, so no separate number is needed.
struct master_count_case {
    const char* name;
    int count;
    int result;
};

class DiagnosisMasterCount : public ::testing::TestWithParam<master_count_case> {
protected:
    void SetUp() override { reset_model(true); }
};

CASE_TEST(DiagnosisMasterCount, FillsTheCountedEntriesAndNoMore) {
    const master_count_case& c = GetParam();
    brace_capacity_record* table = vkcom.diagnosis_masters.brace_master_table;
    // -7 is neither an entry number, which start from 1, nor the 0 of a cleared record, so an
    // untouched record can be told from both.
    for (int index = 0; index < master_capacity; ++index) table[index].capacity_integers[0] = -7;
    project_stream file(brace_curve_body(c.count));
    ASSERT_EQ(brace_master2_section(0, file), c.result);
    // After a refusal the table's contents are left unchecked.
    if (c.result != 0) return;
    for (int index = 0; index < master_capacity; ++index) {
        // With a count of 120, index 119 holds 120 and index 120 still holds -7.
        ASSERT_EQ(table[index].capacity_integers[0], index < c.count ? index + 1 : -7) << index;
    }
}

// 500 and 501 lie on either side of the limit. The body for 501 really holds 501 entries, so its
// refusal is not due to a file that ends early.
CASE_TABLE(Counts, DiagnosisMasterCount,
           vk_test::case_list(master_count_case{"none", 0, 0}, master_count_case{"partial", 120, 0},
                              master_count_case{"full", 500, 0},
                              master_count_case{"above_capacity", 501, bad_project_file},
                              master_count_case{"negative", -1, bad_project_file}),
           [](const ::testing::TestParamInfo<master_count_case>& info) { return info.param.name; });

}  // namespace
