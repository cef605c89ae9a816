#include "tests/platform/pdf_tools.h"

#include "platform/files.h"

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
    return run_tool("pdftotext -q -f " + number + " -l " + number + " " + quoted(cp932_path) +
                    " -");
}

std::string pdf_info(const std::string& cp932_path, const std::string& key) {
    std::string info = run_tool("pdfinfo " + quoted(cp932_path) + " 2>/dev/null");
    size_t at = info.find(key);
    if (at == std::string::npos) return std::string();
    size_t end = info.find('\n', at);
    std::string value = info.substr(at + key.size(), end - at - key.size());
    size_t start = value.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : value.substr(start);
}

}  // namespace vk_test
