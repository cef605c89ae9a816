// The derivation pages of sheathed wall faces on the main form's screen target: the worked
// example of one plywood board over the posts, the grouped distance and pitch lines of
// several boards, a failed distance that ends the face, a block kept on one printed page;
// and a between-post face with its play, branch and error lines, and the failed faces that
// write nothing.
#include "report/construction/sheathed_wall_pages.h"

#include "output/text_target_lines.h"
#include "platform/text.h"
#include "tests/construction/construction_model.h"
#include "tests/construction/report_pages.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// std::find compares whole strings, so this must equal the printed line to the last character,
// leading full-width blanks included.
const char* const step_4_heading = "　　４）面材張り大壁の回転剛性K0を求める";

// The worked example: board B1 "構造用合板", face F1 "大壁合板" (ラワン), one storey of 2.8 m.
void start_worked_example(int storeys = 1) {
    // The model is started first, then filled, and the two names are written last into entries
    // that already exist.
    start_construction_model(storeys);
    fill_surface_make_up();
    std::strcpy(list_entry(spec_list_kind::board, 1).texts[0], "構造用合板");
    std::strcpy(list_entry(spec_list_kind::wall_face, 1).texts[0], "大壁合板");
}

// The face's pages in report mode on the main form's screen target, from line count 6.
Lines face_pages(int face = 1) {
    // Target and line count are set before printing. The result is checked with EXPECT because
    // ASSERT macros cannot be used in a function that returns a value. A face whose end distance
    // fails still has to return 0 here.
    select_text_target(nullptr, 1);
    set_line_count(6);
    EXPECT_EQ(print_surface_face_pages(face), 0);
    return current_text_target_lines();
}

TEST(SurfaceFaceReport, WorkedExampleOfOneBoard) {
    OutputFixture fixture;
    start_worked_example();
    // Read before printing and compared again at the end: writing the pages must leave the stored
    // multiplier of the face as it was.
    const float stored = face_multiplier(1, 0);
    const Lines lines = face_pages();
    EXPECT_TRUE(
        matches_golden(fixture_path("construction/surface_face_report.txt"), utf8_text(lines)));
    // The golden file covers the whole text; these lines are checked one by one so that a failure
    // names the formula concerned. For K0, 1／2.4＋1／48 is 0.4375, and 27573.0／0.4375 gives
    // 63024.00. For μ, 73.944／10.584 gives 6.99.
    for (const char* line : {
             "　■壁面リスト 1（大壁）：F1（大壁合板）",
             "　　　　構造用合板（ラワン）  厚さ12 mm　ＯＫ　　釘：鉄丸釘N-50　ＯＫ",
             "　　　・釘ピッチ：150 mm ≧ 75 mm　ＯＫ",
             "　　　・間柱ピッチ：455 mm ≦ 500  ＯＫ",
             "　　      K0 ＝ 27573.0／(1／(0.50×4.80)＋1／(40.00×1.2)) ＝ 63024.00（kN・cm/rad）",
             "　　      μ ＝ (1.53×40.00×1.2＋0.21×0.50×4.80)／(0.21×(40.00×1.2＋0.50×4.80)) ＝ "
             "6.99",
         })
        EXPECT_TRUE(holds(lines, line)) << line;
    ASSERT_GE(lines.size(), 4u);
    // The second of the three values governs: 420.16 ／ 280.0 is 1.50. The index counts back over
    // the three empty lines that close the face, hence the size check before it.
    EXPECT_EQ(lines[lines.size() - 4],
              "　　      1階  Pa ＝ 1 ／ 280.0 × min（ 1351.08，420.16，1167.91 ）＝ 1.50（kN）");
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()), Lines(3, ""));
    EXPECT_EQ(face_multiplier(1, 0), stored);
}

// One row of the table: change alters the worked example before the pages are written, and check
// receives the finished lines. A failed ASSERT inside check leaves just that lambda, which is why
// it returns void.
struct FaceVariation {
    const char* name;
    std::function<void()> change;
    std::function<void(const Lines&)> check;
};

// Three boards of one height side by side, end distances 15, 20 and 15 mm.
void three_boards() {
    // Board 2 gets its own end distance after the loop, so no later fill_board call can touch it.
    // Boards 1 and 3 keep equal values and must share one line.
    for (int b = 1; b <= 3; ++b) fill_board(b);
    list_entry(spec_list_kind::board, 2).floats[board_end_distance] = 20.0f;
    fill_face(1, wall_kind_surface, 1, 2, 3);
}

