// The roof program's roof data file: its bytes, the exchange with the main program, damaged
// files and a write that cannot replace the file.
#include "calc/roof_load/roof_file.h"
#include "model/building_model.h"
#include "platform/prompt_script.h"
#include "tests/roof/roof_store_test_support.h"
#include "tests/support/case_table.h"
#include "tests/support/roof_records.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace vk_test {
namespace {

using platform::PromptKind;

// The loop variable is unsigned, so a byte such as A8 prints as two digits and not sign-extended.
// A cell holds two digits, a blank and the terminator; the blank also follows the last byte, which
// is why the expected texts end in one.
std::string hex_bytes(const std::string& bytes) {
    std::string text;
    char cell[4];
    for (unsigned char byte : bytes) {
        std::snprintf(cell, sizeof cell, "%02X ", byte);
        text += cell;
    }
    return text;
}

// The size is passed on, so zero bytes within the image do not cut the string short.
std::string image_bytes(const unsigned char* bytes, int size) {
    return std::string(reinterpret_cast<const char*>(bytes), size);
}

// The main program's roof model, emptied as loading a project without a roof file does.
void empty_main_roof_model(const TempFolder& folder) { load_roof_file(folder.file("none")); }

// An item in each kind of one storey slot, told apart by `seed`.
void fill_storey(roof_storey& storey, int seed) {
    // Sets one plane, one beam and two assist points, which take three records in the file. Fields
    // not named here keep their value, so callers start from an empty storey.
    storey.plane_count = 1;
    set_plane_vertex_count(storey.planes[0], 3);
    set_plane_vertex(storey.planes[0], 2, {seed * 10.0, 5.0, 3000.0});
    storey.beam_count = 1;
    set_beam_start(storey.beams[0], {seed * 1.0, 2.0, 3.0});
    storey.point_count = 2;
    set_assist_point_position(storey.points[1], {seed * 100.0, 0.0, 0.0});
    storey.height_settings[0] = 2800.0 + seed;
}

struct FileBytesCase {
    const char* name;
    // Puts items into the empty store before it is written; check_file then gets the bytes of the
    // file.
    std::function<void(roof_storey* store)> fill;
    std::function<void(const std::string& file)> check_file;
};

const FileBytesCase file_bytes_cases[] = {
    {"empty", [](roof_storey*) {},
     [](const std::string& file) {
         // A file is a 4-byte record count followed by records of 4232 bytes, the first being the
         // header: 4 + 4232 = 4236. An empty store still writes that header.
         ASSERT_EQ(file.size(), 4236u);
         EXPECT_EQ(file.substr(0, 4), int32_bytes(1));
         EXPECT_EQ(file.find_first_not_of('\0', 4), std::string::npos);
     }},
    {"input_height",
     [](roof_storey* store) { store[2].height_settings[0] = 5800.0; },
     [](const std::string& file) {
         // Byte 428 lies in the header record, which starts after the 4-byte count. The eight
         // bytes are 5800.0 as a little-endian double.
         EXPECT_EQ(hex_bytes(file.substr(428, 8)), "00 00 00 00 00 A8 B6 40 ");
     }},
    {"sixty_five_points",
     [](roof_storey* store) {
         // A point record takes 64 points, so the 65th opens a second one. With the header that
         // makes three records: 4 + 3 * 4232 = 12700 bytes.
         store[3].point_count = 65;
         for (int i = 0; i < 65; ++i)
             set_assist_point_position(store[3].points[i], {i * 1.0, i * 2.0, i * 3.0});
         set_assist_point_mark(store[3].points[64], 1);
     },
     [](const std::string& file) {
         ASSERT_EQ(file.size(), 12700u);
         EXPECT_EQ(file.substr(0, 4), int32_bytes(3));
         const std::string second = roof_record_at(file, 2);
         // A record starts with two 32-bit numbers, the storey counted from 1 and the item kind:
         // slot 3 is written as 4, and assist points are kind 6.
         EXPECT_EQ(second.substr(0, 8), int32_bytes(4) + int32_bytes(6));
         roof_storey& expected = roof::roof_store[3];
         // The store still holds what was written, since the check runs before the file is read
         // back. The 65th point stands alone at the start of its record, with zeros behind it.
         EXPECT_EQ(second.substr(8, 32), image_bytes(expected.points[64].bytes, 32));
         EXPECT_EQ(second.find_first_not_of('\0', 8 + 32), std::string::npos);
     }},
    {"freed_load_polygon",
     [](roof_storey* store) {
         // The first polygon has a state but no vertices. It still gets a record of its own, so
         // the second polygon keeps its index.
         store[1].load_polygon_count = 2;
         set_polygon_state(store[1].load_polygons[0], 1);
         set_polygon_vertex_count(store[1].load_polygons[1], 3);
         set_polygon_vertex(store[1].load_polygons[1], 2, {910.0, 1820.0, 2500.0});
     },
     [](const std::string& file) {
         for (int r : {1, 2})
             EXPECT_EQ(roof_record_at(file, r).substr(0, 8), int32_bytes(2) + int32_bytes(5));
         // The state is a 16-bit number 3074 bytes into the item, behind the 8 bytes of storey and
         // kind.
         EXPECT_EQ(hex_bytes(roof_record_at(file, 1).substr(8 + 3074, 2)), "01 00 ");
     }},
    {"every_header_field",
     [](roof_storey* store) {
         // Different values in the fields let a swapped or dropped one show up when the file is
         // written again.
         roof_storey& s = store[9];
         s.plane_count = 1;
         s.beam_count = 2;
         s.strut_count = 3;
         s.support_count = 4;
         s.load_polygon_count = 5;
         s.point_count = 6;
         s.reserved_a = 7;
         s.reserved_b = 8;
         for (int i = 0; i < 4; ++i) s.height_settings[i] = 9.25 + i;
         for (int i = 0; i < 8; ++i) {
             s.settings_b[i] = 100 + i;
             s.settings_c[i] = -200 - i;
         }
         for (int i = 0; i < 16; ++i) s.settings_d[i] = static_cast<int16_t>(300 + i);
         for (int i = 0; i < 32; ++i) s.settings_e[i] = static_cast<unsigned char>(0x40 + i);
     },
     [](const std::string& file) { EXPECT_EQ(file.substr(0, 4), int32_bytes(1 + 15 + 1)); }},
};

class RoofStoreFileBytesTest : public RoofStoreTest,
                               public ::testing::WithParamInterface<FileBytesCase> {};

// Read back, the store writes the same file again: every count, item and header field
// came back, and nothing was left from before the reading.
CASE_TEST(RoofStoreFileBytesTest, WrittenAndReadBack) {
    GetParam().fill(roof::roof_store);
    ASSERT_TRUE(roof::write_roof_store_file(roof::roof_store));
    const std::string written = file_bytes();
    GetParam().check_file(written);

    // Leftovers in two slots that the reading has to overwrite; if it added to the store instead,
    // they would turn up in the second file.
    slot(0).beam_count = 77;
    slot(9).settings_e[0] = 0x77;
    roof::read_roof_store_file(-1, roof::roof_store);
    ASSERT_TRUE(roof::write_roof_store_file(roof::roof_store));
    EXPECT_EQ(file_bytes(), written);
}

CASE_TABLE(Stores, RoofStoreFileBytesTest, file_bytes_cases,
           [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoofStoreTest, OneStoreyReadsIntoASingleSlot) {
    fill_storey(slot(4), 4);
    fill_storey(slot(5), 5);
    ASSERT_TRUE(roof::write_roof_store_file(roof::roof_store));
    std::vector<roof_storey> one(1);
    // The result counts the records of the whole file, the header and three for each of the two
    // storeys, although just slot 5 is kept. It goes to element 0 of the target, so an array of
    // one is enough.
    EXPECT_EQ(roof::read_roof_store_file(5, one.data()), 1 + 3 + 3);
    EXPECT_TRUE(same_storeys(one.data(), &slot(5), 1));
}

TEST_F(RoofStoreTest, MainProgramFileReadsIntoTheFirstFiveSlotsAndWritesBackAlike) {
    // fill_storey() sets some fields only, so the model is emptied first to keep remains of an
    // earlier test out of the file.
    empty_main_roof_model(folder);
    for (int s = 0; s < roof_storey_count; ++s) fill_storey(vkcom.roof_model[s], s + 1);
    // Saved under the roof program's project name, so file_bytes() and the reading below find the
    // main program's file.
    save_roof_file(roof::project_name);
    const std::string main_program_file = file_bytes();

    roof::read_roof_store_file(-1, roof::roof_store);
    EXPECT_TRUE(same_storeys(roof::roof_store, vkcom.roof_model, roof_storey_count));
    // The slots beyond the main program's storeys have to be empty after the reading, not just
    // unused.
    const std::vector<roof_storey> empty(roof::roof_store_slot_count - roof_storey_count);
    EXPECT_TRUE(same_storeys(&slot(roof_storey_count), empty.data(),
                             static_cast<int>(empty.size())));

    ASSERT_TRUE(roof::write_roof_store_file(roof::roof_store));
    EXPECT_EQ(file_bytes(), main_program_file);
}

TEST_F(RoofStoreTest, MainProgramTakesTheFirstFiveSlotsOnly) {
    // Slot 7 lies beyond the main program's five storeys; its records are in the file and must not
    // disturb the loading of the others.
    for (int s : {0, 1, 2, 3, 4, 7}) fill_storey(slot(s), s + 1);
    ASSERT_TRUE(roof::write_roof_store_file(roof::roof_store));
    empty_main_roof_model(folder);
    load_roof_file(roof::project_name);
    EXPECT_TRUE(same_storeys(vkcom.roof_model, roof::roof_store, roof_storey_count));
}

TEST_F(RoofStoreTest, SampleRoofComesBackByteForByte) {
    std::filesystem::copy_file(VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE1.yne", file_name());
    const std::string sample = file_bytes();
    // Two records, the header and one more: 4 + 2 * 4232 = 8468 bytes.
    ASSERT_EQ(sample.size(), 8468u);
    EXPECT_EQ(roof::read_roof_store_file(-1, roof::roof_store), 2);
    ASSERT_TRUE(roof::write_roof_store_file(roof::roof_store));
    EXPECT_EQ(file_bytes(), sample);
}

TEST_F(RoofStoreTest, ItemAddedInTheRoofProgramReachesTheMainProgram) {
    std::filesystem::copy_file(VK_TEST_SOURCE_DIR "/../data/samples/SAMPLE1.yne",
                               folder.file("SAMPLE1.yne"));
    load_roof_file(folder.file("SAMPLE1"));
    // Saving under the other project name hands the sample from the main program to the roof
    // program; the way back is the load after the write below.
    save_roof_file(roof::project_name);

    roof::read_roof_store_file(-1, roof::roof_store);
    roof_storey& storey = slot(1);
    const int beams = storey.beam_count;
    set_beam_start(storey.beams[beams], {0.0, 1820.0, 3200.0});
    set_beam_end(storey.beams[beams], {3640.0, 1820.0, 3200.0});
    set_beam_load_list(storey.beams[beams], 1);
    // Raised after the new beam is filled in at the old count, the first free index. Without it
    // the beam would not be written.
    storey.beam_count = beams + 1;
    ASSERT_TRUE(roof::write_roof_store_file(roof::roof_store));

    load_roof_file(roof::project_name);
    ASSERT_EQ(vkcom.roof_model[1].beam_count, beams + 1);
    EXPECT_EQ(beam_end(vkcom.roof_model[1].beams[beams]).x, 3640.0);
    EXPECT_EQ(vkcom.roof_model[1].plane_count, 1);
}

// --- damaged files

class RoofStoreDamagedFileTest : public RoofStoreTest {
protected:
    void write_file(const std::string& bytes) const { write_file_bytes(file_name(), bytes); }
    // A count far beyond the two plane records the file holds.
    void write_overlong_count() const {
        // The record count promises far more than the header and two planes that follow, so the
        // reader runs out of bytes.
        write_file(roof_file_of(0x7FFFFFFF, {roof_header(0, {2}), roof_record(1, 1, "a"),
                                             roof_record(1, 1, "b")}));
    }
};

TEST_F(RoofStoreDamagedFileTest, ShortFileAnsweredCancelLeavesTheStoreAsItWas) {
    // A marked plane shows whether a failed reading has touched the store: the data may go in only
    // once the file has been read in full.
    slot(0).plane_count = 1;
    slot(0).planes[0].bytes[0] = 'k';
    write_overlong_count();
    platform::script_prompt(PromptKind::fatal_box, "fread error", 0);
    // Cancel makes the reader return -1, which tells a damaged file from a missing one, read as 0
    // records.
    EXPECT_EQ(roof::read_roof_store_file(-1, roof::roof_store), -1);
    ASSERT_EQ(slot(0).plane_count, 1);
    EXPECT_EQ(slot(0).planes[0].bytes[0], 'k');
}

TEST_F(RoofStoreDamagedFileTest, ShortFileAnsweredOkEndsTheProgram) {
    // In this style the child process runs the test program afresh up to the death test, so it
    // also writes its own damaged file.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    write_overlong_count();
    // The answer is scripted inside the statement, so it is used up in the child process, which
    // has to end with exit code 1.
    EXPECT_EXIT(
        {
            platform::script_prompt(PromptKind::fatal_box, "fread error", 1);
            roof::read_roof_store_file(-1, roof::roof_store);
        },
        ::testing::ExitedWithCode(1), "");
}

// A header that counts 3,000 planes over one plane record once became 300 planes, most of
// them zero, written back at every close: the file is damaged and read as nothing.
TEST_F(RoofStoreDamagedFileTest, HeaderCountBeyondItsRecordsIsRefused) {
    // The record count of 2 is right here, header and one plane; it is the header's count of 3000
    // planes that the records do not bear out.
    write_file(roof_file_of(2, {roof_header(0, {3000}), roof_record(1, 1, "first plane")}));
    platform::script_prompt(PromptKind::fatal_box, "fread error", 0);
    EXPECT_EQ(roof::read_roof_store_file(-1, roof::roof_store), -1);
    EXPECT_EQ(slot(0).plane_count, 0);
}

// A record count below zero is read as no records: the result is 0, without a message, and the
// plane behind it is ignored.
TEST_F(RoofStoreDamagedFileTest, NegativeCountLeavesTheStoreEmpty) {
    write_file(roof_file_of(-5, {roof_header(0, {1}), roof_record(1, 1, "plane")}));
    EXPECT_EQ(roof::read_roof_store_file(-1, roof::roof_store), 0);
    EXPECT_EQ(slot(0).plane_count, 0);
}

// The limits apply when a count is asked for, 1000 giving the capacity and -3 giving 0, while the
// stored bytes stay as read. Writing therefore gives back the same file.
TEST_F(RoofStoreDamagedFileTest, VertexCountsOutsideTheOutlineAreReadCutAndKept) {
    std::string too_many = byte_pattern(roof_plane::size, 3);
    std::string negative = byte_pattern(roof_plane::size, 4);
    // The rest of each plane is a byte pattern, so a change anywhere else in the record would also
    // show in the final comparison.
    too_many.replace(roof_plane_field::vertex_count, 4, int32_bytes(1000));
    negative.replace(roof_plane_field::vertex_count, 4, int32_bytes(-3));
    const std::string file = roof_file_of(
        3, {roof_header(1, {2}), roof_record(2, 1, too_many), roof_record(2, 1, negative)});
    write_file(file);

    roof::read_roof_store_file(-1, roof::roof_store);
    EXPECT_EQ(plane_vertex_count(slot(1).planes[0]), roof_plane_vertex_capacity);
    EXPECT_EQ(plane_vertex_count(slot(1).planes[1]), 0);
    ASSERT_TRUE(roof::write_roof_store_file(roof::roof_store));
    EXPECT_EQ(file_bytes(), file);
}

// No retry can put a file where a folder stands: one message naming the file.
TEST_F(RoofStoreTest, WriteThatCannotReplaceTheFileSaysSoOnce) {
    std::filesystem::create_directory(file_name());
    fill_storey(slot(1), 1);
    platform::script_prompt(PromptKind::fatal_box, "fwrite error [" + file_name() + "]", 0);

    EXPECT_FALSE(roof::write_roof_store_file(roof::roof_store));
    EXPECT_TRUE(std::filesystem::is_directory(file_name()));
    // The write must not have put anything into the folder either.
    EXPECT_TRUE(std::filesystem::is_empty(file_name()));
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        (void)entry;
        ++entries;
    }
    // The one entry is the folder that stands in the way, so the failed write has left no other
    // file beside it.
    EXPECT_EQ(entries, 1);
}

TEST_F(RoofStoreTest, DeletingTheRoofFileWithNoneThereIsNoError) {
    ASSERT_TRUE(roof::write_roof_store_file(roof::roof_store));
    delete_roof_file(roof::project_name);
    EXPECT_FALSE(std::filesystem::exists(file_name()));
    delete_roof_file(roof::project_name);
    // A missing file reads as 0 records and not as the -1 of a damaged one.
    EXPECT_EQ(roof::read_roof_store_file(-1, roof::roof_store), 0);
}

}  // namespace
}  // namespace vk_test
