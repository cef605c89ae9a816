// Member layouts of four storeys: read into the tables and the node grid, written back with
// only the live records and full floor grids, and read and written again byte for byte.
#include "model/building_model.h"
#include "model/member_layout_sections.h"
#include "model/member_tables.h"
#include "model/project_file.h"
#include "platform/files.h"
#include "platform/prompt_script.h"

#include "tests/support/fixture_paths.h"
#include "tests/support/stream_capture.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Input of the first three tests; the full-table test builds its own file instead.
const std::string layout_fixture = vk_test::fixture_path("project/layout_4storeys.VKP");

// The member layout sections alone, whatever other sections the program knows.
const project_section_table& layout_sections() {
    // The lambda fills the table on the first call alone. Later calls hand back the same object,
    // so the sections are registered once and the returned reference stays valid for the whole
    // run.
    static const project_section_table table = [] {
        project_section_table sections;
        register_member_layout_sections(sections);
        return sections;
    }();
    return table;
}

// The lines between the marker line and the next marker.
std::vector<std::string> section_lines(const std::vector<std::string>& lines, int entry) {
    std::vector<std::string> section;
    bool inside = false;
    for (const std::string& line : lines) {
        // A line is a marker when its entry number is not negative. Lines before the wanted marker
        // are dropped, and once inside, the next marker ends the section even if it has the same
        // entry. An absent section gives an empty vector, which differs from a section without
        // records: that one gives the single line "0".
        if (section_entry_of_line(line) >= 0) {
            if (inside) break;
            inside = section_entry_of_line(line) == entry;
        } else if (inside) {
            section.push_back(line);
        }
    }
    return section;
}

using vk_test::split_crlf_lines;
using vk_test::StartFolderScope;

TEST(MemberLayoutSections, ReadFillsTheTablesAndTheNodeGrid) {
    ASSERT_EQ(read_project_file(layout_fixture.c_str(), layout_sections()), 0);
    EXPECT_EQ(file_span_slots, 4);
    EXPECT_STREQ(vkcom.general_items.file_second_line, "配置テスト");
    // The dead column still counts here. It drops out only when the model is written, so the count
    // is 2 after the written file is read back.
    EXPECT_EQ(vkcom.hcnt[column_kind][0], 3);

    // Nodes are indexed by Y, then X, from 0, while the file numbers grid lines from 1. The wall
    // "2 3 2 6" runs along Y from (2, 3) to (2, 6), so it starts at node [2][1]. That node holds
    // the slot number plus one, the nodes passed on the way hold -1 and the end node stays 0.
    node_row* storey1 = vkcom.htbl[0];
    EXPECT_EQ(storey1[2][1].cc, 3);
    EXPECT_EQ(storey1[2][1].tw[1], 1);
    EXPECT_EQ(storey1[3][1].tw[1], -1);
    EXPECT_EQ(storey1[4][1].tw[1], -1);
    EXPECT_EQ(storey1[5][1].tw[1], 0);
    EXPECT_EQ(storey1[0][0].tw[0], 2);
    EXPECT_EQ(storey1[0][0].ss, 129);
    EXPECT_EQ(vkcom.htbl[2][2][1].gg[1], 1);
    EXPECT_EQ(vkcom.htbl[3][4][4].cc, 1);
    EXPECT_EQ(vkcom.g_h[3][0].dt, 2);
    // Line 3 of NLSS2 is X index 3; its value 2 is Y index 2.
    EXPECT_EQ(vkcom.s_h[1][2][3].joistless_code, 1);
    // The transposed position must stay 0; a grid read with its indexes swapped would put the 1
    // here.
    EXPECT_EQ(vkcom.s_h[1][3][2].joistless_code, 0);
    EXPECT_EQ(vkcom.s_h[3][1][1].dt, 128);

    // Slot 2 follows the dead column. Its values are those of the second line expected from
    // section 47 in the writing test.
    const column_record& column = vkcom.c_h[0][2];
    EXPECT_EQ(column.d, 12.0f);
    EXPECT_EQ(column.k, 1);
    EXPECT_EQ(column.check_mark, -1);
    EXPECT_EQ(column.tenon_size[0], 3.0f);
    EXPECT_EQ(column.second_kind, 2);
    EXPECT_EQ(column.beta_x, 0.5f);
    EXPECT_EQ(column.beta_y, 0.6f);
    EXPECT_EQ(column.additional_load, 100.0f);
    EXPECT_EQ(column.column_length, 2.8f);
    EXPECT_EQ(vkcom.w_h[0][0].bai, 1.234567f);

    // The counts are copied first because recount_spnmax overwrites them. Reading must already
    // have left the values that a recount gives.
    int spnmax_read[2] = {vkcom.spnmax[0], vkcom.spnmax[1]};
    recount_spnmax();
    EXPECT_EQ(spnmax_read[0], vkcom.spnmax[0]);
    EXPECT_EQ(spnmax_read[1], vkcom.spnmax[1]);
}

