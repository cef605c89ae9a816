/*
 * Lets the user pick the output through Qt's dialogs, with a short-lived QPrinter as go-between.
 * Each execute() copies the program's printer onto that device, runs the dialog on it and copies
 * the device back only on acceptance, so cancelling leaves the printer as it was. With the prompt
 * script enabled no Qt dialog is built and the script's answer decides.
 */
#include "platform/print_dialogs.h"

#include "platform/control_impl.h"
#include "platform/print_dialogs_impl.h"
#include "platform/printer.h"
#include "platform/prompt_script.h"
#include "platform/qt_bridge.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace platform {
namespace {

// A scripted answer; a file given with it makes printing go to that PDF file.
bool scripted(PromptKind kind, const std::string& caption) {
    ScriptedPrompt answer;
    // Only the answer 1 accepts; no answer or another value counts as cancelled.
    if (!take_scripted_answer(kind, caption, answer) || answer.answer != 1) return false;
    // This also clears a chosen system printer, so the next document goes to this file.
    if (!answer.file.empty()) printer().set_pdf_file(answer.file);
    return true;
}

}  // namespace

// A file named without a folder lies in the working folder, where the program writes it.
void describe_printer(QPrinter& device) {
    const Printer& target = printer();
    if (target.system_printer().empty()) {
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(QFileInfo(to_qt(target.pdf_file())).absoluteFilePath());
    } else {
        device.setPrinterName(to_qt(target.system_printer()));
    }
    device.setPageOrientation(target.orientation() == Orientation::landscape
                                  ? QPageLayout::Landscape
                                  : QPageLayout::Portrait);
}

namespace {

// Takes the user's choices back into the program's printer.
void take_choices(const QPrinter& device) {
    Printer& target = printer();
    // set_pdf_file drops the system printer, while set_system_printer keeps the PDF name for
    // later.
    if (device.outputFormat() == QPrinter::PdfFormat)
        target.set_pdf_file(from_qt(device.outputFileName()));
    else
        target.set_system_printer(from_qt(device.printerName()));
    target.set_orientation(device.pageLayout().orientation() == QPageLayout::Landscape
                               ? Orientation::landscape
                               : Orientation::portrait);
}

}  // namespace

bool PrintDialog::execute() {
    // A scripted run leaves copies and the page fields as the caller set them.
    if (prompt_script_enabled()) return scripted(PromptKind::print_dialog, caption);
    // Declared before the dialog, which keeps a pointer to it and so must be destroyed first.
    QPrinter device;
    describe_printer(device);
    device.setCopyCount(copies);
    OverOwner<QPrintDialog> dialog(&device);
    dialog.setWindowTitle(to_qt(caption));
    dialog.setMinMax(min_page, max_page);
    dialog.setFromTo(from_page, to_page);
    if (dialog.exec() != QDialog::Accepted) return false;
    take_choices(device);
    copies = device.copyCount();
    page_range = dialog.printRange() == QAbstractPrintDialog::PageRange;
    // Without a range the two page fields keep their earlier values, so callers must test
    // page_range first.
    if (page_range) {
        from_page = dialog.fromPage();
        to_page = dialog.toPage();
    }
    return true;
}

bool PrinterSetupDialog::execute() {
    if (prompt_script_enabled()) return scripted(PromptKind::printer_setup, caption);
    QPrinter device;
    describe_printer(device);
    OverOwner<QPageSetupDialog> dialog(&device);
    dialog.setWindowTitle(to_qt(caption));
    if (dialog.exec() != QDialog::Accepted) return false;
    take_choices(device);
    return true;
}

}  // namespace platform
