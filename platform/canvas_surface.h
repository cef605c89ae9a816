// What a canvas draws on: the toolkit side of a bitmap, a printer page or a preview page.
// Included only by the platform's own sources.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPen>

namespace platform {

class SheetInk;

struct CanvasSurface {
    virtual ~CanvasSurface() = default;

    // A painter ready to draw in device pixels, or null when nothing can be drawn now (a
    // printer outside a document). Every begin is followed by one end_painting.
    virtual QPainter* begin_painting() = 0;
    virtual void end_painting() = 0;

    // The pixels, where the surface keeps them at device size (bitmaps only).
    virtual QImage* image() { return nullptr; }

    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual int pixels_per_inch() const = 0;
    virtual bool is_printer_page() const { return false; }
    // A surface that writes each drawing step into a document takes the texts of one font and
    // colour drawn one after another as one step: the canvas holds them back over the lines and
    // fills of their own colour, until another step or the page's end. One that keeps pixels
    // draws each at once.
    virtual bool gathers_texts() const { return false; }

    // A surface drawn at a reduced scale widens its pens to stay visible.
    virtual void adapt_pen(QPen&) const {}

    // Where the current sheet has been drawn on (printed sheets only).
    virtual SheetInk* sheet_ink() { return nullptr; }
};

}  // namespace platform

namespace platform {

class Bitmap;

// The pixels of a bitmap (defined with the bitmap).
const QImage& bitmap_image(const Bitmap& bitmap);

}  // namespace platform
