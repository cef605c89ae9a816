// The page "地中梁" of the text input: the ground-beam calculator's ten entries, each a beam
// kind, a bar grade and seven values, with the kind's diagram; the second span and the
// uplift show for the continuous beam only.
#pragma once

#include "input/calculators/calculator_frame.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/static_controls.h"

class TTinp;

class ground_beam_page {
public:
    explicit ground_beam_page(TTinp& form);

    TTinp& form;
    calculator_frame frame;

    platform::RadioGroup CHRadioGroup1{&frame.panel, "CHRadioGroup1", "種類"};
    platform::RadioGroup CHRadioGroup2{&frame.tabs, "CHRadioGroup2", "鉄筋"};
    platform::Label CHLabel1{&frame.tabs, "CHLabel1", "接地圧　　ω (kN/m)"};
    platform::Edit CHEdit1{&frame.tabs, "CHEdit1"};
    platform::Label CHLabel2{&frame.tabs, "CHLabel2", "梁せい　　D (cm)"};
    platform::Edit CHEdit2{&frame.tabs, "CHEdit2"};
    platform::Label CHLabel3{&frame.tabs, "CHLabel3", "かぶり厚　dt (cm)"};
    platform::Edit CHEdit3{&frame.tabs, "CHEdit3"};
    platform::Label CHLabel4{&frame.tabs, "CHLabel4", "スパン　　L1 (m)"};
    platform::Edit CHEdit4{&frame.tabs, "CHEdit4"};
    platform::Label CHLabel5{&frame.tabs, "CHLabel5", "スパン　　L2 (m)"};
    platform::Edit CHEdit5{&frame.tabs, "CHEdit5"};
    platform::Label CHLabel6{&frame.tabs, "CHLabel6", "引き抜き力 VT (kN)"};
    platform::Edit CHEdit6{&frame.tabs, "CHEdit6"};
    platform::Label CHLabel8{&frame.tabs, "CHLabel8", "梁幅　　　b (cm)"};
    platform::Edit CHEdit7{&frame.tabs, "CHEdit7"};
    // Never shown: its handler is the kind's routine.
    platform::Label CHLabel7{&frame.panel, "CHLabel7", "CHLabel7"};

    // The kind's diagram; the second span and the uplift for the continuous beam only.
    void CHLabel7Click();

private:
    void lay_out();
    void store_entry(int entry);
    void load_entry(int entry);

    platform::Edit* edits_[6];
};
