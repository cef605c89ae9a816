#include "tests/support/sheet_checks.h"

#include "output/paged_printing.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>

namespace vk_test {
namespace {

// The title of the last numbered heading on the sheet (the words beside a section number
// such as "3.3.1" in the left margin column: "梁・桁・胴差算定伏図"), or the one carried over
// from the sheets before it. Numbers inside tables and figures stand further right, and a
// formula in the margin column starts with a number of its own ("30.0＜λ≦100.0"), but a
// section number starts with its one-digit chapter. The reader may list the page header's
// texts between a number and its title, or join a title written a single blank after its
// number to it ("3.6.1基礎反力図").
std::string carried_heading(const PdfSheetLayout& sheet, const std::string& before) {
    const std::regex section_number("^[1-9](\\.[0-9]{1,2})+$");
    const std::regex numbered_title("^[1-9](\\.[0-9]{1,2})+([\\x80-\\xff].*)$");
    std::string heading = before;
    for (const PdfTextBox& number : sheet.lines) {
        if (number.left >= 0.15 * sheet.width) continue;
        std::smatch joined;
        if (std::regex_match(number.text, joined, numbered_title)) {
            heading = joined[2];
            continue;
        }
        if (!std::regex_match(number.text, section_number)) continue;
        const PdfTextBox* title = nullptr;
        for (const PdfTextBox& line : sheet.lines) {
            const bool worded = !line.text.empty() && static_cast<unsigned char>(line.text[0]) >= 0x80;
            const bool beside = std::abs(line.top - number.top) < 0.5 && line.left > number.right;
            if (worded && beside && (title == nullptr || line.left < title->left)) title = &line;
        }
        if (title != nullptr) heading = title->text;
    }
    return heading;
}

// A plan or an elevation shows the names of the grid lines.
bool shows_grid_lines(const PdfSheetLayout& sheet) {
    const std::regex grid_line_name("^[XY][0-9]+$");
    return std::any_of(sheet.words.begin(), sheet.words.end(),
                       [&](const PdfTextBox& word) { return std::regex_match(word.text, grid_line_name); });
}

// The texts of a figure sheet that cannot be read: two printed over each other, or one
// struck through by a drawn line. The reader's boxes reach from the font's ascent to its
// descent, so a line or a neighbour within half a point of a box's edge leaves the glyphs
// clear.
std::vector<std::string> struck_texts(const PdfSheetLayout& sheet, const std::vector<PdfLineSegment>& lines) {
    constexpr double grazing = 0.5;
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < sheet.words.size(); ++i) {
        const PdfTextBox& word = sheet.words[i];
        for (std::size_t j = i + 1; j < sheet.words.size(); ++j)
            if (boxes_overlap(word, sheet.words[j], grazing))
                faults.push_back(platform::cp932_to_utf8(word.text) + " over " + platform::cp932_to_utf8(sheet.words[j].text));
        if (std::any_of(lines.begin(), lines.end(),
                        [&](const PdfLineSegment& line) { return segment_crosses_box(line, word, grazing); }))
            faults.push_back(platform::cp932_to_utf8(word.text) + " struck by a line");
    }
    return faults;
}

// The text lines of a sheet without their blanks, empty lines left out.
std::vector<std::string> compact_lines(const std::vector<std::string>& lines) {
    std::vector<std::string> compact;
    for (std::string line : lines) {
        line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
        if (!line.empty()) compact.push_back(line);
    }
    return compact;
}

// A table's head left alone at the foot of a sheet: the sheet's last box is closed by its
// bottom rule with no row under its head (no row separator since its top rule), and the next
// sheet goes on with the table under the same top rule right below its page header.
bool head_alone_at_foot(const std::vector<std::string>& sheet_lines,
                        const std::vector<std::string>& next_sheet_lines) {
    const std::vector<std::string> sheet = compact_lines(sheet_lines);
    const std::vector<std::string> next = compact_lines(next_sheet_lines);
    const auto top_rule = std::find_if(sheet.rbegin(), sheet.rend(),
                                       [](const std::string& line) { return holds(line, "┌"); });
    if (top_rule == sheet.rend() || !holds(sheet.back(), "└")) return false;
    if (std::any_of(sheet.rbegin(), top_rule,
                    [](const std::string& line) { return holds(line, "├"); }))
        return false;
    return next.size() > 1 && next[1] == *top_rule;
}

// The line, blanks at its ends dropped, in UTF-8.
std::string trimmed_utf8(const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return platform::cp932_to_utf8(line.substr(first, line.find_last_not_of(' ') - first + 1));
}

// A sheet of the book's body, headed and numbered: the contents, which may run on to a
// third sheet, list headings without what they head.
bool has_page_header(const std::vector<std::string>& sheet) {
    const auto first = std::find_if(sheet.begin(), sheet.end(), [](const std::string& line) {
        return line.find_first_not_of(' ') != std::string::npos;
    });
    return first != sheet.end() && holds(*first, "物") && holds(*first, "頁");
}

// The lines of a sheet under its page header (its first line), empty lines left out.
std::vector<std::string> body_lines(const std::vector<std::string>& sheet) {
    std::vector<std::string> body;
    bool header = true;
    for (const std::string& line : sheet) {
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        if (!header) body.push_back(line);
        header = false;
    }
    return body;
}

// The line in UTF-8 without its blanks, full-width ones too: as the writer put it and as the
// PDF reader reads it back, whatever blanks each keeps.
std::string unspaced_utf8(const std::string& line) {
    static const std::string full_width_blank = platform::cp932_to_utf8("　");
    std::string text = platform::cp932_to_utf8(line);
    for (const std::string& blank : {std::string(" "), full_width_blank})
        for (std::size_t at = text.find(blank); at != std::string::npos; at = text.find(blank, at))
            text.erase(at, blank.size());
    return text;
}

// Whether the line is one of the headings printed on the sheet (from 1).
bool marked_heading_on(const std::string& line, int sheet, const std::vector<printed_heading>& headings) {
    const std::string text = unspaced_utf8(line);
    return std::any_of(headings.begin(), headings.end(), [&](const printed_heading& heading) {
        return heading.sheet == sheet && unspaced_utf8(heading.text) == text;
    });
}

// The page number a headed sheet's page header gives after the date ("5:33   12頁"); 0 for a
// sheet without one.
int header_page_number(const std::vector<std::string>& sheet) {
    if (!has_page_header(sheet)) return 0;
    const std::string header = platform::cp932_to_utf8(*std::find_if(
        sheet.begin(), sheet.end(), [](const std::string& line) { return line.find_first_not_of(' ') != std::string::npos; }));
    const std::size_t unit = header.rfind(platform::cp932_to_utf8("頁"));
    std::size_t first = unit;
    while (first > 0 && std::isdigit(static_cast<unsigned char>(header[first - 1]))) --first;
    return unit == std::string::npos || first == unit ? 0 : std::stoi(header.substr(first, unit - first));
}

// A contents entry of a table: the zone it lists (0 outside the zone part), its chapter index
// and its title, without blanks, in UTF-8.
struct listed_entry {
    int zone;
    int entry;
    std::string title;
};

std::vector<listed_entry> listed_entries(const contents_table& table) {
    constexpr std::size_t longest_plain_line = 30;
    constexpr std::size_t zone_two_first_line = 34;
    const std::string rule = platform::cp932_to_utf8("─");
    std::vector<listed_entry> entries;
    for (std::size_t number = 0; number < table.lines.size(); ++number) {
        const std::string& line = table.lines[number];
        if (line.size() <= longest_plain_line) continue;
        const std::string text = unspaced_utf8(line);
        const int zone = !table.zone_part ? 0 : number < zone_two_first_line ? 1 : 2;
        entries.push_back({zone, std::atoi(line.substr(line.size() - 2).c_str()), text.substr(0, text.find(rule))});
    }
    return entries;
}

// The page a printed contents line gives after its rule, 0 for none.
int listed_page(const std::string& printed) {
    const std::string text = unspaced_utf8(printed);
    const std::size_t digits = text.find_last_not_of("0123456789") + 1;
    return digits < text.size() ? std::stoi(text.substr(digits)) : 0;
}

// Whether the line holds a digit, half-width or full-width.
bool holds_a_figure(const std::string& line) {
    static const std::string full_width_digits = platform::cp932_to_utf8("０１２３４５６７８９");
    const std::string text = platform::cp932_to_utf8(line);
    for (std::size_t at = 0; at < full_width_digits.size(); at += 3)
        if (text.find(full_width_digits.substr(at, 3)) != std::string::npos) return true;
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the text is in the report's type or larger: a figure's table or an axis's labels
// as much as a line of the report. A plan's grid names and dimensions are smaller.
bool report_type(const PdfTextBox& line) {
    return line.bottom - line.top >= 0.9 * pdf_report_row_height;
}

// Whether the sheet is one of the report's text alone, in its type, with no line drawn
// (`strokes`): a figure may lay its own small texts down to the margin.
bool text_sheet(const PdfSheetLayout& sheet, const std::vector<PdfLineSegment>& strokes) {
    return strokes.empty() && std::all_of(sheet.lines.begin(), sheet.lines.end(), report_type);
}

// A line of a text table, drawn in rule characters: under a figure as much as on a sheet of
// text it keeps to the body.
bool table_line(const PdfTextBox& line) {
    return holds(line.text, "│") || holds(line.text, "└") || holds(line.text, "├");
}

// The texts of a headed sheet that leave their rows: one of the page header's row (the
// header line `header` and a zone's name beside it) that reaches down onto a text under it,
// or, on a sheet of text or in a table's lines, one printed below the body's last row
// (page_body_end), or a figure's text in the report's type reaching below that row. The
// rows are found from the header line, which stands on row 3 of the header's own grid of 73
// rows.
std::vector<std::string> texts_off_their_rows(const PdfSheetLayout& sheet, const PdfTextBox& header,
                                              const std::vector<PdfLineSegment>& strokes) {
    constexpr double clearance = 1.0;
    constexpr double header_rows = 73.0;
    constexpr double header_line_row = 3.0;
    const double row = pdf_report_row_height;
    const double grid_top = header.top - header_line_row * row * report_text_rows / header_rows;
    const double body_bottom = grid_top + page_body_end * row;
    const bool text_only = text_sheet(sheet, strokes);
    std::vector<std::string> faults;
    for (const PdfTextBox& line : sheet.lines) {
        if (line.top < header.bottom) {
            for (const PdfTextBox& under : sheet.lines)
                if (under.top >= header.bottom && under.top < line.bottom + clearance &&
                    under.left < line.right && line.left < under.right)
                    faults.push_back("the header's " + platform::cp932_to_utf8(line.text) + " on " +
                                     platform::cp932_to_utf8(under.text));
        } else if ((text_only || table_line(line)) && line.top > body_bottom - row / 2) {
            faults.push_back("below the body: " + platform::cp932_to_utf8(line.text));
        } else if (report_type(line) && line.bottom > body_bottom + clearance) {
            faults.push_back("a figure's text below the body: " +
                             platform::cp932_to_utf8(line.text));
        }
    }
    return faults;
}

}  // namespace

std::vector<std::string> contents_pages_apart_from_their_headings(
    const std::vector<std::vector<std::string>>& sheet_lines, const std::vector<printed_heading>& headings,
    const std::vector<contents_table>& tables) {
    std::map<std::pair<int, int>, int> heading_pages;
    for (const printed_heading& heading : headings) {
        if (heading.contents_entry == no_contents_entry || heading.sheet < 1 ||
            heading.sheet > static_cast<int>(sheet_lines.size()))
            continue;
        heading_pages.emplace(std::make_pair(heading.zone, heading.contents_entry),
                              header_page_number(sheet_lines[heading.sheet - 1]));
    }
    std::vector<std::string> contents;
    for (const std::vector<std::string>& sheet : sheet_lines) {
        if (has_page_header(sheet)) break;
        contents.insert(contents.end(), sheet.begin(), sheet.end());
    }
    const std::string rule = platform::cp932_to_utf8("─");
    std::vector<std::string> faults;
    auto printed = contents.begin();
    for (const contents_table& table : tables)
        for (const listed_entry& listed : listed_entries(table)) {
            printed = std::find_if(printed, contents.end(), [&](const std::string& line) {
                return unspaced_utf8(line).rfind(listed.title + rule, 0) == 0;
            });
            const std::string name = "zone " + std::to_string(listed.zone) + " entry " +
                                     std::to_string(listed.entry) + " " + listed.title + ": ";
            if (printed == contents.end()) {
                faults.push_back(name + "not listed");
                printed = contents.begin();
                continue;
            }
            const auto heading = heading_pages.find({listed.zone, listed.entry});
            const int expected = heading != heading_pages.end() ? heading->second : 0;
            const int shown = listed_page(*printed);
            if (shown != expected)
                faults.push_back(name + "page " + std::to_string(shown) + " listed, heading on page " +
                                 std::to_string(expected));
            ++printed;
        }
    return faults;
}

std::vector<std::string> unmarked_section_headings(const std::vector<std::vector<std::string>>& sheet_lines,
                                                   const std::vector<printed_heading>& headings) {
    static const std::regex numbered("^[1-9]\\.([0-9]{1,2}(\\.[0-9]{1,2})*)? +[\\x80-\\xff].*");
    static const std::regex case_heading("^<<<.*>>>$");
    std::vector<std::string> unmarked;
    for (std::size_t i = 2; i < sheet_lines.size(); ++i) {
        if (!has_page_header(sheet_lines[i])) continue;
        for (const std::string& line : body_lines(sheet_lines[i])) {
            const std::string text = trimmed_utf8(line);
            const bool heading = std::regex_match(text, numbered) || std::regex_match(text, case_heading);
            if (heading && !marked_heading_on(line, static_cast<int>(i) + 1, headings))
                unmarked.push_back("sheet " + std::to_string(i + 1) + ": " + text);
        }
    }
    return unmarked;
}

std::vector<std::string> headings_parted_from_their_body(
    const std::vector<std::vector<std::string>>& sheet_lines,
    const std::vector<printed_heading>& headings, std::size_t front_sheets) {
    std::vector<std::string> faults;
    for (std::size_t i = front_sheets; i < sheet_lines.size(); ++i) {
        const std::string name = "sheet " + std::to_string(i + 1) + ": ";
        if (!has_page_header(sheet_lines[i])) continue;
        const std::vector<std::string> body = body_lines(sheet_lines[i]);
        const bool goes_on = i + 1 < sheet_lines.size() && !body_lines(sheet_lines[i + 1]).empty();
        const bool ends_with_heading = !body.empty() && marked_heading_on(body.back(), static_cast<int>(i) + 1, headings);
        if (ends_with_heading && goes_on) faults.push_back(name + "ends with " + trimmed_utf8(body.back()));
        if (i + 1 < sheet_lines.size() && head_alone_at_foot(sheet_lines[i], sheet_lines[i + 1]))
            faults.push_back(name + "a table's head alone at the foot");
        const long heading_lines = std::count_if(body.begin(), body.end(), [&](const std::string& line) {
            return marked_heading_on(line, static_cast<int>(i) + 1, headings);
        });
        if (heading_lines > 0 && body.size() <= static_cast<std::size_t>(heading_lines) + 1)
            faults.push_back(name + "a heading alone: " + trimmed_utf8(body.front()));
    }
    return faults;
}

std::vector<std::string> sheets_holding_a_lone_heading(const std::vector<std::vector<std::string>>& sheet_lines) {
    std::vector<std::string> faults;
    for (std::size_t i = 2; i < sheet_lines.size(); ++i) {
        if (!has_page_header(sheet_lines[i])) continue;
        const std::vector<std::string> body = body_lines(sheet_lines[i]);
        if (body.size() == 1 && !holds_a_figure(body.front()))
            faults.push_back("sheet " + std::to_string(i + 1) + ": a heading alone: " + trimmed_utf8(body.front()));
    }
    return faults;
}

std::vector<std::string> faults_of_sheets(
    const std::string& pdf_path, const std::vector<PdfSheetLayout>& sheets,
    const std::vector<std::vector<std::string>>& sheet_lines,
    const std::vector<std::vector<PdfLineSegment>>& sheet_strokes, std::size_t front_sheets) {
    constexpr double margin_mm = 5.0;
    constexpr double margin = margin_mm * 72.0 / 25.4;
    std::vector<std::string> faults;
    // The sheets are numbered on by one from the first headed one, after the cover and the
    // contents.
    std::optional<std::size_t> first_numbered_sheet;
    int first_page_number = 0;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const PdfSheetLayout& sheet = sheets[i];
        const std::string name = "sheet " + std::to_string(i + 1) + ": ";
        auto near_edge = [&](const PdfTextBox& box) {
            return box.left < margin || box.top < margin || box.right > sheet.width - margin ||
                   box.bottom > sheet.height - margin;
        };
        for (const std::vector<PdfTextBox>* boxes : {&sheet.lines, &sheet.words})
            for (const PdfTextBox& box : *boxes)
                if (near_edge(box)) faults.push_back(name + "near the edge: " + box.text);
        if (i < front_sheets || sheet.lines.empty()) continue;
        // The header row: the topmost text line and those beside it.
        const double header_bottom =
            std::min_element(sheet.lines.begin(), sheet.lines.end(), [](const PdfTextBox& a, const PdfTextBox& b) {
                return a.top < b.top;
            })->bottom;
        std::string header;
        const PdfTextBox* header_line = nullptr;
        bool content = false;
        for (const PdfTextBox& line : sheet.lines) {
            if (line.top < header_bottom) {
                header += line.text;
                if (holds(line.text, "物件")) header_line = &line;
            } else {
                content = true;
            }
        }
        if (!first_numbered_sheet) {
            const bool headed = i < sheet_lines.size() && has_page_header(sheet_lines[i]);
            if (!headed && front_sheets > 0) continue;
            first_numbered_sheet = i;
            first_page_number = header_page_number(sheet_lines[i]);
        }
        const std::size_t page_number = first_page_number + (i - *first_numbered_sheet);
        if (header_line == nullptr || !holds(header, std::to_string(page_number) + "頁")) {
            faults.push_back(name + "no page header");
            continue;
        }
        if (!content) faults.push_back(name + "nothing but the page header");
        static const std::vector<PdfLineSegment> no_strokes;
        const std::vector<PdfLineSegment>& strokes =
            i < sheet_strokes.size() ? sheet_strokes[i] : no_strokes;
        for (const std::string& fault : texts_off_their_rows(sheet, *header_line, strokes))
            faults.push_back(name + fault);
    }
    for (std::size_t i = front_sheets; i + 1 < sheet_lines.size(); ++i)
        if (head_alone_at_foot(sheet_lines[i], sheet_lines[i + 1]))
            faults.push_back("sheet " + std::to_string(i + 1) + ": a table's head alone at the foot");
    int sheets_rendered = 0;
    for (int sheet : pdf_sheets_inked_near_edges(pdf_path, margin_mm, sheets_rendered))
        faults.push_back("sheet " + std::to_string(sheet) + ": drawn on near the edge");
    if (sheets_rendered != static_cast<int>(sheets.size()))
        faults.push_back(std::to_string(sheets_rendered) + " sheets rendered of " + std::to_string(sheets.size()));
    return faults;
}

figure_sheet_faults struck_figure_values(
    const std::vector<PdfSheetLayout>& sheets,
    const std::vector<std::vector<PdfLineSegment>>& sheet_lines) {
    figure_sheet_faults found;
    std::string heading;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        heading = carried_heading(sheets[i], heading);
        const auto section =
            std::find_if(figure_sections_printed_clear.begin(), figure_sections_printed_clear.end(),
                         [&](const figure_section& s) {
                             return holds(heading, s.heading) &&
                                    (!s.names_grid_lines || shows_grid_lines(sheets[i]));
                         });
        const bool listed = section != figure_sections_printed_clear.end();
        const int sheet = static_cast<int>(i) + 1;
        if (i >= sheet_lines.size() || sheet_lines[i].empty()) continue;
        const std::vector<PdfLineSegment>& lines = sheet_lines[i];
        const std::string name = listed ? section->heading : heading;
        ++found.sheets_checked[name];
        for (const std::string& fault : struck_texts(sheets[i], lines))
            found.struck.push_back("sheet " + std::to_string(sheet) + " (" +
                                   platform::cp932_to_utf8(name) + "): " + fault);
    }
    return found;
}

}  // namespace vk_test
