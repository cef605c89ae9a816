// The roof editor's small windows and the rules that keep their controls consistent.
#include "roof/roof_dialogs.h"

#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "roof/roof_editor_state.h"

namespace roof {

// Builds five modal windows and keeps their controls consistent while the user works in them. Each
// constructor lays out the controls first and attaches the handlers afterwards, so the layout
// itself must leave enabling and visibility as the handlers would for the starting choices. No
// handler converts entered text to numbers; that is left to whoever reads the controls. Besides
// the controls, the ridge window writes a flag in the shared editor state. The pointers start null
// and must be set before a window is used through them.
Tykeijo* ykeijo = nullptr;
Tmune* mune = nullptr;
Tkjwari* kjwari = nullptr;
TKajyuJ* KajyuJ = nullptr;
Tdchk* dchk = nullptr;

namespace {

void use_dialog_font(platform::Form& form) {
    form.set_font(platform::find_font_face("ＭＳ Ｐゴシック").family, 12);
}

void place_buttons(platform::Button& ok, platform::Button& cancel, int top) {
    ok.set_bounds(40, top, 90, 28);
    cancel.set_bounds(150, top, 90, 28);
    ok.set_modal_result(platform::modal_ok);
    cancel.set_modal_result(platform::modal_cancel);
}

// The joist choice in one row of three, the zone choice in a row of two below it.
void place_joist_and_zone(platform::RadioGroup& joist, platform::RadioGroup& zone, int top) {
    offer_joist_and_zone(joist, zone);
    joist.set_bounds(8, top, 284, 52);
    joist.set_columns(3);
    zone.set_bounds(8, top + 56, 284, 52);
    zone.set_columns(2);
}

}  // namespace

void offer_joist_and_zone(platform::RadioGroup& joist, platform::RadioGroup& zone) {
    // Each item list goes in before its index, because index 0 has to name an item that already
    // exists.
    joist.set_items({"横", "縦", "なし"});
    joist.set_item_index(0);
    zone.set_items({"1　：通常時", "2"});
    zone.set_item_index(0);
}

const std::vector<std::string>& floor_list_items() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The position counts from 0 while the text counts from 1: position 9 reads "10.
    // その他８".
    static const std::vector<std::string> items = {
        " 1. 屋根",     " 2 .床",       " 3. その他１", " 4. その他２",
        " 5. その他３", " 6. その他４", " 7. その他５", " 8. その他６",
        " 9. その他７", "10. その他８", "11. その他９"};
    return items;
}

bool remember_in_history(platform::ComboBox& box) {
    const std::string text = box.text();
    // The comparison is on the exact text, not the number: with "910" in the list, "910.0" is
    // still appended, while a second "910" is not. An empty text is treated like any other.
    for (int k = 0; k < box.item_count(); ++k)
        if (box.item(k) == text) return false;
    box.add_item(text);
    return true;
}

// --- 屋根一括 ---

Tykeijo::Tykeijo() : platform::Form("ykeijo", platform::FormKind::dialog) {
    lay_out_controls();
    on_create = [this] { FormCreate(); };
    CheckBox1.on_click = [this] { CheckBox1Click(); };
    RadioGroup1.on_click = [this] { RadioGroup1Click(); };
    // The zone group shares the shape handler. That handler reads only RadioGroup1, so a click on
    // a zone just applies the visibility of the current shape again.
    RadioGroup4.on_click = [this] { RadioGroup1Click(); };
    CheckBox2.on_click = [this] { CheckBox2Click(); };
    CheckBox3.on_click = [this] { CheckBox2Click(); };
    ComboBox2.on_exit = [this] { ComboBox2Exit(); };
}

