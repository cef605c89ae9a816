// The print-job window "印刷": on three pages the chapters of the allowable-stress report,
// the chapters of the wall-quantity report and the drawings of the DXF export, each a
// check box the print run and the DXF export read by control; the loading directions to
// output; and the side panel that runs the job and stores and recalls presets.
//
// Checking a chapter box checks the boxes of the chapters it belongs to; unchecking never
// changes another box. Every choice lives in the controls: a new window starts with every
// box unchecked and every radio group on its first item.
#pragma once

#include "platform/buttons.h"
#include "platform/file_dialogs.h"
#include "platform/form.h"
#include "platform/pages.h"
#include "platform/scroll_box.h"
#include "platform/static_controls.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

// The three pages: what a run started on the page produces.
enum print_job_page { allowable_stress_report = 0, wall_quantity_report = 1, dxf_drawings = 2 };

// The highest number of a chapter or drawing box (CheckBox<n>).
constexpr int print_job_last_box = 162;

class Tinsatu : public platform::Form {
public:
    Tinsatu();
    ~Tinsatu() override;

    platform::Panel Panel1{this, "Panel1"};
    platform::Button Button1{&Panel1, "Button1", "印刷実行"};
    platform::Button Button3{&Panel1, "Button3", "全項目ON"};
    platform::Button Button4{&Panel1, "Button4", "全項目OFF"};
    platform::Button Button2{&Panel1, "Button2", "登録項目"};
    platform::RadioGroup RadioGroup4{&Panel1, "RadioGroup4"};
    platform::RadioGroup RadioGroup5{&Panel1, "RadioGroup5"};
    platform::Button Button5{&Panel1, "Button5", "登録する"};
    platform::PageControl PageControl1{this, "PageControl1"};
    platform::TabSheet TabSheet1{&PageControl1, "TabSheet1", "確認申請用（許容）"};
    platform::TabSheet TabSheet2{&PageControl1, "TabSheet2", "確認申請用"};
    platform::TabSheet TabSheet3{&PageControl1, "TabSheet3", "DXF出力"};
    // Each page's boxes scroll when the window is smaller than they need.
    platform::ScrollBox ScrollBox1{&TabSheet1, "ScrollBox1"};
    platform::ScrollBox ScrollBox2{&TabSheet2, "ScrollBox2"};
    platform::ScrollBox ScrollBox3{&TabSheet3, "ScrollBox3"};
    // The end of the caption of 2.2.3, on the line of its box.
    platform::Label Label1{&ScrollBox1, "Label1", "に対する有効壁長Ｌｄの比率"};
    platform::RadioGroup RadioGroup2{&ScrollBox1, "RadioGroup2", "出力する加力方向"};
    platform::Label Label2{&ScrollBox2, "Label2"};
    platform::RadioGroup RadioGroup1{&ScrollBox3, "RadioGroup1", "文字の出力の形式（ＤＸＦ出力時）"};
    platform::RadioGroup RadioGroup3{&ScrollBox3, "RadioGroup3", "出力する加力方向"};
    platform::SaveDialog SaveDialog1;

    // The box CheckBox<number>; null for a number the window does not carry.
    platform::CheckBox* check_box(int number) const;
    // The page showing, or -1 when none is.
    int showing_page() const;

    void FormCreate();
    // "印刷実行": recalculates, rewrites the recovery copy and prints the report of the page
    // showing after the print dialog.
    void Button1Click();
    // Chapter boxes: a box that became checked checks the chapters it belongs to.
    void chapter_box_click(int number);
    // The analysis cases the books of a run print, first and end, from the loading
    // directions of RadioGroup2; the run applies them to its own books only.
    std::pair<int, int> printed_case_range() const;
    // Every item of the page showing on, and off.
    void Button3Click();
    void Button4Click();
    // Recalls and stores the preset chosen on the side panel.
    void Button2Click();
    void Button5Click();

private:
    void build_boxes();
    // Says on the boxes "全項目ON" leaves as they are why it does.
    void explain_boxes_left_out();
    void lay_out();
    int lay_out_boxes(int page, int first_top);

    // Freed before the scroll boxes that hold them.
    std::vector<std::unique_ptr<platform::CheckBox>> boxes_;
    std::array<platform::CheckBox*, print_job_last_box + 1> box_by_number_{};
};

extern Tinsatu* insatu;

// The boxes that checking box `number` also checks (the chapters it belongs to); empty for
// a box without that effect.
const std::vector<int>& boxes_checked_with(int number);
