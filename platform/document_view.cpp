#include "platform/document_view.h"

#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/file_dialogs.h"
#include "platform/files.h"
#include "platform/menus.h"
#include "platform/menus_impl.h"
#include "platform/qt_bridge.h"
#include "platform/settings.h"
#include "platform/text.h"

namespace platform {
namespace {

const char* const recent_section = "Recent File List";

std::string recent_key(int index) { return format_text("File%d", index + 1); }

}  // namespace

DocumentFrame::DocumentFrame(const std::string& name, Document& document,
                             const DocumentTemplate& setup)
    : Form(name, FormKind::top_level), document_(document), setup_(setup) {
    set_caption(setup_.caption);
    const SettingsStore store(setup_.settings_program);
    for (int i = 0; i < setup_.recent_file_count; ++i) {
        const std::string path = store.read(recent_section, recent_key(i));
        if (!path.empty()) recent_.push_back(path);
    }
    on_close_query = [this](bool& can_close) { can_close = save_modified(); };
}

std::string DocumentFrame::document_title() const {
    const std::string& path = document_.path_;
    if (path.empty()) return setup_.default_title;
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "<document> - <program>", as the window list and the task bar show it.
void DocumentFrame::show_document_title() { set_caption(document_title() + " - " + setup_.caption); }

bool DocumentFrame::start(const std::vector<std::string>& arguments) {
    return arguments.empty() ? new_document() : open_document(arguments.front());
}

bool DocumentFrame::new_document() {
    if (!save_modified()) return false;
    if (!document_.on_new_document()) return false;
    document_.path_.clear();
    document_.modified_ = false;
    show_document_title();
    fire(on_document_loaded);
    return true;
}

bool DocumentFrame::open_document(const std::string& path) {
    if (!save_modified()) return false;
    if (!file_exists(path)) {
        show_warning_box(path + "\nファイルを開けません。", setup_.caption);
        return false;
    }
    if (!document_.on_open_document(path)) return false;
    document_.path_ = path;
    document_.modified_ = false;
    show_document_title();
    remember_recent_file(path);
    fire(on_document_loaded);
    return true;
}

bool DocumentFrame::open_chosen_document() {
    std::string file_name;
    if (!prompt_file_name(file_name, true)) return false;
    return open_document(file_name);
}

bool DocumentFrame::save_document() {
    if (document_.path_.empty()) return save_document_as();
    if (!document_.on_save_document(document_.path_)) return false;
    document_.modified_ = false;
    return true;
}

bool DocumentFrame::save_document_as() {
    std::string file_name = document_title();
    if (!prompt_file_name(file_name, false)) return false;
    if (!document_.on_save_document(file_name)) return false;
    document_.path_ = file_name;
    document_.modified_ = false;
    show_document_title();
    remember_recent_file(file_name);
    return true;
}

bool DocumentFrame::save_modified() {
    if (!document_.modified_) return true;
    const int answer = ask_yes_no_cancel(document_title() + " への変更を保存しますか?", setup_.caption);
    if (answer == 2) return false;
    return answer == 0 || save_document();
}

bool DocumentFrame::prompt_file_name(std::string& file_name, bool open) {
    FileDialog dialog(open ? FileDialogKind::open : FileDialogKind::save);
    dialog.filter = setup_.filter;
    dialog.default_extension = setup_.default_extension;
    dialog.file_must_exist = open;
    dialog.overwrite_prompt = !open;
    if (!open) dialog.file_name = file_name;
    if (!dialog.execute()) return false;
    file_name = dialog.file_name;
    return true;
}

const std::vector<std::string>& DocumentFrame::recent_files() const { return recent_; }

bool DocumentFrame::open_recent_file(int index) {
    if (index < 0 || index >= static_cast<int>(recent_.size())) return false;
    const std::string path = recent_[index];
    return open_document(path);
}

void DocumentFrame::set_recent_files_menu(MenuItem& placeholder) {
    recent_placeholder_ = &placeholder;
    show_recent_files();
}

// The newest file first; a file already listed moves to the front. The list is kept in
// the settings at once, so another run sees it.
void DocumentFrame::remember_recent_file(const std::string& path) {
    for (auto it = recent_.begin(); it != recent_.end(); ++it) {
        if (*it == path) {
            recent_.erase(it);
            break;
        }
    }
    recent_.insert(recent_.begin(), path);
    if (static_cast<int>(recent_.size()) > setup_.recent_file_count) recent_.resize(setup_.recent_file_count);
    SettingsStore store(setup_.settings_program);
    for (int i = 0; i < setup_.recent_file_count; ++i) {
        if (i < static_cast<int>(recent_.size()))
            store.write(recent_section, recent_key(i), recent_[i]);
        else
            store.remove(recent_section, recent_key(i));
    }
    store.save();
    show_recent_files();
}

// The entries stand where the placeholder stands; the placeholder shows, greyed, only
// while the list is empty.
void DocumentFrame::show_recent_files() {
    if (!recent_placeholder_) return;
    QAction* placeholder = action_of(*recent_placeholder_);
    QWidget* menu = qobject_cast<QWidget*>(placeholder->parent());
    std::vector<QPointer<QAction>>& entries = recent_placeholder_->menu_data().added_entries;
    for (QAction* entry : entries) delete entry;
    entries.clear();
    placeholder->setVisible(recent_.empty());
    placeholder->setEnabled(false);
    if (!menu) return;
    for (int i = 0; i < static_cast<int>(recent_.size()); ++i) {
        auto* entry = new QAction(to_qt(format_text("&%d ", i + 1) + recent_[i]), menu);
        menu->insertAction(placeholder, entry);
        QObject::connect(entry, &QAction::triggered, menu, [this, i] { open_recent_file(i); });
        entries.push_back(entry);
    }
}

}  // namespace platform
