/*
 * Draws the report's cover page and builds and prints its tables of contents. The contents are
 * first built as plain lines in which each entry ends with its chapter index; the printing
 * functions recognise entries by their length, cut the index off, look up the recorded page and
 * append it. The zone table repeats the wall design part of the main table for two zones and tells
 * them apart by line position. Entry tables, line widths and position constants therefore depend
 * on one another.
 */
#include "report/title_contents.h"

#include "geometry/geometry_types.h"
#include "model/building_model.h"
#include "model/field_text.h"
#include "output/contents_pages.h"
#include "output/draw_primitives.h"
#include "output/drawing_helpers.h"
#include "output/page_views.h"
#include "output/pen_font.h"
#include "output/text_targets.h"
#include "output/version_text.h"
#include "platform/text.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

namespace {

// ---- cover ----

constexpr int gothic = 0;
constexpr int mincho = 1;
constexpr double project_x = 150;
constexpr double first_project_y = 400;
// Subtracted per line, because y grows upward: the four lines stand at 400, 360, 320 and 280 and
// the optional fifth at 240, inside the frame that runs from 170 to 450.
constexpr double project_line_step = 40;

// ---- contents ----

enum class level { chapter, section, subsection };

// One entry of a contents table: its title, the text it is indented by and the chapter
// index whose recorded page it shows.
struct contents_entry {
    // Decides the default indent, the blanks after the title and the blank lines before the entry.
    level depth;
    const char* title;
    int index;
    const char* indent = nullptr;  // by depth unless given
};

constexpr int rule_end = 99;
constexpr int zone_two_first_line = 34;
// Entry lines are filled to at least 99 bytes, while titles, zone labels and blanks stay well
// below 30, so length alone separates them.
constexpr std::size_t longest_plain_line = 30;
constexpr int wall_design_index = 7;
constexpr int last_zone_index = 25;  // the zone part ends with the wind sufficiency ratios
const char* const full_width_indent = "　";

// Listed in printing order, which is not index order: index 43 follows 2, and 44 follows 22. The
// index names the slot of the recorded page, so it must stay with its title when entries are
// moved.
const contents_entry main_entries[] = {
    {level::chapter, "１．一般事項", 0},
    {level::section, "1.1  建物概要等", 1},
    {level::section, "1.2  設計方針", 2},
    {level::section, "1.3  仕様規定と構造計算の検討必要項目チェックリスト", 43},
    {level::section, "1.4  使用材料及び許容応力度", 3},
    {level::section, "1.5  仮定荷重", 4},
    {level::section, "1.6  略伏図", 5},
    {level::section, "1.7  軸組図", 6},
    {level::chapter, "２．耐力壁の設計", 7},
    {level::section, "2.1  耐力壁の配置と有効壁長Ｌｄ及びＰｉの算定", 8},
    {level::section, "2.2  令第４６条に定める壁量算定", 9},
    {level::subsection, "2.2.1  地震力に対する必要壁長の表", 10},
    {level::subsection, "2.2.2  風圧力に対するＬｎの表", 11},
    {level::subsection, "2.2.3  Ｌｄ／Ｌｎの比率の表", 12},
    {level::section, "2.3  水平力に対する耐力壁の算定", 13},
    {level::subsection, "建物重量の算定", 14},
    {level::subsection, "2.3.1  地震力の算定", 15},
    {level::subsection, "2.3.2  風圧力の算定", 16},
    {level::subsection, "2.3.3  耐力壁の耐力算定", 17},
    {level::section, "2.4  ２次設計", 18, full_width_indent},
    {level::subsection, "2.4.1  重心の計算", 19},
    {level::subsection, "2.4.2  剛心の計算", 20},
    {level::subsection, "2.4.3  偏心率の計算", 21},
    {level::subsection, "2.4.4  ねじれ補正値と鉛直構面の検討", 22},
    {level::subsection, "2.4.5  鉛直構面の短期荷重時断面応力図", 44},
    {level::subsection, "2.4.6  鉛直構面の短期荷重時断面検定比図", 45},
    {level::section, "2.5  壁量充足率の検討", 23},
    {level::subsection, "2.5.1  地震力による存在壁量と充足率", 24},
    {level::subsection, "2.5.2  風圧力による存在壁量と充足率", 25},
    {level::section, "2.6  水平構面の負担水平力に対する検討", 26, full_width_indent},
    {level::subsection, "2.6.1  通り別重量の算定", 27},
    {level::subsection, "2.6.2  床倍率伏図", 28},
    {level::subsection, "2.6.3  水平構面の許容せん断耐力", 29},
    {level::subsection, "2.6.4  水平構面の負担水平力に対する検定", 30},
    {level::section, "2.7  荷重変形曲線による保有水平耐力の検討", 50, full_width_indent},
    {level::chapter, "３．各部の設計", 31},
    {level::section, "3.1  軸力", 32},
    {level::subsection, "3.1.1  水平力による耐力壁の応力", 33},
    {level::subsection, "3.1.2  柱の軸力", 34},
    {level::subsection, "3.1.3  長期鉛直軸力伏図", 51},
    {level::subsection, "3.1.4  水平力による軸力・引抜き伏図", 52},
    {level::section, "3.2  柱の設計", 35},
    {level::section, "3.3  梁・桁・胴差の設計", 36},
    {level::section, "3.4  たる木・母屋他の設計", 37},
    {level::section, "3.5  接合部の設計", 38},
    {level::section, "3.6  基礎の設計", 39},
    {level::section, "3.7  屋根葺き材等の検討", 40},
    {level::chapter, "４．ルート２の計算他", 41},
    {level::section, "4.1  ルート２判定表", 42},
    {level::section, "4.2  層間変形角", 46},
    {level::section, "4.3  剛性率", 47},
    {level::section, "4.4  転倒の検討", 48},
    {level::section, "4.5  壁・柱の直下率", 49},
};

// Looks its pages up in the same slots as the main table, yet some indices carry another title
// here: 41 is a chapter in the main table and section 2.2.4 in this one.
const contents_entry wall_quantity_entries[] = {
    {level::chapter, "１．一般事項", 0},
    {level::section, "1.1  建物概要等", 1},
    {level::section, "1.2  設計方針", 2},
    {level::section, "1.3  計算方法", 3},
    {level::section, "1.4  軸名とスパン長", 4},
    {level::section, "1.5  略伏図", 5},
    {level::chapter, "２．耐力壁の設計", 7},
    {level::section, "2.1  耐力壁の配置と有効壁長Ｌｄ及びＰｉの算定", 8},
    {level::section, "2.2  令第４６条に定める壁量算定", 9},
    {level::subsection, "2.2.1  地震力に対する必要壁長Ｌｎの表", 10},
    {level::subsection, "2.2.2  風圧力に対する必要壁長Ｌｎの表", 11},
    {level::subsection, "2.2.3  Ｌｄ／Ｌｎの比率の表", 12},
    {level::subsection, "2.2.4  見付面積（鉛直投影面積）略図", 41},
    {level::section, "2.3  壁量充足率の検討", 23},
    {level::subsection, "2.3.1  地震力による壁量と充足率", 24},
    {level::subsection, "2.3.2  風圧力による壁量と充足率", 25},
    {level::section, "2.4  二次設計", 18},
    {level::subsection, "2.4.1  図心の計算", 19},
    {level::subsection, "2.4.2  剛心の計算", 20},
    {level::subsection, "2.4.3  偏心率の計算", 21},
    {level::chapter, "３．各部の設計", 31},
    {level::section, "3.1  接合部伏図", 42},
    {level::section, "3.2  接合部の設計", 38},
};

// Its index is looked up among the zone pages, not the chapter pages.
const contents_entry zone_settings_entry = {level::chapter, "ゾーン解析の指定",
                                            zone_settings_contents_entry};

// The entry as a 101-byte line: indent and title, two blanks (three after a chapter
// title) and one more where needed so that the rule of "─" ends at byte 99, then the
// chapter index in two bytes ("7 ", "43").
std::string entry_line(const contents_entry& entry) {
    const char* indent = entry.indent != nullptr         ? entry.indent
                         : entry.depth == level::chapter ? ""
                         : entry.depth == level::section ? "  "
                                                         : "    ";
    std::string line =
        std::string(indent) + entry.title + (entry.depth == level::chapter ? "   " : "  ");
    // Titles and "─" count two bytes per full-width character, so an odd length is needed to land
    // exactly on 99. The subsection 建物重量の算定 has 4 + 14 + 2 = 20 bytes, gets one blank to make 21,
    // and then 39 rule characters.
    if (line.size() % 2 == 0) line += ' ';
    while (static_cast<int>(line.size()) < rule_end) line += "─";
    // cut_index takes exactly two bytes off again, so an index has to stay below 100.
    return line + platform::format_text("%-2d", entry.index);
}

using Lines = std::vector<std::string>;

// Blank lines before an entry: two before a chapter and one before a section of the main
// report (the first chapter follows the title's own blank lines), none before a
// subsection; in the wall-quantity report one before every entry, two before a chapter.
int main_blanks_before(const contents_entry& entry) {
    switch (entry.depth) {
        case level::chapter:
            return 2;
        case level::section:
            return 1;
        case level::subsection:
            return 0;
    }
    return 0;
}

int wall_quantity_blanks_before(const contents_entry& entry) {
    return entry.depth == level::chapter ? 2 : 1;
}

// Appends the entries from first up to, not including, end, and stops at the table's end if that
// comes sooner. With blank_before_first false the first entry follows directly, because the caller
// has already placed the lines above it.
template <std::size_t n>
void append_entries(Lines& lines, const contents_entry (&entries)[n], std::size_t first,
                    std::size_t end, int (*blanks_before)(const contents_entry&),
                    bool blank_before_first) {
    for (std::size_t i = first; i < end && i < n; ++i) {
        if (i != first || blank_before_first)
            lines.insert(lines.end(), blanks_before(entries[i]), "");
        lines.push_back(entry_line(entries[i]));
    }
}

template <std::size_t n>
std::size_t position_of(const contents_entry (&entries)[n], int index) {
    for (std::size_t i = 0; i < n; ++i)
        if (entries[i].index == index) return i;
    // The table's size stands for an index that was not found; append_entries then has nothing to
    // add from there.
    return n;
}

// The chapter index in the entry's last two bytes, and the entry without them.
int cut_index(std::string& line) {
    const int index = std::atoi(line.substr(line.size() - 2).c_str());
    line.resize(line.size() - 2);
    return index;
}

// The printed form of an entry whose chapter was recorded on page `page` (0 none).
std::string numbered(const std::string& text, int page, bool omit_empty) {
    // Returns an empty text, not a missing line: the caller still writes it, so the spacing of the
    // table stays the same.
    if (omit_empty && page == 0) return "";
    // Page 12 is appended as a blank and the number right-aligned in four places. A non-zero
    // page_number_print_mode, or page 0 without omission, leaves the entry with its rule but no
    // number.
    if (page > 0 && vkcom.page_number_print_mode == 0)
        return platform::format_text("%s %4d", text.c_str(), page);
    return text;
}

int chapter_page(int index) {
    constexpr int chapters = 54;
    // An index outside the 54 slots counts as page 0, as if nothing had been recorded.
    return index >= 0 && index < chapters ? vkcom.overall_results.chapter_first_page()[index] : 0;
}

int zone_page(int zone, int index) {
    // Only the index is checked; the zone is used directly as the first subscript, and the caller
    // passes 1 or 2.
    return index >= 0 && index < zone_contents_entry_count ? zone_contents_page_numbers[zone][index]
                                                           : 0;
}

bool is_entry(const std::string& line) {
    return line.size() > longest_plain_line;
}

}  // namespace

