// Reading the floor drawings of the DXF import: layer numbers, polylines, blocks kept for
// the run, the log of problems, and files that try to break the reader.
#include "app/dxf_reader.h"
#include "tests/app/dxf_log_capture.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Runs the DXF reader over small fixture files and over texts built in the test, then checks the
// lines it leaves in dxf_line_table and the messages it logs. The table is shared by all tests:
// start_dxf_run() begins a run with it empty, one or more read_dxf_file() calls add to it, and it
// can still be read after end_dxf_run(). Block definitions live as long as the run, so a later
// file of the same run can insert them. Where messages matter, a DxfLogCapture is created before
// the run starts.
std::string dxf_fixture(const std::string& name) { return fixture_path("dxf/" + name); }

struct reader_case {
    std::string name;
    std::string fixture;
    std::vector<int> layer_numbers;  // of the lines read, in table order
    // The whole log in order, so a missing closing line counts as much as an unexpected message.
    std::vector<std::string> log;
};

class DxfReaderCases : public ::testing::TestWithParam<reader_case> {};

CASE_TEST(DxfReaderCases, LinesAndLog) {
    const reader_case& c = GetParam();
    DxfLogCapture log;
    start_dxf_run();
    // The result is 0 in every case of the table, even where a problem is logged; only the log
    // tells the two apart.
    EXPECT_EQ(read_dxf_file(dxf_fixture(c.fixture)), 0);
    end_dxf_run();
    std::vector<int> layers;
    for (const dxf_line_record& line : dxf_line_table) layers.push_back(line.layer_number);
    EXPECT_EQ(layers, c.layer_numbers);
    EXPECT_EQ(log.lines, c.log);
}

const std::string reading = dxf_log("　ＤＸＦ", "読み込み中");
const std::string read_done = dxf_log("　ＤＸＦ", "読み込み完");

// A counted error shows by the absence of read_done, as in TextAlignmentCountsAnError. An
// unregistered section or variable gets a message of its own, yet the file still finishes with
// read_done. Lines read without a layer table carry layer number 0.
CASE_TABLE(
    Reader, DxfReaderCases,
    vk_test::case_list(
        reader_case{"ZeroLayerFirst", "layers_zero_first.dxf", {1, 6}, {reading, read_done}},
        reader_case{
            "AuxiliaryLayerFirst", "layers_auxiliary_first.dxf", {0, 5}, {reading, read_done}},
        reader_case{"HojoLayerFirst", "layers_hojo_first.dxf", {0, 5}, {reading, read_done}},
        reader_case{"EmptyFile", "empty.dxf", {}, {reading, read_done}},
        reader_case{"NoLayerTable", "no_tables.dxf", {0}, {reading, read_done}},
        reader_case{
            "PolylinesClosedAndOpen", "polylines.dxf", {2, 2, 2, 2, 2, 2, 2}, {reading, read_done}},
        reader_case{"DimensionEndsTheFile",
                    "dimension_first.dxf",
                    {},
                    {reading, dxf_log("セクション", "処理未登録"), read_done}},
        reader_case{"TextAlignmentCountsAnError", "text_alignment.dxf", {0}, {reading}},
        reader_case{"UnknownHeaderVariable",
                    "header_snapbase.dxf",
                    {0},
                    {reading, dxf_log("グループ９", "名称未登録"), read_done}}),
    case_name{});

TEST(DxfReader, PolylineEdgesCloseEveryChain) {
    start_dxf_run();
    read_dxf_file(dxf_fixture("polylines.dxf"));
    ASSERT_EQ(dxf_line_table.size(), 7u);
    // The last edge runs from (100, 600) back to (0, 500): a chain is closed even when its
    // polyline is open. Entry 3 is likewise a closing edge, returning to (0, 0).
    const dxf_line_record& closing_open = dxf_line_table[6];
    EXPECT_EQ(closing_open.start_x, 100);
    EXPECT_EQ(closing_open.start_y, 600);
    EXPECT_EQ(closing_open.end_x, 0);
    EXPECT_EQ(closing_open.end_y, 500);
    EXPECT_EQ(dxf_line_table[3].end_x, 0);
    EXPECT_EQ(dxf_line_table[3].end_y, 0);
}

