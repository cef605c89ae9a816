/*
 * Collects report lines in the current memo or rich edit, counts them against the printed page and
 * keeps headings with what they head. put_text_line appends a line and advances the shared line
 * counter; a "\f" line marks a page break, after which the counter restarts at first_body_line.
 * Heading marks are line indexes into the target, so code that inserts or removes lines here must
 * adjust them too. The table opening remembers where a block began: keep_lines_together starts it,
 * break_table_page ends it at a table's first row, and both can move it whole to the next page.
 */
#include "output/text_targets.h"

#include "output/output_context.h"
#include "output/signed_zeros.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "platform/text_views.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int memo_kind = 4;

// The control of that name and type on the form; null when the form or the control is
// missing.
template <class View>
View* find_view(platform::Form* form, const char* name) {
    return form ? dynamic_cast<View*>(form->find_component(name)) : nullptr;
}

template <class View>
View* text_view(const char* name, const char* hidden_name) {
    return name ? find_view<View>(output_ctx.result_window, name)
                : find_view<View>(output_ctx.main_form, hidden_name);
}

platform::TextView* current_target() {
    if (output_ctx.memo_target_flag == 1) return output_ctx.memo_target;
    return output_ctx.richedit_target;
}

// Forgets the heading marks of the current target, whose lines were replaced.
void forget_heading_marks() {
    output_ctx.heading_marks = {current_target(), {}};
}

// The lines from `index` on moved one line down by a line put before them.
void shift_heading_marks(int index) {
    for (heading_line_mark& mark : output_ctx.heading_marks.lines)
        if (mark.line >= index) ++mark.line;
}

// The opening still stands on the current page of the current target: nothing replaced the
// target's lines or broke the page since it began.
bool opening_on_page() {
    const table_opening_mark& opening = output_ctx.table_opening;
    const platform::TextView* target = current_target();
    if (!opening.open || target == nullptr || target != opening.target) return false;
    const std::vector<std::string>& lines = target->lines();
    const int written = static_cast<int>(lines.size()) - opening.first_line;
    if (written < 0 || written != output_ctx.line_counter - opening.line_count) return false;
    return std::find(lines.begin() + opening.first_line, lines.end(), "\f") == lines.end();
}

// Moves the opening whole to a fresh page, where it still opens what follows; false when
// it is the first thing on its page already or longer than `longest` lines.
bool move_opening_to_next_page(int longest) {
    table_opening_mark& opening = output_ctx.table_opening;
    platform::TextView* target = current_target();
    const int taken = output_ctx.line_counter - opening.line_count;
    // An opening already at the top of its page would gain no room by moving and would leave an
    // empty page behind.
    if (opening.line_count <= first_body_line || taken > longest) return false;
    std::vector<std::string> lines = target->lines();
    lines.insert(lines.begin() + opening.first_line, "\f");
    target->set_lines(lines);
    shift_heading_marks(opening.first_line);
    // The opening's lines now stand at the top of the fresh page, so they are what the counter
    // holds beyond first_body_line.
    set_line_count(first_body_line + taken);
    ++opening.first_line;
    opening.line_count = first_body_line;
    return true;
}

// The mark of heading line `index` of `lines`, a text target's lines; null for any other
// line.
const heading_line_mark* heading_mark_of(const std::vector<std::string>& lines, std::size_t index) {
    const heading_line_marks& marks = output_ctx.heading_marks;
    // Compares addresses, not contents: callers must pass the target's own lines, since a copy has
    // no marks.
    if (marks.target == nullptr || &marks.target->lines() != &lines) return nullptr;
    const auto found = std::find_if(marks.lines.begin(), marks.lines.end(), [&](const heading_line_mark& mark) {
        return mark.line == static_cast<int>(index);
    });
    return found != marks.lines.end() ? &*found : nullptr;
}

bool is_blank(const std::string& line) {
    return line.find_first_not_of(' ') == std::string::npos;
}

// The lines written from here open what follows.
void start_opening() {
    const platform::TextView* target = current_target();
    output_ctx.table_opening = {target, target ? target->line_count() : 0, output_ctx.line_counter,
                                true};
}

}  // namespace

