// The printer: documents of pages drawn on the printer's canvas, written to a PDF file (by
// default) or sent to a system printer.
//
// The page is A4 at a fixed 600 pixels per inch, whatever the output, so that the report
// grids (integer divisions of the page size) are the same on every machine: 4958 x 7017
// pixels upright, 7017 x 4958 on its side, the page size the report layouts were made for.
// The page is printed whole, scaled to lie 6 mm inside every edge of the A4 sheet, where
// an office printer prints.
#pragma once

#include "platform/canvas.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class Orientation { portrait, landscape };

class Printer {
public:
    static constexpr int pixels_per_inch_fixed = 600;
    static constexpr int a4_short_side = 4958;  // 210 mm at 600 pixels per inch
    static constexpr int a4_long_side = 7017;   // 297 mm at 600 pixels per inch

    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Set before the document begins; false (nothing changed) while one is open.
    bool set_orientation(Orientation orientation);
    Orientation orientation() const { return orientation_; }

    // The PDF file the next document is written to ("print.pdf" in the working folder
    // until set). Choosing a PDF file drops a chosen system printer.
    void set_pdf_file(const std::string& cp932_path);
    const std::string& pdf_file() const { return pdf_file_; }

    // The system printers installed, and the one the next document goes to (empty for
    // the PDF file).
    static std::vector<std::string> system_printers();
    void set_system_printer(const std::string& cp932_name);
    const std::string& system_printer() const { return system_printer_; }

    // Starts a document whose first page is open; false when the output cannot be
    // started or a document is already open.
    bool begin_document(const std::string& cp932_title);
    // Closes the page and opens the next; false outside a document.
    bool new_page();
    // A break that waits for the next drawing: the page is closed and the next opened just
    // before something is drawn, so that a break with nothing drawn after it (another
    // break, or the document's end) and a break on a page still empty make no blank sheet.
    // A recorder on the canvas learns only the breaks that close a drawn page. False
    // outside a document.
    bool new_page_when_drawn();
    // Finishes the document: true only when every page reached the file or the printer.
    // A PDF file replaces the old one only then.
    bool end_document();
    // Drops the document; no file is written and an old file stays as it was.
    void abort_document();

    bool printing() const;
    int page_number() const { return page_number_; }  // 1 on the first page

    int page_width() const;
    int page_height() const;
    int pixels_per_inch() const { return pixels_per_inch_fixed; }

    // Draws on the open page; outside a document drawing does nothing.
    Canvas& canvas() { return canvas_; }

private:
    struct Job;
    struct Surface;

    // Opens the page a waiting break asks for; the open page then holds a drawing.
    void start_drawing();

    Orientation orientation_ = Orientation::portrait;
    std::string pdf_file_ = "print.pdf";
    std::string system_printer_;
    int page_number_ = 0;
    bool page_drawn_ = false;    // something drawn on the open page
    bool break_pending_ = false;  // a break waiting for the next drawing
    std::unique_ptr<Job> job_;
    std::unique_ptr<Surface> surface_;
    Canvas canvas_;
};

// The program's one printer.
Printer& printer();

}  // namespace platform
