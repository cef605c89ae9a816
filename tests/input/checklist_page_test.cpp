// The page "チェックリスト": every mark and note of the item table bound to its own field,
// the marks and notes of other pages left alone, notes cut to their field, the captions
// and the four scrolling sub-pages.
#include "input/checklist_items.h"
#include "input/checklist_page.h"
#include "platform/edits.h"
#include "tests/input/text_input_fixture.h"
#include "tests/support/case_table.h"
#include "tests/support/named_cases.h"

#include <cstring>
#include <string>

namespace vk_test {
namespace {

class ChecklistTest : public TextInputTest {
protected:
    checklist_page& page() { return *Tinp->checklist; }

    platform::CheckBox& mark_box(int mark) {
        auto* box = dynamic_cast<platform::CheckBox*>(
            form().find_component(checklist_mark_box_name(mark)));
        EXPECT_NE(box, nullptr) << checklist_mark_box_name(mark);
        return *box;
    }
    platform::Edit& note_edit(int note) {
        auto* edit = dynamic_cast<platform::Edit*>(
            form().find_component(checklist_note_edit_name(note)));
        EXPECT_NE(edit, nullptr) << checklist_note_edit_name(note);
        return *edit;
    }
    // Goes through the boxes themselves and not the model, so one mark shown in two boxes counts
    // as 2.
    int checked_boxes() {
        int count = 0;
        for (int mark = 0; mark < checklist_mark_count; ++mark) count += mark_box(mark).checked();
        return count;
    }
    // Counts any value that is not 0 within the page's own range. Marks from checklist_mark_count
    // on belong to other pages and are left out.
    int marks_set() {
        int count = 0;
        for (int mark = 0; mark < checklist_mark_count; ++mark)
            count += vkcom.checklist_marks[mark] != 0;
        return count;
    }
};

// Each mark of the table alone, held as 7: only its box shows checked, and the store
// writes 1 into that mark only.
TEST_F(ChecklistTest, EveryMarkOfTheTableIsBoundToItsOwnBox) {
    for (const checklist_item& item : checklist_items()) {
        // Hidden marks are tested too: their boxes exist on the form and are loaded and stored
        // like the others, though the designer does not see them.
        if (item.kind != checklist_item_kind::mark && item.kind != checklist_item_kind::hidden_mark)
            continue;
        SCOPED_TRACE(checklist_mark_box_name(item.number));
        // Cleared in each round, otherwise the 1 stored for the mark before would still be there
        // and both counts would give 2.
        std::memset(vkcom.checklist_marks, 0, sizeof vkcom.checklist_marks);
        vkcom.checklist_marks[item.number] = 7;
        form().Label81Click();
        EXPECT_TRUE(mark_box(item.number).checked());
        // Together with the line above this excludes a box bound to the wrong mark and a second
        // box bound to the same one.
        EXPECT_EQ(checked_boxes(), 1);
        form().Label82Click();
        EXPECT_EQ(vkcom.checklist_marks[item.number], 1);
        EXPECT_EQ(marks_set(), 1);
    }
}

TEST_F(ChecklistTest, EveryNoteOfTheTableIsBoundToItsOwnEdit) {
    int notes = 0;
    for (const checklist_item& item : checklist_items()) {
        if (item.kind != checklist_item_kind::note) continue;
        // The text carries the note's number, so two edits bound to each other's fields would show
        // up as swapped texts.
        note_edit(item.number).set_text("備考" + std::to_string(item.number));
        ++notes;
    }
    // The loop below runs over the numbers from 0 to checklist_note_count - 1. Equal counts, with
    // the right text in each field, mean that the table names every note once.
    EXPECT_EQ(notes, checklist_note_count);
    form().Label82Click();
    for (int note = 0; note < checklist_note_count; ++note) {
        EXPECT_EQ(std::string(vkcom.checklist_notes[note]), "備考" + std::to_string(note));
        // Empties the field in the model while the edit still shows its text. The load that
        // follows has to clear the edit, and not skip it because the note is empty.
        vkcom.checklist_notes[note][0] = '\0';
    }
    form().Label81Click();
    for (int note = 0; note < checklist_note_count; ++note) EXPECT_EQ(note_edit(note).text(), "");
}

TEST_F(ChecklistTest, TheLastTwoBoxesAreMarks156And157) {
    mark_box(156).set_checked(true);
    mark_box(157).set_checked(true);
    form().Label82Click();
    // The numbers in the names of these boxes do not follow the mark numbers: mark 156 is
    // CheckBox78 and mark 157 is CheckBox79. The names have to come from checklist_mark_box_name
    // and cannot be derived from the mark.
    EXPECT_EQ(mark_box(156).name(), "CheckBox78");
    EXPECT_EQ(mark_box(157).name(), "CheckBox79");
    EXPECT_EQ(vkcom.checklist_marks[156], 1);
    EXPECT_EQ(vkcom.checklist_marks[157], 1);
}

TEST_F(ChecklistTest, MarksAndNotesOfOtherPagesAreLeftAlone) {
    // Each mark holds its own number, which is above 1. A store that reached past the page's range
    // would turn it into 0 or 1 and be noticed.
    for (int mark = checklist_mark_count; mark < 254; ++mark) vkcom.checklist_marks[mark] = mark;
    for (int note = checklist_note_count; note < 61; ++note)
        std::strcpy(vkcom.checklist_notes[note], ("他" + std::to_string(note)).c_str());
    form().Label81Click();
    // Loading and storing with nothing typed in between is enough, because the store writes the
    // page's whole range whether or not a control was changed.
    form().Label82Click();
    for (int mark = checklist_mark_count; mark < 254; ++mark)
        EXPECT_EQ(vkcom.checklist_marks[mark], mark);
    for (int note = checklist_note_count; note < 61; ++note)
        EXPECT_EQ(std::string(vkcom.checklist_notes[note]), "他" + std::to_string(note));
}

struct note_text_case {
    const char* name;
    std::string typed;
    std::string stored;
};

class ChecklistNoteText : public ChecklistTest,
                          public ::testing::WithParamInterface<note_text_case> {};

CASE_TEST(ChecklistNoteText, IsCutToItsField) {
    // An older note fills the field first, so the empty case proves that storing an empty text
    // clears the field, and the shorter texts leave no remains behind.
    std::strcpy(vkcom.checklist_notes[0], "前の備考");
    note_edit(0).set_text(GetParam().typed);
    form().Label82Click();
    EXPECT_EQ(std::string(vkcom.checklist_notes[0]), GetParam().stored);
}

std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) result += text;
    return result;
}

