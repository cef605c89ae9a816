// The overview program started without a document, with its view and pages at hand, and
// the user's typing into the pages' controls.
#pragma once

#include "overview/overview_view.h"
#include "platform/edits.h"
#include "platform/simulate.h"
#include "tests/overview/overview_frame_fixture.h"

#include <string>

namespace vk_test {

class OverviewViewTest : public OverviewFrameTest {
protected:
    void SetUp() override {
        OverviewFrameTest::SetUp();
        ASSERT_TRUE(start());
    }

    CDizezView& view() const { return MainFrame->View; }
    CBuildingPage& building() const { return view().BuildingPage; }
    CLoadsPage& loads() const { return view().LoadsPage; }
    CReferencePagesPage& references() const { return view().ReferencePagesPage; }

    // Shows the page of the tab as the user does.
    void choose_tab(int tab) { platform::simulate_tab_choice(view().Tabs, tab); }

    // The user empties the control (a one-line edit) and types `text` into it.
    static void retype(platform::Control& control, const std::string& text) {
        control.set_focus();
        if (auto* edit = dynamic_cast<platform::Edit*>(&control)) {
            edit->select_all();
            platform::simulate_key(control, 8);
        }
        platform::simulate_typing(control, text);
    }
};

}  // namespace vk_test
