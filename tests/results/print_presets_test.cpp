// Registered print presets: which slot each box keeps, the store into "OUTSITEI.TXT" and
// the recall through the chapter rule.
#include "model/master_files.h"
#include "model/project_file.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "results/print_job/print_presets.h"
#include "tests/results/print_job_fixture.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace vk_test {
namespace {

constexpr const char* preset_diaphragm_notice = "斜め通りを使用した物件は出力できませんのでご注意ください";
// Zero-based indexes: letter B is item 1 and digit 3 is item 2, both in the form's radio groups
// and in the preset table.
constexpr int letter_b = 1;
constexpr int digit_3 = 2;

// Works on preset B3 throughout: the form's radio groups and preset() point at the same entry, so
// a test can press the form's buttons and then look straight into the model's table.
class PrintPresetTest : public PrintJobTest {
protected:
    void SetUp() override {
        PrintJobTest::SetUp();
        // The table is part of the global model and outlives a test, so presets stored by an
        // earlier one have to be wiped before "still empty" can be relied on.
        std::memset(vkcom.print_presets, 0, sizeof vkcom.print_presets);
        form().RadioGroup4.set_item_index(letter_b);
        form().RadioGroup5.set_item_index(digit_3);
    }

    int32_t* preset(int page) { return vkcom.print_presets[page][letter_b][digit_3]; }

    // The slot the store writes box `number` of the page into.
    int slot(int page, int number) {
        for (const preset_slot& s : preset_slots(page))
            if (s.box == number) return s.slot;
        // The failure is recorded without stopping the test; the 0 returned afterwards only lets
        // it run on and is a valid index, not a marker for "none".
        ADD_FAILURE() << "no slot for box " << number;
        return 0;
    }

    // Sets every box of the page without running the chapter rule: odd ones in slot
    // order checked when `odd_checked`, the others the other way.
    void set_page_quietly(int page, bool odd_checked) {
        // The alternation follows the order of print_job_boxes() and counts only this page's rows,
        // so a call with true and one with false leave exactly opposite states in every box.
        bool odd = true;
        for (const print_job_box& row : print_job_boxes()) {
            if (row.page != page) continue;
            platform::QuietChanges quiet(box(row.number));
            box(row.number).set_checked(odd == odd_checked);
            odd = !odd;
        }
    }

    // Unticked boxes are entered too, so comparing two maps shows a box wrongly cleared as well as
    // one wrongly ticked.
    std::map<int, bool> states(int page) {
        std::map<int, bool> found;
        for (const print_job_box& row : print_job_boxes())
            if (row.page == page) found[row.number] = box(row.number).checked();
        return found;
    }

    // The folder must be declared before the scope: the scope's initializer reads its path, and
    // members are destroyed in reverse, so the scope ends while the folder object still exists.
    // Both are in place before SetUp runs.
    TempFolder start;
    StartFolderScope start_scope{start.path()};
};

std::vector<std::string> file_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // Only text ended by CR LF counts as a line: "a\r\nb" gives just "a", so an unterminated last
    // line would show as a missing one.
    for (std::size_t end; (end = bytes.find("\r\n", from)) != std::string::npos; from = end + 2)
        lines.push_back(bytes.substr(from, end - from));
    return lines;
}

// Commas become blanks before the numbers are read, so "1,0, 3" gives 1, 0, 3; reading stops at
// the first word that is not an integer.
std::vector<int> values_of(const std::string& line) {
    std::string spaced = line;
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::istringstream in(spaced);
    std::vector<int> values;
    for (int value; in >> value;) values.push_back(value);
    return values;
}

TEST_F(PrintPresetTest, EachPageHasOneSlotPerBoxAndARecallOrderOverThemAll) {
    for (int page = 0; page < 3; ++page) {
        std::vector<int> slotted, slots, on_page;
        for (const preset_slot& s : preset_slots(page)) {
            slotted.push_back(s.box);
            slots.push_back(s.slot);
        }
        for (const print_job_box& row : print_job_boxes())
            if (row.page == page && row.number != 119 && row.number != 132)
                on_page.push_back(row.number);
        std::vector<int> order = preset_recall_order(page);
        // Once sorted, the lists compare as collections: equality with the page's boxes rules out
        // a missing, foreign or repeated box, equal slots become neighbours, and the last slot is
        // the highest.
        for (std::vector<int>* list : {&slotted, &slots, &on_page, &order})
            std::sort(list->begin(), list->end());
        EXPECT_EQ(order, on_page) << page;
        EXPECT_EQ(slotted, on_page) << page;
        EXPECT_EQ(std::adjacent_find(slots.begin(), slots.end()), slots.end()) << page;
        EXPECT_LT(slots.back(), print_preset_boxes) << page;
    }
}

