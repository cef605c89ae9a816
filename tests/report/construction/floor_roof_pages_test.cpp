// The floor-multiplier pages: the summary blocks of the worked floor and roof examples, the
// applicability checks of the detail pages and where they end a page, the face headings,
// the distinct (face, board) pairs and the page break of a printed report.
#include "report/construction/floor_roof_pages.h"
#include "report/construction/derivation_steps.h"

#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "tests/construction/diaphragm_model.h"
#include "tests/construction/floor_model.h"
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

using Lines = std::vector<std::string>;

// The symbol goes into texts[1] and the name into texts[0], the reverse of the argument order.
// Longer texts are cut to the field.
void name_entry(spec_list_kind kind, int number, const char* symbol, const char* name) {
    spec_list_entry& entry = list_entry(kind, number);
    std::snprintf(entry.texts[1], sizeof entry.texts[1], "%s", symbol);
    std::snprintf(entry.texts[0], sizeof entry.texts[0], "%s", name);
}

// The floor example: make-up FS1 床仕様A over the joist-less face F1 床面A of board B1 合板12.
void fill_floor_example() {
    // Starts a new model each time, so a second call drops the changes made since the first.
    start_construction_model(1);
    fill_floor_make_up();
    name_entry(spec_list_kind::floor_spec, 1, "FS1", "床仕様A");
    name_entry(spec_list_kind::floor_face, 1, "F1", "床面A");
    name_entry(spec_list_kind::board, 1, "B1", "合板12");
}

// A reference to the live entry: what a test writes through it is seen by the next pages it
// prints.
spec_list_entry& face_1() {
    return list_entry(spec_list_kind::floor_face, 1);
}

spec_list_entry& board_1() {
    return list_entry(spec_list_kind::board, 1);
}

// The roof example: the face over rafters at a pitch of 4 寸, end rafters fastened by the
// board nail at 100 mm.
void make_roof_example() {
    // The face must become a roof face before its pitches are set. A rise of 4 in 10 gives 21.801°
    // and a cosine of 0.9285, and the 100 mm appear on the page as 10.0 cm.
    make_roof_face(1);
    face_1().floats[floor_face_roof_pitch] = 4.0f;
    face_1().floats[floor_face_end_rafter_pitch] = 100.0f;
}

// Each test starts with the floor example and a selected text target. The output fixture is a
// member, so it exists before SetUp() runs, although it is declared last.
class FloorRoofPages : public ::testing::Test {
protected:
    void SetUp() override {
        fill_floor_example();
        select_text_target(nullptr, 1);
    }
    Lines lines() const { return fixture.target_lines("RichEdit2"); }
    // Runs both writers in the order of the report. Each one handles its own kind of face, so an
    // example with a single kind gets its pages from one of them. The lines add up until
    // clear_text_target() is called.
    Lines pages() {
        print_floor_spec_details();
        print_roof_spec_details();
        return lines();
    }
    OutputFixture fixture;
};

