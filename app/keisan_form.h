// The calculation window: the two run buttons, the printing of the warning log, and the
// two calculation logs on their tabs.
#pragma once

#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/pages.h"
#include "platform/static_controls.h"
#include "platform/text_views.h"

class TKeisan : public platform::Form {
public:
    // The calculation writes to the two logs through `calc_window` while the window exists.
    TKeisan();
    ~TKeisan() override;

    platform::Panel Panel1{this, "Panel1"};
    platform::Button Button1{&Panel1, "Button1", "簡易計算"};
    platform::Button Button2{&Panel1, "Button2", "詳細計算"};
    platform::Button Button4{&Panel1, "Button4", "警告印刷"};
    platform::Panel Panel2{this, "Panel2"};
    platform::PageControl PageControl1{&Panel2, "PageControl1"};
    platform::TabSheet TabSheet1{&PageControl1, "TabSheet1", "計算メッセージ"};
    platform::RichEdit RichEdit1{&TabSheet1, "RichEdit1"};
    platform::TabSheet TabSheet2{&PageControl1, "TabSheet2", "警告メッセージ"};
    platform::RichEdit RichEdit2{&TabSheet2, "RichEdit2"};

    // The simple and the detailed calculation; nothing while a calculation is under way.
    void Button1Click();
    void Button2Click();
    // Prints the warning log after the print dialog.
    void Button4Click();
    // "警告印刷" is offered only while the warning log is shown.
    void PageControl1Change();

private:
    void lay_out_controls();
    void bind_events();
};

extern TKeisan* Keisan;
