// The first half of a beam check block: the heading naming the beam's level, line, span and
// group, the load lines and load table, the member and notch lines, the section values in
// their two layouts; the legend page; the whole simple block of V1 and its printed page.
#include "tests/report/beam_check_fixture.h"
#include "tests/report/legend_page_checks.h"

#include "model/member_tables.h"
#include "output/paged_printing.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/member_placement.h"
#include "tests/support/print_readback.h"

#include <functional>

namespace vk_test {
namespace {

class BeamCheckBlock : public BeamCheckTest {};

// The fixed label ends in a full-width colon and a full-width space, so a case spells out just the
// part that varies.
const std::string heading_start = "階、通り、位置、ｸﾞﾙｰﾌﾟ番号：　";

TEST_F(BeamCheckBlock, HeadingNamesLevelLineSpanAndGroup) {
    const struct {
        const char* name;
        // Returns the beam to print as well as changing the tables, since some cases print a beam
        // other than V1.
        std::function<checked_beam()> arrange;
        std::string heading;
    } cases[] = {
        {"top storey", [] { return v1(); }, heading_start + "小屋梁  Y2通り　X1-X2　 "},
        {"group 3 of the roof beams",
         [] {
             // The section number becomes the group at the end of the heading: 3 gives RG3 on the
             // roof beams. V1 without a number keeps the separator and a single blank in that
             // place.
             record().section_number() = 3;
             return v1();
         },
         heading_start + "小屋梁  Y2通り　X1-X2　RG3"},
        {"two concrete storeys below, first of three",
         [] {
             // With three storeys and an offset of 2 the level is no longer named as a roof but as
             // 4階梁, and the group takes the storey number as its prefix, 4G2.
             vkcom.kai = 3;
             vkcom.zone_info.storey_number_offset = 2;
             record().section_number() = 2;
             return v1();
         },
         heading_start + "4階梁  Y2通り　X1-X2　4G2"},
        {"penthouse numbered as storey 4 without a penthouse",
         [] {
             // The flag takes the roof name away even though no penthouse exists: the same V1 is
             // now headed 2階梁.
             vkcom.penthouse_as_fourth = 1;
             return v1();
         },
         heading_start + "2階梁  Y2通り　X1-X2　 "},
        {"penthouse roof",
         [] {
             vkcom.penthouse_flag = 1;
             // Takes the next free slot of list 1 and raises that list's count in one step;
             // without the higher count the new beam would lie outside the list.
             beam_record& beam = beam_tables[1][vkcom.hcnt[beam_kind][1]++];
             place(beam, 2, 3, 3, 3);
             // Check numbers start at 1, so 1 leads to record 0. The penthouse beam thus shares
             // V1's record, and the section number set on that record comes out as PG1.
             beam.design.section_check_number = 1;
             // The node index is rebuilt after the beam is placed, so that a lookup by grid
             // position can find it.
             rebuild_node_index();
             record().section_number() = 1;
             // Grid positions count from 0 here: 1 and 2 stand for X2 and Y3, where place() was
             // given 2 and 3.
             return checked_beam{1, 1, 2, 0, 0};
         },
         heading_start + "PH階梁  Y3通り　X2-X3　PG1"},
        {"the bearing wall along the edge names the span",
         [] {
             // The beam itself runs from X1 to X2 on Y1, yet the heading must say X1-X4: the span
             // comes from the wall along that edge, not from the beam's own ends.
             add_beam(1, 1, 2, 1, {1, 0, 10.5f, 24.0f});
             rebuild_node_index();
             return checked_beam{0, 0, 0, 0, 0};
         },
         heading_start + "小屋梁  Y1通り　X1-X4　 "},
        {"a beam along Y",
         [] {
             add_beam(3, 1, 3, 3, {1, 0, 10.5f, 24.0f});
             rebuild_node_index();
             // The fourth value chooses the direction: 1 makes the heading name the X line first
             // and give the span in Y lines.
             return checked_beam{0, 2, 0, 1, 0};
         },
         heading_start + "小屋梁  X3通り　Y1-Y3　 "},
    };
    for (const auto& c : cases) {
        SetUp();
        // The case is arranged while the argument is evaluated, so after SetUp() and before
        // anything prints.
        const Lines lines = block(0, c.arrange());
        ASSERT_FALSE(lines.empty()) << c.name;
        EXPECT_EQ(lines[0], c.heading) << c.name;
    }
}

TEST_F(BeamCheckBlock, NothingWithoutResultsOrOutsideThem) {
    const struct {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"no results", [] { result_lists.beam_check_results.clear(); }},
        {"check index beyond the count", [] { vkcom.beam_check_count = 0; }},
        {"check index beyond the records held",
         [] {
             // The count alone would admit index 0 here while the list is empty, so the printer
             // has to compare the index with the list's size too; otherwise it would read past the
             // end.
             result_lists.beam_check_results.clear();
             vkcom.beam_check_count = 1;
         }},
    };
    for (const auto& c : cases) {
        SetUp();
        c.arrange();
        EXPECT_TRUE(block().empty()) << c.name;
    }
    SetUp();
    checked_beam negative = v1();
    // The record and the count are both valid here, so the negative index by itself must stop the
    // output.
    negative.check_index = -1;
    EXPECT_TRUE(block(0, negative).empty());
}

TEST_F(BeamCheckBlock, UniformAndAddedLoadLines) {
    const struct {
        const char* name;
        std::function<void(beam_check_record&)> arrange;
        Lines expected;  // the lines between the heading and the member line
    } cases[] = {
        {"added uniform load alone", [](beam_check_record&) {},
         {"追加  w =  20.000(N/cm)", "w =  20.000(N/cm) (長期)"}},
        {"added uniform and point load",
         [](beam_check_record& r) { r.p_added() = 150.0f; },
         {"追加  w =  20.000(N/cm),  P1 = 150.000(N)", "w =  20.000(N/cm) (長期)"}},
        {"added point load alone",
         [](beam_check_record& r) {
             // Without an added uniform load both the w entry of the added line and the long-term
             // line disappear.
             r.w_added() = 0.0f;
             r.p_added() = 150.0f;
         },
         {"追加  P1 = 150.000(N)"}},
        {"floor and wall parts of the long-term load",
         [](beam_check_record& r) {
             // The total is the added 20 plus these 30, and the two parts account for the 30: 1.5
             // × 10 + 2 × 7.5.
             r.w_long() = 30.0f;
             r.floor_q2_long() = 1.5f;
             r.floor_b2() = 10.0f;
             r.wall_q_lower() = 2.0f;
             r.wall_h_lower() = 7.5f;
         },
         {"追加  w =  20.000(N/cm)",
          "w = 20.000 +  1.500 ×  10.0 +  2.000 ×   7.5 =  50.000(N/cm) (長期)"}},
        {"snow with its base and one part",
         [](beam_check_record& r) {
             r.snow_mode() = 1;
             // The snow figure already holds the full load: 30 less the part 1 × 10 leaves the
             // base of 20 that is printed first.
             r.w_snow() = 30.0f;
             r.floor_q2_snow() = 1.0f;
             r.floor_b2_snow() = 10.0f;
         },
         {"追加  w =  20.000(N/cm)", "w =  20.000(N/cm) (長期)",
          "w = 20.000 +  1.000 ×  10.0 =  30.000(N/cm) (積雪)"}},
        {"snow of both parts without a base",
         [](beam_check_record& r) {
             r.snow_mode() = 2;
             r.w_snow() = 30.0f;
             r.floor_q2_snow() = 1.0f;
             r.floor_b2_snow() = 10.0f;
             // The parts now make up the whole load, 1 × 10 + 2 × 10 = 30, so no base is printed
             // although the added load is still 20.
             r.floor_q1_snow() = 2.0f;
             r.floor_b1_snow() = 10.0f;
         },
         {"追加  w =  20.000(N/cm)", "w =  20.000(N/cm) (長期)",
          "w =  1.000 ×  10.0 +  2.000 ×  10.0 =  30.000(N/cm) (積雪)"}},
        {"snow without parts",
         [](beam_check_record& r) {
             r.snow_mode() = 1;
             r.w_snow() = 30.0f;
         },
         {"追加  w =  20.000(N/cm)", "w =  20.000(N/cm) (長期)", "w =  30.000(N/cm) (積雪)"}},
        {"snow load of a beam without snow",
         [](beam_check_record& r) { r.w_snow() = 30.0f; },
         {"追加  w =  20.000(N/cm)", "w =  20.000(N/cm) (長期)"}},
    };
    for (const auto& c : cases) {
        SetUp();
        c.arrange(record());
        const Lines lines = block();
        // The two extra lines are the heading and the member line, which the comparisons below
        // read by index.
        ASSERT_GE(lines.size(), c.expected.size() + 2) << c.name;
        EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 1 + static_cast<long>(c.expected.size())),
                  c.expected)
            << c.name;
        // Finding the member line directly after the expected ones proves that no further load
        // line was printed.
        EXPECT_EQ(lines[1 + c.expected.size()], "大　梁　    すぎ   10.5× 24.0 (cm)") << c.name;
    }
}

