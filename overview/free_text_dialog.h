// The free-text dialog: one of the four long texts of the report (構造上の特徴, 構造計算方針,
// 特別な調査又は研究の結果等説明書, 屋根ふき材等の検討), edited as lines in the fixed-pitch face.
#pragma once

#include "overview/page_layout.h"
#include "platform/dialog_items.h"

#include <memory>
#include <string>
#include <vector>

class CDizezDoc;

class CFreeTextDlg : public platform::DialogForm {
public:
    // `mode` 0-3 chooses the caption (mode 3 has none); `text` is shown to be edited.
    CFreeTextDlg(int mode, const std::string& text);

    // The text as the user left it, lines joined with "\r\n"; taken on OK.
    const std::string& text() const { return text_; }

    static constexpr int text_edit_id = 1262;

private:
    page_controls controls_;
    std::string text_;
};

// OpenFreeText: edits the long text of `mode` in the dialog; OK stores it into its field
// of the document (cut to 8191 bytes without splitting a character) and marks the
// document modified; Cancel changes nothing.
void open_free_text(CDizezDoc& document, int mode);
