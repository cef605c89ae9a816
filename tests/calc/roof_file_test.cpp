// The roof data file: layout of the records, round trips, and files that break the counts.
#include "calc/roof_load/roof_file.h"

#include "model/building_model.h"
#include "platform/prompt_script.h"
#include "tests/support/case_table.h"
#include "tests/support/roof_records.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using platform::PromptKind;

using vk_test::byte_pattern;
using vk_test::int32_bytes;
using vk_test::roof_file_of;
using vk_test::roof_header;
using vk_test::roof_record;

// Checks saving and loading by comparing both the bytes on disk and the roof model in memory. A
// file is a 32-bit record count followed by records of one fixed size, each with a storey tag, a
// kind tag and a payload; the first record is the header with the item counts per storey. The
// tests either save a model and inspect the bytes, or write a hand-made file and load it, often
// saving again to show what was kept. The roof model is global, so SetUp empties it by loading a
// project that has no file yet.
class RoofFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        project = folder.file("P");
        load_roof_file(project);  // no file yet: the roof model becomes empty
    }

    std::string file_bytes() const { return vk_test::read_file_bytes(project + ".yne"); }
    void write_file(const std::string& bytes) const {
        vk_test::write_file_bytes(project + ".yne", bytes);
    }
    // Storeys count from 0 here and in the header blocks, but from 1 in a record's storey tag:
    // storey(2) belongs to records tagged 3.
    roof_storey& storey(int index) { return vkcom.roof_model[index]; }

    vk_test::TempFolder folder;
    std::string project;
};

TEST_F(RoofFileTest, EmptyModelIsHeaderOnlyAndComesBackEmpty) {
    save_roof_file(project);
    const std::string saved = file_bytes();
    // The count word of 4 bytes plus the header record alone, which makes a record 4232 bytes
    // long, tags included. Apart from the count of 1, all of it is zero.
    ASSERT_EQ(saved.size(), 4236u);
    EXPECT_EQ(saved.substr(0, 4), int32_bytes(1));
    EXPECT_EQ(saved.find_first_not_of('\0', 4), std::string::npos);

    // A leftover count that the file does not hold; loading must reset it, not merely fill in what
    // the file contains.
    storey(2).beam_count = 3;
    load_roof_file(project);
    EXPECT_EQ(storey(2).beam_count, 0);
    save_roof_file(project);
    EXPECT_EQ(file_bytes(), saved);
}

TEST_F(RoofFileTest, PlanesAndPointChunksOfOneStorey) {
    roof_storey& first = storey(0);
    first.plane_count = 2;
    set_plane_vertex(first.planes[1], 3, {1.5, -2.0, 3000.0});
    set_plane_vertex_count(first.planes[1], 4);
    // Points are packed 64 to a record, so 130 of them need three: 64 + 64 + 2. With the header
    // and one record for each of the two planes that makes 6.
    first.point_count = 130;
    for (int i = 0; i < 130; ++i)
        set_assist_point_position(first.points[i], {double(i), double(2 * i), 1.0});
    save_roof_file(project);

    const std::string saved = file_bytes();
    ASSERT_EQ(saved.size(), 4u + 6 * roof_file_record_size);
    EXPECT_EQ(saved.substr(0, 4), int32_bytes(6));
    const int expected_tags[][2] = {{1, 1}, {1, 1}, {1, 6}, {1, 6}, {1, 6}};
    for (int r = 1; r <= 5; ++r) {
        const std::string rec = saved.substr(4 + r * roof_file_record_size, 8);
        EXPECT_EQ(rec, int32_bytes(expected_tags[r - 1][0]) + int32_bytes(expected_tags[r - 1][1]))
            << "record " << r;
    }
    // The last record holds points 128 and 129, 32 bytes each. The first 64 bytes of its payload
    // carry data and the rest must be zero padding.
    const std::string last_payload = saved.substr(4 + 5 * roof_file_record_size + 8);
    EXPECT_NE(last_payload.substr(0, 64), std::string(64, '\0'));
    EXPECT_EQ(last_payload.find_first_not_of('\0', 64), std::string::npos);

    // Wipes the storey first, so that the values checked below can only come from the file.
    std::memset(static_cast<void*>(&first), 0, sizeof first);
    load_roof_file(project);
    EXPECT_EQ(first.plane_count, 2);
    EXPECT_EQ(plane_vertex(first.planes[1], 3).z, 3000.0);
    EXPECT_EQ(plane_vertex_count(first.planes[1]), 4);
    ASSERT_EQ(first.point_count, 130);
    // Indexes 63 and 64 lie on either side of the border between the first two point records; 128
    // and 129 are the whole of the last one.
    for (int i : {0, 63, 64, 128, 129}) {
        EXPECT_EQ(assist_point_position(first.points[i]).x, double(i));
        EXPECT_EQ(assist_point_position(first.points[i]).y, double(2 * i));
    }
}

