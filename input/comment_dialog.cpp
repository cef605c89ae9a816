// The designer's comment dialog.
#include "input/comment_dialog.h"

#include "model/building_model.h"
#include "model/field_text.h"
#include "output/field_bindings.h"

#include <string>
#include <vector>

Tmeinp1* meinp1 = nullptr;

namespace {

constexpr int edited_lines = 30;

}  // namespace

Tmeinp1::Tmeinp1() : Form("meinp1", platform::FormKind::dialog) {
    set_caption("設計者コメントの入力（設計方針） ----  入力は30行まで有効");
    set_client_size(640, 480);
    ButtonPanel.set_align(platform::Align::bottom);
    ButtonPanel.set_height(40);
    Button1.set_bounds(530, 6, 100, 28);
    // FormClose looks for this result to tell 入力終了 from the other ways of closing.
    Button1.set_modal_result(platform::modal_ok);
    set_default_button(&Button1);
    Memo1.set_align(platform::Align::client);
    Memo1.set_scroll_bars(platform::ScrollBars::both);
    // Wrapping stays off so that a line of the memo stands for one line of the comment.
    Memo1.set_word_wrap(false);
    on_show = [this] { FormShow(); };
    on_close = [this](platform::CloseAction&) { FormClose(); };
}

void Tmeinp1::FormShow() {
    std::vector<std::string> lines;
    // Blank lines are loaded too, so a line keeps its position in the comment.
    for (int k = 0; k < edited_lines; ++k) lines.push_back(field_text(vkcom.design_comment[k]));
    Memo1.set_lines(lines);
}

void Tmeinp1::FormClose() {
    if (modal_result() != platform::modal_ok) return;
    for (int k = 0; k < edited_lines; ++k)
        store_field_text(vkcom.design_comment[k], sizeof vkcom.design_comment[k],
                         k < Memo1.line_count() ? Memo1.line(k) : std::string());
}
