// Stand-ins for the beam-calculation dialog "梁の計算指定" and the foundation-beam dialog
// "基礎梁の入力": forms with the controls the placement engine fills and reads, to be
// registered in their place and answered through the prompt script.
#pragma once

#include "input/haichi_dialogs.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/form.h"
#include "platform/lists.h"
#include "platform/static_controls.h"

#include <string>

namespace vk_test {

class FoundationBeamStandIn : public platform::Form {
public:
    FoundationBeamStandIn() : Form("KISOG", platform::FormKind::dialog) {
        set_caption("基礎梁の入力");
    }
    platform::Label Label1{this, "Label1"};
    platform::CheckBox CheckBox1{this, "CheckBox1"};
    platform::CheckBox CheckBox2{this, "CheckBox2"};
    platform::CheckBox CheckBox3{this, "CheckBox3"};
    platform::CheckBox CheckBox4{this, "CheckBox4"};
    platform::Edit Edit1{this, "Edit1", "0"};
    platform::Edit Edit2{this, "Edit2", "0"};
    platform::Edit Edit3{this, "Edit3", "0"};
    platform::Edit Edit4{this, "Edit4", "0"};
    platform::Edit Edit5{this, "Edit5", "0"};
    platform::Edit Edit6{this, "Edit6", "0"};
    platform::Edit Edit7{this, "Edit7", "60"};
    platform::Edit Edit8{this, "Edit8", "0"};
    platform::ComboBox ComboBox3{this, "ComboBox3", platform::ComboStyle::drop_down_list};
    platform::ComboBox ComboBox4{this, "ComboBox4", platform::ComboStyle::drop_down_list};
};

class BeamSpecStandIn : public platform::Form {
public:
    BeamSpecStandIn() : Form("CHari", platform::FormKind::dialog) {
        set_caption("梁の計算指定");
        for (int k = 1; k <= 12; ++k) RadioGroup1.add_item(std::to_string(k));
        for (const char* item : {"なし", "圧縮側", "引っ張り側"}) RadioGroup2.add_item(item);
        for (platform::ComboBox* n : {&ComboBox8, &ComboBox9}) n->set_items({"1", "2"});
    }
    platform::Label Label1{this, "Label1"};
    platform::Label Label4{this, "Label4", "追加集中荷重 (N)"};
    platform::Label Label6{this, "Label6", "X"};
    platform::ComboBox ComboBox1{this, "ComboBox1"};
    platform::ComboBox ComboBox2{this, "ComboBox2"};
    platform::ComboBox ComboBox3{this, "ComboBox3"};
    platform::ComboBox ComboBox4{this, "ComboBox4"};
    platform::ComboBox ComboBox5{this, "ComboBox5", platform::ComboStyle::drop_down_list};
    platform::ComboBox ComboBox6{this, "ComboBox6"};
    platform::ComboBox ComboBox7{this, "ComboBox7", platform::ComboStyle::drop_down_list};
    platform::ComboBox ComboBox8{this, "ComboBox8", platform::ComboStyle::drop_down_list};
    platform::ComboBox ComboBox9{this, "ComboBox9", platform::ComboStyle::drop_down_list};
    platform::RadioGroup RadioGroup1{this, "RadioGroup1", "材種"};
    platform::RadioGroup RadioGroup2{this, "RadioGroup2", "切り欠き"};
    platform::Edit Edit1{this, "Edit1"};
    platform::Edit Edit2{this, "Edit2"};
    platform::Edit Edit3{this, "Edit3"};
    platform::Edit Edit4{this, "Edit4"};
    platform::Edit Edit5{this, "Edit5"};
    platform::CheckBox CheckBox1{this, "CheckBox1"};
};

// Sets every control as a user would: 18 x 24 cm, species 5, a notch on the tension side
// 3 cm high, 1200 N and 800 N/m added and passed on as axial forces, inertia factor 0.75,
// Z and Ae factors 0.85 and 0.75, hardware items 3 and 20, n items 1 and 0, pull-out forces
// 5.5 and 6.5 kN.
inline void fill_beam_spec_dialog(BeamSpecStandIn& dialog) {
    dialog.ComboBox1.set_text("18.0");
    dialog.ComboBox2.set_text("24.0");
    dialog.RadioGroup1.set_item_index(4);
    dialog.RadioGroup2.set_item_index(2);
    dialog.Edit1.set_text("3");
    dialog.Edit2.set_text("1200");
    dialog.Edit3.set_text("800");
    dialog.ComboBox3.set_text("0.75");
    dialog.CheckBox1.set_checked(true);
    dialog.ComboBox4.set_text("0.85");
    dialog.ComboBox6.set_text("0.75");
    dialog.ComboBox5.set_item_index(3);
    dialog.ComboBox7.set_item_index(20);
    dialog.ComboBox8.set_item_index(1);
    dialog.ComboBox9.set_item_index(0);
    dialog.Edit4.set_text("5.5");
    dialog.Edit5.set_text("6.5");
}

// Sets every control as a user would: a dummy beam, the first floor divided, its own
// embedment, no sill; rise width 12, point load " 300", line load 4500, rise height 40,
// floor width 15, footing 45, opening at 90, embedment 25; condition item 2, opening item 3.
inline void fill_foundation_beam_dialog(FoundationBeamStandIn& form) {
    form.CheckBox1.set_checked(true);
    form.CheckBox2.set_checked(true);
    form.CheckBox3.set_checked(true);
    form.CheckBox4.set_checked(true);
    const char* texts[] = {"12", " 300", "4500", "40", "15", "45", "90", "25"};
    platform::Edit* edits[] = {&form.Edit1, &form.Edit2, &form.Edit3, &form.Edit4,
                               &form.Edit5, &form.Edit6, &form.Edit7, &form.Edit8};
    for (int k = 0; k < 8; ++k) edits[k]->set_text(texts[k]);
    form.ComboBox3.set_item_index(2);
    form.ComboBox4.set_item_index(3);
}

// Both stand-ins, registered as the dialogs while alive.
struct RegisteredStandIns {
    RegisteredStandIns() {
        register_foundation_beam_dialog(&foundation_beam);
        register_beam_spec_dialog(&beam_spec);
    }
    ~RegisteredStandIns() {
        register_foundation_beam_dialog(nullptr);
        register_beam_spec_dialog(nullptr);
    }
    RegisteredStandIns(const RegisteredStandIns&) = delete;
    RegisteredStandIns& operator=(const RegisteredStandIns&) = delete;

    FoundationBeamStandIn foundation_beam;
    BeamSpecStandIn beam_spec;
};

}  // namespace vk_test
