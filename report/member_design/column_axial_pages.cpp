/*
 * Prints the column axial force tables by walking the grid positions row by row and, at each
 * position, the storeys from the top down. Both tables share this walk: the snow flag chooses the
 * item list, the slots holding P and ΣP, and which transferred force is read. One axial_table
 * object carries the state between lines: which position and storey are due to be shown, and
 * whether the table has been opened. start_position must come before start_storey, and
 * start_storey before the first line of that storey; finish closes the box. A position without
 * columns leaves no trace, because rules are written only when a line follows.
 */
#include "report/member_design/column_axial_pages.h"

#include "calc/decimal_cut.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/member_tables.h"
#include "model/result_lists.h"
#include "model/storey_ranges.h"
#include "model/storey_result_fields.h"
#include "output/frame_drawing.h"
#include "output/text_targets.h"
#include "platform/sjis_text.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int axial_contents_entry = 34;
constexpr int page_lines = 80;
// Byte offsets into a finished row, where a rule or kana character takes two bytes. The P cell
// begins at 1+2+10+2+2+2+14+2+24+2+8+2 = 71 and its number two bytes further in. Both offsets must
// change with the row formats below.
constexpr size_t p_column = 73;
constexpr size_t sum_column = 86;
constexpr double listed_load = 0.0009;  // kN

const char* const top_rule =
    " ┌─────┬─┬───────┬────────────┬────┬──────┬────┐";
const char* const header =
    " │  位  置  │階│    項  目    │  単位重量×長さ・面積  │ Ｐ0(kN)│   Ｐ(kN)   │ΣＰ(kN)│";
const char* const position_rule =
    " ├─────┼─┼───────┼────────────┼────┼──────┼────┤";
const char* const storey_rule =
    " │          ├─┼───────┼────────────┼────┼──────┼────┤";
const char* const bottom_rule =
    " └─────┴─┴───────┴────────────┴────┴──────┴────┘";

// How an item's P0 is shown: over a wall's length and height, over an area, or alone.
enum class item_shape { wall, area, added };

// One load item of a table: its label, its slot of the column's load items, its shape and
// the unit weight (kN/m2) of the storey it belongs to.
struct axial_item {
    std::string label;
    // Index into the array that column_load_items() returns; P0 is read from there and is not
    // worked out from the unit weight.
    int slot;
    item_shape shape;
    double unit_weight;
};

// The name entered for load item "その他n", cut to 14 bytes; the label when none is.
std::string other_item_label(int n, const char* label) {
    // One byte longer than the stored field and zero-filled, so a name that fills the whole field
    // is still terminated.
    char name[sizeof vkcom.kkjv[0].load_name + 1] = {};
    std::memcpy(name, vkcom.kkjv[11 + n].load_name, sizeof vkcom.kkjv[0].load_name);
    if (name[0] == '\0') return label;
    // The row format pads this cell to 14 bytes but does not shorten it; a longer name would push
    // the rules and the P and ΣP offsets to the right.
    cut_sjis_text(name, 14);
    return name;
}

const char* const other_labels[9] = {"その他１", "その他２", "その他３", "その他４", "その他５",
                                     "その他６", "その他７", "その他８", "その他９"};
const char* const wall_labels[5] = {"壁１", "壁２", "壁３", "壁４", "壁５"};

// Storey results of level s as the weights publish them (0 outside the levels).
double level_weight(int level, float* (*weights)(storey_result_record&), int index) {
    // The topmost storey asks for the level above it, which may lie outside the results; a zero
    // weight then makes item_line print a zero area instead of dividing.
    if (level < 0 || level >= storey_result_slots || vkcom.kcal == nullptr) return 0;
    return weights(vkcom.kcal[level])[index] * 0.001;
}

// The order here is the printed order. Roof, floor and the other area items hang on the level
// above the storey, so they take that level's unit load; walls stand within the storey and take
// its own.
std::vector<axial_item> long_term_items(int storey) {
    const int above = storey + 1;
    std::vector<axial_item> items = {
        {"屋根", 0, item_shape::area, level_weight(above, item_unit_loads, 1)},
        {"床", 1, item_shape::area, level_weight(above, item_unit_loads, 3)},
        {"外壁", 2, item_shape::wall, level_weight(storey, item_unit_loads, 4)},
        {"内壁", 3, item_shape::wall, level_weight(storey, item_unit_loads, 5)},
        {other_item_label(1, other_labels[0]), 4, item_shape::area,
         level_weight(above, item_unit_loads, 7)},
        {other_item_label(2, other_labels[1]), 5, item_shape::area,
         level_weight(above, item_unit_loads, 9)},
        {"柱追加", 6, item_shape::added, 0},
    };
    // The slots run in pairs, the long-term load first and its snow load next. For i = 2 this is
    // item 5, with slot offset 4 and weight index 5; snow_items reads offset 5 for the same item.
    for (int i = 0; i < 7; ++i)
        items.push_back({other_item_label(3 + i, other_labels[2 + i]),
                         column_class_pair_slot + 2 * i, item_shape::area,
                         level_weight(above, other_item_unit_loads, 1 + 2 * i)});
    items.push_back({"梁追加", column_line_load_slot, item_shape::added, 0});
    for (int i = 0; i < 5; ++i)
        items.push_back({wall_labels[i], column_wall_kind_slot + i, item_shape::wall,
                         level_weight(storey, class_wall_unit_loads, i)});
    return items;
}

