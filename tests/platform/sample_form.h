// A form with one control of each kind, counting the events they fire.
#pragma once

#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/lists.h"
#include "platform/pages.h"
#include "platform/scroll_box.h"
#include "platform/static_controls.h"
#include "platform/string_grid.h"
#include "platform/text_views.h"

#include <string>
#include <vector>

namespace vk_test {

// The controls are direct members, each given its parent's address and its own name. C++
// constructs members in the order they are declared and destroys them in reverse, so a parent has
// to stay above its children here: Panel1 before Label1, GroupBox1 before CheckBox1. Moving a
// child up would hand it the address of a control not yet constructed.
class SampleForm : public platform::Form {
public:
    SampleForm();

    // The Form base is complete before the members start, so `this` can already serve as a parent
    // here.
    platform::Panel Panel1{this, "Panel1", "操作"};
    platform::Label Label1{&Panel1, "Label1", "表示倍率"};
    platform::Button Button1{&Panel1, "Button1", "再描画"};
    platform::SpeedButton SpeedButton1{&Panel1, "SpeedButton1", "開く"};
    platform::GroupBox GroupBox1{this, "GroupBox1", "条件"};
    platform::CheckBox CheckBox1{&GroupBox1, "CheckBox1", "する"};
    platform::RadioButton RadioButton1{&GroupBox1, "RadioButton1", "有"};
    platform::RadioButton RadioButton2{&GroupBox1, "RadioButton2", "無"};
    platform::RadioGroup RadioGroup1{this, "RadioGroup1", "出力指定"};
    platform::Edit Edit1{this, "Edit1"};
    platform::MaskEdit MaskEdit1{this, "MaskEdit1", "9", "0"};
    platform::UpDown UpDown1{this, "UpDown1"};
    platform::ComboBox ComboBox1{this, "ComboBox1", platform::ComboStyle::drop_down_list};
    platform::ListBox ListBox1{this, "ListBox1"};
    platform::StringGrid StringGrid1{this, "StringGrid1"};
    platform::PageControl PageControl1{this, "PageControl1"};
    platform::TabSheet TabSheet1{&PageControl1, "TabSheet1", "一般"};
    platform::TabSheet TabSheet2{&PageControl1, "TabSheet2", "荷重"};
    // Its parent is the sheet, not PageControl1, which gives a chain of form, page control, sheet
    // and memo.
    platform::Memo Memo1{&TabSheet1, "Memo1"};
    platform::RichEdit RichEdit1{&TabSheet2, "RichEdit1"};
    platform::TabControl TabControl1{this, "TabControl1"};
    platform::ScrollBox ScrollBox1{this, "ScrollBox1"};
    platform::Image Image1{&ScrollBox1, "Image1"};
    platform::StatusBar StatusBar1{this, "StatusBar1"};

    // Every event fired, in order, as "Control.event".
    std::vector<std::string> fired;
    // Gives 0 for an event that has not fired and equally for a misspelt name, so a test expecting
    // 0 needs the exact "Control.event" text.
    int count(const std::string& event) const;
};

}  // namespace vk_test
