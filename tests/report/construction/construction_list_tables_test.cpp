// The construction list tables of the report and the wall make-up pages, on the two-storey
// building of the list tests.
#include "report/construction/construction_list_tables.h"

#include "output/text_target_lines.h"
#include "platform/text.h"
#include "tests/construction/list_building.h"
#include "tests/construction/report_pages.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// The input multiplier 0.50 plus the derived 0.84132 gives the adopted 1.34132 for storey 1.
const char* const w1_storey_1 =
    "│　　│　　　　│　・入力壁倍率　　　0.50　＋　  0.84132　　　＝　  1.34132　　　　1階　　 "
    "　　│";
// The left part shows another multiplier of the make-up, 2.50, which takes no part in the sum. For
// storey 2 the adopted value is again the input 0.50 plus the derived part: 0.50 + 0.81231 =
// 1.31231.
const char* const w1_storey_2 =
    "│　　│　　　　│　・令46条用壁倍率　2.50　　　  0.81231　　　　　  1.31231　　　　2階　　 "
    "　　│";
const char* const w1_opening =
    "│　　│　　　　│　・開口等での低減倍率(低減のない場合1.0)：1.0  　  　　　　　　　　　 　　　 "
    "│";
// The short form used for W2: the adopted value stands beside the input value, with no derived
// part and no line per storey.
const char* const w2_short =
    "│　　│　　　　│　・入力壁倍率　　　1.00　  　・採用壁倍率    1.00000  　　　　　　　　　　　 "
    "│";

// The tables of the kind on the main form's screen target, and which lists are in use:
// 0 none, 1 the make-ups only, 2 their faces and boards too.
Lines tables(int kind, int* result = nullptr) {
    select_text_target(nullptr, 1);
    // Gives each run the same starting line, so that the output does not depend on where an
    // earlier table stopped.
    set_line_count(6);
    // The same lists supply both the result code and the printed tables. The code therefore tells
    // what the writer was given, not what it wrote.
    const spec_lists_in_use lists = spec_lists_in_use_of(kind);
    if (result) *result = lists.make_ups.empty() ? 0 : lists.faces_and_boards_listed() ? 2 : 1;
    print_spec_list_tables(kind, lists);
    return current_text_target_lines();
}

// Compares the whole output with the golden file and then checks a few lines by themselves, so
// that a golden file written anew cannot hide a change in them. The texts are held in CP932 and
// turned into UTF-8 for the file and for failure messages.
TEST(ConstructionListTables, WallTablesOfTheBuilding) {
    OutputFixture fixture;
    start_list_building();
    int result = -1;
    const Lines lines = tables(wall_list_tables, &result);
    EXPECT_EQ(result, 2);
    EXPECT_TRUE(
        matches_golden(fixture_path("construction/wall_list_tables.txt"), utf8_text(lines)));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], " 壁仕様リスト");
    for (const char* line : {w1_storey_1, w1_storey_2, w1_opening, w2_short})
        EXPECT_TRUE(holds(lines, line)) << platform::cp932_to_utf8(line);
    EXPECT_EQ(count_of(lines, " 壁面リスト"), 1);
    EXPECT_EQ(count_of(lines, " 面材リスト"), 1);
}

TEST(ConstructionListTables, FloorTablesOfTheBuilding) {
    OutputFixture fixture;
    start_list_building();
    int result = -1;
    const Lines lines = tables(floor_list_tables, &result);
    EXPECT_EQ(result, 2);
    EXPECT_TRUE(
        matches_golden(fixture_path("construction/floor_list_tables.txt"), utf8_text(lines)));
    // The width of 43 counts bytes. The text has eleven double-byte and five single-byte
    // characters, 27 bytes, so 16 blanks follow it before the closing cells.
    EXPECT_TRUE(holds(
        lines, platform::format_text("│　　│　　　　│　　　端部接合仕様：%-43s　　　　　　 　│",
                                     "軒桁、棟木に2-N75斜め釘止め")));
}

// One change to the standard building and what must come of it. `kind` selects the wall or floor
// tables, `result` is the code worked out by tables(), and `check` looks at the printed lines.
struct TableVariation {
    const char* name;
    std::function<void()> change;
    int kind;
    int result;
    std::function<void(const Lines&)> check;
};

