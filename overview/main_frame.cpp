/*
 * Builds the main window and leads its menu items, toolbar buttons and shortcuts to one shared set
 * of actions. Opening, saving, importing and printing all work on the one document passed to the
 * constructor, and a loaded document refills the view's pages through on_document_loaded.
 * proposed_file_name supplies both the title of the report and the name offered when an unsaved
 * document is saved.
 */
#include "overview/main_frame.h"

#include "output/version_text.h"
#include "overview/project_import.h"
#include "overview/report_printing.h"
#include "platform/application.h"
#include "platform/events.h"
#include "platform/file_dialogs.h"
#include "platform/fonts.h"
#include "platform/print_dialogs.h"
#include "platform/print_preview.h"

CMainFrame* MainFrame = nullptr;

namespace {

// The overview document's file type; the platform's filter tells cases apart, so both are
// listed.
const platform::DocumentTemplate dizez_template{
    "Tobrin概要", "Dizez", "Tobrin概要ファイル(*.ovz)|*.ovz;*.OVZ", "ovz", "dizez", 4};

}  // namespace

CAboutDlg::CAboutDlg() : platform::Form("CAboutDlg", platform::FormKind::dialog) {
    set_caption("ﾊﾞｰｼﾞｮﾝ情報");
    set_border_style(platform::BorderStyle::dialog);
    set_client_size(260, 100);
    ProgramLabel.set_left(24);
    ProgramLabel.set_top(16);
    VersionLabel.set_caption(std::string("ﾊﾞｰｼﾞｮﾝ ") + get_version_text());
    VersionLabel.set_left(24);
    VersionLabel.set_top(40);
    OkButton.set_bounds(176, 64, 72, 24);
    // Gives the button the result that ends show_modal, so it needs no click handler.
    OkButton.set_modal_result(platform::modal_ok);
}

CMainFrame::CMainFrame(CDizezDoc& document)
    : platform::DocumentFrame("MainFrame", document, dizez_template),
      View(this, document),
      dizez_doc_(document) {
    on_document_loaded = [this] { View.load_pages_from_document(); };
    // The import commands fire on_import instead of calling the import directly, so a function put
    // in its place serves the menu item and the button alike.
    on_import = [this] { import_project_file(dizez_doc_, View); };
    lay_out_controls();
    bind_commands();
}

// The frame stands in the middle of the screen, 800 × 700, with the toolbar along the top
// and no status bar.
void CMainFrame::lay_out_controls() {
    const platform::ScreenSize screen = platform::screen_size();
    set_bounds(screen.width / 2 - 375, screen.height / 2 - 325, 800, 700);
    set_font(platform::find_font_face("ＭＳ Ｐゴシック").family, 12);

    FileOpenItem.set_shortcut("Ctrl+O");
    FileSaveItem.set_shortcut("Ctrl+S");
    // Has to match the toolbar's state at the start, because OnViewToolBar works out the next
    // state from this mark alone.
    ToolBarItem.set_checked(true);
    set_recent_files_menu(RecentFilesItem);

    ToolBar.set_align(platform::Align::top);
    ToolBar.set_height(28);
    platform::SpeedButton* buttons[] = {&OpenButton, &SaveButton, &ImportButton, &PrintButton};
    // Each button starts 2 after the end of the one before. With widths 40, 40, 64 and 40 the left
    // edges fall at 2, 44, 86 and 152.
    int x = 2;
    for (platform::SpeedButton* button : buttons) {
        const int width = button == &ImportButton ? 64 : 40;
        button->set_bounds(x, 2, width, 24);
        x += width + 2;
    }
    OpenButton.set_hint("開く");
    SaveButton.set_hint("上書き保存");
    ImportButton.set_hint("物件選択");
    PrintButton.set_hint("印刷");
}

void CMainFrame::bind_commands() {
    // Each action is written once and given to both its menu item and its toolbar button, so the
    // two cannot drift apart. The functions capture the frame by pointer and must not be called
    // after it is gone.
    auto open = [this] { OnFileOpen(); };
    auto save = [this] { save_document(); };
    auto import = [this] { platform::fire(on_import); };
    auto print = [this] { OnFilePrint(); };
    FileOpenItem.on_click = open;
    OpenButton.on_click = open;
    FileSaveItem.on_click = save;
    SaveButton.on_click = save;
    FileSaveAsItem.on_click = [this] { save_document_as(); };
    PrintSetupItem.on_click = [this] { OnFilePrintSetup(); };
    ExitItem.on_click = [this] { close(); };
    ToolBarItem.on_click = [this] { OnViewToolBar(); };
    ImportItem.on_click = import;
    ImportButton.on_click = import;
    PrintPreviewItem.on_click = [this] { OnFilePrintPreview(); };
    PrintItem.on_click = print;
    PrintButton.on_click = print;
    AboutItem.on_click = [this] { OnAppAbout(); };
    // Open and save have their shortcuts on their menu items; these two are registered on the
    // frame itself.
    add_shortcut("Ctrl+N", [this] { new_document(); });
    add_shortcut("Ctrl+P", print);
}

void CMainFrame::OnFileOpen() { open_chosen_document(); }

void CMainFrame::OnFilePrintSetup() { platform::PrinterSetupDialog().execute(); }

void CMainFrame::OnAppAbout() { CAboutDlg().show_modal(); }

// The printed report is titled by the document, or by its project before it is saved.
void CMainFrame::OnFilePrint() { print_overview_report(dizez_doc_, proposed_file_name()); }

void CMainFrame::OnFilePrintPreview() {
    // The preview is lent to the callback by reference, so it is shown modally inside it: the
    // callback does not return until the user has closed the window.
    preview_overview_report(dizez_doc_, proposed_file_name(),
                            [](platform::PrintPreview& preview) { preview.show_modal(); });
}

void CMainFrame::OnViewToolBar() {
    const bool shown = !ToolBarItem.checked();
    ToolBar.set_visible(shown);
    ToolBarItem.set_checked(shown);
}

std::string CMainFrame::proposed_file_name() const {
    // A document that has a path goes by its own title; the rest derives a name from the project
    // file.
    if (!dizez_doc_.path().empty()) return document_title();
    std::string name = dizez_doc_.record().text(doc_field::source_project_path);
    // Without a slash find_last_of gives npos, and adding 1 wraps it to 0, so nothing is erased. A
    // path such as /data/house.v2.dat becomes house.v2.dat here and house.v2 below.
    name.erase(0, name.find_last_of('/') + 1);
    const size_t extension = name.find_last_of('.');
    // A dot in first place does not count as the start of an extension, so a name like .dat stays
    // whole instead of becoming empty.
    if (extension != std::string::npos && extension > 0) name.erase(extension);
    // The name is empty when the record names no project, or when the path ends in a slash.
    return name.empty() ? "無題" : name;
}

bool CMainFrame::prompt_file_name(std::string& file_name, bool open) {
    platform::FileDialog dialog(open ? platform::FileDialogKind::open : platform::FileDialogKind::save);
    dialog.filter = dizez_template.filter;
    if (open) {
        dialog.file_must_exist = true;
    } else {
        dialog.title = "名前を付けて保存";
        dialog.default_extension = dizez_template.default_extension;
        dialog.overwrite_prompt = true;
        // Before the first save the name passed in is replaced by the proposed one; afterwards the
        // caller's name is offered.
        dialog.file_name = dizez_doc_.path().empty() ? proposed_file_name() : file_name;
    }
    // Cancelling returns false and leaves the caller's file_name untouched.
    if (!dialog.execute()) return false;
    file_name = dialog.file_name;
    return true;
}
