// The report frame's case range and the heading that opens an analysis case's block, on
// screen and on a printed page that is nearly full.
#include "output/report_frame.h"

#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/new_project.h"
#include "output/output_context.h"
#include "output/paged_printing.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"
#include "tests/support/output_fixture.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vk_test {
namespace {

using Lines = std::vector<std::string>;

// Base of the suites below. The case range and the selected case live outside the fixture, so a
// value set by one test would carry over into the next.
class ReportFrame : public ::testing::Test {
protected:
    void SetUp() override {
        reset_model(false);
        set_new_project_defaults();
        select_analysis_case(0);
    }
    void TearDown() override {
        // EveryCaseAtStartAndTheRangeAsSet expects 0 and 5 before it sets anything, and then
        // leaves the range at 1 to 5. Putting the range back here keeps that check independent of
        // the order in which tests run.
        set_report_case_range(0, 5);
        select_analysis_case(0);
    }

    OutputFixture output;
};

TEST_F(ReportFrame, EveryCaseAtStartAndTheRangeAsSet) {
    EXPECT_EQ(report_case_first, 0);
    EXPECT_EQ(report_case_end, 5);
    EXPECT_EQ(set_report_case_range(1, 5), 0);
    EXPECT_EQ(report_case_first, 1);
    EXPECT_EQ(report_case_end, 5);
}

struct heading_case {
    std::string name;
    int analysis_case;
    int mode;
    std::string heading;
    int case_after;  // the case selected before the call is 4
};

// The mode works as two switches: odd modes give the short heading, and modes 2 and 3 leave the
// selected case alone. Case 2 in mode 0 names both directions and becomes the selected case; in
// mode 3 it gives only the short text and case 4 stays selected.
const heading_case heading_cases[] = {
    {"FullHeadingSelectingTheCase", 2, 0, "<<<  Ｘ方向正加力・Ｙ方向負加力時  >>>", 2},
    {"ShortHeadingSelectingTheCase", 1, 1, "<<<  正加力時  >>>", 1},
    {"FullHeadingKeepingTheCase", 0, 2, "<<<  加力方向未考慮時  >>>", 4},
    {"ShortHeadingKeepingTheCase", 2, 3, "<<<  正加力時  >>>", 4},
    {"NegativeLoading", 3, 3, "<<<  負加力時  >>>", 4},
};

class CaseHeadings : public ReportFrame, public ::testing::WithParamInterface<heading_case> {};

CASE_TEST(CaseHeadings, HeadingAndSelectedCase) {
    const heading_case& c = GetParam();
    // Case 4 appears in no row as the requested case and differs from the 0 chosen in SetUp, so a
    // kept selection can't be mistaken for a new one.
    select_analysis_case(4);
    select_text_target(nullptr, 1);
    EXPECT_EQ(print_loading_case_heading(c.analysis_case, c.mode), 0);
    EXPECT_EQ(current_text_target_lines(), Lines{c.heading});
    EXPECT_EQ(get_analysis_case(), c.case_after);
}

CASE_TABLE(Frame, CaseHeadings, heading_cases, case_name());

// The heading at the foot heads nothing yet: it goes along to the next sheet.
TEST_F(ReportFrame, AFullPrintedPageBreaksBeforeTheHeadingsThatHeadNothingYet) {
    PageSetupAnswer answer{1, 0};
    begin_printed_report();
    set_line_count(69);
    print_loading_case_heading(1, 3);
    // The count is 70 before the second heading and 8 after it, so the break comes inside that
    // call. The first heading, written at 69, has no line below it yet and moves along.
    set_line_count(70);
    print_loading_case_heading(3, 3);
    EXPECT_EQ(current_text_target_lines(),
              (Lines{"\f", "<<<  正加力時  >>>", "<<<  負加力時  >>>"}));
    // A new sheet starts at count 6, as the line writer's tests show too, and the two headings
    // make 6 + 2 = 8.
    EXPECT_EQ(output_ctx.line_counter, 8);
    end_print_document();
}

struct frame_label_case {
    std::string name;
    int analysis_case;
    int mode;
    std::string label;
    int case_after;  // the case selected before the call is 4
};

// The modes act as for the headings. A case outside 0 to 4 gives an empty label and isn't
// selected, even in mode 0, which would otherwise select it.
const frame_label_case label_cases[] = {
    {"FullLabelSelectingTheCase", 2, 0, "(Ｘ方向正加力・Ｙ方向負加力時)", 2},
    {"ShortLabelKeepingTheCase", 2, 3, "(正加力時)", 4},
    {"ShortLabelSelectingTheCase", 3, 1, "(負加力時)", 3},
    {"CaseWithoutLoadingDirection", 0, 2, "(加力方向未考慮時)", 4},
    {"CaseBeyondTheFive", 7, 0, "", 4},
    {"NegativeCase", -1, 0, "", 4},
};

class CaseLabels : public ReportFrame, public ::testing::WithParamInterface<frame_label_case> {};

CASE_TEST(CaseLabels, LabelAndSelectedCase) {
    const frame_label_case& c = GetParam();
    select_analysis_case(4);
    EXPECT_EQ(get_loading_case_label(c.analysis_case, c.mode), c.label);
    EXPECT_EQ(get_analysis_case(), c.case_after);
}

CASE_TABLE(Frame, CaseLabels, label_cases, case_name());

struct storey_label_case {
    std::string name;
    int storey;
    int concrete_storeys;
    int penthouse;
    int penthouse_as_fourth;
    std::string label;
};

// The number is the index plus one plus the concrete storeys below: index 1 over one concrete
// storey gives 1 + 1 + 1 = 3. The penthouse storey reads PH unless it is numbered as the fourth.
const storey_label_case storey_label_cases[] = {
    {"FirstStorey", 0, 0, 0, 0, "1"},
    {"AboveOneConcreteStorey", 1, 1, 0, 0, "3"},
    {"Penthouse", 2, 0, 1, 0, "PH"},
    {"PenthouseNumberedAsFourth", 2, 1, 1, 1, "4"},
    {"TopStoreyWithoutPenthouse", 2, 0, 0, 0, "3"},
};

class ReportStoreyLabels : public ReportFrame,
                     public ::testing::WithParamInterface<storey_label_case> {};

// A two-storey building: index 2 is the penthouse storey when there is one.
CASE_TEST(ReportStoreyLabels, NumberOrPenthouse) {
    const storey_label_case& c = GetParam();
    vkcom.kai = 2;
    vkcom.zone_info.storey_number_offset = c.concrete_storeys;
    vkcom.penthouse_flag = c.penthouse;
    vkcom.penthouse_as_fourth = c.penthouse_as_fourth;
    EXPECT_EQ(report_storey_label(c.storey), c.label);
}

CASE_TABLE(Frame, ReportStoreyLabels, storey_label_cases, case_name());

}  // namespace
}  // namespace vk_test
