/*
 * Prints or previews a report by composing it repeatedly: one run with drawing switched off yields
 * the page count, then a whole run per page draws just that page. The runs are steered by shared
 * state: printing_active, print_target_page and the canvas given to begin_report_drawing. The
 * canvas must be set before a page is composed, and it is taken away again afterwards.
 */
#include "overview/report_printing.h"

#include "overview/dizez_doc.h"
#include "overview/report_composer.h"
#include "overview/report_layer.h"
#include "platform/dialogs.h"
#include "platform/print_dialogs.h"
#include "platform/print_preview.h"
#include "platform/printer.h"

#include <algorithm>

namespace {

// The pages stored into the record, then counted with nothing drawn.
int count_report_pages(CDizezDoc& document) {
    document.store_pages();
    printing_active = 0;
    int pages = 0;
    compose_overview_report(document.record(), pages);
    return pages;
}

// One printed page: a fresh font cache, and only the page asked for reaches the canvas.
void compose_page(const overview_document& record, int page) {
    empty_report_fonts();
    print_target_page = page;
    printing_active = 1;
    int pages = 0;
    compose_overview_report(record, pages);
    printing_active = 0;
}

// Dropping the canvas pointer keeps a later run from drawing on a canvas that may no longer exist.
void end_report_drawing() {
    printing_active = 0;
    begin_report_drawing(nullptr);
}

}  // namespace

void print_overview_report(CDizezDoc& document, const std::string& title) {
    const int pages = count_report_pages(document);
    platform::PrintDialog dialog;
    dialog.min_page = 1;
    dialog.max_page = pages;
    dialog.to_page = pages;
    if (!dialog.execute()) return;
    // With 12 pages, a chosen range of 3 to 20 prints pages 3 to 12.
    const int first = dialog.page_range ? std::max(dialog.from_page, 1) : 1;
    const int last = dialog.page_range ? std::min(dialog.to_page, pages) : pages;

    platform::Printer& printer = platform::printer();
    printer.set_orientation(platform::Orientation::portrait);
    bool printed = printer.begin_document(title);
    if (printed) {
        begin_report_drawing(&printer.canvas());
        for (int page = first; page <= last; ++page) {
            // The first page uses the sheet begin_document opened, so pages 3 to 5 need two new
            // sheets.
            if (page > first) printer.new_page();
            compose_page(document.record(), page);
        }
        end_report_drawing();
        printed = printer.end_document();
    }
    if (!printed) platform::show_warning_box("印刷できませんでした", "!!!");
}

void preview_overview_report(CDizezDoc& document, const std::string& title,
                             const std::function<void(platform::PrintPreview&)>& present) {
    const int pages = count_report_pages(document);
    const overview_document& record = document.record();
    // The record is captured by reference: the document must outlive the preview, and `present`
    // must be finished with the preview when it returns.
    platform::PrintPreview preview(title, pages, [&record](platform::Canvas& canvas, int page) {
        begin_report_drawing(&canvas);
        compose_page(record, page);
        end_report_drawing();
    });
    present(preview);
}