bool contains(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Checks the start of the pages line by line, then some figures further on and the end. The
// multiplier is 1.5238 ／ 1.96 = 0.777, and the least distance for a 12 mm board is the larger of
// 10 and 9.6.
TEST_F(FloorRoofPages, JoistLessFloorSummaryAndChecks) {
    const Lines expected{
        "《 床仕様リスト 1：FS1（床仕様A） 》",
        "",
        "　■床面リスト 1：F1（床面A）",
        "　　・面材リスト 1：B1（合板12）  ⊿Qa1 ＝ 1.5238（kN/m)",
        "",
        "　　床倍率  0.777 ＝ ⊿Qa1 ／ 1.96 ＝ 1.5238 ／ 1.96",
        "",
        "",
        "",
        "　■床面リスト 1：F1（床面A）",
        "",
        "　　●面材リスト",
        "　　　B1",
        "",
        "　　適用範囲の確認",
        "　　　・面材、釘の種類",
        "　　　　構造用合板（ラワン）  厚さ12 mm　ＯＫ　　釘：鉄丸釘N-50　ＯＫ",
        "　　　・釘のへりあき",
        "　　　　（面材）端距離：10 mm　≧　max(10,12×0.8=9.6)　ＯＫ",
        "　　　　　　　　縁距離：10 mm　≧　max(10,12×0.8=9.6)　ＯＫ",
        "　　　　（軸材）      ：20 mm　≧　max(20,12×0.8=9.6)　ＯＫ",
        "　　　・釘ピッチ：150 mm ≧ 75 mm　ＯＫ",
        "　　　・小梁ピッチ：303 mm ≦ 500 mm    ＯＫ",
        "",
        "　　１）面材釘の１面せん断データを用意する",
    };
    const Lines written = pages();
    // The comparison below reads as many lines as `expected` has, so the output must be longer
    // than that.
    ASSERT_GT(written.size(), expected.size());
    EXPECT_EQ(Lines(written.begin(), written.begin() + expected.size()), expected);
    EXPECT_TRUE(contains(written, "　　　　構造用合板 12 mm ＋ 鉄丸釘N-50"));
    EXPECT_TRUE(contains(written, "　　　　　k ＝ 4.80（kN/cm）、δv ＝ 0.21（cm）、δu ＝ 1.53（cm）、ΔPv ＝ 0.98（kN）"));
    // The search for the figure starts at this heading, so an equal line in an earlier step would
    // not count. The figure itself is 1 ／ (0.416667 + 0.020833) = 2.285714.
    const auto step_4 = std::find(written.begin(), written.end(),
                                  "　　４）面材釘による単位面積当たりの回転剛性 ΔK0 を求める");
    ASSERT_NE(step_4, written.end());
    EXPECT_TRUE(std::find(step_4, written.end(),
                          "　　　 　 　　＝ 1 ／（(1／(0.50×4.80)）＋（1／(40.00×1.20))）＝ 2.285714（kN･cm/rad･cm2)") !=
                written.end());
    // The last step: heading, label, the five lines of its bracket, the legend, and the
    // empty lines that close the step and the page.
    const Lines ending(written.end() - 14, written.end());
    EXPECT_EQ(ending[0], "　　14）水平構面の単位長さ当たりの許容せん断耐力 ΔQa を求める");
    // The smallest of the three is 0.0152 kN/cm. The change to kN/m uses the unrounded value,
    // which is why it gives 1.5238 and not 1.52.
    EXPECT_EQ(ending[4], "　　　 ΔQa ＝ min│     P150      │＝ min（0.0490，0.0152，0.0424）＝ 0.0152（kN/cm) → 1.5238（kN/m)");
    EXPECT_EQ(Lines(written.end() - 3, written.end()), (Lines{"", "", ""}));
}
// Two ratios are checked by hand: (0.98 ／ 15) ／ (0.98 ／ 10) = 0.67, shown as 0.7 and below 1.5,
// and 0.98 × 212 ／ 60 ／ 2.05 = 1.69, which fails the limit of 1.0. That failure does not end the
// page, and step 1 still follows.
TEST_F(FloorRoofPages, RoofExampleSummaryAndChecks) {
    make_roof_example();
    const Lines expected{
        "《 床仕様リスト 1：FS1（床仕様A） 》",
        "",
        "　■床面リスト 1：F1（床面A）",
        "　　・面材リスト 1：B1（合板12）  ⊿Qa ＝ 0.8459（kN/m)",
        "",
        "　　床倍率  0.432 ＝ ⊿Qa ／ 1.96 ＝ 0.8459 ／ 1.96",
        "",
        "",
        "",
        "　　●面材リスト 1：B1（合板12）",
        "",
        "　　・屋根勾配 21.801°(4.0寸)  cosθ ＝ 0.928",
        "　　・垂木（１種）",
        "　　　　軒桁、棟木に2-N75斜め釘止め",
        "　　・転び止め無し",
        "　　・垂木標準長さ L ＝ 182.0（cm）",
        "",
        "　　適用範囲の確認",
        "　　　・面材、釘の種類",
        "　　　　構造用合板（ラワン）  厚さ12 mm　ＯＫ　　釘：鉄丸釘N-50　ＯＫ",
        "　　　・釘ピッチ：150 mm ≧ 75 mm　ＯＫ",
        "　　　　釘のへりあき",
        "　　　　（面材）端距離：10 mm　≧　max(10,12×0.8=9.6)　ＯＫ",
        "　　　　　　　　縁距離：10 mm　≧　max(10,12×0.8=9.6)　ＯＫ",
        "　　　・垂木断面(mm)：45×60 ≧ 45×60  ＯＫ",
        "　　　・表3.3.1より    ΔPv面材 ＝ 0.98（kN)",
        "　　　　面材釘のピッチ   ｑ面材 ＝ 15.0（cm)",
        "　　　　表3.3.1より端垂木─登り梁の接合具　　　　　　　ΔPv垂木 ＝ 0.98（kN)",
        "　　　　端垂木─登り梁の接合具ピッチ　　　　　　　　　 ｑ端垂木 ＝ 10.0（cm)",
        "",
        "　　　　　　　ΔPv面材 ／ ｑ面材　　　　　　0.98 ／ 15.0",
        "　　　　────────────── ＝ ────────── ＝ 0.7 ＜ 1.5  ＯＫ",
        "　　　　　　ΔPv端垂木 ／ ｑ端垂木　　　　　0.98 ／ 10.0",
        "",
        "　　　・垂木－桁接合部",
        "　　　　表3.5.1より垂木－桁接合部    ΔPv垂木桁 ＝ kj × δjv ＝ 5.87 × 0.35 ＝ 2.05（kN)",
        "　　　　面材の垂木材軸方向の幅　B ＝ 182.00（cm)",
        "",
        "　　　　　ΔPv面材（B ＋ 2・ｑ面材) 　　 　0.98 ×（182.0＋2×15)",
        "　　　　　────────────　 　 　───────────",
        "　　　　　　　　　4・ｑ面材　　　　　　         4 × 15.00       ",
        "　　　　────────────── ＝ ───────────── ＝ 1.69 ≧ 1.0  ＮＧ",
        "　　　　　　　　　ΔPv垂木桁　　　　　　　　　　  2.05             ",
        "",
        "　　１）面材釘の１面せん断データを用意する",
    };
    const Lines written = pages();
    ASSERT_GT(written.size(), expected.size());
    EXPECT_EQ(Lines(written.begin(), written.begin() + expected.size()), expected);
    EXPECT_TRUE(contains(written, "　　22）水平構面の単位長さ当たりの許容せん断耐力 ΔQa を求める"));
    // The roof result is reduced by the slope: 0.0091 × 0.9285 = 0.0085 kN/cm, and the multiplier
    // in the summary is 0.8459 ／ 1.96 = 0.432.
    EXPECT_TRUE(contains(written, "　　　  ΔQa ＝ min│     P150      │× cosθ ＝ min（0.0490，0.0091，0.0336）× 0.9285"));
    EXPECT_TRUE(contains(written, "　　　  　　 ＝ 0.0085（kN/cm) → 0.8459（kN/m)"));
    EXPECT_EQ(written.back(), "");
}

// The whole pages of the worked examples, read once against the derivation and blessed.
struct GoldenCase {
    const char* name;
    std::vector<std::function<void()>> variants;  // one run of the pages each
};

// Combines the example of FloorRoofPages with a case parameter, so SetUp() has already filled a
// model before the test body runs.
class FloorRoofGolden : public FloorRoofPages, public ::testing::WithParamInterface<GoldenCase> {};

CASE_TEST(FloorRoofGolden, PagesMatchTheGoldenFile) {
    std::string text;
    for (const std::function<void()>& variant : GetParam().variants) {
        // Fills the example again for each variant, so that the changes of the one before do not
        // carry over. The target is cleared for the same reason, and the runs are joined into one
        // text.
        fill_floor_example();
        variant();
        clear_text_target();
        for (const std::string& line : pages()) text += platform::cp932_to_utf8(line) + "\n";
    }
    EXPECT_TRUE(matches_golden(
        fixture_path(std::string("construction/floor_pages_") + GetParam().name + ".txt"), text));
}

// The case name is part of the golden file's name, so the two must be renamed together. The
// variants of a case share one file, in this order.
CASE_TABLE(Examples, FloorRoofGolden,
           vk_test::case_list(GoldenCase{"joist_less", {[] {}}},
                              GoldenCase{"joisted",
                                         {[] { face_1().ints[floor_face_joists] = 1; },
                                          [] {
                                              face_1().ints[floor_face_joists] = 1;
                                              board_1().floats[board_stud_pitch] = 606.0f;
                                          },
                                          [] {
                                              // Joists together with blocking; the stud pitch is
                                              // back at the example's value.
                                              face_1().ints[floor_face_joists] = 1;
                                              face_1().ints[floor_face_blocking] = 1;
                                          }}},
                              GoldenCase{"roof",
                                         {make_roof_example,
                                          [] {
                                              make_roof_example();
                                              face_1().ints[floor_face_blocking] = 1;
                                              face_1().ints[floor_face_blocking_joint] = 1;
                                          }}}),
           case_name());

// The smaller of ΔMu and Pvj decides the steps. With 0.0588 against 0.0678 ΔMu rules, and the
// pages have 22 steps.
TEST_F(FloorRoofPages, JoistedFloorStepsByTheBranchOfPu) {
    face_1().ints[floor_face_joists] = 1;
    Lines written = pages();
    EXPECT_TRUE(contains(written, "　　　 　Pu ＝ min（ΔMu，Pvj) ＝ min（0.0588，0.0678) ＝ 0.0588（kN/cm)（＝ΔMu)"));
    EXPECT_TRUE(contains(written, "　　18）面材釘による降伏変形角 Ry0、及び、面材釘による塑性率 μ0 を求める"));
    EXPECT_TRUE(contains(written, "　　　 Pu＝ΔMuの時 (3.5.26a)式"));
    EXPECT_TRUE(contains(written, "　　　 ΔQa ＝ min│     P150      │＝ min（0.0490，0.0091，0.0336）＝ 0.0091（kN/cm) → 0.9111（kN/m)"));
    EXPECT_TRUE(contains(written, "　　22）水平構面の単位長さ当たりの許容せん断耐力 ΔQa を求める"));

    clear_text_target();
    // The wider pitch makes Pvj the smaller one. The step for Ry0 and μ0 then falls out, step 18
    // becomes the one for Ru, and the last step is 21. The joists stay switched on from the first
    // half.
    board_1().floats[board_stud_pitch] = 606.0f;
    written = pages();
    EXPECT_TRUE(contains(written, "　　　 Pu＝Pvjの時 (3.5.26b)式"));
    EXPECT_TRUE(contains(written, "　　18）水平構面の終局変形角 Ru を求める"));
    EXPECT_TRUE(contains(written, "　　21）水平構面の単位長さ当たりの許容せん断耐力 ΔQa を求める"));
    EXPECT_FALSE(contains(written, "　　22）水平構面の単位長さ当たりの許容せん断耐力 ΔQa を求める"));
}

// The legend finds each symbol's text and the step that gave it. The reference starts at byte 60:
// the line of Ixy is 36 bytes long and takes 12 double-byte blanks, while that of k is 45 long and
// needs seven and a single one.
TEST(DerivationSteps, LegendNamesTheStepAtByteSixty) {
    OutputFixture fixture;
    select_text_target(nullptr, 1);
    derivation_steps steps(false);
    steps.begin(0, "釘の配列によるIxy、Zxy、Cxyを用意する");
    steps.gives("Ixy", "釘配列２次モーメント");
    steps.gives("k", "面材釘の１面せん断剛性（kN/cm）");
    // A step whose heading ends in 用意する is cited as 用意したもの, one ending in 求める as 求めたもの.
    steps.begin(0, "水平構面の降伏変形角 Ry を求める");
    steps.gives("Ry", "水平構面の降伏変形角（rad)");
    steps.legend({"Ixy", "k", "Ry"});
    const Lines expected{
        "　　１）釘の配列によるIxy、Zxy、Cxyを用意する",
        "　　２）水平構面の降伏変形角 Ry を求める",
        "",
        "　　　　 　Ixy：釘配列２次モーメント　　　　　　　　　　　　１）で用意したもの",
        "　　　　 　k：面材釘の１面せん断剛性（kN/cm）　　　　　　　 １）で用意したもの",
        "　　　　 　Ry：水平構面の降伏変形角（rad)　　　　　　　　　 ２）で求めたもの",
    };
    EXPECT_EQ(fixture.target_lines("RichEdit2"), expected);
    // Up to 9 the number is one double-byte digit, from 10 on two single-byte ones, so both forms
    // take two bytes.
    EXPECT_EQ(derivation_steps::number_text(9), "９");
    EXPECT_EQ(derivation_steps::number_text(10), "10");
}

// Numerator and denominator are centred on the bar. It starts at column 6 and is five wide, so L
// stands at column 8 and 2p at column 7. The bracket's texts are centred in the same way between
// its sides, six columns apart.
TEST(DerivationSteps, FractionsAndBracketsStandOverTheirColumns) {
    formula_picture fraction;
    fraction.fractions = {{"L", "2p"}};
    EXPECT_EQ(draw_formula("  x = ──- + 1", fraction), (Lines{"        L", "  x = ──- + 1", "       2p"}));
    formula_picture bracket;
    bracket.brackets = {{0, 1, "Py", "P150"}};
    EXPECT_EQ(draw_formula("min│  a   │", bracket),
              (Lines{"   ┌      ┐", "   │  Py  │", "min│  a   │", "   │ P150 │", "   └      ┘"}));
}

// A change of the floor example, and a line its pages must hold; `ends_page`: the line is
// the last one written.
struct CheckCase {
    const char* name;
    std::function<void()> change;
    std::string line;
    bool ends_page;
};

// Each case changes the floor example filled by SetUp(), so the cases do not affect one another.
class PageChecks : public FloorRoofPages, public ::testing::WithParamInterface<CheckCase> {};

CASE_TEST(PageChecks, LineAndWhereThePageEnds) {
    const CheckCase& c = GetParam();
    c.change();
    const Lines written = pages();
    EXPECT_TRUE(contains(written, c.line)) << c.line;
    // A failed distance stops the page at its own line, with no closing blank line and no
    // derivation after it. Other failed checks only print ＮＧ and the page goes on.
    if (c.ends_page) {
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written.back(), c.line);
    }
}

