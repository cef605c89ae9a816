/*
 * Edits one long text of the record in a modal window. The dialog works on a copy: open_free_text
 * reads the field chosen by the mode, and writes it back only after OK.
 */
#include "overview/free_text_dialog.h"

#include "overview/dizez_doc.h"
#include "platform/buttons.h"
#include "platform/fonts.h"
#include "platform/form.h"

namespace {

constexpr int mode_count = 4;

const char* const captions[mode_count] = {"構造上の特徴", "構造計算方針",
                                          "特別な調査又は研究の結果等説明書", ""};

// Runs in the same order as the captions, since the mode indexes both; the loads page passes 2 and
// 3 for the last two.
const doc_field fields[mode_count] = {doc_field::text_features, doc_field::text_policy,
                                      doc_field::text_special_study,
                                      doc_field::text_roofing_study};

bool valid_mode(int mode) { return mode >= 0 && mode < mode_count; }

}  // namespace

CFreeTextDlg::CFreeTextDlg(int mode, const std::string& text) : DialogForm("CFreeTextDlg") {
    set_caption(valid_mode(mode) ? captions[mode] : "");
    set_border_style(platform::BorderStyle::dialog);
    set_client_size(600, 560);
    set_font(platform::find_font_face("ＭＳ ゴシック").family, 12);
    const int ok = platform::modal_ok;
    const int cancel = platform::modal_cancel;
    build_page_controls(*this, *this, controls_,
                        {{text_edit_id, page_control_kind::memo, "", 8, 8, 584, 504},
                         {ok, page_control_kind::button, "OK", 416, 524, 80, 26},
                         {cancel, page_control_kind::button, "ｷｬﾝｾﾙ", 508, 524, 80, 26}},
                        nullptr);
    set_item_text(text_edit_id, text);
    // The two buttons use their modal results as control ids, so the same constant finds the
    // button and closes the dialog with that answer.
    static_cast<platform::Button*>(item(ok))->set_modal_result(ok);
    static_cast<platform::Button*>(item(cancel))->set_modal_result(cancel);
    // This is the only place that fills text_; without it OK would store an empty text over the
    // field.
    item(ok)->on_click = [this] { text_ = item_text(text_edit_id); };
}

void open_free_text(CDizezDoc& document, int mode) {
    if (!valid_mode(mode)) return;
    overview_document& record = document.record();
    CFreeTextDlg dialog(mode, record.text(fields[mode]));
    if (dialog.show_modal() != platform::modal_ok) return;
    // The field keeps 8191 bytes and its closing zero; a double-byte character that would
    // be split at the end is left out whole.
    record.set_text(fields[mode], dialog.text());
    // OK counts as a change even when the text was left as it was.
    document.mark_modified();
}
