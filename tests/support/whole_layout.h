// The layout checks every window of the programs passes: shown at its size, with each page
// of its page controls chosen in turn, no caption or control is cut off, and nothing lies
// out of the user's reach.
#pragma once

#include "platform/form.h"

#include <string>

namespace vk_test {

// Shows the form (without waiting on it, whatever its kind), chooses each page of every page
// control it shows (tab controls stay at their tab), pictures each view to `<picture>[_<page>].png` in the test output folder
// and expects no control cut off (platform::find_cut_offs), naming every one that is. The
// form is hidden again and its pages are as they were.
void expect_whole_layout(platform::Form& form, const std::string& picture);

// Walks the form's pages as expect_whole_layout does and expects nothing out of the user's
// reach on any of them (platform::find_out_of_reach): the window on the screen with its
// caption whole, every control it shows inside its parent or in a scroll box. The views
// are pictured as expect_whole_layout pictures them.
void expect_within_reach(platform::Form& form, const std::string& picture);

}  // namespace vk_test
