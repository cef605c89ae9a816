// The brace master editor "筋交い（軸組）仕様マスタの選択": the brace make-ups of the
// seismic diagnosis (strength, stiffness and joint reduction per metre, symbol,
// description and standard skeleton curve), a diagnosis list of 200 records and a
// reinforcement list of 300. Shown modally from the skeleton-curve input, it hands the
// chosen row's curve to that form; the project's brace entries take it from there.
#pragma once

#include "diagnosis/master_grid_editor.h"
#include "diagnosis/master_panel.h"
#include "model/construction_records.h"
#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/pages.h"
#include "platform/static_controls.h"

class TsujikaiS : public platform::Form {
public:
    TsujikaiS();

    platform::Panel Panel113{this, "Panel113"};
    platform::Button Button16{&Panel113, "Button16", "選択"};
    platform::Button Button1{&Panel113, "Button1", "選択せずに終了"};
    platform::Button Button4{&Panel113, "Button4", "マスタを書き換えずに選択して終了"};
    platform::Button Button2{&Panel113, "Button2", "マスタを書き換えずに終了"};
    platform::Button Button3{&Panel113, "Button3", "マスタの再読み込み"};
    platform::Button Button26{&Panel113, "Button26", "行単位設定"};
    platform::Button Button25{&Panel113, "Button25", "項目単位設定"};
    platform::Button Button27{&Panel113, "Button27", "行単位取得"};
    platform::Button Button28{&Panel113, "Button28", "項目単位取得"};
    platform::Button Button5{&Panel113, "Button5", "１行挿入設定"};
    platform::Button Button31{&Panel113, "Button31", "ｸﾘｱ"};
    platform::Edit Edit111{&Panel113, "Edit111", "0"};
    platform::Edit Edit112{&Panel113, "Edit112", "0"};
    platform::Edit Edit113{&Panel113, "Edit113", "0"};
    platform::Edit Edit114{&Panel113, "Edit114"};
    platform::Edit Edit115{&Panel113, "Edit115"};
    master_panel_texts texts{Panel113};
    // The store routine's label; never shown.
    platform::Label Label2{&Panel113, "Label2"};

    platform::PageControl PageControl1{this, "PageControl1"};
    platform::TabSheet DiagnosisPage{&PageControl1, "DiagnosisPage", "診断専用"};
    platform::TabSheet ReinforcementPage{&PageControl1, "ReinforcementPage", "補強用"};
    platform::StringGrid StringGrid4{&DiagnosisPage, "StringGrid4"};
    platform::StringGrid StringGrid1{&ReinforcementPage, "StringGrid1"};

    void FormCreate();
    // Every close stores; the flag of the two commands that keep the files holds only for
    // the store of that close.
    void FormClose();
    // The store: grids into the brace master, then both brace files unless the flag is set.
    void Label2Click();
    // A click on a free spot of the top panel stores and leaves the form open.
    void Panel113Click();
    // Select: the row's curve to the skeleton-curve input, then the close.
    void Button16Click();
    void Button1Click();
    void Button4Click();
    void Button2Click();
    void Button3Click();
    void Button26Click();
    void Button25Click();
    void Button27Click();
    void Button28Click();
    void Button5Click();
    void Button31Click();

    master_grid_editor<brace_capacity_record> editor;

private:
    void lay_out();
};

extern TsujikaiS* sujikaiS;
