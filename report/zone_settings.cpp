/*
 * Prints the zone settings page as fixed-width text rows, from top to bottom on the current text
 * target. The entry function writes the heading, the split direction, the boundary line and the
 * strength share, then runs the same block for zone 1 and zone 2. Each block looks up its storey
 * count and penthouse once and hands both to the height rows and the area rows, so the two lists
 * show the same storeys. The slot constants tie each printed row to its element in the zone
 * record, and the order of the calls is the order on the page.
 */
#include "report/zone_settings.h"

#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "output/contents_pages.h"
#include "output/frame_drawing.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"

#include <string>

namespace {

// Slots of a zone's wind-facing areas.
constexpr int upper_part_slots[3] = {0, 1, 2};  // storeys 1-3
constexpr int lower_part_slots[3] = {-1, 7, 8};  // storey 1 has no lower part
constexpr int penthouse_upper_slot = 4;
constexpr int roof_slot = 9;
constexpr int penthouse_lower_slot = 10;
// Heights of a zone, in the order of zone_heights after the three storey heights.
constexpr int first_floor_height_slot = 3;
constexpr int eaves_height_slot = 4;
constexpr int maximum_height_slot = 5;
constexpr int height_difference_slot = 6;
constexpr int penthouse_height_slot = 7;

void line(const std::string& text) {
    put_text_line(text);
}

// The printed number of storey `storey`, counted from 1.
int storey_number(int storey) {
    return report_storey_number(storey - 1);
}

// Decides only how the penthouse is named and counted; whether a zone has penthouse rows at all is
// a separate question, answered per zone in zone_block.
bool penthouse_numbered() {
    return vkcom.penthouse_as_fourth != 0;
}

// The name of the boundary grid line; a line outside the grid has none.
std::string boundary_name(int direction, int boundary) {
    // The boundary is counted from 1 while grid_name is given an index from 0, so 0 or a negative
    // number must be caught here.
    if (boundary < 1 || boundary > vkcom.spnmax[direction]) return "";
    return grid_name(direction, boundary - 1);
}

// A count of 3 reads 3階建て, or 4階建て when the penthouse is numbered as a storey. A count of 1 is 平屋
// either way, and a count outside 1 to 3 leaves the value blank.
std::string storey_count_text(int count) {
    if (count == 1) return "平屋";
    if (count == 2 || count == 3)
        return platform::format_text("%d階建て", count + (penthouse_numbered() ? 1 : 0));
    return "";
}

// The first index of the areas is the direction, 0 for X and 1 for Y, which matches the column
// order of the heading in zone_areas.
void area_row(const zone_record& zone, const std::string& head, int slot) {
    line(platform::format_text("%s   %6.3f ㎡     %6.3f ㎡", head.c_str(),
                               zone.zone_wind_areas[0][slot], zone.zone_wind_areas[1][slot]));
}

// The penthouse rows name it by its number when it counts as the fourth storey.
std::string penthouse_head(const char* part) {
    if (penthouse_numbered())
        return platform::format_text("                      %d階%s", storey_number(4), part);
    return platform::format_text("                     PH階%s", part);
}

void zone_heights(const zone_record& zone, int storeys, bool penthouse) {
    const float* heights = zone.zone_heights;
    line(platform::format_text("          最高高さ              %6.3f ｍ",
                               heights[maximum_height_slot]));
    line(platform::format_text("          軒    高              %6.3f ｍ",
                               heights[eaves_height_slot]));
    // The label stands only on the first storey row printed, whichever storey that is, and is
    // blanked after it.
    const char* label = "建物高さ";
    for (int storey = 3; storey >= 1; --storey) {
        // Storey 1 is exempt from the test, so its row appears whatever the count; with 2 storeys
        // the rows are those of storeys 2 and 1.
        if (storey > 1 && storeys < storey) continue;
        line(platform::format_text("          %8s   %2d階       %6.3f ｍ", label,
                                   storey_number(storey), heights[storey - 1]));
        label = "";
    }
    line(platform::format_text("                     %2d階床高さ %6.3f ｍ", storey_number(1),
                               heights[first_floor_height_slot]));
    line(platform::format_text("                     階高さ     %6.3f ｍ",
                               heights[height_difference_slot]));
    if (penthouse)
        line(platform::format_text("%s       %6.3f ｍ", penthouse_head("").c_str(),
                                   heights[penthouse_height_slot]));
}

void zone_areas(const zone_record& zone, int storeys, bool penthouse) {
    line("          風見付面積             Ｘ方向       Ｙ方向");
    area_row(zone, "                     屋    根", roof_slot);
    // The loop has to stop at storey 2: storey 1 has -1 as its lower slot, which must not reach
    // area_row as an index. Its upper part is printed separately below.
    for (int storey = 3; storey >= 2; --storey) {
        if (storeys < storey) continue;
        area_row(zone,
                 platform::format_text("                     %2d階上部", storey_number(storey)),
                 upper_part_slots[storey - 1]);
        area_row(zone,
                 platform::format_text("                     %2d階下部", storey_number(storey)),
                 lower_part_slots[storey - 1]);
    }
    area_row(zone, platform::format_text("                     %2d階上部", storey_number(1)),
             upper_part_slots[0]);
    if (penthouse) {
        area_row(zone, penthouse_head("上部"), penthouse_upper_slot);
        area_row(zone, penthouse_head("下部"), penthouse_lower_slot);
    }
}

// Zone 1 or 2 with the storeys and the penthouse the calculation gives it.
void zone_block(int zone_number, const char* title) {
    const zone_record& zone = vkcom.zone_info.zone_records[zone_number - 1];
    const int storeys = zone_storey_count(zone_number);
    const bool penthouse = zone_has_penthouse(zone_number);
    line(" ");
    line(title);
    line("          階    数   " + storey_count_text(storeys));
    zone_heights(zone, storeys, penthouse);
    zone_areas(zone, storeys, penthouse);
}

}  // namespace

int print_zone_analysis_settings() {
    zone_info_area& zones = vkcom.zone_info;
    // Reduced to 0 or 1 because it also serves as an index into the grid line counts in
    // boundary_name; any value but 0 means Y.
    const int direction = zones.zone_direction != 0 ? 1 : 0;
    put_heading_line("ゾーン解析の指定", zone_settings_contents_entry);
    line(" ");
    line(" ");
    line(platform::format_text("ゾーン分けする方向         :      %s 方向",
                               direction == 0 ? "Ｘ" : "Ｙ"));
    line(platform::format_text("ゾーンの境界通り           :      %s 通り",
                               boundary_name(direction, zones.zone_boundary_line).c_str()));
    // The added 0.01 keeps a product just under a whole number from being cut to the one below. A
    // ratio of 0.35 prints 35 : 65, and 0.355 prints the same, since the fraction is dropped; the
    // second figure is the remainder, so the two add up to 100.
    const int share = static_cast<int>(zones.zone_share_ratio * 100.0f + 0.01f);
    line(platform::format_text("境界線での耐力振り分け比率 :      %d : %d", share, 100 - share));
    zone_block(1, "ゾーン１");
    zone_block(2, "ゾーン２");
    return 0;
}
