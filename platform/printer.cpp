#include "platform/printer.h"

#include "platform/canvas_recorder.h"
#include "platform/canvas_surface.h"
#include "platform/files.h"
#include "platform/qt_bridge.h"
#include "platform/sheet_ink.h"
#include "platform/text.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRect>
#include <QString>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace platform {
namespace {

QPageLayout a4_layout(Orientation orientation) {
    return QPageLayout(
        QPageSize(QPageSize::A4),
        orientation == Orientation::landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0));
}

// An office printer leaves a band of about 4-5 mm along each edge of the sheet unprinted:
// the page is drawn on the sheet scaled as a whole inside this margin.
constexpr double sheet_margin_mm = 6.0;

// Where the page of `page_width` x `page_height` pixels lies on the device's sheet: as large
// as the margin lets it, its proportions kept, centred.
QRect page_on_sheet(const QPagedPaintDevice& device, int page_width, int page_height) {
    const double margin = device.logicalDpiX() * sheet_margin_mm / 25.4;
    const double scale = std::min((device.width() - 2 * margin) / page_width,
                                  (device.height() - 2 * margin) / page_height);
    const int width = static_cast<int>(page_width * scale);
    const int height = static_cast<int>(page_height * scale);
    return QRect((device.width() - width) / 2, (device.height() - height) / 2, width, height);
}

// The PDF writer compresses each sheet through buffers of some megabytes that it takes and
// frees again at every sheet. Memory freed at the top of the heap goes back to the system at
// once by default, and large blocks are mapped on their own, so every sheet would map, clear
// and unmap them anew: the heap keeps them instead, up to the ceilings the system library
// itself reaches when it adapts to a program.
void keep_sheet_buffers_in_the_heap() {
#ifdef __GLIBC__
    static const bool kept = [] {
        constexpr int largest_block_from_heap = 32 << 20;
        constexpr int free_top_kept = 64 << 20;
        return mallopt(M_MMAP_THRESHOLD, largest_block_from_heap) != 0 &&
               mallopt(M_TRIM_THRESHOLD, free_top_kept) != 0;
    }();
    static_cast<void>(kept);
#endif
}

// A recorder attached to the printer's canvas also learns the document steps.
void record_document_step(const Canvas& canvas, const char* step,
                          const std::string& title = std::string()) {
    if (canvas.recorder()) canvas.recorder()->record(step, {}, title, canvas);
}

}  // namespace

// One open document: the toolkit device it is drawn on and the painter of its pages. A
// PDF is built in memory and stored through the atomic writer when it is complete.
struct Printer::Job {
    QByteArray pdf_bytes;
    QBuffer pdf_buffer{&pdf_bytes};
    std::unique_ptr<QPdfWriter> pdf;
    std::unique_ptr<QPrinter> system;
    QPainter painter;

    QPagedPaintDevice& device() {
        return pdf ? static_cast<QPagedPaintDevice&>(*pdf)
                   : static_cast<QPagedPaintDevice&>(*system);
    }
};

struct Printer::Surface : CanvasSurface {
    explicit Surface(Printer& owner) : owner(owner) {}

    QPainter* begin_painting() override {
        if (!owner.job_) return nullptr;
        owner.start_drawing();
        return &owner.job_->painter;
    }
    void end_painting() override {}
    int width() const override { return owner.page_width(); }
    int height() const override { return owner.page_height(); }
    int pixels_per_inch() const override { return owner.pixels_per_inch(); }
    bool is_printer_page() const override { return true; }
    bool gathers_texts() const override { return true; }
    SheetInk* sheet_ink() override { return &ink; }

    Printer& owner;
    SheetInk ink;
};

Printer::Printer() : surface_(std::make_unique<Surface>(*this)), canvas_(*surface_) {}
Printer::~Printer() {
    abort_document();
}

bool Printer::set_orientation(Orientation orientation) {
    if (printing()) return false;
    orientation_ = orientation;
    return true;
}

