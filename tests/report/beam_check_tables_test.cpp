// The force tables and judgements of a beam check block: the simple long-term and
// short-term tables of V1, the judgements at their edges, the joint hardware at the beam
// ends, and the detailed moment tables in their two column layouts.
#include "tests/report/beam_check_fixture.h"

#include "tests/support/fixture_paths.h"

#include <algorithm>
#include <functional>

namespace vk_test {
namespace {

// Checks the force tables and the pass or fail lines of the block, in the simple and the detailed
// layout. The printer shows figures stored in the check record and does not derive them from the
// loads, so a test must set the loads, totals and ratios it wants to see, and the helpers here
// keep these consistent. Both helpers add to what the fixture left in V1; the snow helper fills in
// P1's seismic values but not its tag, so it has to follow the point load helper. Expected lines
// are picked by their start or looked up whole, since their position depends on the layout.
class BeamCheckTables : public BeamCheckTest {
protected:
    // The lines of the block that start with `start`, in order.
    Lines lines_starting(const Lines& lines, const std::string& start) {
        // Asking rfind to search at position 0 alone makes it a test of the line's start; the same
        // text further along does not count.
        Lines found;
        for (const std::string& line : lines)
            if (line.rfind(start, 0) == 0) found.push_back(line);
        return found;
    }

    // V1 with a concentrated load P1 of 1000 N at its middle: moments at mid-span and under
    // the load of 331.24 + 91.0 and 100.0 + 91.0 kN.cm.
    static void add_point_load() {
        beam_check_record& r = record();
        // One position besides mid-span: index 0 of the moment tables is the middle of the beam,
        // index 1 the point under the load.
        r.position_count() = 1;
        r.load_group(0).m_table(1, 0) = 100.0f;
        point_load_block& p = r.load_group(1);
        p.tag() = 1;
        p.valid() = 1;
        p.load(0) = 1000.0f;
        // 1000 N at the middle of 364 cm gives 1000 × 364 / 4 = 91000 N.cm, that is 91.0 kN.cm,
        // and half the load, 500 N, at either end. The load stands at mid-span, so both positions
        // get the same moment.
        p.m_table(0, 0) = p.m_table(1, 0) = 91.0f;
        p.shear_left(0) = p.shear_right(0) = 500.0f;
        p.deflection(0) = 0.1f;
        // The totals are fields of their own and have to be kept equal to the sum of the load
        // groups: 331.24 + 91.0 = 422.24 kN.cm, 3640 + 500 = 4140 N and 0.539926 + 0.1 = 0.639926
        // cm.
        r.m_table(0, 0) = 422.24f;
        r.m_table(1, 0) = 191.0f;
        r.q_left(0) = r.q_right(0) = 4140.0f;
        r.delta(0) = 0.639926f;
    }