const TableVariation table_variations[] = {
    {"NoMakeUpInUse",
     [] {
         // A blank first character in the symbol takes a make-up out of use. Both must go before
         // the lists are empty and nothing is printed.
         for (int number : {1, 2}) list_entry(spec_list_kind::wall_spec, number).texts[1][0] = ' ';
     },
     wall_list_tables, 0, [](const Lines& lines) { EXPECT_TRUE(lines.empty()); }},
    {"FacesWithoutUsableBoards",
     [] { list_entry(spec_list_kind::board, 1).floats[board_nail_pitch] = 0.0f; }, wall_list_tables,
     1,
     [](const Lines& lines) {
         // The make-up table stays when no board can be used, but the face table is left out with
         // its heading, hence result 1.
         EXPECT_TRUE(holds(lines, w2_short));
         EXPECT_EQ(count_of(lines, " 壁面リスト"), 0);
     }},
    {"SharedFaceAndBoardListedOnce",
     [] {
         // W2 now refers to face 1, which W1 uses too, and its second face is a new one on board
         // 1. Face 1 is thus reached from two make-ups and board 1 through two faces, yet each may
         // have only one row.
         list_entry(spec_list_kind::wall_spec, 2).ints[wall_spec_face_1] = 1;
         fill_face(2, wall_kind_surface, 1);
         list_entry(spec_list_kind::wall_spec, 2).ints[wall_spec_face_2] = 2;
     },
     wall_list_tables, 2,
     [](const Lines& lines) {
         const std::string face_1 = platform::format_text(
             "│%3d │%-8s│　・面材リスト２：　 "
             "　　　　　　　　　　　　　　　　　　　　　　　　　　　 　│",
             1, "F1");
         EXPECT_EQ(count_of(lines, face_1), 1);
         const std::string board_1 = platform::format_text(
             "│%3d │%-8s│　・間柱ピッチ(mm)：%-4d　　　　　　　　　　　　　　　　　　　　　　│", 1,
             "B1", 455);
         EXPECT_EQ(count_of(lines, board_1), 1);
     }},
    {"FloorMakeUpWithoutAdoptedMultiplier",
     [] { list_entry(spec_list_kind::floor_spec, 2).floats[floor_spec_adopted] = 0.0f; },
     floor_list_tables, 2,
     [](const Lines& lines) {
         // Looks for the row's beginning, number 2 and symbol FS2. Without an adopted multiplier
         // that make-up is dropped, while the other one keeps all the tables in use.
         EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.find("│  2 │FS2") == 0; }),
                   0);
     }},
    {"PenthouseAsFourthStorey",
     [] {
         // Three storeys and a penthouse counted as the fourth bring a further line labelled 4階.
         // It takes its figures from the make-up's extra fields: the input 0.50 plus 0.25 gives
         // 0.75.
         vkcom.kai = 3;
         vkcom.penthouse_flag = 1;
         vkcom.penthouse_as_fourth = 1;
         spec_list_entry& w1 = list_entry(spec_list_kind::wall_spec, 1);
         w1.floats[wall_spec_extra_face_derived] = 0.25f;
         w1.floats[wall_spec_extra_adopted] = 0.75f;
     },
     wall_list_tables, 2,
     [](const Lines& lines) {
         EXPECT_TRUE(holds(lines,
                           "│　　│　　　　│　　　　　　　　　　　　　　　  0.25000　　　　　  "
                           "0.75000　　　　4階　　 　　│"));
     }},
    {"CapacityCurveIdentifiers",
     [] {
         spec_list_entry& w1 = list_entry(spec_list_kind::wall_spec, 1);
         // Board curves print with the prefix M and the brace curve with J, joined by a comma. The
         // second board's 0 means no curve and leaves no empty place, so 3, 0 and 2 give M3,J2.
         w1.ints[wall_spec_capacity_board_1] = 3;
         w1.ints[wall_spec_capacity_board_2] = 0;
         w1.ints[wall_spec_capacity_brace] = 2;
     },
     wall_list_tables, 2,
     [](const Lines& lines) {
         EXPECT_TRUE(holds(
             lines, platform::format_text("│　　│　　　　│　・骨格曲線識別：%-"
                                          "14s　　　　　　　　　　　　　  　　　　　　　　　│",
                                          "M3,J2")));
     }},
};

class TableVariationTest : public ::testing::TestWithParam<TableVariation> {};

CASE_TEST(TableVariationTest, Lines) {
    OutputFixture fixture;
    start_list_building();
    // Runs after the building is filled, since the change edits entries that the building
    // supplies, and before the lists in use are worked out.
    GetParam().change();
    int result = -1;
    const Lines lines = tables(GetParam().kind, &result);
    EXPECT_EQ(result, GetParam().result);
    GetParam().check(lines);
}

