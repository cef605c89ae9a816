// The items of the check list of the text input, in the order they are laid out: the four
// sub-pages, their numbered groups, the check boxes with their captions (the marks the
// report prints as "■" or "□"), the note edits and the requirement texts beside them.
#pragma once

#include <string>
#include <vector>

constexpr int checklist_mark_count = 158;  // marks 0-157 are on the page
constexpr int checklist_note_count = 33;   // notes 0-32
// Items of a line after its first continue that line.
constexpr int checklist_same_line = -1;

enum class checklist_item_kind {
    sub_page,     // starts a sub-page: its caption
    heading,      // a group heading
    mark,         // a check box bound to mark `number`
    hidden_mark,  // a check box bound like the others but never shown
    note,         // an edit bound to note `number`, `width` pixels wide
    text          // a fixed text (`width` 0: as wide as the text)
};

struct checklist_item {
    checklist_item_kind kind;
    int number;           // the mark or the note
    const char* caption;  // empty for a mark that stands beside its edits
    int indent;           // 0 headings, 1 items, 2 and more sub-items; or checklist_same_line
    int width;
};

const std::vector<checklist_item>& checklist_items();

// The names of the controls: CB0-CB155, CheckBox78 (mark 156), CheckBox79 (mark 157),
// ED0-ED32.
std::string checklist_mark_box_name(int mark);
std::string checklist_note_edit_name(int note);