// A thick board: nails 20 mm from its ends and edges, so that every distance passes.
void set_thickness(float mm) {
    // At 24 mm the least distance is 24 × 0.8 = 19.2, which the example's 10 mm would miss. The
    // page would then end before the line these cases look for.
    face_1().floats[floor_face_thickness] = mm;
    board_1().floats[board_end_distance] = 20.0f;
    board_1().floats[board_edge_distance] = 20.0f;
}

void set_joists() {
    face_1().ints[floor_face_joists] = 1;
}

// The limits are tried from both sides: 24 mm allows a beam pitch of 1000 mm and 23 mm only 500,
// and a joist 45 wide passes where 44 fails. Only the cases with a failed nail distance expect the
// page to end.
CASE_TABLE(Cases, PageChecks,
           vk_test::case_list(
               CheckCase{"boards_of_24_mm_allow_1000_mm", [] { set_thickness(24.0f); },
                         "　　　・小梁ピッチ：303 mm ≦ 1000 mm    ＯＫ", false},
               CheckCase{"boards_of_23_mm_allow_500_mm", [] { set_thickness(23.0f); },
                         "　　　・小梁ピッチ：303 mm ≦ 500 mm    ＯＫ", false},
               CheckCase{"joists_45_by_60_pass", set_joists,
                         "　　　・根太断面　：45 × 60 ≧ 45 × 60    ＯＫ", false},
               CheckCase{"joists_44_by_60_fail",
                         [] {
                             set_joists();
                             face_1().floats[floor_face_joist_width] = 44.0f;
                         },
                         "　　　・根太断面　：44 × 60 ＜ 45 × 60    ＮＧ", false},
               CheckCase{"joist_pitch_303_mm_passes", set_joists,
                         "　　　・根太ピッチ：303 mm ≦ 500 mm　　ＯＫ", false},
               CheckCase{"joist_pitch_606_mm_fails",
                         [] {
                             set_joists();
                             // The joist pitch is read from the board's stud pitch, not from a
                             // field of the face.
                             board_1().floats[board_stud_pitch] = 606.0f;
                         },
                         "　　　・根太ピッチ：606 mm ＞ 500 mm　　ＮＧ", false},
               CheckCase{"end_distance_9_mm_ends_the_page",
                         [] { board_1().floats[board_end_distance] = 9.0f; },
                         "　　　　（面材）端距離：9 mm　＜　max(10,12×0.8=9.6)　ＮＧ", true},
               CheckCase{"framing_clearance_15_mm_ends_the_page",
                         [] { board_1().floats[board_member_distance] = 15.0f; },
                         "　　　　（軸材）      ：15 mm　＜　max(20,12×0.8=9.6)　ＮＧ", true},
               CheckCase{"thin_board_of_no_listed_material_fails",
                         [] {
                             // Without a listed material the line starts directly with the
                             // thickness. The nail is still judged on the same line, and the page
                             // does not end there.
                             face_1().ints[floor_face_board_material] = 0;
                             face_1().floats[floor_face_thickness] = 10.0f;
                         },
                         "　　　　厚さ10 mm　ＮＧ　　釘：鉄丸釘N-50　ＯＫ", false},
               CheckCase{"roof_edge_distance_9_mm_ends_the_page",
                         [] {
                             make_roof_example();
                             board_1().floats[board_edge_distance] = 9.0f;
                         },
                         "　　　　　　　　縁距離：9 mm　＜　max(10,12×0.8=9.6)　ＮＧ", true},
               CheckCase{"roof_without_fastener_data_has_no_bound",
                         [] {
                             make_roof_example();
                             // Both fields must be 0 before the end rafter counts as having no
                             // fastener. The ratio then has no divisor and is printed as ∞ with
                             // ＮＧ.
                             face_1().ints[floor_face_end_rafter_fastener] = 0;
                             face_1().ints[floor_face_end_rafter_nail_kind] = 0;
                         },
                         "　　　　────────────── ＝ ────────── ＝ ∞ >= 1.5  ＮＧ", false},
               CheckCase{
                   "roof_bearing_wall_fastener",
                   [] {
                       make_roof_example();
                       // With the nail kind set and the other fastener field 0, the line speaks of
                       // a bearing wall in the roof space instead of a climbing beam.
                       face_1().ints[floor_face_end_rafter_fastener] = 0;
                       face_1().ints[floor_face_end_rafter_nail_kind] = 1;
                   },
                   "　　　　端垂木─小屋組内耐力壁の接合具ピッチ　　　　　 ｑ端垂木 ＝ 10.0（cm)",
                   false},
               CheckCase{"roof_with_blocking_of_6_nails",
                         [] {
                             make_roof_example();
                             face_1().ints[floor_face_blocking] = 1;
                             // Joint 3 with blocking changes the end joint from 2-N75 to 6-N75.
                             face_1().ints[floor_face_blocking_joint] = 3;
                         },
                         "　　　　軒桁、棟木に6-N75斜め釘止め", false}),
           case_name());

