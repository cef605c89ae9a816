// Chapters 3 and 4 of the allowable-stress report as the print-job window prints them: the
// analysis cases of the wall-strength elevations, the column and beam write-ups laid two to
// a page with the groups switched off left out, and the texts of chapter 4 stacked on its
// first page.
#include "results/reports/allowable_stress_report.h"

#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/result_lists.h"
#include "output/paged_printing.h"
#include "output/report_frame.h"
#include "platform/form.h"
#include "results/figures/check_tabs.h"
#include "results/print_job/print_job_form.h"
#include "tests/results/check_page_fixture.h"
#include "tests/results/printed_report_pages.h"
#include "tests/support/foundation_builder.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using vk_test::printed_place;

class MemberChaptersTest : public ::testing::Test {
protected:
    void SetUp() override {
        vk_test::clear_check_pages();
        vk_test::check_building(4, 4, 1);
        platform::create_form(insatu);
    }
    void TearDown() override {
        platform::free_form(insatu);
        vk_test::hold_check_results(0, 0);
        vk_test::clear_check_pages();
        set_report_case_range(0, 5);
        report_document_open = 0;
        report_page_pending = 0;
    }

    void tick(std::initializer_list<int> boxes) {
        for (int number : boxes) insatu->check_box(number)->set_checked(true);
    }

    int print() { return print_allowable_stress_report(*insatu); }

    std::vector<vk_test::printed_page> pages() { return vk_test::printed_pages(output.printer_recorder()); }

    printed_place place_of(const std::string& text) { return vk_test::first_place_of(pages(), text); }

    // The legend pages are laid on a grid of their own: found in the PDF.
    printed_place legend_place(const std::string& title) {
        const std::vector<std::string> texts = vk_test::pdf_page_texts(output.pdf_file());
        for (std::size_t p = 0; p < texts.size(); ++p)
            if (vk_test::holds(texts[p], title) && vk_test::holds(texts[p], "凡例")) return {static_cast<int>(p) + 1, 0};
        return {};
    }

    vk_test::OutputFixture output;
    vk_test::PageSetupAnswer page_setup{1, 0};
};

TEST_F(MemberChaptersTest, WallStrengthElevationsRepeatForTheCasesOfTheChosenDirections) {
    const struct {
        int directions;
        std::vector<int> times_per_case;  // cases without direction, positive, negative
    } cases[] = {
        {0, {1, 1, 1}},
        {2, {0, 1, 1}},
        {1, {1, 0, 0}},
    };
    const char* const headings[] = {"<<<  加力方向未考慮時  >>>", "<<<  正加力時  >>>", "<<<  負加力時  >>>"};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "directions item " << c.directions);
        TearDown();
        output.printer_recorder().clear();
        SetUp();
        tick({5, 22, 53});
        insatu->RadioGroup2.set_item_index(c.directions);
        ASSERT_EQ(print(), 0);
        const std::vector<vk_test::printed_page> printed = pages();
        // Four frames each way: two pages of upper figures per case.
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(vk_test::places_of(printed, headings[k]).size(), 4u * c.times_per_case[k]) << headings[k];
        EXPECT_EQ(vk_test::places_of(printed, "3.  各部の設計").size(), 1u);
        EXPECT_EQ(get_analysis_case(), 0) << "case 0 selected afterwards";
    }
}

TEST_F(MemberChaptersTest, ColumnWriteUpsSharePagesAfterTheLegendAndSwitchedOffGroupsAreLeftOut) {
    for (int x = 0; x < 4; ++x) vk_test::add_column(0, x, 0, x + 1);
    vkcom.c_h[0][3].output_switch = 1;  // the fourth group is not printed
    vk_test::hold_check_results(4, 0);
    result_lists.column_check_results[0].report_skip() = 1;  // a previous run's mark
    tick({5, 25, 47});
    ASSERT_EQ(print(), 0);

    const printed_place legend = legend_place("柱断面検定");
    ASSERT_GT(legend.page, 0);
    const printed_place heading = place_of("3.2.2   柱断面検定結果");
    EXPECT_EQ(heading.page, legend.page + 1);
    EXPECT_EQ(heading.row, 7);
    const struct {
        const char* column;
        int page;
        int row;
    } expected[] = {
        {"Y1-X1", 1, 8},
        {"Y1-X2", 1, 52},
        {"Y1-X3", 2, 8},
    };
    for (const auto& e : expected) {
        const printed_place found = place_of(e.column);
        EXPECT_EQ(found.page - legend.page, e.page) << e.column;
        EXPECT_EQ(found.row, e.row) << e.column;
    }
    EXPECT_EQ(place_of("Y1-X4").page, 0);
    EXPECT_EQ(pages().size(), static_cast<std::size_t>(legend.page + 2));
    const std::vector<column_check_record>& records = result_lists.column_check_results;
    EXPECT_EQ(records[0].report_skip(), 0);
    EXPECT_EQ(records[2].report_skip(), 0);
    EXPECT_EQ(records[3].report_skip(), 1);
    EXPECT_EQ(figure_report_mode, 1) << "the result window clears it when it renders";
}

