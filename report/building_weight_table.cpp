#include "report/building_weight_table.h"

#include "calc/wall_quantity/storey_forces.h"
#include "model/building_model.h"
#include "model/storey_ranges.h"
#include "model/storey_result_fields.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "report/report_text.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr int section_contents_index = 13;
constexpr int table_contents_index = 14;
constexpr int rows_per_page = 80;
// Storeys of a concrete part below the timber ones that the zone section describes.
constexpr int concrete_storey_slots = 3;
// A wall load of no more area than this (m2) weighs nothing.
constexpr float least_wall_load_area = 0.0001f;

// Load kinds whose titles and design loads the table names.
constexpr int roof_kind = 3;
constexpr int other_1_kind = 11;  // others 1-9: kinds 11-19
constexpr int columns_use = 1;

// The wall loads 1-5 of a level.
constexpr int wall_loads = 5;
// Weight items of a level's published table.
constexpr int roof_item = 0, floor_item = 2, exterior_wall_item = 4, interior_wall_item = 5;
constexpr int other_1_item = 6, other_2_item = 8;

const char* const top_border = " ┌─┬──────────┬────┬──────────┬─────┬─────┬─────┐";
const char* const separator = " ├─┼──────────┼────┼──────────┼─────┼─────┼─────┤";
const char* const bottom_border = " └─┴──────────┴────┴──────────┴─────┴─────┴─────┘";

void line(const std::string& text) {
    put_text_line(text);
}

void table_head() {
    line(top_border);
    line(
        " │階│      項    目      │単位重量│   面積または長さ   │  Ｗ0(kN) │  Ｗi(kN) │ ΣWi(kN) │");
    line(separator);
}

int concrete_storeys() {
    return vkcom.zone_info.storey_number_offset;
}

bool heavy_snow() {
    return vkcom.general_items.heavy_snow_flag != 0;
}

// Snow percentages as the storey weights take them: long-term, seismic, and of the
// short-term combination.
double long_term_snow_percent() {
    return vkcom.general_items.long_term_snow_reduction;
}
double seismic_snow_percent() {
    return vkcom.general_items.seismic_snow_reduction;
}
double combination_snow_percent() {
    return vkcom.seismic_combination_snow_reduction;
}

// The title of load kind `kind`, or `fallback` when it has none.
std::string load_title(int kind, const std::string& fallback) {
    const std::string text = field_text(vkcom.kkjv[kind].load_name);
    return text.empty() ? fallback : text;
}

bool other_load_carries_snow(int n) {
    return vkcom.building_shape.outdoor_load_flags[n - 1] != 0;
}

// The level label: the level number above the concrete storeys, "F" for the ground floor
// of a building without them, "PH" for level 4 unless the penthouse counts as storey 4.
std::string level_label(int level) {
    if (level == 0 && concrete_storeys() == 0) return "F";
    if (level == 4 && vkcom.penthouse_as_fourth == 0) return "PH";
    return platform::format_text("%d", level + concrete_storeys());
}

bool penthouse_storey(int storey) {
    return report_storey_label(storey) == "PH";
}

// Writes the item lines of one level, the level label on the first of them.
class level_writer {
public:
    explicit level_writer(int level) : label_(level_label(level)) {}

    bool snow_pair_written() const { return snow_pair_; }

    void area(const std::string& name, float unit, float area) {
        row(platform::format_text(
            " │%2s│%-20s│   %4d │     %8.2f       │ %8.2f │          │          │", label().c_str(),
            name.c_str(), static_cast<int>(unit), area, unit * area * 0.001));
    }

    void long_term(const std::string& name, float unit, float area) {
        row(platform::format_text(
            " │%2s│%-20s│  (%4d)│                    │(%8.2f)│          │          │",
            label().c_str(), name.c_str(), static_cast<int>(unit), unit * area * 0.001));
    }

    // Us and Uc: the columns-and-beams design load with the long-term and with the
    // combination share of the snow, as the storey weights were computed with.
    void snow_pair(const std::string& name, int kind, float area) {
        const int design = static_cast<int>(vkcom.kkjv[kind].kval[columns_use]);
        const int long_term = snow_load(kind, long_term_snow_percent()) + design;
        const int combination = snow_load(kind, combination_snow_percent()) + design;
        const std::string label = this->label();
        row(platform::format_text(
            " │%2s│%-20s│  (%4d)│                    │(%8.2f)│          │          │",
            label.c_str(), name.c_str(), long_term, long_term * area * 0.001));
        line(platform::format_text(
            " │%2s│%-20s│  <%4d>│                    │<%8.2f>│          │          │",
            label.c_str(), name.c_str(), combination, combination * area * 0.001));
        snow_pair_ = true;
    }

    void wall(const std::string& name, float unit, float length, float area) {
        const float height = length != 0 ? area / length : 0.0f;
        row(platform::format_text(
            " │%2s│%-20s│   %4d │%8.2f  ×%6.2f  │ %8.2f │          │          │", label().c_str(),
            name.c_str(), static_cast<int>(unit), length, height, unit * area * 0.001));
    }

