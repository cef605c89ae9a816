// The layout check every window of the programs passes: shown at its size, with each page
// of its page controls chosen in turn, no caption or control is cut off.
#pragma once

#include "platform/form.h"

#include <string>

namespace vk_test {

// Shows the form (without waiting on it, whatever its kind), chooses each page of every page
// control it shows (tab controls stay at their tab), pictures each view to `<picture>[_<page>].png` in the test output folder
// and expects no control cut off (platform::find_cut_offs), naming every one that is. The
// form is hidden again and its pages are as they were.
void expect_whole_layout(platform::Form& form, const std::string& picture);

}  // namespace vk_test
