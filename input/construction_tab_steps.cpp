// The construction-list tab's share of the text input's show and store, and its buttons that
// save the current lists as the defaults of new projects.
#include "input/construction_tab.h"

#include "construction/recompute_multipliers.h"
#include "model/master_files.h"
#include "platform/dialogs.h"

#include <string>

namespace {

// The selected entry of a list, its first when none is selected.
int selected_or_first(platform::ListBox& list) {
    if (list.item_index() < 0) list.set_item_index(0);
    return list.item_index();
}

// A master file of new-project defaults, with the question asked before it is replaced.
struct default_file {
    const char* question;
    const char* name;
    int (*writer)(const char*);
};

const default_file board_defaults = {
    "既存の面材リストの標準値用ファイルが現在の面材リストの内容に書き換えられます！よろしいですか？",
    "MENZAIM.TXT", write_sheathing_master};
const default_file wall_face_defaults = {
    "既存の壁面リストの標準値用ファイルが現在の壁面リストの内容に書き換えられます！よろしいですか？",
    "KABEMENM.TXT", write_wall_face_master};
const default_file floor_face_defaults = {
    "既存の床面リストの標準値用ファイルが現在の床面リストの内容に書き換えられます！よろしいですか？",
    "YUKAMENM.TXT", write_floor_face_master};
const default_file wall_spec_defaults = {
    "既存の壁仕様リストの標準値用ファイルが現在の壁仕様リストの内容に書き換えられます！よろしいですか？",
    "KABESIYM.TXT", write_wall_spec_master};
const default_file floor_spec_defaults = {
    "既存の床仕様リストの標準値用ファイルが現在の床仕様リストの内容に書き換えられます！よろしいですか？",
    "YUKASIYM.TXT", write_floor_spec_master};

// Asks; after はい writes the file (a failed write is told, as for every file). The answer:
// 1 はい, 0 いいえ, 2 neither (Esc or the close box), which abandons the command.
int ask_and_write(const default_file& file) {
    const int answer = ask_yes_no(file.question);
    if (answer == 1 && file.writer(file.name) != 0)
        show_confirm_box(std::string("データの書き込みに失敗しました[") + file.name + "]");
    return answer;
}

}  // namespace

void spec_tab_page::show_lists() {
    // Every list is filled before the entries are shown, so that their choices find items.
    fill_capacity_lines(false);
    fill_capacity_lines(true);
    fill_spec_lines();
    fill_face_lines();
    fill_board_lines();
    fill_face_choices();
    fill_capacity_choices(false, false);
    fill_capacity_choices(true, false);
    fill_board_choices();
    spec_tab_selection[3] = selected_or_first(ListBox16);
    spec_tab_selection[4] = selected_or_first(ListBox17);
    spec_tab_selection[0] = selected_or_first(ListBox2);
    spec_tab_selection[1] = selected_or_first(ListBox10);
    spec_tab_selection[2] = selected_or_first(ListBox13);
    load_capacity_entry(false, spec_tab_selection[3]);
    load_capacity_entry(true, spec_tab_selection[4]);
    load_spec_entry(spec_tab_selection[0]);
    load_face_entry(spec_tab_selection[1]);
    load_board_entry(spec_tab_selection[2]);
}

void spec_tab_page::store_first_part() {
    Label372Click();
    Label375Click();
    Label291Click();
    Label287Click();
    Label368Click();
}

void spec_tab_page::store_second_part() {
    spec_tab_selection[3] = selected_or_first(ListBox16);
    store_capacity_entry(false, spec_tab_selection[3]);
    fill_capacity_lines(false);
    spec_tab_selection[4] = selected_or_first(ListBox17);
    store_capacity_entry(true, spec_tab_selection[4]);
    fill_capacity_lines(true);
    spec_tab_selection[0] = selected_or_first(ListBox2);
    store_spec_entry(spec_tab_selection[0]);
    fill_spec_lines();
    spec_tab_selection[1] = selected_or_first(ListBox10);
    store_face_entry(spec_tab_selection[1]);
    fill_face_lines();
    fill_face_choices();
    fill_capacity_choices(false, false);
    fill_capacity_choices(true, false);
    spec_tab_selection[2] = selected_or_first(ListBox13);
    store_board_entry(spec_tab_selection[2]);
    fill_board_lines();
    fill_board_choices();
    // The storey heights and count are stored after the first round: the multipliers
    // follow them here, so a save or a calculation never sees those of the old heights.
    recompute_spec_multipliers();
}

void spec_tab_page::Button15Click() { ask_and_write(board_defaults); }

void spec_tab_page::Button16Click() {
    if (ask_and_write(face_floor_kind() ? floor_face_defaults : wall_face_defaults) == 1)
        ask_and_write(board_defaults);
}

void spec_tab_page::Button17Click() {
    const bool floor = spec_floor_kind();
    if (ask_and_write(floor ? floor_spec_defaults : wall_spec_defaults) != 1) return;
    if (ask_and_write(floor ? floor_face_defaults : wall_face_defaults) == 2) return;
    ask_and_write(board_defaults);
}
