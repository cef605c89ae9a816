// Every sheet the member calculators print stays within the page's body, whichever way it
// is printed: the popup of the result memo (every entry, the input check, one entry) and the
// calculators' sections of the allowable-stress report, for as many entries as fill one
// sheet, two or several, the last entry on a sheet just fitting or just not.
#include "tests/app/calculator_print_fixture.h"

#include "input/calculators/foundation_calculator.h"
#include "input/calculators/foundation_page.h"
#include "input/calculators/ground_beam_page.h"
#include "input/calculators/secondary_member_page.h"
#include "input/calculators/sill_page.h"
#include "platform/simulate.h"
#include "results/print_job/print_job_form.h"
#include "tests/input/foundation_examples.h"
#include "tests/support/case_table.h"
#include "tests/support/sheet_checks.h"
#include "tests/support/timber_table.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace vk_test {
namespace {

using platform::PromptKind;

enum class calculator { secondary_members, ground_beams, sills, strip_footings, mat_foundation };

struct calculator_sheets_case {
    const char* name;
    calculator which;
    int accepted;             // entries 0.. that pass
    int rejected;             // entries after them with input errors
    bool every_kind = false;  // secondary members: entry n of kind n, each kind once
};

// The report's boxes of the calculators' sections, under "3.6 基礎の設計".
constexpr int report_calculator_boxes[] = {27, 29, 34, 35, 43};

class CalculatorSheetsTest : public CalculatorPrintTestBase,
                             public ::testing::WithParamInterface<calculator_sheets_case> {
protected:
    void SetUp() override {
        CalculatorPrintTestBase::SetUp();
        set_timber_species(0, "すぎ", 800, 66, 700000);
        vkcom.kiso.kiso_concrete_grade = 1;
        put_entries();
        // The text input shows the entries put into the model.
        Tinp->Label81Click();
    }

    void put_entries() {
        const calculator_sheets_case& c = GetParam();
        if (c.which == calculator::strip_footings || c.which == calculator::mat_foundation) {
            put_foundation_basis();
            put_strip_values();
            put_mat_values();
            vkcom.kiso.kiso_type =
                c.which == calculator::strip_footings ? strip_footing : mat_foundation;
        }
        for (int entry = 0; entry < c.accepted + c.rejected; ++entry)
            put_entry(entry, entry >= c.accepted);
    }

    void put_entry(int entry, bool rejected) {
        switch (GetParam().which) {
            case calculator::secondary_members:
                put_secondary_member(entry, GetParam().every_kind ? entry : purlin_span);
                break;
            case calculator::ground_beams:
                put_ground_beam(entry);
                break;
            case calculator::sills:
                put_sill(entry);
                break;
            case calculator::strip_footings:
                std::snprintf(vkcom.kiso.footing_names[entry],
                              sizeof vkcom.kiso.footing_names[entry], "X%d", entry + 1);
                vkcom.kiso.footing_loads[entry] = 50;
                vkcom.kiso.footing_lengths[entry] = 5;
                break;
            case calculator::mat_foundation:
                vkcom.kiso.mat_panels[entry][0] = 3.64f;
                vkcom.kiso.mat_panels[entry][1] = 4.55f;
                break;
        }
        if (rejected) reject_entry(entry);
    }

    // The entry in use with every value the check lists out of its range: the longest listing.
    void reject_entry(int entry) {
        switch (GetParam().which) {
            case calculator::secondary_members: {
                secondary_member_entry& e = vkcom.secondary_members[entry];
                e.sm_kind = wind_beam;
                const float values[13] = {100, 100, 0, 5000, 1000, 0, 0, 500, 0, 0, 0, 100, 5};
                std::copy(values, values + 13, e.sm_values);
                break;
            }
            case calculator::ground_beams: {
                ground_beam_entry& e = vkcom.ground_beams[entry];
                e.gb_kind = continuous_ground_beam;
                std::fill(e.gb_values, e.gb_values + 6, 5000.0f);
                break;
            }
            case calculator::sills: {
                sill_entry& e = vkcom.sills[entry];
                std::fill(e.sill_values, e.sill_values + sill_value_count, 0.0f);
                e.sill_values[sill_bolt_distance_1] = 20;
                break;
            }
            case calculator::strip_footings:
                vkcom.kiso.footing_loads[entry] = 5000;
                vkcom.kiso.footing_lengths[entry] = 5000;
                break;
            case calculator::mat_foundation:
                vkcom.kiso.mat_panels[entry][0] = 200;
                vkcom.kiso.mat_panels[entry][1] = 0.5f;
                break;
        }
    }

    calculator_frame& frame() {
        switch (GetParam().which) {
            case calculator::secondary_members:
                return Tinp->secondary_member_calculator->frame;
            case calculator::ground_beams:
                return Tinp->ground_beam_calculator->frame;
            case calculator::sills:
                return Tinp->sill_calculator->frame;
            default:
                return Tinp->foundation_calculator->frame;
        }
    }

    // Prints with the popup command over the memo, the tab of `entry` chosen, into a PDF.
    std::string print_from_popup(platform::MenuItem& command, int entry, const std::string& name) {
        open_popup(frame(), entry);
        const std::string pdf = print_to(name, "印刷終了");
        command.click();
        expect_run_ended();
        return pdf;
    }

    // Every entry rejected: the pages print nothing, the input check lists them all.
    bool nothing_accepted() const { return GetParam().accepted == 0; }

    // Prints the calculators' sections of the allowable-stress report alone, as the print job
    // prints them.
    std::string print_report_sections() {
        platform::simulate_click(MainForm->Button31);
        if (insatu == nullptr) return "";
        platform::simulate_click(insatu->Button4);
        for (int box : report_calculator_boxes) platform::simulate_click(*insatu->check_box(box));
        const std::string pdf = file("report.pdf");
        script(PromptKind::print_dialog, "印刷", 1, pdf);
        script(PromptKind::confirm_box, "印刷終了");
        platform::simulate_click(insatu->Button1);
        EXPECT_TRUE(platform::finish_prompt_script().empty());
        return pdf;
    }

    // The faults of the PDF's sheets, none of which is a cover or contents sheet.
    static std::vector<std::string> sheet_faults(const std::string& pdf) {
        std::vector<std::string> faults = faults_of_sheets(
            pdf, pdf_sheet_layouts(pdf), pdf_page_lines(pdf), pdf_line_segments(pdf), 0);
        for (const std::string& fault :
             headings_parted_from_their_body(pdf_page_lines(pdf), printed_heading_lines(), 0))
            faults.push_back(fault);
        return faults;
    }

    void expect_sheets_within_the_body(const std::string& pdf) {
        ASSERT_FALSE(pdf_page_texts(pdf).empty());
        for (const std::string& fault : sheet_faults(pdf)) ADD_FAILURE() << fault;
    }

    // Each entry printed is printed once.
    void expect_every_entry_once(const std::string& pdf, int entries) {
        std::string text;
        for (const std::string& page : pdf_page_texts(pdf, true)) text += page;
        for (int entry = 1; entry <= entries; ++entry) {
            const std::regex number("No\\." + std::to_string(entry) + "([^0-9]|$)");
            const auto found = std::distance(std::sregex_iterator(text.begin(), text.end(), number),
                                             std::sregex_iterator());
            EXPECT_EQ(found, 1) << "No." << entry;
        }
    }
};

CASE_TEST(CalculatorSheetsTest, EveryEntryPrintsWithinTheBody) {
    const calculator_sheets_case& c = GetParam();
    if (nothing_accepted()) {
        open_popup(frame(), 0);
        print_to("all.pdf", "印刷できるデータがありません");
        menu().A_print.click();
        EXPECT_FALSE(exists("all.pdf"));
        return;
    }
    const std::string pdf = print_from_popup(menu().A_print, 0, "all.pdf");
    expect_sheets_within_the_body(pdf);
    // The sills print their rejected entries too, among the accepted ones.
    expect_every_entry_once(pdf, c.accepted + (c.which == calculator::sills ? c.rejected : 0));
}

CASE_TEST(CalculatorSheetsTest, TheInputCheckPrintsWithinTheBody) {
    expect_sheets_within_the_body(print_from_popup(menu().check, 0, "check.pdf"));
}

CASE_TEST(CalculatorSheetsTest, TheLastEntryAlonePrintsWithinTheBody) {
    const calculator_sheets_case& c = GetParam();
    // The foundation calculator prints its entries only under its common sheet.
    if (c.which == calculator::strip_footings || c.which == calculator::mat_foundation ||
        nothing_accepted())
        return;
    expect_sheets_within_the_body(print_from_popup(menu().K_print, c.accepted - 1, "entry.pdf"));
}

CASE_TEST(CalculatorSheetsTest, TheReportsSectionsPrintWithinTheBody) {
    if (nothing_accepted()) return;
    expect_sheets_within_the_body(print_report_sections());
}

const calculator_sheets_case calculator_sheets_cases[] = {
    {"SecondaryMembersOne", calculator::secondary_members, 1, 0},
    {"SecondaryMembersTwo", calculator::secondary_members, 2, 0},
    {"SecondaryMembersThree", calculator::secondary_members, 3, 0},
    {"SecondaryMembersTen", calculator::secondary_members, 10, 0},
    {"SecondaryMembersRejected", calculator::secondary_members, 0, 10},
    {"SecondaryMembersOfEveryKind", calculator::secondary_members, secondary_member_kind_count, 0,
     true},
    {"GroundBeamsOne", calculator::ground_beams, 1, 0},
    {"GroundBeamsThree", calculator::ground_beams, 3, 0},
    {"GroundBeamsTen", calculator::ground_beams, 10, 0},
    {"GroundBeamsRejected", calculator::ground_beams, 0, 10},
    {"SillsThree", calculator::sills, 3, 0},
    {"SillsFour", calculator::sills, 4, 0},
    {"SillsTen", calculator::sills, 10, 0},
    {"SillsRejected", calculator::sills, 0, 10},
    {"SillsAmongRejected", calculator::sills, 1, 9},
    {"StripFootingsOne", calculator::strip_footings, 1, 0},
    {"StripFootingsTwo", calculator::strip_footings, 2, 0},
    {"StripFootingsThree", calculator::strip_footings, 3, 0},
    {"StripFootingsFour", calculator::strip_footings, 4, 0},
    {"StripFootingsTen", calculator::strip_footings, 10, 0},
    {"StripFootingsAmongRejected", calculator::strip_footings, 1, 9},
    {"MatOne", calculator::mat_foundation, 1, 0},
    {"MatThree", calculator::mat_foundation, 3, 0},
    {"MatFour", calculator::mat_foundation, 4, 0},
    {"MatFive", calculator::mat_foundation, 5, 0},
    {"MatTen", calculator::mat_foundation, 10, 0},
    {"MatAmongRejected", calculator::mat_foundation, 1, 9},
};

CASE_TABLE(Calculators, CalculatorSheetsTest, calculator_sheets_cases,
           [](const ::testing::TestParamInfo<calculator_sheets_case>& info) {
               return std::string(info.param.name);
           });

}  // namespace
}  // namespace vk_test
