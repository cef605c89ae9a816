// Test support: a record of the drawing calls made on a canvas, beside the scripted prompts.
//
// A recorder attached to a canvas (an image's or the printer's) receives one record per
// drawing call while the canvas still draws: the operation, its device-pixel arguments,
// the text bytes, and the pen, brush and font in force. Attached to the printer it also
// records the document steps. Tests compare the records' short text forms.
#pragma once

#include "platform/canvas.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Printer;

struct CanvasRecord {
    // move_to, line_to, polyline, polygon, rectangle, fill_rect, ellipse, arc, text_out,
    // set_pixel, copy_rect; begin_document, new_page, end_document, abort_document.
    std::string operation;
    std::vector<int> arguments;  // device pixels: x, y of each point, or a box's edges
    std::string text;            // the CP932 text of text_out, the title of begin_document
    Pen pen;
    Brush brush;
    Font font;
    int font_points = 0;

    // The operation, its arguments and its text separated by blanks ("line_to 30 300").
    std::string text_form() const;
};

class CanvasRecorder {
public:
    void record(const std::string& operation, std::vector<int> arguments, const std::string& text,
                const Canvas& canvas);

    const std::vector<CanvasRecord>& records() const { return records_; }
    std::vector<std::string> text_forms() const;
    void clear() { records_.clear(); }

private:
    std::vector<CanvasRecord> records_;
};

// Attaches a recorder to the canvas (null detaches); the canvas shares its ownership.
void attach_recorder(Canvas& canvas, std::shared_ptr<CanvasRecorder> recorder);
// Attaches a recorder to the printer's canvas, which also reports the document steps.
void attach_recorder(Printer& printer, std::shared_ptr<CanvasRecorder> recorder);

}  // namespace platform
