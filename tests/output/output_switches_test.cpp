// The two switches of the output layer: suppression, around passes that only compute
// values, and the counting pass, which runs a print job to learn page numbers.
#include "output/draw_primitives.h"
#include "output/output_context.h"
#include "output/pen_font.h"
#include "output/text_targets.h"

#include "platform/form.h"
#include "platform/text_views.h"
#include "tests/support/case_table.h"
#include "tests/support/output_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Runs single output operations with one of the two switches on and records what got through. Each
// test builds the same starting state, two text panes and an image, turns the switch on, calls the
// operation and compares its return value. It then compares a one-line summary of the targets, the
// line counter and the image, so side effects show up too. There is one table for each switch, and
// comparing the two shows where they differ.
enum class Switch { suppressed, counting_pass };

struct SwitchCase {
    const char* name;
    Switch on;
    // Runs after the switch is set; its return value is checked against result before the state is
    // read.
    std::function<int()> operation;
    int result;
    std::string state;  // what the targets, the counter and the image show afterwards
};

// Lines are parted by commas, so L1, L2 and a form feed read "L1,L2,\f"; a pane without lines
// gives an empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : ",") + line;
    return text;
}

// The order and spelling of these parts must agree with the strings in both tables, which are
// compared as a whole.
std::string observed_state(vk_test::OutputFixture& fixture) {
    // The flag tells which of the two pointers is current. The cast gives both branches one base
    // type; a null pointer is reported as "none".
    platform::TextView* target = output_ctx.memo_target_flag
                                     ? static_cast<platform::TextView*>(output_ctx.memo_target)
                                     : output_ctx.richedit_target;
    std::string state = "target=" + (target ? target->name() : std::string("none")) +
                        " RichEdit1=" + joined(fixture.target_lines("RichEdit1")) +
                        " RichEdit4=" + joined(fixture.target_lines("RichEdit4")) +
                        " counter=" + std::to_string(output_ctx.line_counter);
    const auto& records = fixture.image_recorder("Image13").records();
    state += " drawn=" + std::to_string(records.size());
    // The pen comes from the last record, so this part is left out when nothing was drawn and such
    // states end at "drawn=0".
    if (!records.empty()) state += " pen=" + std::to_string(records.back().pen.colour);
    return state;
}

const double switch_xs[] = {0, 10, 5};
const double switch_ys[] = {0, 0, 20};

class OutputSwitches : public ::testing::TestWithParam<SwitchCase> {};

CASE_TEST(OutputSwitches, GiveEachOperationItsPart) {
    const SwitchCase& c = GetParam();
    vk_test::OutputFixture fixture(vk_test::ResultWindowLayout()
                                       .image("Image13", 200, 200)
                                       .rich_edit("RichEdit1")
                                       .rich_edit("RichEdit4"));
    // The starting state is built before the switch is set, because suppression would drop the
    // selection and the lines.
    select_text_target("RichEdit1", 1);
    put_text_line("L1");
    put_text_line("L2");
    // The form feed counts as a line, which brings the counter to 3.
    put_text_line("\f");
    auto* old_pane =
        dynamic_cast<platform::RichEdit*>(fixture.result_window().find_component("RichEdit4"));
    // Added to the pane directly, so the counter stays at 3. The line shows whether a selection
    // cleared this pane: it goes in the counting pass and stays under suppression.
    old_pane->add_line("old");
    // Directs the drawing calls to the image whose records the summary counts.
    select_canvas("Image13");
    if (c.on == Switch::suppressed)
        set_output_suppressed(1);
    else
        set_counting_pass(1);
    EXPECT_EQ(c.operation(), c.result);
    EXPECT_EQ(observed_state(fixture), c.state);
}

// The setters act whatever the switches say: the pen they set shows once drawing resumes.
int set_red_pen_then_draw() {
    // The colour has to be set while the switch is still on, or the case would prove nothing. Both
    // switches are then cleared because the two tables share this function. The line leaves two
    // records, and pen 9 shows as colour 255.
    set_pen_colour(9);
    set_output_suppressed(0);
    set_counting_pass(0);
    return draw_line(0, 0, 1, 1);
}

// Asks about the printer page instead of the image. With the same three lines counted, the answer
// is 0 under suppression and 1 in the counting pass.
int printer_page_full() {
    select_canvas(nullptr);
    return is_page_full(0);
}

// The text part of the state when an operation changed nothing; cases append what was drawn.
const std::string untouched = "target=RichEdit1 RichEdit1=L1,L2,\f RichEdit4=old counter=3";