// A concentrated load P1 and two area loads: only the first area load gets its unit-load
// lines, every load a row of the table.
TEST_F(BeamCheckBlock, LoadTableWithAreaLoads) {
    point_load_block& p1 = record().load_group(1);
    p1.tag() = 1;
    p1.load(0) = 1000.0f;
    // Index 2 is the seismic load along the beam, so the 500 belongs in the column 地震水平.
    p1.load(2) = 500.0f;
    point_load_block& first = record().load_group(2);
    first.tag() = 81;
    // For an area load this holds the area, not a force. The force is the sum of the two end
    // shears, 1500 + 1000 = 2500 N, and the unit load is 2500 / 2.5 = 1000 N/m2. For snow, 300 +
    // 200 = 500 N gives 200 N/m2.
    first.load(0) = 2.5f;
    first.load(1) = 2.5f;
    first.shear_left(0) = 1500.0f;
    first.shear_right(0) = 1000.0f;
    first.shear_left(1) = 300.0f;
    first.shear_right(1) = 200.0f;
    point_load_block& second = record().load_group(3);
    // 200 does not fit into the signed byte and is held as -56, so a negative tag must still be
    // recognised as an area load and get its ww row.
    second.tag() = static_cast<int8_t>(200);
    second.load(0) = 1.0f;
    second.shear_left(0) = 400.0f;
    second.shear_right(0) = 600.0f;
    const Lines without_snow = block();
    const Lines expected_without = {
        "w =  20.000(N/cm) (長期)",
        "ww = (単位荷重) 1000.0(N/m2) × (面積)  2.5000(m2) =  2500.000(N) (長期)",
        "",
        "        (長期) (地震水平) (地震直交) (風圧水平) (風圧直交)(N)",
        "P1 =   1000.00     500.00       0.00       0.00       0.00",
        "ww =   2500.00       0.00       0.00       0.00       0.00",
        "ww =   1000.00       0.00       0.00       0.00       0.00",
        "大　梁　    すぎ   10.5× 24.0 (cm)"};
    ASSERT_GE(without_snow.size(), 10u);
    EXPECT_EQ(Lines(without_snow.begin() + 2, without_snow.begin() + 10), expected_without);

    // The snow shears were in the record from the start; this switch alone brings out the snow
    // line and the snow column. The uniform snow load is still 0, so no snow line for w comes in
    // between.
    record().snow_mode() = 1;
    const Lines with_snow = block();
    const Lines expected_with = {
        "ww = (単位荷重) 1000.0(N/m2) × (面積)  2.5000(m2) =  2500.000(N) (長期)",
        "ww = (単位荷重)  200.0(N/m2) × (面積)  2.5000(m2) =   500.000(N) (積雪)",
        "",
        "        (長期)    (積雪) (地震水平) (地震直交) (風圧水平) (風圧直交)(N)",
        "P1 =   1000.00      0.00     500.00       0.00       0.00       0.00",
        "ww =   2500.00    500.00       0.00       0.00       0.00       0.00",
        "ww =   1000.00      0.00       0.00       0.00       0.00       0.00"};
    ASSERT_GE(with_snow.size(), 10u);
    EXPECT_EQ(Lines(with_snow.begin() + 3, with_snow.begin() + 10), expected_with);
}

