// The two master editors of the seismic diagnosis over master files written from a prepared
// model in a start folder of the test's own: sheet 0 of the wall boards and the braces each
// with a first record carrying unshown fields, a fourth record, and records 199 and 200.
#pragma once

#include "diagnosis/brace_master_form.h"
#include "diagnosis/skeleton_curve_form.h"
#include "diagnosis/wall_board_master_form.h"
#include "model/building_model.h"
#include "model/master_files.h"
#include "platform/edits.h"
#include "platform/lists.h"
#include "platform/prompt_script.h"
#include "platform/simulate.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace vk_test {

// The order matters: entries 0-2 are the diagnosis files of sheets 0-2 and entries 3-5 the
// reinforcement files of the same sheets, so sheet 1 owns entries 1 and 4.
const std::vector<std::string> wall_board_files = {"MENZAI0M.TXT",  "MENZAI1M.TXT",  "MENZAI2M.TXT",
                                                   "MENZAI0M2.TXT", "MENZAI1M2.TXT", "MENZAI2M2.TXT"};
const std::vector<std::string> brace_files = {"SUJIKAI_M.TXT", "SUJIKAIM2.TXT"};

// The curve of the first records, and its texts.
constexpr float first_curve[12] = {0, 1, 1.5f, 2, 2.4f, 2.7f, 3, 3, 2.8f, 2.5f, 2, 1.2f};
// Must stay parallel to first_curve, value for value, as the grids show it: 1.5f is "1.5" and 2 is
// "2", without trailing zeros.
const std::vector<std::string> first_curve_texts = {"0",   "1", "1.5", "2",   "2.4", "2.7",
                                                    "3",   "3", "2.8", "2.5", "2",   "1.2"};

// Writes only the first twelve reals; later entries keep their values, so entry 20 is set
// separately.
inline void fill_curve(float* reals, float scale) {
    for (int k = 0; k < 12; ++k) reals[k] = first_curve[k] * scale;
}

// Fills the masters of the model and writes the eight master files.
inline void write_prepared_masters() {
    // Indexes are zero-based while records count from 1, so sheet0[198] is record 199.
    wall_face_capacity_record* sheet0 = vkcom.diagnosis_masters.sheathing_master_sheets[0];
    wall_face_capacity_record& board = sheet0[0];
    std::strcpy(board.name, "構造用合板");
    board.strength = 2.5f;
    board.stiffness = 400;
    std::strcpy(board.nail_kind, "N50");
    board.reference_pitch = 150;
    fill_curve(board.capacity_reals, 1);
    // From here to the integers, the values have no column in the expected first row; they let a
    // test see whether an editor carries them through a save.
    board.multiplier = 2.5f;
    board.variant_flag = 1;
    board.capacity_reals[20] = 7.0f;
    board.capacity_integers[3] = 5;
    std::strcpy(sheet0[3].name, "石膏ボード");
    sheet0[3].strength = 1.2f;
    // Half scale keeps this curve distinct from record 1's: its peak is 1.5 instead of 3.
    fill_curve(sheet0[3].capacity_reals, 0.5f);
    std::strcpy(sheet0[198].name, "199番");
    std::strcpy(sheet0[199].name, "200番");
    std::strcpy(sheet0[200].name, "補強201");
    // One name each is enough to tell the files of sheets 1 and 2 from those of sheet 0.
    std::strcpy(vkcom.diagnosis_masters.sheathing_master_sheets[1][0].name, "内壁合板");
    std::strcpy(vkcom.diagnosis_masters.sheathing_master_sheets[2][0].name, "枠組合板");

    brace_capacity_record* braces = vkcom.diagnosis_masters.brace_master_table;
    brace_capacity_record& brace = braces[0];
    brace.strength = 1.6f;
    brace.stiffness = 300;
    brace.joint_reduction = 0.8f;
    std::strcpy(brace.symbol, "B45");
    std::strcpy(brace.description, "木材45×90");
    fill_curve(brace.capacity_reals, 1);
    // As with the board, the kind, flag, multiplier, real 20 and integer 3 are absent from the
    // expected row.
    brace.kind = 2;
    brace.use_flag = 1;
    brace.multiplier = 2.5f;
    brace.capacity_reals[20] = 7.0f;
    brace.capacity_integers[3] = 5;
    std::strcpy(braces[3].symbol, "B90");
    std::strcpy(braces[198].symbol, "S199");
    std::strcpy(braces[199].symbol, "S200");
    std::strcpy(braces[200].symbol, "R201");

    // Each pass writes two files from one sheet: sheet 2 goes to entries 2 and 5 of the list.
    for (int sheet = 0; sheet < 3; ++sheet) {
        write_diagnosis_sheathing_master(wall_board_files[sheet].c_str(), sheet);
        write_reinforcement_sheathing_master(wall_board_files[sheet + 3].c_str(), sheet);
    }
    write_brace_master(brace_files[0].c_str());
    write_brace_master2(brace_files[1].c_str());
}

// The commands of both editors, in the order of their panels.
enum master_command {
    // The enumerators index master_view::commands, so a new or moved one needs the same change in
    // the button lists of both view functions.
    select_command,
    close_command,
    select_keeping_files,
    close_keeping_files,
    reload_command,
    set_by_row_command,
    set_by_item_command,
    get_by_row_command,
    get_by_item_command,
    insert_command,
    clear_command,
};

