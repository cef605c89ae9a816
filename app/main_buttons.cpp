// The main window's buttons of the working windows, its pop-up panel toggles, the column
// display choice and the window menu.
#include "app/dxf_import_dialog.h"
#include "app/haichi_form.h"
#include "app/main_form.h"
#include "app/panel_toggle.h"
#include "app/recent_projects.h"
#include "app/work_windows.h"
#include "calc/calc_sequences.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

namespace {

// One row of the button table. The button is held as a pointer to member, so the table needs no
// window to be built and is applied to one with this->*entry.button.
struct work_button {
    platform::Button TMainForm::*button;
    int top;
    const char* hint;
    std::function<void()> open;
};

// The returned action keeps the bare pointer, not a copy of the text, so `page` must outlive the
// button's handler. The string literals passed below do.
std::function<void()> text_page(const char* page) {
    return [page] { open_text_input_page(page); };
}

// The number is captured by value and used at the click: placement_tab(17) gives an action that
// calls open_placement_kind(17).
std::function<void()> placement_tab(int tab) {
    return [tab] { open_placement_kind(tab); };
}

// The input panel's buttons, then the sub panel's, as the layout shows them.
const std::vector<work_button>& work_buttons() {
    // Built once, on the first call. bind_work_window_buttons takes the actions from it and
    // Label3Click the tops and hints, so a new row serves both. Tops count within a button's own
    // panel, which is why 44 stands for both Button5 and Button36.
    static const std::vector<work_button> buttons = {
        {&TMainForm::Button2, 24, "物件名や建設地・計算条件等の一般事項を入力画面を表示します",
         text_page("TabSheet3")},
        {&TMainForm::Button5, 44, "建物の形状に関するデータの入力画面を表示します",
         text_page("TabSheet6")},
        {&TMainForm::Button4, 64, "通りに関するデータの入力画面を表示します", text_page("TabSheet5")},
        {&TMainForm::Button3, 84, "荷重に関するデータの入力画面を表示します", text_page("TabSheet4")},
        {&TMainForm::Button8, 104, "木材の許容応力度及び２次設計関係のデータの入力画面を表示します",
         text_page("TabSheet1")},
        {&TMainForm::Button9, 124, "設計方針の入力画面を表示します", text_page("TabSheet2")},
        {&TMainForm::Button7, 144, "使用材料の入力画面を表示します", text_page("TabSheet8")},
        {&TMainForm::Button35, 164, "算定に使用する値の入力画面を表示します",
         text_page("TabSheet7")},
        {&TMainForm::Button12, 190, "耐力壁の配置入力画面を表示します", placement_tab(0)},
        {&TMainForm::Button15, 210, "壁の配置入力画面を表示します", placement_tab(1)},
        {&TMainForm::Button11, 230, "柱の配置入力画面を表示します", placement_tab(2)},
        {&TMainForm::Button13, 250, "大梁の配置入力画面を表示します", placement_tab(3)},
        {&TMainForm::Button14, 270, "床の配置入力画面を表示します", placement_tab(4)},
        {&TMainForm::Button18, 290, "片持ち梁の配置入力画面を表示します", placement_tab(5)},
        {&TMainForm::Button16, 310, "小梁の配置入力画面を表示します", placement_tab(6)},
        {&TMainForm::Button17, 330, "丸太の配置入力画面を表示します", placement_tab(7)},
        {&TMainForm::Button44, 350, "床倍率の配置入力画面を表示します", placement_tab(17)},
        {&TMainForm::Button6, 370, "図心算出用の領域の配置画面を表示します", placement_tab(8)},
        {&TMainForm::Button19, 398, "モニタ画面を表示します", open_monitor},
        {&TMainForm::Button20, 420, "計算画面を表示します", open_calculation_window},
        {&TMainForm::Button21, 442, "計算結果の画面出力の画面を表示します", open_result_display},
        {&TMainForm::Button31, 466, "計算結果の印刷画面を表示します", open_print_job},
        {&TMainForm::Button36, 44, "接合部の仕様データの入力画面を表示します",
         text_page("TabSheet14")},
        {&TMainForm::Button26, 64, "２次部材のデータの入力・計算・結果の表示画面を表示します",
         text_page("TabSheet9")},
        {&TMainForm::Button29, 84, "基礎のデータの入力・計算・結果の表示画面を表示します",
         text_page("TabSheet12")},
        {&TMainForm::Button27, 104, "地中梁のデータの入力・計算・結果の表示画面を表示します",
         text_page("TabSheet10")},
        {&TMainForm::Button28, 124, "土台のデータの入力・計算・結果の表示画面を表示します",
         text_page("TabSheet11")},
        {&TMainForm::Button47, 144, "チェックリストの入力画面を表示します",
         text_page("TabSheet13")},
        {&TMainForm::Button48, 164, "壁仕様リストの入力画面を表示します", text_page("TabSheet21")},
        {&TMainForm::Button22, 190, "柱の追加荷重の配置入力画面を表示します", placement_tab(9)},
        {&TMainForm::Button25, 210, "通し柱の配置入力画面を表示します", placement_tab(10)},
        {&TMainForm::Button41, 230, "柱の接合部（金物）の配置入力画面を表示します",
         placement_tab(11)},
        {&TMainForm::Button38, 250, "筋かいの配置入力画面を表示します", placement_tab(12)},
        {&TMainForm::Button23, 270, "柱の検定指定の配置入力画面を表示します", placement_tab(13)},
        {&TMainForm::Button24, 290, "梁の検定指定の配置入力画面を表示します", placement_tab(14)},
        {&TMainForm::Button33, 310, "柱のグループ番号の配置入力画面を表示します",
         placement_tab(15)},
        {&TMainForm::Button34, 330, "梁のグループ番号の配置入力画面を表示します",
         placement_tab(16)},
        {&TMainForm::Button46, 370, "基礎梁の配置入力画面を表示します", placement_tab(20)},
        {&TMainForm::Button30, 395, "全部材削除等の特殊機能の画面を表示します",
         placement_tab(18)},
    };
    return buttons;
}

// Both values read the same with red and blue exchanged, so they don't show which byte order
// platform::Colour uses; check that before adding a colour such as pure red.
constexpr platform::Colour purple = 0x800080;
constexpr platform::Colour green = 0x008000;

}  // namespace

