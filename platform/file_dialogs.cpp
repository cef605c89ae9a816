#include "platform/file_dialogs.h"

#include "platform/prompt_script.h"
#include "platform/qt_bridge.h"

#include <QFileDialog>
#include <QStringList>

namespace platform {
namespace {

// "name|pattern|name|pattern" as the toolkit's list of "name (patterns)" filters.
QStringList toolkit_filters(const std::string& filter) {
    QStringList parts = to_qt(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty()) continue;
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters;
}

}  // namespace

FileDialog::FileDialog(FileDialogKind kind) : kind_(kind) {}

std::string with_default_extension(const std::string& name, const std::string& extension) {
    if (extension.empty() || name.empty()) return name;
    const size_t slash = name.find_last_of('/');
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return name;
    return name + "." + extension;
}

bool FileDialog::execute() {
    if (prompt_script_enabled()) {
        ScriptedPrompt answer;
        const PromptKind kind =
            kind_ == FileDialogKind::open ? PromptKind::open_file : PromptKind::save_file;
        if (!take_scripted_answer(kind, title.empty() ? filter : title, answer)) return false;
        if (answer.answer != 1) return false;
        file_name = with_default_extension(answer.file, default_extension);
        return true;
    }
    QFileDialog dialog(nullptr, to_qt(title));
    dialog.setAcceptMode(kind_ == FileDialogKind::open ? QFileDialog::AcceptOpen
                                                       : QFileDialog::AcceptSave);
    dialog.setFileMode(kind_ == FileDialogKind::open && file_must_exist ? QFileDialog::ExistingFile
                                                                        : QFileDialog::AnyFile);
    if (!overwrite_prompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = toolkit_filters(filter);
    dialog.setNameFilters(filters);
    if (filter_index >= 1 && filter_index <= filters.size())
        dialog.selectNameFilter(filters[filter_index - 1]);
    dialog.setDefaultSuffix(to_qt(default_extension));
    if (!initial_folder.empty()) dialog.setDirectory(to_qt(initial_folder));
    if (!file_name.empty()) dialog.selectFile(to_qt(file_name));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    file_name = from_qt(dialog.selectedFiles().front());
    filter_index = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    return true;
}

}  // namespace platform
