// The wall-board master editor "壁面材仕様マスタの選択": the wall-board make-ups of the
// seismic diagnosis (base strength and stiffness per metre, reference nail kind and pitch,
// standard skeleton curve) in three sheets, exterior and interior faces of post-and-beam
// construction and platform-frame walls, each a diagnosis list of 200 records and a
// reinforcement list of 300. Shown modally from the skeleton-curve input, it hands the
// chosen row's curve to that form and copies the chosen record into the wall-board entry
// selected in the text input.
#pragma once

#include "diagnosis/master_grid_editor.h"
#include "diagnosis/master_panel.h"
#include "model/construction_records.h"
#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/pages.h"
#include "platform/static_controls.h"

class TKabeS : public platform::Form {
public:
    TKabeS();

    platform::Panel Panel7{this, "Panel7"};
    platform::Button Button16{&Panel7, "Button16", "選択"};
    platform::Button Button1{&Panel7, "Button1", "選択せずに終了"};
    platform::Button Button4{&Panel7, "Button4", "マスタを書き換えずに選択して終了"};
    platform::Button Button2{&Panel7, "Button2", "マスタを書き換えずに終了"};
    platform::Button Button3{&Panel7, "Button3", "マスタの再読み込み"};
    platform::Button Button19{&Panel7, "Button19", "行単位設定"};
    platform::Button Button20{&Panel7, "Button20", "項目単位設定"};
    platform::Button Button21{&Panel7, "Button21", "行単位取得"};
    platform::Button Button22{&Panel7, "Button22", "項目単位取得"};
    platform::Button Button5{&Panel7, "Button5", "１行挿入設定"};
    platform::Button Button24{&Panel7, "Button24", "ｸﾘｱ"};
    platform::Edit Edit108{&Panel7, "Edit108"};
    platform::Edit Edit109{&Panel7, "Edit109", "0"};
    platform::Edit Edit110{&Panel7, "Edit110", "0"};
    platform::ComboBox ComboBox49{&Panel7, "ComboBox49"};
    platform::ComboBox ComboBox50{&Panel7, "ComboBox50"};
    master_panel_texts texts{Panel7};
    // The store routine's label; never shown.
    platform::Label Label2{&Panel7, "Label2"};

    platform::PageControl PageControl1{this, "PageControl1"};
    platform::TabSheet DiagnosisPage{&PageControl1, "DiagnosisPage", "診断専用"};
    platform::TabSheet ReinforcementPage{&PageControl1, "ReinforcementPage", "補強用"};
    platform::PageControl PageControl2{&DiagnosisPage, "PageControl2"};
    platform::TabSheet PostAndBeamSheet{&PageControl2, "PostAndBeamSheet", "在来軸組構法・伝統構法用"};
    platform::TabSheet PlatformFrameSheet{&PageControl2, "PlatformFrameSheet", "枠組壁工法用"};
    platform::PageControl PageControl3{&PostAndBeamSheet, "PageControl3"};
    platform::TabSheet ExteriorSheet{&PageControl3, "ExteriorSheet", "外壁面"};
    platform::TabSheet InteriorSheet{&PageControl3, "InteriorSheet", "内壁面"};
    platform::StringGrid StringGrid9{&ExteriorSheet, "StringGrid9"};
    platform::StringGrid StringGrid1{&InteriorSheet, "StringGrid1"};
    platform::StringGrid StringGrid2{&PlatformFrameSheet, "StringGrid2"};
    platform::PageControl PageControl4{&ReinforcementPage, "PageControl4"};
    platform::TabSheet ReinforcementPostAndBeamSheet{&PageControl4, "ReinforcementPostAndBeamSheet",
                                                     "在来軸組構法・伝統構法用"};
    platform::TabSheet ReinforcementPlatformFrameSheet{&PageControl4, "ReinforcementPlatformFrameSheet",
                                                       "枠組壁工法用"};
    platform::PageControl PageControl5{&ReinforcementPostAndBeamSheet, "PageControl5"};
    platform::TabSheet ReinforcementExteriorSheet{&PageControl5, "ReinforcementExteriorSheet", "外壁面"};
    platform::TabSheet ReinforcementInteriorSheet{&PageControl5, "ReinforcementInteriorSheet", "内壁面"};
    platform::StringGrid StringGrid3{&ReinforcementExteriorSheet, "StringGrid3"};
    platform::StringGrid StringGrid4{&ReinforcementInteriorSheet, "StringGrid4"};
    platform::StringGrid StringGrid5{&ReinforcementPlatformFrameSheet, "StringGrid5"};

    // Loads the masters.
    void FormCreate();
    // Every close stores; the flag of the two commands that keep the files holds only for
    // the store of that close.
    void FormClose();
    // The store: grids into the master tables, then the six files unless the flag is set.
    void Label2Click();
    // Select: the row's curve to the skeleton-curve input; with a wall-board entry
    // selected in the text input, a store and the whole record into that entry; then the
    // close.
    void Button16Click();
    void Button1Click();
    void Button4Click();
    void Button2Click();
    void Button3Click();
    void Button19Click();
    void Button20Click();
    void Button21Click();
    void Button22Click();
    void Button5Click();
    void Button24Click();

    // The diagnosis grid the visible tabs show, and the sheet it belongs to.
    platform::StringGrid& visible_grid();
    int visible_sheet() const;

    master_grid_editor<wall_face_capacity_record> editor;

private:
    void lay_out();
};

extern TKabeS* KabeS;
