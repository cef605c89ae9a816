// The shared top panel of the master editors and its placement.
#include "diagnosis/master_panel.h"

#include <string>

namespace {

// lay_out takes the angle labels by the index of the curve box, so this list needs a text for each
// of the twelve boxes, in the same order.
const char* const curve_angle_texts[] = {"0",  "1",  "2",  "3",  "5",  "7.5",
                                         "10", "15", "20", "30", "40", "60"};

// Box i starts at 52 + 54 * i: the first at 52, the twelfth at 646. The step exceeds the width by
// 4, which is the gap between boxes.
constexpr int curve_box_left = 52;
constexpr int curve_box_step = 54;
constexpr int curve_box_width = 50;
constexpr int row_height = 22;
constexpr int number_column_width = 40;

}  // namespace

master_panel_texts::master_panel_texts(platform::Panel& panel)
    : CloseNote(&panel, "CloseNote", "※ 閉じるとマスタを書き換えます"),
      SelectNote(&panel, "SelectNote",
                 "選択は行移動後、選択ボタンを、編集の場合は表への直接入力及び下のボックスからの一括入力（Shift+矢印で選択後)が可能です"),
      PerMetreNote(&panel, "PerMetreNote",
                   "注）基準耐力及び剛性は部材１ｍ当たりの値です。長さ固定の部材の耐力等を入力する場合は換算が必要です"),
      CurveLabel(&panel, "CurveLabel", "骨格"),
      CurveLabel2(&panel, "CurveLabel2", "曲線"),
      AngleHeading(&panel, "AngleHeading", "変形角(0.001rad)"),
      LoadHeading(&panel, "LoadHeading", "荷重(kN/m)<--(精密診断法2用)"),
      Edit64(&panel, "Edit64", "0"),
      Edit65(&panel, "Edit65", "0"),
      Edit70(&panel, "Edit70", "0"),
      Edit71(&panel, "Edit71", "0"),
      Edit72(&panel, "Edit72", "0"),
      Edit74(&panel, "Edit74", "0"),
      Edit75(&panel, "Edit75", "0"),
      Edit76(&panel, "Edit76", "0"),
      Edit86(&panel, "Edit86", "0"),
      Edit87(&panel, "Edit87", "0"),
      Edit88(&panel, "Edit88", "0"),
      Edit120(&panel, "Edit120", "0") {
    int number = 0;
    // The number is raised before use, so the names run from AngleLabel1 to AngleLabel12.
    for (const char* angle : curve_angle_texts)
        angle_labels_.push_back(std::make_unique<platform::Label>(
            &panel, "AngleLabel" + std::to_string(++number), angle));
}

// The pointers lead to members of this object and hold only while it lives. A box belongs to its
// curve column by its place in this list, not by the number in its name.
std::vector<platform::Edit*> master_panel_texts::curve_boxes() {
    return {&Edit64, &Edit65, &Edit70, &Edit71, &Edit72, &Edit74,
            &Edit75, &Edit76, &Edit86, &Edit87, &Edit88, &Edit120};
}

void master_panel_texts::lay_out(platform::Panel& panel, const std::vector<platform::Button*>& commands,
                                 const std::vector<platform::Control*>& column_boxes,
                                 const int (&record_columns)[5]) {
    panel.set_bounds(0, 0, master_form_width, master_panel_height);
    panel.set_align(platform::Align::top);
    // The select and close commands in the first line, the box commands in the second.
    const int widths[] = {80, 130, 260, 200, 150, 110, 110, 110, 110, 120, 60};
    // `widths` has eleven entries, so `commands` may hold no more than that.
    int x = 8;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // x still stands after the fifth command, at 8 + 820 + 5 * 8 = 868, so the note gets the
        // remaining 1200 - 868 - 8 = 324. Only then does x return to the left edge for the second
        // line.
        if (i == 5) {
            // The note on closing follows the close commands.
            CloseNote.set_bounds(x, 12, master_form_width - x - 8, 16);
            x = 8;
        }
        commands[i]->set_bounds(x, i < 5 ? 8 : 82, widths[i], 25);
        x += widths[i] + 8;
    }
    SelectNote.set_bounds(8, 40, 1080, 16);
    PerMetreNote.set_bounds(8, 60, 1080, 16);
    // The boxes stand over their grid columns, right of the number column.
    x = number_column_width + 2;
    // x advances by the whole column width while the box is 4 narrower: with a first column of 80
    // the box runs from 42 to 118 and the next starts at 122.
    for (std::size_t i = 0; i < column_boxes.size(); ++i) {
        column_boxes[i]->set_bounds(x, 116, record_columns[i] - 4, row_height);
        x += record_columns[i];
    }
    CurveLabel.set_bounds(8, 152, 40, 16);
    CurveLabel2.set_bounds(8, 178, 40, 16);
    std::vector<platform::Edit*> boxes = curve_boxes();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const int left = curve_box_left + static_cast<int>(i) * curve_box_step;
        angle_labels_[i]->set_bounds(left + 4, 152, curve_box_width - 4, 16);
        boxes[i]->set_bounds(left, 174, curve_box_width, row_height);
    }
    // The headings start at 52 + 12 * 54 + 8 = 708, clear of the last box, which ends at 696.
    const int after_boxes = curve_box_left + 12 * curve_box_step + 8;
    AngleHeading.set_bounds(after_boxes, 152, 160, 16);
    LoadHeading.set_bounds(after_boxes, 178, 260, 16);
}

// Give this the same `record_columns` as lay_out, or the boxes no longer stand over their columns.
void set_master_column_widths(platform::StringGrid& grid, const int (&record_columns)[5]) {
    grid.set_default_row_height(20);
    grid.set_column_width(0, number_column_width);
    for (int column = 1; column <= 5; ++column) grid.set_column_width(column, record_columns[column - 1]);
    for (int column = 6; column < 18; ++column) grid.set_column_width(column, 48);
}