const FaceVariation face_variations[] = {
    {"StoreysAboveConcreteAreShifted", [] { vkcom.zone_info.storey_number_offset = 1; },
     [](const Lines& lines) {
         ASSERT_GE(lines.size(), 4u);
         // With an offset of 1 the storey at index 0 is labelled 2階. A find result of 0 means the
         // line starts with this text; the values after it are left open.
         EXPECT_EQ(lines[lines.size() - 4].find("　　      2階  Pa ＝ "), 0u);
     }},
    {"EndDistancesInTwoGroups", three_boards,
     [](const Lines& lines) {
         // The limit is the larger of 10 and 9.6, so 10 mm. B1 and B3 are grouped at 15 mm
         // although B2 stands between them, and B2 follows on a line without the repeated label.
         EXPECT_TRUE(holds(
             lines, "　　　　　　　　（面材）端距離：B1.B3：15 mm　≧　max(10,12×0.8=9.6)　ＯＫ"));
         EXPECT_TRUE(holds(
             lines, "　　　　　　　　　　　　　　　　B2：20 mm　≧　max(10,12×0.8=9.6)　ＯＫ"));
         // Three equal boards add up: 3 × 63024.00 is 189072.00.
         EXPECT_TRUE(
             holds(lines,
                   "　　      K0 ＝ (B1)K0　　＋(B2)K0　　＋(B3)K0　　＝ 189072.00（kN・cm/rad）"));
     }},
    {"FailedEndDistanceEndsTheFace",
     [] { list_entry(spec_list_kind::board, 1).floats[board_end_distance] = 8.0f; },
     [](const Lines& lines) {
         // 8 mm is below the limit of 10 mm. Comparing the last line shows that nothing follows
         // the failure, neither later steps nor closing empty lines.
         EXPECT_EQ(lines.back(), "　　　　（面材）端距離：8 mm　＜　max(10,12×0.8=9.6)　ＮＧ");
     }},
    {"EqualPitchesGiveOneLine",
     [] {
         fill_board(2);
         fill_face(1, wall_kind_surface, 1, 2);
     },
     [](const Lines& lines) {
         // When the boards agree, the pitch line carries no board labels; the count then proves
         // that the second board adds no line of its own.
         EXPECT_TRUE(holds(lines, "　　　・釘ピッチ：150 mm ≧ 75 mm　ＯＫ"));
         EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                 [](const std::string& l) {
                                     return l.find("釘ピッチ：") != std::string::npos;
                                 }),
                   1);
     }},
    {"ShortPitchFailsAndTheReportGoesOn",
     [] { list_entry(spec_list_kind::board, 1).floats[board_nail_pitch] = 70.0f; },
     [](const Lines& lines) {
         EXPECT_TRUE(holds(lines, "　　　・釘ピッチ：70 mm ＜ 75 mm　ＮＧ"));
         // Unlike a failed end distance, a pitch of 70 mm against 75 mm is marked ＮＧ and the
         // derivation still reaches step 4.
         EXPECT_TRUE(holds(lines, step_4_heading));
     }},
};

class SurfaceFaceVariation : public ::testing::TestWithParam<FaceVariation> {};

CASE_TEST(SurfaceFaceVariation, Lines) {
    OutputFixture fixture;
    start_worked_example();
    // The change has to come after the worked example is filled and before the pages are written.
    GetParam().change();
    GetParam().check(face_pages());
}

CASE_TABLE(Cases, SurfaceFaceVariation, face_variations, case_name());

TEST(SurfaceFaceReport, FaceThatCannotBeComputedWritesNothing) {
    OutputFixture fixture;
    start_worked_example();
    EXPECT_EQ(print_surface_face_pages(2), -1);
    // The return value alone would not show whether a heading had gone out before the failure.
    EXPECT_TRUE(current_text_target_lines().empty());
}

// On the printer, step 4 begins with 80 lines on the page: it moves to a fresh page.
TEST(SurfaceFaceReport, StiffnessStepKeptOnOnePage) {
    OutputFixture fixture(ResultWindowLayout().image("Image13", 800, 600));
    start_worked_example();
    // The screen run has no page break before step 4 to allow for, so the position of the heading
    // in it gives the number of lines printed ahead of that step.
    const Lines screen = face_pages();
    const long before_step_4 =
        std::find(screen.begin(), screen.end(), step_4_heading) - screen.begin();
    // A heading that is not found would give a position equal to the number of lines, and the
    // start count below would be meaningless.
    ASSERT_LT(before_step_4, long(screen.size()));

    PageSetupAnswer answer(1, 0);
    // The start count is chosen so that it reaches 80 at the heading: with 30 lines ahead of step
    // 4, printing would begin at 50.
    begin_printed_report(int(80 - before_step_4));
    EXPECT_EQ(print_surface_face_pages(1), 0);
    const Lines printed = current_text_target_lines();
    const auto step_4 = std::find(printed.begin(), printed.end(), step_4_heading);
    ASSERT_NE(step_4, printed.end());
    // The heading sits exactly one line later than on the screen, and that extra line is the form
    // feed directly before it. An earlier page break would shift it further.
    ASSERT_EQ(step_4 - printed.begin(), before_step_4 + 1);
    EXPECT_EQ(*(step_4 - 1), "\f");
    end_print_document();
}

