#include "platform/print_dialogs.h"

#include "platform/printer_device.h"
#include "platform/prompt_script.h"
#include "platform/qt_bridge.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <memory>

namespace platform {
namespace {

// A scripted answer; a file given with it makes printing go to that PDF file.
bool scripted(PromptKind kind, const std::string& caption) {
    ScriptedPrompt answer;
    if (!take_scripted_answer(kind, caption, answer) || answer.answer != 1) return false;
    if (!answer.file.empty()) {
        shared_printer().setOutputFormat(QPrinter::PdfFormat);
        shared_printer().setOutputFileName(to_qt(answer.file));
    }
    return true;
}

}  // namespace

namespace {

std::unique_ptr<QPrinter>& printer_device() {
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

}  // namespace

QPrinter& shared_printer() {
    if (!printer_device()) printer_device() = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_device();
}

void release_shared_printer() { printer_device().reset(); }

bool PrintDialog::execute() {
    QPrinter& printer = shared_printer();
    if (prompt_script_enabled()) {
        if (!scripted(PromptKind::print_dialog, caption)) return false;
        printer.setCopyCount(copies);
        return true;
    }
    QPrintDialog dialog(&printer);
    dialog.setWindowTitle(to_qt(caption));
    dialog.setMinMax(min_page, max_page);
    dialog.setFromTo(from_page, to_page);
    if (dialog.exec() != QDialog::Accepted) return false;
    copies = printer.copyCount();
    page_range = dialog.printRange() == QAbstractPrintDialog::PageRange;
    if (page_range) {
        from_page = dialog.fromPage();
        to_page = dialog.toPage();
    }
    return true;
}

bool PrinterSetupDialog::execute() {
    if (prompt_script_enabled()) return scripted(PromptKind::printer_setup, caption);
    QPageSetupDialog dialog(&shared_printer());
    dialog.setWindowTitle(to_qt(caption));
    return dialog.exec() == QDialog::Accepted;
}

std::string print_destination_file() {
    QPrinter& printer = shared_printer();
    if (printer.outputFormat() != QPrinter::PdfFormat) return std::string();
    return from_qt(printer.outputFileName());
}

}  // namespace platform