TEST_F(MemberChaptersTest, NoColumnGroupToPrintLeavesTheSectionOut) {
    vk_test::add_column(0, 0, 0, 1).output_switch = 1;
    vk_test::hold_check_results(1, 0);
    tick({5, 25, 47});
    ASSERT_EQ(print(), 0);
    EXPECT_TRUE(output.nothing_recorded());
}

// Beam write-ups: simple ones two to a page unless one carries more than four loads, a
// detailed one from the top of a page of its own; the first one under the headings, which
// take two rows when "3.3" was not printed before them.
TEST_F(MemberChaptersTest, BeamWriteUpsTakeHalvesOrWholePagesByTheirSizeAndCalculation) {
    struct beam_case {
        bool detailed;
        int loads;
    };
    struct expected_place {
        int page;
        int row;
    };
    const struct {
        const char* name;
        bool ratio_table_before;  // 3.3.2 printed first, with the "3.3" heading
        std::vector<beam_case> beams;
        std::vector<expected_place> places;
    } cases[] = {
        {"three simple", false, {{false, 0}, {false, 0}, {false, 0}}, {{0, 7}, {0, 51}, {1, 6}}},
        {"three simple after 3.3.2", true, {{false, 0}, {false, 0}, {false, 0}}, {{0, 6}, {0, 51}, {1, 6}}},
        {"many loads above", false, {{false, 5}, {false, 0}}, {{0, 7}, {1, 6}}},
        {"many loads below", false, {{false, 0}, {false, 5}}, {{0, 7}, {1, 6}}},
        {"detailed between", false, {{false, 0}, {true, 0}, {false, 0}}, {{0, 7}, {1, 8}, {2, 6}}},
        {"detailed first", false, {{true, 0}, {false, 4}}, {{0, 8}, {1, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        output.printer_recorder().clear();
        SetUp();
        const int count = static_cast<int>(c.beams.size());
        for (int k = 0; k < count; ++k)
            vk_test::add_beam(0, 1, k + 1, 4, k + 1, k + 1, 1).design.calculation_switch =
                c.beams[k].detailed ? 1 : 0;
        vk_test::hold_check_results(0, count);
        for (int k = 0; k < count; ++k) {
            beam_check_record& record = result_lists.beam_check_results[k];
            record.position_count() = static_cast<int16_t>(c.beams[k].loads);
            record.detailed_check() = c.beams[k].detailed ? 0 : 1;  // a previous run's marks
            record.report_skip() = 1;
        }
        tick({5, 26, 49});
        if (c.ratio_table_before) tick({98});
        ASSERT_EQ(print(), 0);
        const printed_place legend = legend_place("梁・桁・胴差断面検定");
        ASSERT_GT(legend.page, 0);
        for (int k = 0; k < count; ++k) {
            const std::string line = "  Y" + std::to_string(k + 1) + "通り";
            const printed_place found = place_of(line);
            EXPECT_EQ(found.page - legend.page - 1, c.places[k].page) << line;
            EXPECT_EQ(found.row, c.places[k].row) << line;
            beam_check_record& record = result_lists.beam_check_results[k];
            EXPECT_EQ(record.detailed_check(), c.beams[k].detailed ? 1 : 0) << line;
            EXPECT_EQ(record.report_skip(), 0) << line;
        }
        EXPECT_EQ(pages().size(), static_cast<std::size_t>(legend.page + 1 + c.places.back().page));
    }
}

// The storey tables of 3.2.1 and 3.3.2: a page each, none after the last storey printed.
TEST_F(MemberChaptersTest, StoreyTablesBreakBetweenTheStoreysPrinted) {
    const struct {
        int structure_kind;
        int boxes[2];
        std::size_t pages;
    } cases[] = {
        {1, {25, 2}, 2},
        {2, {25, 2}, 1},
        {1, {26, 98}, 2},
        {2, {26, 98}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "structure " << c.structure_kind << " box " << c.boxes[1]);
        TearDown();
        output.printer_recorder().clear();
        vk_test::clear_check_pages();
        vk_test::check_building(4, 4, 2, c.structure_kind);
        platform::create_form(insatu);
        tick({5, c.boxes[0], c.boxes[1]});
        ASSERT_EQ(print(), 0);
        EXPECT_EQ(pages().size(), c.pages);
    }
}

TEST_F(MemberChaptersTest, RoofingStartsAPageOfItsOwnAfterATextSection) {
    const struct {
        std::vector<int> boxes;
        const char* text_before;
    } cases[] = {
        {{5, 25, 2, 51}, "3.2.1   柱断面算定表"},
        {{4, 14, 15, 5, 51}, "2.2.1   地震力に対する必要壁長の表"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text_before);
        TearDown();
        output.printer_recorder().clear();
        SetUp();
        vkcom.general_items.roofing_uplift_x = 2000.0f;  // a flat roof's roofing to check
        for (int box : c.boxes) tick({box});
        ASSERT_EQ(print(), 0);
        const printed_place before = place_of(c.text_before);
        ASSERT_GT(before.page, 0);
        const printed_place roofing = place_of("3.7 屋根葺き材等の検討");
        EXPECT_EQ(roofing.page, before.page + 1);
        EXPECT_EQ(roofing.row, 6);
    }
}

// A mat foundation adds the load totals and the divisions of its slab loads to the reaction
// figures and its slab lines to the layout legend; strip footings list their shapes.
TEST_F(MemberChaptersTest, TheFoundationFiguresFollowTheKindOfFoundation) {
    const char* const mat_only[] = {"・床位置", "基礎梁負担荷重図(合計)", "荷重分割図　", "荷重分割図２", "上段:長期基礎反力(kN)"};
    const char* const strip_only[] = {"（）内：基礎形状№", "■基礎形状　単位(mm)"};
    for (int mat : {0, 1}) {
        SCOPED_TRACE(mat != 0 ? "mat" : "strip");
        TearDown();
        output.printer_recorder().clear();
        vk_test::start_foundation_building({3.0, 3.0}, {3.0, 3.0});
        vk_test::place_foundation_beam(0, {1, 1, 3, 1});
        vk_test::place_foundation_beam(0, {1, 3, 3, 3});
        vkcom.design_policy.mat_foundation_flag = mat;
        platform::create_form(insatu);
        tick({5, 29, 120, 112});
        ASSERT_EQ(print(), 0);
        const std::vector<vk_test::printed_page> printed = pages();
        for (const char* text : mat_only) EXPECT_EQ(vk_test::places_of(printed, text).empty(), mat == 0) << text;
        for (const char* text : strip_only) EXPECT_EQ(vk_test::places_of(printed, text).empty(), mat != 0) << text;
        EXPECT_EQ(vk_test::places_of(printed, "3.6   基礎の設計").size(), 1u);
    }
}

// The sill and anchor-bolt checks of every storey on foundation beams are printed once, each
// storey after the first from the top of a new page.
TEST_F(MemberChaptersTest, SillAndAnchorBoltChecksPrintEachStoreyOnce) {
    vk_test::start_foundation_building({3.0, 3.0}, {3.0, 3.0});
    vkcom.kai = 2;
    for (int storey : {0, 1}) vk_test::place_foundation_beam(storey, {1, 1, 3, 1});
    sill_entry& sill = vkcom.sills[0];
    sill.sill_species = 1;
    sill.sill_values[1] = sill.sill_values[2] = 12.0f;  // 12 cm square
    TearDown();
    platform::create_form(insatu);
    tick({5, 28, 50, 154});
    ASSERT_EQ(print(), 0);
    const std::vector<vk_test::printed_page> printed = pages();
    for (const char* heading : {"土台の曲げ応力の検定", "アンカーボルトの引張耐力検定"}) {
        SCOPED_TRACE(heading);
        const std::vector<printed_place> places = vk_test::places_of(printed, heading);
        ASSERT_EQ(places.size(), 2u);
        EXPECT_GT(places[1].page, places[0].page);
        EXPECT_LE(places[1].row, places[0].row) << "from the top of its page";
    }
}

TEST_F(MemberChaptersTest, CalculatorSectionsWithoutEntriesPrintNothing) {
    tick({5, 29, 34, 35, 43});
    ASSERT_EQ(print(), 0);
    EXPECT_TRUE(output.nothing_recorded());
    EXPECT_EQ(report_document_open, 0);
}

// The route-2 chapter stacks its heading, 4.1 and the next section on its first page; any
// later section starts a page of its own.
TEST_F(MemberChaptersTest, TheRouteTwoChapterStacksItsFirstTextsOnOnePage) {
    tick({30, 151, 99, 36});
    ASSERT_EQ(print(), 0);
    const printed_place chapter = place_of("４．   ルート２の計算他");
    const printed_place judgement = place_of("4.1 ルート２判定表");
    const printed_place stiffness = place_of("4.3   剛性率");
    EXPECT_EQ(chapter.row, 6);
    EXPECT_EQ(judgement.page, chapter.page);
    EXPECT_EQ(judgement.row, 8);
    EXPECT_EQ(stiffness.page, chapter.page);
    EXPECT_EQ(stiffness.row, 28);
    EXPECT_GT(pages().size(), static_cast<std::size_t>(chapter.page)) << "4.4 on a later page";
}

}  // namespace
