// The beam-calculation dialog.
#include "input/beam_setting_dialog.h"

#include "input/haichi_dialogs.h"

#include <initializer_list>
#include <string>
#include <vector>

// Fills and arranges the controls of the dialog, resets them to the values of a new setting, and
// shows the notch height only when it applies. Nothing here reads or writes the model: the caller
// works on the controls and acts on the modal result. From creation to destruction the form is
// registered through register_beam_spec_dialog, together with a callback that restores the
// starting values.
TCHari* CHari = nullptr;

namespace {

// Position of "なし" in RadioGroup2. An unchosen group (-1) is not greater than it either, so both
// count as no notch.
constexpr int notch_none = 0;
constexpr int species_count = 12;

// Shared by ComboBox4 and ComboBox6. The leading "0" is the starting value and stands for a factor
// worked out from the notch.
const std::vector<std::string> reduction_factors = {"0",    "0.90", "0.85", "0.80", "0.75",
                                                    "0.65", "0.60", "0.50", "0.35"};

}  // namespace

TCHari::TCHari() : Form("CHari", platform::FormKind::dialog) {
    set_caption("梁の計算指定");
    set_border_style(platform::BorderStyle::dialog_without_close_box);
    set_items();
    // The three results are how the caller tells the buttons apart, so they must stay distinct.
    Button1.set_modal_result(dialog_add);
    Button2.set_modal_result(dialog_delete);
    Button3.set_modal_result(dialog_cancel);
    set_default_button(&Button1);
    RadioGroup2.on_click = [this] { RadioGroup2Click(); };
    // The placement editor hides rows before showing: the notch height follows them.
    on_show = [this] { RadioGroup2Click(); };
    on_activate = [this] { RadioGroup2Click(); };
    // The callback holds a pointer to this form, so the registration must not outlast it;
    // on_destroy withdraws it.
    on_create = [this] { register_beam_spec_dialog(this, [this] { show_first_setting(); }); };
    // Withdraws only its own registration: if another form has registered since, that one stays.
    on_destroy = [this] {
        if (beam_spec_dialog() == this) register_beam_spec_dialog(nullptr);
    };
    lay_out();
}

// The lists are filled before show_first_setting runs, because that selects items by position.
void TCHari::set_items() {
    ComboBox1.set_items({"10.5", "12.0", "13.0", "13.5", "15.0", "17.0"});
    ComboBox2.set_items({"10.5", "12.0", "13.0", "13.5", "15.0", "17.0", "18.0", "21.0", "24.0",
                         "27.0", "30.0", "33.0", "36.0", "39.0", "42.0", "45.0", "51.0", "60.0"});
    // The captions are the numbers 1 to 12, so item index 0 is species 1. Six columns put them in
    // two rows.
    std::vector<std::string> species;
    for (int number = 1; number <= species_count; ++number) species.push_back(std::to_string(number));
    RadioGroup1.set_items(species);
    RadioGroup1.set_columns(species_count / 2);
    RadioGroup2.set_items({"なし", "圧縮側", "引っ張り側"});
    RadioGroup2.set_columns(3);
    ComboBox3.set_items({"1.0", "0.7", "0.8", "0.9"});
    ComboBox4.set_items(reduction_factors);
    ComboBox6.set_items(reduction_factors);
    ComboBox5.set_items({"なし"});
    ComboBox7.set_items({"なし"});
    ComboBox8.set_items({"1", "2"});
    ComboBox9.set_items({"1", "2"});
    show_first_setting();
}

// A setting made new starts without section, species, notch, added loads, reductions or
// joint hardware, and with n = 1: an empty inertia factor would read as 0, a beam without
// stiffness.
void TCHari::show_first_setting() {
    for (platform::ComboBox* size : {&ComboBox1, &ComboBox2}) size->set_text("");
    // -1 leaves no species chosen, so a new setting does not silently take the first.
    RadioGroup1.set_item_index(-1);
    RadioGroup2.set_item_index(notch_none);
    CheckBox1.set_checked(false);
    ComboBox3.set_text("1.0");
    ComboBox4.set_text("0");
    ComboBox6.set_text("0");
    for (platform::Edit* value : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5}) value->set_text("0");
    // These four are drop-down lists without free text, so they start by position: "なし" for the
    // hardware at both ends and "1" for both n.
    for (platform::ComboBox* first : {&ComboBox5, &ComboBox7, &ComboBox8, &ComboBox9}) first->set_item_index(0);
}

void TCHari::lay_out() {
    set_client_size(600, 560);
    Label1.set_bounds(12, 10, 576, 18);
    Label2.set_bounds(12, 39, 80, 16);
    ComboBox1.set_bounds(96, 36, 70, 21);
    Label6.set_bounds(172, 39, 14, 16);
    ComboBox2.set_bounds(188, 36, 70, 21);
    RadioGroup1.set_bounds(12, 60, 360, 68);
    RadioGroup2.set_bounds(12, 130, 300, 54);
    Label3.set_bounds(330, 153, 130, 16);
    Edit1.set_bounds(462, 150, 70, 21);
    Label4.set_bounds(12, 193, 160, 16);
    Edit2.set_bounds(176, 190, 80, 21);
    Label5.set_bounds(270, 193, 160, 16);
    Edit3.set_bounds(434, 190, 80, 21);
    CheckBox1.set_bounds(12, 218, 300, 20);
    Label7.set_bounds(12, 248, 480, 16);
    Label8.set_bounds(12, 268, 200, 16);
    ComboBox3.set_bounds(220, 265, 70, 21);
    Label10.set_bounds(12, 298, 300, 16);
    Label11.set_bounds(12, 318, 380, 16);
    ComboBox4.set_bounds(400, 315, 70, 21);
    Label12.set_bounds(12, 348, 300, 16);
    Label13.set_bounds(12, 368, 380, 16);
    ComboBox6.set_bounds(400, 365, 70, 21);
    // The four controls that follow belong to GroupBox1 and are placed relative to it: top 25 in
    // the group is 398 + 25 = 423 on the form.
    GroupBox1.set_bounds(12, 398, 576, 52);
    Label14.set_bounds(10, 25, 40, 16);
    ComboBox5.set_bounds(52, 22, 220, 21);
    Label15.set_bounds(290, 25, 40, 16);
    ComboBox7.set_bounds(332, 22, 220, 21);
    Label9.set_bounds(12, 463, 170, 16);
    Edit4.set_bounds(186, 460, 60, 21);
    Label17.set_bounds(250, 463, 24, 16);
    Edit5.set_bounds(290, 460, 60, 21);
    Label18.set_bounds(354, 463, 24, 16);
    Label16.set_bounds(12, 493, 170, 16);
    ComboBox8.set_bounds(186, 490, 60, 21);
    ComboBox9.set_bounds(290, 490, 60, 21);
    Button1.set_bounds(260, 524, 100, 28);
    Button2.set_bounds(370, 524, 100, 28);
    Button3.set_bounds(480, 524, 100, 28);
}

// Only visibility changes. The text of Edit1 survives a switch to "なし" and is there again when a
// notch is chosen, so a reader of Edit1 must look at the notch choice too.
void TCHari::RadioGroup2Click() {
    const bool notched = RadioGroup2.visible() && RadioGroup2.item_index() > notch_none;
    Label3.set_visible(notched);
    Edit1.set_visible(notched);
}
