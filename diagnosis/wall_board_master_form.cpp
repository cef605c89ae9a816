// The wall-board master editor: its sheets, columns and commands.
#include "diagnosis/wall_board_master_form.h"

#include "diagnosis/capacity_table_link.h"
#include "diagnosis/skeleton_curve_form.h"
#include "model/building_model.h"
#include "model/master_files.h"
#include "model/text_numbers.h"
#include "output/field_bindings.h"

#include <cmath>
#include <cstdint>
#include <limits>

TKabeS* KabeS = nullptr;

namespace {

// The order fixes the column numbers 1 to 5 that the switches below use; a column moved here must
// be moved in shown_wall_board_text, store_wall_board_text and wall_board_column_holds_number too.
constexpr master_column wall_board_columns[] = {
    {"仕様", "", ""},
    {"基準耐力", "kN/m", "0"},
    {"剛性", "kN/rad/m", "0"},
    {"基準", "釘種類", ""},
    {"基準", "ﾋﾟｯﾁ mm", "0"},
};

// Nail kinds beyond 125 bytes are outside the master file's lines.
constexpr std::size_t nail_kind_field = 126;
constexpr int highest_pitch = 1000;

// The record is not const because showing it can change it: a pitch outside 0 to 1000 is set to 0
// in the record itself. A typed 1500 is thus stored as it is and becomes 0 when next shown.
std::string shown_wall_board_text(wall_face_capacity_record& board, int column) {
    switch (column) {
    case 1: return board.name;
    case 2: return float_to_text(board.strength);
    case 3: return float_to_text(board.stiffness);
    case 4: return board.nail_kind;
    default:
        if (board.reference_pitch < 0 || board.reference_pitch > highest_pitch) board.reference_pitch = 0;
        return float_to_text(board.reference_pitch);
    }
}

// A pitch truncated toward zero; one that a 16-bit field cannot hold is stored as 0.
int16_t pitch_of_text(const std::string& text) {
    const double pitch = std::trunc(text_to_double(text));
    // The range is checked before the cast, since converting a double that does not fit the
    // integer type is undefined in C++. "150.7" gives 150 and "40000" gives 0.
    if (pitch < std::numeric_limits<int16_t>::min() || pitch > std::numeric_limits<int16_t>::max()) return 0;
    return static_cast<int16_t>(pitch);
}

// Strength, stiffness and the reference nail pitch.
bool wall_board_column_holds_number(int column) {
    return column != 1 && column != 4;
}

void store_wall_board_text(wall_face_capacity_record& board, int column, const std::string& text) {
    switch (column) {
    case 1: store_field_text(board.name, sizeof board.name, text); break;
    case 2: board.strength = text_to_float(text); break;
    case 3: board.stiffness = text_to_float(text); break;
    // The limit is nail_kind_field and not the size of the member, so that the text stays within
    // what a line of the master file holds.
    case 4: store_field_text(board.nail_kind, nail_kind_field, text); break;
    default: board.reference_pitch = pitch_of_text(text); break;
    }
}

wall_face_capacity_record* wall_board_sheet(int sheet) {
    return vkcom.diagnosis_masters.sheathing_master_sheets[sheet];
}

// Pairs each file name with the function that writes it, two files for each of the three sheets.
// The sheet number is captured by value because the writers are called long after these lambdas
// have returned.
std::vector<master_file> wall_board_files() {
    const auto first = [](int sheet) {
        return [sheet](const char* name) { return write_diagnosis_sheathing_master(name, sheet); };
    };
    const auto second = [](int sheet) {
        return [sheet](const char* name) { return write_reinforcement_sheathing_master(name, sheet); };
    };
    return {{"MENZAI0M.TXT", first(0)},   {"MENZAI1M.TXT", first(1)},   {"MENZAI2M.TXT", first(2)},
            {"MENZAI0M2.TXT", second(0)}, {"MENZAI1M2.TXT", second(1)}, {"MENZAI2M2.TXT", second(2)}};
}

}  // namespace

// Each sheet holds two lists in one array: the diagnosis records from index 0, and the
// reinforcement records directly after them from index diagnosis_list_records. Six grids therefore
// show three sheets. The first five boxes stand in the order of the five columns.
TKabeS::TKabeS()
    : Form("KabeS", platform::FormKind::dialog),
      editor(wall_board_columns,
             {shown_wall_board_text, store_wall_board_text, wall_board_column_holds_number},
             {Edit108, Edit109, Edit110, ComboBox49, ComboBox50, texts.Edit64, texts.Edit65,
              texts.Edit70, texts.Edit71, texts.Edit72, texts.Edit74, texts.Edit75, texts.Edit76,
              texts.Edit86, texts.Edit87, texts.Edit88, texts.Edit120},
             {{&StringGrid9, 0, 0, diagnosis_list_records},
              {&StringGrid1, 1, 0, diagnosis_list_records},
              {&StringGrid2, 2, 0, diagnosis_list_records},
              {&StringGrid3, 0, diagnosis_list_records, reinforcement_list_records},
              {&StringGrid4, 1, diagnosis_list_records, reinforcement_list_records},
              {&StringGrid5, 2, diagnosis_list_records, reinforcement_list_records}},
             wall_board_sheet, sheathing_master_sheet_count, wall_board_files()) {
    set_caption("壁面材仕様マスタの選択");
    Label2.hide();
    ComboBox49.set_items({"N38", "N45", "N50", "N65", "N75", "N90", "N100", "GN40", "GN55", "SN40",
                          "CN50", "CN65", "CN75", "CN90", "BN50", "BN65", "BN75", "BN90", "GN40", "SFN45"});
    ComboBox50.set_items({"100", "150", "200"});
    ComboBox50.set_text("0");
    on_create = [this] { FormCreate(); };
    on_close = [this](platform::CloseAction&) { FormClose(); };
    Label2.on_click = [this] { Label2Click(); };
    Button16.on_click = [this] { Button16Click(); };
    set_default_button(&Button16);
    Button1.on_click = [this] { Button1Click(); };
    Button4.on_click = [this] { Button4Click(); };
    Button2.on_click = [this] { Button2Click(); };
    Button3.on_click = [this] { Button3Click(); };
    Button19.on_click = [this] { Button19Click(); };
    Button20.on_click = [this] { Button20Click(); };
    Button21.on_click = [this] { Button21Click(); };
    Button22.on_click = [this] { Button22Click(); };
    Button5.on_click = [this] { Button5Click(); };
    Button24.on_click = [this] { Button24Click(); };
    lay_out();
}