// Each INSERT places the block's lines at I + R·S·(P - B).
TEST(DxfReader, InsertsPlaceTheBlock) {
    start_dxf_run();
    // Lines take the floor that is current when they are read, so it is set before the file is
    // read and checked on each line below.
    set_dxf_current_floor(1);
    read_dxf_file(dxf_fixture("block_inserts.dxf"));
    ASSERT_EQ(dxf_line_table.size(), 6u);
    const double rotations[] = {0, 90, 30};
    const double block_lines[2][4] = {{10, 5, 20, 5}, {10, 5, 10, 8}};
    for (int insert = 0; insert < 3; ++insert) {
        const double angle = rotations[insert] * std::acos(-1.0) / 180;
        // Here B = (10, 5), S = (2, 1) and I = (1000, 2000). For the insert turned by 90 degrees,
        // the point (20, 5) scales to (20, 0) and lands at (1000, 2020), while (10, 8) scales to
        // (0, 3) and lands at (997, 2000).
        auto placed = [&](double x, double y) {
            const double sx = 2 * (x - 10), sy = 1 * (y - 5);
            return std::pair<double, double>{1000 + sx * std::cos(angle) - sy * std::sin(angle),
                                             2000 + sx * std::sin(angle) + sy * std::cos(angle)};
        };
        for (int k = 0; k < 2; ++k) {
            // Each insert adds its two block lines together, in block order: the second line of
            // the third insert is entry 2 * 2 + 1 = 5.
            const dxf_line_record& line = dxf_line_table[insert * 2 + k];
            const auto start = placed(block_lines[k][0], block_lines[k][1]);
            const auto end = placed(block_lines[k][2], block_lines[k][3]);
            EXPECT_NEAR(line.start_x, start.first, 1e-9);
            EXPECT_NEAR(line.start_y, start.second, 1e-9);
            EXPECT_NEAR(line.end_x, end.first, 1e-9);
            EXPECT_NEAR(line.end_y, end.second, 1e-9);
            EXPECT_EQ(line.floor, 1);
            EXPECT_EQ(line.layer_number, 2);
        }
    }
}

TEST(DxfReader, BlockNamesAreKeptApart) {
    start_dxf_run();
    read_dxf_file(dxf_fixture("block_names.dxf"));
    ASSERT_EQ(dxf_line_table.size(), 2u);
    // The two lines end at different points, so one block definition overwriting the other, or
    // being taken for it, would show here.
    EXPECT_EQ(dxf_line_table[0].end_x, 1);
    EXPECT_EQ(dxf_line_table[1].end_x, 100);
    EXPECT_EQ(dxf_line_table[1].end_y, 7);
}

TEST(DxfReader, BlocksLastForOneRun) {
    start_dxf_run();
    read_dxf_file(dxf_fixture("block_define.dxf"));
    // This file only inserts the block; its line from 300 to 350 can come only from the definition
    // read just before in the same run.
    read_dxf_file(dxf_fixture("block_insert.dxf"));
    end_dxf_run();
    ASSERT_EQ(dxf_line_table.size(), 1u);
    EXPECT_EQ(dxf_line_table[0].start_x, 300);
    EXPECT_EQ(dxf_line_table[0].end_x, 350);

    // The same insert in a new run finds no definition and adds nothing. The empty table also
    // shows that the line of the first run is gone.
    start_dxf_run();
    read_dxf_file(dxf_fixture("block_insert.dxf"));
    end_dxf_run();
    EXPECT_TRUE(dxf_line_table.empty());
}

TEST(DxfReader, PathEmptyOrMissing) {
    DxfLogCapture log;
    start_dxf_run();
    EXPECT_EQ(read_dxf_file(""), 1);
    EXPECT_EQ(read_dxf_file(dxf_fixture("missing.dxf")), 1);
    // Both failures give the same message, and no reading line comes before it.
    EXPECT_EQ(log.lines, std::vector<std::string>(2, dxf_log("　ＤＸＦ", "名称再入力")));
}

TEST(DxfReader, LineEndsReadAlike) {
    const std::string pairs[] = {"  0", "SECTION", "  2", "ENTITIES", "  0", "LINE", "  8", "0",
                                 " 10", "1.5", " 20", "2", " 11", "3", " 21", "4", "  0",
                                 "ENDSEC", "  0", "EOF"};
    TempFolder folder;
    // The empty string stands for a file with "\n" line ends whose last line, EOF, has none.
    for (const std::string end : {"\n", "\r\n", ""}) {
        std::string text;
        for (const std::string& line : pairs) text += line + (end.empty() ? "\n" : end);
        if (end.empty()) text.pop_back();
        // Written as bytes, so that "\r\n" reaches the reader unchanged.
        write_file_bytes(folder.file("f.dxf"), text);
        DxfLogCapture log;
        start_dxf_run();
        read_dxf_file(folder.file("f.dxf"));
        // The length printed on failure names the variant: 1 for "\n", 2 for "\r\n", 0 for the
        // missing last line end.
        ASSERT_EQ(dxf_line_table.size(), 1u) << end.size();
        EXPECT_EQ(dxf_line_table[0].start_x, 1.5);
        EXPECT_EQ(dxf_line_table[0].end_y, 4);
        EXPECT_EQ(log.lines.back(), read_done);
    }
}

