/*
 * Draws the certificate form at fixed positions in millimetres, from the top of the page down,
 * with y decreasing. The wording lives in tables of rows; draw_rows walks a table, lowers y by
 * each row's step and returns the last y, from which the next block continues. The circles and the
 * top of the vertical frame lines do not follow that running y: they are constants that agree with
 * the present steps, so changing a step above them means changing them too.
 */
#include "overview/certificate_page.h"

#include "overview/document_date.h"
#include "overview/report_composer.h"
#include "overview/report_layer.h"
#include "platform/text.h"

#include <string>
#include <vector>

namespace {

using F = doc_field;

constexpr int form_font = 9;
constexpr double frame_left = 25.0;
constexpr double frame_right = 178.0;
// Top of the vertical frame lines, equal to the rule over the first ruled row: the steps bring y
// from 258 down to 176.5 there, and draw_row sets the rule 1.7 higher, at 178.2.
constexpr double first_rule_y = 178.2;
constexpr double choice_x = 66.8;
constexpr double choice_radius = 3.2;

// A text of the form at x: fixed, or a conversion filled from document fields. A number
// left blank in the document, or an empty text, prints nothing.
struct form_text {
    double x;
    // When fields are given, the text has to end in its conversion letter, because filled reads
    // the type from the last character.
    const char* text;
    std::vector<F> fields = {};
    int size = form_font;
};

// One row of the form, `step` mm below the one before; a ruled row has its rule above it.
struct form_row {
    double step;
    bool ruled;
    std::vector<form_text> texts;
};

// Fixed texts are returned without formatting. Otherwise the last character selects the accessor:
// with %8.2f a real 85.5 becomes 85.50, padded to eight places, while %d reads an integer and %s a
// text.
std::string filled(const form_text& item, const overview_document& d) {
    if (item.fields.empty()) return item.text;
    const char type = std::string(item.text).back();
    const F field = item.fields.front();
    if (type == 'f') return d.is_blank(field) ? std::string() : platform::format_text(item.text, d.real(field));
    if (type == 'd') return d.is_blank(field) ? std::string() : platform::format_text(item.text, d.integer(field));
    // Text items take one field or exactly three. The three-field lines print their fixed words
    // even when the fields are empty.
    if (item.fields.size() == 1) return platform::format_text(item.text, d.text(field).c_str());
    return platform::format_text(item.text, d.text(item.fields[0]).c_str(), d.text(item.fields[1]).c_str(),
                                 d.text(item.fields[2]).c_str());
}

const std::vector<form_row> form_head = {
    {0, false, {{30, "第四号の二書式（第十七条の十四の二関係）", {}, 8}}},
    {7, false, {{50, "構造計算によって建築物の安全性を確かめた旨の証明書", {}, 11}}},
    {7, false, {{30, "  建築士法第20条第２項の規定により、別添の構造計算書によって下記の建築"}}},
    {5, false, {{30, "物の安全性を確かめたことを証明します。"}}},
};

// Values are laid over gaps in the fixed text, as the storey counts at x = 80 and 115 are over the
// line that begins at 65. The 2.5 mm steps set a left-hand heading midway between two right-hand
// lines: two of them make the 5 mm between the two height lines.
const std::vector<form_row> form_body = {
    {10,
     false,
     {{80, "%s  建築士   %s   登録第  %s", {F::architect_class, F::architect_registrar, F::architect_registration_no}},
      {170, "号"}}},
    {6, false, {{77, "氏  名"}, {95, "%s", {F::designer_name}}, {170, "印"}}},
    {7.5,
     false,
     {{80, "%s  建築士事務所   %s   知事登録第  %s", {F::office_class, F::office_prefecture, F::office_registration_no}},
      {170, "号"}}},
    {7, false, {{77, "名  称"}, {95, "%s", {F::office_name}}}},
    {6.5, false, {{77, "所在地"}, {95, "%s", {F::office_address}}}},
    {5.5, false, {{110, "電話"}, {125, "%s", {F::phone_number}}, {170, "番"}}},
    {6, false, {{26, "委託者"}, {40, "%s", {F::certificate_client}}, {88, "殿"}}},
    {8, true, {{26.5, "建 築 物 の 所 在 地"}, {65, "%s", {F::site}}}},
    {6.5, true, {{26.5, "建築物の名称及び"}, {65, "%s", {F::building_name}}}},
    {5, false, {{26.5, "用"}, {57.5, "途"}, {65, "%s", {F::principal_use}}}},
    {6.5, true, {{26.5, "建    築    面    積"}, {110.5, "㎡"}, {85, "%8.2f", {F::building_area}}}},
    {6.5, true, {{26.5, "延    べ    面    積"}, {110.5, "㎡"}, {85, "%8.2f", {F::total_floor_area}}}},
    {6.5, true, {{65, "１  最高の高さ"}, {120, "ｍ"}, {100, "%8.3f", {F::building_height}}}},
    {2.5, false, {{26, "高"}, {57.5, "さ"}}},
    {2.5, false, {{65, "２  最高の軒の高さ"}, {120, "ｍ"}, {100, "%8.3f", {F::eaves_height}}}},
    {6.5,
     true,
     {{26.5, "階"},
      {57.5, "数"},
      {65, "地上        階      地下        階"},
      {80, "%d", {F::storeys_above}},
      {115, "%d", {F::storeys_below}}}},
    {6.5, true, {{26.5, "構"}, {57.5, "造"}, {75, "%s", {F::structure_type}}}},
};

// The rows of the three choices; the chosen item numbers are circled.
const std::vector<form_row> form_choices = {
    {6.5, true, {{65, "１"}, {72.3, "建築基準法（以下「法」という。）第20条第１項第１号に揚げ"}}},
    {5, false, {{65, "  る建築物"}}},
    {5, false, {{26.5, "建 築 物 の 区 分"}, {65, "２"}, {72.3, "法第20条第１項第２号に揚げる建築物"}}},
    {5, false, {{65, "３"}, {72.3, "法第20条第１項第３号に揚げる建築物"}}},
    {5, false, {{65, "４"}, {72.3, "法第20条第１項第４号に揚げる建築物"}}},
    {6.5, true, {{65, "１"}, {72.3, "建築基準法施行令（以下「令」という。）第81条第１項に"}}},
    {5, false, {{65, "  定める基準に従った構造計算"}}},
    {5, false, {{26.5, "別添の構造計算書"}, {65, "２"}, {72.3, "令第81条第２項第１号イに規定する構造計算"}}},
    {5, false, {{26.5, "に係る構造計算の"}, {65, "３"}, {72.3, "令第81条第２項第１号ロに規定する構造計算"}}},
    {5, false, {{26.5, "種類"}, {65, "４"}, {72.3, "令第81条第２項第２号イに規定する構造計算"}}},
    {5, false, {{65, "５"}, {72.3, "令第81条第３項に定める基準に従った構造計算"}}},
    {5,
     false,
     {{65, "６"}, {72.3, "その他（                                    ）"}, {90, "%s", {F::certificate_other_kind}}}},
    {6.5, true, {{26.5, "別添の構造計算書に"}, {65, "１"}, {72.3, "国土交通大臣が定めた方法によるもの"}}},
    {5, false, {{26.5, "係る構造計算の方法"}, {65, "２"}, {72.3, "国土交通大臣の認定を受けたプログラムによるもの"}}},
};

// Where the circle of each answer stands (y, mm), choice by choice.
struct choice_circles {
    F field;
    // Indexed by the stored answer, so the order must be that of the printed items.
    std::vector<double> ys;
};
// Each centre lies 1.5 to 2.0 mm below the y of its item's row: the first building class is
// printed at 121.0 and circled at 119.0. The drop from 119.0 to 109.2 is about twice the others
// because the first item takes two lines.
const choice_circles choices[] = {
    {F::certificate_building_class, {119.0, 109.2, 104.2, 99.3}},
    {F::certificate_calc_kind, {93.0, 83.0, 77.5, 72.6, 67.6, 62.6}},
    {F::certificate_calc_method, {56.2, 51.1}},
};

void draw_rule_above(double y, double gap) {
    draw_segment_mm_real(frame_left, y + gap, frame_right, y + gap);
}

void draw_row(const form_row& row, double y, const overview_document& d) {
    if (row.ruled) draw_rule_above(y, 1.7);
    // Items are drawn in list order, so a value listed after a fixed text lands on top of it.
    for (const form_text& item : row.texts) {
        const std::string text = filled(item, d);
        if (!text.empty()) put_text_at(item.x, y, item.size, text);
    }
}

double draw_rows(const std::vector<form_row>& rows, double y, const overview_document& d) {
    for (const form_row& row : rows) {
        // Lowered before drawing, so a step belongs to the row it is written in, and the y
        // returned is that of the last row drawn.
        y -= row.step;
        draw_row(row, y, d);
    }
    return y;
}

void draw_date(double y, const overview_document& d) {
    const int month = d.integer(F::document_month);
    // Uses the same conversion as the dialog, so a stored date shows the same era and year in
    // both.
    const era_date_year date = document_era_year(d.integer(F::document_era_year), month);
    put_text_at(135, y, form_font, date.era);
    put_text_at(146, y, form_font, era_year_text(date.year));
    put_text_at(152, y, form_font, "年");
    put_text_at(157, y, form_font, platform::format_text("%2d", month));
    put_text_at(161, y, form_font, "月");
    put_text_at(165, y, form_font, platform::format_text("%2d", d.integer(F::document_day)));
    put_text_at(170, y, form_font, "日");
}

// Circles before the item texts, so the opaque text cells keep the numbers legible.
void draw_choice_circles(const overview_document& d) {
    select_pen_and_brush(0, 2);
    for (const choice_circles& choice : choices) {
        // A stored 2 for the calculation kind picks the third centre, 77.5, beside item 3. An
        // answer outside the list draws no circle.
        const int answer = d.integer(choice.field);
        if (answer >= 0 && answer < static_cast<int>(choice.ys.size()))
            draw_circle_mark(choice_x, choice.ys[answer], choice_radius);
    }
}

double draw_program_rows(double y, const overview_document& d) {
    const bool used = d.integer(F::program_used) != 0;
    const int certified = d.integer(F::program_certified);
    // The values come from the three buttons of the building page: 0 and 1 are both forms of 有,
    // and 2 is 無. A negative value gives an empty text, which draw_row skips.
    const char* certification = certified == 0 || certified == 1 ? "■有    □無" : certified > 1 ? "□有    ■無" : "";
    // Built on each call, unlike the other tables, because two of its texts depend on the record.
    const std::vector<form_row> rows = {
        {6.5, true, {{65, "１  名称（                                      ）"}, {90, used ? "Tobrin４" : ""}}},
        {2.5, false, {{26.5, "当該構造計算に用"}}},
        {2.5, false, {{65, "２  国土交通大臣の認定"}, {120, certification}}},
        {2.5, false, {{26.5, "いたプログラム"}}},
        {2.5, false, {{65, "３  認定番号（                                  ）"}}},
    };
    return draw_rows(rows, y, d);
}

// The remarks row, its text on 6-mm lines from its top (running below the frame when
// long), and the frame closed under it.
void draw_remarks(double y, const overview_document& d) {
    draw_rule_above(y, 4.2);
    put_text_at(26.5, y, form_font, "備");
    put_text_at(57.5, y, form_font, "考");
    put_report_line_offset(0, 0, 45.0, y - 257.0, d.text(F::certificate_remark), 0);
    // The frame closes at a fixed distance below the row whatever the length of the remarks; with
    // y at 27.5 the bottom is 20.2.
    const double bottom = y - 7.3;
    draw_segment_mm_real(frame_left, bottom, frame_right, bottom);
    // The line at 63 divides the headings, which start between 26 and 57.5, from the answers at 65
    // and beyond.
    for (double x : {frame_left, 63.0, frame_right}) draw_segment_mm_real(x, first_rule_y, x, bottom);
}

}  // namespace

int draw_certificate_page(int line, const overview_document& document) {
    select_pen_and_brush(0, 2);
    // In the present layout y runs from 258 to 239 after the heading, 233 for the date, 127.5
    // after the body, 53 after the choices and 36.5 after the program rows.
    double y = draw_rows(form_head, 258.0, document);
    y -= 6;
    draw_date(y, document);
    y = draw_rows(form_body, y, document);
    draw_choice_circles(document);
    y = draw_rows(form_choices, y, document);
    y = draw_program_rows(y, document);
    draw_remarks(y - 9, document);
    // The line number is handed back unchanged, since the form is placed in millimetres and does
    // not advance the caller's count.
    return line;
}
