// The secondary-member calculator's check and sheet, with the lines captured in the memo of
// the open text input.
#include "calc/wall_quantity/storey_forces.h"
#include "input/calculators/calculator_frame.h"
#include "input/calculators/secondary_member_page.h"
#include "input/calculators/secondary_members.h"
#include "model/building_model.h"
#include "output/output_context.h"
#include "platform/text.h"
#include "platform/text_views.h"
#include "tests/input/text_input_fixture.h"
#include "tests/support/timber_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// One calculator entry in the units of the sheet: section, spans and tributary width in cm, loads
// per area in N/m2, height in m, slope in tenths and alpha in percent. The defaults form an
// accepted purlin whose wind suction exceeds its dead load: 500 × 0.91 = 455 N/m down against
// about 1346 N/m up. The field order matters, because the rafter case fills the struct by
// position.
struct member_values {
    int kind = purlin_span;
    int species = 1;
    float b = 10.5f, d = 10.5f, overhang = 0, span = 182, tributary = 91, slope = 0, alpha = 100;
    float wg = 500, wl = 0, snow_long = 0, snow_short = 0, height = 6, coefficient = -1;
};

class SecondaryMemberTest : public TextInputTest {
protected:
    // The base set-up comes first because the values below are written into the shared vkcom,
    // which the check and the sheet read.
    void SetUp() override {
        TextInputTest::SetUp();
        // Species numbers count from 1 and table rows from 0, so row 0 serves species 1, the
        // default, and row 1 serves species 2.
        set_species(0, 700000);
        set_species(1, 70000);  // a tenth of the stiffness: the purlin bends too far
        // Flag 0 selects the wind formula with 60 × √h, and a reduction of 100 percent leaves it
        // unscaled; the expected wind figures rest on both.
        vkcom.revised_wind_flag = 0;
        vkcom.effective_velocity_pressure_reduction = 100;
        vkcom.calculator_output_to_memo = 1;
    }

    static void set_species(int row, float young) { set_timber_species(row, "すぎ", 800, 66, young); }

    // Writes the input fields of an entry and leaves its valid and sm_snow_flag alone, so a test
    // may set the snow flag before run_entry. The array must keep the index order of sm_values,
    // since the values are copied by position.
    static void put(int entry, const member_values& m) {
        secondary_member_entry& e = vkcom.secondary_members[entry];
        e.sm_kind = m.kind;
        e.sm_species = m.species;
        const float values[13] = {m.b,  m.d,  m.overhang,  m.span,       m.tributary, m.slope,     m.alpha,
                                  m.wg, m.wl, m.snow_long, m.snow_short, m.height,    m.coefficient};
        std::copy(values, values + 13, e.sm_values);
    }

    std::vector<std::string> lines() { return form().secondary_member_calculator->frame.memo.lines(); }

    bool has_line(const std::string& text) { return contains_line(lines(), text); }

    // The check of entry 0 with its listing, then its sheet.
    void run_entry(const member_values& m) {
        put(0, m);
        // The check has to precede the sheet: it sets the status and the valid mark that decide
        // whether the entry is calculated.
        check_secondary_member_input(0);
        calc_secondary_member(0);
    }
};

// The short-term load is 455.00 - 1345.61 = -890.61 N/m, and its magnitude gives M = 890.61 ×
// 1.82² / 8 = 368.8 N･m = 36.88 kN･cm and Q = 890.61 × 1.82 / 2 = 810.46 N. With Z = 192.94 cm3
// the bending stress is 1.91 N/mm2. The deflection is 0.179 cm but is expected as 0.17, since the
// sheet cuts the decimals off.
TEST_F(SecondaryMemberTest, ThePurlinSheetHoldsItsLoadsStressesAndDeflection) {
    run_entry(member_values{});
    EXPECT_EQ(calculator_entry_status[0], 1);
    const std::vector<std::string> expected = {
        "No.1  母屋・一般部",
        "スパン              L         182.0 (cm)",
        // q = (60 × √6 + 0.9) × 10 = 1478.69 N/m2 over B 0.91 m: the wind lifts the purlin
        // and the short-term load governs.
        "長期荷重            ωg      455.00 (N/m)    風圧時荷重          ωw    -1345.61 (N/m)",
        "長期設計荷重        ωl      455.00 (N/m)    短期設計荷重        ωs     -890.61 (N/m)",
        "最大曲げモーメント  M         36.88 (kN･cm)",
        "せん断力            Q        810.46 (N)",
        "曲げ応力度    σ = M / Z          =    1.91 ≦  14.54(fb)　ＯＫ",
        "せん断応力度  τ = 1.5 × (Q / A) =    0.11 ≦   1.20(fs)　ＯＫ",
        "たわみ        δ = (5　×　ω × L^4) / (384 × E × I)",
        "                 =  0.17(cm) ≦  0.91(=l/200)"};
    expect_lines_in_order(lines(), expected);
}