CASE_TABLE(Cases, TableVariationTest, table_variations, case_name());

// On the printer, with 76 lines on the page before W2 the table goes on on a fresh page.
TEST(ConstructionListTables, EntryThatNoLongerFitsClosesTheTable) {
    OutputFixture fixture(ResultWindowLayout().image("Image13", 800, 600));
    start_list_building();
    // A first run on the screen, where the table does not break, shows how many lines stand before
    // W2.
    const Lines screen = tables(wall_list_tables);
    const std::string w2_first =
        platform::format_text("│%3d │%-8s│　%-48s                  　　　　　│", 2, "W2", "");
    // The - 1 leaves out the rule just above W2, because on the printer the bottom rule takes its
    // place.
    const long before_w2 = std::find(screen.begin(), screen.end(), w2_first) - screen.begin() - 1;
    // If W2 were not found, the search would end at the size of the list and this check would stop
    // the test.
    ASSERT_LT(before_w2 + 1, long(screen.size()));

    PageSetupAnswer answer(1, 0);
    // Starting at 76 minus those lines puts the count at exactly 76 when W2 is due.
    begin_printed_report(int(76 - before_w2));
    print_spec_list_tables(wall_list_tables, spec_lists_in_use_of(wall_list_tables));
    const Lines printed = current_text_target_lines();
    const auto w2 = std::find(printed.begin(), printed.end(), w2_first);
    ASSERT_NE(w2, printed.end());
    const long at = w2 - printed.begin();
    // Six lines are read backwards from W2, so there must be that many before it.
    ASSERT_GE(at, 6);
    // The table is closed, the page is changed, and the title and the three heading lines return
    // before W2.
    EXPECT_EQ(Lines(w2 - 6, w2),
              (Lines{"└──┴────┴───────────────────────────────────────┘", "\f", " 壁仕様リスト",
                     "┌──┬────┬───────────────────────────────────────┐",
                     "│ № "
                     "│　符号　│　　　　　　　　　　　　　　　仕　　　　　　様　　　　　　　　　　"
                     "　　　　　　│",
                     "├──┼────┼───────────────────────────────────────┤"}));
    end_print_document();
}

// --- wall make-up pages ---

Lines detail_pages() {
    select_text_target(nullptr, 1);
    print_wall_spec_details(wall_face_pages());
    return current_text_target_lines();
}

// The face heading names no storey here, unlike the heading of a between-post face, which carries
// the storey it is printed for.
TEST(WallMakeUpPages, SurfaceFaceAlwaysGetsItsPage) {
    OutputFixture fixture;
    start_list_building();
    const Lines lines = detail_pages();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "《 壁仕様リスト 1（壁面１）：W1（構造用合板） 》");
    EXPECT_TRUE(holds(lines, "　■壁面リスト 1（大壁）：F1（大壁合板）"));
}

TEST(WallMakeUpPages, NoMakeUpInUseWritesNothing) {
    OutputFixture fixture;
    start_list_building();
    // An empty symbol counts as unused, just as a blank one does.
    for (int number : {1, 2}) list_entry(spec_list_kind::wall_spec, number).texts[1][0] = '\0';
    EXPECT_TRUE(detail_pages().empty());
}

// W1 over a between-post face, with a bearing wall of W1 on storey 1 of 2 only.
TEST(WallMakeUpPages, BetweenPostFaceOnTheStoreysThatUseIt) {
    OutputFixture fixture;
    start_list_building();
    between_post_make_up();
    // The make-up alone brings no page for a between-post face; a bearing wall has to use it.
    EXPECT_TRUE(detail_pages().empty());

    // Index 0 is the first storey, and the heading below accordingly says 1階.
    add_w1_wall(0, -1);
    const Lines lines = detail_pages();
    EXPECT_EQ(count_of(lines, "《 壁仕様リスト 1（壁面１）：W1（構造用合板） 》"), 1);
    // Counts headings by their beginning, whatever storey follows. A page for storey 2, which has
    // no such wall, would raise the count to 2.
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.find("　■壁面リスト 1（真壁）") == 0; }),
        1);
    EXPECT_TRUE(holds(lines, "　■壁面リスト 1（真壁）1階：F1（大壁合板）"));
}

}  // namespace
}  // namespace vk_test
