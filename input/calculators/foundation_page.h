// The page "基礎" of the text input: the foundation calculator's common items (bearing
// capacity, loads, grades), the strip footing's embedment, length, safety factor, cover and
// shape with ten footing lines, or the mat's slab with ten panels, and the button that
// takes the totals from the placed foundation beams.
#pragma once

#include "input/calculators/calculator_frame.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/pages.h"
#include "platform/static_controls.h"

class TTinp;

class foundation_page {
public:
    explicit foundation_page(TTinp& form);

    TTinp& form;
    platform::TabSheet& sheet;
    // Its tabs are the strip footing's lines (KITabControl1).
    calculator_frame frame;

    platform::RadioGroup KIRadioGroup1{&frame.panel, "KIRadioGroup1", "種別"};
    platform::Button Button4{&frame.panel, "Button4", "基礎情報の自動設定"};
    platform::RadioGroup KIRadioGroup2{&sheet, "KIRadioGroup2", "鉄筋"};
    platform::RadioGroup KIRadioGroup3{&sheet, "KIRadioGroup3", "コンクリート"};
    platform::Label KILabel1{&sheet, "KILabel1", "地耐力　　　　　fe (kN/m2)"};
    platform::Edit KIEdit1{&sheet, "KIEdit1"};
    platform::Label KILabel2{&sheet, "KILabel2", "建物総重量　　　Σw (kN)"};
    platform::Edit KIEdit2{&sheet, "KIEdit2"};
    platform::Label KILabel3{&sheet, "KILabel3", "立ち上がり部重量 Ws (kN)"};
    platform::Edit KIEdit3{&sheet, "KIEdit3"};
    // Strip footings.
    platform::Label KILabel11{&sheet, "KILabel11", "布基礎"};
    platform::Label KILabel4{&sheet, "KILabel4", "根入れ　　　　　Df (cm)"};
    platform::Edit KIEdit4{&sheet, "KIEdit4"};
    platform::Label KILabel5{&sheet, "KILabel5", "基礎全長　　　　ΣL (m)"};
    platform::Edit KIEdit5{&sheet, "KIEdit5"};
    platform::Label KILabel7{&sheet, "KILabel7", "安全率　　　　　α"};
    platform::Edit KIEdit7{&sheet, "KIEdit7"};
    platform::Label KILabel6{&sheet, "KILabel6", "かぶり厚　　　　dt (cm)"};
    platform::Edit KIEdit6{&sheet, "KIEdit6"};
    platform::Label KILabel17{&sheet, "KILabel17", "基礎の形状"};
    platform::Label KILabel8{&sheet, "KILabel8", "b (cm)"};
    platform::Edit KIEdit8{&sheet, "KIEdit8"};
    platform::Label KILabel9{&sheet, "KILabel9", "d (cm)"};
    platform::Edit KIEdit9{&sheet, "KIEdit9"};
    platform::Label KILabel10{&sheet, "KILabel10", "D (cm)"};
    platform::Edit KIEdit10{&sheet, "KIEdit10"};
    // Mat foundation.
    platform::Label KILabel18{&sheet, "KILabel18", "べた基礎"};
    platform::Label KILabel12{&sheet, "KILabel12", "基礎版面積　　　A (m2)"};
    platform::Edit KIEdit12{&sheet, "KIEdit12"};
    platform::Label KILabel13{&sheet, "KILabel13", "基礎重量　　　　WF (kN)"};
    platform::Edit KIEdit13{&sheet, "KIEdit13"};
    platform::Label KILabel14{&sheet, "KILabel14", "底版厚　　　　　t (cm)"};
    platform::Edit KIEdit14{&sheet, "KIEdit14"};
    platform::Label KILabel15{&sheet, "KILabel15", "かぶり厚　　　　dt (cm)"};
    platform::Edit KIEdit15{&sheet, "KIEdit15"};
    platform::Label KILabel16{&sheet, "KILabel16", "安全率　　　　　α"};
    platform::Edit KIEdit16{&sheet, "KIEdit16"};
    platform::RadioGroup RadioGroup5{&sheet, "RadioGroup5", "スラブ配筋"};
    // A footing line.
    platform::Label KILabel19{&frame.tabs, "KILabel19", "通り名称"};
    platform::Edit KIEdit17{&frame.tabs, "KIEdit17"};
    platform::Label KILabel20{&frame.tabs, "KILabel20", "合計軸力　W (kN)"};
    platform::Edit KIEdit18{&frame.tabs, "KIEdit18"};
    platform::Label KILabel21{&frame.tabs, "KILabel21", "基礎長さ　L (m)"};
    platform::Edit KIEdit19{&frame.tabs, "KIEdit19"};
    // A slab panel.
    platform::TabControl KITabControl2{&sheet, "KITabControl2"};
    platform::Label KILabel22{&KITabControl2, "KILabel22", "短辺　lx (m)"};
    platform::Edit KIEdit20{&KITabControl2, "KIEdit20"};
    platform::Label KILabel23{&KITabControl2, "KILabel23", "長辺　ly (m)"};
    platform::Edit KIEdit21{&KITabControl2, "KIEdit21"};
    // Never shown: their handlers are the kind's routine, the load and the store.
    platform::Label KILabel26{&frame.panel, "KILabel26", "KILabel26"};
    platform::Label KILabel27{&frame.panel, "KILabel27", "KILabel27"};
    platform::Label KILabel28{&frame.panel, "KILabel28", "KILabel28"};

    // The kind's diagram, and only the inputs of the kind.
    void KILabel26Click();
    // The page from the foundation data, with the footing line and the panel shown.
    void KILabel27Click();
    // The page into the foundation data.
    void KILabel28Click();
    void KITabControl1Changing();
    void KITabControl1Change();
    void KITabControl2Changing();
    void KITabControl2Change();
    // "計算": the page stored, checked and calculated, common sheet first, into the memo.
    void cal_kisoClick();
    // "入力": the inputs uncovered again.
    void nyu_kisoClick();
    // "基礎情報の自動設定": the totals of the placed foundation beams, once confirmed.
    void Button4Click();

private:
    void lay_out();
    int panel_shown() const;

    // The edits of fe, Σw, Ws; of the strip's values; of the mat's values, in field order.
    platform::Edit* const common_edits_[3] = {&KIEdit1, &KIEdit2, &KIEdit3};
    platform::Edit* const strip_edits_[7] = {&KIEdit4, &KIEdit5, &KIEdit7, &KIEdit6, &KIEdit8, &KIEdit9, &KIEdit10};
    platform::Edit* const mat_edits_[5] = {&KIEdit12, &KIEdit13, &KIEdit14, &KIEdit15, &KIEdit16};
};
