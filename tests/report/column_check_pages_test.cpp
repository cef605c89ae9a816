// The column check page of one checked column written from its stored record: a 12 x 12 cm
// cedar column at X2/Y2 of storey 1 with bearing walls along X on both sides (beta X 0.5,
// beta Y 0.8). Lines are compared byte for byte, each ratio field by its byte position.
#include "report/column_check_pages.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/calc/plan_model.h"
#include "tests/report/legend_page_checks.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"
#include "tests/support/two_by_three.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Storey, the two node indices, check record and column within the storey, all counted from 0:
// node 1/1 is printed as X2/Y2 and storey 0 as storey 1.
const checked_column column_x2_y2{0, 1, 1, 0, 0};
// What a ratio field holds when its value does not fit: the fill byte repeated over the field's
// full five bytes.
const std::string overflow(5, '\xA5');

// Record R: the checked column with hand-checkable figures (N, cm, N/cm2).
column_check_record record_r() {
    // Fields not assigned below keep their value-initialised state, among them the wind direction,
    // which the page then prints as an inner column.
    column_check_record r{};
    r.d() = 12.0f;
    r.depth() = 12.0f;
    r.lk() = 3.0f;
    r.area() = 144.0f;
    // 12 × 12² / 6 = 288 for the square section; the radius below is 12 / √12 = 3.4641.
    r.z_modulus() = 288.0f;
    r.radius() = 3.4641f;
    r.slenderness() = 86.5f;
    // The section less the 3 × 3 cm tenon set in SetUp(): 144 - 9 = 135.
    r.bearing_area() = 135.0f;
    r.grade() = 1;
    r.fc() = 600.0f;
    r.fb() = 750.0f;
    r.fcv_support() = 600.0f;
    r.lft() = 450.0f;
    r.sft() = 900.0f;
    // From the middle buckling formula: (1.3 - 0.01 × 86.5) × 600 = 0.435 × 600 = 261. The
    // short-term value below is twice that.
    r.lfk() = 261.0f;
    r.sfk() = 522.0f;
    r.lfb() = 750.0f;
    r.sfb() = 1500.0f;
    r.lfcv() = 600.0f;
    r.sfcv() = 880.0f;
    r.n_long() = 10000.0f;
    r.e_axial()[0] = 3000.0f;
    r.e_axial()[1] = 2000.0f;
    r.w_axial()[0] = 1000.0f;
    r.w_axial()[1] = 1000.0f;
    r.n_long_snow() = 10000.0f;
    // The long-term force plus and minus each horizontal one, in pairs: earthquake X and Y (±
    // 3000, ± 2000), then wind X and Y (± 1000 each).
    const float combined[8] = {13000, 7000, 12000, 8000, 11000, 9000, 11000, 9000};
    std::copy(combined, combined + 8, r.n_short());
    r.n_short_max() = 13000.0f;
    // The governing force in angle brackets on the page. It is stored separately from the
    // unreduced maximum, and the horizontal bearing check takes this one as its Ns.
    r.n_short_beta_max() = 12400.0f;
    r.q()[0] = 500.0f;
    r.q()[1] = 500.0f;
    r.cf_windward() = 1.0f;
    r.cf_leeward() = 0.4f;
    r.width()[0] = 200.0f;
    r.width()[1] = 100.0f;
    // 500 × 1.0 × 200 = 100000 with the width in cm, which the page shows as 1000.00 N/m. Over 3 m
    // that gives 1000 × 3² / 8 = 1125 N·m, the 112500 N·cm of the next line. The leeward figures
    // are set equal to the windward ones.
    r.w_x() = r.w_y() = r.w_x_leeward() = r.w_y_leeward() = 100000.0f;
    r.m_x() = r.m_y() = r.m_x_leeward() = r.m_y_leeward() = 112500.0f;
    r.group_number() = 1;
    return r;
}

