// The dialog "印刷ページ指定", shown once for every printed document as it begins: the
// number of its first page, how page numbers are printed, and the project's split units
// (how many grid spans of a plan go onto one page window, in X and in Y).
#pragma once

#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/form.h"
#include "platform/static_controls.h"

class TPageSet : public platform::Form {
public:
    TPageSet();

    platform::Label Label1{this, "Label1", "開始ページの数字"};
    platform::Edit Edit1{this, "Edit1", "1"};
    platform::RadioGroup RadioGroup1{this, "RadioGroup1", "ページの印刷"};
    platform::GroupBox GroupBox1{this, "GroupBox1", "伏図等の分割単位"};
    platform::Label Label2{&GroupBox1, "Label2", "X方向"};
    platform::Edit Edit2{&GroupBox1, "Edit2", "0"};
    platform::Label Label3{&GroupBox1, "Label3", "Y方向"};
    platform::Edit Edit3{&GroupBox1, "Edit3", "0"};
    platform::Button Button1{this, "Button1", "印刷開始"};

    void FormCreate();
    // Shows what is in force: the project's split units, and the first page and the
    // numbering as the last 印刷開始 left them (a closing with Esc keeps none of the typing).
    void FormShow();
    // Takes the values into the model: split units below 0 become 0 (no split), the first
    // page is used as typed.
    void Button1Click();
};

extern TPageSet* PageSet;

// The page set-up every printed document begins with: the dialog shown modally. False when
// it is closed without 印刷開始 (Esc), which cancels the document.
bool show_page_settings();
