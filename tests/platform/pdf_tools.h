// What the poppler tools read from a PDF the printer wrote.
#pragma once

#include <string>

namespace vk_test {

// The text of one page (1-based), UTF-8.
std::string pdf_page_text(const std::string& cp932_path, int page);

// The grey of every pixel of one page (1-based) rendered at `pixels_per_inch`, row by row,
// and the page's width in pixels; empty when it cannot be rendered.
struct PdfGreys {
    int width = 0;
    std::string pixels;
};
PdfGreys pdf_page_greys(const std::string& cp932_path, int page, int pixels_per_inch);

// The value of one line of pdfinfo ("Pages:", "Page size:"); empty when missing.
std::string pdf_info(const std::string& cp932_path, const std::string& key);

}  // namespace vk_test