// A between-post face of one 910 x 2730 mm board on storey 1 of 1.
void start_between_post_face() {
    start_construction_model(1);
    fill_board(1, 910.0f, 2730.0f);
    std::strcpy(fill_face(1, wall_kind_between_post, 1).texts[0], "真壁合板");
    fill_wall_spec(1, 1);
}

// The return value is dropped here, so tests of failing faces call the print function themselves.
// The arguments are face 1 and storey index 0, which prints as 1階.
Lines between_post_pages() {
    select_text_target(nullptr, 1);
    set_line_count(6);
    print_between_post_face_pages(1, 0);
    return current_text_target_lines();
}

// Matches part of a line, for lines whose computed value is not spelled out in the test.
bool holds_text(const Lines& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&part](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

TEST(BetweenPostFaceReport, WholeFaceOnTheSecantBranch) {
    OutputFixture fixture;
    start_between_post_face();
    const Lines lines = between_post_pages();
    EXPECT_TRUE(matches_golden(fixture_path("construction/between_post_face_report.txt"),
                               utf8_text(lines)));
    EXPECT_TRUE(holds(lines, "　■壁面リスト 1（真壁）1階：F1（真壁合板）"));
    EXPECT_TRUE(holds(lines, "　　　     Ry等釘 ＞ R0＋Ry圧より、（4.3.2a）式により求める"));
    EXPECT_TRUE(holds(lines, "　　　       My ＝ (K'圧＋K等釘)・Ry等釘"));
    EXPECT_TRUE(holds_text(lines, "　　　\t       　  下側面材：Ry'＝ "));

    // The Pa line of the face totals closes the face, and gives the stored multiplier.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()), Lines(3, ""));
    const std::string pa_line = lines[lines.size() - 4];
    EXPECT_EQ(pa_line.find("　　　      Pa ＝ 1 ／ 280.0 × min（ "), 0u) << pa_line;
    // The face is stored first, because face_multiplier is read below to work the printed Pa back
    // out. A multiplier of 2.5 with a centre length of 100 would give 2.5 × 1.96 × 1, or 4.90.
    ASSERT_EQ(calc_between_post_face(face_mode_store, 1, 0), 0);
    between_post_face_result result;
    ASSERT_EQ(compute_between_post_face(1, 0, result), 0);
    const float pa = face_multiplier(1, 0) * 1.96f * result.work.centre_length / 100.0f;
    EXPECT_NE(pa_line.find(platform::format_text("）＝ %.2f（kN）", pa)), std::string::npos)
        << pa_line;
}

TEST(BetweenPostFaceReport, PlayOfTheClearances) {
    OutputFixture fixture;
    // A 90 x 90 mm board with clearances of 10 mm: a frame of 10 x 10 cm.
    start_between_post_face();
    fill_board(1, 90.0f, 90.0f);
    spec_list_entry& face = list_entry(spec_list_kind::wall_face, 1);
    face.floats[wall_face_column_clearance] = 10.0f;
    face.floats[wall_face_member_clearance] = 10.0f;
    Lines lines = between_post_pages();
    EXPECT_TRUE(holds(
        lines, " 　　　        ＝　（2×（1.0×10.0＋1.0×10.0）－1.0^2－1.0^2）／（2×10.0×10.0）"));
    // The numerator is 2 × 20 － 2, or 38, and 38／200 is 0.19. Its reciprocal, 5.26, is printed as
    // 1／5.
    EXPECT_TRUE(holds(lines, " 　　　        ＝ 0.190000 ＝ 1／5 ≧ 1／150（rad）"));

    start_between_post_face();
    // The reference taken before the restart is used again, so this relies on wall face entry 1
    // staying in the same place when the model is rebuilt.
    face.floats[wall_face_column_clearance] = 0.0f;
    face.floats[wall_face_member_clearance] = 0.0f;
    lines = between_post_pages();
    // A play of zero has no reciprocal, so the line goes from the value straight to the comparison
    // without a 1／n term.
    EXPECT_TRUE(holds(lines, " 　　　        ＝ 0.000000 ＜ 1／150（rad）"));
}

TEST(BetweenPostFaceReport, SmallYieldAngleTakesMyAsM150) {
    OutputFixture fixture;
    start_between_post_face();
    list_entry(spec_list_kind::board, 1).floats[board_zxy] = 0.001f;
    between_post_face_result result;
    ASSERT_EQ(compute_between_post_face(1, 0, result), 0);
    // Confirms that the reduced board value really brings the yield angle down to 1／150 or less;
    // otherwise the lines below would belong to another branch.
    ASSERT_LE(result.boards[0].yield_angle, 1.0f / 150.0f);
    const Lines lines = between_post_pages();
    const auto heading = std::find(lines.begin(), lines.end(), "　　　　（3.4.6b）式により");
    ASSERT_NE(heading, lines.end());
    EXPECT_EQ(*(heading + 1), "　　　      M150 ＝ My");
    EXPECT_EQ(*(heading + 2),
              platform::format_text("　　　           ＝ %f(kN・cm)", result.boards[0].my));
    // Exact equality is intended: on this branch M150 takes the value of My itself.
    EXPECT_EQ(result.boards[0].m150, result.boards[0].my);
}

TEST(BetweenPostFaceReport, UnusableGoverningMemberWritesItsErrors) {
    OutputFixture fixture;
    start_between_post_face();
    list_entry(spec_list_kind::wall_face, 1).ints[wall_face_lower_member_species] = 0;
    select_text_target(nullptr, 1);
    set_line_count(6);
    EXPECT_EQ(print_between_post_face_pages(1, 0), -1);
    const Lines& lines = current_text_target_lines();
    // One zero species gives three errors below the heading, for the designation, Young's modulus
    // and embedment strength of the member. The size check also guards the indexing that follows.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "　■壁面リスト 1（真壁）1階：F1（真壁合板）");
    EXPECT_EQ(lines[1], "　（エラー）横架材の指定が不正です");
    EXPECT_EQ(lines[2], "　（エラー）横架材のヤング係数が不正です");
    EXPECT_EQ(lines[3], "　（エラー）横架材のめり込み基準強度が不正です");
}

// Of the faces that cannot be computed, only one with an unusable governing member writes.
TEST(BetweenPostFaceReport, FaceThatCannotBeComputedWritesNothing) {
    OutputFixture fixture;
    struct Case {
        const char* what;
        std::function<void()> change;
        int storey;
    };
    // The first case passes the slot count itself as the index, one past the last slot when
    // counting from 0. The other two use storey 0 and spoil the model instead.
    const Case cases[] = {
        {"storey index outside the slots", [] {}, storey_slot_count},
        {"storey of no height", [] { vkcom.storey_heights.storey_height[0] = 0.0f; }, 0},
        {"receiving-member species 3",
         [] { list_entry(spec_list_kind::wall_face, 1).ints[wall_face_receiving_species] = 3; },
         0},
    };
    for (const Case& c : cases) {
        // The face is set up anew for each case, and the target is cleared before the call, so the
        // empty text speaks for that call alone.
        start_between_post_face();
        c.change();
        select_text_target(nullptr, 1);
        clear_text_target();
        EXPECT_EQ(print_between_post_face_pages(1, c.storey), -1) << c.what;
        EXPECT_TRUE(current_text_target_lines().empty()) << c.what;
    }
}

// The two lines that hold a TAB byte print it as blank space.
TEST(BetweenPostFaceReport, TabPrintsAsBlank) {
    OutputFixture fixture(ResultWindowLayout().image("Image13", 800, 600));
    start_between_post_face();
    PageSetupAnswer answer(1, 0);
    begin_printed_report(6);
    ASSERT_EQ(print_between_post_face_pages(1, 0), 0);
    print_text_target(10, 6);
    // The document is ended before its PDF is read back.
    end_print_document();
    const std::vector<std::string> pages = pdf_page_texts(fixture.pdf_file(), true);
    // Pages are joined into one string, so the searches do not depend on which page a line falls
    // on.
    std::string all;
    for (const std::string& page : pages) all += page;
    // Blanks are dropped from the page text: the line before runs straight into the text.
    EXPECT_NE(all.find("により求める下側面材：Ry'＝"), std::string::npos);
    EXPECT_NE(all.find("式により求めるRu＝min（Ru等釘，1/30）"), std::string::npos);
}

}  // namespace
}  // namespace vk_test