// Suppression drops new text, target changes, lines and polylines, which return 0. Clearing the
// target still works and sets the counter to 0. Text, circles, arcs and filled polygons still
// reach the image, each with result 1 and one record.
CASE_TABLE(
    Suppressed, OutputSwitches,
    vk_test::case_list(
        SwitchCase{"put_text_line", Switch::suppressed, [] { return put_text_line("A"); }, 0,
                   untouched + " drawn=0"},
        SwitchCase{"select_text_target", Switch::suppressed,
                   [] { return select_text_target("RichEdit4", 1); }, 0, untouched + " drawn=0"},
        SwitchCase{"clear_text_target", Switch::suppressed, clear_text_target, 0,
                   "target=RichEdit1 RichEdit1= RichEdit4=old counter=0 drawn=0"},
        SwitchCase{"is_page_full", Switch::suppressed, printer_page_full, 0,
                   untouched + " drawn=0"},
        SwitchCase{"draw_line", Switch::suppressed, [] { return draw_line(0, 0, 1, 1); }, 0,
                   untouched + " drawn=0"},
        SwitchCase{"draw_line_unflipped", Switch::suppressed,
                   [] { return draw_line_unflipped(0, 0, 1, 1); }, 0, untouched + " drawn=0"},
        SwitchCase{"draw_polyline", Switch::suppressed,
                   [] { return draw_polyline(3, switch_xs, switch_ys); }, 0,
                   untouched + " drawn=0"},
        SwitchCase{"draw_text", Switch::suppressed, [] { return draw_text(0, 0, "A"); }, 1,
                   untouched + " drawn=1 pen=0"},
        SwitchCase{"draw_circle", Switch::suppressed, [] { return draw_circle(0, 0, 5, 5); }, 1,
                   untouched + " drawn=1 pen=0"},
        SwitchCase{"draw_arc", Switch::suppressed, [] { return draw_arc(0, 0, 5, 5, 0, 0, 0, 0); },
                   1, untouched + " drawn=1 pen=0"},
        SwitchCase{"fill_polygon", Switch::suppressed,
                   [] { return fill_polygon(3, switch_xs, switch_ys); }, 1,
                   untouched + " drawn=1 pen=0"},
        SwitchCase{"setters", Switch::suppressed, set_red_pen_then_draw, 1,
                   untouched + " drawn=2 pen=255"}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

// The counting pass lets text through, since the counter depends on it: the added line makes it 4,
// which is also the return value. Selecting a target works and empties the new pane but keeps the
// counter at 3. The drawing calls return 0 and leave no record, including the text and shapes that
// suppression lets pass.
CASE_TABLE(
    CountingPass, OutputSwitches,
    vk_test::case_list(
        SwitchCase{"put_text_line", Switch::counting_pass, [] { return put_text_line("A"); }, 4,
                   "target=RichEdit1 RichEdit1=L1,L2,\f,A RichEdit4=old counter=4 drawn=0"},
        SwitchCase{"select_text_target", Switch::counting_pass,
                   [] { return select_text_target("RichEdit4", 1); }, 0,
                   "target=RichEdit4 RichEdit1=L1,L2,\f RichEdit4= counter=3 drawn=0"},
        SwitchCase{"clear_text_target", Switch::counting_pass, clear_text_target, 0,
                   "target=RichEdit1 RichEdit1= RichEdit4=old counter=0 drawn=0"},
        SwitchCase{"is_page_full", Switch::counting_pass, printer_page_full, 1,
                   untouched + " drawn=0"},
        SwitchCase{"draw_line", Switch::counting_pass, [] { return draw_line(0, 0, 1, 1); }, 0,
                   untouched + " drawn=0"},
        SwitchCase{"draw_line_unflipped", Switch::counting_pass,
                   [] { return draw_line_unflipped(0, 0, 1, 1); }, 0, untouched + " drawn=0"},
        SwitchCase{"draw_polyline", Switch::counting_pass,
                   [] { return draw_polyline(3, switch_xs, switch_ys); }, 0,
                   untouched + " drawn=0"},
        SwitchCase{"draw_text", Switch::counting_pass, [] { return draw_text(0, 0, "A"); }, 0,
                   untouched + " drawn=0"},
        SwitchCase{"draw_circle", Switch::counting_pass, [] { return draw_circle(0, 0, 5, 5); }, 0,
                   untouched + " drawn=0"},
        SwitchCase{"draw_circle_unflipped", Switch::counting_pass,
                   [] { return draw_circle_unflipped(0, 0, 5, 5); }, 0, untouched + " drawn=0"},
        SwitchCase{"draw_arc", Switch::counting_pass,
                   [] { return draw_arc(0, 0, 5, 5, 0, 0, 0, 0); }, 0, untouched + " drawn=0"},
        SwitchCase{"fill_polygon", Switch::counting_pass,
                   [] { return fill_polygon(3, switch_xs, switch_ys); }, 0, untouched + " drawn=0"},
        SwitchCase{"setters", Switch::counting_pass, set_red_pen_then_draw, 1,
                   untouched + " drawn=2 pen=255"}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

}  // namespace