std::string title_page_title() {
    if (vkcom.kai == 1) return "　平屋建て木造構造計算書";
    if (vkcom.kai == 2) return "　２階建て木造構造計算書";
    // Reached for a kai other than 1 or 2. The offset is added to 3, or to 4 when the penthouse
    // counts as a storey: an offset of 1 without such a penthouse gives 4階建て.
    const int concrete = vkcom.zone_info.storey_number_offset;
    return platform::format_text("　%d階建て木造構造計算書",
                                 concrete + (vkcom.penthouse_as_fourth != 0 ? 4 : 3));
}

int print_title_page() {
    // The view comes first, and font face, height and pen width hold until set again, so each
    // setting has to stand before the drawing it is meant for.
    set_title_page_view();
    set_font_face(mincho);
    set_text_height(40);
    draw_text(140, 1200, title_page_title());
    set_text_height(20);
    const general_items_area& items = vkcom.general_items;
    const std::string lines[] = {
        "物件名称  :  " + field_text(items.project_name),
        "建築場所  :  " + field_text(items.building_site),
        "建 築 主  :  " + field_text(items.building_owner),
        "設 計 者  :  " + field_text(items.designer_name),
    };
    double y = first_project_y;
    for (const std::string& line : lines) {
        draw_text(project_x, y, line);
        y -= project_line_step;
    }
    const std::string structural_designer = field_text(items.structural_designer_name);
    // An empty name leaves out the whole line, label included; the four lines above are drawn even
    // when their fields are empty.
    if (!structural_designer.empty())
        draw_text(project_x, y, "構造設計者  :  " + structural_designer);
    set_font_face(gothic);
    set_text_height(18);
    draw_text(94, 160, std::string("Tobrin") + get_version_text());
    set_font_face(mincho);
    set_pen_width(3);
    const model_point frame[4] = {{100, 170, 0}, {800, 170, 0}, {800, 450, 0}, {100, 450, 0}};
    draw_closed_polygon(4, frame);
    return 0;
}

