// The overview program's main frame "Tobrin概要": its menu, toolbar and keys, the file
// commands around the overview document, the printer set-up and the version box.
#pragma once

#include "overview/dizez_doc.h"
#include "overview/overview_view.h"
#include "platform/buttons.h"
#include "platform/document_view.h"
#include "platform/menus.h"
#include "platform/static_controls.h"

#include <string>

// The version box "ﾊﾞｰｼﾞｮﾝ情報": the program under its window title and the version.
class CAboutDlg : public platform::Form {
public:
    CAboutDlg();

    platform::Label ProgramLabel{this, "ProgramLabel", "Tobrin概要 (dizez)"};
    platform::Label VersionLabel{this, "VersionLabel"};
    platform::Button OkButton{this, "OkButton", "OK"};
};

class CMainFrame : public platform::DocumentFrame {
public:
    explicit CMainFrame(CDizezDoc& document);

    platform::MainMenu MainMenu1{this};
    platform::MenuItem File1{&MainMenu1, "File1", "ﾌｧｲﾙ(&F)"};
    platform::MenuItem FileOpenItem{&File1, "FileOpenItem", "開く(&O)..."};
    platform::MenuItem FileSaveItem{&File1, "FileSaveItem", "上書き保存(&S)"};
    platform::MenuItem FileSaveAsItem{&File1, "FileSaveAsItem", "名前を付けて保存(&A)..."};
    platform::MenuItem N1{&File1, "N1", "-"};
    platform::MenuItem PrintSetupItem{&File1, "PrintSetupItem", "ﾌﾟﾘﾝﾀの設定(&R)..."};
    platform::MenuItem N2{&File1, "N2", "-"};
    platform::MenuItem RecentFilesItem{&File1, "RecentFilesItem", "最近使ったﾌｧｲﾙ"};
    platform::MenuItem N3{&File1, "N3", "-"};
    platform::MenuItem ExitItem{&File1, "ExitItem", "終了(&X)"};
    platform::MenuItem View1{&MainMenu1, "View1", "表示(&V)"};
    platform::MenuItem ToolBarItem{&View1, "ToolBarItem", "ﾂｰﾙ ﾊﾞｰ(&T)"};
    platform::MenuItem ImportItem{&MainMenu1, "ImportItem", "物件選択(&B)"};
    platform::MenuItem PrintPreviewItem{&MainMenu1, "PrintPreviewItem", "印刷ﾌﾟﾚﾋﾞｭｰ(&R)"};
    platform::MenuItem PrintItem{&MainMenu1, "PrintItem", "印刷(&P)"};
    platform::MenuItem Help1{&MainMenu1, "Help1", "ﾍﾙﾌﾟ(&H)"};
    platform::MenuItem AboutItem{&Help1, "AboutItem", "ﾊﾞｰｼﾞｮﾝ情報(&A)..."};

    // The toolbar along the top.
    platform::Panel ToolBar{this, "ToolBar"};
    platform::SpeedButton OpenButton{&ToolBar, "OpenButton", "開く"};
    platform::SpeedButton SaveButton{&ToolBar, "SaveButton", "保存"};
    platform::SpeedButton ImportButton{&ToolBar, "ImportButton", "物件選択"};
    platform::SpeedButton PrintButton{&ToolBar, "PrintButton", "印刷"};

    // The tabs and pages of the overview, filling the frame below the toolbar.
    CDizezView View;

    // File Open: chooses an overview document and opens it (after the question about the
    // current one).
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnAppAbout();
    // Shows or hides the toolbar.
    void OnViewToolBar();
    // Prints or previews the calculation overview report of the document.
    void OnFilePrint();
    void OnFilePrintPreview();

    // DoPromptFileName: the file dialog of Save As and of saving an unnamed document (and
    // of File Open).
    bool prompt_file_name(std::string& file_name, bool open) override;
    // The name the save dialog proposes: the document's own, or for a document without a
    // file the name of the project it was made from, or "無題".
    std::string proposed_file_name() const;

    // 物件選択, the project import.
    std::function<void()> on_import;

private:
    void lay_out_controls();
    void bind_commands();

    CDizezDoc& dizez_doc_;
};

extern CMainFrame* MainFrame;
