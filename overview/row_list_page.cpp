/*
 * Lays out a page of row lists from the top down and leaves the work on the rows to a
 * row_list_set. The constructor first collects labels, rules, buttons and list places in a
 * page_rows, then builds the controls from it and puts the list boxes at the noted places.
 * Headings take their column widths from the line that an empty document row gives, so they follow
 * a change of the list's line format. The list descriptions are kept by address and have to
 * outlive the page.
 */
#include "overview/row_list_page.h"

#include "platform/fonts.h"
#include "platform/text.h"

#include <algorithm>
#include <deque>

namespace {

// A byte of a list line counts as one cell, half the font's height wide: 6 pixels at 12. A
// double-byte character fills two cells, so byte counts can stand for widths.
constexpr int font_pixels = 12;
constexpr int cell_width = font_pixels / 2;
constexpr int list_margin = 4;
constexpr int line_height = 14;
constexpr int rule_height = 2;
constexpr int side_width = 84;
constexpr int list_button_width = 52;
constexpr int list_button_height = 22;
constexpr int list_padding = 24;

// Begins with one line, so an empty text gives one empty line and a closing "\n" adds an empty
// last one.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

// The line of an empty row: the list's full width, its bars where every line has them.
std::string blank_line(const row_list_description& list) {
    static const overview_document empty;
    return row_line(empty, list, 0);
}

// The byte widths of the bar-separated columns of the list's line.
std::vector<int> column_widths(const row_list_description& list) {
    // A format "%-16s|%5d" gives {16, 5}: the empty text is padded to its width, and the bar
    // itself belongs to no column.
    std::vector<int> widths(1, 0);
    for (char c : blank_line(list)) {
        if (c == '|')
            widths.push_back(0);
        else
            ++widths.back();
    }
    return widths;
}

// The lines of a heading over `width` columns: broken at its "\n" and wherever a line is
// wider than the columns, never inside a character.
std::vector<std::string> heading_cell_lines(const std::string& text, int width) {
    std::vector<std::string> lines;
    for (const std::string& part : split_lines(text)) {
        lines.emplace_back();
        for (const std::string& character : platform::cp932_characters(part)) {
            // Over 5 columns, two double-byte characters take 4 bytes and the third would make 6,
            // so it starts a new line. A width of 0 turns this wrapping off.
            if (width > 0 && lines.back().size() + character.size() > static_cast<std::size_t>(width))
                lines.emplace_back();
            lines.back() += character;
        }
    }
    return lines;
}

std::string centred(const std::string& text, int width) {
    // An odd blank goes to the right: 4 bytes in 9 columns get 2 blanks before and 3 after. A text
    // wider than the columns is left whole.
    const int room = std::max(0, width - static_cast<int>(text.size()));
    return std::string(room / 2, ' ') + text + std::string(room - room / 2, ' ');
}

struct placed_list {
    const row_list_description* list;
    int left;
    int top;
    int width;
    int height;
};

// The controls of a page being laid out from the top down, and where its lists go.
struct page_rows {
    std::vector<page_control_row> rows;
    // A deque, because the rows hold pointers into these strings: growing it at the end leaves the
    // earlier ones where they are, while a vector would move them.
    std::deque<std::string> captions;  // the headings' texts until the labels take them
    std::vector<placed_list> lists;
    int top = list_margin;
};

}  // namespace

std::vector<std::string> heading_lines(const row_list_description& list, const std::vector<heading_row>& rows) {
    const std::vector<int> widths = column_widths(list);
    std::vector<std::string> lines;
    for (const heading_row& row : rows) {
        std::vector<std::pair<int, std::vector<std::string>>> cells;  // width and lines of each cell
        std::size_t column = 0;
        std::size_t line_total = 0;
        for (const heading_cell& cell : row) {
            int width = 0;
            // The bars between spanned columns belong to the cell: a span of 2 over widths 16 and
            // 5 is 16 + 1 + 5 = 22 wide. Columns past the end of the line add nothing.
            for (int i = 0; i < cell.span && column < widths.size(); ++i, ++column) width += widths[column] + (i ? 1 : 0);
            cells.emplace_back(width, heading_cell_lines(cell.text, width));
            line_total = std::max(line_total, cells.back().second.size());
        }
        // Cells with fewer lines than the tallest are filled with blanks, which keeps the bars
        // after them in place.
        for (std::size_t line = 0; line < line_total; ++line) {
            std::string text;
            for (const auto& [width, parts] : cells) {
                // Compares addresses to find the first cell, which gets no bar before it; this
                // works because the loop binds to the cells by reference.
                if (&parts != &cells.front().second) text += '|';
                text += centred(line < parts.size() ? parts[line] : "", width);
            }
            lines.push_back(text);
        }
    }
    return lines;
}

