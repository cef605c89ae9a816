#include "tests/support/print_readback.h"

#include "model/building_model.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/paged_printing.h"
#include "output/text_targets.h"
#include "platform/files.h"
#include "platform/text.h"

#include <cstdio>
#include <map>
#include <memory>

namespace vk_test {
namespace {

// Output of a command, with its exit status.
struct command_output {
    std::string bytes;
    int status = -1;
};

command_output run_command(const std::string& command) {
    command_output result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.bytes.append(buffer, n);
    result.status = pclose(pipe);
    return result;
}

// A native path in single quotes for the shell.
std::string quoted(const std::string& native) {
    std::string text = "'";
    for (char c : native) text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return text + "'";
}

std::vector<std::string> split(const std::string& bytes, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find(separator, start)) != std::string::npos;
         start = end + 1)
        parts.push_back(bytes.substr(start, end - start));
    if (start < bytes.size()) parts.push_back(bytes.substr(start));
    return parts;
}

}  // namespace

PageSetupAnswer::PageSetupAnswer(int start_page, int page_number_mode, int split_x, int split_y) {
    page_setup_dialog_hook = [=] {
        vkcom.start_page_number = start_page;
        vkcom.page_number_print_mode = page_number_mode;
        vkcom.plan_split_unit[0] = split_x < 0 ? 0 : split_x;
        vkcom.plan_split_unit[1] = split_y < 0 ? 0 : split_y;
        ++times_shown;
    };
}

PageSetupAnswer::~PageSetupAnswer() {
    page_setup_dialog_hook = nullptr;
}

void begin_printed_report() {
    begin_print_document();
    select_text_target(nullptr, 1);
    select_canvas(nullptr);
    set_full_page_view();
    set_line_count(6);
    setup_figure_extent(0);
}

bool holds(const std::string& text, const std::string& wanted) { return text.find(wanted) != std::string::npos; }

int occurrences(const std::string& text, const std::string& wanted) {
    int count = 0;
    for (std::size_t at = text.find(wanted); at != std::string::npos; at = text.find(wanted, at + wanted.size())) ++count;
    return count;
}

std::vector<std::string> pdf_page_texts(const std::string& pdf_path, bool physical_layout) {
    const std::string options = physical_layout ? "-q -layout " : "-q ";
    command_output text =
        run_command("pdftotext " + options + quoted(platform::native_path(pdf_path)) + " - 2>/dev/null");
    std::vector<std::string> pages;
    if (text.status != 0) return pages;
    for (const std::string& page : split(platform::utf8_to_cp932(text.bytes), '\f')) {
        std::string kept;
        for (char c : page)
            if (c != ' ' && c != '\n' && c != '\r') kept += c;
        pages.push_back(kept);
    }
    return pages;
}

bool pdf_page_to_png(const std::string& pdf_path, int page, const std::string& png_path) {
    const std::string number = std::to_string(page);
    std::string stem = platform::native_path(png_path);
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".png") == 0) stem.resize(stem.size() - 4);
    return run_command("pdftoppm -q -png -r 50 -singlefile -f " + number + " -l " + number + " " +
                       quoted(platform::native_path(pdf_path)) + " " + quoted(stem))
               .status == 0;
}

std::string rebuilt_cell_row(const platform::CanvasRecorder& recorder, int y, int origin_x,
                             int cell_width) {
    std::map<int, std::string> by_column;
    for (const platform::CanvasRecord& record : recorder.records())
        if (record.operation == "text_out" && record.arguments.at(1) == y)
            by_column[(record.arguments.at(0) - origin_x) / cell_width] = record.text;
    std::string row;
    for (const auto& [column, text] : by_column) {
        if (static_cast<int>(row.size()) < column) row.resize(column, ' ');
        row.replace(column, text.size(), text);
    }
    return row;
}

DxfReadback run_ezdxf_script(const std::string& script, const std::vector<std::string>& arguments) {
    DxfReadback readback;
    std::string python = VK_EZDXF_PYTHON;
    if (python.empty()) {
        readback.error = "no Python 3 that imports ezdxf was found when the tests were built";
        return readback;
    }
    std::string command = quoted(python) + " " + quoted(std::string(VK_TEST_SOURCE_DIR) + "/" + script);
    for (const std::string& argument : arguments) command += " " + quoted(argument);
    command_output output = run_command(command);
    if (output.status != 0) {
        readback.error = script + " failed with status " + std::to_string(output.status);
        return readback;
    }
    readback.lines = split(output.bytes, '\n');
    return readback;
}

DxfReadback read_back_dxf(const std::string& dxf_path) {
    return run_ezdxf_script("support/dxf_readback.py", {platform::native_path(dxf_path)});
}

}  // namespace vk_test