    void weight(const std::string& name, float weight) {
        row(platform::format_text(
            " │%2s│%-20s│        │                    │ %8.2f │          │          │",
            label().c_str(), name.c_str(), weight));
    }

    // The beams' additional loads: seismic, long-term and, in heavy-snow regions, of the
    // short-term combination.
    void beam(const std::string& name, const float* weights) {
        weight(name, weights[0]);
        line(
            platform::format_text(" │  │                    │        │                    "
                                  "│(%8.2f)│          │          │",
                                  weights[1]));
        if (heavy_snow())
            line(
                platform::format_text(" │  │                    │        │                    "
                                      "│<%8.2f>│          │          │",
                                      weights[2]));
    }

private:
    std::string label() {
        std::string first = label_;
        label_ = " ";
        return first;
    }

    // An item begins: on a full printed page the table goes on under a fresh head.
    static void row(const std::string& text) {
        break_table_page(rows_per_page, [] { line(bottom_border); }, table_head);
        line(text);
    }

    std::string label_;
    bool snow_pair_ = false;
};

std::string wall_name(const char* kind, int storey) {
    return platform::format_text("%s %s階", kind, report_storey_label(storey).c_str());
}

// Wall load k of the storey above (upper) or below a level.
std::string wall_load_name(int k, int storey, bool upper) {
    if (!penthouse_storey(storey))
        return platform::format_text("壁%d  %d階", k, report_storey_number(storey));
    return platform::format_text(upper ? "壁%d PH階" : "壁荷重%d PH階", k);
}

// The level's items of the storey above (entry `level`) and below (entry level - 1).
class level_items {
public:
    explicit level_items(int level) : level_(level), above_(vkcom.kcal[level]), writer_(level) {}

    bool snow_pair_written() const { return writer_.snow_pair_written(); }

    void walls_above(const char* kind, int item, float length) {
        if (item_print_flags(above_)[item] != 0)
            writer_.wall(wall_name(kind, level_), item_unit_loads(above_)[item], length,
                         item_areas(above_)[item]);
    }

    void walls_below(const char* kind, int item, float length, float roof_extra) {
        storey_result_record& below = vkcom.kcal[level_ - 1];
        if (item_print_flags(below)[item] != 0)
            writer_.wall(wall_name(kind, level_ - 1), item_unit_loads(below)[item], length,
                         item_areas(below)[item] + roof_extra);
    }

    // Wall load k of the storey above or of the storey below.
    void wall_load(int k, bool upper) {
        storey_result_record& r = upper ? above_ : vkcom.kcal[level_ - 1];
        const float area = class_wall_areas(r)[k - 1];
        if (std::fabs(area) <= least_wall_load_area) return;
        const float extra = !upper && roof_walls() ? face_areas(above_)[k] : 0.0f;
        writer_.wall(wall_load_name(k, upper ? level_ : level_ - 1, upper),
                     class_wall_unit_loads(r)[k - 1], class_wall_lengths(r)[k - 1], area + extra);
    }

    void area(const std::string& name, int item) {
        if (item_print_flags(above_)[item] != 0)
            writer_.area(name, item_unit_loads(above_)[item], item_areas(above_)[item]);
    }

    // The long-term slot of an item, or its snow pair when snow lies on it.
    void long_term(int item, int kind, bool snow) {
        if (item_print_flags(above_)[item] == 0) return;
        if (snow)
            writer_.snow_pair(blank_name, kind, item_areas(above_)[item]);
        else
            writer_.long_term(blank_name, item_unit_loads(above_)[item], item_areas(above_)[item]);
    }

    // Other load n = 3-9: its load and its long-term slot.
    void other_load(int n) {
        const int slot = 2 * (n - 3);
        const int kind = other_1_kind + n - 1;
        if (other_item_print_flags(above_)[slot] != 0)
            writer_.area(load_title(kind, platform::format_text("その他%2d", n)),
                         other_item_unit_loads(above_)[slot], other_item_areas(above_)[slot]);
        if (other_item_print_flags(above_)[slot + 1] == 0) return;
        const float area = other_item_areas(above_)[slot + 1];
        if (heavy_snow() && other_load_carries_snow(n))
            writer_.snow_pair(blank_name, kind, area);
        else
            writer_.long_term(blank_name, other_item_unit_loads(above_)[slot + 1], area);
    }

    void column_loads() {
        storey_result_record& below = vkcom.kcal[level_ - 1];
        if (column_weight_flag(below) != 0) writer_.weight("柱追加荷重", column_weight(below));
    }

    void beam_loads() {
        if (line_load_weight_flag(above_) != 0)
            writer_.beam("梁追加荷重", line_load_weight(above_));
    }

    bool roof_walls() const { return vkcom.auto_outer_wall_roof_load != 0; }
    storey_result_record& above() { return above_; }

private:
    static inline const std::string blank_name = "        ";

