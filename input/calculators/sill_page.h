// The page "土台" of the text input: the sill calculator's ten entries, each the place of
// the column (general run or corner), a species, the pull-out force, the sill's section and
// the anchor-bolt distances, with the place's diagram.
#pragma once

#include "input/calculators/calculator_frame.h"
#include "input/calculators/sills.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/static_controls.h"

class TTinp;

class sill_page {
public:
    explicit sill_page(TTinp& form);

    TTinp& form;
    calculator_frame frame;

    platform::RadioGroup DORadioGroup1{&frame.panel, "DORadioGroup1", "部所"};
    platform::RadioGroup DORadioGroup2{&frame.tabs, "DORadioGroup2", "材種"};
    platform::Label DOLabel1{&frame.tabs, "DOLabel1", "土台有効幅　b (cm)"};
    platform::Edit DOEdit1{&frame.tabs, "DOEdit1"};
    platform::Label DOLabel2{&frame.tabs, "DOLabel2", "土台有効せい　D (cm)"};
    platform::Edit DOEdit2{&frame.tabs, "DOEdit2"};
    platform::Label DOLabel3{&frame.tabs, "DOLabel3", "引き抜き力　VT (kN)"};
    platform::Edit DOEdit3{&frame.tabs, "DOEdit3"};
    platform::Label DOLabel4{&frame.tabs, "DOLabel4", "アンカーボルト間距離　l1 (cm)"};
    platform::Edit DOEdit4{&frame.tabs, "DOEdit4"};
    platform::Label DOLabel5{&frame.tabs, "DOLabel5", "アンカーボルト間距離　l2 (cm)"};
    platform::Edit DOEdit5{&frame.tabs, "DOEdit5"};
    // Never shown: its handler is the place's routine.
    platform::Label DOLabel6{&frame.panel, "DOLabel6", "DOLabel6"};

    // The place's diagram; the second bolt distance only for the general run.
    void DOLabel6Click();

private:
    void lay_out();
    void store_entry(int entry);
    void load_entry(int entry);

    // The boxes in the order of the entry's values.
    platform::Edit* value_edits_[sill_value_count];
};
