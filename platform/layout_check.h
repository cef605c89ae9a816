// Test support: finds what a window cuts off as it stands now, by the fonts and the style
// the window is drawn with.
#pragma once

#include "platform/control.h"
#include "platform/form.h"

#include <string>
#include <vector>

namespace platform {

// One control the window does not show whole: the names from the form down to it and what
// is cut ("text needs 52x13 of 40x13", "reaches 12 beyond the right of its parent").
struct CutOff {
    std::string control;
    std::string fault;
};

// Every control shown now under `root` (the item buttons of radio groups included) whose
// caption does not fit inside it by its font's metrics, whose radio circle or check box
// is clipped, or that reaches beyond the client area of its parent. Hidden controls and
// the pages not chosen are passed over.
std::vector<CutOff> find_cut_offs(const Control& root);

// What the user cannot reach or read of the form as it stands now: the window (with its
// frame) beyond the screen's work area or too narrow for its caption in the title bar, an
// MDI child beyond its frame's client area, and every control shown that reaches beyond
// the client area of its parent (a control in a scroll box is reached by scrolling).
// Hidden controls and the pages not chosen are passed over.
std::vector<CutOff> find_out_of_reach(const Form& form);

}  // namespace platform
