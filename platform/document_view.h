// The overview program's document/view shell: one document in one frame window, with
// new, open, save and save-as, the question about unsaved changes, a recent-file list
// kept in the user's settings, and the command line that opens a document at start.
//
// The document's own reading and writing are its overridable steps; the frame runs the
// commands around them. The view is whatever controls the frame holds.
#pragma once

#include "platform/form.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class MenuItem;

class Document {
public:
    virtual ~Document() = default;

    // Each step returns false when it failed; the frame then keeps the document it had.
    virtual bool on_new_document() { return true; }
    virtual bool on_open_document(const std::string& path) = 0;
    virtual bool on_save_document(const std::string& path) = 0;

    bool modified() const { return modified_; }
    void set_modified(bool modified) { modified_ = modified; }
    // The document's file; empty while it has none.
    const std::string& path() const { return path_; }

private:
    friend class DocumentFrame;
    std::string path_;
    bool modified_ = false;
};

struct DocumentTemplate {
    std::string caption;            // the program's name, after the document's in the frame's caption
    std::string default_title;      // the name a new document goes by
    std::string filter;             // file dialog filter, "name|pattern"
    std::string default_extension;  // without the dot
    std::string settings_program;   // the settings store that keeps the recent files
    int recent_file_count = 4;
};

class DocumentFrame : public Form {
public:
    DocumentFrame(const std::string& name, Document& document, const DocumentTemplate& setup);

    Document& document() const { return document_; }
    // The document's file name without its folder, or the default title.
    std::string document_title() const;

    // Opens the document named by the first argument, or makes a new one; false when
    // that failed (the program then ends).
    bool start(const std::vector<std::string>& arguments);

    bool new_document();
    bool open_document(const std::string& path);
    // Chooses a file and opens it.
    bool open_chosen_document();
    bool save_document();
    bool save_document_as();
    // Asks whether to save a modified document ("%s への変更を保存しますか?"): true to go on
    // (saved, or the changes dropped), false when the user cancelled or the save failed.
    bool save_modified();

    // The file dialog of save-as and of saving an unnamed document; true when the user
    // chose a file (in file_name).
    virtual bool prompt_file_name(std::string& file_name, bool open);

    const std::vector<std::string>& recent_files() const;
    bool open_recent_file(int index);
    // Shows the recent files in the menu in place of the placeholder item.
    void set_recent_files_menu(MenuItem& placeholder);

    // A new or opened document became the frame's document (the view refills its pages
    // from it); may be empty.
    std::function<void()> on_document_loaded;

private:
    void show_document_title();
    void remember_recent_file(const std::string& path);
    void show_recent_files();

    Document& document_;
    DocumentTemplate setup_;
    std::vector<std::string> recent_;
    MenuItem* recent_placeholder_ = nullptr;
};

}  // namespace platform
