// Writing into a text pane of the result window: the pane is hidden while it is filled, so
// that it does not repaint line by line, and becomes the current text target, emptied.
#pragma once

#include "output/text_targets.h"
#include "platform/control.h"

class hidden_while_filled {
public:
    explicit hidden_while_filled(platform::Control& pane) : pane_(pane), shown_(pane.visible()) {
        pane_.hide();
    }
    ~hidden_while_filled() {
        if (shown_) pane_.show();
    }
    hidden_while_filled(const hidden_while_filled&) = delete;
    hidden_while_filled& operator=(const hidden_while_filled&) = delete;

private:
    platform::Control& pane_;
    bool shown_;
};

// Makes the pane the current text target, emptied.
inline void start_text(const platform::Control& pane, int kind) {
    select_text_target(pane.name().c_str(), kind);
    clear_text_target();
}

inline void start_rich_edit(const platform::Control& pane) { start_text(pane, 0); }
