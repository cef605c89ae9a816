/*
 * Runs the two calculations from a window that lends its two logs to the rest of the program. The
 * constructor lays out the controls and binds their handlers, then publishes the logs in
 * calc_window and only after that asks for the kept logs. Both run handlers take the same path:
 * leave if a calculation is under way, store the text input, start the run. The active tab decides
 * whether the print button is visible.
 */
#include "app/keisan_form.h"

#include "app/main_form.h"
#include "calc/calc_sequences.h"
#include "input/text_input_form.h"
#include "output/calc_logs.h"
#include "output/calc_window_link.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"

TKeisan* Keisan = nullptr;

TKeisan::TKeisan() : platform::Form("Keisan", platform::FormKind::mdi_child) {
    lay_out_controls();
    bind_events();
    calc_window = calc_window_link{&RichEdit1, &RichEdit2};
    // A window opened again shows the logs of the last run.
    show_kept_calc_logs();
}

TKeisan::~TKeisan() {
    // Only the window whose log is registered clears the link, so a newer window's pointers
    // survive the destruction of an older one.
    if (calc_window.message_log == &RichEdit1) calc_window = calc_window_link{};
}

void TKeisan::lay_out_controls() {
    set_caption("計算");
    set_bounds(0, 0, 470, 550);
    set_font(platform::find_font_face("ＭＳ ゴシック").family, 12);
    Panel1.set_align(platform::Align::top);
    Panel1.set_height(49);
    Button1.set_bounds(12, 12, 75, 25);
    Button2.set_bounds(112, 12, 75, 25);
    Button4.set_bounds(216, 12, 75, 25);
    // Matches the message tab made active below; PageControl1Change shows the button on the other
    // tab.
    Button4.hide();
    Panel2.set_align(platform::Align::client);
    PageControl1.set_align(platform::Align::client);
    PageControl1.set_active_page(&TabSheet1);
    for (platform::RichEdit* log : {&RichEdit1, &RichEdit2}) {
        log->set_align(platform::Align::client);
        log->set_read_only(true);
        log->set_scroll_bars(platform::ScrollBars::both);
    }
}

void TKeisan::bind_events() {
    Button1.on_click = [this] { Button1Click(); };
    Button2.on_click = [this] { Button2Click(); };
    Button4.on_click = [this] { Button4Click(); };
    PageControl1.on_change = [this] { PageControl1Change(); };
}

// The runs reach the window only through `calc_window`, so one that frees it ends safely.
void TKeisan::Button1Click() {
    // Tested before the input is stored, so a click during a run changes nothing.
    if (calculation_in_progress()) return;
    store_text_input();
    run_simple_calculation();
}

void TKeisan::Button2Click() {
    if (calculation_in_progress()) return;
    store_text_input();
    run_detailed_calculation();
}

void TKeisan::Button4Click() {
    // MainForm owns the dialog, so its null test must come first.
    if (!MainForm || !MainForm->PrintDialog1.execute()) return;
    if (!RichEdit2.print("Tobrin警告メッセージ")) show_confirm_box("警告メッセージを印刷できませんでした");
}

void TKeisan::PageControl1Change() {
    Button4.set_visible(PageControl1.active_page() != &TabSheet1);
}
