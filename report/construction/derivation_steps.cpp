/*
 * Writes the numbered steps of a calculation as report lines and remembers which step gave which
 * symbol. A step runs begin, label, value line or picture, gives, legend, end, which is the order
 * that write follows. begin sets the step number and the prepared flag, gives stores both under
 * the symbol, and legend reads them back in later steps. Pictures are laid out apart from that
 * state: the middle line is scanned for its bars and rules, and the other rows are placed around
 * it by byte column.
 */
#include "report/construction/derivation_steps.h"

#include "output/report_line_writer.h"
#include "platform/text.h"
#include "report/derivation_lines.h"

#include <algorithm>

namespace {

constexpr const char* bar = "─";
constexpr const char* rule = "│";
// Legend lines: the symbol after an indent of 11 bytes, the source step at byte 60.
constexpr const char* legend_indent = "　　　　 　";
constexpr std::size_t legend_source_column = 60;
constexpr const char* wide_space = "　";

struct span {
    std::size_t start = 0;
    std::size_t length = 0;
};

// The runs of "─" (with the "-" that may end them) and the "│" of a line, by byte column.
void scan_line(const std::string& line, std::vector<span>& bars, std::vector<std::size_t>& rules) {
    // Columns count bytes, so a two-byte CP932 character moves the column by two. In "A ──-" the
    // run starts at 2 and has length 5.
    std::size_t column = 0;
    bool in_bar = false;
    for (const std::string& character : platform::cp932_characters(line)) {
        if (character == bar) {
            if (!in_bar) bars.push_back({column, 0});
            in_bar = true;
        } else if (!(in_bar && character == "-")) {
            // A "-" outside a run also comes here, so a minus sign in the formula starts no bar.
            in_bar = false;
        }
        if (in_bar) bars.back().length += character.size();
        if (character == rule) rules.push_back(column);
        column += character.size();
    }
}

void place(std::string& row, std::size_t column, const std::string& text) {
    // The row grows with blanks until the text fits, so pieces may be placed in any order. Where
    // two overlap, the later one replaces the earlier byte for byte.
    if (row.size() < column + text.size()) row.resize(column + text.size(), ' ');
    row.replace(column, text.size(), text);
}

// The column at which `text` stands centred over `width` bytes from `start`.
std::size_t centred(std::size_t start, std::size_t width, const std::string& text) {
    // Text wider than its run hangs over both ends: 8 bytes over a run of 4 at column 10 start at
    // 8. The min stops at column 0, where the unsigned subtraction would otherwise wrap.
    if (text.size() >= width) return start - std::min(start, (text.size() - width) / 2);
    return start + (width - text.size()) / 2;
}

std::string trimmed(std::string row) {
    // For a blank row find_last_not_of returns npos, and npos + 1 is 0, so the whole row is
    // erased.
    row.erase(row.find_last_not_of(' ') + 1);
    return row;
}

}  // namespace

std::vector<std::string> draw_formula(const std::string& middle, const formula_picture& picture) {
    std::vector<span> bars;
    std::vector<std::size_t> rules;
    scan_line(middle, bars, rules);
    std::string top, over, under, bottom;
    // Fractions pair with bars from left to right; a surplus of either is left undrawn.
    for (std::size_t i = 0; i < picture.fractions.size() && i < bars.size(); ++i) {
        const span& run = bars[i];
        const auto& fraction = picture.fractions[i];
        place(over, centred(run.start, run.length, fraction.first), fraction.first);
        place(under, centred(run.start, run.length, fraction.second), fraction.second);
    }
    for (const formula_picture::bracket& b : picture.brackets) {
        if (b.left < 0 || b.right < 0 || static_cast<std::size_t>(b.right) >= rules.size()) continue;
        const std::size_t left = rules[b.left];
        const std::size_t right = rules[b.right];
        // The "│" takes two bytes, so the text area starts two columns after it.
        const std::size_t inside = left + 2;
        const std::size_t width = right > inside ? right - inside : 0;
        place(top, left, "┌");
        place(top, right, "┐");
        place(bottom, left, "└");
        place(bottom, right, "┘");
        for (std::string* row : {&over, &under}) {
            place(*row, left, rule);
            place(*row, right, rule);
        }
        place(over, centred(inside, width, b.above), b.above);
        place(under, centred(inside, width, b.below), b.below);
    }
    std::vector<std::string> lines;
    // Brackets make the picture five lines instead of three. The corner text goes on the first
    // line in both cases, over anything already placed there.
    const bool framed = !picture.brackets.empty();
    if (framed) {
        place(top, 0, picture.corner_text);
        lines.push_back(trimmed(top));
    } else if (!picture.corner_text.empty()) {
        place(over, 0, picture.corner_text);
    }
    lines.push_back(trimmed(over));
    lines.push_back(middle);
    lines.push_back(trimmed(under));
    if (framed) lines.push_back(trimmed(bottom));
    return lines;
}

