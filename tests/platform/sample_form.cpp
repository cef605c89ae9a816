/*
 * Builds a fixed 640 by 480 form and turns the events of its controls into strings that tests can
 * check. The constructor first sets sizes, items and tabs, and only then connects the handlers, so
 * those handlers record nothing from the setup. Each one appends to the shared list `fired`, which
 * count() searches.
 */
#include "tests/platform/sample_form.h"

#include <algorithm>

namespace vk_test {

SampleForm::SampleForm() : Form("SampleForm") {
    set_caption("構造計算 テスト画面");
    set_bounds(0, 0, 640, 480);
    Panel1.set_bounds(0, 0, 640, 40);
    Panel1.set_align(platform::Align::top);
    Label1.set_bounds(4, 10, 60, 20);
    Button1.set_bounds(70, 6, 80, 28);
    SpeedButton1.set_bounds(160, 6, 60, 28);
    GroupBox1.set_bounds(4, 44, 200, 100);
    CheckBox1.set_bounds(8, 20, 80, 20);
    RadioButton1.set_bounds(8, 44, 80, 20);
    RadioButton2.set_bounds(8, 68, 80, 20);
    RadioGroup1.set_bounds(210, 44, 200, 100);
    RadioGroup1.set_items({"する", "しない"});
    Edit1.set_bounds(420, 44, 100, 24);
    MaskEdit1.set_bounds(420, 72, 40, 24);
    UpDown1.set_bounds(470, 72, 16, 24);
    ComboBox1.set_bounds(420, 100, 120, 24);
    ComboBox1.set_items({"1 :床、屋根", "2 :その他1"});
    ListBox1.set_bounds(4, 150, 120, 80);
    ListBox1.set_items({"1.構造用合板", "2.せっこうボード"});
    StringGrid1.set_bounds(130, 150, 200, 120);
    PageControl1.set_bounds(340, 150, 290, 150);
    // The same bounds as RichEdit1 below do not clash, because the two sit on different tab
    // sheets.
    Memo1.set_bounds(0, 0, 280, 110);
    RichEdit1.set_bounds(0, 0, 280, 110);
    TabControl1.set_bounds(4, 310, 300, 60);
    TabControl1.set_tabs({"1F", "2F"});
    ScrollBox1.set_bounds(310, 310, 200, 100);
    // At 400 by 300 the image is larger than its 200 by 100 scroll box, by 200 in each direction,
    // so there is something to scroll.
    Image1.set_bounds(0, 0, 400, 300);

    // Makes one handler per event name. The inner lambda holds its own copy of the name, since the
    // string passed in is gone once the assignment ends; a reference would dangle. It also keeps
    // `this`, so the handlers are tied to this very form object.
    auto counter = [this](const std::string& event) { return [this, event] { fired.push_back(event); }; };
    Label1.on_click = counter("Label1.click");
    Panel1.on_click = counter("Panel1.click");
    Button1.on_click = counter("Button1.click");
    SpeedButton1.on_click = counter("SpeedButton1.click");
    CheckBox1.on_click = counter("CheckBox1.click");
    RadioButton1.on_click = counter("RadioButton1.click");
    RadioButton2.on_click = counter("RadioButton2.click");
    RadioGroup1.on_click = counter("RadioGroup1.click");
    Edit1.on_change = counter("Edit1.change");
    Edit1.on_enter = counter("Edit1.enter");
    Edit1.on_exit = counter("Edit1.exit");
    MaskEdit1.on_change = counter("MaskEdit1.change");
    ComboBox1.on_change = counter("ComboBox1.change");
    ListBox1.on_click = counter("ListBox1.click");
    PageControl1.on_change = counter("PageControl1.change");
    TabControl1.on_change = counter("TabControl1.change");
    Memo1.on_change = counter("Memo1.change");
    // This handler takes three arguments, so it cannot come from `counter`. It leaves the bool&
    // untouched, and the caller's value stands.
    StringGrid1.on_select_cell = [this](int, int, bool&) { fired.push_back("StringGrid1.select"); };
}

// Whole strings are compared, so "Button1.click" does not also count "SpeedButton1.click".
int SampleForm::count(const std::string& event) const {
    return static_cast<int>(std::count(fired.begin(), fired.end(), event));
}

}  // namespace vk_test