TEST_F(PrintPresetTest, ARecallRestoresTheStoredPageButTheTwoUnslottedDrawingBoxes) {
    show_page(dxf_drawings);
    set_page_quietly(dxf_drawings, true);
    const std::map<int, bool> stored = states(dxf_drawings);
    platform::simulate_click(form().Button5);
    // Every box is turned to the opposite of what was stored, so each slotted box has to be
    // changed by the recall; 119 and 132, which have no slot, keep this opposite state.
    set_page_quietly(dxf_drawings, false);
    platform::simulate_click(form().Button2);
    std::map<int, bool> expected = stored;
    expected[119] = !stored.at(119);
    expected[132] = !stored.at(132);
    EXPECT_EQ(states(dxf_drawings), expected);

    // The wall-quantity page has its own preset B3, still empty.
    show_page(wall_quantity_report);
    // Boxes are ticked first so that the empty result shows the recall clearing them, not a page
    // that was blank anyway.
    set_page_quietly(wall_quantity_report, true);
    platform::simulate_click(form().Button2);
    EXPECT_EQ(checked(wall_quantity_report), (Numbers{}));
}

TEST_F(PrintPresetTest, TheStoredFileIsReadBackWithTheMasterTables) {
    show_page(allowable_stress_report);
    box(161).set_checked(true);
    box(6).set_checked(true);
    form().Button5.click();
    const std::vector<std::string> lines = file_lines(read_file_bytes(start.file("OUTSITEI.TXT")));
    // Three heading lines, then 8 lines of 16 values for each preset; 40 presets a page make 320
    // lines, and 1280 is four times that.
    ASSERT_EQ(lines.size(), 3u + 1280u);
    EXPECT_EQ(lines[0], "=== SYUTURYOKU SITEI ====");
    EXPECT_EQ(lines[1], "=== SAVE DATA           ====");
    EXPECT_EQ(lines[2], "*_T3OUTSITEI_Tobrin３出力指定_*");
    // Page 0, letter B, digit 3: slot 94 is value 15 of line 102 after the marker.
    const int line = ((0 * 4 + letter_b) * 10 + digit_3) * 8 + 94 / 16 + 1;
    // Worked through: (0 * 4 + 1) * 10 + 2 = 12 presets come before, 12 * 8 = 96 lines, plus 94 /
    // 16 = 5, plus 1 gives 102.
    ASSERT_EQ(line, 102);
    const std::vector<int> values = values_of(lines[2 + line]);
    ASSERT_EQ(values.size(), 16u);
    EXPECT_EQ(values[94 % 16], 1);
    // Slot 5 is in the preset's first line, 97, five above the line of slot 94.
    EXPECT_EQ(values_of(lines[2 + line - 5])[5], 1) << "slot 5: the cover";

    // With the table wiped, the values checked below can only come from the file.
    std::memset(vkcom.print_presets, 0, sizeof vkcom.print_presets);
    ASSERT_EQ(read_master_file("OUTSITEI.TXT"), 0);
    EXPECT_EQ(preset(allowable_stress_report)[94], 1);
    EXPECT_EQ(preset(allowable_stress_report)[5], 1);
    EXPECT_EQ(preset(allowable_stress_report)[88], 0);
}

TEST_F(PrintPresetTest, SlotsOfChaptersTheBuildingLeavesOutAreKeptAndNotRecalled) {
    vkcom.penthouse_as_fourth = 1;
    show_page(allowable_stress_report);
    // A store writes 1 for a ticked box, so a 7 still there afterwards shows that the slot was
    // passed over.
    for (int s : {14, 15, 16, 44, 45}) preset(allowable_stress_report)[s] = 7;
    form().Button3.click();
    form().Button5.click();
    for (int s : {14, 15, 16, 44, 45}) EXPECT_EQ(preset(allowable_stress_report)[s], 7) << s;
    EXPECT_EQ(preset(allowable_stress_report)[slot(0, 14)], 1);

    form().Button4.click();
    // Ticked by hand after the page is cleared: the recall must leave a left-out box as it finds
    // it, neither ticking 15, 16, 17 and 44 from their 7s nor clearing 45.
    box(45).set_checked(true);
    form().Button2.click();
    for (int number : {15, 16, 17, 44}) EXPECT_FALSE(box(number).checked()) << number;
    EXPECT_TRUE(box(45).checked());
    EXPECT_TRUE(box(14).checked());
}

