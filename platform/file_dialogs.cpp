#include "platform/file_dialogs.h"

#include "platform/control_impl.h"
#include "platform/file_dialogs_impl.h"
#include "platform/prompt_script.h"
#include "platform/qt_bridge.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QStringList>
#include <QTreeView>

namespace platform {
namespace {

// The type column of the dialog's list names folders and files in Japanese, as the rest of
// the program speaks, whatever translations the toolkit has.
class JapaneseFileTypes : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        if (info.isRoot()) return to_qt("ドライブ");
        if (info.isDir()) return to_qt("ファイル フォルダー");
        if (info.isSymLink()) return to_qt("ショートカット");
        const QString suffix = info.suffix();
        return suffix.isEmpty() ? to_qt("ファイル") : suffix.toUpper() + to_qt(" ファイル");
    }
};

// One for every dialog, alive as long as the program: a dialog only borrows it.
QAbstractFileIconProvider* japanese_file_types() {
    static QAbstractFileIconProvider* const types = new JapaneseFileTypes;
    return types;
}

// The list's type and date columns in the Japanese way, whatever the user's locale and
// whatever the toolkit has already learnt of the files: "VKP ファイル",
// "2026/01/05 07:08".
class JapaneseFileColumns : public QIdentityProxyModel {
public:
    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files) return QIdentityProxyModel::data(index, role);
        if (index.column() == type_column)
            return japanese_file_types()->type(files->fileInfo(mapToSource(index)));
        if (index.column() == date_column)
            return QLocale(QLocale::Japanese, QLocale::Japan)
                .toString(files->lastModified(mapToSource(index)), QStringLiteral("yyyy/MM/dd HH:mm"));
        return QIdentityProxyModel::data(index, role);
    }

private:
    static constexpr int type_column = 2;
    static constexpr int date_column = 3;
};

// The list of a toolkit file dialog in the program's Japanese: its type and date columns,
// each column as wide as what it shows, so that no name, type or date is cut.
void list_in_japanese(QFileDialog& dialog) {
    dialog.setProxyModel(new JapaneseFileColumns);
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

// Gives the list of every file dialog the toolkit opens on its own (the file chooser of the
// print dialog) the program's Japanese as it shows.
class FileDialogsInJapanese : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched))
                if (!dynamic_cast<JapaneseFileColumns*>(dialog->proxyModel())) list_in_japanese(*dialog);
        return false;
    }
};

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

int chosen_filter_index(const QFileDialog& dialog) {
    const QString chosen = dialog.selectedNameFilter();
    const QStringList filters = dialog.nameFilters();
    const QString shown_line_start = chosen + QStringLiteral(" (");
    for (int i = 0; i < filters.size(); ++i)
        if (filters[i] == chosen || filters[i].startsWith(shown_line_start)) return i + 1;
    return 0;
}

void set_up_toolkit_dialog(const FileDialog& settings, QFileDialog& dialog) {
    const FileDialogKind kind = settings.kind();
    // Without a title of the program's own the dialog carries the usual one.
    const char* usual_title = kind == FileDialogKind::open ? "ファイルを開く" : "名前を付けて保存";
    dialog.setWindowTitle(to_qt(settings.title.empty() ? usual_title : settings.title));
    dialog.setIconProvider(japanese_file_types());
    dialog.setAcceptMode(kind == FileDialogKind::open ? QFileDialog::AcceptOpen
                                                      : QFileDialog::AcceptSave);
    dialog.setFileMode(kind == FileDialogKind::open && settings.file_must_exist
                           ? QFileDialog::ExistingFile
                           : QFileDialog::AnyFile);
    if (!settings.overwrite_prompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The file-type line reads as the program wrote it, without the pattern list that
    // the toolkit would add after it; the patterns match names whatever their case, as
    // the data files come in both.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    const QStringList filters = toolkit_filters(settings.filter);
    dialog.setNameFilters(filters);
    if (settings.filter_index >= 1 && settings.filter_index <= filters.size())
        dialog.selectNameFilter(filters[settings.filter_index - 1]);
    dialog.setDefaultSuffix(to_qt(settings.default_extension));
    if (!settings.initial_folder.empty()) dialog.setDirectory(to_qt(settings.initial_folder));
    if (!settings.file_name.empty()) dialog.selectFile(to_qt(settings.file_name));
    list_in_japanese(dialog);
}

void list_every_file_dialog_in_japanese() {
    static FileDialogsInJapanese* const watch = new FileDialogsInJapanese;
    QCoreApplication::instance()->installEventFilter(watch);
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
    OverOwner<QFileDialog> dialog;
    set_up_toolkit_dialog(*this, dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    file_name = from_qt(dialog.selectedFiles().front());
    filter_index = chosen_filter_index(dialog);
    return true;
}

}  // namespace platform
