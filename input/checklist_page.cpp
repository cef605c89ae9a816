// The page "チェックリスト": its controls made from the item table, line by line, and
// bound to the model's marks and notes.
#include "input/checklist_page.h"

#include "input/checklist_items.h"
#include "input/text_input_form.h"
#include "model/building_model.h"
#include "platform/edits.h"
#include "platform/static_controls.h"

#include <string>
#include <vector>

namespace {

constexpr int line_height = 22;
constexpr int margin = 8;
constexpr int indent_step = 20;
constexpr int gap = 4;
constexpr int box_width = 22;  // a check box without its caption

// Where the next control goes: a new line for an item with an indent, after the last
// control for one that continues its line.
class line_cursor {
public:
    void start_page() {
        top_ = margin - line_height;
        next_left_ = margin;
    }
    platform::Control& place(platform::Control& control, int indent, int width, int height) {
        if (indent != checklist_same_line) {
            top_ += line_height;
            next_left_ = margin + indent * indent_step;
        }
        control.set_bounds(next_left_, top_ + (line_height - height) / 2, width, height);
        next_left_ += width + gap;
        return control;
    }

private:
    int top_ = 0;
    int next_left_ = margin;
};

// A check box as wide as its caption: the caption measured by a hidden label on the
// same area, in the same font. The item table and the program's font stay as they are while
// it runs, so each caption is measured once, when the page is first built, and the text
// input opens again without measuring them.
int box_width_for(platform::Label& ruler, const checklist_item& item) {
    static std::vector<int> measured(checklist_mark_count, 0);
    int& width = measured[item.number];
    if (width > 0) return width;
    width = box_width;
    if (*item.caption != '\0') {
        ruler.set_caption(item.caption);
        width += ruler.width();
    }
    return width;
}

}  // namespace

checklist_page::checklist_page(TTinp& owner) : form(owner), sheet(owner.TabSheet13) {
    PageControl3.set_align(platform::Align::client);
    build_items();
    fill_steps();
}

checklist_page::~checklist_page() = default;

void checklist_page::build_items() {
    std::vector<platform::CheckBox*> boxes(checklist_mark_count);
    std::vector<platform::Edit*> edits(checklist_note_count);
    line_cursor cursor;
    platform::ScrollBox* area = nullptr;
    platform::Label* ruler = nullptr;
    for (const checklist_item& item : checklist_items()) {
        switch (item.kind) {
        case checklist_item_kind::sub_page: {
            const std::string number = std::to_string(sub_pages.size() + 1);
            sub_pages.push_back(std::make_unique<platform::TabSheet>(
                &PageControl3, "ChecklistSheet" + number, item.caption));
            scroll_boxes.push_back(std::make_unique<platform::ScrollBox>(
                sub_pages.back().get(), "ChecklistScrollBox" + number));
            area = scroll_boxes.back().get();
            area->set_align(platform::Align::client);
            items_.push_back(std::make_unique<platform::Label>(area, ""));
            ruler = static_cast<platform::Label*>(items_.back().get());
            ruler->hide();
            cursor.start_page();
            break;
        }
        case checklist_item_kind::heading:
        case checklist_item_kind::text: {
            auto label = std::make_unique<platform::Label>(area, "", item.caption);
            if (item.kind == checklist_item_kind::heading) label->set_bold(true);
            if (item.width > 0) label->set_auto_size(false);
            const int width = item.width > 0 ? item.width : label->width();
            cursor.place(*label, item.indent, width, 16);
            items_.push_back(std::move(label));
            break;
        }
        case checklist_item_kind::mark:
        case checklist_item_kind::hidden_mark: {
            auto box = std::make_unique<platform::CheckBox>(
                area, checklist_mark_box_name(item.number), item.caption);
            if (item.kind == checklist_item_kind::hidden_mark)
                box->hide();
            else
                cursor.place(*box, item.indent, box_width_for(*ruler, item), 20);
            boxes[item.number] = box.get();
            items_.push_back(std::move(box));
            break;
        }
        case checklist_item_kind::note: {
            auto edit = std::make_unique<platform::Edit>(area, checklist_note_edit_name(item.number));
            cursor.place(*edit, item.indent, item.width, 20);
            edits[item.number] = edit.get();
            items_.push_back(std::move(edit));
            break;
        }
        }
    }
    for (int mark = 0; mark < checklist_mark_count; ++mark)
        marks_.push_back({boxes[mark], &vkcom.checklist_marks[mark], 1});
    for (int note = 0; note < checklist_note_count; ++note)
        notes_.push_back({text_box_of(*edits[note]), vkcom.checklist_notes[note],
                          sizeof vkcom.checklist_notes[note]});
}

void checklist_page::fill_steps() {
    form.steps.load.check_list = [this] {
        load_bindings(marks_);
        load_bindings(notes_);
    };
    form.steps.store.check_list = [this] {
        store_bindings(marks_);
        store_bindings(notes_);
    };
}