double snow_unit_weight() {
    const general_items_area& general = vkcom.general_items;
    const double per_cm = general.heavy_snow_flag != 0 ? vkcom.effective_heavy_snow_unit_weight
                                                       : vkcom.snow_unit_weight;
    // The rounding acts on depth times weight per centimetre, before the factor 0.001 turns the
    // result into kN/m2. Scaling first would round a quite different figure.
    return round_up_load_to_5(general.max_snow_depth * per_cm) * 0.001;
}

// One snow weight serves every area item and does not depend on the storey, so the list is built
// once per table. The beam addition has no unit weight and shows P0 alone.
std::vector<axial_item> snow_items() {
    const double w = snow_unit_weight();
    std::vector<axial_item> items = {
        {"屋根", column_snow_load_slot, item_shape::area, w},
        {other_item_label(1, other_labels[0]), column_snow_load_slot + 1, item_shape::area, w},
        {other_item_label(2, other_labels[1]), column_snow_load_slot + 2, item_shape::area, w},
    };
    for (int i = 0; i < 7; ++i)
        items.push_back({other_item_label(3 + i, other_labels[2 + i]),
                         column_class_pair_slot + 1 + 2 * i, item_shape::area, w});
    items.push_back({"梁追加", column_snow_line_load_slot, item_shape::added, 0});
    return items;
}

// A grid-line name as the position column holds it: at most 5 bytes, never half a
// double-byte character.
std::string short_grid_name(int direction, int line) {
    std::string name = grid_name(direction, line);
    std::vector<char> text(name.begin(), name.end());
    text.push_back('\0');
    cut_sjis_text(text.data(), 5);
    return text.data();
}

// Two names of at most 5 bytes, each padded to 5, exactly fill the 10-byte position cell. The Y
// line comes first, then the X line.
std::string position_of(int y, int x) {
    return platform::format_text("%-5s%-5s", short_grid_name(1, y).c_str(),
                                 short_grid_name(0, x).c_str());
}

std::string storey_label(int storey) {
    // Storeys count from 0 here, so index kai is the one after the ordinary storeys. With kai = 3
    // and offset 0, index 3 prints "PH", or "4" when the penthouse counts as a fourth storey.
    const bool penthouse = vkcom.penthouse_flag != 0 && storey == vkcom.kai;
    if (penthouse && vkcom.penthouse_as_fourth == 0) return "PH";
    return platform::format_text("%d", storey + vkcom.zone_info.storey_number_offset + 1);
}

// The storey heights (m) with the penthouse storey's in the slot after the last storey.
double storey_height(int storey) {
    float heights[8];
    get_zone_heights(vkcom.storey_heights, heights);
    if (vkcom.kai >= 0 && vkcom.kai < 8) heights[vkcom.kai] = vkcom.storey_heights.penthouse_storey_height;
    return storey >= 0 && storey < 8 ? heights[storey] : 0;
}

// The grid cell holds a column number counted from 1, with 0 or less for no column, hence the -1
// on access. The arguments are x then y although the table is indexed y then x. The pointer refers
// to the model's own record, and null also covers a column that is not live. Storey, x and y must
// already be in range.
const column_record* column_at(int storey, int x, int y) {
    const int number = vkcom.htbl[storey][y][x].cc;
    const int count = std::min(vkcom.hcnt[column_kind][storey], members_per_storey);
    if (vkcom.c_h[storey] == nullptr || number <= 0 || number > count) return nullptr;
    const column_record& column = vkcom.c_h[storey][number - 1];
    return is_live(column) ? &column : nullptr;
}

// Writes the boxed lines of one table: the page breaks, the rules between positions and
// storeys, and the position and storey shown on the lines that carry them.
class axial_table {
public:
    axial_table(bool snow, int headings) : snow_(snow), headings_(headings) {}