// A file made to break the reader: block names that look like paths, an overlong line, a
// group code beyond int, non-finite coordinates and more lines than the table holds.
TEST(DxfReader, HostileFileChangesNoFileAndKeepsTheLimits) {
    TempFolder folder;
    // This block name is also a full path in the test's folder; were a block ever stored under its
    // name, a file would appear there.
    const std::string absolute_block = folder.file("block_target.QQQ");
    std::string text = "  0\nSECTION\n  2\nBLOCKS\n";
    for (const std::string& name : {std::string("../x"), std::string("C:\\x"), std::string("*"),
                                    absolute_block})
        text += "  0\nBLOCK\n  2\n" + name + "\n 10\n0\n 20\n0\n  0\nLINE\n 10\n0\n 20\n0\n 11\n1\n 21\n1\n  0\nENDBLK\n";
    text += "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
    text += "  0\nLINE\n  1\n" + std::string(5000, 'x') + "\n";
    // 1e999 is too large for a double, and the next line has nan for its start y. Both bad values
    // sit in start coordinates, which is why the finite check at the end looks only at those.
    text += "  0\nLINE\n 10\n1e999\n 20\n0\n 11\n1\n 21\n1\n";
    text += "  0\nLINE\n 10\n0\n 20\nnan\n 11\n1\n 21\n1\n";
    for (const std::string& name : {std::string("../x"), std::string("*"), absolute_block})
        text += "  0\nINSERT\n  2\n" + name + "\n 10\n5\n 20\n5\n";
    // One line more than the capacity fills the table by itself, however many lines the entities
    // before it added.
    for (int i = 0; i < dxf_line_capacity + 1; ++i)
        text += "  0\nLINE\n 10\n" + std::to_string(i) + "\n 20\n0\n 11\n1\n 21\n1\n";
    // A group code beyond int where the section level expects a word ends the file.
    text += "  0\nENDSEC\n99999999999999\nx\n  0\nEOF\n";
    const std::string path = folder.file("hostile.dxf");
    write_file_bytes(path, text);
    // The working folder of the run is one of the test's own, so that any file the reader
    // wrote there would show.
    const std::filesystem::path work = folder.file("work");
    std::filesystem::create_directory(work);
    const std::filesystem::path previous_work = std::filesystem::current_path();
    // The working folder belongs to the whole process, so the previous one is kept and put back
    // after the run.
    std::filesystem::current_path(work);

    auto listing = [](const std::filesystem::path& where) {
        std::vector<std::string> names;
        // The write time is joined to the name so that an overwritten file shows as well as a new
        // one. The order of a directory listing is unspecified, hence the sort.
        for (const auto& entry : std::filesystem::directory_iterator(where))
            names.push_back(entry.path().string() + std::to_string(entry.last_write_time().time_since_epoch().count()));
        std::sort(names.begin(), names.end());
        return names;
    };
    // Both listings are taken after the drawing and the work folder exist, so that any difference
    // comes from the run. A listing does not descend, so each folder needs its own.
    const auto work_before = listing(work);
    const auto folder_before = listing(folder.path());

    DxfLogCapture log;
    start_dxf_run();
    EXPECT_EQ(read_dxf_file(path), 0);
    end_dxf_run();
    // Put back before the first ASSERT, which would leave the test early and keep later tests in
    // the temporary folder.
    std::filesystem::current_path(previous_work);

    EXPECT_EQ(listing(work), work_before);
    EXPECT_EQ(listing(folder.path()), folder_before);
    EXPECT_FALSE(std::filesystem::exists(absolute_block));
    // The table stops exactly at its capacity: lines beyond it are dropped, and the read still
    // returns 0.
    ASSERT_EQ(static_cast<int>(dxf_line_table.size()), dxf_line_capacity);
    for (const dxf_line_record& line : dxf_line_table) {
        ASSERT_TRUE(std::isfinite(line.start_x) && std::isfinite(line.start_y));
    }
    const std::string limit = dxf_log("　ＤＸＦ", "線分数が制限値[65536]を超えました");
    // The limit is reported once for the run, not once for each dropped line.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), limit), 1);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), dxf_log("セクション", "処理未登録")), 1);
}

}  // namespace
}  // namespace vk_test
