// The seven construction-list sections: layout, the complement of the opening reduction,
// counts, texts and numbers through a write and a read.
#include "model/construction_list_sections.h"

#include "model/building_model.h"
#include "tests/support/case_table.h"
#include "tests/support/stream_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using vk_test::crlf_lines;
using vk_test::read_sections;
using vk_test::split_crlf_lines;
using vk_test::written_bytes;

using list_member = spec_list_entry (wall_floor_spec_tables_area::*)[spec_list_capacity];

// One list under test: the routine that writes and reads it, where its entries lie in the model,
// and how it stores the opening reduction. The same tests run over each such row, so a layout
// difference between lists has to be expressed here as a field.
struct list_case {
    const char* name;
    int (*section)(int, project_stream&);
    // A pointer to the array member, not to an entry, so a row can name its list without touching
    // the model when the table is built.
    list_member list;
    const char* marker;
    bool reduction_as_complement;
};

// Applying the member pointer gives the array inside the global model, which decays to its first
// entry. Changes made through the result are therefore what the section writes.
spec_list_entry* list_of(const list_case& c) {
    return vkcom.wall_floor_spec_tables.*c.list;
}

// Mode 1 makes the routine write; the bytes start with the marker line.
std::string write_section(const list_case& c) {
    return written_bytes([&](project_stream& s) { c.section(1, s); });
}

const std::string zeros_20 = "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";

class SpecListSection : public ::testing::TestWithParam<list_case> {
protected:
    // The model is global, so without the reset an entry set by one case would show up in the next
    // one's bytes.
    void SetUp() override { reset_model(true); }
};

CASE_TEST(SpecListSection, ClearedListIs99EntriesOfFifteenLines) {
    const list_case& c = GetParam();
    std::vector<std::string> lines = split_crlf_lines(write_section(c));
    // Marker, count and 99 entries of 15 lines: 2 + 99 * 15 = 1487, so the last line has index
    // 1486.
    ASSERT_EQ(lines.size(), 1487u);
    EXPECT_EQ(lines[0], c.marker);
    EXPECT_EQ(lines[1], "99");
    // A cleared entry holds a reduction of 0. Lists that store the complement write 1 - 0 = 1 in
    // the ninth place of the first line of reals.
    const std::string first_reals =
        c.reduction_as_complement ? "0 0 0 0 0 0 0 0 1 0 0 0 0 0 0 0 0 0 0 0" : zeros_20;
    std::vector<std::string> entry(lines.begin() + 2, lines.begin() + 17);
    std::vector<std::string> expected(10, ":");
    // After the ten texts come two lines of integers, then three lines of reals.
    expected.insert(expected.end(), {zeros_20, zeros_20, first_reals, zeros_20, zeros_20});
    EXPECT_EQ(entry, expected);
    EXPECT_EQ(lines[1486], zeros_20);
}

CASE_TEST(SpecListSection, OpeningReductionTravelsAsItsComplementWhereTheListHasIt) {
    const list_case& c = GetParam();
    struct {
        float held;
        const char* complement_written;
        const char* as_held_written;
    } rows[] = {{0.5f, "0.5", "0.5"}, {1.0f, "0", "1"}, {0.8f, "0.2", "0.8"}};
    for (const auto& row : rows) {
        reset_model(true);
        list_of(c)[0].floats[opening_reduction_float] = row.held;
        std::vector<std::string> lines = split_crlf_lines(write_section(c));
        const std::string expected =
            std::string("0 0 0 0 0 0 0 0 ") +
            (c.reduction_as_complement ? row.complement_written : row.as_held_written) +
            " 0 0 0 0 0 0 0 0 0 0 0";
        // Index 14 is the first entry's first line of reals: marker and count take 0 and 1, the
        // ten texts 2 to 11, the integers 12 and 13.
        EXPECT_EQ(lines[14], expected) << row.held;

        const std::string bytes = write_section(c);
        // Clearing the model first means the value checked below can only have come from the
        // bytes.
        reset_model(true);
        ASSERT_EQ(read_sections(bytes), 0);
        EXPECT_FLOAT_EQ(list_of(c)[0].floats[opening_reduction_float], row.held);
    }
}

CASE_TEST(SpecListSection, ZeroOfAnOlderFileReadsAsNoReduction) {
    const list_case& c = GetParam();
    std::string file = crlf_lines({c.marker, "1"});
    for (int text = 0; text < 10; ++text) file += ":\r\n";
    file += crlf_lines({zeros_20, zeros_20, zeros_20, zeros_20, zeros_20});
    ASSERT_EQ(read_sections(file), 0);
    // Where the complement is stored, a 0 in the file reads as 1 - 0 = 1; elsewhere it stays 0.
    EXPECT_EQ(list_of(c)[0].floats[opening_reduction_float], c.reduction_as_complement ? 1 : 0);
}

