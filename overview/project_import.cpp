#include "overview/project_import.h"

#include "model/project_file.h"
#include "overview/dizez_doc.h"
#include "overview/model_transfer.h"
#include "overview/overview_view.h"
#include "platform/dialogs.h"
#include "platform/file_dialogs.h"

#include <string>

namespace {

const char* const caption = "！！！";

// The project file the user chooses; false when the dialog was cancelled.
bool choose_project_file(std::string& path) {
    platform::FileDialog dialog(platform::FileDialogKind::open);
    dialog.filter = "Tobrinデータファイル(*.VKP)|*.VKP;*.vkp";
    dialog.file_must_exist = true;
    if (!dialog.execute()) return false;
    path = dialog.file_name;
    return true;
}

// Whether the document can name the project: the path and its terminating NUL must fit.
bool fits_project_path(const std::string& path) {
    return static_cast<int>(path.size()) < layout_of(doc_field::source_project_path).size;
}

}  // namespace

void import_project_file(CDizezDoc& document, CDizezView& view) {
    std::string path;
    if (!choose_project_file(path)) return;
    if (!fits_project_path(path)) {
        platform::show_warning_box("ファイル名が長すぎます\n" + path, caption);
        return;
    }
    document.store_pages();
    overview_document& record = document.record();
    const std::string previous = record.text(doc_field::source_project_path);
    record.set_text(doc_field::source_project_path, path);
    if (transfer_model_to_document(record)) {
        platform::show_information_box("転送終了", caption);
    } else {
        // The document keeps its project, and the model holds it again for the plans.
        record.set_text(doc_field::source_project_path, previous);
        read_project_file(previous.c_str());
        platform::show_warning_box("物件データを読み込めません\n" + path, caption);
    }
    view.load_pages_from_document();
}