int select_text_target(const char* name, int kind) {
    if (output_ctx.output_suppressed) return 0;
    output_ctx.memo_target_flag = 0;
    if (kind == memo_kind) {
        output_ctx.memo_target = text_view<platform::Memo>(name, "Memo2");
        output_ctx.memo_target_flag = 1;
    } else {
        output_ctx.richedit_target = text_view<platform::RichEdit>(name, "RichEdit2");
    }
    // Runs after the flag and pointer are set, so it clears the newly selected target. The line
    // counter is left as it was; start_text_at_row sets it as well.
    if (platform::TextView* target = current_target()) target->clear();
    output_ctx.table_opening.open = false;
    forget_heading_marks();
    return 0;
}

int clear_text_target() {
    if (platform::TextView* target = current_target()) target->clear();
    output_ctx.line_counter = 0;
    output_ctx.table_opening.open = false;
    forget_heading_marks();
    return 0;
}

void start_text_at_row(int row) {
    select_text_target(nullptr, 1);
    set_line_count(row);
}

int put_text_line(const std::string& text) {
    platform::TextView* target = current_target();
    if (output_ctx.output_suppressed || !target) return 0;
    target->add_line(without_signed_zeros(text));
    return ++output_ctx.line_counter;
}

int put_heading_line(const std::string& text, int contents_entry) {
    const int counter = put_text_line(text);
    if (counter == 0) return 0;
    heading_line_marks& marks = output_ctx.heading_marks;
    // Marks belong to one target; those of another are dropped before the first heading here is
    // noted.
    if (marks.target != current_target()) marks = {current_target(), {}};
    marks.lines.push_back({current_target()->line_count() - 1, contents_entry});
    return counter;
}

bool is_heading_line(const std::vector<std::string>& lines, std::size_t index) {
    return heading_mark_of(lines, index) != nullptr;
}

int contents_entry_of_line(const std::vector<std::string>& lines, std::size_t index) {
    const heading_line_mark* mark = heading_mark_of(lines, index);
    return mark != nullptr ? mark->contents_entry : no_contents_entry;
}

// Pages fill only while the printer's canvas is the current one; on any other canvas the answer is
// 0, however many lines are written.
int is_page_full(int n) {
    if (output_ctx.output_suppressed) return 0;
    bool printer_current = output_ctx.current_canvas == &platform::printer().canvas();
    return printer_current && output_ctx.line_counter >= n ? 1 : 0;
}

int set_line_count(int n) {
    output_ctx.line_counter = n;
    return n;
}

// Puts form feeds into lines already collected, `row` being the page row of the first one. A break
// goes after the last blank line of the sheet, so a block stays whole; a block that began at the
// top of its sheet is cut at the line that no longer fits.
void break_target_into_sheets(int row) {
    platform::TextView* target = current_target();
    if (output_ctx.output_suppressed || target == nullptr) return;
    std::vector<std::string> lines = target->lines();
    std::size_t sheet_first = 0;
    std::size_t block_first = 0;
    for (std::size_t i = 0; i < lines.size(); ++i, ++row) {
        if (lines[i] == "\f") {
            sheet_first = block_first = i + 1;
            row = first_body_line - 1;
        } else if (is_blank(lines[i])) {
            block_first = i + 1;
        } else if (row >= page_body_end) {
            const std::size_t at = block_first > sheet_first ? block_first : i;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), "\f");
            shift_heading_marks(static_cast<int>(at));
            // The lines from the break on are laid out again on the fresh sheet.
            sheet_first = block_first = at + 1;
            i = at;
            // One less than the first body row, because the loop's step raises it before the line
            // after the form feed is looked at.
            row = first_body_line - 1;
        }
    }
    target->set_lines(lines);
    set_line_count(row);
}

void break_to_fresh_page() {
    // Taken before the form feed is written, as the search for trailing headings stops at one.
    const headings_taken_along headings = take_trailing_headings();
    put_text_line("\f");
    // Set after the form feed, which put_text_line has counted as a line.
    set_line_count(first_body_line);
    put_headings_taken_along(headings);
}

