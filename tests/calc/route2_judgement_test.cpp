// The route-2 judgement table: the route the heights call for, the three judgements of a
// building of two storeys under the settings, nothing logged, and the printed page.
#include "calc/member_design/route2_judgement.h"

#include "app/keisan_form.h"
#include "output/output_context.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "report/member_design/route2_table.h"
#include "tests/calc/drift_model.h"
#include "tests/support/case_table.h"
#include "tests/support/fixture_paths.h"
#include "tests/support/named_cases.h"
#include "tests/support/print_readback.h"
#include "tests/support/report_lines.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using Lines = std::vector<std::string>;

// The caller passes the check label already padded to the width of its cell; the format adds only
// the borders and the symbol, so a label of another width gives a row that matches nothing
// printed.
std::string judgement_row(const char* check, const char* symbol) {
    return platform::format_text("   │ %s│  %s  │", check, symbol);
}

// The trailing blanks belong to the expected text: they fill the cell up to the border that
// judgement_row adds.
const std::string drift_row = "層間変形角の確認                                     ";
const std::string stiffness_row = "剛性率の確認                                         ";
const std::string eccentricity_row = "偏心率の確認                                         ";
const std::string table_header =
    "   │ ルート２判定表                                       │ 判定 │";

// `heights` carries both figures and the words between them, as in "6.00m、最高高さ 8.50m", so the two
// decimals of the print are checked too. A route other than 1 gives the route-2 ending.
std::string route_text(const char* heights, int route) {
    return platform::format_text(
        "  ※本物件は軒高さ　%s であり、%s", heights,
        route == 1 ? "ルート１での計算が可能です" : "ルート２での計算が必要です");
}

// Two storeys with the second design: every wall line at Qi / Pi 0.5 (γ 240) passes its
// drift; the storey ratios X 0.5 and 0.1 give storey 1 Rs 0.33; eccentricity 0.1.
class Route2Judgement : public DriftTest {
protected:
    // The base fixture comes first and the second storey next, because the loop below writes to
    // storey indexes 0 and 1. The tests and route cases then change single values of this
    // building.
    void SetUp() override {
        DriftTest::SetUp();
        add_second_storey();
        vkcom.design_policy.secondary_design_flag = -1;
        vkcom.storey_heights.eaves_height = 6.0f;
        vkcom.storey_heights.maximum_height = 8.5f;
        // The results are entered through in_every_case so that the judgement does not depend on
        // which analysis case happens to be selected when it reads them.
        in_every_case([] {
            for (int s = 0; s < 2; ++s) {
                storey_result_record& r = vkcom.kcal[s];
                enter_storey_forces(s, 12.5f, 25.0f);
                seismic_shear_ratio(r, 1) = 0.5f;
                for (int d = 0; d < 2; ++d) eccentricity_ratio_2(r, d) = 0.1f;
            }
            // Only X is uneven: the mean of 0.5 and 0.1 is 0.3, so storey index 1 gets 0.1 / 0.3 =
            // 0.33 and fails the stiffness check. In Y both storeys have 0.5, which gives 1.0.
            seismic_shear_ratio(vkcom.kcal[0], 0) = 0.5f;
            seismic_shear_ratio(vkcom.kcal[1], 0) = 0.1f;
        });
    }

    // print_route2_judgement takes no target, so the text target has to be selected before the
    // call; the lines are then read back from the current target.
    static Lines judgement_lines() {
        select_text_target(nullptr, 1);
        print_route2_judgement();
        return current_text_target_lines();
    }
};

// The golden file holds the whole page, while the single expectations show at once which judgement
// went wrong. One × between two ○ also shows that a failing check does not spread to the others.
TEST_F(Route2Judgement, TableOfTheBuilding) {
    // Flags left by an earlier judgement do not carry over.
    for (int& flag : route2_judgement_flags) flag = 2;
    // The warning window is emptied first, so that the last expectation speaks only of what this
    // print logged.
    clear_warnings();
    const Lines lines = judgement_lines();
    EXPECT_TRUE(matches_golden(fixture_path("calc/route2_judgement.txt"), utf8_text(lines)));
    // At 6.00 m and 8.50 m the sentence allows route 1, yet the table still follows, because the
    // second design is switched on in SetUp.
    const Lines head = {"4.1 ルート２判定表    ", "    ", "  計算ルート", "    ",
                        route_text("6.00m、最高高さ 8.50m", 1)};
    // This has to be an ASSERT: with fewer lines than `head`, the iterator range below would run
    // past the end.
    ASSERT_GE(lines.size(), head.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + head.size()), head);
    EXPECT_TRUE(holds(lines, table_header));
    EXPECT_TRUE(holds(lines, judgement_row(drift_row.c_str(), "○")));
    EXPECT_TRUE(holds(lines, judgement_row(stiffness_row.c_str(), "×")));
    EXPECT_TRUE(holds(lines, judgement_row(eccentricity_row.c_str(), "○")));
    EXPECT_TRUE(Keisan->RichEdit2.lines().empty());
}

