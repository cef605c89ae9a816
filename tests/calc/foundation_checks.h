// The foundation checks as the result display and the detailed calculation see them: the
// lines a check writes into the main form's text target in one mode, and the warning log of
// the calculation window.
#pragma once

#include "app/keisan_form.h"
#include "output/report_line_writer.h"
#include "output/text_target_lines.h"
#include "output/text_targets.h"
#include "tests/app/main_window_fixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace vk_test {

using CheckLines = std::vector<std::string>;

class FoundationCheckTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        start_calculation_window();
    }
    void TearDown() override {
        set_report_output_mode(0);
        MainWindowTest::TearDown();
    }

    // The lines the check writes in the mode (1 display, 2 calculation: none).
    static CheckLines written(const std::function<void()>& check) {
        select_text_target(nullptr, 1);
        check();
        set_report_output_mode(0);
        return current_text_target_lines();
    }

    // The warning lines the check adds to the calculation window's warning log.
    static CheckLines warned(const std::function<void()>& check) {
        Keisan->RichEdit2.clear();
        check();
        set_report_output_mode(0);
        return Keisan->RichEdit2.lines();
    }

    static bool holds(const CheckLines& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // The index of the line, -1 when it is missing.
    static int index_of(const CheckLines& lines, const std::string& line) {
        const auto found = std::find(lines.begin(), lines.end(), line);
        return found == lines.end() ? -1 : static_cast<int>(found - lines.begin());
    }
};

}  // namespace vk_test