// The field takes 127 bytes of text and "杭" has 2. Of 65 characters 63 are kept, 126 bytes,
// because the 64th would end at byte 128. With one single-byte letter in front, 1 + 63 x 2 = 127
// fills the field exactly. A cut must not leave half a character. A text of exactly 127 bytes is
// kept whole.
CASE_TABLE(Notes, ChecklistNoteText,
           vk_test::case_list(
               note_text_case{"Empty", "", ""},
               note_text_case{"DoubleByteText130Bytes", repeated("杭", 65), repeated("杭", 63)},
               note_text_case{"OddStart130Bytes", "a" + repeated("杭", 64) + "b",
                              "a" + repeated("杭", 63)},
               note_text_case{"Exactly127Bytes", repeated("x", 127), repeated("x", 127)}),
           case_name());

TEST_F(ChecklistTest, BoxesCarryTheirCaptions) {
    EXPECT_EQ(mark_box(0).caption(), "節、腐れ、繊維の傾斜、丸身等による耐力上の欠点がないものとする");
    EXPECT_EQ(mark_box(156).caption(), "柱と基礎を平28国交告第690号によるだぼ継ぎ等により接合");
    EXPECT_EQ(mark_box(155).caption(), "偏心布基礎のねじりモーメントに対する検定を行う");
    // Mark 131 has a box with an empty caption, and marks 58 and 63 have boxes that are not
    // visible. The boxes still have to exist, since marks are found by the names of their boxes.
    EXPECT_EQ(mark_box(131).caption(), "");
    EXPECT_FALSE(mark_box(58).visible());
    EXPECT_FALSE(mark_box(63).visible());
}

TEST_F(ChecklistTest, FourSubPagesScrollOverTheirGroups) {
    const char* const captions[] = {"令３章３節の仕様規定", "水平力と令４６条", "鉛直荷重と局部荷重",
                                    "地盤と基礎"};
    // Stops the test before the four captions are matched to sub-pages by index.
    ASSERT_EQ(page().sub_pages.size(), 4u);
    form().PageControl1.set_active_page(&form().TabSheet13);
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(captions[index]);
        EXPECT_EQ(page().sub_pages[index]->caption(), captions[index]);
        page().PageControl3.set_active_page(page().sub_pages[index].get());
        platform::ScrollBox& area = *page().scroll_boxes[index];
        // The content has to be taller than the part shown, which is what gives the box something
        // to scroll. The sub-page is made active first, so that its own area is measured.
        EXPECT_GT(area.vertical_range(), area.visible_height());
    }
}

}  // namespace
}  // namespace vk_test
