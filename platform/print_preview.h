// The print preview: the pages of a printed document, drawn by the caller on a canvas of
// the printer's page size and shown one at a time in a window with the page count.
#pragma once

#include "platform/canvas.h"
#include "platform/form.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class PrintPreview {
public:
    // Draws page `page_number` (1-based) on a canvas of the printer's page size and
    // resolution; must not be empty.
    using DrawPage = std::function<void(Canvas& canvas, int page_number)>;

    // Preview pixels per printer pixel: an A4 page at 600 pixels per inch shows at 100.
    static constexpr int printer_pixels_per_preview_pixel = 6;

    PrintPreview(const std::string& cp932_title, int page_count, DrawPage draw_page);
    ~PrintPreview();
    PrintPreview(const PrintPreview&) = delete;
    PrintPreview& operator=(const PrintPreview&) = delete;

    // Shows the window with page 1 drawn.
    void show();
    // Shows the window until the user closes it.
    void show_modal();
    void close();
    bool is_visible() const;
    // Where the window lies on the screen with its frame.
    ScreenArea window_frame() const;

    // Draws and shows the page; false (nothing changed) outside 1 .. page count.
    bool show_page(int page_number);
    int current_page() const { return current_page_; }
    int page_count() const { return page_count_; }
    // The text beside the page buttons, "%d / %d 頁".
    std::string page_caption() const;

    // A pixel of the shown page, in preview pixels; -1 outside.
    Colour preview_pixel(int x, int y) const;

private:
    struct Window;

    int page_count_;
    int current_page_ = 0;
    DrawPage draw_page_;
    std::unique_ptr<Window> window_;
};

}  // namespace platform