std::vector<std::string> main_contents_lines() {
    Lines lines = {"", " 目  次", "", ""};
    append_entries(lines, main_entries, 0, std::size(main_entries), main_blanks_before, false);
    lines.push_back("");
    return lines;
}

std::vector<std::string> wall_quantity_contents_lines() {
    Lines lines = {"", " 目  次", "", ""};
    append_entries(lines, wall_quantity_entries, 0, std::size(wall_quantity_entries),
                   wall_quantity_blanks_before, false);
    lines.push_back("");
    return lines;
}

std::vector<std::string> zone_contents_lines() {
    const std::size_t first = position_of(main_entries, wall_design_index);
    // The added 1 makes the end exclusive, so that entry 25 itself is included.
    const std::size_t end = position_of(main_entries, last_zone_index) + 1;
    Lines lines = {"", " 目  次   ゾーン", "", entry_line(zone_settings_entry), "", "ゾーン １"};
    append_entries(lines, main_entries, first, end, main_blanks_before, false);
    // These three lines are part of the count behind zone_two_first_line.
    lines.insert(lines.end(), {"", "", "ゾーン ２"});
    append_entries(lines, main_entries, first, end, main_blanks_before, false);
    lines.push_back("");
    return lines;
}

int print_table_of_contents(int report_kind, int omit_empty) {
    // The line is taken by value because cutting the index and adding the page change it.
    for (std::string line :
         report_kind != 0 ? wall_quantity_contents_lines() : main_contents_lines()) {
        if (is_entry(line)) {
            // The index is cut off even when no page was recorded, otherwise its digits would be
            // printed at the end of the rule.
            const int index = cut_index(line);
            const int page = chapter_page(index);
            line = numbered(line, page, omit_empty != 0);
        }
        put_text_line(line);
    }
    return 0;
}

int print_zone_table_of_contents(int omit_empty) {
    const Lines lines = zone_contents_lines();
    for (std::size_t number = 0; number < lines.size(); ++number) {
        std::string line = lines[number];
        if (is_entry(line)) {
            // The zone settings open the zone part: their page is zone 1's.
            const int zone = static_cast<int>(number) < zone_two_first_line ? 1 : 2;
            // cut_index shortens the line while the argument is evaluated, so the next statement
            // already receives it without its index.
            const int page = zone_page(zone, cut_index(line));
            line = numbered(line, page, omit_empty != 0);
        }
        put_text_line(line);
    }
    return 0;
}