TEST_F(BeamCheckBlock, MemberLineByKind) {
    const struct {
        int16_t kind;
        const char* line;  // null: no member line
    } cases[] = {
        {1, "大　梁　    すぎ   10.5× 24.0 (cm)"},
        {2, "小　梁　    すぎ   10.5× 24.0 (cm)"},
        {8, "丸　太　    すぎ   10.5 (cm)"},
        {20, "梁（耐力壁上)　    すぎ   10.5× 24.0 (cm)"},
        {30, "梁（壁上）　    すぎ   10.5× 24.0 (cm)"},
        {272, "片持梁　    すぎ   10.5× 24.0 (cm)"},
        {288, "片持梁　    すぎ   10.5× 24.0 (cm)"},
        {99, nullptr},
    };
    for (const auto& c : cases) {
        // Each round overwrites the one field that differs, so V1 need not be rebuilt.
        record().kind() = c.kind;
        const Lines lines = block();
        ASSERT_GE(lines.size(), 4u);
        if (c.line == nullptr)
            EXPECT_EQ(lines[3].rfind("I   =", 0), 0u) << c.kind;
        else
            EXPECT_EQ(lines[3], c.line) << c.kind;
    }
}

TEST_F(BeamCheckBlock, NotchLineBySide) {
    record().notch_height() = 6.0f;
    record().notch_kind() = 1;
    EXPECT_TRUE(holds(block(), "切り欠き(圧縮側)  6.0 (cm)"));
    record().notch_kind() = 2;
    EXPECT_TRUE(holds(block(), "切り欠き(引張側)  6.0 (cm)"));
    // The notch height is still 6 cm, so the kind alone decides that no notch line appears.
    record().notch_kind() = 3;
    for (const std::string& line : block()) EXPECT_EQ(line.find("切り欠き"), std::string::npos);
}

