// Page 参照頁: the page of the calculation report at which each report item is found, and
// the blank lines left after some of them.
#pragma once

#include "overview/overview_document.h"
#include "overview/page_layout.h"
#include "platform/dialog_items.h"

#include <functional>
#include <memory>
#include <vector>

class CReferencePagesPage : public platform::DialogPage {
public:
    explicit CReferencePagesPage(platform::Control* parent);

    void store(overview_document& record) const;
    // Sets the edits without firing their events.
    void load(const overview_document& record);

    // The user changed a value of the page.
    std::function<void()> on_user_change;

    // The edit of reference index 0, the first the user fills.
    static constexpr int first_reference_edit = 1262;
    static constexpr int reference_count = 50;
    static constexpr int blank_line_count = 9;

    // The edits of the reference pages and of the blank lines, in the document's order.
    static const int reference_edits[reference_count];
    static const int blank_line_edits[blank_line_count];

private:
    page_controls controls_;
};
