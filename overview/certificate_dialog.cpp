/*
 * Edits the date, client, classification and remarks of the certificate in a modal dialog. Opening
 * copies the record into the controls and into choices_; typed text stays in the controls and
 * radio answers in choices_ until OK writes both back. The OK button goes through choose to OnOK,
 * which lets store_date refuse the date first, so a refusal leaves the whole record untouched.
 * Cancel closes by its modal result and stores nothing.
 */
#include "overview/certificate_dialog.h"

#include "output/field_bindings.h"
#include "overview/dizez_doc.h"
#include "overview/document_date.h"
#include "platform/dialogs.h"
#include "platform/buttons.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/text.h"

namespace {

using Kind = page_control_kind;

// Differs from the 0 of the fixed labels because the era text is replaced when the dialog opens.
constexpr int era_label_id = -1;
constexpr int year_edit = 1183;
constexpr int month_edit = 1278;
constexpr int day_edit = 1185;
constexpr int client_edit = 1181;
constexpr int other_kind_edit = 1262;
constexpr int remark_edit = 1182;

// Rows ending in true belong to the group box listed before them, and their coordinates restart
// inside it, with the first radio button of each group at 12, 20. Button ids run consecutively
// within a group, which the offset arithmetic in choose depends on.
const std::vector<page_control_row>& certificate_rows() {
    static const std::vector<page_control_row> rows = {
        {era_label_id, Kind::label, "平成", 12, 15, 32, 20},
        {year_edit, Kind::edit, "", 48, 12, 44, 22},
        {0, Kind::label, "年", 96, 15, 16, 20},
        {month_edit, Kind::edit, "", 116, 12, 36, 22},
        {0, Kind::label, "月", 156, 15, 16, 20},
        {day_edit, Kind::edit, "", 176, 12, 36, 22},
        {0, Kind::label, "日", 216, 15, 16, 20},
        {0, Kind::label, "委託者", 12, 47, 60, 20},
        {client_edit, Kind::edit, "", 76, 44, 456, 22},
        {0, Kind::group, "建築物の区分", 12, 76, 520, 112},
        {1011, Kind::radio, "法20条第1項第1号に掲げる建築物", 12, 20, 480, 20, true},
        {1012, Kind::radio, "法20条第1項第2号に掲げる建築物", 12, 42, 480, 20, true},
        {1013, Kind::radio, "法20条第1項第3号に掲げる建築物", 12, 64, 480, 20, true},
        {1014, Kind::radio, "法20条第1項第4号に掲げる建築物", 12, 86, 480, 20, true},
        {0, Kind::group, "別添の構造計算書に係る構造計算の種類", 12, 196, 520, 158},
        {1015, Kind::radio, "令81条第1項に定める基準に従った構造計算", 12, 20, 480, 20, true},
        {1016, Kind::radio, "令81条第2項第1号イに規定する構造計算", 12, 42, 480, 20, true},
        {1017, Kind::radio, "令81条第2項第1号ロに規定する構造計算", 12, 64, 480, 20, true},
        {1018, Kind::radio, "令81条第2項第2号イに規定する構造計算", 12, 86, 480, 20, true},
        {1019, Kind::radio, "令81条第3項に定める基準に従った構造計算", 12, 108, 480, 20, true},
        {1020, Kind::radio, "その他", 12, 130, 72, 20, true},
        {other_kind_edit, Kind::edit, "", 88, 128, 416, 22, true},
        {0, Kind::group, "別添の構造計算書に係る構造計算の方法", 12, 362, 520, 68},
        {1021, Kind::radio, "国土交通大臣が定めた方法によるもの", 12, 20, 480, 20, true},
        {1022, Kind::radio, "国土交通大臣の認定を受けたプログラムによるもの", 12, 42, 480, 20, true},
        {0, Kind::label, "備考", 12, 440, 60, 20},
        {remark_edit, Kind::memo, "", 12, 460, 520, 100},
        {platform::modal_ok, Kind::button, "OK", 360, 572, 80, 26},
        {platform::modal_cancel, Kind::button, "ｷｬﾝｾﾙ", 452, 572, 80, 26},
    };
    return rows;
}

// Takes a long, so the test is made before the value is narrowed for storage; 0 and 255 both pass.
bool fits_byte(long value) { return value >= 0 && value <= 255; }

}  // namespace

// Each entry of choices_ gives a field, the first button id, the number of buttons and a starting
// value. The ranges are 1011 to 1014, 1015 to 1020 and 1021 to 1022. They must match the rows
// above and keep this order, because the accessors of the class pick them by index.
CCertificateDlg::CCertificateDlg(CDizezDoc& document)
    : DialogForm("CCertificateDlg"),
      document_(document),
      choices_{{doc_field::certificate_building_class, 1011, 4, 0},
               {doc_field::certificate_calc_kind, 1015, 6, 0},
               {doc_field::certificate_calc_method, 1021, 2, 0}} {
    set_caption("安全を確かめた旨の証明書");
    set_border_style(platform::BorderStyle::dialog);
    set_client_size(544, 610);
    set_font(platform::find_font_face("ＭＳ Ｐゴシック").family, 12);
    build_page_controls(*this, *this, controls_, certificate_rows(), [this](int id) { choose(id); });
    // Cancel closes directly through its modal result. OK is given none here, because OnOK must be
    // able to keep the dialog open.
    static_cast<platform::Button*>(item(platform::modal_cancel))->set_modal_result(platform::modal_cancel);
    set_default_button(static_cast<platform::Button*>(item(platform::modal_ok)));
    OnInitDialog();
}

