// The top panel both master editors of the seismic diagnosis share: their eleven commands
// in one order, the five boxes of the record's own columns, the notes on selecting and
// editing, and the twelve curve boxes under their deformation angles.
#pragma once

#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/static_controls.h"
#include "platform/string_grid.h"

#include <memory>
#include <vector>

// The notes and the curve boxes of the panel; the commands and the five column boxes are
// the form's own controls.
class master_panel_texts {
public:
    explicit master_panel_texts(platform::Panel& panel);

    // The master files are written whenever the editor closes, its close box and Esc
    // included; マスタを書き換えずに終了 is the one way out that leaves them.
    platform::Label CloseNote;
    platform::Label SelectNote;
    platform::Label PerMetreNote;
    platform::Label CurveLabel;
    platform::Label CurveLabel2;
    platform::Label AngleHeading;
    platform::Label LoadHeading;
    platform::Edit Edit64, Edit65, Edit70, Edit71, Edit72, Edit74, Edit75, Edit76, Edit86, Edit87,
        Edit88, Edit120;

    // The curve boxes, columns 6-17 in order.
    std::vector<platform::Edit*> curve_boxes();

    // Places the commands (in the order 選択, 選択せずに終了, マスタを書き換えずに選択して終了,
    // マスタを書き換えずに終了, マスタの再読み込み, 行単位設定, 項目単位設定, 行単位取得,
    // 項目単位取得, １行挿入設定, ｸﾘｱ), the five column boxes, the notes and the curve boxes.
    // Each column box is as wide as its grid column.
    void lay_out(platform::Panel& panel, const std::vector<platform::Button*>& commands,
                 const std::vector<platform::Control*>& column_boxes, const int (&record_columns)[5]);

private:
    std::vector<std::unique_ptr<platform::Label>> angle_labels_;
};

// The width of a master form's client: the grid's eighteen columns whole.
constexpr int master_form_width = 1200;
constexpr int master_panel_height = 212;
// Grid column widths: the number, the five record columns, then each curve column.
void set_master_column_widths(platform::StringGrid& grid, const int (&record_columns)[5]);
