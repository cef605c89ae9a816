// The brace master editor: its columns and commands.
#include "diagnosis/brace_master_form.h"

#include "diagnosis/skeleton_curve_form.h"
#include "model/building_model.h"
#include "model/master_files.h"
#include "model/text_numbers.h"
#include "output/field_bindings.h"

// Edits the brace master in grids and passes a chosen row's curve to the skeleton-curve form. The
// editor member does the table work: it reaches the records through the column functions and
// brace_sheet, and the buttons forward to it. Creation loads the grids. Closing runs FormClose,
// which stores them, so even leaving without a selection saves the edits. The editor's
// no_rewrite_flag carries the choice to leave the master files alone from a button to that store,
// so it has to be set before the close.
TsujikaiS* sujikaiS = nullptr;

namespace {

// The order fixes the column numbers used by the functions below, which count from 1: strength is
// entry 0 here but column 1 there. The third value matches the starting text of Edit111 to
// Edit115.
constexpr master_column brace_columns[] = {
    {"耐力", "kN/m", "0"},
    {"剛性", "kN/rad/m", "0"},
    {"接合部", "低減", "0"},
    {"記号", "", ""},
    {"仕様", "", ""},
};

// Descriptions beyond 125 bytes are outside the master file's lines.
constexpr std::size_t description_field = 126;

// Column 5 is the description, and so is anything outside 1 to 4, so a stray column number shows
// text instead of failing.
std::string shown_brace_text(brace_capacity_record& brace, int column) {
    switch (column) {
    case 1: return float_to_text(brace.strength);
    case 2: return float_to_text(brace.stiffness);
    case 3: return float_to_text(brace.joint_reduction);
    case 4: return brace.symbol;
    default: return brace.description;
    }
}

// Strength, stiffness and joint reduction.
bool brace_column_holds_number(int column) {
    return column >= 1 && column <= 3;
}

// Must mirror the cases of shown_brace_text, or an edited cell lands in another field. A column
// outside 1 to 4 overwrites the description.
void store_brace_text(brace_capacity_record& brace, int column, const std::string& text) {
    switch (column) {
    case 1: brace.strength = text_to_float(text); break;
    case 2: brace.stiffness = text_to_float(text); break;
    case 3: brace.joint_reduction = text_to_float(text); break;
    case 4: store_field_text(brace.symbol, sizeof brace.symbol, text); break;
    default: store_field_text(brace.description, description_field, text); break;
    }
}

// The sheet number is ignored because both lists lie in one table, the reinforcement records
// directly after the diagnosis_list_records of the first list.
brace_capacity_record* brace_sheet(int) { return vkcom.diagnosis_masters.brace_master_table; }

std::vector<master_file> brace_files() {
    return {{"SUJIKAI_M.TXT", write_brace_master}, {"SUJIKAIM2.TXT", write_brace_master2}};
}

}  // namespace

TsujikaiS::TsujikaiS()
    : Form("sujikaiS", platform::FormKind::dialog),
      editor(brace_columns, {shown_brace_text, store_brace_text, brace_column_holds_number},
             {Edit111, Edit112, Edit113, Edit114, Edit115, texts.Edit64, texts.Edit65, texts.Edit70,
              texts.Edit71, texts.Edit72, texts.Edit74, texts.Edit75, texts.Edit76, texts.Edit86,
              texts.Edit87, texts.Edit88, texts.Edit120},
             {{&StringGrid4, 0, 0, diagnosis_list_records},
              {&StringGrid1, 0, diagnosis_list_records, reinforcement_list_records}},
             brace_sheet, 1, brace_files()) {
    set_caption("筋交い（軸組）仕様マスタの選択");
    Label2.hide();
    on_create = [this] { FormCreate(); };
    on_close = [this](platform::CloseAction&) { FormClose(); };
    Label2.on_click = [this] { Label2Click(); };
    Panel113.on_click = [this] { Panel113Click(); };
    Button16.on_click = [this] { Button16Click(); };
    set_default_button(&Button16);
    Button1.on_click = [this] { Button1Click(); };
    Button4.on_click = [this] { Button4Click(); };
    Button2.on_click = [this] { Button2Click(); };
    Button3.on_click = [this] { Button3Click(); };
    Button26.on_click = [this] { Button26Click(); };
    Button25.on_click = [this] { Button25Click(); };
    Button27.on_click = [this] { Button27Click(); };
    Button28.on_click = [this] { Button28Click(); };
    Button5.on_click = [this] { Button5Click(); };
    Button31.on_click = [this] { Button31Click(); };
    lay_out();
}

void TsujikaiS::lay_out() {
    const int record_columns[5] = {70, 80, 60, 70, 220};
    set_client_size(master_form_width, 640);
    texts.lay_out(Panel113,
                  {&Button16, &Button1, &Button4, &Button2, &Button3, &Button26, &Button25, &Button27,
                   &Button28, &Button5, &Button31},
                  {&Edit111, &Edit112, &Edit113, &Edit114, &Edit115}, record_columns);
    PageControl1.set_align(platform::Align::client);
    // With the tabs hidden, the diagnosis page set active below stays in front, which agrees with
    // the row commands working on StringGrid4 alone.
    PageControl1.set_tabs_hidden(true);
    PageControl1.set_active_page(&DiagnosisPage);
    for (platform::StringGrid* grid : {&StringGrid4, &StringGrid1}) {
        grid->set_align(platform::Align::client);
        set_master_column_widths(*grid, record_columns);
    }
}

void TsujikaiS::FormCreate() { editor.load(); }

void TsujikaiS::FormClose() {
    // The store comes before the reset; the other way round, the flag would be gone before the
    // store could heed it.
    Label2Click();
    editor.no_rewrite_flag = 0;
}

void TsujikaiS::Label2Click() { editor.store(); }
void TsujikaiS::Panel113Click() { Label2Click(); }

void TsujikaiS::Button16Click() {
    // Without an open skeleton-curve form nothing is handed over, but the dialog still closes and
    // stores.
    if (Kokyo1) editor.hand_curve_over(StringGrid4, Kokyo1->HKKStringGrid1);
    close();
}

void TsujikaiS::Button1Click() { close(); }

void TsujikaiS::Button4Click() {
    editor.no_rewrite_flag = 1;
    Button16Click();
}

void TsujikaiS::Button2Click() {
    editor.no_rewrite_flag = 1;
    close();
}

void TsujikaiS::Button3Click() { editor.load(); }
void TsujikaiS::Button26Click() { editor.set_by_row(StringGrid4); }
void TsujikaiS::Button25Click() { editor.set_by_item(StringGrid4); }
void TsujikaiS::Button27Click() { editor.get_by_row(StringGrid4); }
void TsujikaiS::Button28Click() { editor.get_by_item(StringGrid4); }
void TsujikaiS::Button5Click() { editor.insert_row(StringGrid4); }
void TsujikaiS::Button31Click() { editor.clear_boxes(); }