// R in a heavy-snow area with a snow force: snow factors 130 / 80 on stored snow stresses.
column_check_record snowy_record_r() {
    // Only the snow fields change. The combined short-term forces stay those of R, and the page
    // prints such totals as stored instead of adding up the terms beside them.
    column_check_record r = record_r();
    r.s_axial() = 4000.0f;
    r.snow_reductions()[0] = 1.0f;
    r.snow_reductions()[1] = 0.35f;
    r.snow_reductions()[2] = 0.35f;
    r.snow_short_reduction() = 0.7f;
    // 10000 + 1.00 × 4000 = 14000 for the long term; the short-term figure below is 10000 + 0.70 ×
    // 4000 = 12800.
    r.n_long_snow() = 14000.0f;
    r.n_snow_short() = 12800.0f;
    r.snow_mode() = 2;
    r.long_snow_factor() = 130;
    r.short_snow_factor() = 80;
    return r;
}

// Each test starts from a one-storey model and one stored record, changes vkcom, column() or
// stored(), and then has page() write the lines afresh. Loops whose cases change different fields
// call SetUp() again, so that one case does not leak into the next; loops that assign the same
// fields in each case do without.
class ColumnCheckPages : public ::testing::Test {
protected:
    void SetUp() override {
        // Two spacings each way give three grid lines, so node indices run from 0 to 2.
        start_plan_model(1, {2.0, 2.0}, {2.0, 2.0});
        name_grid_lines();
        add_column(0);
        // The walls run from X1 to X2 and from X2 to X3 along Y2 and meet at the column. They are
        // what gives the beta values 0.50 and 0.80 expected on the page.
        add_plan_bearing_wall(0, 1, 2, 2, 2);
        add_plan_bearing_wall(0, 2, 2, 3, 2);
        // Done after the column and walls are placed, so that the index covers them.
        rebuild_node_index();
        // Names are stored from slot 0 while grades count from 1: grade 1 reads this slot.
        std::strcpy(vkcom.wood_stresses.wood_kind_names[0], "すぎ");
        column().tenon_size[0] = 3.0f;
        column().tenon_size[1] = 3.0f;
        // vkcom is shared by all tests, and TearDown() leaves these flags alone, so a -1 set by an
        // earlier test or case has to be cleared here.
        vkcom.general_items.heavy_snow_flag = 0;
        vkcom.general_items.snow_load_flag = 0;
        vkcom.zone_info.short_term_bearing_check_flag = 0;
        store(record_r());
    }
    void TearDown() override {
        result_lists.column_check_results.clear();
        vkcom.column_check_count = 0;
    }

    // Takes the storey's next free slot and raises its count in the same step. The slot is reset
    // first, so nothing from an earlier test remains in it. Grid numbers in the record count from
    // 1, unlike the indices in checked_column.
    static column_record& add_column(int storey) {
        column_record& c = vkcom.c_h[storey][vkcom.hcnt[column_kind][storey]++];
        c = column_record{};
        c.grid_x = 2;
        c.grid_y = 2;
        return c;
    }
    static column_record& column() { return vkcom.c_h[0][0]; }
    // Replaces the whole list and keeps the count in step with it. The page needs both: with
    // either one empty nothing is written.
    static void store(const column_check_record& record) {
        result_lists.column_check_results.assign(1, record);
        vkcom.column_check_count = 1;
    }
    // Refers into the list, so fetch it again after store() has replaced the contents.
    static column_check_record& stored() { return result_lists.column_check_results[0]; }

    static Lines page(const checked_column& at = column_x2_y2) {
        // Selected before each print, so that a second call in the same test returns its own lines
        // only and lines[0] is the heading again.
        select_text_target(nullptr, 1);
        print_column_check_results(at);
        return current_text_target_lines();
    }
    // The page's line that begins with `head`; "" when there is none.
    static std::string line_of(const Lines& lines, const std::string& head) {
        for (const std::string& line : lines)
            if (line.compare(0, head.size(), head) == 0) return line;
        return "";
    }
    static long lines_beginning(const Lines& lines, const std::string& head) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.compare(0, head.size(), head) == 0;
        });
    }
    // Finds a fragment anywhere in a line, for checks that leave the rest of the line open.
    static bool holds_text(const Lines& lines, const std::string& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }
    static bool ends_with(const std::string& line, const std::string& tail) {
        // The size is tested first, since the unsigned subtraction below would wrap for a line
        // shorter than the tail.
        return line.size() >= tail.size() &&
               line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
    }
    // The line with its ratio field blanked, as formatted before the field was written.
    static std::string without_field(std::string line, int column) {
        // Positions count bytes, and a full-width character takes two. A line too short to hold
        // the field is returned unchanged.
        if (static_cast<int>(line.size()) >= column + 5) line.replace(column, 5, 5, ' ');
        return line;
    }

    OutputFixture output;
};

