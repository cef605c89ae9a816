// Labels, panels, group boxes and the status bar: controls that show a caption and hold
// other controls.
#pragma once

#include "platform/control.h"

#include <string>

namespace platform {

enum class TextAlignment { left, centre, right };

// A label sizes itself to its caption (auto size) unless told not to.
class Label : public Control {
public:
    Label(Control* parent, const std::string& name, const std::string& caption = "");
    std::string caption() const;
    void set_caption(const std::string& caption);
    void set_alignment(TextAlignment alignment);
    void set_auto_size(bool on);

private:
    void fit_caption();

    bool auto_size_ = true;
};

enum class Bevel { none, raised, lowered };

// A panel's outer bevel doubles as a toggle state (raised off, lowered on) on the
// system's switch panels.
class Panel : public Control {
public:
    Panel(Control* parent, const std::string& name, const std::string& caption = "");
    std::string caption() const;
    void set_caption(const std::string& caption);
    Bevel bevel_outer() const;
    void set_bevel_outer(Bevel bevel);
};

class GroupBox : public Control {
public:
    GroupBox(Control* parent, const std::string& name, const std::string& caption = "");
    std::string caption() const;
    void set_caption(const std::string& caption);
};

// The status bar along the bottom of a window, with one simple panel of text.
class StatusBar : public Control {
public:
    StatusBar(Control* parent, const std::string& name);
    std::string simple_text() const;
    void set_simple_text(const std::string& text);
};

}  // namespace platform
