// The foundation-beam dialog and its condition lists inside the main program: created at
// start, asked by the placement editor, and their sets carried by the project file.
#include "app/haichi_place.h"
#include "input/foundation_beam_dialogs.h"
#include "input/haichi_dialogs.h"
#include "tests/app/editor_fixture.h"
#include "tests/app/main_window_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace vk_test {
namespace {

// Starts the main program on a 4 x 4 grid and drives the beam dialog and its two condition lists
// through scripted modal answers, then checks the model records they leave. One test places a beam
// and compares its record with what was typed. The other edits both lists, compares project files
// written before and after, and reads the second back into a reset model. The scripts work on the
// program-wide forms and model, so each is registered before the call that opens its form.
class FoundationBeamDialogAtStart : public MainWindowTest {
protected:
    // Starts the program on a new project over a grid of 4 x 4 lines.
    void start_on_grid() {
        start();
        // ASSERT_NE returns from the enclosing function, so this helper has to be void.
        ASSERT_NE(Haiti, nullptr);
        // Sets spans 1 to 3 in each direction to 1.0, which makes the four lines.
        lay_out_grid(4);
    }

    // A foundation beam along Y1 from X1 to X3, the dialog driven by `drive`.
    static int place_on_y1(int answer, std::function<void(TKISOG&)> drive) {
        // Registered ahead of place_member, which opens the dialog within its own call. The cast
        // is unchecked: it relies on this title belonging to a TKISOG.
        platform::script_modal_form("基礎梁の入力", answer, [drive](platform::Form& form) {
            drive(static_cast<TKISOG&>(form));
        });
        return place_member(*Haiti, {33, 0, 0, 0, 0, 1, 0, 0, 0, 0.0f});
    }

    // Drops each CR and ends a line only at LF, so text after the last LF is not returned:
    // "a\r\nb" gives just "a".
    static std::vector<std::string> lines_of(const std::string& bytes) {
        std::vector<std::string> lines;
        std::string line;
        for (char c : bytes) {
            if (c == '\r') continue;
            if (c != '\n') {
                line += c;
                continue;
            }
            lines.push_back(line);
            line.clear();
        }
        return lines;
    }

    // The section marker each line belongs to.
    static std::vector<std::string> sections_of(const std::vector<std::string>& lines) {
        // One entry per line, so both vectors share an index. A marker counts as part of its own
        // section, and lines ahead of the first marker get an empty name.
        std::vector<std::string> sections;
        std::string current;
        for (const std::string& line : lines) {
            if (line.rfind("*_", 0) == 0) current = line;
            sections.push_back(current);
        }
        return sections;
    }
};

TEST_F(FoundationBeamDialogAtStart, PlacingAFoundationBeamAsksForItsData) {
    start_on_grid();
    ASSERT_NE(KISOG, nullptr);
    EXPECT_NE(KISOGJYO, nullptr);
    EXPECT_NE(jintuko, nullptr);
    EXPECT_EQ(foundation_beam_dialog(), KISOG);
    std::string title;
    ASSERT_EQ(place_on_y1(dialog_add,
                          [&](TKISOG& dialog) {
                              // Copied out while the dialog is open, to be compared once the
                              // placing has returned.
                              title = dialog.Label1.caption();
                              dialog.Edit1.set_text("15");
                              dialog.Edit4.set_text("40");
                              dialog.Edit6.set_text("45");
                              dialog.ComboBox3.set_item_index(1);  // " 2:"
                              dialog.Button1.click();
                          }),
              0);
    EXPECT_EQ(title, "1階  Y1通り  X1 - X3  基礎梁");
    foundation_beam_record& beam = vkcom.foundation_beam_layout[0];
    // The grid entry holds 1 while the record is element 0: the number stored is the index plus
    // one.
    EXPECT_EQ(vkcom.htbl[0][0][0].fg[0], 1);
    EXPECT_FLOAT_EQ(beam.rising_width(), 15.0f);
    EXPECT_FLOAT_EQ(beam.rising_height(), 40.0f);
    EXPECT_FLOAT_EQ(beam.footing_width(), 45.0f);
    // The set is kept as the zero-based list index, so the item shown as " 2:" is stored as 1.
    EXPECT_EQ(beam.condition_set(), 1);
}

TEST_F(FoundationBeamDialogAtStart, EditedSetsSurviveSaveAndReopen) {
    start_on_grid();
    const std::string before = file("BEFORE.VKP");
    const std::string after = file("AFTER.VKP");
    ASSERT_EQ(write_project_file(before.c_str()), 0);
    // The list is answered with cancel, yet its texts are expected in the saved project: edits
    // here do not depend on a confirming answer.
    platform::script_modal_form("基礎梁の配筋等の条件リスト", platform::modal_cancel,
                                [](platform::Form& form) {
                                    auto& list = static_cast<TKISOGJYO&>(form);
                                    list.KGJEdit1.set_text("外周");
                                    list.KGJComboBox12.set_text("3");
                                });
    KISOG->Button4.click();
    platform::script_modal_form("基礎梁の人通口の条件リスト", platform::modal_cancel,
                                [](platform::Form& form) {
                                    auto& list = static_cast<Tjintuko&>(form);
                                    list.KGJEdit1.set_text("点検口");
                                    list.Edit2.set_text("80");
                                });
    KISOG->Button5.click();
    ASSERT_EQ(write_project_file(after.c_str()), 0);

    const std::vector<std::string> old_lines = lines_of(bytes_of("BEFORE.VKP"));
    const std::vector<std::string> new_lines = lines_of(bytes_of("AFTER.VKP"));
    // The comparison below pairs lines by index, which holds only while both files have the same
    // number of lines.
    ASSERT_EQ(new_lines.size(), old_lines.size());
    const std::vector<std::string> sections = sections_of(new_lines);
    int changed = 0;
    for (std::size_t k = 0; k < new_lines.size(); ++k) {
        if (new_lines[k] == old_lines[k]) continue;
        ++changed;
        EXPECT_TRUE(sections[k] == "*_KGJYOULIST_基礎梁条件リスト_*" ||
                    sections[k] == "*_JINTUUKOULIST_基礎梁人通口リスト_*")
            << "line " << k + 1 << " in " << sections[k];
    }
    // Without this, edits that never reached the file would leave two equal files and the loop
    // would pass.
    EXPECT_GT(changed, 0);

    // Clears the edited sets from memory, so the values checked next can only come from the file.
    reset_model(true);
    ASSERT_EQ(read_project_file(after.c_str()), 0);
    EXPECT_STREQ(vkcom.foundation_beam_conditions[0].condition_texts[0], "外周");
    EXPECT_EQ(vkcom.foundation_beam_conditions[0].upper_bar_count(), 3);
    EXPECT_STREQ(vkcom.foundation_beam_openings[0].condition_texts[0], "点検口");
    EXPECT_FLOAT_EQ(vkcom.foundation_beam_openings[0].opening_width(), 80.0f);
    std::string condition_item, opening_item;
    place_on_y1(dialog_cancel, [&](TKISOG& dialog) {
        // Both names carry the number 1, but the opening list has one item ahead of its first set,
        // hence item 1 there against item 0 here.
        condition_item = dialog.ComboBox3.item(0);
        opening_item = dialog.ComboBox4.item(1);
    });
    EXPECT_EQ(condition_item, " 1: 外周");
    EXPECT_EQ(opening_item, " 1: 点検口");
}

}  // namespace
}  // namespace vk_test
