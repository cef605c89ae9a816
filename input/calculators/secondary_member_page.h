// The page "２次部材" of the text input: the secondary-member calculator's ten entries,
// each a member kind, a species, the snow-factor switch and thirteen values, with the
// kind's diagram and the inputs the kind uses.
#pragma once

#include "input/calculators/calculator_frame.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/static_controls.h"

class TTinp;

class secondary_member_page {
public:
    explicit secondary_member_page(TTinp& form);

    TTinp& form;
    platform::TabSheet& sheet;
    calculator_frame frame;

    platform::RadioGroup B2RadioGroup1{&frame.panel, "B2RadioGroup1", "部材"};
    platform::RadioGroup B2RadioGroup2{&frame.tabs, "B2RadioGroup2", "材種"};
    platform::CheckBox B2CheckBox1{&frame.tabs, "B2CheckBox1", "雪係数を考慮"};
    platform::Label B2Label1{&frame.tabs, "B2Label1", "材幅　　b (cm)"};
    platform::Edit B2Edit1{&frame.tabs, "B2Edit1"};
    platform::Label B2Label2{&frame.tabs, "B2Label2", "材せい　D (cm)"};
    platform::Edit B2Edit2{&frame.tabs, "B2Edit2"};
    platform::Label B2Label3{&frame.tabs, "B2Label3", "軒出　　ｌ (cm)"};
    platform::Edit B2Edit3{&frame.tabs, "B2Edit3"};
    platform::Label B2Label4{&frame.tabs, "B2Label4", "スパン　Ｌ (cm)"};
    platform::Edit B2Edit4{&frame.tabs, "B2Edit4"};
    platform::Label B2Label5{&frame.tabs, "B2Label5", "負担幅　B (cm)"};
    platform::Edit B2Edit5{&frame.tabs, "B2Edit5"};
    platform::Label B2Label6{&frame.tabs, "B2Label6", "勾配"};
    platform::Edit B2Edit6{&frame.tabs, "B2Edit6"};
    platform::Label B2Label14{&frame.tabs, "B2Label14", "/10"};
    platform::Label B2Label7{&frame.tabs, "B2Label7", "ヤング係数の低減率 α (%)"};
    platform::Edit B2Edit7{&frame.tabs, "B2Edit7"};
    platform::Label B2Label8{&frame.tabs, "B2Label8", "固定荷重 wg (N/m2)"};
    platform::Edit B2Edit8{&frame.tabs, "B2Edit8"};
    platform::Label B2Label9{&frame.tabs, "B2Label9", "積載荷重 wl (N/m2)"};
    platform::Edit B2Edit9{&frame.tabs, "B2Edit9"};
    platform::Label B2Label10{&frame.tabs, "B2Label10", "長期組合せ積雪荷重 lWs (N/m2)"};
    platform::Edit B2Edit10{&frame.tabs, "B2Edit10"};
    platform::Label B2Label11{&frame.tabs, "B2Label11", "短期組合せ積雪荷重 sWs (N/m2)"};
    platform::Edit B2Edit11{&frame.tabs, "B2Edit11"};
    platform::Label B2Label12{&frame.tabs, "B2Label12", "風速算定高さ h (m)"};
    platform::Edit B2Edit12{&frame.tabs, "B2Edit12"};
    platform::Label B2Label13{&frame.tabs, "B2Label13", "風力係数 C (-:吹上 +:吹下)"};
    platform::Edit B2Edit13{&frame.tabs, "B2Edit13"};
    // Never shown: its handler is the kind's routine.
    platform::Label B2Label15{&frame.panel, "B2Label15", "B2Label15"};

    // The kind's diagram, and only the inputs the kind uses.
    void B2Label15Click();

private:
    void lay_out();
    void store_entry(int entry);
    void load_entry(int entry);

    platform::Edit* edits_[13];
};
