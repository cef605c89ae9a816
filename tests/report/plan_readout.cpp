// Plan figures read back in page units.
#include "tests/report/plan_readout.h"

#include "model/building_model.h"
#include "output/output_context.h"
#include "output/page_windows.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace vk_test {

namespace {

// select_fine_screen_page draws at this scale and page_of divides by it, so both must take it from
// here. A different figure on either side would shift every position read back.
constexpr double pixels_per_unit = 10.0;
constexpr double flip_height = 20000.0;     // pixel row of page y 0
// Kept slightly above 0.1 so that a full pixel of truncation still passes after floating-point
// rounding. A point at 12.37 units is drawn at pixel 123 and read as 12.3, which is 0.07 off.
constexpr double reading_precision = 0.11;  // a truncated pixel is a tenth of a unit

// Pixel rows grow downwards and page heights upwards, hence the subtraction: pixel (125, 19950)
// gives the page point (12.5, 5.0).
model_point page_of(int x, int y) {
    return {x / pixels_per_unit, (flip_height - y) / pixels_per_unit, 0.0};
}

bool near(const model_point& p, const model_point& q) {
    return std::abs(p.x - q.x) <= reading_precision && std::abs(p.y - q.y) <= reading_precision;
}

// Both ends must match in the same pairing; one end matching twice is not enough.
bool same_line(const paper_line& l, const model_point& a, const model_point& b) {
    return (near(l.a, a) && near(l.b, b)) || (near(l.a, b) && near(l.b, a));
}

std::string shown(const model_point& p) {
    std::ostringstream out;
    out << "(" << p.x << ", " << p.y << ")";
    return out.str();
}

}  // namespace

// The two assignments come after the page is selected, so they hold whatever scale and flip height
// the selection left behind. page_of is right only for images drawn after this call.
void select_fine_screen_page(const std::string& image_name) {
    select_screen_page(image_name);
    output_ctx.BAIBAI = pixels_per_unit;
    output_ctx.page_flip_height = flip_height;
}

std::vector<paper_text> placed(const std::vector<placed_text>& texts) {
    std::vector<paper_text> out;
    for (const placed_text& t : texts) {
        // The anchor is a function called here, not a stored point, so a static table of expected
        // texts can refer to a plan built later. The model must therefore be in place before this
        // runs.
        const model_point a = t.anchor();
        out.push_back({t.text, {a.x + t.dx, a.y + t.dy, 0.0}});
    }
    return out;
}

// The unit remains in vkcom after the call. The window's first index is given twice, to the origin
// and to the start, and both must name the same start_x.
void x_page_window(int unit, int start_x) {
    vkcom.plan_split_unit[0] = unit;
    int split_x = 0, split_y = 0;
    setup_page_split(1, split_x, split_y);
    set_page_window_origin(0, 0, 0, start_x, 0);
    set_page_window_start({start_x, 0, 0});
}

std::vector<paper_line> paper_lines(const platform::CanvasRecorder& recorder) {
    std::vector<paper_line> lines;
    const std::vector<platform::CanvasRecord>& records = recorder.records();
    // Starts at 1 because each record is judged with its predecessor. Only a line_to directly
    // after a move_to counts, so a move followed by two lines yields one line.
    for (std::size_t i = 1; i < records.size(); ++i)
        if (records[i].operation == "line_to" && records[i - 1].operation == "move_to") {
            const std::vector<int>& from = records[i - 1].arguments;
            const std::vector<int>& to = records[i].arguments;
            lines.push_back({page_of(from[0], from[1]), page_of(to[0], to[1])});
        }
    return lines;
}

std::vector<paper_text> paper_texts(const platform::CanvasRecorder& recorder) {
    std::vector<paper_text> texts;
    for (const platform::CanvasRecord& record : recorder.records())
        if (record.operation == "text_out")
            texts.push_back({record.text, page_of(record.arguments[0], record.arguments[1])});
    return texts;
}

int count_lines(const std::vector<paper_line>& lines, const model_point& a, const model_point& b) {
    int count = 0;
    // Each match adds 1, so a line drawn twice counts as 2.
    for (const paper_line& line : lines) count += same_line(line, a, b);
    return count;
}

// The limit is inclusive and applies to each end separately, so a vertical line that merely
// crosses the height is left out.
std::vector<paper_line> lines_near_height(const std::vector<paper_line>& lines, double y,
                                          double reach) {
    std::vector<paper_line> near_lines;
    for (const paper_line& line : lines)
        if (std::abs(line.a.y - y) <= reach && std::abs(line.b.y - y) <= reach)
            near_lines.push_back(line);
    return near_lines;
}

void expect_texts(const std::vector<paper_text>& drawn, const std::vector<paper_text>& expected) {
    // Each drawn text can satisfy one expected text only. A text drawn twice must therefore be
    // listed twice, or the second copy is reported as unexpected.
    std::vector<bool> used(drawn.size(), false);
    for (const paper_text& wanted : expected) {
        bool found = false;
        for (std::size_t i = 0; i < drawn.size() && !found; ++i)
            if (!used[i] && drawn[i].text == wanted.text && near(drawn[i].at, wanted.at))
                used[i] = found = true;
        EXPECT_TRUE(found) << "no \"" << wanted.text << "\" at " << shown(wanted.at);
    }
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_TRUE(used[i]) << "unexpected \"" << drawn[i].text << "\" at " << shown(drawn[i].at);
}

void expect_lines(const std::vector<paper_line>& drawn, const std::vector<paper_line>& expected) {
    // Pairs lines one to one as expect_texts does for texts, so an overdrawn line has to be
    // expected as often as it is drawn.
    std::vector<bool> used(drawn.size(), false);
    for (const paper_line& wanted : expected) {
        bool found = false;
        for (std::size_t i = 0; i < drawn.size() && !found; ++i)
            if (!used[i] && same_line(drawn[i], wanted.a, wanted.b)) used[i] = found = true;
        EXPECT_TRUE(found) << "no line " << shown(wanted.a) << "-" << shown(wanted.b);
    }
    for (std::size_t i = 0; i < drawn.size(); ++i)
        EXPECT_TRUE(used[i]) << "unexpected line " << shown(drawn[i].a) << "-" << shown(drawn[i].b);
}

}  // namespace vk_test