TEST_F(RoofFileTest, RoofProgramBytesTravelUnchanged) {
    // Storey 3 (block 2) holds one item of each kind and settings in every header word.
    std::string payload(roof_record_payload_size, '\0');
    // A header block is six counts followed by settings: 24 bytes of counts and 168 of other data
    // in 192. The counts are one of each kind and three points.
    std::string block = int32_bytes(1) + int32_bytes(1) + int32_bytes(1) + int32_bytes(1)
                        + int32_bytes(1) + int32_bytes(3) + byte_pattern(192 - 24, 11);
    payload.replace(roof_header_block_size * 2, roof_header_block_size, block);
    const std::string hand_made = roof_file_of(
        7, {roof_record(0, 0, payload), roof_record(3, 1, byte_pattern(roof_plane::size, 1)),
            roof_record(3, 2, byte_pattern(roof_beam::size, 2)),
            roof_record(3, 3, byte_pattern(roof_strut::size, 3)),
            roof_record(3, 4, byte_pattern(support_line::size, 4)),
            roof_record(3, 5, byte_pattern(load_polygon::size, 5)),
            roof_record(3, 6, byte_pattern(3 * 32, 6))});
    write_file(hand_made);

    load_roof_file(project);
    EXPECT_EQ(storey(2).load_polygon_count, 1);
    EXPECT_EQ(storey(2).point_count, 3);
    save_roof_file(project);
    // Comparing the whole file also covers the header settings and item bytes that the checks
    // above do not read, so loading must keep them all.
    EXPECT_EQ(file_bytes(), hand_made);
}

TEST_F(RoofFileTest, RecordsOfOtherStoreysAndKindsAreDropped) {
    // Only the header's single plane on storey 1 is counted. The record for storey 7 has no count
    // behind it, and kinds 0 and 7 lie outside the item kinds 1 to 6, yet the file is accepted.
    write_file(roof_file_of(
        5, {roof_header(0, {1}), roof_record(7, 1, byte_pattern(64, 1)), roof_record(1, 0, "x"),
            roof_record(1, 7, "y"), roof_record(1, 1, byte_pattern(roof_plane::size, 9))}));
    load_roof_file(project);
    EXPECT_EQ(storey(0).plane_count, 1);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(storey(0).planes[0].bytes), roof_plane::size),
              byte_pattern(roof_plane::size, 9));

    save_roof_file(project);
    // The record count falls from 5 to 2, as saving writes only what the model took in.
    EXPECT_EQ(file_bytes(),
              roof_file_of(2, {roof_header(0, {1}),
                               roof_record(1, 1, byte_pattern(roof_plane::size, 9))}));
}

// A damaged file is refused whole, once: the roof model keeps what it held, and nothing of
// the file's invented items reaches it.
struct DamagedFileCase {
    const char* name;
    std::vector<std::string> records;  // header first
    int32_t count_word;                // 0: the number of records given
};

// Each payload starts with the plane's number from 1, so the records differ from one another.
std::vector<std::string> plane_records(int storey_tag, int planes) {
    std::vector<std::string> records;
    for (int i = 0; i < planes; ++i) records.push_back(roof_record(storey_tag, 1, int32_bytes(i + 1)));
    return records;
}

std::vector<std::string> header_and(const std::string& header, std::vector<std::string> items) {
    items.insert(items.begin(), header);
    return items;
}

class RoofFileDamageTest : public RoofFileTest,
                           public ::testing::WithParamInterface<DamagedFileCase> {};

