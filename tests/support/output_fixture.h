// The output layer under test: a fresh output context, stand-ins for the main form (with
// its hidden "Memo2" and "RichEdit2") and the result window "Dspout" with the controls a
// test names, and recorders on every image and on the printer, whose PDF goes to the
// test's folder. Recorded calls, target lines and DXF lines come back as CP932 strings.
#pragma once

#include "platform/canvas_recorder.h"
#include "tests/support/temp_folder.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Control;
class Form;
class Image;
}  // namespace platform

namespace vk_test {

struct StandInImage {
    std::string name;  // "Image13"
    int width = 0;
    int height = 0;
};

// The controls the stand-in result window holds, named by the test:
// `ResultWindowLayout().image("Image13", 800, 600).rich_edit("RichEdit4")`.
struct ResultWindowLayout {
    std::vector<StandInImage> images;
    std::vector<std::string> rich_edits;
    std::vector<std::string> memos;

    ResultWindowLayout& image(const std::string& name, int width, int height) {
        images.push_back({name, width, height});
        return *this;
    }
    ResultWindowLayout& rich_edit(const std::string& name) {
        rich_edits.push_back(name);
        return *this;
    }
    ResultWindowLayout& memo(const std::string& name) {
        memos.push_back(name);
        return *this;
    }
};

class OutputFixture {
public:
    explicit OutputFixture(const ResultWindowLayout& layout = ResultWindowLayout());
    ~OutputFixture();
    OutputFixture(const OutputFixture&) = delete;
    OutputFixture& operator=(const OutputFixture&) = delete;

    platform::Form& main_form() { return *main_form_; }
    platform::Form& result_window() { return *result_window_; }

    // Calls recorded on an image of the result window, or on the printer.
    platform::CanvasRecorder& image_recorder(const std::string& name);
    platform::CanvasRecorder& printer_recorder() { return *printer_recorder_; }
    // Short text forms of the calls, as "line_to 30 300".
    std::vector<std::string> image_calls(const std::string& name);
    std::vector<std::string> printer_calls() const { return printer_recorder_->text_forms(); }
    // True when nothing was recorded on any image or on the printer.
    bool nothing_recorded() const;

    // The lines of a memo or rich edit of either form ("Memo2", "RichEdit4"), CP932.
    std::vector<std::string> target_lines(const std::string& name) const;

    // The PDF file the printer writes to, in the test's folder.
    std::string pdf_file() const { return folder.file("print.pdf"); }

    TempFolder folder;

private:
    std::unique_ptr<platform::Form> main_form_;
    std::unique_ptr<platform::Form> result_window_;
    std::vector<std::unique_ptr<platform::Control>> controls_;
    std::map<std::string, std::shared_ptr<platform::CanvasRecorder>> image_recorders_;
    std::shared_ptr<platform::CanvasRecorder> printer_recorder_;
    std::string previous_pdf_file_;
};

// Makes the result window's image current for a screen page drawn at 0.8 pixels per page
// unit from the page origin, 800 pixels high, and clears it.
void select_screen_page(const std::string& image_name);

// The lines of a DXF (or any CR LF) file at a CP932 path, each without its line end.
std::vector<std::string> file_lines(const std::string& path);

}  // namespace vk_test
