/*
 * Builds a dialog for editing one table row from a constant layout, and reads the entries back.
 * The layout's fields and the row's values are paired by position: the constructor places the
 * controls, sizes the window and fills in the values, and OnOK reads them in the same order.
 * Numeric entries pass through read_number_field, which refuses those that are not numbers. The
 * edited values replace the old ones only after every paired field has been accepted, and until
 * then the dialog stays open.
 */
#include "overview/row_editors.h"

#include "model/text_numbers.h"
#include "output/field_bindings.h"
#include "platform/buttons.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/text.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* long_term = "長期 (N/mm2)";
constexpr const char* short_term = "短期 (N/mm2)";
constexpr const char* reference = "基準強度 (N/mm2)";

// The pixel height of a face of `points` points on the screen.
int pixel_height(int points) { return (points * 4 + 1) / 3; }

constexpr int margin = 8;
constexpr int gap = 6;
constexpr int edit_width = 300;
constexpr int one_line_height = 22;
constexpr int several_lines_height = 48;
constexpr int label_line_height = 16;
constexpr int group_title = 20;
constexpr int button_width = 80;
constexpr int button_height = 26;

// A label without a line break, even an empty one, counts as one line.
int line_count(const char* text) { return 1 + static_cast<int>(std::count(text, text + std::strlen(text), '\n')); }

// Counts bytes, not characters: in the fixed-pitch font a byte takes half the font height, and a
// double-byte character takes two of them.
int longest_line_bytes(const char* text) {
    int longest = 0;
    int current = 0;
    for (const char* c = text; *c; ++c) {
        current = *c == '\n' ? 0 : current + 1;
        longest = std::max(longest, current);
    }
    return longest;
}

// The rows of the editor's controls, the fields one below the other with their labels to
// the left, each group framed around its fields; `width` and `height` take the client size.
std::vector<page_control_row> editor_rows(const row_editor_layout& layout, int font_pixels, int& width,
                                          int& height) {
    // The widest label sets the column for all fields, so the edits line up. In the rebar layout
    // 基準強度 has 8 bytes: 8 * 12 / 2 + 6 = 54 pixels, which makes a group 376 and the window 392
    // wide.
    int label_width = 0;
    for (const row_editor_field& field : layout.fields)
        label_width = std::max(label_width, longest_line_bytes(field.label) * font_pixels / 2 + gap);
    const int group_width = 2 * margin + label_width + edit_width + gap;
    width = group_width + 2 * margin;
    std::vector<page_control_row> rows;
    int top = margin;
    int group_top = 0;
    const char* group = nullptr;
    // Does nothing when no group is open, so it can be called at each change of group and once
    // more after the last field.
    auto close_group = [&] {
        if (!group) return;
        top += margin;
        // The frame was added with height 0, as its fields were not yet laid out. It is found
        // again by its kind and top, which no other group shares.
        for (page_control_row& row : rows)
            if (row.kind == page_control_kind::group && row.top == group_top) row.height = top - group_top;
        top += gap;
        group = nullptr;
    };
    for (const row_editor_field& field : layout.fields) {
        // Group names are compared by pointer, not by text. Fields of one group must therefore
        // stand next to each other and use the same constant, or a second frame is opened.
        if (field.group != group) {
            close_group();
            if (field.group) {
                group = field.group;
                group_top = top;
                rows.push_back({0, page_control_kind::group, group, margin, top, group_width, 0});
                top += group_title;
            }
        }
        const bool in_group = group != nullptr;
        // Positions inside a group are relative to its frame, which itself stands at the margin.
        // Fields outside start at twice the margin, so both kinds line up at 16 pixels from the
        // window's edge.
        const int left = in_group ? margin : margin + margin;
        const int inner_top = in_group ? top - group_top : top;
        const int edit_height = field.multi_line ? several_lines_height : one_line_height;
        const int label_height = line_count(field.label) * label_line_height;
        rows.push_back({0, page_control_kind::label, field.label, left, inner_top + 3, label_width, label_height,
                        in_group});
        // Only the edit carries the field's id; labels and frames have 0. Texts are set and read
        // through this id.
        rows.push_back({field.id, field.multi_line ? page_control_kind::memo : page_control_kind::edit, "",
                        left + label_width, inner_top, edit_width, edit_height, in_group});
        // The taller of label and edit decides the step: a one-line field moves on by 22 + 6
        // pixels, a memo by 48 + 6.
        top += std::max(edit_height, label_height) + gap;
    }
    close_group();
    top += gap;
    // The buttons are placed from the right edge: in a window 392 wide, OK starts at 216 and
    // cancel at 304, 8 pixels apart.
    rows.push_back({platform::modal_ok, page_control_kind::button, "OK", width - 2 * (button_width + margin), top,
                    button_width, button_height});
    rows.push_back({platform::modal_cancel, page_control_kind::button, "ｷｬﾝｾﾙ", width - button_width - margin, top,
                    button_width, button_height});
    height = top + button_height + margin;
    return rows;
}