void Printer::set_pdf_file(const std::string& cp932_path) {
    pdf_file_ = cp932_path;
    system_printer_.clear();
}

std::vector<std::string> Printer::system_printers() {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(utf8_to_cp932(name.toStdString()));
    return names;
}

void Printer::set_system_printer(const std::string& cp932_name) {
    system_printer_ = cp932_name;
}

bool Printer::begin_document(const std::string& cp932_title) {
    record_document_step(canvas_, "begin_document", cp932_title);
    if (printing()) return false;
    keep_sheet_buffers_in_the_heap();
    auto job = std::make_unique<Job>();
    if (system_printer_.empty()) {
        job->pdf_buffer.open(QIODevice::WriteOnly);
        job->pdf = std::make_unique<QPdfWriter>(&job->pdf_buffer);
        job->pdf->setResolution(pixels_per_inch_fixed);
        job->pdf->setTitle(to_qt(cp932_title));
    } else {
        job->system = std::make_unique<QPrinter>(QPrinter::HighResolution);
        job->system->setPrinterName(to_qt(system_printer_));
        job->system->setDocName(to_qt(cp932_title));
        job->system->setFullPage(true);
    }
    QPagedPaintDevice& device = job->device();
    device.setPageLayout(a4_layout(orientation_));
    if (!job->painter.begin(&device)) return false;
    // Our pixels onto the device's inside the margin, whatever resolution the device has.
    job->painter.setViewport(page_on_sheet(device, page_width(), page_height()));
    job->painter.setWindow(0, 0, page_width(), page_height());
    job_ = std::move(job);
    surface_->ink.start_sheet(page_width(), page_height());
    page_number_ = 1;
    page_drawn_ = false;
    break_pending_ = false;
    return true;
}

bool Printer::new_page() {
    record_document_step(canvas_, "new_page");
    canvas_.draw_held_glyphs();
    if (!printing() || !job_->device().newPage()) return false;
    surface_->ink.start_sheet(page_width(), page_height());
    ++page_number_;
    page_drawn_ = false;
    break_pending_ = false;
    return true;
}

bool Printer::new_page_when_drawn() {
    canvas_.draw_held_glyphs();
    if (!printing()) {
        record_document_step(canvas_, "new_page");
        return false;
    }
    if (page_drawn_ && !break_pending_) {
        record_document_step(canvas_, "new_page");
        break_pending_ = true;
        // Whatever is drawn next goes on the new, blank sheet.
        surface_->ink.start_sheet(page_width(), page_height());
    }
    return true;
}

void Printer::start_drawing() {
    if (break_pending_ && job_->device().newPage()) {
        surface_->ink.start_sheet(page_width(), page_height());
        ++page_number_;
        break_pending_ = false;
    }
    page_drawn_ = true;
}

bool Printer::end_document() {
    record_document_step(canvas_, "end_document");
    canvas_.draw_held_glyphs();
    if (!printing()) return false;
    std::unique_ptr<Job> job = std::move(job_);
    page_number_ = 0;
    bool finished = job->painter.end();
    if (!job->pdf) return finished;
    job->pdf.reset();  // flushes the last bytes of the file into the buffer
    return finished && !job->pdf_bytes.isEmpty() &&
           write_file_atomically(pdf_file_,
                                 std::string(job->pdf_bytes.constData(), job->pdf_bytes.size()));
}

void Printer::abort_document() {
    record_document_step(canvas_, "abort_document");
    canvas_.draw_held_glyphs();
    if (!printing()) return;
    std::unique_ptr<Job> job = std::move(job_);
    page_number_ = 0;
    if (job->system) job->system->abort();
    job->painter.end();
}

bool Printer::printing() const {
    return job_ != nullptr;
}

int Printer::page_width() const {
    return orientation_ == Orientation::portrait ? a4_short_side : a4_long_side;
}

int Printer::page_height() const {
    return orientation_ == Orientation::portrait ? a4_long_side : a4_short_side;
}

Printer& printer() {
    static Printer the_printer;
    return the_printer;
}

}  // namespace platform
