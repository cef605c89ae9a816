// The dialog "梁の計算指定": the calculation settings of one beam (section, species, notch,
// added loads, reduction factors, the joint hardware at both ends that carries shear). The
// placement editor fills the controls from the beam's setting, shows the dialog and, by the
// button pressed, stores the setting ("追加"), deletes it ("削除") or leaves it ("中止").
#pragma once

#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/static_controls.h"

class TCHari : public platform::Form {
public:
    TCHari();

    platform::Label Label1{this, "Label1"};
    platform::Label Label2{this, "Label2", "寸法 (cm)"};
    platform::ComboBox ComboBox1{this, "ComboBox1"};
    platform::Label Label6{this, "Label6", "X"};
    platform::ComboBox ComboBox2{this, "ComboBox2"};
    platform::RadioGroup RadioGroup1{this, "RadioGroup1", "材種"};
    platform::RadioGroup RadioGroup2{this, "RadioGroup2", "切り欠き"};
    platform::Label Label3{this, "Label3", "切り欠き高さ (cm)"};
    platform::Edit Edit1{this, "Edit1"};
    platform::Label Label4{this, "Label4", "追加集中荷重 (N)"};
    platform::Edit Edit2{this, "Edit2"};
    platform::Label Label5{this, "Label5", "追加等分布荷重 (N/m)"};
    platform::Edit Edit3{this, "Edit3"};
    platform::CheckBox CheckBox1{this, "CheckBox1", "追加荷重を軸力伝達する"};
    platform::Label Label7{this, "Label7",
                           "たわみ計算用　断面２次モーメントの低減( 中間仕口等による欠損用 )"};
    platform::Label Label8{this, "Label8", "( 1.0 = 低減なし )"};
    platform::ComboBox ComboBox3{this, "ComboBox3"};
    platform::Label Label10{this, "Label10", "曲げ計算用　欠損等による Ｚの低減係数　"};
    platform::Label Label11{this, "Label11",
                            "( 0は上の切り欠き条件で計算、数値入力時はその値で計算 )"};
    platform::ComboBox ComboBox4{this, "ComboBox4"};
    platform::Label Label12{this, "Label12", "せん断計算用　欠損等による Ａｅの低減係数"};
    platform::Label Label13{this, "Label13",
                            "( 0は上の切り欠き条件で計算、数値入力時はその値で計算 )"};
    platform::ComboBox ComboBox6{this, "ComboBox6"};
    platform::GroupBox GroupBox1{this, "GroupBox1", "接合金物によるせん断力の負担"};
    platform::Label Label14{&GroupBox1, "Label14", "左端"};
    platform::ComboBox ComboBox5{&GroupBox1, "ComboBox5", platform::ComboStyle::drop_down_list};
    platform::Label Label15{&GroupBox1, "Label15", "右端"};
    platform::ComboBox ComboBox7{&GroupBox1, "ComboBox7", platform::ComboStyle::drop_down_list};
    platform::Label Label9{this, "Label9", "同時考慮する引き抜き力"};
    platform::Edit Edit4{this, "Edit4"};
    platform::Label Label17{this, "Label17", "kN"};
    platform::Edit Edit5{this, "Edit5"};
    platform::Label Label18{this, "Label18", "kN"};
    platform::Label Label16{this, "Label16", "接合形式による n"};
    platform::ComboBox ComboBox8{this, "ComboBox8", platform::ComboStyle::drop_down_list};
    platform::ComboBox ComboBox9{this, "ComboBox9", platform::ComboStyle::drop_down_list};
    platform::Button Button1{this, "Button1", "追加"};
    platform::Button Button2{this, "Button2", "削除"};
    platform::Button Button3{this, "Button3", "中止"};

    // The notch height is asked only while a notch is offered and chosen.
    void RadioGroup2Click();

private:
    void set_items();
    // The values a new setting starts from.
    void show_first_setting();
    void lay_out();
};

extern TCHari* CHari;