// For the numeric kinds the number is shown and the stored text ignored. Reals get up to six
// significant digits without trailing zeros, so 235.0 appears as 235.
std::string shown_value(const row_value& value) {
    switch (value.kind) {
    case row_value_kind::integer:
        return platform::format_text("%d", static_cast<int>(value.number));
    case row_value_kind::real:
        return platform::format_text("%.*g", 6, value.number);
    case row_value_kind::text:
        break;
    }
    return value.text;
}

// The text without the blanks and tabs around it.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    // A text of nothing but blanks has no first character to cut from, and becomes empty.
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The number's text after its sign; empty when nothing follows the sign.
std::string unsigned_part(const std::string& number) {
    // Takes off one sign at most: "-5" gives "5", and a lone "+" gives an empty text.
    return !number.empty() && (number[0] == '+' || number[0] == '-') ? number.substr(1) : number;
}

}  // namespace

// The order of the fields is the order of the row's values, while the ids only name the controls
// and do not ascend. Moving a field means moving its value too, and an id may occur only once in a
// layout.
const row_editor_layout rebar_row_editor{
    "鉄筋",
    9,
    {{1262, "種　類", nullptr, false},
     {1181, "圧　縮", long_term, false},
     {1182, "引張り", long_term, false},
     {1183, "せん断", long_term, false},
     {1278, "圧　縮", short_term, false},
     {1185, "引張り", short_term, false},
     {1287, "せん断", short_term, false},
     {1187, "基準強度", nullptr, false},
     {1188, "備　考", nullptr, false}}};

// The same id can mean another quantity in another layout: 1183 is bending here and shear in the
// rebar editor. Ids are meaningful only together with their own layout.
const row_editor_layout steel_row_editor{
    "鉄骨",
    9,
    {{1262, "種　類", nullptr, false},
     {1181, "圧　縮", long_term, false},
     {1182, "引張り", long_term, false},
     {1183, "曲　げ", long_term, false},
     {1278, "せん断", long_term, false},
     {1185, "圧　縮", short_term, false},
     {1287, "引張り", short_term, false},
     {1187, "曲　げ", short_term, false},
     {1188, "せん断", short_term, false},
     {1189, "基準強度", nullptr, false},
     {1264, "備　考", nullptr, false}}};

// At 10 points the font is 13 pixels high instead of 12, and the label column widens with it.
const row_editor_layout concrete_row_editor{
    "コンクリート",
    10,
    {{1262, "種　類", nullptr, false},
     {1181, "圧　縮", long_term, false},
     {1182, "せん断", long_term, false},
     {1183, "上端筋", long_term, false},
     {1278, "その他", long_term, false},
     {1185, "圧　縮", short_term, false},
     {1287, "せん断", short_term, false},
     {1187, "付　着", short_term, false},
     {1188, "備　考", nullptr, false}}};

// Three groups repeat the same four labels, so only the group name tells the fields apart;
// field_name puts it in front of the label for that reason.
const row_editor_layout timber_row_editor{
    "木材",
    9,
    {{1262, "材  料", nullptr, true},
     {1185, "規格・樹種等", nullptr, true},
     {1181, "圧　縮", reference, false},
     {1182, "曲　げ", reference, false},
     {1183, "せん断", reference, false},
     {1278, "めり込み", reference, false},
     {1184, "圧　縮", long_term, false},
     {1186, "曲　げ", long_term, false},
     {1187, "せん断", long_term, false},
     {1279, "めり込み", long_term, false},
     {1188, "圧　縮", short_term, false},
     {1189, "曲　げ", short_term, false},
     {1190, "せん断", short_term, false},
     {1280, "めり込み", short_term, false},
     {1287, "備　考", nullptr, true}}};

const row_editor_layout material_use_row_editor{
    "使用材料",
    9,
    {{1262, "設計基準強度あるいは品質", nullptr, true},
     {1181, "使用部位", nullptr, true},
     {1182, "認定の有無", nullptr, true},
     {1183, "備　考", nullptr, true}}};

const row_editor_layout timber_use_row_editor{
    "使用材料(木材)",
    9,
    {{1262, "材  料", nullptr, true},
     {1181, "規  格", nullptr, true},
     {1182, "等  級", nullptr, true},
     {1183, "樹  種", nullptr, true},
     {1185, "使用部位", nullptr, true},
     {1287, "備　考", nullptr, true}}};