TEST_F(BeamCheckBlock, SectionValuesOnScreen) {
    const Lines lines = block();
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(Lines(lines.begin() + 4, lines.begin() + 9),
              (Lines{"I   =  12096.00(cm4)       Z   = 1008.00(cm3)      Ae =  252.00(cm2)",
                     "fbL =     10.00(N/mm2)     fsL =    0.70(N/mm2)     E  =    7000(N/mm2)",
                     "fbS =     18.18(N/mm2)     fsS =    1.27(N/mm2)",
                     "fb0L=1.00×fbL =  10.000(N/mm2)  fb0S =1.00×fbS =  18.180(N/mm2)",
                     "fs0L=1.00×fsL =   0.700(N/mm2)  fs0S =1.00×fsS =   1.273(N/mm2)"}));
    // The reduction of 0.5 comes from the design policy set in the fixture: 0.50 × 7000 = 3500.
    EXPECT_EQ(lines[9], "E0  =0.50×E   =    3500(N/mm2)");

    // Under snow the allowable stresses show their snow factors.
    record().snow_state() = 2;
    record().snow_factor(0) = 1.3f;
    record().snow_factor(1) = 0.8f;
    const Lines snow = block();
    ASSERT_GE(snow.size(), 11u);
    EXPECT_EQ(Lines(snow.begin() + 5, snow.begin() + 11),
              (Lines{"fbL =  1.30× 10.00 = 13.00(N/mm2)   fsL =  1.30×  0.70 =  0.91(N/mm2)",
                     "fbS =  0.80× 18.18 = 14.54(N/mm2)   fsS =  0.80×  1.27 =  1.02(N/mm2)",
                     "E   =      7000(N/mm2)",
                     "fb0L= 1.0×fbL =  13.000(N/mm2)  fb0S = 1.0×fbS =  14.544(N/mm2)",
                     "fs0L= 1.0×fsL =   0.910(N/mm2)  fs0S = 1.0×fsS =   1.018(N/mm2)",
                     "E0  =0.50×E   =    3500(N/mm2)"}));
}

TEST_F(BeamCheckBlock, ReductionFactorsShownAboveTheirThreshold) {
    // A factor exactly at the threshold stays hidden; the comparison has to be strict.
    record().z_reduction() = 0.0001f;
    record().ae_reduction() = 0.0001f;
    EXPECT_EQ(block()[4], "I   =  12096.00(cm4)       Z   = 1008.00(cm3)      Ae =  252.00(cm2)");
    record().z_reduction() = 0.00011f;
    record().ae_reduction() = 0.00011f;
    EXPECT_EQ(block()[4],
              "I=12096.00(cm4) Z=1008.00(cm3)[低減係数 0.00011] Ae= 252.00(cm2)[低減係数 0.00011]");
    // The detailed paper layout words the factor differently, with an equals sign inside the
    // brackets.
    record().detailed_check() = 1;
    const Lines paper = block(1);
    EXPECT_TRUE(holds(paper, "Z = 1008.00(cm3)[低減係数= 0.00011]"));
    EXPECT_TRUE(holds(paper, "Ae =  252.00(cm2)[低減係数= 0.00011]"));
}