CASE_TEST(RoofFileDamageTest, IsRefusedWithOneMessageAndTheModelKept) {
    const DamagedFileCase& c = GetParam();
    const int32_t count =
        c.count_word != 0 ? c.count_word : static_cast<int32_t>(c.records.size());
    // Sets up a model that differs from both an empty one and the file's contents, so that a
    // partly applied load shows.
    storey(0).plane_count = 1;
    storey(0).planes[0].bytes[0] = 'k';
    // The trailing bytes are too short for a record. When the count is one too high, the reader
    // runs into them instead of a clean end of file.
    write_file(roof_file_of(count, c.records) + "partial record");
    // Must be set before the load, which raises the message.
    platform::script_prompt(PromptKind::confirm_box, "fread error");
    load_roof_file(project);
    EXPECT_EQ(storey(0).plane_count, 1);
    EXPECT_EQ(storey(0).planes[0].bytes[0], 'k');
    EXPECT_EQ(storey(0).point_count, 0);
}

// Each file breaks one agreement between counts and records. 65 points need two records but have
// one; 301 planes are refused although every one has its record; and planes counted on storey 2
// cannot be met by records tagged for storey 1.
CASE_TABLE(Files, RoofFileDamageTest,
           vk_test::case_list(
               DamagedFileCase{"record_count_one_beyond_the_records",
                               header_and(roof_header(0, {2}), plane_records(1, 2)), 4},
               DamagedFileCase{"record_count_huge",
                               header_and(roof_header(0, {2}), plane_records(1, 2)), 2147483647},
               DamagedFileCase{"more_planes_counted_than_recorded",
                               header_and(roof_header(0, {3000}), plane_records(1, 2)), 0},
               DamagedFileCase{"planes_beyond_a_storey_with_every_record",
                               header_and(roof_header(0, {301}), plane_records(1, 301)), 0},
               DamagedFileCase{"points_beyond_their_records",
                               {roof_header(9, {0, 0, 0, 0, 0, 65}), roof_record(10, 6, "p")},
                               0},
               DamagedFileCase{"negative_item_count",
                               header_and(roof_header(2, {0, -1}), plane_records(3, 1)), 0},
               DamagedFileCase{"items_counted_on_another_storey",
                               header_and(roof_header(1, {2}), plane_records(1, 2)), 0}),
           [](const auto& info) { return std::string(info.param.name); });

// Counts below one read as no roof data; a count the records match reads whole, and
// records beyond the count are left unread.
struct RecordCountCase {
    const char* name;
    int32_t count;
    int planes_loaded;
};

class RoofFileCountTest : public RoofFileTest,
                          public ::testing::WithParamInterface<RecordCountCase> {};

CASE_TEST(RoofFileCountTest, ReadsTheCountedRecords) {
    const RecordCountCase& c = GetParam();
    // A plane left in the model before loading. A count of zero or below must clear it, whereas a
    // damaged file would leave it in place.
    storey(0).plane_count = 1;
    write_file(roof_file_of(c.count,
                            {roof_header(0, {2}), roof_record(1, 1, "a"), roof_record(1, 1, "b")})
               + "partial record");
    load_roof_file(project);
    EXPECT_EQ(storey(0).plane_count, c.planes_loaded);
    if (c.planes_loaded > 0) {
        // The second record must land in the second plane, which shows that the file's order is
        // kept.
        EXPECT_EQ(storey(0).planes[1].bytes[0], 'b');
    }
}

CASE_TABLE(Counts, RoofFileCountTest,
           vk_test::case_list(RecordCountCase{"negative", -5, 0}, RecordCountCase{"zero", 0, 0},
                              RecordCountCase{"exact", 3, 2}),
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoofFileTest, FailedWriteLeavesNoTraceAndSaysSoOnce) {
    // A folder in the place of the data file makes the write fail. It must still be there and
    // empty afterwards.
    std::filesystem::create_directory(project + ".yne");
    platform::script_prompt(PromptKind::confirm_box, "fwrite error [" + project + ".yne]");
    save_roof_file(project);
    EXPECT_TRUE(std::filesystem::is_directory(project + ".yne"));
    EXPECT_TRUE(std::filesystem::is_empty(project + ".yne"));
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        (void)entry;
        ++entries;
    }
    // The folder standing in for the file is the only entry, so the failed save left no other file
    // beside it.
    EXPECT_EQ(entries, 1);
}

}  // namespace