// `change` is a function because the table is built before any fixture exists; it must write to
// vkcom only once SetUp has filled the building. `held` names just the lines the change decides,
// and other lines are not compared.
struct route_case {
    std::string name;
    std::function<void()> change;
    Lines held;
};

// The limits differ in kind: a height equal to its limit still passes, but an eccentricity of
// exactly 0.15 already fails. One storey and one direction at 0.15 are enough to turn the whole
// row to ×.
const route_case route_cases[] = {
    {"HeightsAtTheRouteOneLimits",
     [] {
         // Both heights sit on their limits, 9.0 m and 13.0 m, and route 1 remains. The next two
         // cases exceed one limit each, by 9.01 m and 13.1 m, to show that either alone calls for
         // route 2.
         vkcom.storey_heights.eaves_height = 9.0f;
         vkcom.storey_heights.maximum_height = 13.0f;
     },
     {route_text("9.00m、最高高さ 13.00m", 1)}},
    {"EavesAboveTheLimit",
     [] { vkcom.storey_heights.eaves_height = 9.01f; },
     {route_text("9.01m、最高高さ 8.50m", 2)}},
    {"MaximumHeightAboveTheLimit",
     [] { vkcom.storey_heights.maximum_height = 13.1f; },
     {route_text("6.00m、最高高さ 13.10m", 2)}},
    {"EccentricityAtTheLimit",
     [] { in_every_case([] { eccentricity_ratio_2(vkcom.kcal[1], 1) = 0.15f; }); },
     {judgement_row(eccentricity_row.c_str(), "×")}},
    // In a heavy-snow area the eccentricity of the snow set counts.
    {"HeavySnowArea",
     [] {
         // The ordinary eccentricities stay at the passing 0.1 from SetUp, so the × can come only
         // from the snow set.
         vkcom.general_items.heavy_snow_flag = -1;
         in_every_case([] {
             for (int s = 0; s < 2; ++s)
                 for (int d = 0; d < 2; ++d) eccentricity_ratio_snow(vkcom.kcal[s], d) = 0.1f;
             // A single 0.2 among snow values of 0.1 is the one that fails.
             eccentricity_ratio_snow(vkcom.kcal[0], 0) = 0.2f;
         });
     },
     {judgement_row(eccentricity_row.c_str(), "×")}},
    {"FailingLineDrift",
     [] { in_every_case([] { enter_storey_forces(1, 25.0f, 25.0f); }); },
     {judgement_row(drift_row.c_str(), "×")}},
};

class Route2Settings : public Route2Judgement, public ::testing::WithParamInterface<route_case> {};

CASE_TEST(Route2Settings, LinesOfTheSettings) {
    // The change runs after SetUp, so its values replace those of the building, and before the
    // print that reads them.
    GetParam().change();
    const Lines lines = judgement_lines();
    for (const std::string& line : GetParam().held)
        EXPECT_TRUE(holds(lines, line)) << platform::cp932_to_utf8(line) << "\n"
                                        << utf8_text(lines);
}

CASE_TABLE(Building, Route2Settings, route_cases, case_name());

// Comparing the whole list proves that nothing of the table is left: after the route sentence come
// only two blank lines.
TEST_F(Route2Judgement, WithoutSecondDesignOnlyTheRouteIsWritten) {
    vkcom.design_policy.secondary_design_flag = 0;
    const Lines lines = judgement_lines();
    EXPECT_EQ(lines, (Lines{"4.1 ルート２判定表    ", "    ", "  計算ルート", "    ",
                            route_text("6.00m、最高高さ 8.50m", 1), "    ", "    "}));
}

// The printed lines themselves are dropped here. The heading is looked up with its trailing
// blanks, exactly as it is printed.
TEST_F(Route2Judgement, TheSectionHeadingOpensItsContentsEntry) {
    judgement_lines();
    EXPECT_EQ(contents_entry_opened_by("4.1 ルート２判定表    "), 42);
}

class PrintedRoute2Judgement : public Route2Judgement {
protected:
    // As a member, the answer exists before SetUp runs and outlives the test body, so it covers
    // the whole print.
    PageSetupAnswer answer{1, 0};
};

// The judgement goes to the text target first, print_text_target then puts that text on the page,
// and the PDF is read back only after the document has been ended.
TEST_F(PrintedRoute2Judgement, ThePrintedPage) {
    begin_printed_report();
    print_route2_judgement();
    print_text_target(10, 6);
    end_print_document();
    const std::vector<std::string> pages = pdf_page_texts(output.pdf_file());
    // The page count is asserted because pages[0] is read next.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(holds(pages[0], "ルート２判定表"));
    EXPECT_TRUE(holds(pages[0], "剛性率の確認"));
    // The picture is only checked for having been written; its content is not compared.
    EXPECT_TRUE(pdf_page_to_png(output.pdf_file(), 1,
                                std::string(VK_TEST_OUTPUT_DIR) + "/route2_judgement.png"));
}

}  // namespace
}  // namespace vk_test
