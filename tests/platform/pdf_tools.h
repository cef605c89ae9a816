// What the poppler tools read from a PDF the printer wrote.
#pragma once

#include <string>

namespace vk_test {

// The text of one page (1-based), UTF-8.
std::string pdf_page_text(const std::string& cp932_path, int page);

// The value of one line of pdfinfo ("Pages:", "Page size:"); empty when missing.
std::string pdf_info(const std::string& cp932_path, const std::string& key);

}  // namespace vk_test
