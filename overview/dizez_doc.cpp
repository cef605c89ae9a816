#include "overview/dizez_doc.h"

#include "model/project_file.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/files.h"

#include <cstdio>
#include <ctime>

namespace {

const char* const warning_caption = "!!!";

std::function<calendar_date()>& date_source() {
    static std::function<calendar_date()> source;
    return source;
}

calendar_date clock_date() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// The file's bytes, and one more when the file is longer than a record, so that a longer
// file is told apart without reading it whole. False when it cannot be read.
bool read_record_file(const std::string& path, std::string& bytes) {
    FILE* file = platform::open_for_reading(path);
    if (!file) return false;
    bytes.assign(overview_document::size + 1, '\0');
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    bytes.resize(read);
    return !failed;
}

}  // namespace

calendar_date today_local_date() {
    return date_source() ? date_source()() : clock_date();
}

void set_date_source(std::function<calendar_date()> source) { date_source() = std::move(source); }

bool CDizezDoc::on_new_document() {
    record_.make_new(today_local_date());
    return true;
}

bool CDizezDoc::on_open_document(const std::string& path) {
    std::string bytes;
    if (!read_record_file(path, bytes) || !record_.replace_image(bytes)) {
        platform::show_warning_box("Tobrin概要ファイルではありません\n" + path, warning_caption);
        return false;
    }
    // The project is read again for the report's plan figures; its values in the record
    // stay as they were transferred.
    const std::string project = record_.text(doc_field::source_project_path);
    if (read_project_file(project.c_str()) != 0)
        platform::show_warning_box("物件データがありません\n" + project, warning_caption);
    return true;
}

bool CDizezDoc::on_save_document(const std::string& path) {
    store_pages();
    const std::vector<unsigned char>& image = record_.image();
    if (!platform::write_file_atomically(path, std::string(image.begin(), image.end()))) {
        platform::show_warning_box("データの書き込みに失敗しました\n" + path, warning_caption);
        return false;
    }
    return true;
}

void CDizezDoc::store_pages() {
    platform::fire(on_store_pages);
    record_.set_integer(doc_field::pages_stored_flag, 1);
    record_.set_real(doc_field::format_stamp, overview_document::current_format);
    mark_modified();
}