// A status of 1 means accepted, 2 an input error and 0 an entry not in use. The present and absent
// lines are looked up in the memo in no particular order.
struct member_check_case {
    const char* name;
    member_values values;
    int status;
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

// Takes the member by value, so a change stays within its own case and the defaults remain as they
// were. The lambdas capture nothing, which lets them convert to the plain function pointer.
member_values with_member(member_values m, void (*change)(member_values&)) {
    change(m);
    return m;
}

// A section of zero is judged by kind: the span purlin then counts as not in use and leaves no
// number in the listing, while the eaves purlin with an overhang of 60 is in use and gets the
// width error. Species 0 and 13 lie just outside the accepted numbers, and both suppress the
// sheet.
const member_check_case member_check_cases[] = {
    {"rafter accepted with its slope",
     with_member({}, [](member_values& m) { m = {rafter_span, 1, 10.5f, 24, 0, 400, 45.5f, 4, 100, 600, 0, 0, 0, 8, -1.2f}; }),
     1, {"No.1", "No.1  たる木・一般部", "勾配                         4.0/10"}, {}},
    {"purlin too deep, no message", with_member({}, [](member_values& m) { m.d = 36; }), 2, {"No.1"},
     {"No.1  母屋・一般部", " エラー！　　　材せいの値が不正です"}},
    {"stud without wind coefficient",
     with_member({}, [](member_values& m) {
         m.kind = stud;
         m.coefficient = 0;
     }),
     2, {" エラー！　　　風力係数の値が不正です"}, {}},
    {"span kind without section", with_member({}, [](member_values& m) { m.b = m.d = 0; }), 0, {}, {"No.1"}},
    {"eaves kind without section",
     with_member({}, [](member_values& m) {
         m.kind = purlin_eaves;
         m.b = m.d = 0;
         m.overhang = 60;
     }),
     2, {"No.1", " エラー！　　　材幅の値が不正です"}, {}},
    {"species 0", with_member({}, [](member_values& m) { m.species = 0; }), 2,
     {" エラー！　　　材種[ 0 ]の許容応力度を入力して下さい"}, {"No.1  母屋・一般部"}},
    {"species 13", with_member({}, [](member_values& m) { m.species = 13; }), 2,
     {" エラー！　　　材種[ 13 ]の許容応力度を入力して下さい"}, {"No.1  母屋・一般部"}},
};

TEST_F(SecondaryMemberTest, TheCheckAcceptsOrNamesTheFields) {
    for (const member_check_case& c : member_check_cases) {
        SCOPED_TRACE(c.name);
        // Without the clearing, lines of the previous case would satisfy this one's present list
        // or break its absent list, and front() would read an old heading.
        form().secondary_member_calculator->frame.memo.clear();
        run_entry(c.values);
        EXPECT_EQ(calculator_entry_status[0], c.status);
        EXPECT_EQ(vkcom.secondary_members[0].valid, c.status == 1 ? 1 : 0);
        // The heading of the check is expected for all cases, even for an entry that is not in
        // use.
        EXPECT_EQ(lines().front(), "２次部材　入力チェック");
        for (const std::string& line : c.present) EXPECT_TRUE(has_line(line)) << line;
        for (const std::string& line : c.absent) EXPECT_FALSE(has_line(line)) << line;
    }
}

TEST_F(SecondaryMemberTest, AJoistUnderTheCreepPolicyDoublesItsDeflection) {
    member_values joist_values;
    joist_values.kind = joist;
    // The entered 50 percent must give way to 100.0 under the creep policy. If both applied, the
    // deflection would be 0.677 × 2 × 2 = 2.71 cm instead of 1.35 cm.
    joist_values.alpha = 50;
    joist_values.span = 300;
    vkcom.creep_by_deformation_factor = 1;
    run_entry(joist_values);
    EXPECT_TRUE(has_line("ヤング係数の低減率  α        100.0 (％)"));
    EXPECT_TRUE(has_line("たわみ        δ = (5　×　ω × L^4) / (384 × E0 × I) × 2"));
    // 5 × 4.55 × 300^4 / (384 × 700000 × 1012.9) = 0.677 cm, twice 1.354 > 300 / 250.
    EXPECT_TRUE(has_line("                 =  1.35(cm) ＞  1.20(=l/250)　たわみ量が大きすぎます"));
}

TEST_F(SecondaryMemberTest, AWindBeamPrintsItsPressureAndUsesTheShortTermBending) {
    member_values beam;
    beam.kind = wind_beam;
    run_entry(beam);
    // q = (60 × √6 + 0.9) × 10 = 1478.7 N/m2; qB = 0.91 q = 1345.61 N/m.
    EXPECT_TRUE(has_line("速度圧  　                   1478.7 (N/m2)"));
    // The load is printed positive although the default wind coefficient is -1: the beam is
    // designed for the size of the pressure.
    EXPECT_TRUE(has_line("設計荷重            ωs     1345.61 (N/m)"));
    const std::vector<std::string> all = lines();
    // Searches for the tail of the line, so the computed stress stays open and just the short-term
    // limit 14.54 is required; the long-term one would be 8.00.
    EXPECT_NE(std::find_if(all.begin(), all.end(),
                           [](const std::string& l) { return l.find("≦  14.54(fb)　ＯＫ") != std::string::npos; }),
              all.end());
}

TEST_F(SecondaryMemberTest, TheOlderWindFormulaIsTheBuildingsOwn) {
    // q = (a × 60 × √h + 0.9) × 10 N/m2 by hand; a wind beam prints q and designs with
    // qB = q × B = 0.91 q.
    const struct {
        float height, factor;
        const char* pressure;
        const char* load;
    } cases[] = {{5, 100, "1350.6", "1229.08"}, {5, 80, "1082.3", " 984.90"}, {6, 100, "1478.7", "1345.61"}};
    member_values beam;
    beam.kind = wind_beam;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressure);
        // The factor is set before both uses: the sheet reads it, and so does
        // older_velocity_pressure, which receives the height alone. At 5 m and 80 percent, q =
        // (0.8 × 60 × 2.236 + 0.9) × 10 = 1082.3 N/m2.
        vkcom.effective_velocity_pressure_reduction = c.factor;
        beam.height = c.height;
        form().secondary_member_calculator->frame.memo.clear();
        run_entry(beam);
        EXPECT_TRUE(has_line(std::string("速度圧  　                   ") + c.pressure + " (N/m2)"));
        EXPECT_TRUE(has_line(std::string("設計荷重            ωs     ") + c.load + " (N/m)"));
        EXPECT_EQ(platform::format_text("%6.1f", older_velocity_pressure(c.height)), c.pressure);
    }
}