void TKabeS::lay_out() {
    // The same widths go to the edit boxes and to the grids, so a change here keeps the two in
    // step.
    const int record_columns[5] = {220, 70, 80, 100, 70};
    set_client_size(master_form_width, 640);
    texts.lay_out(Panel7,
                  {&Button16, &Button1, &Button4, &Button2, &Button3, &Button19, &Button20, &Button21,
                   &Button22, &Button5, &Button24},
                  {&Edit108, &Edit109, &Edit110, &ComboBox49, &ComboBox50}, record_columns);
    PageControl1.set_align(platform::Align::client);
    // With the tabs hidden the page set here stays in front, and visible_sheet looks only at the
    // page controls for its three grids.
    PageControl1.set_tabs_hidden(true);
    PageControl1.set_active_page(&DiagnosisPage);
    for (platform::PageControl* pages : {&PageControl2, &PageControl3, &PageControl4, &PageControl5})
        pages->set_align(platform::Align::client);
    for (platform::StringGrid* grid : {&StringGrid9, &StringGrid1, &StringGrid2, &StringGrid3, &StringGrid4,
                                       &StringGrid5}) {
        grid->set_align(platform::Align::client);
        set_master_column_widths(*grid, record_columns);
    }
}

void TKabeS::FormCreate() { editor.load(); }

// Runs on closing, whichever button asked for it. The flag is cleared only after the store, so it
// is still set while editor.store() runs and does not carry over to the next use of the form.
void TKabeS::FormClose() {
    Label2Click();
    editor.no_rewrite_flag = 0;
}

void TKabeS::Label2Click() { editor.store(); }

// The platform-frame sheet is tested first, giving 2. Otherwise the page control PageControl3
// decides between 1 for the interior sheet and 0.
int TKabeS::visible_sheet() const {
    if (PageControl2.active_page() == &PlatformFrameSheet) return 2;
    return PageControl3.active_page() == &InteriorSheet ? 1 : 0;
}

platform::StringGrid& TKabeS::visible_grid() {
    // The order must follow the numbers of visible_sheet, which are also the sheet numbers given
    // to the editor for these grids.
    platform::StringGrid* grids[] = {&StringGrid9, &StringGrid1, &StringGrid2};
    return *grids[visible_sheet()];
}

// Hands the choice over in two ways: the curve goes into the grid of the skeleton-curve form if
// that exists, and the record goes into the wall-board entry selected in the capacity table, if
// there is one.
void TKabeS::Button16Click() {
    platform::StringGrid& grid = visible_grid();
    if (Kokyo1) editor.hand_curve_over(grid, Kokyo1->HKKStringGrid1);
    // Without a callback the entry is -1, and nothing is copied to the capacity specifications.
    const int entry =
        capacity_tables.selected_wall_board_entry ? capacity_tables.selected_wall_board_entry() : -1;
    if (entry >= 0) {
        // The store comes before current_record is read, so that the copy follows the edited
        // state. Closing the form stores once more through FormClose.
        Label2Click();
        // The upper bound protects the specification array; a larger entry leaves it unchanged.
        if (entry < wall_face_capacity_count)
            vkcom.spec_tables.wall_board_capacity_specs[entry] = editor.current_record(grid);
    }
    close();
}

// Leaves without handing anything over, but the edits are still stored by FormClose.
void TKabeS::Button1Click() { close(); }

void TKabeS::Button4Click() {
    // Set before Button16Click, because that call may already store and its close stores again;
    // both have to see the flag.
    editor.no_rewrite_flag = 1;
    Button16Click();
}

void TKabeS::Button2Click() {
    // Closes with the flag set and, unlike Button4Click, hands over neither curve nor record.
    editor.no_rewrite_flag = 1;
    close();
}

// Repeats the load done when the form was created.
void TKabeS::Button3Click() { editor.load(); }
// This command and the ones below pass on the grid of the sheet in front, so the sheet must be
// chosen before the button is pressed.
void TKabeS::Button19Click() { editor.set_by_row(visible_grid()); }
void TKabeS::Button20Click() { editor.set_by_item(visible_grid()); }
void TKabeS::Button21Click() { editor.get_by_row(visible_grid()); }
void TKabeS::Button22Click() { editor.get_by_item(visible_grid()); }
void TKabeS::Button5Click() { editor.insert_row(visible_grid()); }
void TKabeS::Button24Click() { editor.clear_boxes(); }
