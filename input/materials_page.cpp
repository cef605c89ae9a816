// The page "使用材料": the memo bound to the project's material lines.
#include "input/materials_page.h"

#include "input/text_input_form.h"
#include "model/building_model.h"
#include "model/field_text.h"
#include "output/field_bindings.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Moves the memo's lines between Memo1 and the fixed table vkcom.zai, through the load and store
// steps that the constructor hands to the form.
constexpr int material_line_capacity = static_cast<int>(sizeof vkcom.zai / sizeof vkcom.zai[0]);

}  // namespace

materials_page::materials_page(TTinp& owner) : form(owner), sheet(owner.TabSheet8) {
    Memo1.set_hint("使用材料の入力をします。入力内容は計算に影響せず、一般事項の出力の使用材料の項目にそのまま出力されます。");
    Memo1.set_scroll_bars(platform::ScrollBars::both);
    MaterialsLabel.set_bounds(8, 6, 480, 16);
    Memo1.set_bounds(8, 26, 600, 450);
    // Assignment replaces whatever the entry held, so a page sharing this step must be built later
    // and keep this function.
    form.steps.load.materials_and_line_loads = [this] { load(); };
    form.steps.store.materials_and_line_loads = [this] { store(); };
}

void materials_page::load() {
    // Keeps the loop inside zai even when the model's count is negative or too large.
    const int count = std::clamp(vkcom.material_line_count, 0, material_line_capacity);
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(field_text(vkcom.zai[i]));
    Memo1.set_lines(lines);
}

void materials_page::store() {
    const std::vector<std::string>& lines = Memo1.lines();
    const int count = std::min(static_cast<int>(lines.size()), material_line_capacity);
    for (int i = 0; i < count; ++i) store_field_text(vkcom.zai[i], sizeof vkcom.zai[i], lines[static_cast<std::size_t>(i)]);
    // Entries past the new count keep their old text; the count alone hides them.
    vkcom.material_line_count = count;
}
