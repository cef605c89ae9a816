// The overview program's document: the overview record of one building, made new, opened
// from and saved to its *.ovz file, with the project file it names read again on opening
// for the report's plan figures.
#pragma once

#include "overview/overview_document.h"
#include "platform/document_view.h"

#include <functional>
#include <string>

// Today's local date, as a new document takes it.
calendar_date today_local_date();
// Replaces where today's date comes from (tests fix it); null goes back to the clock.
void set_date_source(std::function<calendar_date()> source);

class CDizezDoc : public platform::Document {
public:
    overview_document& record() { return record_; }
    const overview_document& record() const { return record_; }

    // OnNewDocument: a new record dated today.
    bool on_new_document() override;
    // OnOpenDocument: takes the file when it is exactly one record (otherwise the warning
    // "Tobrin概要ファイルではありません" and the document before stays), then reads the
    // project file it names; a project that cannot be read is warned about, and the
    // document stays open.
    bool on_open_document(const std::string& path) override;
    // OnSaveDocument: stores the pages, then writes the record through the atomic writer;
    // a failed write is warned about and leaves the old file as it was.
    bool on_save_document(const std::string& path) override;

    // Stores the pages into the record before a save, print or import: the view's own copy
    // first, then the record is stamped with the current format, flagged as holding the
    // pages, and the document counts as modified.
    void store_pages();
    // The view's copy of its pages into the record; may be empty.
    std::function<void()> on_store_pages;

    // The user changed a value of the document.
    void mark_modified() { set_modified(true); }

private:
    overview_document record_;
};
