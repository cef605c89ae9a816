// The open-file and save-file dialogs.
//
// The filter is written as the system writes it: "name|pattern|name|pattern", patterns
// separated by ';'. The dialog shows each name as it stands; a pattern matches file names
// whatever their case, and "*" also matches names without a dot. File names are CP932
// paths with '/' separators. The dialog never changes the current directory. In tests the
// dialog is answered by the prompt script, which expects the dialog's title, or its filter
// when it has no title.
#pragma once

#include <string>

namespace platform {

enum class FileDialogKind { open, save };

class FileDialog {
public:
    explicit FileDialog(FileDialogKind kind);

    std::string title;  // empty: the usual "ファイルを開く" or "名前を付けて保存"
    std::string filter;
    int filter_index = 1;           // 1-based, as the system counts
    std::string default_extension;  // without the dot; added to a name typed without one
    std::string initial_folder;
    std::string file_name;          // preset before, the choice after execute()
    bool file_must_exist = false;   // open: only an existing file is accepted
    bool overwrite_prompt = false;  // save: asks before replacing an existing file

    // Shows the dialog; true when the user chose a file (in file_name).
    bool execute();

    FileDialogKind kind() const { return kind_; }

private:
    FileDialogKind kind_;
};

class OpenDialog : public FileDialog {
public:
    OpenDialog() : FileDialog(FileDialogKind::open) {}
};

class SaveDialog : public FileDialog {
public:
    SaveDialog() : FileDialog(FileDialogKind::save) {}
};

// The name with ".extension" added when its last part has no extension.
std::string with_default_extension(const std::string& name, const std::string& extension);

}  // namespace platform