CASE_TEST(SpecListSection, WriteReadWriteGivesTheSameBytes) {
    const list_case& c = GetParam();
    spec_list_entry* list = list_of(c);
    // Every entry is filled, including the last one, which the section does not write, so that its
    // absence after the read can be checked.
    for (int index = 0; index < spec_list_capacity; ++index) {
        std::snprintf(list[index].texts[1], 128, "S%d", index + 1);
        // The blanks at both ends are deliberate: they must survive the round trip.
        std::strcpy(list[index].texts[0], " 構造用合板 t=9  ");
        // The last integer and the last real of an entry are set to cover the ends of both groups.
        // The largest integer here, 99 * 300 = 29700, still fits a signed 16-bit value.
        list[index].ints[39] = index * 300;
        list[index].floats[opening_reduction_float] = 0.5f;
        list[index].floats[59] = index / 7.0f;
    }
    // 65535 does not fit a signed 16-bit value and is written as -1, which is also what a read
    // gives back.
    list[5].ints[0] = 65535;
    // Reals are written with six significant digits, so this one comes back as 0.123457.
    list[5].floats[1] = 0.123456789f;
    const std::string first = write_section(c);
    EXPECT_NE(first.find("\r\n-1 0 0"), std::string::npos);
    EXPECT_NE(first.find(" 0.123457 "), std::string::npos);

    reset_model(true);
    ASSERT_EQ(read_sections(first), 0);
    EXPECT_STREQ(list[98].texts[1], "S99");
    EXPECT_STREQ(list[3].texts[0], " 構造用合板 t=9  ");
    EXPECT_EQ(list[5].ints[0], -1);
    EXPECT_FLOAT_EQ(list[5].floats[1], 0.123457f);
    EXPECT_STREQ(list[99].texts[1], "") << "entry 100 is never carried";
    // The rounding happens once, in the first write; the values read back print the same, so a
    // second write adds no further change.
    EXPECT_EQ(write_section(c), first);
}

// Only the first three lists store the reduction as its complement; the other four write it as
// held.
CASE_TABLE(
    Lists, SpecListSection,
    vk_test::case_list(
        list_case{"line_loads", line_load_section, &wall_floor_spec_tables_area::line_load_list,
                  "*_T3SENKJ_Tobrin４線荷重_*", true},
        list_case{"wall_specs", wall_spec_section, &wall_floor_spec_tables_area::wall_spec_list,
                  "*_T3KABES_Tobrin３壁仕様_*", true},
        list_case{"floor_specs", floor_spec_section, &wall_floor_spec_tables_area::floor_spec_list,
                  "*_T3YUKAS_Tobrin３床仕様_*", true},
        list_case{"wall_faces", wall_face_section, &wall_floor_spec_tables_area::wall_face_list,
                  "*_T3KABEM_Tobrin３壁面_*", false},
        list_case{"floor_faces", floor_face_section, &wall_floor_spec_tables_area::floor_face_list,
                  "*_T3YUKAM_Tobrin３床面_*", false},
        list_case{"boards", board_section, &wall_floor_spec_tables_area::board_list,
                  "*_T3MENZAI_Tobrin３面材_*", false},
        list_case{"nail_patterns", nail_pattern_section,
                  &wall_floor_spec_tables_area::nail_pattern_list, "*_T3KUGIH_Tobrin３釘配列_*",
                  false}),
    [](const ::testing::TestParamInfo<list_case>& info) { return info.param.name; });

// A wall make-up section of `count` entries whose symbols are "N1", "N2", ...
std::string wall_spec_file(int count) {
    std::string file = crlf_lines({"*_T3KABES_Tobrin３壁仕様_*", std::to_string(count)});
    // A count of 0 or -1 adds no entries, so such a file ends at its count line.
    for (int entry = 1; entry <= count; ++entry) {
        // The symbol is the second text, texts[1]; the loop below fills the remaining eight with
        // empty ones.
        file += crlf_lines({":text", ":N" + std::to_string(entry)});
        for (int text = 2; text < 10; ++text) file += ":\r\n";
        file += crlf_lines({zeros_20, zeros_20, zeros_20, zeros_20, zeros_20});
    }
    return file;
}

// The count line of a file, what reading it must return, and how many entries it must replace; the
// last is compared only when the result is 0.
struct count_case {
    const char* name;
    int count;
    int result;
    int entries_replaced;
};

class SpecListCount : public ::testing::TestWithParam<count_case> {
protected:
    void SetUp() override { reset_model(true); }
};

CASE_TEST(SpecListCount, ReplacesTheCountedEntriesOnly) {
    const count_case& c = GetParam();
    spec_list_entry* list = vkcom.wall_floor_spec_tables.wall_spec_list;
    // Marking the whole list beforehand makes an entry that the read cleared or overwrote by
    // mistake visible.
    for (int index = 0; index < spec_list_capacity; ++index)
        std::strcpy(list[index].texts[1], "old");
    ASSERT_EQ(read_sections(wall_spec_file(c.count)), c.result);
    if (c.result != 0) return;  // a bad file is thrown away whole by the reader
    // With a count of 40, indexes 0 to 39 hold N1 to N40 and index 40 onwards still holds "old".
    for (int index = 0; index < spec_list_capacity; ++index) {
        const std::string expected =
            index < c.entries_replaced ? "N" + std::to_string(index + 1) : "old";
        ASSERT_EQ(list[index].texts[1], expected) << index;
    }
}

CASE_TABLE(Counts, SpecListCount,
           vk_test::case_list(count_case{"none", 0, 0, 0}, count_case{"partial", 40, 0, 40},
                              count_case{"written_entries", 99, 0, 99},
                              // An entry beyond those a save writes would be lost.
                              count_case{"above_written_entries", 100, bad_project_file, 0},
                              count_case{"negative", -1, bad_project_file, 0}),
           [](const ::testing::TestParamInfo<count_case>& info) { return info.param.name; });

TEST(SpecListSectionRead, SectionCutShortKeepsTheFieldsNotReached) {
    reset_model(true);
    spec_list_entry& entry = vkcom.wall_floor_spec_tables.wall_face_list[0];
    // A value other than the cleared 0 shows that the read left the field alone instead of zeroing
    // it.
    entry.floats[0] = 7;
    // The file announces one entry but ends after two of its ten texts, before any number line;
    // the read still returns 0.
    const std::string file = crlf_lines({"*_T3KABEM_Tobrin３壁面_*", "1", ":spec", ":W1"});
    ASSERT_EQ(read_sections(file), 0);
    EXPECT_STREQ(entry.texts[1], "W1");
    EXPECT_FLOAT_EQ(entry.floats[0], 7);
}

}  // namespace