namespace {

// A list under its title, rule and headings, its material's name to its left and its three
// buttons to its right.
void add_section(page_rows& page, const row_list_section& section) {
    const int left = list_margin + (section.side_label ? side_width : 0);
    if (section.title) {
        page.rows.push_back({0, page_control_kind::label, section.title, list_margin, page.top, 760, line_height + 2});
        page.top += line_height + 4;
    }
    const std::vector<std::string> headings = heading_lines(section.list, section.headings);
    // A line of 22 bytes gives 22 * 6 + 24 = 156 pixels. Rule, headings and list share this width,
    // and the buttons start to the right of it.
    const int width = static_cast<int>(blank_line(section.list).size()) * cell_width + list_padding;
    if (!headings.empty()) {
        page.rows.push_back({0, page_control_kind::rule, "", left, page.top, width, rule_height});
        page.top += rule_height + 1;
    }
    for (const std::string& line : headings) {
        page.rows.push_back({0, page_control_kind::label, page.captions.emplace_back(line).c_str(), left + 3,
                             page.top, width, line_height});
        page.top += line_height;
    }
    if (section.side_label)
        page.rows.push_back({0, page_control_kind::label, section.side_label, list_margin, page.top + 4,
                             side_width - list_margin, line_height + 2});
    // Only the place is noted here; the constructor makes the list box once the other controls
    // exist.
    page.lists.push_back({&section.list, left, page.top, width, section.list_height});
    const int ids[] = {section.list.edit_button_id, section.list.add_button_id, section.list.delete_button_id};
    const char* const captions[] = {"編集", "追加", "削除"};
    for (int i = 0; i < 3; ++i)
        page.rows.push_back({ids[i], page_control_kind::button, captions[i], left + width + list_margin,
                             page.top + i * (list_button_height + 2), list_button_width, list_button_height});
    // The next section starts below the taller of list and buttons. The three buttons need 3 * 24
    // = 72 pixels, so a list of height 60 moves the top by 78, one of height 100 by 106.
    page.top += std::max(section.list_height, 3 * (list_button_height + 2)) + list_margin + 2;
}

}  // namespace

// `sections` is read only during construction. What stays behind are the addresses of the
// descriptions its `list` references name, not of the sections.
row_list_page::row_list_page(platform::Control* parent, const std::string& name, CDizezDoc& document,
                             const char* page_title, const std::vector<row_list_section>& sections)
    : DialogPage(parent, name), lists_(*this, *this, document, [&sections] {
          std::vector<const row_list_description*> lists;
          for (const row_list_section& section : sections) lists.push_back(&section.list);
          return lists;
      }()) {
    set_font(platform::find_font_face("ＭＳ ゴシック").family, font_pixels);
    page_rows page;
    if (page_title) {
        page.rows.push_back({0, page_control_kind::label, page_title, list_margin, page.top, 700, line_height + 2});
        page.top += line_height + 6;
    }
    for (const row_list_section& section : sections) add_section(page, section);
    // Has to run while `page` is alive, since the rows point at the heading texts it owns.
    build_page_controls(*this, *this, controls_, page.rows, [this](int id) { lists_.button_clicked(id); });
    for (const placed_list& each : page.lists)
        lists_.place_list_box(*each.list, each.left, each.top, each.width, each.height);
}

// The cast is unchecked, so `id` has to be the list_box_id of a list placed by the constructor.
platform::ListBox& row_list_page::list_box(int id) const { return static_cast<platform::ListBox&>(*item(id)); }