    // V1 in a heavy-snow region: 30 N/cm of snow on the uniform load, snow shares 0.7 long
    // term, 1.0 short term and 0.35 with seismic and wind loads, stresses raised by 1.3 and
    // lowered by 0.8; a seismic force of 800 N at P1 along the beam.
    static void add_heavy_snow() {
        beam_check_record& r = record();
        r.snow_mode() = 2;
        r.snow_state() = 2;
        r.snow_factor(0) = 1.3f;
        r.snow_factor(1) = 0.8f;
        const float shares[4] = {0.7f, 1.0f, 0.35f, 0.35f};
        // The index is the kind of combination: 0 long term, 1 short term, 2 seismic, 3 wind.
        for (int k = 0; k < 4; ++k) r.snow_share(k) = shares[k];
        r.w_snow() = 30.0f;
        // One part of 1 × 10 = 10 N/cm, which leaves the added load of 20 as the base of the 30.
        r.floor_q2_snow() = 1.0f;
        r.floor_b2_snow() = 10.0f;
        point_load_block& w = r.load_group(0);
        w.load(1) = 30.0f;
        // 30 N/cm over 364 cm: 30 × 364^2 / 8 = 496860 N.cm, and 30 × 364 / 2 = 5460 N at either
        // end.
        w.m_table(0, 1) = 496.86f;
        w.m_table(1, 1) = 150.0f;
        w.shear_left(1) = w.shear_right(1) = 5460.0f;
        w.deflection(1) = 0.809889f;
        point_load_block& p = r.load_group(1);
        p.load(2) = 800.0f;
        // 800 × 364 / 4 = 72800 N.cm. The end shears of this case carry opposite signs, 400 on the
        // left and -400 on the right.
        p.m_table(0, 2) = p.m_table(1, 2) = 72.8f;
        p.shear_left(2) = 400.0f;
        p.shear_right(2) = -400.0f;
        r.m_table(0, 1) = 496.86f;
        r.m_table(1, 1) = 150.0f;
        r.m_table(0, 2) = r.m_table(1, 2) = 72.8f;
        r.q_left(1) = r.q_right(1) = 5460.0f;
        r.delta(1) = 0.809889f;
        r.q_left(2) = 400.0f;
        r.q_right(2) = -400.0f;
        // The long-term maximum takes in the snow share of 0.7: 422.24 + 0.7 × 496.86 = 770.04
        // kN.cm, and 4140 + 0.7 × 5460 = 7962 N. The ratio uses the raised stress: 770.04 / (1008
        // × 1.3) = 0.5876.
        r.m_max(0) = 770.04f;
        r.q_max(0) = 7962.0f;
        r.ratio_bending(0) = 0.587637f;
        r.ratio_shear(0) = 0.520781f;
        // The short-term maximum takes the full snow load: 422.24 + 496.86 = 919.1 kN.cm and 4140
        // + 5460 = 9600 N. The lowered short-term stress of 1.4544 kN/cm2 gives 919.1 / (1008 ×
        // 1.4544) = 0.6269.
        r.m_max(1) = 919.1f;
        r.q_max(1) = 9600.0f;
        r.ratio_bending(1) = 0.62693f;
        r.ratio_shear(1) = 0.56128f;
        r.bending_code() = 1;
        r.shear_code() = 1;
        r.deflection_code() = 1;
        r.bending_combination() = 1;
        r.shear_combination() = 1;
    }
};

TEST_F(BeamCheckTables, SimpleTablesOfV1) {
    const Lines lines = block();
    const std::string row = " w            331.2   　  3640.0   　  3640.0   　    0.54";
    const std::string total = "合計          331.2   　  3640.0   　  3640.0   　    0.54";
    // Twice, because the long-term and the short-term table each print it. V1 has a single load,
    // so the total row repeats its figures.
    EXPECT_EQ(count_of(lines, row), 2);
    EXPECT_EQ(count_of(lines, total), 2);
    // The ratio is cut, not rounded: the stored 0.328611 prints as 0.32. The stress is shown in
    // kN/cm2 to match the moment, so 10 N/mm2 appears as 1.00.
    const std::string long_bending =
        "Mmax/(Z×fb0L)     =  331.24 / (1008.00 ×  1.00)       = 0.32  ＜ 1.0  ＯＫ";
    const std::string short_bending =
        "Mmax/(Z×fb0S)     =  331.24 / (1008.00 ×  1.82)       = 0.18  ＜ 1.0  ＯＫ";
    EXPECT_TRUE(holds(lines, long_bending));
    EXPECT_TRUE(holds(lines, short_bending));
    // The ratio field is five bytes wide and starts at byte 57 in the bending and the shear line
    // alike. The offset counts bytes, with × and α taking two each.
    EXPECT_EQ(long_bending.substr(57, 5), " 0.32");
    const Lines shears = lines_starting(lines, "α×Qmax");
    ASSERT_EQ(shears.size(), 2u);
    // Here the stress is in N/cm2 to match the shear in N: 0.7 N/mm2 becomes 70.00. The stored
    // 0.309524 is again cut, to 0.30.
    EXPECT_EQ(shears[0], "α×Qmax/(Ae×fs0L)=( 1.50× 3640.00)/( 252.00×  70.00)= 0.30  ＜ 1.0  ＯＫ");
    EXPECT_EQ(shears[0].substr(57, 5), " 0.30");
    EXPECT_EQ(shears[1], "α×Qmax/(Ae×fs0S)=( 1.50× 3640.00)/( 252.00× 127.26)= 0.17  ＜ 1.0  ＯＫ");
    // The long-term deflection is raised by E/E0 = 1 / 0.5, so 0.54 becomes 1.08 cm, and 364 /
    // 1.079853 = 337.1. The short-term line below uses the plain 0.54 cm and carries no verdict.
    EXPECT_TRUE(holds(lines, "δ×(E/E0)    = 1.080 (cm) = l / 337.1  ＯＫ"));
    EXPECT_TRUE(holds(lines, "δ   = 0.540 (cm) = l / 674.2"));
}

// A short-term moment code of 0 names no short-term combination: the row shows the
// long-term combination, the long-term snow share taken in.
TEST_F(BeamCheckTables, ShortTermCodeZeroShowsTheLongTermCombination) {
    record().snow_mode() = 1;
    record().snow_share(0) = 0.5f;
    // 331.24 + 0.5 × 100 = 381.24, expected in both tables. A short-term table that dropped the
    // snow share would show 331.2 and bring the count down to one.
    record().load_group(0).m_table(0, 1) = 100.0f;
    record().bending_code() = 0;
    EXPECT_EQ(count_of(block(), " w            381.2   　  3640.0   　  3640.0   　    0.54"), 2);
}

// Each case changes V1 and names a line the block must hold.
TEST_F(BeamCheckTables, JudgementsAtTheirEdges) {
    // These starts stay fixed while the cases change the ratios: the printed quotient is the
    // stored ratio, not one worked out again from the figures to its left. At exactly 1.0 the
    // long-term checks pass and the short-term ones fail.
    const std::string long_bending = "Mmax/(Z×fb0L)     =  331.24 / (1008.00 ×  1.00)       =";
    const std::string short_bending = "Mmax/(Z×fb0S)     =  331.24 / (1008.00 ×  1.82)       =";
    const std::string long_shear = "α×Qmax/(Ae×fs0L)=( 1.50× 3640.00)/( 252.00×  70.00)=";
    const std::string short_shear = "α×Qmax/(Ae×fs0S)=( 1.50× 3640.00)/( 252.00× 127.26)=";
    // A number too wide for the five-byte ratio field fills it with this byte, so the verdict
    // after it keeps its column.
    const std::string overflow(5, '\xA5');
    const struct {
        const char* name;
        std::function<void(beam_check_record&)> arrange;
        // For the long-term deflection the verdict joins two limits. The span ratio must reach
        // 250, or the project's own ratio when one is set, and the deflection itself is limited
        // too: 2.01 cm fails although l / 337.1 would pass.
        std::string line;
    } cases[] = {
        {"long bending ratio 1.0 passes", [](beam_check_record& r) { r.ratio_bending(0) = 1.0f; },
         long_bending + " 1.00  ＜ 1.0  ＯＫ"},
        {"long bending ratio above 1.0 fails",
         [](beam_check_record& r) { r.ratio_bending(0) = 1.001f; },
         long_bending + " 1.00  ≧ 1.0  ＮＧ"},
        {"short bending ratio 1.0 fails", [](beam_check_record& r) { r.ratio_bending(1) = 1.0f; },
         short_bending + " 1.00  ≧ 1.0  ＮＧ"},
        {"long shear ratio 1.0 passes", [](beam_check_record& r) { r.ratio_shear(0) = 1.0f; },
         long_shear + " 1.00  ＜ 1.0  ＯＫ"},
        {"short shear ratio 1.0 fails", [](beam_check_record& r) { r.ratio_shear(1) = 1.0f; },
         short_shear + " 1.00  ≧ 1.0  ＮＧ"},
        {"a ratio of 150 overflows its field",
         [](beam_check_record& r) { r.ratio_bending(0) = 150.0f; },
         long_bending + overflow + "  ≧ 1.0  ＮＧ"},
        {"span ratio 250 passes", [](beam_check_record& r) { r.span_ratio(0) = 250.0f; },
         "δ×(E/E0)    = 1.080 (cm) = l / 250.0  ＯＫ"},
        {"span ratio 249.9 fails", [](beam_check_record& r) { r.span_ratio(0) = 249.9f; },
         "δ×(E/E0)    = 1.080 (cm) = l / 249.9  ＮＧ"},
        {"deflection 2.01 cm fails", [](beam_check_record& r) { r.delta_max(0) = 2.01f; },
         "δ×(E/E0)    = 2.010 (cm) = l / 337.1  ＮＧ"},
        {"no deflection passes", [](beam_check_record& r) { r.span_ratio(0) = 999999.875f; },
         "δ×(E/E0)    = 1.080 (cm) = l / 999999.9  ＯＫ"},
        {"a stricter limit ratio set for the project",
         [](beam_check_record&) { vkcom.zone_info.beam_deflection_ratio = 400.0f; },
         "δ×(E/E0)    = 1.080 (cm) = l / 337.1  ＮＧ"},
        {"notch divisor 0.95 shown, long term",
         [](beam_check_record& r) { r.i_factor() = 0.95f; },
         "δ×(E/E0)/0.95(欠損低減) = 1.080 (cm) = l / 337.1  ＯＫ"},
        {"notch divisor 0.95 shown, short term",
         [](beam_check_record& r) { r.i_factor() = 0.95f; },
         "δ/ 0.95(欠損低減)  = 0.540 (cm) = l / 674.2"},
        {"notch divisor 0 counts as 1", [](beam_check_record& r) { r.i_factor() = 0.0f; },
         "δ   = 0.540 (cm) = l / 674.2"},
        {"E0 equal to E doubles the long-term deflection",
         [](beam_check_record& r) { r.flags() = 1; },
         "δ×変形増大係数    = 0.540 × 2 = 1.080 (cm) = l / 337.1  ＯＫ"},
        {"E0 equal to E with the notch divisor",
         [](beam_check_record& r) {
             // The figure before the factor is worked back from the stored maximum, 1.079853 ×
             // 0.95 / 2 = 0.513, so that the printed product leads to 1.080 again.
             r.flags() = 1;
             r.i_factor() = 0.95f;
         },
         "δ×変形増大係数/0.95(欠損低減) = 0.513 × 2 / 0.95 = 1.080 (cm) = l / 337.1  ＯＫ"},
        {"heavy snow leaves the deflection of E0 equal to E undoubled",
         [](beam_check_record& r) {
             r.flags() = 1;
             // In this snow state the factor printed is 1, so the stored 1.080 stands on both
             // sides of it.
             r.snow_state() = 2;
         },
         "δ×変形増大係数    = 1.080 × 1 = 1.080 (cm) = l / 337.1  ＯＫ"},
    };
    for (const auto& c : cases) {
        SetUp();
        c.arrange(record());
        const Lines lines = block();
        // The whole block goes into the failure message, since a lookup alone would not show how
        // the line differs.
        EXPECT_TRUE(holds(lines, c.line)) << c.name << "\n" << utf8_text(lines);
    }
    // V1's notch divisor is 1, and a divisor of 1 must leave no trace in any line of the block.
    SetUp();
    for (const std::string& line : block()) EXPECT_EQ(line.find("欠損低減"), std::string::npos);
}

// The hardware lines of a block: each check of a hardware, and the values under the
// short-term formula.
Lines hardware_lines(const Lines& block) {
    Lines found;
    // The line of values begins with blanks and has no word to find it by, so it is recognised by
    // the formula in the line before it; the first line has no such predecessor.
    for (std::size_t i = 0; i < block.size(); ++i)
        if (block[i].rfind("せん断負担金物", 0) == 0 ||
            (i > 0 && block[i - 1].find("(T/Ta)^n") != std::string::npos))
            found.push_back(block[i]);
    return found;
}

// Each case gives V1 hardware and names the hardware lines of the simple block.
TEST_F(BeamCheckTables, JointHardwareAtTheBeamEnds) {
    const std::string left = "せん断負担金物[左](HW1) (Qa/sQa)^n+(T/Ta)^n";
    const std::string right = "せん断負担金物[右](HW1) (Qa/sQa)^n+(T/Ta)^n";
    // The blanks bring the equals sign to the same column as in the bending lines.
    const std::string values = "                   = ";
    const struct {
        const char* name;
        std::function<void(beam_check_record&)> arrange;
        // The complete list of hardware lines in printed order. An empty list means the block must
        // not mention hardware at all. A zero capacity prints question marks and fails, except
        // that a zero tensile capacity without uplift counts as 0: 3.640 / 8 + 0 = 0.455.
        Lines lines;
    } cases[] = {
        {"V1 with hardware at the left end",
         [](beam_check_record&) { set_hardware(0, 1, "HW1", 5.0f, 5.0f, 1.0f, 0); },
         {"せん断負担金物[左](HW1)  Qa/lQa =  3.640/( 5.00×0.55) =  1.32 ＞ 1.0 ＮＧ",
          left, values + "(3.640/(5.00×0.800))^1+(1.000/5.00)^1 = 1.110 ＞ 1.0 ＮＧ"}},
        {"heavy snow takes the full short-term capacity",
         [](beam_check_record& r) {
             // Under snow the long-term share of the capacity is raised by its factor, 0.55 × 1.3
             // = 0.715, so 3.640 / 3.575 = 1.02. In state 2 the short-term check drops the 0.8:
             // 3.640 / 5 + 1 / 5 = 0.928.
             set_hardware(0, 1, "HW1", 5.0f, 5.0f, 1.0f, 0);
             r.snow_state() = 2;
             r.snow_factor(0) = 1.3f;
             r.snow_factor(1) = 0.8f;
         },
         {"せん断負担金物[左](HW1)  Qa/lQa =  3.640/( 5.00×0.715) =  1.02 ＞ 1.0 ＮＧ",
          left, values + "(3.640/5.00)^1+(1.000/5.00)^1 = 0.928 ＜ 1.0 ＯＫ"}},
        {"a long-term ratio within the capacity under snow",
         [](beam_check_record& r) {
             set_hardware(0, 1, "HW1", 10.0f, 5.0f, 1.0f, 0);
             // State 1 still prints the long-term share with three decimals, 0.550, but keeps the
             // 0.8 in the short-term formula: 3.640 / 8 + 1 / 5 = 0.655.
             r.snow_state() = 1;
             r.snow_factor(0) = 1.0f;
         },
         {"せん断負担金物[左](HW1) 　Qa/lQa =  3.640/(10.00×0.550) =  0.66 ＜ 1.0 ＯＫ",
          left, values + "(3.640/(10.00×0.800))^1+(1.000/5.00)^1 = 0.655 ＜ 1.0 ＯＫ"}},
        {"squares for exponent code 1",
         [](beam_check_record& r) {
             set_hardware(0, 1, "HW1", 5.0f, 5.0f, 3.75f, 1);
             // The short-term formula reads this end shear, while the long-term line goes on
             // showing 3.640. With both terms squared, 0.625^2 + 0.75^2 = 0.953 passes.
             r.q_left(0) = 2500.0f;
         },
         {"せん断負担金物[左](HW1)  Qa/lQa =  3.640/( 5.00×0.55) =  1.32 ＞ 1.0 ＮＧ",
          left, values + "(2.500/(5.00×0.800))^2+(3.750/5.00)^2 = 0.953 ＜ 1.0 ＯＫ"}},
        {"adds for exponent code 0",
         [](beam_check_record& r) {
             set_hardware(0, 1, "HW1", 5.0f, 5.0f, 3.75f, 0);
             // The same forces as in the case with squares, now simply added: 0.625 + 0.75 = 1.375
             // fails. The exponent alone turns the verdict.
             r.q_left(0) = 2500.0f;
         },
         {"せん断負担金物[左](HW1)  Qa/lQa =  3.640/( 5.00×0.55) =  1.32 ＞ 1.0 ＮＧ",
          left, values + "(2.500/(5.00×0.800))^1+(3.750/5.00)^1 = 1.375 ＞ 1.0 ＮＧ"}},
        {"code 2 squares and says so",
         [](beam_check_record& r) {
             set_hardware(0, 1, "HW1", 5.0f, 5.0f, 3.75f, 2);
             r.q_left(0) = 2500.0f;
         },
         {"せん断負担金物[左](HW1)  Qa/lQa =  3.640/( 5.00×0.55) =  1.32 ＞ 1.0 ＮＧ",
          left, values + "(2.500/(5.00×0.800))^2+(3.750/5.00)^2 = 0.953 ＜ 1.0 ＯＫ"}},
        {"no shear capacity",
         [](beam_check_record&) { set_hardware(0, 1, "HW1", 0.0f, 5.0f, 1.0f, 0); },
         {"せん断負担金物[左](HW1)  Qa/lQa =  3.640/( 0.00×0.55) = ????? ＮＧ",
          left, values + "(3.640/(0.00×0.800))^1+(1.000/5.00)^1 = ????? ＮＧ"}},
        {"no tensile capacity under uplift",
         [](beam_check_record&) { set_hardware(0, 1, "HW1", 5.0f, 0.0f, 1.0f, 0); },
         {"せん断負担金物[左](HW1)  Qa/lQa =  3.640/( 5.00×0.55) =  1.32 ＞ 1.0 ＮＧ",
          left, values + "(3.640/(5.00×0.800))^1+(1.000/0.00)^1 = ????? ＮＧ"}},
        {"no tensile capacity without uplift",
         [](beam_check_record&) { set_hardware(0, 1, "HW1", 10.0f, 0.0f, 0.0f, 0); },
         {"せん断負担金物[左](HW1)  Qa/lQa =  3.640/(10.00×0.55) =  0.66 ＜ 1.0 ＯＫ",
          left, values + "(3.640/(10.00×0.800))^1+(0.000/0.00)^1 = 0.455 ＜ 1.0 ＯＫ"}},
        {"hardware at the right end only",
         [](beam_check_record&) { set_hardware(1, 2, "HW1", 5.0f, 5.0f, 1.0f, 0); },
         {"せん断負担金物[右](HW1)  Qb/lQa =  3.640/( 5.00×0.55) =  1.32 ＞ 1.0 ＮＧ",
          right, values + "(3.640/(5.00×0.800))^1+(1.000/5.00)^1 = 1.110 ＞ 1.0 ＮＧ"}},
        {"a symbol cut on a character boundary",
         [](beam_check_record&) { set_hardware(0, 1, "A金物金物", 5.0f, 5.0f, 1.0f, 0); },
         {"せん断負担金物[左](A金物金)  Qa/lQa =  3.640/( 5.00×0.55) =  1.32 ＞ 1.0 ＮＧ",
          "せん断負担金物[左](A金物金) (Qa/sQa)^n+(T/Ta)^n",
          values + "(3.640/(5.00×0.800))^1+(1.000/5.00)^1 = 1.110 ＞ 1.0 ＮＧ"}},
        {"hardware number 21", [](beam_check_record&) { set_hardware(0, 21, "", 0, 0, 0, 0); },
         {}},
        {"no beam setting",
         [](beam_check_record& r) {
             set_hardware(0, 1, "HW1", 5.0f, 5.0f, 1.0f, 0);
             // Has to follow set_hardware, which marks the setting as used. A number of 0 means
             // the beam has no setting, even though the table still holds one.
             r.spec_used() = 0;
         },
         {}},
        {"a beam setting beyond the table",
         [](beam_check_record& r) {
             set_hardware(0, 1, "HW1", 5.0f, 5.0f, 1.0f, 0);
             // Setting numbers start at 1, so the capacity itself is the last valid number and
             // this is the first one beyond the table.
             r.spec_used() = beam_spec_capacity + 1;
         },
         {}},
        {"an empty beam setting",
         [](beam_check_record&) {
             set_hardware(0, 1, "HW1", 5.0f, 5.0f, 1.0f, 0);
             // A storey of 0 marks the table entry as empty, so the record's reference to it must
             // be ignored. The helper writes storey 1, hence the change after the call.
             beam_spec_table[0].storey = 0;
         },
         {}},
    };
    for (const auto& c : cases) {
        SetUp();
        c.arrange(record());
        // Comparing whole lists also catches lines for the wrong end and lines printed twice.
        EXPECT_EQ(hardware_lines(block()), c.lines) << c.name;
    }
}

// A hardware ratio and its verdict never say two things: the verdict judges the ratio, a
// failing ratio that would print as the limit prints a step above it, a passing one that
// prints as the limit is marked as reaching it.
TEST_F(BeamCheckTables, AHardwareRatioAtTheLimitPrintsWhatIsJudged) {
    const std::string values = "                   = ";
    const struct {
        const char* name;
        // The one value that varies. It moves both ratios: 3.640 / (6.626 × 0.55) = 0.9988 in the
        // long-term line and 3.640 / (6.626 × 0.8) + 0.2 = 0.887 in the short-term one.
        float shear_capacity;
        // The long-term line and the line of short-term values; the formula line between them is
        // the same for these cases and is left out. Long-term ratios have two decimals, so 1.004
        // has to be lifted to 1.01, while short-term ones have three, so 1.0004 becomes 1.001.
        Lines lines;
    } cases[] = {
        {"long term 0.9988 passes at the limit", 6.626f,
         {"せん断負担金物[左](HW1)  Qa/lQa =  3.640/( 6.63×0.55) =  1.00 ≦ 1.0 ＯＫ",
          values + "(3.640/(6.63×0.800))^1+(1.000/5.00)^1 = 0.887 ＜ 1.0 ＯＫ"}},
        {"long term 1.004 fails above the limit", 6.59f,
         {"せん断負担金物[左](HW1)  Qa/lQa =  3.640/( 6.59×0.55) =  1.01 ＞ 1.0 ＮＧ",
          values + "(3.640/(6.59×0.800))^1+(1.000/5.00)^1 = 0.890 ＜ 1.0 ＯＫ"}},
        {"long term 0.988 passes below the limit", 6.7f,
         {"せん断負担金物[左](HW1)  Qa/lQa =  3.640/( 6.70×0.55) =  0.99 ＜ 1.0 ＯＫ",
          values + "(3.640/(6.70×0.800))^1+(1.000/5.00)^1 = 0.879 ＜ 1.0 ＯＫ"}},
        {"short term 0.9996 passes at the limit", 5.6904f,
         {"せん断負担金物[左](HW1)  Qa/lQa =  3.640/( 5.69×0.55) =  1.16 ＞ 1.0 ＮＧ",
          values + "(3.640/(5.69×0.800))^1+(1.000/5.00)^1 = 1.000 ≦ 1.0 ＯＫ"}},
        {"short term 1.0004 fails above the limit", 5.6846f,
         {"せん断負担金物[左](HW1)  Qa/lQa =  3.640/( 5.68×0.55) =  1.16 ＞ 1.0 ＮＧ",
          values + "(3.640/(5.68×0.800))^1+(1.000/5.00)^1 = 1.001 ＞ 1.0 ＮＧ"}},
    };
    for (const auto& c : cases) {
        SetUp();
        // Uplift 1 against a tensile capacity of 5 adds a constant 0.2 to the short-term ratio, so
        // its limit is met when the shear term reaches 0.8.
        set_hardware(0, 1, "HW1", c.shear_capacity, 5.0f, 1.0f, 0);
        const Lines lines = hardware_lines(block());
        // Both the first and the third line are read below, so a shorter result has to stop the
        // test here.
        ASSERT_EQ(lines.size(), 3u) << c.name;
        EXPECT_EQ((Lines{lines[0], lines[2]}), c.lines) << c.name << "\n" << utf8_text(lines);
    }
}

// The block prints on the 106-column grid from column 10: with the longest symbol and
// values of three digits every line of both blocks stays within the 96 columns left.
TEST_F(BeamCheckTables, HardwareLinesStayInsideThePage) {
    for (int detailed : {0, 1}) {
        SetUp();
        set_hardware(0, 1, "ABCDEFG", 12.5f, 12.5f, 123.456f, 1);
        // Both ends refer to hardware number 1, so the second call writes the same joint again;
        // the uplift is kept separately for either end.
        set_hardware(1, 1, "ABCDEFG", 12.5f, 12.5f, 123.456f, 1);
        // 123456 N prints as 123.456 kN, which gives the shear as many digits as the uplift of
        // 123.456 kN.
        record().q_left(0) = 123456.0f;
        record().detailed_check() = detailed;
        // Bytes serve as columns here, a full-width character counting as two of either.
        for (const std::string& line : block())
            EXPECT_LE(line.size(), 96u) << detailed << " " << utf8_text({line});
    }
}

TEST_F(BeamCheckTables, DetailedRowsOfItemsWithoutSnow) {
    add_point_load();
    record().detailed_check() = 1;
    Lines lines = block();
    // The header names the moment at the position under the load Md1, after the uniform load that
    // comes before P1.
    EXPECT_TRUE(holds(lines, "            Md中央(kN･cm)      Md1     Qa(N)   Qb(N)  δ(cm)"));
    EXPECT_TRUE(holds(lines, "w ( 長  期 )       331.2      100.0  3640.0  3640.0    0.54  "));
    EXPECT_TRUE(holds(lines, "P1( 長  期 )        91.0       91.0   500.0   500.0    0.10  "));
    // The total row comes from the record's own totals, here 422.24 and 191.0, which the helper
    // keeps equal to the sum of the two rows above.
    EXPECT_TRUE(holds(lines, "計( 長  期 )       422.2      191.0  4140.0  4140.0    0.64  "));
    // A moment of 0 leaves no gap: the shears follow the last moment shown.
    record().load_group(0).m_table(1, 0) = 0.0f;
    // The row of w closes up, and the 3640.0 moves into the place where the 100.0 stood.
    lines = block();
    EXPECT_TRUE(holds(lines, "w ( 長  期 )       331.2  3640.0  3640.0    0.54  "));
    // Without a uniform load the first item is the first concentrated load.
    record().w_added() = 0.0f;
    EXPECT_TRUE(holds(block(), "            Md中央(kN･cm)      Md0     Qa(N)   Qb(N)  δ(cm)"));
}

TEST_F(BeamCheckTables, DetailedTotalAndCombinationRows) {
    record().detailed_check() = 1;
    Lines lines = block();
    // With no other load case in V1, the long-term total is the single total row.
    EXPECT_EQ(lines_starting(lines, "計(").size(), 1u);
    const Lines combinations = lines_starting(lines, "長期");
    // Nine combinations (no short-term snow) and the long-term judgement heading.
    ASSERT_EQ(combinations.size(), 10u);
    // The other eight combinations add or subtract seismic and wind loads along and across the
    // beam. V1 has none of these, so they repeat the long-term figures.
    EXPECT_EQ(combinations[0], "長期" + std::string(15, ' ') + "331.2  3640.0  3640.0    0.54  ");
    EXPECT_EQ(combinations[1], "長期+地震(水)      331.2  3640.0  3640.0    0.54  ");
    EXPECT_EQ(combinations[9], "長期");
    // A case whose shears and deflection are all within 0.0001 has no total row.
    record().q_left(2) = 0.00005f;
    EXPECT_EQ(lines_starting(block(), "計(").size(), 1u);
    record().q_left(2) = 10.0f;
    // The second total row belongs to case 2, the seismic load along the beam; a shear on one side
    // is enough to bring it out.
    EXPECT_EQ(lines_starting(block(), "計(").size(), 2u);
    // Put back so that the snow rows below start from V1's own forces.
    record().q_left(2) = 0.0f;

    // Snow adds one combination: long term with the short-term share. The order is long term with
    // 0.70 snow, then with 1.00, then the eight seismic and wind rows with 0.35. V1 has no snow
    // forces, so the figures stay at 331.2 and 3640.0.
    record().snow_mode() = 1;
    record().snow_share(0) = 0.7f;
    record().snow_share(1) = 1.0f;
    record().snow_share(2) = record().snow_share(3) = 0.35f;
    lines = block();
    // The plus sign in the search text leaves out the judgement heading, which is 長期 alone.
    const Lines with_snow = lines_starting(lines, "長期+");
    ASSERT_EQ(with_snow.size(), 10u);
    EXPECT_EQ(with_snow[0],
              "長期+0.70積雪" + std::string(14, ' ') + "331.2  3640.0  3640.0    0.54  ");
    EXPECT_EQ(with_snow[1].rfind("長期+1.00積雪", 0), 0u);
    EXPECT_EQ(with_snow[2].rfind("長期+0.35積雪+地震(水) ", 0), 0u);
    EXPECT_EQ(with_snow[9].rfind("長期+0.35積雪-風圧(直) ", 0), 0u);
}

TEST_F(BeamCheckTables, DetailedCantileverTotals) {
    record().detailed_check() = 1;
    record().kind() = 272;
    Lines lines = block();
    // A cantilever has no mid-span moment, so its header has one plain Md column.
    EXPECT_TRUE(holds(lines, "               Md(kN･cm)   Qa(N)   Qb(N)  δ(cm)"));
    EXPECT_EQ(lines_starting(lines, "計("),
              Lines{"計( 長  期 )       331.2  3640.0  3640.0    0.54  "});
    // With a count of 2 the total carries two moments, and the second, left at 0, is printed as
    // 0.0. The rows of single loads differ: there a moment of 0 is dropped.
    record().position_count() = 2;
    EXPECT_EQ(lines_starting(block(), "計("),
              Lines{"計( 長  期 )       331.2        0.0  3640.0  3640.0    0.54  "});
}

TEST_F(BeamCheckTables, DetailedSnowHeaderGetsAnEmptyLineOnPaperOnly) {
    // Gives load group 1 its tag and its position; the snow helper relies on both.
    add_point_load();
    add_heavy_snow();
    record().detailed_check() = 1;
    const std::string header = "                    Md中央(kN･cm)      Md1     Qa(N)   Qb(N)  δ(cm)";
    for (int on_paper : {0, 1}) {
        const Lines lines = block(on_paper);
        const auto at = std::find(lines.begin(), lines.end(), header);
        ASSERT_NE(at, lines.end()) << on_paper;
        // Compares two truth values: the line after the header is empty exactly when printing on
        // paper.
        EXPECT_EQ(*(at + 1) == "", on_paper == 1) << on_paper;
    }
}

// Position counts beyond the nine the tables hold are taken as nine; no line grows beyond
// its 200 bytes.
TEST_F(BeamCheckTables, DetailedPositionsBounded) {
    add_point_load();
    add_heavy_snow();
    record().detailed_check() = 1;
    // More than the tables hold, so an unbounded loop over the positions would read past the ends
    // of the moment tables.
    record().position_count() = 12;
    // Ten entries: mid-span at index 0 and the nine positions after it. The moments differ by
    // their index, so the last one that may be shown can be told by its value.
    for (int j = 0; j < 10; ++j) {
        record().m_table(j, 0) = 1000.0f + j;
        record().load_group(0).m_table(j, 0) = 100.0f + j;
        record().load_group(j).tag() = static_cast<int8_t>(j);
    }
    // Turns the long-term snow combination into numbers of some thirty digits, which puts the
    // bound on the line's length to the test.
    record().snow_share(0) = 1e30f;
    const Lines lines = block(1);
    for (const std::string& line : lines) EXPECT_LE(line.size(), 200u);
    const Lines totals = lines_starting(lines, "計( 長  期 )");
    ASSERT_EQ(totals.size(), 1u);
    // 1000 + 9 is the moment at the ninth position: the count is lowered to nine and no further.
    EXPECT_NE(totals[0].find("1009.0"), std::string::npos);
    // The oversized numbers must neither drop a combination nor spoil the start of its row.
    EXPECT_EQ(lines_starting(lines, "長期+").size(), 10u);
}

TEST_F(BeamCheckTables, DetailedJudgementsInTwoLines) {
    set_hardware(0, 1, "HW1", 5.0f, 5.0f, 1.0f, 0);
    set_hardware(1, 1, "HW1", 5.0f, 5.0f, 1.0f, 0);
    record().detailed_check() = 1;
    const Lines lines = block();
    // Looks for the whole line, so the combination rows, which only start with this word, do not
    // match.
    const auto at = std::find(lines.begin(), lines.end(), "長期");
    ASSERT_NE(at, lines.end());
    // The comparison below copies 19 lines from the heading on; fewer would run past the end of
    // the block.
    ASSERT_GE(lines.end() - at, 19);
    // The detailed layout puts the ratio and verdict of bending and shear on a line of their own.
    // The hardware checks of both ends follow the deflection, in the long-term and the short-term
    // half alike, and an empty line parts the halves.
    EXPECT_EQ(Lines(at, at + 19),
              (Lines{"長期", "Mmax/(Z×fb0L)     =  331.24 / (1008.00 ×  1.00)",
                     "                   =  0.32  ＜ 1.0  ＯＫ",
                     "α×Qmax/(Ae×fs0L)= ( 1.50 ×  3640.00) / ( 252.00 ×   70.00)",
                     "                   =  0.30  ＜ 1.0  ＯＫ",
                     "δ×(E/E0)   = 1.080 (cm) = l / 337.1  ＯＫ",
                     "せん断負担金物[左](HW1)  Qa/lQa =  3.640/( 5.00×0.55) =  1.32 ＞ 1.0 ＮＧ",
                     "せん断負担金物[右](HW1)  Qb/lQa =  3.640/( 5.00×0.55) =  1.32 ＞ 1.0 ＮＧ", "",
                     "短期", "Mmax/(Z×fb0S)     =  331.24 / (1008.00 ×  1.82)",
                     "                   =  0.18  ＜ 1.0  ＯＫ",
                     "α×Qmax/(Ae×fs0S)= ( 1.50 ×  3640.00) / ( 252.00 ×  127.26)",
                     "                   =  0.17  ＜ 1.0  ＯＫ", "δ    = 0.540 (cm) = l / 674.2",
                     "せん断負担金物[左](HW1) (Qa/sQa)^n+(T/Ta)^n",
                     "                   = (3.640/(5.00×0.800))^1+(1.000/5.00)^1 = 1.110 ＞ 1.0 ＮＧ",
                     "せん断負担金物[右](HW1) (Qb/sQa)^n+(T/Ta)^n",
                     "                   = (3.640/(5.00×0.800))^1+(1.000/5.00)^1 = 1.110 ＞ 1.0 ＮＧ"}));
}

TEST_F(BeamCheckTables, DetailedBlockWithHeavySnowPrinted) {
    add_point_load();
    // Has to come after the point load, whose group it extends by a seismic force.
    add_heavy_snow();
    // Exponent code 1 squares both terms, and the snow state 2 set above makes the short-term
    // check use the full shear capacity.
    set_hardware(0, 1, "HW1", 5.0f, 5.0f, 1.0f, 1);
    record().detailed_check() = 1;
    // Compares the paper layout as a whole, which also fixes the order of the tables and the empty
    // lines between them.
    EXPECT_TRUE(
        matches_golden(fixture_path("report/beam_check_detailed.txt"), utf8_text(block(1))));
}

}  // namespace
}  // namespace vk_test