// One editor as the tests drive it.
struct master_view {
    const char* name;
    platform::Form& form;
    // References into a live form: a view must not outlive the form it was built from.
    platform::StringGrid& grid;             // the grid the commands work on
    platform::StringGrid& reinforcement;    // the reinforcement grid of the same sheet
    // Box k belongs to grid column k + 1, so the box of strength_column is boxes[strength_column -
    // 1].
    std::vector<platform::Control*> boxes;  // columns 1-17
    std::vector<platform::Button*> commands;
    std::vector<std::string> files;
    std::vector<std::string> first_row;     // row 2 as loaded
    int strength_column;
    int text_column;                        // the name or the symbol

    platform::Button& command(master_command which) const { return *commands[which]; }
    // Takes 18 cells: the record number in column 0, then the 17 columns that have boxes.
    std::vector<std::string> row(int index) const {
        std::vector<std::string> cells;
        for (int column = 0; column < 18; ++column) cells.push_back(grid.cell(column, index));
        return cells;
    }
    std::vector<std::string> box_texts() const {
        std::vector<std::string> texts;
        for (platform::Control* box : boxes) texts.push_back(platform::shown_text(*box));
        return texts;
    }
};

// Six leading cells plus the twelve curve texts give the 18 cells that row() returns.
inline std::vector<std::string> with_curve(std::vector<std::string> cells) {
    cells.insert(cells.end(), first_curve_texts.begin(), first_curve_texts.end());
    return cells;
}

inline std::vector<platform::Control*> curve_boxes(master_panel_texts& texts) {
    std::vector<platform::Control*> boxes;
    for (platform::Edit* box : texts.curve_boxes()) boxes.push_back(box);
    return boxes;
}

// Reads the global form pointer, so the form must have been created first. Five boxes come before
// the curve boxes, and the buttons follow the order of master_command.
inline master_view wall_board_view() {
    TKabeS& f = *KabeS;
    std::vector<platform::Control*> boxes = {&f.Edit108, &f.Edit109, &f.Edit110, &f.ComboBox49, &f.ComboBox50};
    for (platform::Control* box : curve_boxes(f.texts)) boxes.push_back(box);
    return {"wall boards", f, f.StringGrid9, f.StringGrid3, boxes,
            {&f.Button16, &f.Button1, &f.Button4, &f.Button2, &f.Button3, &f.Button19, &f.Button20,
             &f.Button21, &f.Button22, &f.Button5, &f.Button24},
            wall_board_files, with_curve({"   1", "構造用合板", "2.5", "400", "N50", "150"}), 2, 1};
}

// Here strength is column 1 and the symbol column 4, where the wall boards have the name in column
// 1 and strength in column 2.
inline master_view brace_view() {
    TsujikaiS& f = *sujikaiS;
    std::vector<platform::Control*> boxes = {&f.Edit111, &f.Edit112, &f.Edit113, &f.Edit114, &f.Edit115};
    for (platform::Control* box : curve_boxes(f.texts)) boxes.push_back(box);
    return {"braces", f, f.StringGrid4, f.StringGrid1, boxes,
            {&f.Button16, &f.Button1, &f.Button4, &f.Button2, &f.Button3, &f.Button26, &f.Button25,
             &f.Button27, &f.Button28, &f.Button5, &f.Button31},
            brace_files, with_curve({"   1", "1.6", "300", "0.8", "B45", "木材45×90"}), 1, 4};
}

// The wall board view mixes edits and combo boxes, so the type is found at run time; a control of
// another type is left unchanged without an error.
inline void set_box_text(platform::Control& box, const std::string& text) {
    if (auto* edit = dynamic_cast<platform::Edit*>(&box)) edit->set_text(text);
    if (auto* combo = dynamic_cast<platform::ComboBox*>(&box)) combo->set_text(text);
}

class MasterEditorTest : public ::testing::Test {
protected:
    // The order is essential: the files are written from the filled model, the masters are zeroed
    // so that what the editors show can only come from the files, and the bytes are recorded
    // before any form exists.
    void SetUp() override {
        reset_model(false);
        write_prepared_masters();
        // The editors read the masters from the files.
        std::memset(&vkcom.diagnosis_masters, 0, sizeof vkcom.diagnosis_masters);
        for (const std::string& name : all_files()) written[name] = read_file_bytes(folder.file(name));
        platform::create_form(Kokyo1);
        platform::create_form(KabeS);
        platform::create_form(sujikaiS);
    }
    void TearDown() override {
        // Forms go in the reverse order of their creation. The prompt script is finished last, and
        // each problem it reports fails the test without hiding the others.
        platform::free_form(sujikaiS);
        platform::free_form(KabeS);
        platform::free_form(Kokyo1);
        for (const std::string& problem : platform::finish_prompt_script()) ADD_FAILURE() << problem;
    }

    static std::vector<std::string> all_files() {
        std::vector<std::string> names = wall_board_files;
        names.insert(names.end(), brace_files.begin(), brace_files.end());
        return names;
    }
    // Built anew on each call from the current forms, so it is usable only between SetUp and
    // TearDown.
    std::vector<master_view> views() const { return {wall_board_view(), brace_view()}; }
    // Compares whole files byte for byte with the copy taken in SetUp; at() throws for a name that
    // is not one of the eight.
    bool file_as_written(const std::string& name) const {
        return read_file_bytes(folder.file(name)) == written.at(name);
    }
    // The result of remove is ignored, so a file already gone is no failure.
    void remove_files(const master_view& view) const {
        for (const std::string& name : view.files) std::remove(folder.file(name).c_str());
    }

    // Must be declared before start_folder, which is initialised from its path and is destroyed
    // before it.
    TempFolder folder;
    StartFolderScope start_folder{folder.path()};
    std::map<std::string, std::string> written;
};

}  // namespace vk_test
