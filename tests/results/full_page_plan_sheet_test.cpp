// Full-page plans on their A4 sheets, read back from the printed PDF: the plan stands under
// its heading as large as the sheet lets it, inside the paper's margin, and a plan too large
// to read on one sheet is split so that none of its texts run into each other.
#include "results/reports/report_run.h"

#include "model/building_model.h"
#include "model/member_tables.h"
#include "model/new_project.h"
#include "output/paged_printing.h"
#include "output/text_targets.h"
#include "output/wall_plan.h"
#include "platform/text.h"
#include "report/load_plans.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"
#include "tests/support/sample_building.h"
#include "tests/support/two_by_three.h"
#include "tests/support/wide_building.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using vk_test::PdfSheetLayout;
using vk_test::PdfTextBox;

// The printer keeps 6 mm of the paper free on every side.
constexpr double margin_points = 6.0 / 25.4 * 72.0;
constexpr const char* heading = "検査用伏図";

struct plan_drawer {
    const char* name;
    std::function<void(int level)> draw;
};

const plan_drawer drawers[] = {
    {"bearing-wall plan", [](int level) { draw_wall_plan_figure(0, 0, 0, level); }},
    {"outline plan", [](int level) { draw_load_plan(0, level, outline_plan); }},
};

class FullPagePlanSheetTest : public testing::Test {
protected:
    void SetUp() override {
        report_document_open = 0;
        report_page_pending = 0;
    }
    void TearDown() override {
        report_document_open = 0;
        report_page_pending = 0;
    }

    // The plans of the levels, each sheet headed by the heading and the storey caption.
    std::vector<PdfSheetLayout> print_plans(const std::vector<int>& levels,
                                            const std::function<void(int level)>& draw) {
        begin_report_block();
        print_full_page_plans(levels, {[](const plan_window& w) {
                                           put_text_line(std::string(heading) + storey_caption(w.level));
                                           put_text_line("");
                                       },
                                       [&](const plan_window& w) { draw(w.level); }});
        EXPECT_EQ(end_report_document(), 0);
        return vk_test::pdf_sheet_layouts(fixture.pdf_file());
    }

    vk_test::OutputFixture fixture;
};

std::optional<double> heading_bottom(const PdfSheetLayout& sheet) {
    for (const PdfTextBox& line : sheet.lines)
        if (vk_test::holds(line.text, heading)) return line.bottom;
    return std::nullopt;
}

TEST_F(FullPagePlanSheetTest, TheSecondSamplesPlansFillTheSheetUnderTheirHeading) {
    reset_model(false);
    set_new_project_defaults();
    vk_test::add_second_sample_building();
    for (const plan_drawer& drawer : drawers) {
        SCOPED_TRACE(drawer.name);
        const std::vector<PdfSheetLayout> sheets = print_plans({1, 0}, drawer.draw);
        ASSERT_EQ(sheets.size(), 2u) << "one sheet a storey";
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            SCOPED_TRACE("sheet " + std::to_string(i + 1));
            const PdfSheetLayout& sheet = sheets[i];
            const std::optional<double> top = heading_bottom(sheet);
            ASSERT_TRUE(top);
            const std::optional<PdfTextBox> plan =
                vk_test::pdf_ink_box_below(fixture.pdf_file(), static_cast<int>(i) + 1, *top);
            ASSERT_TRUE(plan);
            const double room_width = sheet.width - 2 * margin_points;
            const double room_height = sheet.height - margin_points - *top;
            EXPECT_GE(plan->left, margin_points);
            EXPECT_LE(plan->right, sheet.width - margin_points);
            EXPECT_LE(plan->bottom, sheet.height - margin_points);
            EXPECT_TRUE(plan->right - plan->left >= 0.85 * room_width ||
                        plan->bottom - plan->top >= 0.85 * room_height)
                << "plan " << plan->right - plan->left << " x " << plan->bottom - plan->top << " in "
                << room_width << " x " << room_height;
            EXPECT_LE(plan->top - *top, 0.1 * room_height) << "the plan stands under its heading";
        }
    }
}

// Two printed words read as one unless a point of paper lies between them.
bool run_together(const PdfTextBox& a, const PdfTextBox& b) {
    constexpr double gap = 1.0;
    return a.left < b.right + gap && b.left < a.right + gap && a.top < b.bottom + gap &&
           b.top < a.bottom + gap;
}

TEST_F(FullPagePlanSheetTest, AWideBuildingsPlansSplitWhereTheirTextsWouldRunTogether) {
    vk_test::build_wide_building();
    for (const plan_drawer& drawer : drawers) {
        SCOPED_TRACE(drawer.name);
        const std::vector<PdfSheetLayout> sheets = print_plans({2, 1, 0}, drawer.draw);
        ASSERT_GE(sheets.size(), 3u);
        std::set<std::string> words;
        std::vector<std::string> overlaps;
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            const std::vector<PdfTextBox>& boxes = sheets[i].words;
            for (std::size_t a = 0; a < boxes.size(); ++a) {
                words.insert(boxes[a].text);
                for (std::size_t b = a + 1; b < boxes.size(); ++b)
                    if (run_together(boxes[a], boxes[b]))
                        overlaps.push_back("sheet " + std::to_string(i + 1) + ": " + boxes[a].text +
                                           " against " + boxes[b].text);
            }
        }
        EXPECT_EQ(overlaps.size(), 0u) << (overlaps.empty() ? "" : overlaps.front());
        // No grid line is lost between the windows.
        for (int k = 1; k <= 25; ++k) EXPECT_TRUE(words.count("X" + std::to_string(k))) << "X" << k;
        for (int k = 1; k <= 13; ++k) EXPECT_TRUE(words.count("Y" + std::to_string(k))) << "Y" << k;
    }
}

// The wide building's outline plans with every bearing wall labelled 105×120 (no default
// section): a span of 1.82 m is too short for a label to start beside the middle of its
// wall, yet no wall crossing at either node strikes it.
TEST_F(FullPagePlanSheetTest, AWideBuildingsOutlinePlansPrintTheirSectionsClearOfTheWalls) {
    vk_test::build_wide_building();
    for (int storey = 0; storey < 3; ++storey)
        for (int i = 0; i < vkcom.hcnt[bearing_wall_kind][storey]; ++i)
            vk_test::set_design(case_bearing_wall_tables[0][storey][i], {0, 1, 10.5f, 12.0f});
    const std::vector<PdfSheetLayout> sheets = print_plans({2, 1, 0}, drawers[1].draw);
    ASSERT_GE(sheets.size(), 3u);
    const auto sheet_lines = vk_test::pdf_line_segments(fixture.pdf_file());
    ASSERT_EQ(sheet_lines.size(), sheets.size());
    int labels = 0;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const auto& lines = sheet_lines[i];
        for (const PdfTextBox& word : sheets[i].words) {
            const bool label = vk_test::holds(word.text, "105") || vk_test::holds(word.text, "120") || word.text == "×";
            if (!label) continue;
            ++labels;
            for (const vk_test::PdfLineSegment& line : lines)
                EXPECT_FALSE(vk_test::segment_crosses_box(line, word, 0.5))
                    << "sheet " << i + 1 << ": " << platform::cp932_to_utf8(word.text) << " at " << word.left
                    << ", " << word.top;
        }
    }
    EXPECT_GT(labels, 0);
}

}  // namespace
