// The wall-board and brace master editors: what their grids show, the edit-box commands, the
// closes and what they leave in the master tables and the master files.
#include "tests/diagnosis/master_fixture.h"

#include "platform/folders.h"
#include "platform/prompt_script.h"

#include <sys/stat.h>

namespace vk_test {
namespace {

using MasterEditors = MasterEditorTest;

// Index 0 is the wall-board form and index 1 the brace form, so views() has to hand them out in
// that order for the heads, the texts and the image names to match.
TEST_F(MasterEditors, EveryGridShowsItsRecordsUnderTheHeads) {
    EXPECT_EQ(KabeS->caption(), "壁面材仕様マスタの選択");
    EXPECT_EQ(sujikaiS->caption(), "筋交い（軸組）仕様マスタの選択");
    const std::vector<std::string> curve_heads = {" 0",  " 1",  " 2",  " 3",  " 5",  " 7.5",
                                                  " 10", " 15", " 20", " 30", " 40", " 60"};
    // Two rows of heads for each form: entries 0 and 1 belong to the wall boards, entries 2 and 3
    // to the braces, picked below by index * 2 and index * 2 + 1.
    const std::vector<std::vector<std::string>> heads = {
        {"番号", "仕様", "基準耐力", "剛性", "基準", "基準"}, {"", "", "kN/m", "kN/rad/m", "釘種類", "ﾋﾟｯﾁ mm"},
        {"番号", "耐力", "剛性", "接合部", "記号", "仕様"}, {"", "kN/m", "kN/rad/m", "低減", "", ""}};
    int index = 0;
    for (const master_view& view : views()) {
        SCOPED_TRACE(view.name);
        std::vector<std::string> top = heads[index * 2], second = heads[index * 2 + 1];
        // The six heads of a row are followed by twelve curve columns, which makes the 18 columns
        // expected below. The curve columns have a head only in the second row.
        top.insert(top.end(), 12, "");
        second.insert(second.end(), curve_heads.begin(), curve_heads.end());
        EXPECT_EQ(view.row(0), top);
        EXPECT_EQ(view.row(1), second);
        EXPECT_EQ(view.row(2), view.first_row);
        // Two head rows and 200 records: record n stands in row n + 1, so the last row, 201, shows
        // number 200.
        EXPECT_EQ(view.grid.row_count(), 202);
        EXPECT_EQ(view.grid.column_count(), 18);
        EXPECT_EQ(view.grid.cell(0, 201), " 200");
        // The reinforcement grid carries the numbering on: its first row under the heads is record
        // 201, and 302 rows leave room for 300 records.
        EXPECT_EQ(view.reinforcement.row_count(), 302);
        EXPECT_EQ(view.reinforcement.cell(0, 2), " 201");
        EXPECT_EQ(view.reinforcement.cell(view.text_column, 2), index == 0 ? "補強201" : "R201");
        std::vector<std::string> captions;
        // The captions are compared in the order of view.commands, so a command added to or moved
        // in that list has to be moved here too.
        for (platform::Button* button : view.commands) captions.push_back(button->caption());
        EXPECT_EQ(captions, (std::vector<std::string>{"選択", "選択せずに終了", "マスタを書き換えずに選択して終了",
                                                      "マスタを書き換えずに終了", "マスタの再読み込み", "行単位設定",
                                                      "項目単位設定", "行単位取得", "項目単位取得", "１行挿入設定", "ｸﾘｱ"}));
        EXPECT_EQ(view.form.find_component("Button70"), nullptr);
        EXPECT_EQ(view.form.find_component("Button71"), nullptr);
        view.form.show();
        // Only the success of the grab is checked; the image goes to the program folder and is
        // compared with nothing.
        EXPECT_TRUE(view.form.grab_to_png(platform::program_folder() + "/" +
                                          (index == 0 ? "wall_board_master.png" : "brace_master.png")));
        view.form.hide();
        ++index;
    }
    // The other two wall-board sheets.
    EXPECT_EQ(KabeS->StringGrid1.cell(1, 2), "内壁合板");
    EXPECT_EQ(KabeS->StringGrid2.cell(1, 2), "枠組合板");
    platform::simulate_tab_choice(KabeS->PageControl2, 1);
    // The addresses are compared, not the contents: visible_grid has to return the very grid that
    // lies on the chosen tab.
    EXPECT_EQ(&KabeS->visible_grid(), &KabeS->StringGrid2);
}

TEST_F(MasterEditors, ClosingTheWindowWritesEveryFileAgain) {
    for (const master_view& view : views()) {
        SCOPED_TRACE(view.name);
        // With the old files gone, a file that reads as written can only come from the close that
        // follows.
        remove_files(view);
        view.form.show();
        platform::simulate_close_box(view.form);
        EXPECT_FALSE(view.form.visible());
        for (const std::string& name : view.files) EXPECT_TRUE(file_as_written(name)) << name;
    }
}

// "マスタを書き換えずに終了" keeps the files for that close only; the master table takes the
// edit at once and the next close writes it.
TEST_F(MasterEditors, ClosingWithoutRewritingKeepsTheFilesOnce) {
    for (const master_view& view : views()) {
        SCOPED_TRACE(view.name);
        // Row 2 is record 0. The cell is set while the form is hidden, so the edit also has to
        // outlast show before the close stores it.
        view.grid.set_cell(view.strength_column, 2, "9.5");
        view.form.show();
        platform::simulate_click(view.command(close_keeping_files));
        EXPECT_FALSE(view.form.visible());
        for (const std::string& name : view.files) EXPECT_TRUE(file_as_written(name)) << name;
        // The view with six files is the wall-board master; the other one is the brace master. The
        // count decides which table holds the edited strength.
        const float strength = view.files.size() == 6 ? vkcom.diagnosis_masters.sheathing_master_sheets[0][0].strength
                                                      : vkcom.diagnosis_masters.brace_master_table[0].strength;
        EXPECT_EQ(strength, 9.5f);
        // The second close goes through the close box without the command. The 9.5 now reaches the
        // first file, which therefore differs from the prepared one; had the command's effect
        // lasted, the file would still match.
        view.form.show();
        platform::simulate_close_box(view.form);
        EXPECT_FALSE(file_as_written(view.files[0]));
    }
}

TEST_F(MasterEditors, AStoredValueComesBackWithSixDigitsAndAReloadDropsWhatWasNotStored) {
    for (const master_view& view : views()) {
        SCOPED_TRACE(view.name);
        // Row 3 is edited before the close and so gets into the file, where 1.23456789 becomes
        // 1.23457. Row 4 is edited after the close, so the reload puts its 77 back to 0.
        view.grid.set_cell(view.strength_column, 3, "1.23456789");
        view.form.show();
        platform::simulate_click(view.command(close_command));
        view.grid.set_cell(view.strength_column, 4, "77");
        platform::simulate_click(view.command(reload_command));
        EXPECT_EQ(view.grid.cell(view.strength_column, 3), "1.23457");
        EXPECT_EQ(view.grid.cell(view.strength_column, 4), "0");
    }
}

TEST_F(MasterEditors, InsertMovesTheRowsDownAndTheLastRowFallsOff) {
    for (const master_view& view : views()) {
        SCOPED_TRACE(view.name);
        // Row 200 is record 199. It is copied before the insert because it ends up in row 201,
        // where it takes the place of the former record 200.
        const std::vector<std::string> row199 = view.row(200);
        for (platform::Control* box : view.boxes) set_box_text(*box, "8");
        view.grid.set_current(3, 2);
        platform::simulate_click(view.command(insert_command));
        std::vector<std::string> inserted(18, "8");
        // The numbers in column 0 stay with their rows and do not move with the records: the
        // inserted row is number 1, and the former first record, otherwise unchanged, becomes
        // number 2.
        inserted[0] = "   1";
        EXPECT_EQ(view.row(2), inserted);
        std::vector<std::string> moved = view.first_row;
        moved[0] = "   2";
        EXPECT_EQ(view.row(3), moved);
        std::vector<std::string> last = row199;
        last[0] = " 200";
        EXPECT_EQ(view.row(201), last);

        // An insert on the last row has nothing below it to move: row 200 stays as it is, and the
        // boxes replace what row 201 held.
        const std::vector<std::string> row200 = view.row(200);
        for (platform::Control* box : view.boxes) set_box_text(*box, "6");
        view.grid.set_current(1, 201);
        platform::simulate_click(view.command(insert_command));
        EXPECT_EQ(view.row(200), row200);
        EXPECT_EQ(view.row(201)[view.text_column], "6");
        EXPECT_EQ(view.row(201)[0], " 200");
    }
}

TEST_F(MasterEditors, SettingFromTheBoxesFillsTheMarkedCellsOrWholeRows) {
    for (const master_view& view : views()) {
        SCOPED_TRACE(view.name);
        // Box n belongs to column n + 1, as column 0 holds the number and has no box. Boxes 5 to 7
        // thus fill columns 6 to 8; box 8 belongs to column 9, outside the marked cells, which has
        // to stay 0.
        set_box_text(*view.boxes[5], "11");   // Edit64
        set_box_text(*view.boxes[6], "12");   // Edit65
        set_box_text(*view.boxes[7], "13");   // Edit70
        set_box_text(*view.boxes[8], "14");
        // The selection is given as left, top, right, bottom: here columns 6 to 8 of rows 6 to 8.
        view.grid.set_selection({6, 6, 8, 8});
        platform::simulate_click(view.command(set_by_item_command));
        for (int row = 6; row <= 8; ++row) {
            EXPECT_EQ(view.grid.cell(6, row), "11") << row;
            EXPECT_EQ(view.grid.cell(7, row), "12") << row;
            EXPECT_EQ(view.grid.cell(8, row), "13") << row;
            EXPECT_EQ(view.grid.cell(9, row), "0") << row;
        }
        // The rows just below and just above the marked block have to be left alone.
        EXPECT_EQ(view.grid.cell(6, 9), "0");
        EXPECT_EQ(view.grid.cell(6, 5), "0");

        // Only column 9 of rows 10 and 11 is marked, yet setting by row fills these rows from
        // column 1 to the last. The marked columns count only when setting by item.
        view.grid.set_selection({9, 10, 9, 11});
        platform::simulate_click(view.command(set_by_row_command));
        const std::vector<std::string> boxes = view.box_texts();
        for (int row = 10; row <= 11; ++row) {
            // The number in column 0 is taken from the grid itself, since the boxes do not carry
            // it.
            std::vector<std::string> expected = {view.grid.cell(0, row)};
            expected.insert(expected.end(), boxes.begin(), boxes.end());
            EXPECT_EQ(view.row(row), expected) << row;
        }
        EXPECT_EQ(view.grid.cell(9, 12), "0");
    }
}

TEST_F(MasterEditors, GettingFillsTheBoxesFromTheCurrentRowAndClearEmptiesThem) {
    // The first five boxes after a clear, wall boards first: boxes for text become empty, boxes
    // for numbers become 0. The twelve curve boxes that follow are 0 on both forms.
    const std::vector<std::vector<std::string>> cleared_heads = {{"", "0", "0", "", "0"}, {"0", "0", "0", "", ""}};
    int index = 0;
    for (const master_view& view : views()) {
        SCOPED_TRACE(view.name);
        view.grid.set_current(2, 2);
        platform::simulate_click(view.command(get_by_row_command));
        EXPECT_EQ(view.box_texts(), std::vector<std::string>(view.first_row.begin() + 1, view.first_row.end()));

        platform::simulate_click(view.command(clear_command));
        std::vector<std::string> cleared = cleared_heads[index++];
        cleared.insert(cleared.end(), 12, "0");
        EXPECT_EQ(view.box_texts(), cleared);
        // Clearing touches the boxes only; the current row of the grid keeps its record.
        EXPECT_EQ(view.row(2), view.first_row);

        // By item: the marked columns of the current row only, even over several rows.
        view.grid.set_selection({4, 2, 6, 5});
        platform::simulate_click(view.command(get_by_item_command));
        std::vector<std::string> taken = cleared;
        // Column 4 goes to box 3, and so on up to column 6. The expectation starts from the
        // cleared boxes, so a box outside the marked columns that was filled as well would show up
        // here.
        for (int column = 4; column <= 6; ++column) taken[column - 1] = view.first_row[column];
        EXPECT_EQ(view.box_texts(), taken);
    }
}

// Texts are cut to what the master file carries, never into the next field.
TEST_F(MasterEditors, LongTextsAreCutAtACharacterBoundary) {
    // A kana takes two bytes here, so 35 of them make 70 bytes, and the 62 that are kept are 31
    // whole characters.
    std::string wide_name;
    for (int k = 0; k < 35; ++k) wide_name += "あ";
    const std::string long_text(130, 'x');
    // The references point into the master tables, so each check below reads what the latest store
    // left there.
    wall_face_capacity_record& board = vkcom.diagnosis_masters.sheathing_master_sheets[0][0];
    brace_capacity_record& brace = vkcom.diagnosis_masters.brace_master_table[0];
    // The symbol keeps seven bytes. "あいうA" has exactly 6 + 1 and stays whole; "あいうえ" has 8, and as
    // half a character may not remain, it falls back to the 6 bytes of "あいう".
    const struct {
        platform::StringGrid& grid;
        int column;
        std::string typed;
        const char* field;
        std::string kept;
    } cases[] = {
        {KabeS->StringGrid9, 1, wide_name, board.name, wide_name.substr(0, 62)},
        {KabeS->StringGrid9, 4, long_text, board.nail_kind, long_text.substr(0, 125)},
        {sujikaiS->StringGrid4, 4, "ABCDEFG", brace.symbol, "ABCDEFG"},
        {sujikaiS->StringGrid4, 4, "あいうA", brace.symbol, "あいうA"},
        {sujikaiS->StringGrid4, 4, "ABCDEFGH", brace.symbol, "ABCDEFG"},
        {sujikaiS->StringGrid4, 4, "あいうえ", brace.symbol, "あいう"},
        {sujikaiS->StringGrid4, 5, long_text, brace.description, long_text.substr(0, 125)},
    };
    for (const auto& c : cases) {
        c.grid.set_cell(c.column, 2, c.typed);
        // Both forms store after each typed text, so the loop need not know which form the case
        // belongs to.
        KabeS->Button2Click();
        sujikaiS->Button2Click();
        EXPECT_EQ(std::string(c.field), c.kept) << c.typed;
    }
    EXPECT_EQ(brace.description[0], 'x');
    // The overlong nail kind must not have run into the pitch of the same record.
    EXPECT_EQ(board.reference_pitch, 150);
}

// File New clears the master tables in the model; the next close still writes every field,
// shown or not, as it was.
TEST_F(MasterEditors, AClearedModelGetsEveryFieldBack) {
    reset_model(false);
    for (const master_view& view : views()) {
        SCOPED_TRACE(view.name);
        remove_files(view);
        platform::simulate_click(view.command(close_command));
        for (const std::string& name : view.files) EXPECT_TRUE(file_as_written(name)) << name;
    }
    // The multiplier, the flags, the integers and curve value 20 have no column in the grids, so
    // these checks show that a store also brings back what the user cannot see.
    const wall_face_capacity_record& board = vkcom.diagnosis_masters.sheathing_master_sheets[0][0];
    EXPECT_EQ(board.multiplier, 2.5f);
    EXPECT_EQ(board.variant_flag, 1);
    EXPECT_EQ(board.capacity_reals[20], 7.0f);
    EXPECT_EQ(board.capacity_integers[3], 5);
    const brace_capacity_record& brace = vkcom.diagnosis_masters.brace_master_table[0];
    EXPECT_EQ(brace.kind, 2);
    EXPECT_EQ(brace.use_flag, 1);
    EXPECT_EQ(brace.multiplier, 2.5f);
    EXPECT_EQ(brace.capacity_reals[20], 7.0f);
    EXPECT_EQ(brace.capacity_integers[3], 5);
}

TEST_F(MasterEditors, AFileThatCannotBeWrittenIsToldAndTheOthersAreWritten) {
    for (const master_view& view : views()) {
        SCOPED_TRACE(view.name);
        remove_files(view);
        // The second file is the one that fails, so the files after it show that writing goes on
        // past the failure.
        const std::string blocked = view.files[1];
        // A directory under the file's name makes the write fail. The files have to be removed
        // first, as mkdir refuses a name that exists.
        ASSERT_EQ(mkdir(folder.file(blocked).c_str(), 0755), 0);
        platform::script_prompt(platform::PromptKind::confirm_box, "データの書き込みに失敗しました[" + blocked + "]");
        platform::simulate_click(view.command(close_command));
        for (const std::string& name : view.files) {
            if (name == blocked) continue;
            EXPECT_TRUE(file_as_written(name)) << name;
        }
    }
}

TEST_F(MasterEditors, APitchOutsideTheNailRangeIsShownAndKeptAsZero) {
    wall_face_capacity_record& board = vkcom.diagnosis_masters.sheathing_master_sheets[0][0];
    board.reference_pitch = 1500;
    // The pitch of 1500 is put into the file past the grid, so that the reload has to deal with
    // it: both the cell and the table then hold 0.
    write_diagnosis_sheathing_master("MENZAI0M.TXT", 0);
    platform::simulate_click(KabeS->Button3);
    EXPECT_EQ(KabeS->StringGrid9.cell(5, 2), "0");
    EXPECT_EQ(board.reference_pitch, 0);

    // The cases build on each other. 40000 and -40000 do not fit the 16-bit field and give 0; 1500
    // is stored as typed and becomes 0 only on the reload; 150.9 loses its fraction. "N" then
    // keeps the 150 left by the case before it, so the order matters.
    const struct {
        const char* typed;
        int16_t stored;
        const char* shown_after_reload;
        bool refused;  // no number: the pitch stays, named by its record and its heads
    } cases[] = {{"40000", 0, "0", false},   {"-40000", 0, "0", false},
                 {"1500", 1500, "0", false}, {"150.9", 150, "150", false},
                 {"N", 150, "150", true},    {"１２０", 120, "120", false}};
    for (const auto& c : cases) {
        KabeS->StringGrid9.set_cell(5, 2, c.typed);
        if (c.refused)
            platform::script_prompt(platform::PromptKind::confirm_box,
                                    std::string("No.1 基準ﾋﾟｯﾁ mmの入力値[") + c.typed +
                                        "]は数値ではありません。数値を入力してください");
        KabeS->Label2Click();
        EXPECT_EQ(board.reference_pitch, c.stored) << c.typed;
        platform::simulate_click(KabeS->Button3);
        EXPECT_EQ(KabeS->StringGrid9.cell(5, 2), c.shown_after_reload) << c.typed;
    }
}

// With no wall-board entry chosen in the text input, "選択" hands over the curve and copies
// no record.
TEST_F(MasterEditors, SelectingWithoutMovingHandsOverTheFirstCurve) {
    const spec_tables_area entries_before = vkcom.spec_tables;
    for (const master_view& view : views()) {
        SCOPED_TRACE(view.name);
        // Both masters hand over the same curve, so the cells are emptied first; otherwise the
        // values left by the first form would pass for those of the second.
        for (int row = 1; row <= 12; ++row) Kokyo1->HKKStringGrid1.set_cell(1, row, "");
        view.form.show();
        platform::simulate_click(view.command(select_command));
        EXPECT_FALSE(view.form.visible());
        std::vector<std::string> handed;
        for (int row = 1; row <= 12; ++row) handed.push_back(Kokyo1->HKKStringGrid1.cell(1, row));
        EXPECT_EQ(handed, first_curve_texts);
    }
    // The whole area is compared byte by byte with the copy taken at the start, after both forms
    // have handed over their curves.
    EXPECT_EQ(std::memcmp(&vkcom.spec_tables, &entries_before, sizeof entries_before), 0);
}

TEST_F(MasterEditors, AClickOnTheBracePanelStoresAndKeepsTheFormOpen) {
    remove_files(brace_view());
    sujikaiS->StringGrid4.set_cell(1, 2, "4.5");
    sujikaiS->show();
    platform::simulate_click(sujikaiS->Panel113, 700, 140);  // between the boxes and the curve row
    EXPECT_TRUE(sujikaiS->visible());
    EXPECT_EQ(vkcom.diagnosis_masters.brace_master_table[0].strength, 4.5f);
    // The files were removed at the start, so any content shows that the click wrote them.
    for (const std::string& name : brace_files) EXPECT_FALSE(read_file_bytes(folder.file(name)).empty()) << name;
    // The edited record 0 lies in the first brace file, which therefore differs from the prepared
    // one, while the second is written again unchanged.
    EXPECT_FALSE(file_as_written(brace_files[0]));
    EXPECT_TRUE(file_as_written(brace_files[1]));
    sujikaiS->hide();
}

}  // namespace
}  // namespace vk_test
