// What the tests of the printed books check on every sheet read back from the PDF: that it
// can be handed in (printed whole, headed and numbered, holding more than its header), and
// that the values of the member figures stand clear of lines and of each other.
#pragma once

#include "output/output_context.h"
#include "tests/support/print_readback.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace vk_test {

// What keeps each sheet of the book printed to the PDF from being handed in: a text, or
// anything drawn, within 5 mm of an edge of the paper (an office printer cuts it off), a
// sheet with no page header or number, a sheet that holds nothing but its header, a header
// text (a zone's name) reaching down to the body's first row, a text printed below the
// body's last row, a table's head printed alone at the foot of a sheet with its rows on the
// next; a sheet after the first headed one whose header does not number it on by one. The
// body's last row is kept on sheets of text, by the lines of text tables and by a figure's
// texts in the report's type or larger (its table, its axis labels): a sheet that draws
// lines (`sheet_strokes`, pdf_line_segments) holds a figure, whose own smaller texts (grid
// names, dimensions) may go down to the margin. Sheets named by
// their place in the PDF from 1; `sheets` are the PDF's, `sheet_lines` the lines of its
// sheets (pdf_page_lines). The first `front_sheets` sheets, a book's cover and contents, are
// checked for their margin only, and so are the contents' sheets after them up to the first
// headed one; a print without them (none) is headed from its first sheet.
std::vector<std::string> faults_of_sheets(
    const std::string& pdf_path, const std::vector<PdfSheetLayout>& sheets,
    const std::vector<std::vector<std::string>>& sheet_lines,
    const std::vector<std::vector<PdfLineSegment>>& sheet_strokes, std::size_t front_sheets = 2);

// Each sheet of the book that parts a heading from what it heads, from the lines of the
// PDF's sheets (pdf_page_lines), after the `front_sheets` as above: a sheet that ends with a line
// its writer marked as a heading, a label or a caption (`headings`, printed_heading_lines of the
// book: section and case headings among them), or with a table's head, while the next sheet
// goes on with what it heads; a sheet that holds a heading and at most one line besides under
// its page header.
std::vector<std::string> headings_parted_from_their_body(
    const std::vector<std::vector<std::string>>& sheet_lines,
    const std::vector<printed_heading>& headings, std::size_t front_sheets = 2);

// Each numbered section heading ("2.4.3   偏心率の計算", "3.  各部の設計") or case heading
// ("<<<  正加力時  >>>") on the book's sheets, numbered from 3, that its writer did not mark
// as a heading (`headings`, printed_heading_lines of the book): one the sheet checks above
// would not see; a numbered note ("2.上階に柱が...") or a value ("4.7：[kN/mm]") has no blank
// after its number.
std::vector<std::string> unmarked_section_headings(const std::vector<std::vector<std::string>>& sheet_lines,
                                                   const std::vector<printed_heading>& headings);

// One contents table of a book as the report writes it before the pages are put in
// (main_contents_lines, wall_quantity_contents_lines, zone_contents_lines), and whether it
// lists the zone part (zone 1's entries, then zone 2's from line 34).
struct contents_table {
    std::vector<std::string> lines;
    bool zone_part = false;
};

// Each entry of the book's contents, printed on the sheets before its first headed one in
// the order of `tables`, whose page is not the page its heading (the first printed with its
// entry, in its zone: `headings`, printed_heading_lines of the book) stands on by that
// sheet's page header: a page given to an entry whose heading the book does not print, or
// none given to one it prints.
std::vector<std::string> contents_pages_apart_from_their_headings(
    const std::vector<std::vector<std::string>>& sheet_lines, const std::vector<printed_heading>& headings,
    const std::vector<contents_table>& tables);

// Each sheet of the book, numbered from 3 as above, that holds under its page header nothing
// but one line of words without a figure: a heading (marked or not, such as a check's title)
// standing over nothing. A one-line table or list carries its figures.
std::vector<std::string> sheets_holding_a_lone_heading(const std::vector<std::vector<std::string>>& sheet_lines);

// The headings of the plans, elevations and graphs that write a value at each member, each
// of which the book must reach: a book whose figure sheets went missing would pass the check
// below unseen. Plans and elevations name their grid lines; the load-deformation graphs name
// none.
struct figure_section {
    std::string heading;
    bool names_grid_lines;
};
inline const std::vector<figure_section> figure_sections_printed_clear = {
    {"略伏図", true},
    {"耐力壁の配置と有効壁長", true},
    {"重心の計算", true},
    {"剛心の計算", true},
    {"鉛直構面の短期荷重時断面", true},
    {"存在壁量と壁量充足率", true},
    {"床倍率伏図", true},
    {"荷重変形曲線による保有水平耐力の検討", false},
    {"耐力壁の許容耐力・軸力", true},
    {"長期鉛直軸力伏図", true},
    {"水平力による軸力伏図", true},
    {"水平力による引抜き伏図", true},
    {"柱断面伏図", true},
    {"梁・桁・胴差算定伏図", true},
    {"梁・桁・胴差断面伏図", true},
    {"接合部伏図", true},
    {"基礎の設計", true},
    {"基礎反力図", true},
};

// Every sheet of the book that draws lines (`sheet_lines`, pdf_line_segments), and each text
// on it struck through by a line or
// printed over another text. A text table draws its rules as text and has no drawn line.
struct figure_sheet_faults {
    // By the entry above whose figure the sheet shows, else by the sheet's heading.
    std::map<std::string, int> sheets_checked;
    std::vector<std::string> struck;  // "sheet 12 (heading): 3.20 over X2"
};
figure_sheet_faults struck_figure_values(
    const std::vector<PdfSheetLayout>& sheets,
    const std::vector<std::vector<PdfLineSegment>>& sheet_lines);

}  // namespace vk_test