TEST_F(ColumnCheckPages, PageOfTheColumn) {
    const Lines lines = page();
    ASSERT_GT(lines.size(), 30u);
    EXPECT_EQ(lines[0], "階、通り、位置、ｸﾞﾙｰﾌﾟ番号：　 1階柱　Y2-X2　 1C1　[ 内 ]");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2],
              "柱サイズ 12.0×12.0(cm), lk=3.00(m), 材種：すぎ, A=144.0(cm2), Ae=135.0(cm2)");
    EXPECT_EQ(lines[3], "Z=288.0(cm3), i=3.5(cm), λ=86.5, ほぞサイズ3.0×3.0(cm), 土台：すぎ");
    // Stresses are stored in N/cm2 and printed in N/mm2, so 600 becomes 6.00. The beta values at
    // the end come from the model, not from the record.
    EXPECT_EQ(lines[4],
              "fc=6.00(N/mm2), fb=7.50(N/mm2), fm=6.00(N/mm2), ft=4.50(N/mm2), βx,y：0.50,0.80");
    EXPECT_EQ(lines[5], "30.0＜λ≦100.0 : fk=(1.3-0.01λ)×fc");
    // The figures in angle brackets carry the earthquake force reduced by beta X: 3000 × 0.5 =
    // 1500, and 10000 + 1500 = 11500. The Y line below uses beta Y: 2000 × 0.8 = 1600.
    EXPECT_TRUE(
        holds(lines, "短期(地震)　[NkX] 10000.0 +  3000.0< 1500.0>　=　 13000.0< 11500.0>(N)"));
    EXPECT_TRUE(
        holds(lines, "            [NkY] 10000.0 +  2000.0< 1600.0>　=　 12000.0< 11600.0>(N)"));
    EXPECT_TRUE(holds(lines, "長期軸力NL = 10000.0(N)， 短期軸力Ns = 13000.0<12400.0>(N)"));
    // 10000 / (144 × 261) = 0.266, which the field shows as 0.26. Do not work out expected fields
    // by plain rounding to two places.
    EXPECT_TRUE(holds(
        lines,
        "座屈    (常時)     NL/(A×Lfk)   = 10000.0 / ( 144.0 ×  261.00) =  0.26  ＜ 1.0　ＯＫ"));
    EXPECT_TRUE(
        holds(lines, "風上X　ω = 500.00 × 1.00 × 2.000 = 1000.00(N/m)　　Mw =  112.50(kN･cm)"));
    // 10000 / (144 × 522) = 0.133 for the axial part and 112500 / (288 × 1500) = 0.260 for
    // bending, together 0.393.
    EXPECT_TRUE(
        holds(lines,
              "風上Nw/(A ×sfk)+Mw/(Z×sfb) = 10000.0/( 144.0× 522.0)+112500.0/( 288.0×1500.0) "
              "=  0.39  ＜ 1.0　ＯＫ"));
    // With the short-term bearing check switched off the judgement is left blank. The 14 spaces
    // are exactly as many bytes as the judgement text would take.
    EXPECT_EQ(lines.back(),
              "めり込み(水平力)   Ns/(Ae×sfm)  = 12400.0 / ( 135.0 ×  880.00) =  0.10" +
                  std::string(14, ' '));
    EXPECT_TRUE(matches_golden(fixture_path("report/column_check_page.txt"), utf8_text(lines)));
}