    void start_position(int y, int x) {
        position_ = position_of(y, x);
        first_of_position_ = true;
    }
    void start_storey(int storey) {
        label_ = storey_label(storey);
        item_written_ = false;
    }
    bool item_written() const { return item_written_; }

    // Writes one line built from (position, storey) text; an item line takes P and the sum P
    // of the storey on its first one.
    template <typename Build>
    void line(Build&& build, bool item, double p, double sum) {
        // Opening comes before the page test, so the headings are already out when the page is
        // judged full.
        begin();
        if (is_page_full(page_lines) != 0) {
            put_text_line(bottom_rule);
            break_to_fresh_page();
            put_text_line(top_rule);
            put_text_line(header);
            // Makes the line after the break repeat the position name, so that a continued column
            // can be identified on the new page.
            first_of_position_ = true;
        }
        std::string position;
        if (first_of_position_) {
            put_text_line(position_rule);
            position = position_;
            first_of_position_ = false;
        } else if (!item_written_) {
            // Only item lines set item_written_. Once a storey has one, its further items and its
            // transfer lines follow without a rule and with an empty storey cell.
            put_text_line(storey_rule);
        }
        std::string text = build(position, item_written_ ? std::string() : label_);
        // P and ΣP are laid over the blank cells of the storey's first item line; later items
        // leave them empty, so each sum appears once per storey.
        if (item && !item_written_) {
            fill_cell(text, p_column, p);
            fill_cell(text, sum_column, sum);
            item_written_ = true;
        }
        put_text_line(text);
    }

    void finish() {
        if (started_) put_text_line(bottom_rule);
    }

    // The long-term table opens at once; the snow table when its first line is due.
    void begin() {
        if (started_) return;
        started_ = true;
        if (snow_) {
            set_line_count(first_body_line);
            if (headings_ != 0) put_heading_line("3.1.2.2   柱の積雪時軸力");
        } else if (headings_ != 0) {
            put_heading_line("3.1.2   柱の軸力", axial_contents_entry);
            put_heading_line("3.1.2.1   柱の長期軸力");
        }
        put_text_line(top_rule);
        put_text_line(header);
    }

    // Overwrites bytes in place, so the row keeps its length: 12.5 becomes "12.500" over six
    // blanks. A zero stays blank, and a row too short for the number is left unchanged.
    static void fill_cell(std::string& text, size_t at, double value) {
        if (value == 0) return;
        const std::string shown = platform::format_text("%6.3f", value);
        if (text.size() >= at + shown.size()) text.replace(at, shown.size(), shown);
    }

private:
    bool snow_;
    int headings_;
    bool started_ = false;
    bool first_of_position_ = true;
    bool item_written_ = false;
    std::string position_, label_;
};

std::string item_line(const std::string& position, const std::string& label,
                      const axial_item& item, double p0, double height) {
    const double w = item.unit_weight;
    switch (item.shape) {
    // The wall length is not stored but worked back from the load: P0 = 6.72 with 1.2 kN/m2 and a
    // height of 2.8 m gives 6.72 / 1.2 / 2.8 = 2.000 m. A zero weight or height prints a length of
    // 0.
    case item_shape::wall:
        return platform::format_text(
            " │%10s│%2s│%-14s│%6.3f ×%6.3f ×%6.3f│ %6.3f │            │        │",
            position.c_str(), label.c_str(), item.label.c_str(), w,
            w != 0 && height != 0 ? p0 / w / height : 0.0, height, p0);
    case item_shape::area:
        return platform::format_text(
            " │%10s│%2s│%-14s│%6.3f ×%6.3f         │ %6.3f │            │        │",
            position.c_str(), label.c_str(), item.label.c_str(), w, w != 0 ? p0 / w : 0.0, p0);
    case item_shape::added:
        break;
    }
    return platform::format_text(
        " │%10s│%2s│%-14s│                        │ %6.3f │            │        │",
        position.c_str(), label.c_str(), item.label.c_str(), p0);
}

std::string empty_line(const std::string& position, const std::string& label) {
    return platform::format_text(
        " │%10s│%2s│              │                        │        │            │        │",
        position.c_str(), label.c_str());
}

// Returns a copy of the filled part of the table; the clamp keeps a negative or oversized count
// from reaching outside it.
std::vector<axial_transfer_record> transfers() {
    const int count = std::clamp(vkcom.axial_transfer_count, 0,
                                 static_cast<int>(result_lists.axial_transfer_table.size()));
    return {result_lists.axial_transfer_table.begin(),
            result_lists.axial_transfer_table.begin() + count};
}

// Transfer records count storeys and grid lines from 1, the walk from 0, hence the +1 on each.
bool at_node(int storey, int y, int x, int at_storey, int at_y, int at_x) {
    return at_storey == storey + 1 && at_y == y + 1 && at_x == x + 1;
}