// Attaches the handlers and sets the starting choices. The work buttons get no place or hint here;
// Label3Click gives them those.
void TMainForm::bind_work_window_buttons() {
    for (const work_button& entry : work_buttons()) (this->*entry.button).on_click = entry.open;
    RadioGroup1.set_items({"下階", "上階"});
    // Set before on_click is attached below, so this first selection does not reach
    // RadioGroup1Click.
    RadioGroup1.set_item_index(0);
    RadioGroup1.set_hint("配置入力時に入力の補助として、下階の柱を表示するか、上階の柱を表示するかを指定します");
    RadioGroup1.on_click = [this] { RadioGroup1Click(); };
    for (platform::CheckBox* mode : {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5}) {
        // Lives for one pass of the loop, so it covers the changes to this check box and ends
        // before the next one is handled.
        platform::QuietChanges quiet(*mode);
        // CheckBox1 and CheckBox3 start checked and the other three unchecked; the hidden boxes
        // still carry these states.
        mode->set_checked(mode == &CheckBox1 || mode == &CheckBox3);
        mode->hide();
    }
    platform::set_popup_menu(*this, &PopupMenu1);
    K1.on_click = [this] { K1Click(); };
    KE1.on_click = [this] { KE1Click(); };
    K2.on_click = [this] { K2Click(); };
    K3.on_click = [this] { K3Click(); };
    platform::set_window_menu(*this, Window1);
    WindowCascadeItem.on_click = [this] { WindowCascadeItemClick(); };
    WindowTileItem.on_click = [this] { WindowTileItemClick(); };
    WindowArrangeItem.on_click = [this] { WindowArrangeItemClick(); };
    WindowMinimizeItem.on_click = [this] { WindowMinimizeItemClick(); };
}

// Brings both panels back to the standard layout: first hides their buttons, then places and shows
// those of the table. A panel button that is in neither the table nor `kept` therefore stays
// hidden. Nothing depends on the earlier layout, so a repeated call gives the same result.
void TMainForm::Label3Click() {
    // Buttons without a row in the table that must stay visible. They are held as Control pointers
    // so that std::find can compare them directly with the panels' children.
    const platform::Control* kept[] = {&OpenBtn, &SaveBtn, &ExitBtn, &Button32, &Button45};
    for (platform::Panel* panel : {&Panel1, &Panel3})
        for (platform::Control* child : panel->children())
            if (dynamic_cast<platform::Button*>(child) &&
                std::find(std::begin(kept), std::end(kept), child) == std::end(kept))
                child->hide();
    for (const work_button& entry : work_buttons()) {
        platform::Button& button = this->*entry.button;
        // The buttons from the monitor on are a little taller.
        const bool tall = &button == &Button19 || &button == &Button20 || &button == &Button21 ||
                          &button == &Button31;
        // The heights fit the steps between the tops: Button2 runs from 24 to 44, where Button5
        // begins, and the taller Button19 from 398 to 420, where Button20 begins. Changing a
        // height without the tops makes neighbours overlap or leaves gaps.
        button.set_bounds(2, entry.top, 60, tall ? 22 : 20);
        button.set_hint(entry.hint);
        button.show();
    }
    RadioGroup1.set_bounds(2, 420, 62, 72);
    RadioGroup1.show();
    Button2.set_font_colour(purple);
    Button5.set_font_colour(green);
    set_caption(main_window_caption());
}

void TMainForm::K1Click() {
    // The wording that offers to show the panel goes first, the one that offers to hide it second;
    // K2Click and K3Click keep the same order.
    toggle_from_item(Panel1, K1, "入力パネルを表示", "入力パネルをかくす");
}

void TMainForm::KE1Click() {
    // Comes first because the test below needs the placement window. It is called during a
    // calculation too; only the dialog is held back then.
    open_placement_kind(0);
    // Haiti is tested after the call above, so if there is still no placement window the click
    // ends without the dialog.
    if (Haiti && DXFGETD && !calculation_in_progress()) DXFGETD->show_modal();
}

void TMainForm::K2Click() {
    toggle_from_item(Panel3, K2, "サブパネルを表示", "サブパネルをかくす");
}

void TMainForm::K3Click() {
    toggle_from_item(StatusBar, K3, "メッセージバーを表示", "メッセージバーをかくす");
}

void TMainForm::RadioGroup1Click() {
    // The new choice takes effect through the placement window's own button handler. With no such
    // window the click does nothing more, and the radio group simply keeps its selection.
    if (Haiti) Haiti->Button1Click();
}

void TMainForm::WindowCascadeItemClick() { cascade(); }

void TMainForm::WindowTileItemClick() { tile(); }

void TMainForm::WindowArrangeItemClick() { arrange_icons(); }

void TMainForm::WindowMinimizeItemClick() { minimize_all(); }