TEST_F(ColumnCheckPages, PageOfTheColumnInAHeavySnowArea) {
    vkcom.general_items.heavy_snow_flag = -1;
    // Switches on the judgement of the horizontal bearing line, which the plain page leaves blank.
    vkcom.zone_info.short_term_bearing_check_flag = 1;
    store(snowy_record_r());
    const Lines lines = page();
    EXPECT_TRUE(holds(lines, "長期軸力(積雪)NsL = 10000.0 + 1.00 × 4000.0 = 14000.0(N)"));
    EXPECT_TRUE(holds(lines,
                      "短期(地震)　[NkX] 10000.0 + 0.35 ×  4000.0 +  3000.0< 1500.0> = "
                      " 13000.0< 11500.0>(N)"));
    EXPECT_TRUE(holds(lines, "短期(積雪)　[Nss] 10000.0 + 0.70 ×  4000.0　=　 12800.0(N)"));
    EXPECT_TRUE(
        matches_golden(fixture_path("report/column_check_page_heavy_snow.txt"), utf8_text(lines)));
}

TEST_F(ColumnCheckPages, PagePrintedToPdf) {
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    // Called directly, not through page(), which would select another text target than the one the
    // printed report has opened.
    print_column_check_results(column_x2_y2);
    print_text_target(10, 8);
    // The PDF is read only after the document has been ended.
    end_print_document();
    const std::vector<std::string> pages = pdf_page_texts(output.pdf_file());
    ASSERT_FALSE(pages.empty());
    EXPECT_TRUE(holds(pages[0], "1階柱"));
    EXPECT_TRUE(pdf_page_to_png(output.pdf_file(), 1,
                                std::string(VK_TEST_OUTPUT_DIR) + "/column_check_page.png"));
}

TEST_F(ColumnCheckPages, HeadingNamesStoreyGridGroupAndPosition) {
    const struct {
        const char* name;
        std::function<void()> set;
        checked_column at;
        std::string heading;
    } cases[] = {
        {"outer in X and Y", [] { stored().wind_direction() = 3; }, column_x2_y2,
         "階、通り、位置、ｸﾞﾙｰﾌﾟ番号：　 1階柱　Y2-X2　 1C1　[ 外 X，Y ]"},
        {"penthouse",
         [] {
             // The penthouse needs both the flag and a column on storey index 1. The heading then
             // shows PH for the storey and P instead of the storey number in the group name.
             vkcom.penthouse_flag = 1;
             add_column(1);
         },
         {1, 1, 1, 0, 0},
         "階、通り、位置、ｸﾞﾙｰﾌﾟ番号：　PH階柱　Y2-X2　PC1　[ 内 ]"},
        {"above two concrete storeys", [] { vkcom.zone_info.storey_number_offset = 2; },
         column_x2_y2, "階、通り、位置、ｸﾞﾙｰﾌﾟ番号：　 3階柱　Y2-X2　 3C1　[ 内 ]"},
        {"unknown position", [] { stored().wind_direction() = 7; }, column_x2_y2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rebuilds the model and the record, so that for instance the penthouse flag is gone when
        // the storey offset is tested.
        SetUp();
        c.set();
        const Lines lines = page(c.at);
        ASSERT_GT(lines.size(), 3u);
        // A position code without a name leaves the whole heading empty, but the blank line and
        // the section line still follow in their usual places.
        EXPECT_EQ(lines[0], c.heading);
        EXPECT_EQ(lines[1], "");
        EXPECT_EQ(lines[2].compare(0, 8, "柱サイズ"), 0);
    }
}

// A grade number outside the sixteen timber grades names no grade; the sill of a column
// that names none is grade 1.
TEST_F(ColumnCheckPages, GradeNames) {
    const struct {
        int16_t grade;
        int16_t sill_grade;
        std::string section_tail;
        std::string sill_tail;
    } cases[] = {{0, 0, "材種：, A=144.0(cm2), Ae=135.0(cm2)", "土台：すぎ"},
                 {17, 2, "材種：, A=144.0(cm2), Ae=135.0(cm2)", "土台：ひのき"},
                 {2, 17, "材種：ひのき, A=144.0(cm2), Ae=135.0(cm2)", "土台："}};
    // Slot 1 is grade 2. Grades 0 and 17 lie just outside the range on either side.
    std::strcpy(vkcom.wood_stresses.wood_kind_names[1], "ひのき");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grade);
        stored().grade() = c.grade;
        // The sill's grade is read from second_kind. Here 0 falls back to grade 1, whereas a
        // column grade of 0 prints no name.
        column().second_kind = c.sill_grade;
        const Lines lines = page();
        EXPECT_TRUE(ends_with(lines[2], c.section_tail)) << lines[2];
        EXPECT_TRUE(ends_with(lines[3], c.sill_tail)) << lines[3];
    }
}