void Tykeijo::lay_out_controls() {
    set_caption("屋根一括");
    set_border_style(platform::BorderStyle::dialog);
    set_client_size(300, 536);
    use_dialog_font(*this);
    RadioGroup1.set_bounds(8, 8, 284, 90);
    RadioGroup1.set_items({"寄せ棟", "切り妻", "板状 (L字等,複雑な形もこちら)"});
    RadioGroup1.set_item_index(0);
    GroupBox2.set_bounds(8, 104, 284, 50);
    ComboBox1.set_bounds(10, 20, 200, 22);
    ComboBox1.set_items(floor_list_items());
    GroupBox3.set_bounds(8, 160, 284, 76);
    ComboBox2.set_bounds(10, 20, 120, 22);
    ComboBox2.set_text("0");
    CheckBox3.set_bounds(140, 20, 130, 20);
    CheckBox3.set_checked(true);
    CheckBox2.set_bounds(140, 46, 130, 20);
    GroupBox1.set_bounds(8, 242, 284, 50);
    Edit1.set_bounds(10, 20, 80, 22);
    Edit1.set_enabled(false);
    Label1.set_bounds(96, 24, 40, 16);
    Label1.set_enabled(false);
    GroupBox4.set_bounds(8, 298, 284, 76);
    RadioGroup2.set_bounds(10, 18, 80, 50);
    RadioGroup2.set_items({"X", "Y"});
    RadioGroup2.set_item_index(0);
    // Hidden to match the starting shape, item 0, for which RadioGroup1Click leaves the gable side
    // hidden as well.
    RadioGroup2.hide();
    CheckBox1.set_bounds(100, 20, 170, 20);
    Label2.set_bounds(100, 48, 40, 16);
    Label2.set_enabled(false);
    Edit2.set_bounds(140, 44, 80, 22);
    Edit2.set_enabled(false);
    place_joist_and_zone(RadioGroup3, RadioGroup4, 380);
    place_buttons(Button1, Button2, 496);
}

void Tykeijo::FormCreate() { ComboBox1.set_item_index(0); }

void Tykeijo::CheckBox1Click() {
    Label2.set_enabled(CheckBox1.checked());
    Edit2.set_enabled(CheckBox1.checked());
}

void Tykeijo::RadioGroup1Click() {
    // Everything that depends on the shape is hidden first, so each case only names what it shows
    // and nothing remains from the former shape. RadioGroup2 sits inside GroupBox4 and needs that
    // group shown to be visible. The default case also covers an index of -1, when no shape is
    // chosen.
    RadioGroup2.hide();
    GroupBox4.hide();
    GroupBox3.hide();
    switch (RadioGroup1.item_index()) {
    case 0:  // hip: ridge height and direction
        GroupBox3.show();
        GroupBox4.show();
        break;
    case 1:  // gable: also the gable side
        RadioGroup2.show();
        GroupBox3.show();
        GroupBox4.show();
        break;
    default:  // plate: neither
        break;
    }
    GroupBox2.show();
}

void Tykeijo::CheckBox2Click() {
    // Height and pitch exclude each other: the side not in use is disabled but keeps its text and
    // check mark, so CheckBox2 decides which of the two values counts.
    const bool by_pitch = CheckBox2.checked();
    ComboBox2.set_enabled(!by_pitch);
    CheckBox3.set_enabled(!by_pitch);
    Edit1.set_enabled(by_pitch);
    Label1.set_enabled(by_pitch);
}

void Tykeijo::ComboBox2Exit() { remember_in_history(ComboBox2); }

// --- 棟線の入力 ---

Tmune::Tmune() : platform::Form("mune", platform::FormKind::tool_window) {
    lay_out_controls();
    Button6.on_click = [this] { Button6Click(); };
    Button10.on_click = [this] { Button10Click(); };
}

void Tmune::lay_out_controls() {
    set_caption("棟線の入力");
    set_client_size(220, 300);
    use_dialog_font(*this);
    Panel1.set_bounds(0, 0, 220, 30);
    // Array order is the order on screen: the tops run from 36 in steps of 32, so the eighth
    // button starts at 260 and ends at 288, inside the height of 300. Button6 and Button10 share
    // result 2 and are told apart only by the flag their handlers set.
    struct choice {
        platform::Button& button;
        int result;
    } choices[] = {{Button5, 1}, {Button6, 2}, {Button10, 2}, {Button4, 3},
                   {Button3, 4}, {Button7, 5}, {Button1, 6},  {Button2, 7}};
    int top = 36;
    for (choice& c : choices) {
        c.button.set_bounds(20, top, 180, 28);
        c.button.set_modal_result(c.result);
        top += 32;
    }
}

// Means something only together with result 2: 1 cancels everything, 0 takes back the current
// point. The other buttons leave the flag at its former value.
void Tmune::Button6Click() { editor.ridge_cancel_all = 1; }
void Tmune::Button10Click() { editor.ridge_cancel_all = 0; }

