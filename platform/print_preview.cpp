/*
 * Shows a document one page at a time by letting the caller draw in printer pixels onto a memory
 * image a sixth of that size. Opening the window and clicking the page buttons both go through
 * show_page, which clears the single image, runs the drawing callback, copies the result to a
 * label and updates the caption and buttons. Drawn pages are not kept: going back draws the page
 * again.
 */
#include "platform/print_preview.h"

#include "platform/canvas_surface.h"
#include "platform/control_impl.h"
#include "platform/printer.h"
#include "platform/qt_bridge.h"
#include "platform/text.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace platform {
namespace {

// Rounds up so that a partial last pixel still has room: 4958 gives 4963 / 6 = 827, and 7017 gives
// 7022 / 6 = 1170.
int preview_side(int printer_side) {
    int step = PrintPreview::printer_pixels_per_preview_pixel;
    return (printer_side + step - 1) / step;
}

}  // namespace

// A page of the printer's size and resolution, kept in memory at preview scale; the
// preview window holds its pages, so the type is not file-local.
struct PreviewPage : CanvasSurface {
    PreviewPage(int width, int height)
        : page_width(width),
          page_height(height),
          pixels(preview_side(width), preview_side(height), QImage::Format_RGB32) {}

    // Callers keep using printer coordinates: the scale puts (600, 1200) at (100, 200) of the
    // image. The pointer holds until end_painting, which destroys the painter.
    QPainter* begin_painting() override {
        painter.emplace(&pixels);
        painter->scale(1.0 / PrintPreview::printer_pixels_per_preview_pixel,
                       1.0 / PrintPreview::printer_pixels_per_preview_pixel);
        return &*painter;
    }
    void end_painting() override { painter.reset(); }
    // A pen keeps at least one preview pixel, so that thin printer lines still show.
    void adapt_pen(QPen& pen) const override {
        if (pen.style() == Qt::NoPen) return;
        // Width 12 becomes 2; width 3 becomes 0.5 and is raised to 1. A cosmetic pen ignores the
        // painter's scale, which would otherwise shrink it a second time.
        pen.setWidthF(std::max(1.0, pen.widthF() / PrintPreview::printer_pixels_per_preview_pixel));
        pen.setCosmetic(true);
    }
    // Printer pixels, not image pixels, so that layouts worked out from the size match the print.
    int width() const override { return page_width; }
    int height() const override { return page_height; }
    int pixels_per_inch() const override { return Printer::pixels_per_inch_fixed; }
    bool is_printer_page() const override { return true; }

    int page_width;
    int page_height;
    QImage pixels;
    std::optional<QPainter> painter;
};

struct PrintPreview::Window {
    QDialog dialog;
    QLabel* page_view = new QLabel;
    QLabel* caption = new QLabel;
    QPushButton* previous = new QPushButton(to_qt("前頁"));
    QPushButton* next = new QPushButton(to_qt("次頁"));
    QPushButton* close = new QPushButton(to_qt("閉じる"));
    // Sized once, from the printer's orientation at construction, so the orientation must be set
    // before the preview is created.
    PreviewPage page{printer().page_width(), printer().page_height()};

    explicit Window(const std::string& title) {
        dialog.setWindowTitle(to_qt(title));
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(previous);
        buttons->addWidget(next);
        buttons->addWidget(caption);
        buttons->addStretch();
        buttons->addWidget(close);
        auto* scroll = new QScrollArea;
        scroll->setWidget(page_view);
        scroll->setAlignment(Qt::AlignHCenter);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addLayout(buttons);
        layout->addWidget(scroll);
        dialog.resize(page.pixels.width() + 60, 900);
        QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    }
};

PrintPreview::PrintPreview(const std::string& cp932_title, int page_count, DrawPage draw_page)
    : page_count_(page_count),
      draw_page_(std::move(draw_page)),
      window_(std::make_unique<Window>(cp932_title)) {
    // The captured pointer stays valid because the preview cannot be copied and window_, declared
    // last, is destroyed first.
    QObject::connect(window_->previous, &QPushButton::clicked,
                     [this] { show_page(current_page_ - 1); });
    QObject::connect(window_->next, &QPushButton::clicked,
                     [this] { show_page(current_page_ + 1); });
}

// Defined here because unique_ptr needs the complete Window to delete it.
PrintPreview::~PrintPreview() = default;

void PrintPreview::show() {
    show_page(1);
    centre_on_owner(window_->dialog);
    window_->dialog.show();
}

void PrintPreview::show_modal() {
    show_page(1);
    centre_on_owner(window_->dialog);
    window_->dialog.exec();
}

void PrintPreview::close() {
    // Also ends a running show_modal, since reject makes exec return.
    window_->dialog.reject();
}

bool PrintPreview::is_visible() const {
    return window_->dialog.isVisible();
}

ScreenArea PrintPreview::window_frame() const {
    const QRect frame = framed_geometry(window_->dialog);
    return {frame.left(), frame.top(), frame.width(), frame.height()};
}

bool PrintPreview::show_page(int page_number) {
    if (page_number < 1 || page_number > page_count_) return false;
    // Set before the callback runs and before page_caption, which reads it.
    current_page_ = page_number;
    Window& window = *window_;
    window.page.pixels.fill(Qt::white);
    Canvas canvas(window.page);
    if (draw_page_) draw_page_(canvas, page_number);
    // The label gets a copy, so later drawing on the image shows only after another setPixmap.
    window.page_view->setPixmap(QPixmap::fromImage(window.page.pixels));
    window.page_view->adjustSize();
    window.caption->setText(to_qt(page_caption()));
    window.previous->setEnabled(page_number > 1);
    window.next->setEnabled(page_number < page_count_);
    return true;
}

std::string PrintPreview::page_caption() const {
    return format_text("%d / %d 頁", current_page_, page_count_);
}

Colour PrintPreview::preview_pixel(int x, int y) const {
    const QImage& pixels = window_->page.pixels;
    if (!pixels.valid(x, y)) return -1;
    QRgb rgb = pixels.pixel(x, y);
    // Red goes in the lowest byte: pure red gives 255 and pure blue 16711680, so -1 never matches
    // a colour.
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}

}  // namespace platform