TEST_F(ColumnCheckPages, BucklingFormulaBySlenderness) {
    // Both limits belong to the lower range: 30 still gives fk = fc and 100 the middle formula.
    // The last value would print as 100.0 too, so the choice has to be made on the stored figure
    // and not on the printed one.
    const struct {
        float slenderness;
        const char* formula;
    } cases[] = {{30.0f, "λ≦30.0 : fk=fc"},
                 {100.0f, "30.0＜λ≦100.0 : fk=(1.3-0.01λ)×fc"},
                 {100.0002f, "100.0＜λ : fk=(3000/(λ×λ))×fc"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slenderness);
        stored().slenderness() = c.slenderness;
        EXPECT_EQ(page()[5], c.formula);
    }
}

TEST_F(ColumnCheckPages, RatioFieldAndJudgement) {
    const std::string head = "座屈    (常時)";
    const struct {
        float n_long;
        std::string field;
        const char* judgement;
    } cases[] = {{10000.0f, " 0.26", "＜ 1.0　ＯＫ"},
                 {37584.0f, " 1.00", "≧ 1.0　ＮＧ"},
                 // just below 1.0: the field rounds up, the judgement stays OK
                 {37583.0f, " 1.00", "＜ 1.0　ＯＫ"},
                 {150.0f * 37584.0f, overflow, "≧ 1.0　ＮＧ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n_long);
        stored().n_long() = c.n_long;
        const std::string line = line_of(page(), head);
        // The field fills bytes 67 to 71, so the line has to be longer than 72 bytes to hold a
        // judgement as well.
        ASSERT_GT(line.size(), 72u);
        EXPECT_EQ(line.substr(67, 5), c.field);
        EXPECT_TRUE(ends_with(line, c.judgement)) << line;
    }
}

// Which bearing line the column's bearing condition gives: a plate compared with its
// strength, an added stud in the short-term checks, a through column or one on the
// foundation for reference.
TEST_F(ColumnCheckPages, BearingLineByBearingCondition) {
    const std::string long_head = "めり込み(常時)";
    const std::string short_head = "めり込み(水平力)";
    // The meaning of value depends on the code: for a plate it is the strength in kN, so 20.0 is
    // printed as 20000.0 N; for a stud it is an area in cm2 added to the column's, 135 + 30 = 165.
    // In the short term the plate's strength is 20000 × 2 / 1.1 = 36363.6. Through columns and
    // those on the foundation get the reference note even when the short-term check is switched
    // on.
    const struct {
        const char* name;
        int code;
        float value;
        int short_term_judged;
        std::string head;
        std::string expected;  // with the ratio field
        int field_column;
        std::string field;
    } cases[] = {
        {"plate", 3, 20.0f, 0, long_head,
         "めり込み(常時)     NL/プレート耐力  = 10000.0 / 20000.0  =   0.50 ＜ "
         "1.0　ＯＫ(プレート設置)",
         60, " 0.50"},
        {"plate of no strength", 3, 0.0f, 0, long_head,
         "めり込み(常時)     NL/プレート耐力  = 10000.0 /     0.0  =  " + overflow +
             " ≧ 1.0　ＮＧ(プレート設置)",
         60, overflow},
        {"plate, short term not judged", 3, 20.0f, 0, short_head,
         "めり込み(水平力)   Ns/プレート耐力  = 12400.0 / 36363.6  =   0.34 (プレート設置)", 60,
         " 0.34"},
        {"stud, long term as normal", 4, 30.0f, 1, long_head,
         "めり込み(常時)     NL/(Ae×Lfm)  = 10000.0 / ( 135.0 ×  600.00) =  0.12  ＜ 1.0　ＯＫ", 67,
         " 0.12"},
        {"stud, short term judged", 4, 30.0f, 1, short_head,
         "めり込み(水平力)   Ns/((Ae+間柱)×sfm)  = 12400.0 / (( 135.0+ 30.0) ×  880.00) =  0.08  "
         "＜ 1.0　ＯＫ",
         82, " 0.08"},
        {"stud, short term not judged", 4, 30.0f, 0, short_head,
         "めり込み(水平力)   Ns/((Ae+間柱)×sfm)  = 12400.0 / (( 135.0+ 30.0) ×  880.00) =  0.08" +
             std::string(14, ' '),
         82, " 0.08"},
        {"through column", 1, 0.0f, 1, long_head,
         "めり込み(常時)     NL/(Ae×Lfm)  = 10000.0 / ( 135.0 ×  600.00) =  0.12 "
         "(通し柱のため未判定：参考値)",
         67, " 0.12"},
        {"through column, short term", 1, 0.0f, 1, short_head,
         "めり込み(水平力)   Ns/(Ae×sfm)  = 12400.0 / ( 135.0 ×  880.00) =  0.10 "
         "(通し柱のため未判定：参考値)",
         67, " 0.10"},
        {"on the foundation", 2, 0.0f, 1, long_head,
         "めり込み(常時)     NL/(Ae×Lfm)  = 10000.0 / ( 135.0 ×  600.00) =  0.12 "
         "(基礎直接のため未判定：参考値)",
         67, " 0.12"},
        {"unknown code as normal", 9, 30.0f, 1, short_head,
         "めり込み(水平力)   Ns/(Ae×sfm)  = 12400.0 / ( 135.0 ×  880.00) =  0.10  ＜ 1.0　ＯＫ", 67,
         " 0.10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets the code, the value and the flag, so the model need not be rebuilt
        // between them.
        column().base_shape() = static_cast<int16_t>(c.code);
        column().base_value() = c.value;
        vkcom.zone_info.short_term_bearing_check_flag = c.short_term_judged;
        const std::string line = line_of(page(), c.head);
        EXPECT_EQ(line, c.expected);
        // Repeats part of the full comparison to pin the field's byte position, which differs by
        // wording: 60 for a plate, 67 for the usual line, 82 with the stud's area in it.
        EXPECT_EQ(line.substr(c.field_column, 5), c.field);
    }
}

TEST_F(ColumnCheckPages, ReferenceAndUnjudgedLinesKeepTheirTextAfterTheField) {
    column().base_shape() = 1;
    for (const std::string& line : page()) {
        // The divisor text picks out the check lines; the allowable stress lines also begin with
        // these eight bytes but contain no Ae×.
        if (line.compare(0, 8, "めり込み") == 0 && line.find("Ae×") != std::string::npos) {
            EXPECT_TRUE(ends_with(without_field(line, 67), "=       (通し柱のため未判定：参考値)"))
                << line;
        }
    }
    column().base_shape() = 4;
    column().base_value() = 30.0f;
    const std::string stud = line_of(page(), "めり込み(水平力)");
    // The 20 spaces are one before the field, five for the blanked field and 14 for the judgement,
    // which is not given because SetUp() leaves the short-term check off.
    EXPECT_TRUE(ends_with(without_field(stud, 82), ") =" + std::string(20, ' '))) << stud;
}

// The snow settings decide which combination, stress and check lines the page holds.
TEST_F(ColumnCheckPages, SnowSettingsChooseTheLines) {
    // The heavy-snow flag alone brings the snow terms and the long-term snow checks. The two extra
    // stress lines and the second governing force appear only with the snowy record. Either flag
    // is enough for the short-term snow line and checks.
    const struct {
        const char* name;
        std::function<void()> set;
        bool snow_short_line;
        int stress_lines;
        bool snow_terms;
        bool long_snow_checks;
        bool short_snow_checks;
        long governing_lines;
    } cases[] = {
        {"no snow", [] {}, false, 4, false, false, false, 1},
        {"snow load only", [] { vkcom.general_items.snow_load_flag = -1; }, true, 4, false, false,
         true, 1},
        {"heavy-snow area, no snow force", [] { vkcom.general_items.heavy_snow_flag = -1; }, true,
         4, true, true, true, 1},
        {"heavy-snow area with snow force",
         [] {
             vkcom.general_items.heavy_snow_flag = -1;
             store(snowy_record_r());
         },
         true, 6, true, true, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.set();
        const Lines lines = page();
        EXPECT_EQ(lines_beginning(lines, "短期(積雪)"), c.snow_short_line ? 1 : 0);
        // Adds up the lines under five heads. No head is the beginning of another, so no line
        // counts twice, while the snow versions of the buckling and bearing stresses are included.
        EXPECT_EQ(lines_beginning(lines, "座屈許容応力度") +
                      lines_beginning(lines, "曲げ許容応力度") +
                      lines_beginning(lines, "めり込み許容応力度") +
                      lines_beginning(lines, "めり込み(積雪)") +
                      lines_beginning(lines, "引張り許容応力度"),
                  c.stress_lines);
        // The multiplication sign stands in the earthquake line only when a reduced snow force is
        // among its terms.
        EXPECT_EQ(line_of(lines, "短期(地震)").find(" × ") != std::string::npos, c.snow_terms);
        EXPECT_EQ(lines_beginning(lines, "座屈    (雪長期)"), c.long_snow_checks ? 1 : 0);
        EXPECT_EQ(lines_beginning(lines, "めり込み(雪長期)"), c.long_snow_checks ? 1 : 0);
        EXPECT_EQ(lines_beginning(lines, "座屈    (雪短期)"), c.short_snow_checks ? 1 : 0);
        EXPECT_EQ(lines_beginning(lines, "めり込み(雪短期)"), c.short_snow_checks ? 1 : 0);
        // These two checks belong on the page under each of the settings.
        EXPECT_EQ(lines_beginning(lines, "座屈    (常時)"), 1);
        EXPECT_EQ(lines_beginning(lines, "めり込み(水平力)"), 1);
        EXPECT_EQ(lines_beginning(lines, "長期軸力"), c.governing_lines);
    }
}

// The snow-case allowable stresses derived from the stored ones by the snow factors.
TEST_F(ColumnCheckPages, SnowCaseAllowableStresses) {
    // Mode 2 takes the stored stresses as the snow ones and divides to get the others: 2.61 / 1.30
    // = 2.01 and 8.80 / 0.80 = 11.00. In mode 10 the stored ones are the normal stresses, and the
    // snow ones are multiplied: 5.22 × 0.80 = 4.18 and 8.80 × 0.80 = 7.04. A factor of 0 leaves
    // the stress as stored instead of dividing by it.
    const struct {
        const char* name;
        int16_t mode, long_factor, short_factor;
        std::vector<std::string> texts;
    } cases[] = {
        {"snow outside a heavy-snow area",
         10,
         100,
         80,
         {"座屈許容応力度             Lfk =   2.61(N/mm2)   sfk =   5.22(N/mm2)",
          "座屈許容応力度(積雪)      sLfk =   2.61(N/mm2)  ssfk =   4.18(N/mm2)",
          "めり込み許容応力度         Lfm =   6.00(N/mm2)   sfm =   8.80(N/mm2)",
          "めり込み(積雪)            sLfm =   6.00(N/mm2)  ssfm =   7.04(N/mm2)"}},
        {"heavy-snow area",
         2,
         130,
         80,
         {"Lfk =   2.01(N/mm2)",
          "座屈許容応力度(積雪)      sLfk =   2.61(N/mm2)  ssfk =   5.22(N/mm2)",
          "めり込み許容応力度         Lfm =   4.62(N/mm2)   sfm =  11.00(N/mm2)",
          "めり込み許容応力度(積雪)  sLfm =   6.00(N/mm2)  ssfm =   8.80(N/mm2)"}},
        {"heavy-snow area, factors 0",
         2,
         0,
         0,
         {"座屈許容応力度             Lfk =   2.61(N/mm2)   sfk =   5.22(N/mm2)",
          "座屈許容応力度(積雪)      sLfk =   2.61(N/mm2)  ssfk =   5.22(N/mm2)",
          "めり込み許容応力度         Lfm =   6.00(N/mm2)   sfm =   8.80(N/mm2)",
          "めり込み許容応力度(積雪)  sLfm =   6.00(N/mm2)  ssfm =   8.80(N/mm2)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stored().snow_mode() = c.mode;
        stored().long_snow_factor() = c.long_factor;
        stored().short_snow_factor() = c.short_factor;
        const Lines lines = page();
        for (const std::string& text : c.texts) EXPECT_TRUE(holds_text(lines, text)) << text;
    }
    // A raised bearing stress holds with and without snow.
    stored().bearing_raised() = 1;
    EXPECT_TRUE(holds(
        page(), "めり込み(積雪)            sLfm =   6.00(N/mm2)  ssfm =   8.80(N/mm2)　(割増)"));
}

// A record with a zero section or stress (damaged or edited by hand) shows overflowing
// ratio fields judged NG, and divides by nothing.
TEST_F(ColumnCheckPages, ZeroDivisorsOverflowAndFail) {
    // Each case zeroes one divisor and looks at a line that divides by it.
    const struct {
        const char* name;
        std::function<void()> damage;
        std::string head;
    } cases[] = {
        {"no area", [] { stored().area() = 0.0f; }, "座屈    (水平力)"},
        {"no modulus", [] { stored().z_modulus() = 0.0f; }, "風下Nw"},
        {"no buckling stress", [] { stored().lfk() = 0.0f; }, "座屈    (常時)"},
        {"no bearing area", [] { stored().bearing_area() = 0.0f; }, "めり込み(常時)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts back the figure zeroed by the case before, so that a failing line can only come
        // from the current one.
        SetUp();
        c.damage();
        const std::string line = line_of(page(), c.head);
        EXPECT_NE(line.find(overflow), std::string::npos) << line;
        EXPECT_TRUE(ends_with(line, "≧ 1.0　ＮＧ")) << line;
    }
}

TEST_F(ColumnCheckPages, SelectionOutsideItsTablesWritesNothing) {
    // Each selection differs from column_x2_y2 in a single index, so a page that stays empty is
    // due to that index alone.
    const struct {
        const char* name;
        checked_column at;
    } cases[] = {
        {"check index beyond the records", {0, 1, 1, 1, 0}},
        {"negative check index", {0, 1, 1, -1, 0}},
        {"column index beyond the storey's columns", {0, 1, 1, 0, 1}},
        {"storey beyond the building", {4, 1, 1, 0, 0}},
        {"node beyond the grid", {0, 3, 1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(page(c.at).empty());
        // page() covers only the full results, so the details are printed separately into a newly
        // selected target.
        select_text_target(nullptr, 1);
        print_column_check_details(c.at);
        EXPECT_TRUE(current_text_target_lines().empty());
    }
    // The selection is valid again from here on. First the record is there but the count says
    // none, then the count says one but the list is empty; both must write nothing.
    vkcom.column_check_count = 0;
    EXPECT_TRUE(page().empty());
    result_lists.column_check_results.clear();
    vkcom.column_check_count = 1;
    EXPECT_TRUE(page().empty());
}

TEST_F(ColumnCheckPages, LegendPage) {
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    // Drops what opening the report recorded, so that only the legend's own printer calls are left
    // for the check below.
    output.printer_recorder().clear();
    print_column_check_legend();
    const Lines lines = current_text_target_lines();
    // Stops here if the number of lines is wrong, since lines up to index 42 are read below.
    ASSERT_EQ(lines.size(), 43u);
    EXPECT_EQ(lines[0], "柱断面検定　凡例");
    // The unit starts at byte 54: 14 bytes up to the text, 8 for its four full-width characters
    // and 32 spaces. The last line reaches the same column with 14 + 23 + 17.
    const std::string lk_line = "lk        :   座屈長さ" + std::string(32, ' ') + "(m)";
    EXPECT_EQ(lines[3], lk_line);
    EXPECT_EQ(lines[3].find("(m)"), 54u);
    EXPECT_EQ(lines[9], "λ        :   有効細長比");
    EXPECT_EQ(lines[16], "βx,y     :   周辺部材の曲げ戻し効果を表す係数（めり込み水平力用）");
    EXPECT_EQ(lines[42], "NwY       :   短期軸力（風圧時Ｙ方向)" + std::string(17, ' ') + "(N)");
    // Compares the recorded printing while the document is still open; 54 is the unit column found
    // above.
    expect_printed_legend(output, lines, 54, 3);
    end_print_document();
}

}  // namespace
}  // namespace vk_test
