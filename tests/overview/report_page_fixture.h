// The report drawn on the printer's page canvas (600 pixels per inch, 7017 pixels high)
// with every call recorded, and the composed report read back as its lines: the page, and
// the line and column of the report grid (or the page position in mm for other texts).
#pragma once

#include "overview/report_composer.h"
#include "overview/report_layer.h"
#include "platform/canvas_recorder.h"
#include "platform/printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace vk_test {

struct ComposedText {
    int page;
    int line;    // report grid line, or −1 off the grid
    int column;  // report grid column
    std::string text;
};

class ReportPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::attach_recorder(printer, recorder);
        begin_report_drawing(&printer.canvas());
        printing_active = 1;
        print_target_page = 1;
        report_page_counter = 1;
    }
    void TearDown() override {
        printing_active = 0;
        begin_report_drawing(nullptr);
    }

    std::vector<std::string> calls() const { return recorder->text_forms(); }

    // Device pixels of a length in 0.1 mm, as the page is printed.
    static int device(int logical) { return static_cast<int>(std::lround(logical * 600.0 / 254.0)); }
    static int device_y(int logical) { return 7017 - device(logical); }

    // Every text of every page of the composed report, page by page.
    std::vector<ComposedText> compose_pages(const overview_document& document, int* page_count = nullptr) {
        printing_active = 0;
        int pages = 0;
        compose_overview_report(document, pages);
        if (page_count) *page_count = pages;
        std::vector<ComposedText> texts;
        for (int page = 1; page <= pages; ++page)
            for (const platform::CanvasRecord& record : records_of_page(document, page))
                if (record.operation == "text_out") texts.push_back(grid_text(page, record));
        return texts;
    }

    // Everything drawn on one page of the composed report.
    std::vector<platform::CanvasRecord> records_of_page(const overview_document& document, int page) {
        recorder->clear();
        empty_report_fonts();
        printing_active = 1;
        print_target_page = page;
        int pages = 0;
        compose_overview_report(document, pages);
        std::vector<platform::CanvasRecord> records = recorder->records();
        recorder->clear();
        return records;
    }

    // The composed text that starts with `start`; fails the test when there is none.
    static ComposedText find_text(const std::vector<ComposedText>& texts, const std::string& start) {
        for (const ComposedText& text : texts)
            if (text.text.compare(0, start.size(), start) == 0) return text;
        ADD_FAILURE() << "no text starts with " << start;
        return {0, -1, -1, ""};
    }

    platform::Printer printer;
    std::shared_ptr<platform::CanvasRecorder> recorder = std::make_shared<platform::CanvasRecorder>();

private:
    // Report-grid texts (size 10) at x = 20 + 2c, y = 260 − 6n mm.
    static ComposedText grid_text(int page, const platform::CanvasRecord& record) {
        const double x_mm = record.arguments[0] * 254.0 / 600.0 / 10.0;
        const double y_mm = (7017 - record.arguments[1]) * 254.0 / 600.0 / 10.0;
        const int column = static_cast<int>(std::lround((x_mm - 20.0) / 2.0));
        const int line = static_cast<int>(std::lround((260.0 - y_mm) / 6.0));
        const bool on_grid = record.font.height == -94 && std::fabs(20.0 + 2.0 * column - x_mm) < 0.1
                             && std::fabs(260.0 - 6.0 * line - y_mm) < 0.1;
        return {page, on_grid ? line : -1, on_grid ? column : -1, record.text};
    }
};

}  // namespace vk_test
