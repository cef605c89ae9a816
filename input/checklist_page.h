// The page "チェックリスト" of the text input: the designer's answers to the check list of
// the prescriptive rules and of the structural checks the building needs, on four
// scrolling sub-pages. The load ticks a box for every mark that is not 0 and shows the
// notes; the store writes 1 or 0 and the notes as typed. No item depends on another.
#pragma once

#include "output/field_bindings.h"
#include "platform/pages.h"
#include "platform/scroll_box.h"

#include <memory>
#include <vector>

class TTinp;

class checklist_page {
public:
    explicit checklist_page(TTinp& form);
    ~checklist_page();

    TTinp& form;
    platform::TabSheet& sheet;

    platform::PageControl PageControl3{&sheet, "PageControl3"};
    // The sub-pages, each filled by one scroll box.
    std::vector<std::unique_ptr<platform::TabSheet>> sub_pages;
    std::vector<std::unique_ptr<platform::ScrollBox>> scroll_boxes;

private:
    void build_items();
    void fill_steps();

    // Freed before the scroll boxes that hold them.
    std::vector<std::unique_ptr<platform::Control>> items_;
    std::vector<flag_binding> marks_;  // mark 0 first
    std::vector<text_binding> notes_;  // note 0 first
};
