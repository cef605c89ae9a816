/*
 * Runs the poppler command-line tools through the shell and hands back what they report about a
 * PDF. Text and document facts come from a tool's standard output, while a rendered page goes
 * through a PGM file in a temporary folder. A tool that cannot be started gives empty output,
 * which the functions here pass on as an empty result.
 */
#include "tests/platform/pdf_tools.h"

#include "platform/files.h"
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <cstdio>

namespace vk_test {
namespace {

std::string run_tool(const std::string& command_line) {
    std::string output;
    FILE* pipe = popen(command_line.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    size_t read;
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, read);
    pclose(pipe);
    return output;
}

std::string quoted(const std::string& cp932_path) {
    return "'" + platform::native_path(cp932_path) + "'";
}

}  // namespace

std::string pdf_page_text(const std::string& cp932_path, int page) {
    std::string number = std::to_string(page);
    // The same number as first and last page limits the tool to that page, and "-" sends the text
    // to standard output.
    return run_tool("pdftotext -q -f " + number + " -l " + number + " " + quoted(cp932_path) +
                    " -");
}

PdfGreys pdf_page_greys(const std::string& cp932_path, int page, int pixels_per_inch) {
    const TempFolder folder;
    const std::string number = std::to_string(page);
    // With -singlefile no page number is added to the name, so the result is page.pgm.
    run_tool("pdftoppm -q -gray -singlefile -r " + std::to_string(pixels_per_inch) + " -f " + number +
             " -l " + number + " " + quoted(cp932_path) + " " + quoted(folder.file("page")));
    const std::string bytes = read_file_bytes(folder.file("page.pgm"));
    PdfGreys greys;
    int height = 0, maximum = 0, header = 0;
    // %n stores the header's length and is not counted in the result, hence 3. For "P5 827 1170
    // 255" it is 15, and the pixels start at 16.
    if (std::sscanf(bytes.c_str(), "P5 %d %d %d%n", &greys.width, &height, &maximum, &header) != 3)
        return {};
    // One blank after the maximum grey, then the pixels.
    greys.pixels = bytes.substr(std::min(bytes.size(), static_cast<std::size_t>(header) + 1));
    if (greys.pixels.size() != static_cast<std::size_t>(greys.width) * height) return {};
    return greys;
}

std::string pdf_info(const std::string& cp932_path, const std::string& key) {
    std::string info = run_tool("pdfinfo " + quoted(cp932_path) + " 2>/dev/null");
    size_t at = info.find(key);
    if (at == std::string::npos) return std::string();
    // Without a closing newline the length becomes huge and substr stops at the end of the text.
    size_t end = info.find('\n', at);
    std::string value = info.substr(at + key.size(), end - at - key.size());
    size_t start = value.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : value.substr(start);
}

}  // namespace vk_test