// A board that fails its input checks: its make-up has no summary, and its page holds the
// messages alone; a floor page ends in two empty lines.
struct FailedBoardCase {
    const char* name;
    std::function<void()> change;
    Lines pages;
};

class FailedBoardPages : public FloorRoofPages,
                         public ::testing::WithParamInterface<FailedBoardCase> {};

// Compares the complete output, so a summary or a derivation step left beside the message would
// fail the test.
CASE_TEST(FailedBoardPages, GetTheMessagesInsteadOfTheirPage) {
    GetParam().change();
    EXPECT_EQ(pages(), GetParam().pages);
}

// The floor page keeps its face heading and closes with two empty lines. The roof page has
// neither, because a single roof pair gets no face heading.
CASE_TABLE(Cases, FailedBoardPages,
           vk_test::case_list(FailedBoardCase{"floor_board_with_ixy_0",
                                              [] { board_1().floats[board_ixy] = 0.0f; },
                                              {"", "　■床面リスト 1：F1（床面A）", "", "",
                                               "　　＜エラーメッセージ＞",
                                               "　　　Ixyが正しくありません", "", ""}},
                              FailedBoardCase{"rafters_of_species_0",
                                              [] {
                                                  make_roof_example();
                                                  face_1().ints[floor_face_timber_species] = 0;
                                              },
                                              {"", "　　＜エラーメッセージ＞",
                                               "　　　垂木の材種が正しくありません"}}),
           case_name());