    int level_;
    storey_result_record& above_;
    level_writer writer_;
};

// The items of level L in the table's order; the top level has no floor and no walls of a
// storey above, the ground floor only the walls of storey 1.
bool write_level_items(int level, int top) {
    level_items items(level);
    storey_result_record& above = items.above();
    if (level < top) {
        items.walls_above("外壁", exterior_wall_item, exterior_length(above));
        items.walls_above("内壁", interior_wall_item, interior_length(above));
    }
    for (int k = 1; k <= wall_loads; ++k) items.wall_load(k, true);
    if (level == 0) return false;
    if (level < top) {
        items.area("床      ", floor_item);
        items.long_term(floor_item + 1, 0, false);
    }
    items.area("屋根    ", roof_item);
    items.long_term(roof_item + 1, roof_kind, heavy_snow());
    items.area(load_title(other_1_kind, "その他 1"), other_1_item);
    items.long_term(other_1_item + 1, other_1_kind, heavy_snow() && other_load_carries_snow(1));
    items.area(load_title(other_1_kind + 1, "その他 2"), other_2_item);
    items.long_term(other_2_item + 1, other_1_kind + 1, heavy_snow() && other_load_carries_snow(2));
    const float roof_extra = items.roof_walls() ? face_areas(above)[0] : 0.0f;
    storey_result_record& below = vkcom.kcal[level - 1];
    items.walls_below("外壁", exterior_wall_item, exterior_length(below), roof_extra);
    items.walls_below("内壁", interior_wall_item, interior_length(below), 0.0f);
    items.column_loads();
    for (int n = 3; n <= 9; ++n) items.other_load(n);
    items.beam_loads();
    for (int k = 1; k <= wall_loads; ++k) items.wall_load(k, false);
    return items.snow_pair_written();
}

void weight_sums(const std::string& format, float weight, float sum) {
    line(platform::format_text(format.c_str(), weight, sum));
}

void level_sums(int level, bool combination) {
    storey_result_record& r = vkcom.kcal[level];
    const char* const head = " │  │                    │        │                    │          │";
    weight_sums(std::string(head) + " %8.2f │ %8.2f │", weight_a(r), cumulative_weight_a(r));
    weight_sums(std::string(head) + "(%8.2f)│(%8.2f)│", weight_b(r), cumulative_weight_b(r));
    if (combination)
        weight_sums(std::string(head) + "<%8.2f>│<%8.2f>│", weight_c(r), cumulative_weight_c(r));
}

// A first storey of concrete or steel: its weight entered, or that of the storeys above.
void concrete_first_storey() {
    storey_result_record& r = vkcom.kcal[1];
    const char* const format =
        vkcom.building_shape.first_storey_weight != 0
            ? " │ 1│                    │        │                    │          │ %8.2f │ %8.2f │"
            : " │ 1│上階の合計とする    │        │                    │          │ %8.2f │ %8.2f │";
    weight_sums(format, weight_a(r), cumulative_weight_a(r));
}

void heavy_snow_note() {
    line("  多雪地域");
    line(platform::format_text(
        "       単位重量  地震用設計荷重＋積雪設計荷重×積雪地震時低減率（%4.2f）",
        seismic_snow_percent() * 0.01));
    line(platform::format_text(
        "         (  )    柱・梁設計荷重＋積雪設計荷重×積雪長期時低減率（%4.2f）",
        long_term_snow_percent() * 0.01));
    line(platform::format_text(
        "         <  >    柱・梁設計荷重＋積雪設計荷重×積雪短期組み合わせ長期低減率（%4.2f）",
        combination_snow_percent() * 0.01));
}

// The storeys of the concrete part, from the top down, their weights added on to ΣWi of
// the ground floor.
void concrete_part() {
    line(" RC階部分の建物重量");
    line(top_border);
    float total = cumulative_weight_a(vkcom.kcal[0]);
    const int storeys = std::min(concrete_storeys(), concrete_storey_slots);
    for (int k = storeys - 1; k >= 0; --k) {
        if (k != storeys - 1) line(separator);
        const float weight = vkcom.zone_info.rc_storey_data[k][1];
        total += weight;
        line(platform::format_text(
            " │%2d│                    │        │                    │          │ %8.2f │ %8.2f │",
            k + 1, weight, total));
    }
    line(bottom_border);
}

}  // namespace

int print_building_weight_table(int with_heading) {
    if (with_heading != 0) {
        put_heading_line("2.3   水平力に対する耐力壁の算定", section_contents_index);
        put_heading_line("建物重量の算定", table_contents_index);
    }
    if (heavy_snow()) heavy_snow_note();
    table_head();
    const int top = calc_storey_count();
    for (int level = top; level >= 0; --level) {
        if (level == 1 && vkcom.building_shape.structure_kind > 1) {
            concrete_first_storey();
            break;
        }
        level_sums(level, write_level_items(level, top));
        if (level != 0) line(separator);
    }
    line(bottom_border);
    if (concrete_storeys() > 0) concrete_part();
    return 0;
}