headings_taken_along take_trailing_headings() {
    platform::TextView* target = current_target();
    if (target == nullptr || output_ctx.heading_marks.target != target) return {};
    const std::vector<std::string>& written = target->lines();
    const int count = static_cast<int>(written.size());
    int first_heading = count;
    // Walks back over headings and blank lines to the topmost heading of the run. Blanks count
    // only below a heading: text, heading, blank gives two lines, while text, blank gives none.
    for (int i = count - 1; i >= 0 && written[i] != "\f"; --i) {
        if (is_heading_line(written, static_cast<std::size_t>(i)))
            first_heading = i;
        else if (!is_blank(written[i]))
            break;
    }
    const int taken = count - first_heading;
    // Nothing is taken when the run is too long to be headings alone, or when it starts the page,
    // where taking it along would leave that page empty.
    if (taken == 0 || taken > longest_heading_lines ||
        output_ctx.line_counter - taken <= first_body_line)
        return {};
    headings_taken_along along;
    for (int i = first_heading; i < count; ++i) {
        const auto line = static_cast<std::size_t>(i);
        along.lines.push_back(
            {written[i], is_heading_line(written, line), contents_entry_of_line(written, line)});
    }
    // Copied before set_lines, because `written` refers to the target's own lines.
    const std::vector<std::string> kept(written.begin(), written.begin() + first_heading);
    std::vector<heading_line_mark>& marks = output_ctx.heading_marks.lines;
    // The marks of the taken lines go too; put_headings_taken_along notes them anew at their new
    // positions.
    marks.erase(std::remove_if(marks.begin(), marks.end(),
                               [&](const heading_line_mark& mark) { return mark.line >= first_heading; }),
                marks.end());
    target->set_lines(kept);
    output_ctx.line_counter -= taken;
    return along;
}

void put_headings_taken_along(const headings_taken_along& taken) {
    for (const line_taken_along& line : taken.lines) {
        if (line.heading)
            put_heading_line(line.text, line.contents_entry);
        else
            put_text_line(line.text);
    }
}

bool keep_lines_together(int n) {
    const bool broken = is_page_full(n) != 0;
    // An opening that has grown beyond its headings (a block written without table rows
    // since) stays where it stands; the block from here opens anew.
    const bool headings_open =
        opening_on_page() &&
        output_ctx.line_counter - output_ctx.table_opening.line_count <= longest_heading_lines;
    if (broken && !(headings_open && move_opening_to_next_page(longest_heading_lines)))
        break_to_fresh_page();
    // An opening that is still on the page is kept, so headings written through several calls move
    // as one block.
    if (!headings_open || !opening_on_page()) start_opening();
    return broken;
}

bool keep_block_together(int n, int block_lines) {
    // A block starting at this count just fills the page, hence the + 1 below: only a later start
    // breaks. The lower bound of first_body_line + 1 keeps a block longer than a page from
    // breaking a page that is still fresh.
    const int last_start_that_fits = page_body_end - block_lines;
    return keep_lines_together(std::max(first_body_line + 1, std::min(n, last_start_that_fits + 1)));
}

void keep_with_what_follows() {
    start_opening();
}

bool break_table_page(int page_lines, const std::function<void()>& close_table,
                      const std::function<void()>& reopen_table) {
    // Read before the opening is closed, since opening_on_page is false for a closed one. Closing
    // it on each call means that only a table's first row can move the headings above it.
    const bool first_row = opening_on_page();
    output_ctx.table_opening.open = false;
    if (is_page_full(page_lines) == 0) return false;
    // The table's head moves along with the opening, so the table is neither closed nor reopened
    // here.
    if (first_row && move_opening_to_next_page(longest_table_opening)) return true;
    close_table();
    break_to_fresh_page();
    reopen_table();
    return true;
}

bool break_table_page(int page_lines, const std::string& bottom_rule,
                      const std::function<void()>& reopen_table) {
    return break_table_page(
        page_lines, [&bottom_rule] { put_text_line(bottom_rule); }, reopen_table);
}