TEST_F(FloorRoofPages, TwoBoardsOfOneFaceShareTheSummaryAndTheFaceHeading) {
    fill_floor_board(2);
    // Fills face 1 anew with boards 1 and 2, after which its symbol and name have to be set again.
    fill_floor_face(1, 1, 2);
    name_entry(spec_list_kind::floor_face, 1, "F1", "床面A");
    const Lines written = pages();
    // The first nine lines are the summary. With two boards each result is weighted by its length:
    // two equal values over 1.820 m each give the same 0.777 as one board.
    const Lines summary(written.begin(), written.begin() + 9);
    const Lines expected{
        "《 床仕様リスト 1：FS1（床仕様A） 》",
        "",
        "　■床面リスト 1：F1（床面A）",
        "　　・面材リスト 1：B1（合板12）  ⊿Qa1 ＝ 1.5238（kN/m)　L1 ＝ 1.820（m)",
        "　　　　　　　　 2：B2（構造用合板2）  ⊿Qa2 ＝ 1.5238（kN/m)　L2 ＝ 1.820（m)",
        "",
        "　　床倍率  0.777 ＝（⊿Qa1×L1＋⊿Qa2×L2）／（L1＋L2）／ 1.96",
        "　　　　　　　　  ＝（1.5238×1.820＋1.5238×1.820）／（1.820＋1.820）／ 1.96",
        "",
    };
    EXPECT_EQ(summary, expected);
    // Once in the summary and once above the detail pages. The two boards share that second
    // heading, but each has its own board list heading.
    EXPECT_EQ(std::count(written.begin(), written.end(), "　■床面リスト 1：F1（床面A）"), 2);
    EXPECT_EQ(std::count(written.begin(), written.end(), "　　●面材リスト"), 2);
}

