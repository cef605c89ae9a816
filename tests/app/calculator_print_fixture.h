// The started main window with its text input, for printing a member calculator from the
// popup of its result memo through the main window's print dialog into a PDF read back.
#pragma once

#include "tests/app/main_window_fixture.h"

#include "app/monitor_form.h"
#include "input/calculators/calculator_frame.h"
#include "input/calculators/calculator_prints.h"
#include "input/calculators/ground_beams.h"
#include "input/calculators/secondary_members.h"
#include "input/calculators/sills.h"
#include "output/paged_printing.h"
#include "platform/prompt_script.h"
#include "tests/support/print_readback.h"

#include <algorithm>
#include <optional>
#include <string>

namespace vk_test {

// Entries of the calculators as the tests put them into the model; the species of timber 1
// must be set for the purlins and the sills, the concrete grade for the ground beams.

// A secondary member over a span of 182 cm that passes, a purlin unless another kind is
// asked: eaves kinds overhang 60 cm, rafters slope 4/10.
inline void put_secondary_member(int entry, int kind = purlin_span) {
    secondary_member_entry& e = vkcom.secondary_members[entry];
    e.sm_kind = kind;
    e.sm_species = 1;
    const float overhang = kind == rafter_eaves || kind == purlin_eaves ? 60 : 0;
    const float slope = kind == rafter_span || kind == rafter_eaves ? 4 : 0;
    const float values[13] = {10.5f, 10.5f, overhang, 182, 91, slope, 100, 500, 0, 0, 0, 6, -1};
    std::copy(values, values + 13, e.sm_values);
}

// A simple beam, or with a second span of 0 a continuous beam that the check rejects.
inline void put_ground_beam(int entry, int kind = simple_ground_beam) {
    ground_beam_entry& e = vkcom.ground_beams[entry];
    e.gb_kind = kind;
    e.gb_rebar_grade = 1;
    const float values[6] = {30, 60, 6, 3.64f, 0, 20};
    std::copy(values, values + 6, e.gb_values);
    e.gb_results[0] = 13;
}

// A general-run sill that passes; `l2` 0 makes it an entry with an input error.
inline void put_sill(int entry, float l2 = 80) {
    sill_entry& e = vkcom.sills[entry];
    e.sill_part = sill_general;
    e.sill_species = 1;
    const float values[sill_value_count] = {10, 10.5f, 10.5f, 20, l2};
    std::copy(values, values + sill_value_count, e.sill_values);
}

class CalculatorPrintTestBase : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start();
        // The monitor's first tick, done here, only redraws it.
        Moni->Timer1Timer();
        // The page set-up each print begins with, started as it first offers itself.
        page_setup_.emplace(1, 0, vkcom.plan_split_unit[0], vkcom.plan_split_unit[1]);
    }

    void TearDown() override {
        page_setup_.reset();
        MainWindowTest::TearDown();
    }

    calculator_print_menu& menu() { return *Tinp->calculator_prints; }

    // Opens and closes the popup over the calculator's memo with that tab chosen.
    void open_popup(calculator_frame& frame, int tab) {
        frame.tabs.set_tab_index(tab);
        menu().PopupMenu1.popup_over(frame.memo, 0, 0);
        menu().PopupMenu1.close();
    }

    // The popup over the memo offers the entry of the tab, every entry and the check.
    void expect_popup_offers(calculator_frame& frame, int tab, const std::string& entry_caption,
                             const std::string& check_caption) {
        open_popup(frame, tab);
        EXPECT_EQ(popup_entry_index, tab);
        EXPECT_TRUE(menu().K_print.visible());
        EXPECT_EQ(menu().K_print.caption(), entry_caption);
        EXPECT_EQ(menu().A_print.caption(), "全部印刷");
        EXPECT_EQ(menu().check.caption(), check_caption);
    }

    // Answers the print dialog with the PDF file of that name, then the closing message;
    // gives the file's path.
    std::string print_to(const std::string& name, const std::string& message) {
        const std::string pdf = file(name);
        script(platform::PromptKind::print_dialog, "印刷", 1, pdf);
        script(platform::PromptKind::confirm_box, message);
        return pdf;
    }

    std::string all_text(const std::string& pdf, bool physical_layout = false) {
        std::string text;
        for (const std::string& page : pdf_page_texts(pdf, physical_layout)) text += page;
        return text;
    }

    void expect_run_ended() {
        EXPECT_EQ(report_document_open, 0);
        EXPECT_EQ(report_page_pending, 0);
        EXPECT_EQ(Tinp->caption(), "テキスト入力");
    }

    std::optional<PageSetupAnswer> page_setup_;
};

}  // namespace vk_test
