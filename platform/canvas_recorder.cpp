/*
 * Stores each reported drawing call as a snapshot holding its own copies of the arguments, the
 * text and the canvas's tools, so later pen or font changes leave earlier records as they were.
 */
#include "platform/canvas_recorder.h"

#include "platform/printer.h"

namespace platform {

std::string CanvasRecord::text_form() const {
    std::string form = operation;
    // Operation "text_out" with arguments 3 and 4 and text "A" gives "text_out 3 4 A"; an empty
    // text adds no trailing blank.
    for (int argument : arguments) form += " " + std::to_string(argument);
    if (!text.empty()) form += " " + text;
    return form;
}

void CanvasRecorder::record(const std::string& operation, std::vector<int> arguments,
                            const std::string& text, const Canvas& canvas) {
    records_.push_back({operation, std::move(arguments), text, canvas.pen, canvas.brush,
                        canvas.font, canvas.font_size()});
}

std::vector<std::string> CanvasRecorder::text_forms() const {
    std::vector<std::string> forms;
    for (const CanvasRecord& record : records_) forms.push_back(record.text_form());
    return forms;
}

void attach_recorder(Canvas& canvas, std::shared_ptr<CanvasRecorder> recorder) {
    canvas.set_recorder(std::move(recorder));
}

void attach_recorder(Printer& printer, std::shared_ptr<CanvasRecorder> recorder) {
    printer.canvas().set_recorder(std::move(recorder));
}

}  // namespace platform
