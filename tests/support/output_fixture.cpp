#include "tests/support/output_fixture.h"

#include "output/draw_primitives.h"
#include "output/output_context.h"
#include "platform/files.h"
#include "platform/form.h"
#include "platform/image.h"
#include "platform/printer.h"
#include "platform/text_views.h"

namespace vk_test {

OutputFixture::OutputFixture(const ResultWindowLayout& layout)
    : main_form_(std::make_unique<platform::Form>("MainForm")),
      result_window_(std::make_unique<platform::Form>("Dspout")),
      printer_recorder_(std::make_shared<platform::CanvasRecorder>()),
      previous_pdf_file_(platform::printer().pdf_file()) {
    reset_output_context();
    controls_.push_back(std::make_unique<platform::Memo>(main_form_.get(), "Memo2"));
    controls_.push_back(std::make_unique<platform::RichEdit>(main_form_.get(), "RichEdit2"));
    for (const std::string& name : layout.rich_edits)
        controls_.push_back(std::make_unique<platform::RichEdit>(result_window_.get(), name));
    for (const std::string& name : layout.memos)
        controls_.push_back(std::make_unique<platform::Memo>(result_window_.get(), name));
    for (const StandInImage& stand_in : layout.images) {
        auto image = std::make_unique<platform::Image>(result_window_.get(), stand_in.name);
        image->set_bounds(0, 0, stand_in.width, stand_in.height);
        image->set_picture_size(stand_in.width, stand_in.height);
        auto recorder = std::make_shared<platform::CanvasRecorder>();
        platform::attach_recorder(image->canvas(), recorder);
        image_recorders_[stand_in.name] = recorder;
        controls_.push_back(std::move(image));
    }
    attach_output_forms(main_form_.get(), result_window_.get());
    platform::attach_recorder(platform::printer(), printer_recorder_);
    // The path lies in the folder member, which is declared first and so exists before this body
    // runs and outlasts the other members.
    platform::printer().set_pdf_file(pdf_file());
}

OutputFixture::~OutputFixture() {
    // The context is reset while the forms and controls attached to it still exist.
    reset_output_context();
    platform::printer().abort_document();
    platform::attach_recorder(platform::printer(), nullptr);
    platform::printer().set_pdf_file(previous_pdf_file_);
    controls_.clear();
}

platform::CanvasRecorder& OutputFixture::image_recorder(const std::string& name) {
    // A name that the layout did not list as an image throws std::out_of_range.
    return *image_recorders_.at(name);
}

std::vector<std::string> OutputFixture::image_calls(const std::string& name) {
    return image_recorder(name).text_forms();
}

std::vector<std::string> OutputFixture::target_lines(const std::string& name) const {
    platform::Control* control = result_window_->find_component(name);
    // The result window is searched first, so its control wins when both forms hold the name.
    if (!control) control = main_form_->find_component(name);
    auto* view = dynamic_cast<platform::TextView*>(control);
    // An unknown name or a control without text lines gives an empty list, just as an empty view
    // does.
    return view ? view->lines() : std::vector<std::string>();
}

bool OutputFixture::nothing_recorded() const {
    // Text written to memos or rich edits does not count here.
    for (const auto& entry : image_recorders_)
        if (!entry.second->records().empty()) return false;
    return printer_recorder_->records().empty();
}

void select_screen_page(const std::string& image_name) {
    select_canvas(image_name.c_str());
    clear_canvas_page();
    output_ctx.BAIBAI = 0.8;
    output_ctx.output_origin = {0, 0};
    output_ctx.page_flip_height = 800;
}

std::vector<std::string> file_lines(const std::string& path) {
    std::string bytes = read_file_bytes(platform::native_path(path));
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only the CR LF pair ends a line, so "A\r\n\r\nB" gives "A", "" and "B", and a lone LF stays
    // inside its line.
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    // A last line without CR LF is kept, while a closing CR LF adds no empty line.
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

}  // namespace vk_test
