// A report table drawn straight onto the recorded printer page and read back in page
// millimetres: its texts and its straight rules.
#pragma once

#include "tests/overview/report_page_fixture.h"

#include <string>
#include <vector>

namespace vk_test {

struct PlacedText {
    std::string text;
    double x, y;  // mm
    int height;   // the font's height in device units
};

struct PlacedRule {
    double x1, y1, x2, y2;  // mm
};

class ReportTableTest : public ReportPageTest {
protected:
    static overview_document new_document() {
        overview_document document;
        document.make_new({2005, 3, 31});
        return document;
    }

    static double mm_x(int device_x) { return device_x * 254.0 / 600.0 / 10.0; }
    static double mm_y(int device_y) { return (7017 - device_y) * 254.0 / 600.0 / 10.0; }

    std::vector<PlacedText> texts() const {
        std::vector<PlacedText> placed;
        for (const platform::CanvasRecord& record : recorder->records())
            if (record.operation == "text_out")
                placed.push_back({record.text, mm_x(record.arguments[0]), mm_y(record.arguments[1]),
                                  record.font.height});
        return placed;
    }

    // The rules drawn as a move followed by a line.
    std::vector<PlacedRule> rules() const {
        std::vector<PlacedRule> placed;
        const std::vector<platform::CanvasRecord> records = recorder->records();
        for (std::size_t i = 1; i < records.size(); ++i)
            if (records[i].operation == "line_to" && records[i - 1].operation == "move_to")
                placed.push_back({mm_x(records[i - 1].arguments[0]), mm_y(records[i - 1].arguments[1]),
                                  mm_x(records[i].arguments[0]), mm_y(records[i].arguments[1])});
        return placed;
    }

    // The text `text` at (x, y) mm within a device pixel.
    ::testing::AssertionResult has_text(const std::string& text, double x, double y) const {
        for (const PlacedText& placed : texts())
            if (placed.text == text && std::fabs(placed.x - x) < 0.1 && std::fabs(placed.y - y) < 0.1)
                return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no \"" << text << "\" at (" << x << ", " << y << ")";
    }

    ::testing::AssertionResult has_rule(double x1, double y1, double x2, double y2) const {
        for (const PlacedRule& rule : rules())
            if (std::fabs(rule.x1 - x1) < 0.1 && std::fabs(rule.y1 - y1) < 0.1 && std::fabs(rule.x2 - x2) < 0.1
                && std::fabs(rule.y2 - y2) < 0.1)
                return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "no rule (" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2 << ")";
    }

    bool anything_at(double x, double y) const {
        for (const PlacedText& placed : texts())
            if (std::fabs(placed.x - x) < 0.1 && std::fabs(placed.y - y) < 0.1) return true;
        return false;
    }
};

}  // namespace vk_test
