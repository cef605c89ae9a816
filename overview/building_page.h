// Page 建築物の概要: the building's name, the person and office that made the calculation,
// site, use and scale, the kinds of calculation applied, the program used and the parts
// of the report to print; buttons to the two long texts and to the certificate dialog.
#pragma once

#include "overview/overview_document.h"
#include "overview/page_layout.h"
#include "platform/dialog_items.h"

#include <functional>
#include <memory>
#include <vector>

class CDizezDoc;

class CBuildingPage : public platform::DialogPage {
public:
    CBuildingPage(platform::Control* parent, CDizezDoc& document);

    // The page's values into the record, and the record's values onto the page (without
    // firing the controls' events).
    void store(overview_document& record) const;
    void load(const overview_document& record);

    // The certification choice of 1378-1380: 0-2, or −1 until one is clicked or loaded.
    int certification_choice() const { return certification_choice_; }

    // CheckNameLength: warns when the building name is longer than 63 double-byte
    // characters; the text stays.
    void CheckNameLength();
    // OnOrder82Clicked: the two steel boxes follow 令第82条 (cleared and disabled without it).
    void OnOrder82Clicked();

    // The user changed a value of the page.
    std::function<void()> on_user_change;

    static constexpr int building_name_edit = 1019;

private:
    void user_action(int id);
    void enable_steel_boxes(bool enabled);

    CDizezDoc& document_;
    page_controls controls_;
    int certification_choice_ = -1;
};