// The printed detailed block shows one value per line, the same block on screen the compact
// layout; a printed simple block is compact too.
TEST_F(BeamCheckBlock, DetailedBlockOnPaperOneValuePerLine) {
    record().detailed_check() = 1;
    const Lines paper = block(1);
    ASSERT_GE(paper.size(), 16u);
    EXPECT_EQ(Lines(paper.begin() + 3, paper.begin() + 16),
              (Lines{"大　梁　    すぎ   10.5× 24.0 (cm)", "", "I   =  12096.00(cm4)",
                     "Z   =   1008.00(cm3)", "Ae  =    252.00(cm2)",
                     "fbL =     10.00(N/mm2)     fbS =    18.18(N/mm2)",
                     "fsL =      0.70(N/mm2)     fsS =     1.27(N/mm2)", "E   =      7000(N/mm2)", "",
                     "fb0L=1.00×fbL =  10.000(N/mm2)  fb0S =1.00×fbS =  18.180(N/mm2)",
                     "fs0L=1.00×fsL =   0.700(N/mm2)  fs0S =1.00×fsS =   1.273(N/mm2)",
                     "E0  =0.50×E   =    3500(N/mm2)", ""}));
    // The long layout needs both conditions: a detailed record on screen and a simple record on
    // paper each fall back to the compact line.
    EXPECT_EQ(block(0)[4], "I   =  12096.00(cm4)       Z   = 1008.00(cm3)      Ae =  252.00(cm2)");
    record().detailed_check() = 0;
    EXPECT_EQ(block(1)[4], "I   =  12096.00(cm4)       Z   = 1008.00(cm3)      Ae =  252.00(cm2)");
}

TEST_F(BeamCheckBlock, SimpleBlockOfV1) {
    // V1 has no hardware by itself; this brings the hardware checks into the stored text.
    set_hardware(0, 1, "HW1", 5.0f, 5.0f, 1.0f, 0);
    EXPECT_TRUE(matches_golden(fixture_path("report/beam_check_simple.txt"), utf8_text(block())));
}

TEST_F(BeamCheckBlock, SimpleBlockPrinted) {
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    set_hardware(0, 1, "HW1", 5.0f, 5.0f, 1.0f, 0);
    // Fills the rich edit with the block first; the pages are then printed from that text,
    // starting at column 10.
    select_text_target(nullptr, 1);
    print_beam_check_results(v1(), 1);
    print_richedit_pages_106x73(10, 6);
    end_print_document();
    // The PDF is read after the print document has ended, when its pages are complete.
    const std::vector<std::string> pages = pdf_page_texts(output.pdf_file());
    ASSERT_FALSE(pages.empty());
    // The expected texts have no blanks, unlike the block's own lines.
    EXPECT_TRUE(vk_test::holds(pages[0], "小屋梁Y2通り"));
    EXPECT_TRUE(vk_test::holds(pages[0], "δ×(E/E0)=1.080(cm)=l/337.1ＯＫ"));
    EXPECT_TRUE(pdf_page_to_png(output.pdf_file(), 1,
                                std::string(VK_TEST_OUTPUT_DIR) + "/beam_check_simple.png"));
}

TEST_F(BeamCheckBlock, LegendPage) {
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    // Drops what starting the report recorded, so that the recorder holds the legend's output
    // alone.
    output.printer_recorder().clear();
    print_beam_check_legend();
    const Lines lines = current_text_target_lines();
    // The fixed indexes below, up to 34, depend on this count.
    ASSERT_EQ(lines.size(), 35u);
    EXPECT_EQ(lines[0], "梁・桁・胴差断面検定　凡例");
    EXPECT_EQ(Lines(lines.begin() + 1, lines.begin() + 3), (Lines{"", ""}));
    // The formula agrees with V1's value: without a notch, 10.5 × 24^2 / 6 = 1008 cm3.
    const std::string z_line =
        "Z         :   有効断面係数   b × (h - 欠込み高)^2 / 6              (cm3)";
    EXPECT_EQ(lines[7], z_line);
    EXPECT_EQ(lines[29], "δ        :   たわみ" + std::string(48, ' ') + "(cm)");
    EXPECT_EQ(lines[34], "Ta　      :   せん断力負担金物短期許容引張耐力" + std::string(22, ' ') + "(kN)");
    // Compares the printed legend with the lines just read from the text target, while the
    // document is still open.
    expect_printed_legend(output, lines, 68, 7);
    end_print_document();
}

}  // namespace
}  // namespace vk_test