TEST(MemberLayoutSections, WritingKeepsLiveRecordsAndWholeFloorGrids) {
    vk_test::TempFolder folder;
    StartFolderScope start(folder.path());
    const std::string a = folder.file("A.VKP");
    ASSERT_EQ(read_project_file(layout_fixture.c_str(), layout_sections()), 0);
    ASSERT_EQ(write_project_file(a.c_str(), layout_sections()), 0);
    std::vector<std::string> lines = split_crlf_lines(vk_test::read_file_bytes(a));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NE(lines.back(), vk_test::unfinished_line);
    EXPECT_EQ(lines[0], "***101**");
    EXPECT_EQ(lines[1], "配置テスト");

    std::vector<int> written;
    for (const std::string& line : lines)
        if (section_entry_of_line(line) >= 0) written.push_back(section_entry_of_line(line));
    // Comparing whole vectors pins the order of the sections in the file as well as their set.
    EXPECT_EQ(written, (std::vector<int>{41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54,
                                         55, 135, 136, 137, 142, 143, 144, 145, 146, 158}));

    // The first line is the record count, then comes one line per record. The factor read as
    // 1.234567 is written with six significant digits, as 1.23457.
    EXPECT_EQ(section_lines(lines, 41),
              (std::vector<std::string>{"2", "2 3 2 6 1.23457", "1 1 4 1 2"}));
    EXPECT_EQ(section_lines(lines, 47),
              (std::vector<std::string>{"2", "1 1 10.5 1 0 0 0 0 0 0 0 0",
                                        "2 3 12 1 -1 3 3 2 0.5 0.6 100 2.8"}));
    EXPECT_EQ(section_lines(lines, 45), (std::vector<std::string>{"1", "1 2 3 2"}));
    EXPECT_EQ(section_lines(lines, 52), (std::vector<std::string>{"1", "2 3 2 7 1"}));
    // A storey without records still writes its count line.
    EXPECT_EQ(section_lines(lines, 143), (std::vector<std::string>{"0"}));

    for (int grid : {53, 54, 55, 135, 136, 137, 146, 158}) {
        std::vector<std::string> rows = section_lines(lines, grid);
        // Grid sections have no count line: 102 lines of 102 values, each value with a blank
        // before it, hence 102 blanks to a line.
        ASSERT_EQ(rows.size(), 102u) << grid;
        for (const std::string& row : rows)
            EXPECT_EQ(std::count(row.begin(), row.end(), ' '), 102) << grid;
    }
    EXPECT_EQ(section_lines(lines, 53)[1].substr(0, 8), " 0 129 0");
    EXPECT_EQ(section_lines(lines, 136)[3].substr(0, 8), " 0 0 1 0");
}

TEST(MemberLayoutSections, AWrittenFileReadsBackAndWritesTheSameBytes) {
    vk_test::TempFolder folder;
    StartFolderScope start(folder.path());
    const std::string a = folder.file("A.VKP");
    const std::string b = folder.file("B.VKP");
    ASSERT_EQ(read_project_file(layout_fixture.c_str(), layout_sections()), 0);
    ASSERT_EQ(write_project_file(a.c_str(), layout_sections()), 0);

    ASSERT_EQ(read_project_file(a.c_str(), layout_sections()), 0);
    EXPECT_EQ(vkcom.hcnt[column_kind][0], 2);
    EXPECT_EQ(vkcom.htbl[0][2][1].cc, 2);  // the dead column's slot is gone
    ASSERT_EQ(write_project_file(b.c_str(), layout_sections()), 0);
    // The second file is compared with the first, not with the fixture, which still has the dead
    // column and digits that writing rounds away.
    EXPECT_EQ(vk_test::read_file_bytes(b), vk_test::read_file_bytes(a));
    EXPECT_EQ(compare_files(a.c_str(), b.c_str(), layout_sections()), 0);

    std::string changed = vk_test::read_file_bytes(b);
    // Flipping one bit in the middle keeps the length, so the difference shows only when the
    // contents are compared.
    changed[changed.size() / 2] ^= 1;
    vk_test::write_file_bytes(b, changed);
    EXPECT_EQ(compare_files(a.c_str(), b.c_str(), layout_sections()), 1);
}

// A table as full as it may be: 2000 records read, and the editor may place no more.
TEST(MemberLayoutSections, AFullTableReadsAndRefusesOneMore) {
    vk_test::TempFolder folder;
    std::string bytes = vk_test::crlf_lines({"***51**", "x", "*_CC1_柱(1階)_*", "2000"});
    for (int i = 0; i < 2000; ++i) bytes += "1 1 10.5 1 0 0 0 0 0 0 0 0\r\n";
    vk_test::write_file_bytes(folder.file("full.VKP"), bytes);
    ASSERT_EQ(read_project_file(folder.file("full.VKP").c_str(), layout_sections()), 0);
    EXPECT_EQ(vkcom.hcnt[column_kind][0], 2000);
    EXPECT_EQ(vkcom.c_h[0][1999].grid_x, 1);

    // The answer has to be scripted before the call that raises the message. The message counts
    // storeys from 1, so storey index 0 appears as [1].
    platform::script_prompt(platform::PromptKind::confirm_box,
                            "[1]階の部材の配置数が制限値[2000]を超えました");
    // A result of 0 means that no slot was given; the count stays at 2000 and index 1999 remains
    // the last record.
    EXPECT_EQ(take_member_slot(column_kind, 0), 0);
    EXPECT_EQ(vkcom.hcnt[column_kind][0], 2000);
}

}  // namespace