// --- 荷重割付多角形の作成 ---

Tkjwari::Tkjwari() : platform::Form("kjwari", platform::FormKind::dialog) {
    lay_out_controls();
    on_create = [this] { FormCreate(); };
}

void Tkjwari::lay_out_controls() {
    set_caption("荷重割付多角形の作成");
    set_border_style(platform::BorderStyle::dialog);
    set_client_size(300, 196);
    use_dialog_font(*this);
    Label1.set_bounds(8, 12, 80, 16);
    ComboBox1.set_bounds(90, 8, 200, 22);
    ComboBox1.set_items(floor_list_items());
    place_joist_and_zone(RadioGroup1, RadioGroup4, 40);
    place_buttons(Button1, Button2, 156);
}

void Tkjwari::FormCreate() { ComboBox1.set_item_index(0); }

// --- 荷重割自動作成時の条件設定 ---

TKajyuJ::TKajyuJ() : platform::Form("KajyuJ", platform::FormKind::dialog) {
    lay_out_controls();
    CheckBox2.on_click = [this] { CheckBox2Click(); };
}

void TKajyuJ::lay_out_controls() {
    set_caption("荷重割自動作成時の条件設定");
    set_border_style(platform::BorderStyle::dialog);
    set_client_size(620, 340);
    use_dialog_font(*this);
    platform::Label* lines[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7};
    int top = 8;
    for (platform::Label* line : lines) {
        line->set_left(12);
        line->set_top(top);
        top += 20;
    }
    CheckBox4.set_checked(true);
    CheckBox1.set_checked(true);
    // Checked although disabled, so the choice is already on when CheckBox2 enables it. Code that
    // reads CheckBox5 has to look at CheckBox2 too.
    CheckBox5.set_checked(true);
    CheckBox5.set_enabled(false);
    CheckBox3.set_enabled(false);
    CheckBox3.hide();
    // The order on screen differs from the numbering. The hidden CheckBox3 comes last, so it
    // leaves no gap between the visible boxes.
    platform::CheckBox* boxes[] = {&CheckBox4, &CheckBox1, &CheckBox2, &CheckBox5, &CheckBox3};
    top += 8;
    for (platform::CheckBox* box : boxes) {
        box->set_bounds(24, top, 560, 20);
        top += 24;
    }
    Button1.set_bounds(180, 296, 110, 28);
    Button2.set_bounds(330, 296, 110, 28);
    Button1.set_modal_result(platform::modal_ok);
    Button2.set_modal_result(platform::modal_cancel);
}

void TKajyuJ::CheckBox2Click() {
    // 根太ピッチ stays hidden; only its enabling follows.
    CheckBox5.set_enabled(CheckBox2.checked());
    CheckBox3.set_enabled(CheckBox2.checked());
}

// --- 屋根配置入力データのチェック結果 ---

Tdchk::Tdchk() : platform::Form("dchk", platform::FormKind::dialog) {
    lay_out_controls();
    Button1.on_click = [this] { Button1Click(); };
    Button2.on_click = [this] { Button2Click(); };
    // Enter therefore closes the window instead of starting a print.
    set_default_button(&Button2);
}

void Tdchk::lay_out_controls() {
    set_caption("屋根配置入力データのチェック結果");
    set_client_size(640, 480);
    use_dialog_font(*this);
    Panel1.set_align(platform::Align::top);
    Panel1.set_height(36);
    Button1.set_bounds(8, 4, 80, 28);
    Button2.set_bounds(96, 4, 80, 28);
    RichEdit1.set_align(platform::Align::client);
    // A fixed-width face, unlike the proportional one of the other controls, so that text padded
    // with spaces lines up from one message to the next.
    RichEdit1.set_font(platform::find_font_face("ＭＳ ゴシック").family, 12);
    RichEdit1.set_scroll_bars(platform::ScrollBars::vertical);
}

void Tdchk::Button1Click() {
    // Cancelling the print dialog ends quietly; the warning is kept for a print that was started
    // and failed.
    if (!PrintDialog1.execute()) return;
    if (!RichEdit1.print("2x4屋根 チェックメッセージ"))
        platform::show_warning_box("印刷できませんでした", "!!!");
}

void Tdchk::Button2Click() { close(); }

}  // namespace roof