TEST_F(SecondaryMemberTest, AWindLoadThatRoundsToZeroPrintsWithoutSign) {
    member_values purlin;
    // Plain printf rounding keeps the sign of such a tiny negative value and gives -0.00. Both the
    // load and the coefficient are expected as bare zeros.
    purlin.coefficient = -0.000001f;  // ωw = -0.0012 N/m
    run_entry(purlin);
    EXPECT_TRUE(has_line("長期荷重            ωg      455.00 (N/m)    風圧時荷重          ωw        0.00 (N/m)"));
    EXPECT_TRUE(has_line("風力係数　          C           0.0 (-:吹上　+:吹下)"));
}

TEST_F(SecondaryMemberTest, TheSnowFactorsOfAHeavySnowAreaScaleTheAllowableStresses) {
    vkcom.general_items.heavy_snow_flag = -1;
    // Set along with the building's flag; put leaves it standing. Both snow loads are 0 in the
    // defaults, so the factors 1.30 and 0.80 follow from the flags and not from a load.
    vkcom.secondary_members[0].sm_snow_flag = 1;
    run_entry(member_values{});
    EXPECT_TRUE(has_line("曲げ許容応力度      fb      1.30 ×   8.00=  10.40   0.80 ×  14.54=  11.64 (N/mm2)"));
}

// Each entry in use yields one verdict line and one blank line. The loop runs over all calculator
// entries, yet six lines are expected, so entries not in use add nothing.
TEST_F(SecondaryMemberTest, TheListingVerdictFailsAnEntryThatBendsTooFarAndNamesOneInError) {
    platform::RichEdit target{&form().TabSheet9, "ListingTarget"};
    // The context is shared and the target is a local object, so the old pointer and flag are put
    // back below; otherwise the context would keep a pointer to a destroyed control.
    platform::RichEdit* const saved_target = output_ctx.richedit_target;
    const int saved_flag = output_ctx.memo_target_flag;
    output_ctx.richedit_target = &target;
    output_ctx.memo_target_flag = 0;
    member_values soft;
    soft.species = 2;  // σ 1.91 and τ 0.11 pass, δ 1.79 cm exceeds 0.91 cm
    put(0, soft);
    put(1, member_values{});
    member_values narrow;
    narrow.b = 0.5f;  // an input error: not judged
    put(2, narrow);
    // A single call has to cover all three entries, as no other check runs before the loop reads
    // their status.
    check_secondary_member_input(99);
    // Mode 2 makes the calculation write a verdict per entry in place of the full sheet.
    vkcom.calculator_output_to_memo = 2;
    for (int i = 0; i < calculator_entry_count; ++i) calc_secondary_member(i);
    // Restored before the comparison, which reads the local target directly and does not need the
    // context.
    output_ctx.richedit_target = saved_target;
    output_ctx.memo_target_flag = saved_flag;
    EXPECT_EQ(target.lines(),
              (std::vector<std::string>{"No.1　　ＮＧ！！", "", "No.2　　ＯＫ", "", "No.3　　入力エラー", ""}));
}

}  // namespace
}  // namespace vk_test