bool receiver_has_column(const axial_transfer_record& t) {
    const int storey = t.to_storey - 1, y = t.to_y - 1, x = t.to_x - 1;
    // The bounds must be tested before column_at, which indexes the grid without checking. A
    // record with an unset index of 0 becomes -1 and is turned away here.
    if (storey < 0 || storey >= storey_slot_count || x < 0 || y < 0 || x >= node_grid_size ||
        y >= node_grid_size)
        return false;
    return column_at(storey, x, y) != nullptr;
}

// The lines of one column's storey: its items, the forces it receives and passes on, and
// the sum P alone when it has no item.
void print_column_storey(axial_table& table, bool snow, int storey, int y, int x,
                         const column_record& column, const std::vector<axial_item>& items,
                         const std::vector<axial_transfer_record>& moved) {
    const float* loads = column.column_load_items();
    const double p = loads[snow ? column_storey_ps : column_storey_p];
    const double sum = loads[snow ? column_ns : column_n];
    const double height = storey_height(storey);
    table.start_storey(storey);
    for (const axial_item& item : items) {
        const double p0 = loads[item.slot];
        if (std::fabs(p0) < listed_load) continue;
        table.line([&](const std::string& position, const std::string& label) {
            return item_line(position, label, item, p0, height);
        }, true, p, sum);
    }
    const bool any_item = table.item_written();
    // Received forces show the sending position as their label and the amount in the P0 cell. They
    // pass item as false, so they carry no P or ΣP.
    for (const axial_transfer_record& t : moved) {
        const double force = snow ? t.bnLs : t.bnL;
        if (snow && t.bnLs == 0) continue;
        if (!at_node(storey, y, x, t.to_storey, t.to_y, t.to_x)) continue;
        const axial_item received{position_of(t.from_y - 1, t.from_x - 1) + "より", 0,
                                  item_shape::added, 0};
        table.line([&](const std::string& position, const std::string& label) {
            return item_line(position, label, received, force * t.hi, 0);
        }, false, 0, 0);
    }
    // Forces passed on name the receiver in the P cell and put the amount in the ΣP cell. They are
    // listed only when the receiving position has a live column.
    for (const axial_transfer_record& t : moved) {
        const double force = snow ? t.bnLs : t.bnL;
        if (snow && t.bnLs == 0) continue;
        if (!at_node(storey, y, x, t.from_storey, t.from_y, t.from_x) || !receiver_has_column(t))
            continue;
        const std::string receiver = position_of(t.to_y - 1, t.to_x - 1) + "へ";
        table.line([&](const std::string& position, const std::string& label) {
            return platform::format_text(
                " │%10s│%2s│              │                        │        │%-12s│ %6.3f │",
                position.c_str(), label.c_str(), receiver.c_str(), force * t.hi);
        }, false, 0, 0);
    }
    // Without an item line ΣP has not been shown yet, so it gets a line of its own. Under snow a
    // zero sum is dropped, which keeps the snow table from opening for a column without snow load.
    if (any_item || (snow && sum == 0)) return;
    table.line([&](const std::string& position, const std::string& label) {
        std::string text = empty_line(position, label);
        axial_table::fill_cell(text, sum_column, sum);
        return text;
    }, false, 0, 0);
}

void print_axial_table(bool snow, int headings) {
    axial_table table(snow, headings);
    // The long-term table is opened even if no column follows, so its headings and box still
    // appear; the snow table waits for its first line.
    if (!snow) table.begin();
    const std::vector<axial_transfer_record> moved = transfers();
    const std::vector<axial_item> snow_list = snow ? snow_items() : std::vector<axial_item>{};
    const int top = std::min(calc_storey_count(), storey_slot_count) - 1;
    // For structure kinds of 2 and above the walk stops at index 1, leaving out storey index 0.
    const int lowest = vkcom.building_shape.structure_kind < 2 ? 0 : 1;
    const int rows = std::clamp(vkcom.spnmax[1], 0, node_grid_size);
    const int columns = std::clamp(vkcom.spnmax[0], 0, node_grid_size);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            table.start_position(y, x);
            for (int storey = top; storey >= lowest; --storey) {
                const column_record* column = column_at(storey, x, y);
                if (column == nullptr) continue;
                print_column_storey(table, snow, storey, y, x, *column,
                                    snow ? snow_list : long_term_items(storey), moved);
            }
        }
    table.finish();
}

}  // namespace

int print_column_axial_long_term(int headings) {
    print_axial_table(false, headings);
    return 0;
}

int print_column_axial_snow(int headings) {
    print_axial_table(true, headings);
    return 0;
}