TEST_F(PrintPresetTest, TheDiaphragmShortcutIsWarnedAtEachRecallAndWinsOverItsChecks) {
    show_page(allowable_stress_report);
    platform::script_prompt(platform::PromptKind::confirm_box, preset_diaphragm_notice);
    // The notice is scripted before the tick that raises it. The boxes set next contradict the
    // shortcut on purpose, so the preset holds 160 together with states it overrules.
    box(160).set_checked(true);
    box(103).set_checked(true);
    box(104).set_checked(true);
    box(100).set_checked(false);
    box(4).set_checked(false);
    form().Button5.click();
    for (int recall = 0; recall < 2; ++recall) {
        // Clearing the page makes the next recall tick 160 anew, and each pass scripts one notice
        // of its own.
        form().Button4.click();
        platform::script_prompt(platform::PromptKind::confirm_box, preset_diaphragm_notice);
        form().Button2.click();
        EXPECT_TRUE(box(160).checked()) << recall;
        EXPECT_TRUE(box(100).checked()) << recall;
        EXPECT_FALSE(box(103).checked()) << recall;
        EXPECT_FALSE(box(104).checked()) << recall;
        EXPECT_FALSE(box(4).checked()) << recall << ": as stored";
    }
}

TEST_F(PrintPresetTest, TheContentsOptionAndTheUltimateJointsKeepTheirOwnStates) {
    vkcom.design_route = 2;
    show_page(allowable_stress_report);
    box(161).set_checked(true);
    box(150).set_checked(true);
    form().Button5.click();
    EXPECT_EQ(preset(allowable_stress_report)[88], 0);
    EXPECT_EQ(preset(allowable_stress_report)[94], 1);
    form().Button3.click();
    // Unticked by hand so that only its own slot, 94, can bring it back.
    box(161).set_checked(false);
    form().Button2.click();
    EXPECT_FALSE(box(152).checked());
    EXPECT_TRUE(box(161).checked());
    EXPECT_TRUE(box(150).checked());
}

TEST_F(PrintPresetTest, ThePresetsStayWithTheProgramNotTheProject) {
    const std::string other = start.file("OTHER.VKP");
    const std::string saved = start.file("SAVED.VKP");
    // Written while the presets are still empty: if a project carried them, reading this one back
    // would turn the stored 1 into 0.
    ASSERT_EQ(write_project_file(other.c_str()), 0);
    show_page(wall_quantity_report);
    box(56).set_checked(true);
    form().Button5.click();
    ASSERT_EQ(write_project_file(saved.c_str()), 0);
    ASSERT_EQ(read_project_file(other.c_str()), 0);
    EXPECT_EQ(preset(wall_quantity_report)[1], 1);
    EXPECT_EQ(read_file_bytes(saved).find("T3OUTSITEI"), std::string::npos);
}

TEST_F(PrintPresetTest, APresetFileThatCannotBeWrittenIsToldAndLeftAlone) {
    const std::filesystem::path blocked = start.file("OUTSITEI.TXT");
    // A folder bearing the file's name makes the write fail, and the file kept inside shows
    // whether the folder was replaced or emptied.
    std::filesystem::create_directory(blocked);
    write_file_bytes((blocked / "KEEP.TXT").string(), "kept\r\n");
    show_page(wall_quantity_report);
    box(57).set_checked(true);
    platform::script_prompt(platform::PromptKind::confirm_box,
                            "データの書き込みに失敗しました[OUTSITEI.TXT]");
    form().Button5.click();
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    EXPECT_EQ(read_file_bytes((blocked / "KEEP.TXT").string()), "kept\r\n");
    // Exactly one entry, KEEP.TXT: the failed write left nothing else in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(blocked),
                            std::filesystem::directory_iterator()),
              1);
    // The preset in memory keeps the new state although the file could not be written.
    EXPECT_EQ(preset(wall_quantity_report)[2], 1);
}

}  // namespace
}  // namespace vk_test
