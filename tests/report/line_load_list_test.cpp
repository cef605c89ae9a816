// The line-load list: the rows of the line loads in use with their list numbers, texts cut
// to their columns, and the table closed and reopened where a printed page is full.
#include "report/line_load_list.h"

#include "model/building_model.h"
#include "model/new_project.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace vk_test {
namespace {

const Lines list_header = {"┌──┬─────┬──────┬──────┬──────┬─────────────────────┐",
                      "│ № │　 符号　 │ 柱梁用荷重 │ 地震用荷重 │  積雪加算  │　　　　　　　　 "
                      "仕様等 　　　　　　　　　│",
                      "│ 　 │　　　　　│ 　 (N/m)   │ 　 (N/m)　 │  100%(N/m) "
                      "│　　　　　　　　　　　　　　　　　　　　　│",
                      "├──┼─────┼──────┼──────┼──────┼─────────────────────┤"};
const std::string list_bottom_rule = "└──┴─────┴──────┴──────┴──────┴─────────────────────┘";
const std::string row_3 = "│  3 │ L1       │   1500.000 │   1200.000 │    300.000 │ 外壁ﾀｲﾙ" +
                          std::string(33, ' ') + " │";
const std::string row_4 = "│  4 │ L2       │    800.000 │    800.000 │      0.000 │ 手すり壁" +
                          std::string(32, ' ') + " │";

Lines with_header(const Lines& rows) {
    Lines lines = list_header;
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
}

// List entry `number` (from 1) with its three loads (N/m), symbol and text.
void enter_line_load(int number, float columns_and_beams, float seismic, float snow,
                     const char* symbol = "", const char* text = "") {
    line_load_record& load = vkcom.wall_floor_spec_tables.line_load_list[number - 1];
    load.floats[0] = columns_and_beams;
    load.floats[1] = seismic;
    load.floats[2] = snow;
    std::strncpy(load.texts[1], symbol, sizeof load.texts[1] - 1);
    std::strncpy(load.texts[0], text, sizeof load.texts[0] - 1);
}

// A new project whose list holds no line load but the ones a test enters, and entry 7
// whose loads all lie below 0.001 N/m.
class LineLoadList : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model(false);
        set_new_project_defaults();
        for (line_load_record& load : vkcom.wall_floor_spec_tables.line_load_list) load = {};
        enter_line_load(7, 0.0005f, 0, -0.0009f, "L7", "ほぼ０");
    }

    static void entries_3_and_4() {
        enter_line_load(3, 1500, 1200, 300, "L1", "外壁ﾀｲﾙ");
        enter_line_load(4, 800, 800, 0, "L2", "手すり壁");
    }

    static Lines printed_on_screen() {
        select_text_target(nullptr, 1);
        print_line_load_list();
        return current_text_target_lines();
    }

    OutputFixture output;
};

TEST_F(LineLoadList, RowsOfTheEntriesInUse) {
    enter_line_load(3, 1500, 1200, 300, "L1", "外壁ﾀｲﾙ");
    EXPECT_EQ(check_line_loads_present(), 0);
    const Lines lines = printed_on_screen();
    EXPECT_EQ(lines, with_header({row_3, list_bottom_rule}));
    for (const std::string& line : lines) EXPECT_EQ(line.size(), 106u);
}

TEST_F(LineLoadList, ListAsGolden) {
    entries_3_and_4();
    enter_line_load(12, -250.5f, 0, 0.001f, "外L", "下がり壁　２階");
    enter_line_load(100, 0, 0, 45, "L100", "最後の行");
    EXPECT_TRUE(
        matches_golden(fixture_path("report/line_load_list.txt"), utf8_text(printed_on_screen())));
}

TEST_F(LineLoadList, NoEntryInUseWritesNothing) {
    EXPECT_EQ(check_line_loads_present(), -1);
    EXPECT_EQ(printed_on_screen(), Lines{});
}

TEST_F(LineLoadList, SymbolAndTextCutToTheirColumns) {
    // 39 bytes and a double-byte character whose first byte is byte 40.
    const std::string text = std::string(39, 'A') + "壁";
    enter_line_load(3, 1, 0, 0, "ABCDEFGHIJKL", text.c_str());
    const Lines lines = printed_on_screen();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4], "│  3 │ ABCDEFGH │      1.000 │      0.000 │      0.000 │ " +
                            std::string(39, 'A') + "  │");
}

TEST_F(LineLoadList, OnScreenTheTableIsNeverBroken) {
    entries_3_and_4();
    select_text_target(nullptr, 1);
    set_line_count(85);
    print_line_load_list();
    EXPECT_EQ(current_text_target_lines(), with_header({row_3, row_4, list_bottom_rule}));
}

// 85 lines on the printed page before entry 4: the table of entry 3 is closed, and entry 4
// opens a fresh one on the next page.
TEST_F(LineLoadList, FullPrintedPageClosesAndReopensTheTable) {
    entries_3_and_4();
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    set_line_count(80);
    print_line_load_list();
    EXPECT_EQ(current_text_target_lines(), with_header({row_4, list_bottom_rule}));
    print_text_target(10, 6);
    end_print_document();
    const std::vector<std::string> pages = pdf_page_texts(output.pdf_file());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_TRUE(holds(pages[0], "外壁ﾀｲﾙ"));
    EXPECT_TRUE(holds(pages[0], "└──┴"));
    EXPECT_FALSE(holds(pages[0], "手すり壁"));
    EXPECT_TRUE(holds(pages[1], "手すり壁"));
}

TEST_F(LineLoadList, FullPrintedPageBeforeAnUnusedEntryLeavesTheNewPageEmpty) {
    enter_line_load(3, 1500, 1200, 300, "L1", "外壁ﾀｲﾙ");
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    set_line_count(80);
    print_line_load_list();
    EXPECT_EQ(current_text_target_lines(), Lines{});
    end_print_document();
}

}  // namespace
}  // namespace vk_test
