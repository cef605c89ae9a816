// Page 荷重等: snow load, wind pressure and seismic force of §2, the stage taken as the
// ultimate lateral capacity (§8-7), and buttons to the two long texts §1-15 and §9.
#pragma once

#include "overview/overview_document.h"
#include "overview/page_layout.h"
#include "platform/dialog_items.h"

#include <functional>
#include <memory>
#include <vector>

class CDizezDoc;

class CLoadsPage : public platform::DialogPage {
public:
    CLoadsPage(platform::Control* parent, CDizezDoc& document);

    void store(overview_document& record) const;
    // Sets the controls without firing their events.
    void load(const overview_document& record);

    // 1 有, 0 無, 2 表示なし; −1 until a button is clicked or the page is loaded.
    int snow_reduction_choice = -1;

    // The user changed a value of the page.
    std::function<void()> on_user_change;

private:
    void user_action(int id);

    CDizezDoc& document_;
    page_controls controls_;
};
