// Stand-ins for the beam-calculation dialog "梁の計算指定" and the foundation-beam dialog
// "基礎梁の入力": forms with the controls the placement engine fills and reads, to be
// registered in their place and answered through the prompt script.
#pragma once

#include "app/haichi_dialogs.h"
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