// Labels may contain line breaks: the longest single line sets the column width, and the number of
// lines the label's height. Three lines take 48 pixels, exactly the height of a memo.
const row_editor_layout multiplier_row_editor{
    "水平力に対する検定に使用する水平力抵抗要素の倍率",
    9,
    {{1262, "軸組の種類", nullptr, true},
     {1181, "令第46条及び昭和56年建設省告示第1100号、\n品確法技術基準告示又は大臣認定の番号", nullptr, true},
     {1182, "せん断抵抗部材の仕様", nullptr, true},
     {1183, "接合部の仕様", nullptr, true},
     {1278, "令第46条の壁倍率", nullptr, true},
     {1185, "許容応力度計算で用いる\n換算壁倍率\n(許容せん断耐力Pa=換算壁倍率×1.96kN/m×壁長m)", nullptr, true}}};

const row_editor_layout joint_hardware_row_editor{
    "接合部検定に使用する接合金物等の短期許容耐力",
    9,
    {{1262, "使用部位", nullptr, true},
     {1181, "名  称", nullptr, true},
     {1182, "短期許容\n耐力(kN)", nullptr, true},
     {1183, "備  考", nullptr, true}}};

namespace {

// The field's group and label on one line ("長期 (N/mm2) 圧　縮"): the name its refusals give.
std::string field_name(const row_editor_field& field) {
    std::string name = field.group ? std::string(field.group) + " " + field.label : field.label;
    // Line breaks only serve the layout; without them "短期許容\n耐力(kN)" reads as one name.
    name.erase(std::remove(name.begin(), name.end(), '\n'), name.end());
    return name;
}

// An empty field, or a zero written without its digit 0 (".0"), is no number to this editor.
bool written_as_number(const std::string& text) {
    const std::string digits = unsigned_part(trimmed(ascii_number_text(text)));
    // "0.0" and "-.5" pass, while ".0", "." and a lone sign do not. Other texts such as "abc" pass
    // as well and are left to the parsing that follows.
    return !digits.empty() && (digits[0] != '.' || typed_number(text) != 0.0);
}

}  // namespace

// An empty result means the entry was refused, and the caller must not take a value from it.
// `name` is what the refusal calls the field.
std::optional<double> read_number_field(const std::string& text, bool integer,
                                         const std::string& name) {
    if (!written_as_number(text)) {
        refuse_as_no_number(text, name);
        return std::nullopt;
    }
    if (!integer) return typed_value(text, name);
    const std::optional<int> whole = typed_whole_value(text, name);
    if (!whole) return std::nullopt;
    // The whole number is widened to double so that both kinds of field return the same type.
    return *whole;
}

CRowEditorDlg::CRowEditorDlg(const row_editor_layout& layout, const std::vector<row_value>& values)
    : DialogForm("CRowEditorDlg"), layout_(layout), values_(values) {
    set_caption(layout.caption);
    set_border_style(platform::BorderStyle::dialog);
    const int font_pixels = pixel_height(layout.font_points);
    set_font(platform::find_font_face("ＭＳ ゴシック").family, font_pixels);
    int width = 0;
    int height = 0;
    // editor_rows fills in width and height while the arguments are evaluated, so the window can
    // be sized only after this call. The controls must also exist before their texts are set
    // below.
    build_page_controls(*this, *this, controls_, editor_rows(layout, font_pixels, width, height), nullptr);
    set_client_size(width, height);
    // Stops at the shorter of the two lists; fields without a value keep the empty text they were
    // built with.
    for (std::size_t i = 0; i < layout.fields.size() && i < values_.size(); ++i)
        set_item_text(layout.fields[i].id, shown_value(values_[i]));
    // Cancel closes the dialog by its own modal result and never reaches OnOK. OK has no such
    // result, so the dialog stays open until OnOK sets one.
    static_cast<platform::Button*>(item(platform::modal_cancel))->set_modal_result(platform::modal_cancel);
    item(platform::modal_ok)->on_click = [this] { OnOK(); };
    set_default_button(static_cast<platform::Button*>(item(platform::modal_ok)));
}

void CRowEditorDlg::OnOK() {
    // Works on a copy, so a refusal halfway through leaves the stored values as they were.
    std::vector<row_value> taken = values_;
    for (std::size_t i = 0; i < layout_.fields.size() && i < taken.size(); ++i) {
        const int id = layout_.fields[i].id;
        row_value& value = taken[i];
        // The typed text is kept for numeric fields too, next to the number read from it.
        value.text = item_text(id);
        if (value.kind == row_value_kind::text) continue;
        const std::optional<double> number = read_number_field(
            value.text, value.kind == row_value_kind::integer, field_name(layout_.fields[i]));
        if (number) {
            value.number = *number;
            continue;
        }
        // The first refused field gets the focus and the fields after it are not read, so one
        // entry is corrected at a time.
        item(id)->set_focus();
        return;
    }
    values_ = taken;
    set_modal_result(platform::modal_ok);
}
