// The modal row editors of the row lists: one row of a list, a field per column, with "OK"
// and "ｷｬﾝｾﾙ". Numbers are checked on OK; a number that does not read keeps the editor
// open with a message and the focus on that field.
#pragma once

#include "overview/page_layout.h"
#include "platform/dialog_items.h"

#include <optional>
#include <string>
#include <vector>

enum class row_value_kind { text, integer, real };

// One field of an editor: its edit's id, the label beside it, the framed group it stands
// in (nullptr for none) and whether it takes several lines.
struct row_editor_field {
    int id;
    const char* label;
    const char* group;
    bool multi_line;
};

struct row_editor_layout {
    const char* caption;
    int font_points;
    // In the order of the list's columns.
    std::vector<row_editor_field> fields;
};

// The eight editors: 鉄筋, 鉄骨, コンクリート, 木材, 使用材料, 使用材料(木材), the wall
// multipliers and the joint hardware.
extern const row_editor_layout rebar_row_editor;
extern const row_editor_layout steel_row_editor;
extern const row_editor_layout concrete_row_editor;
extern const row_editor_layout timber_row_editor;
extern const row_editor_layout material_use_row_editor;
extern const row_editor_layout timber_use_row_editor;
extern const row_editor_layout multiplier_row_editor;
extern const row_editor_layout joint_hardware_row_editor;

// A value of a row: the text of a text column, the number of a number column.
struct row_value {
    row_value_kind kind = row_value_kind::text;
    std::string text;
    double number = 0;
};

// A number field's text read as every form reads a typed number (typed_value: full-width
// digits, point and signs as ASCII, blanks and tabs around it allowed), a whole number for an
// integer field; an empty field and a zero written without its digit 0 are refused too. A
// refusal tells the user, naming the field `name` and the text, and gives nothing.
std::optional<double> read_number_field(const std::string& text, bool integer, const std::string& name);

class CRowEditorDlg : public platform::DialogForm {
public:
    // Shows `values` (integers "%d", reals "%.6g") in the fields of `layout`.
    CRowEditorDlg(const row_editor_layout& layout, const std::vector<row_value>& values);

    // The values as OK took them.
    const std::vector<row_value>& values() const { return values_; }

    // OnOK: takes every field; a number that does not read shows its message, takes the
    // focus to its field and keeps the editor open.
    void OnOK();

private:
    const row_editor_layout& layout_;
    page_controls controls_;
    std::vector<row_value> values_;
};