std::string derivation_steps::number_text(int number) {
    static const char* const wide_digits[] = {"１", "２", "３", "４", "５", "６", "７", "８", "９"};
    // A full-width digit takes two bytes, as "10" does, so the number keeps its width from 1 to
    // 99.
    if (number >= 1 && number <= 9) return wide_digits[number - 1];
    return platform::format_text("%d", number);
}

void derivation_steps::begin(int page_break, const char* title) {
    if (page_break > 0) keep_lines_together(page_break);
    ++number_;
    const std::string heading = title;
    const std::string prepare = "用意する";
    // The size test comes first because the subtraction would wrap for a title shorter than the
    // ending. The flag holds until the next begin.
    prepared_ = heading.size() >= prepare.size() &&
                heading.compare(heading.size() - prepare.size(), prepare.size(), prepare) == 0;
    report_line("　　" + number_text(number_) + "）" + heading);
}

void derivation_steps::label(const char* text) {
    report_line(std::string(roof_ ? "　　　  " : "　　　 ") + text);
}

void derivation_steps::gives(const char* symbol, const char* meaning) {
    // Needs begin first, since it takes the current number and flag. A symbol given again replaces
    // its entry, so later legends name the newest step.
    sources_[symbol] = source{meaning, number_, prepared_};
}

void derivation_steps::legend(const std::vector<const char*>& symbols) {
    report_line("");
    for (const char* symbol : symbols) {
        const auto found = sources_.find(symbol);
        // A symbol that no step has given gets no line.
        if (found == sources_.end()) continue;
        std::string line = std::string(legend_indent) + symbol + "：" + found->second.meaning;
        // Wide spaces fill while two bytes still fit, and one blank makes up an odd byte: a line
        // of 35 bytes gets 12 wide spaces and a blank. A line already at 60 or beyond gets one
        // wide space as a gap.
        if (line.size() >= legend_source_column) line += wide_space;
        while (line.size() + 2 <= legend_source_column) line += wide_space;
        if (line.size() < legend_source_column) line += ' ';
        line += number_text(found->second.step) +
                (found->second.prepared ? "）で用意したもの" : "）で求めたもの");
        report_line(line);
    }
}

void derivation_steps::draw(const std::string& middle, const formula_picture& picture) {
    for (const std::string& line : draw_formula(middle, picture)) report_line(line);
}

void derivation_steps::end() {
    report_line("");
}

void derivation_steps::write(const formula_step& step) {
    begin(step.page_break, step.title);
    if (step.label) label(step.label);
    // A corner text alone does not make a picture: the value line is then written by itself.
    if (step.picture.fractions.empty() && step.picture.brackets.empty())
        report_line(step.value_line);
    else
        draw(step.value_line, step.picture);
    // Recorded before the legend, so a symbol that this step both gives and lists is credited to
    // this step.
    if (step.symbol) gives(step.symbol, step.meaning);
    legend(step.legend);
    end();
}