TEST_F(FloorRoofPages, OneBoardInEverySlotIsShownOnce) {
    // Puts board 1 into all three slots of the face. The summary then uses the formula for one
    // board, without lengths, and there is one detail page.
    fill_floor_face(1, 1, 1, 1);
    const Lines written = pages();
    EXPECT_EQ(written[3], "　　・面材リスト 1：B1（合板12）  ⊿Qa1 ＝ 1.5238（kN/m)");
    EXPECT_EQ(written[5], "　　床倍率  0.777 ＝ ⊿Qa1 ／ 1.96 ＝ 1.5238 ／ 1.96");
    EXPECT_EQ(std::count(written.begin(), written.end(), "　　●面材リスト"), 1);
}

TEST_F(FloorRoofPages, FaceOfTwoMakeUpsGetsOneDetailPage) {
    name_entry(spec_list_kind::floor_spec, 2, "FS2", "床仕様B");
    // The second make-up refers to the same face, so it has a summary of its own but adds no
    // further detail page.
    list_entry(spec_list_kind::floor_spec, 2).ints[floor_spec_face_1] = 1;
    const Lines written = pages();
    EXPECT_TRUE(contains(written, "《 床仕様リスト 2：FS2（床仕様B） 》"));
    EXPECT_EQ(std::count(written.begin(), written.end(), "　　●面材リスト"), 1);
}

