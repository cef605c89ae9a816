// The DXF import log caught in a list for the time of a test.
#pragma once

#include "app/dxf_reader.h"

#include <string>
#include <vector>

namespace vk_test {

struct DxfLogCapture {
    std::vector<std::string> lines;
    DxfLogCapture() {
        dxf_log_output = [this](const std::string& line) { lines.push_back(line); };
    }
    ~DxfLogCapture() { dxf_log_output = nullptr; }
    DxfLogCapture(const DxfLogCapture&) = delete;
    DxfLogCapture& operator=(const DxfLogCapture&) = delete;
};

// A log line of two parts, as the import writes it.
inline std::string dxf_log(const std::string& a, const std::string& b = "") {
    return a + " " + b + "  ";
}

}  // namespace vk_test