void CCertificateDlg::OnInitDialog() {
    const overview_document& record = document_.record();
    const int month = record.integer(doc_field::document_month);
    // The month is needed as well as the year, since 令和 began in May of 平成 31.
    const era_date_year year = document_era_year(record.integer(doc_field::document_era_year), month);
    // Kept so that store_date reads the typed year in the era that the label shows.
    era_ = year.era;
    set_item_text(era_label_id, era_);
    set_item_text(year_edit, platform::format_text("%d", year.year));
    set_item_text(month_edit, platform::format_text("%d", month));
    set_item_text(day_edit, platform::format_text("%d", record.integer(doc_field::document_day)));
    set_item_text(client_edit, record.text(doc_field::certificate_client));
    set_item_text(other_kind_edit, record.text(doc_field::certificate_other_kind));
    set_item_text(remark_edit, record.text(doc_field::certificate_remark));
    for (radio_choice& choice : choices_) {
        // The stored value is kept even when it matches no button. Nothing is checked then, and OK
        // writes the same value back unless the user picks an answer.
        choice.value = record.integer(choice.field);
        if (choice.value >= 0 && choice.value < choice.button_count) {
            const int first = choice.first_button;
            check_button_quietly(*this, first + choice.value, true);
        }
    }
}

void CCertificateDlg::choose(int id) {
    if (id == platform::modal_ok) {
        OnOK();
        return;
    }
    // Button 1017 lies in the range that starts at 1015 and gives 1017 - 1015 = 2. An id outside
    // the three ranges, such as that of an edit, changes nothing.
    for (radio_choice& choice : choices_)
        if (id >= choice.first_button && id < choice.first_button + choice.button_count)
            choice.value = id - choice.first_button;
}

// Year, month and day go into one byte each; a value that does not fit is refused before
// anything is stored.
bool CCertificateDlg::store_date() {
    std::optional<int> typed[3];
    const std::pair<int, const char*> edits[] = {
        {year_edit, "年"}, {month_edit, "月"}, {day_edit, "日"}};
    // Each edit has to yield a whole number. The first that does not gets the focus and ends the
    // attempt, so the dereferences after the loop find a value in each slot.
    for (int k = 0; k < 3; ++k) {
        const auto [edit, name] = edits[k];
        typed[k] = typed_whole_value(item_text(edit), name);
        if (typed[k]) continue;
        item(edit)->set_focus();
        return false;
    }
    // A year typed in the 令和 era is kept counted in the 平成 era, as every document keeps it.
    const long typed_year = *typed[0];
    // 令和 1 is 平成 31, so 6 typed under 令和 is kept as 36. A year that does not fit a byte skips the
    // conversion and goes on unchanged for the loop below to refuse.
    const long year = fits_byte(typed_year) ? stored_era_year(era_, static_cast<int>(typed_year)) : typed_year;
    const long month = *typed[1];
    const long day = *typed[2];
    const std::pair<int, long> date[] = {{year_edit, year}, {month_edit, month}, {day_edit, day}};
    // Tests the converted year, not the typed one: 250 under 令和 fits a byte but becomes 280 and is
    // refused. The focus goes to the first failing value in the order year, month, day.
    for (const auto& [edit, value] : date) {
        if (fits_byte(value)) continue;
        platform::show_warning_box("0から255までの数字を入力してください。", "dizez");
        item(edit)->set_focus();
        return false;
    }
    overview_document& record = document_.record();
    record.set_integer(doc_field::document_era_year, static_cast<int>(year));
    record.set_integer(doc_field::document_month, static_cast<int>(month));
    record.set_integer(doc_field::document_day, static_cast<int>(day));
    return true;
}

void CCertificateDlg::OnOK() {
    if (!store_date()) return;
    overview_document& record = document_.record();
    record.set_text(doc_field::certificate_client, item_text(client_edit));
    record.set_text(doc_field::certificate_other_kind, item_text(other_kind_edit));
    record.set_text(doc_field::certificate_remark, item_text(remark_edit));
    for (const radio_choice& choice : choices_) record.set_integer(choice.field, choice.value);
    // Done on each accepted OK, whether or not a value differs from before.
    document_.mark_modified();
    set_modal_result(platform::modal_ok);
}

// The modal result is not needed, since OnOK has already written the record and a cancelled dialog
// has nothing to pass on.
void open_certificate_options(CDizezDoc& document) { CCertificateDlg(document).show_modal(); }