TEST_F(FloorRoofPages, FloorFacesAloneLeaveTheRoofWriterSilent) {
    print_roof_spec_details();
    EXPECT_EQ(lines(), Lines{});
}

// The face heading and the form feed depend on the number of pairs: with one roof pair neither
// appears, with two each page starts with an empty line and its face heading.
TEST_F(FloorRoofPages, OneRoofPairHasNoFaceHeadingTwoPairsEachTheirOwnPage) {
    make_roof_example();
    print_roof_face_details();
    Lines written = lines();
    EXPECT_EQ(std::count(written.begin(), written.end(), "\f"), 0);
    EXPECT_FALSE(contains(written, "　■床面リスト 1：F1（床面A）"));

    clear_text_target();
    fill_floor_board(2);
    fill_floor_face(2, 2);
    // Face 2 must also become a roof face, or the roof writer would still see a single pair.
    make_roof_face(2);
    name_entry(spec_list_kind::floor_face, 2, "F2", "屋根面B");
    fill_floor_spec(2, 2);
    print_roof_face_details();
    written = lines();
    EXPECT_EQ(std::count(written.begin(), written.end(), "\f"), 1);
    const auto second = std::find(written.begin(), written.end(), "\f");
    // The heading is read two places after the form feed, so the form feed has to be found first.
    ASSERT_NE(second, written.end());
    EXPECT_EQ(written[1], "　■床面リスト 1：F1（床面A）");
    EXPECT_EQ(*(second + 2), "　■床面リスト 2：F2（屋根面B）");
}

// 99 faces with three boards each give 297 pairs, listed face by face: the first three belong to
// face 1, and index 3 is face 2 with board 1. The first argument selects floor faces with 0 and
// roof faces with 1.
TEST(FaceBoardPairs, EveryDistinctPairOfNinetyNineFacesIsKept) {
    start_construction_model(1);
    for (int board = 1; board <= 3; ++board) fill_floor_board(board);
    for (int number = 1; number <= 99; ++number) {
        fill_floor_face(number, 1, 2, 3);
        fill_floor_spec(number, number);
    }
    // A second reference to a face adds nothing.
    list_entry(spec_list_kind::floor_spec, 1).ints[floor_spec_face_2] = 2;
    std::vector<face_board_pair> pairs;
    EXPECT_EQ(collect_face_board_pairs(0, pairs), 297);
    EXPECT_EQ(pairs[3].face, 2);
    EXPECT_EQ(pairs[3].board, 1);
    EXPECT_EQ(collect_face_board_pairs(1, pairs), 0);
    // The list is emptied when no pair is found, so the 297 pairs of the earlier call do not
    // remain.
    EXPECT_TRUE(pairs.empty());
}

TEST(FaceBoardPairs, BoardsWithoutSidesOrNailPitchAreLeftOut) {
    start_construction_model(1);
    // One board lacks the nail pitch and the next its second side; either lack is enough to leave
    // a board out. Only board 3 remains of the face's three.
    fill_floor_board(1).floats[board_nail_pitch] = 0.0f;
    fill_floor_board(2).floats[board_side_2] = 0.0f;
    fill_floor_board(3);
    fill_floor_face(1, 1, 2, 3);
    make_roof_face(1);
    fill_floor_spec(1, 1);
    std::vector<face_board_pair> pairs;
    ASSERT_EQ(collect_face_board_pairs(1, pairs), 1);
    EXPECT_EQ(pairs[0].board, 3);
    EXPECT_FALSE(pair_not_in_list(pairs, {1, 3}));
    // A pair is given as face, then board, so {3, 1} is not the listed {1, 3}.
    EXPECT_TRUE(pair_not_in_list(pairs, {3, 1}));
}

// A printed report on a building with grid spans: the face heading brings the page to
// `lines` lines before the floor page begins. The lines collected for the page.
Lines floor_page_printed_from(int lines) {
    OutputFixture fixture(ResultWindowLayout().image("Image13", 800, 600));
    PageSetupAnswer answer(1, 0);
    start_diaphragm_building();
    fill_floor_make_up();
    begin_print_document();
    select_text_target(nullptr, 1);
    select_canvas(nullptr);
    set_full_page_view();
    setup_figure_extent(0);
    // The face heading takes three lines, an empty one, the text and another empty one, and brings
    // the count up to `lines`.
    set_line_count(lines - 3);
    print_floor_face_details();
    // Read before the document is ended, while the text target still holds the page.
    Lines printed = current_text_target_lines();
    end_print_document();
    return printed;
}

// With 68 lines used, the form feed comes between the face heading and the board list. With 67 the
// board list follows directly at the same index.
TEST(FloorRoofPrinting, PageHolding68LinesBreaksBeforeTheBoard) {
    const Lines full = floor_page_printed_from(68);
    ASSERT_GE(full.size(), 5u);
    EXPECT_EQ(full[3], "\f");
    EXPECT_EQ(full[4], "　　●面材リスト");
    const Lines not_full = floor_page_printed_from(67);
    ASSERT_GE(not_full.size(), 4u);
    EXPECT_EQ(not_full[3], "　　●面材リスト");
}

}  // namespace
}  // namespace vk_test
