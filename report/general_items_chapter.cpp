/*
 * Turns the project data held in the global vkcom into the text of the report's first chapter. The
 * public functions write the heading, outline, design policy and grid spans independently of one
 * another, and the helpers above them each put out one group of lines. Nothing is stored here, so
 * the result depends on vkcom and current_zone at the time of the call. Storeys are indexed from 0
 * in the data, and their printed numbers come from report_storey_number. Columns are aligned by
 * blanks counted into the format strings, a full-width character taking two.
 */
#include "report/general_items_chapter.h"

#include "model/building_model.h"
#include "output/frame_drawing.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "platform/text.h"
#include "report/report_text.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace {

// The kind constants are indexes into vkcom.kkjv, whose load names serve as finish texts.
constexpr int roof_kind = 3;
constexpr int first_outer_wall_kind = 8;  // storeys 1-3: kinds 8, 9, 10
constexpr int penthouse_outer_wall_kind = 22;
// Index of the penthouse in the attic inputs, after storeys 0 to 2.
constexpr int penthouse_slot = 3;
constexpr int comment_lines_printed = 40;
// Ten names mean nine spans to a block, the step used in write_axis_direction.
constexpr int names_per_block = 10;
// In ㎡, and itself excluded: 0.001 prints nothing, 0.002 prints as 0.002.
constexpr float least_attic_area = 0.001f;

bool has_penthouse() {
    return vkcom.penthouse_flag >= 1;
}

// Chooses between a storey number and PH in the penthouse lines. The same field is added to the
// storey count in storey_count_text, so the two agree.
bool penthouse_numbered() {
    return vkcom.penthouse_as_fourth != 0;
}

int concrete_storeys() {
    return vkcom.zone_info.storey_number_offset;
}

// "うち小屋裏考慮分加算面積   5.000 ㎡" when the storey (3: the penthouse) gets an attic area
// added, else empty.
std::string attic_text(int storey) {
    // The attic area is read for the current zone, so current_zone must be set before the outline
    // is printed.
    const float area = vkcom.ai_inputs[current_zone][storey][0][2];
    if (area <= least_attic_area) return "";
    return platform::format_text("うち小屋裏考慮分加算面積%8.3f ㎡", area);
}

// The start of a penthouse line: its number under the timber storeys' numbers, or "PH"
// one byte further left, so that what follows stays in its column.
std::string penthouse_prefix() {
    if (penthouse_numbered())
        return platform::format_text("                     %d階", penthouse_storey_number());
    return "                    PH階";
}

void write_floor_areas() {
    const floor_area_block& areas = vkcom.storey_heights.floor_areas;
    put_text_line(" 規  模 : （※床面積は壁量計算用の面積）");
    // One blank, a 17-column label and three blanks put the storey number after 21 columns. The
    // third-storey line and penthouse_prefix spell out the same 21 blanks, so a change to the
    // label width has to be made there too.
    const char* const first_two = " %17s   %d階  %8.3f ㎡    %s";
    put_text_line(platform::format_text(first_two, "       : 床 面 積", report_storey_number(0),
                                        areas.storey_area[0], attic_text(0).c_str()));
    // vkcom.kai limits which storeys are written: the second needs 2 or more, the third 3 or more.
    // The later storey lists use the same tests.
    if (vkcom.kai >= 2)
        put_text_line(platform::format_text(first_two, "", report_storey_number(1),
                                            areas.storey_area[1], attic_text(1).c_str()));
    if (vkcom.kai >= 3)
        put_text_line(platform::format_text("                     %d階  %8.3f ㎡    %s",
                                            report_storey_number(2), areas.storey_area[2],
                                            attic_text(2).c_str()));
    if (has_penthouse())
        put_text_line(penthouse_prefix() +
                      platform::format_text("  %8.3f ㎡    %s", areas.penthouse_floor_area,
                                            attic_text(penthouse_slot).c_str()));
    put_text_line(
        platform::format_text("          延 面 積        %8.3f ㎡", areas.total_floor_area));
}

std::string storey_count_text() {
    // Timber and concrete storeys are counted together, and the penthouse field is added after the
    // range test. With two timber storeys, one concrete storey and a penthouse field of 1, counted
    // is 3 and the text is "4階建て". A count of 1 reads 平屋 whatever the penthouse field holds, and a
    // count outside 1 to 7 leaves the text empty.
    const int counted = vkcom.kai + concrete_storeys();
    if (counted == 1) return "平屋";
    if (counted >= 2 && counted <= 7)
        return platform::format_text("%d階建て", counted + vkcom.penthouse_as_fourth);
    return "";
}

std::string structure_text() {
    // Concrete storeys below take precedence over structure_kind, which is consulted only when
    // there are none.
    if (concrete_storeys() > 0) return "木造＋RC造";
    switch (vkcom.building_shape.structure_kind) {
        case 1:
            return "木造";
        case 2:
            return "１階ＲＣ";
        case 3:
            return "１階Ｓ";
        default:
            return "";
    }
}

void write_storeys_and_structure() {
    put_text_line("          階    数   " + storey_count_text());
    // The penthouse stands on the timber storeys: only the concrete storeys count here.
    if (concrete_storeys() > 0)
        put_text_line(
            platform::format_text("                     地上%d階までRC造", concrete_storeys()));
    put_text_line(" 構  造 :            " + structure_text());
}

// Writes eaves and maximum height, then the storey heights, then the first floor height, all in
// metres with three decimals.
void write_heights() {
    const storey_heights_area& heights = vkcom.storey_heights;
    put_text_line(
        platform::format_text("          軒    高          %6.3f ｍ", heights.eaves_height));
    put_text_line(
        platform::format_text("          最高高さ          %6.3f ｍ", heights.maximum_height));
    // Ten blanks, an 8-column label and three blanks again make the 21 columns before the storey
    // number.
    const char* const first_two = "          %8s   %d階    %6.3f ｍ";
    put_text_line(platform::format_text(first_two, "階    高", report_storey_number(0),
                                        heights.storey_height[0]));
    if (vkcom.kai >= 2)
        put_text_line(platform::format_text(first_two, "", report_storey_number(1),
                                            heights.storey_height[1]));
    if (vkcom.kai >= 3)
        put_text_line(platform::format_text("                     %d階    %6.3f ｍ",
                                            report_storey_number(2), heights.storey_height[2]));
    if (has_penthouse())
        put_text_line(penthouse_prefix() +
                      platform::format_text("    %6.3f ｍ", heights.penthouse_storey_height));
    put_text_line(
        platform::format_text("          1階床高さ         %6.3f ｍ", heights.first_floor_height));
}

// An unknown shape gives an empty text, so the roof line still appears with its label alone.
const char* roof_shape_text(int shape) {
    switch (shape) {
        case 0:
            return "陸屋根";
        case 1:
            return "切り妻";
        case 2:
            return "寄せ棟";
        case 3:
            return "片流れ";
        default:
            return "";
    }
}

void write_roof() {
    const storey_heights_area& heights = vkcom.storey_heights;
    put_text_line(std::string("          屋根形状   ") + roof_shape_text(heights.roof_shape));
    // The pitch is printed as rise over 10, so a stored 4.0 reads " 4.0/ 10".
    put_text_line(platform::format_text("              勾配   Ｘ %4.1f/ 10   Ｙ %4.1f/ 10",
                                        heights.roof_pitch_x, heights.roof_pitch_y));
    put_text_line(platform::format_text("              軒出   Ｘ %6.3f ｍ  Ｙ %6.3f ｍ",
                                        heights.eaves_projection_x, heights.eaves_projection_y));
}

// kind must be a valid index into vkcom.kkjv; it is not checked here.
std::string finish_of(int kind) {
    return field_text(vkcom.kkjv[kind].load_name);
}

void write_finishes() {
    // The outer wall kinds run in step with the storeys: storey index 1 takes 8 + 1 = 9 and index
    // 2 takes 10. The penthouse does not continue that series but has its own kind, 22.
    put_text_line(" 仕上げ : 屋    根   " + finish_of(roof_kind));
    const char* const first_two = "          %8s   %d階 %s";
    put_text_line(platform::format_text(first_two, "外    壁", report_storey_number(0),
                                        finish_of(first_outer_wall_kind).c_str()));
    if (vkcom.kai >= 2)
        put_text_line(platform::format_text(first_two, "", report_storey_number(1),
                                            finish_of(first_outer_wall_kind + 1).c_str()));
    if (vkcom.kai >= 3)
        put_text_line(platform::format_text("                     %d階 %s", report_storey_number(2),
                                            finish_of(first_outer_wall_kind + 2).c_str()));
    if (has_penthouse())
        put_text_line(penthouse_prefix() + " " + finish_of(penthouse_outer_wall_kind));
}

void write_site_and_ground() {
    const general_items_area& general = vkcom.general_items;
    std::string site = " 建設地 : ";
    // The general area stands only when both flags are 0. With both set, the two area names follow
    // each other on one line without a separator.
    if (general.soft_ground_flag == 0 && general.heavy_snow_flag == 0) site += "一般地域";
    if (general.soft_ground_flag != 0) site += "軟弱地盤地域";
    if (general.heavy_snow_flag != 0) site += "多雪地域";
    put_text_line(site);
    put_text_line(platform::format_text(" 地  盤 : %5.1f kN/㎡", general.ground_bearing_capacity));
    put_text_line(std::string(" 地  業 : ") +
                  (vkcom.design_policy.mat_foundation_flag == 0 ? "布基礎" : "べた基礎"));
    put_text_line(platform::format_text("          根入れ %6.3f ｍ", general.embedment_depth));
}

// format must contain exactly one %s and no other conversion. The width of 32 pads short names but
// does not cut long ones.
void write_named_field(const char* format, const std::string& text) {
    put_text_line(platform::format_text(format, text.c_str()));
}

void write_project_names() {
    const general_items_area& general = vkcom.general_items;
    write_named_field("物件名称: %-32s", field_text(general.project_name));
    write_named_field("建築場所: %-32s", field_text(general.building_site));
    write_named_field("建 築 主: %-32s", field_text(general.building_owner));
    write_named_field("設 計 者: %-32s", field_text(general.designer_name));
    // The structural designer's line is dropped when the name is empty; the other names keep their
    // line even when blank.
    const std::string structural_designer = field_text(general.structural_designer_name);
    if (!structural_designer.empty()) write_named_field("構造設計者: %-32s", structural_designer);
    put_text_line(" ");
    write_named_field(" 用  途 : %-32s", field_text(vkcom.building_use));
}

// ---- design policy ----

const char* const reference_texts[] = {
    nullptr,  // switch 4: the building standard law, worded by its revision
    "           ・建築物の構造関係技術基準解説書",
    "           ・鉄筋ｺﾝｸﾘｰﾄ構造計算規準・同解説",
    "           ・鋼構造設計規準",
    "           ・建築基礎構造設計指針",
    "           ・木構造設計規準・同解説",
    "           ・３階建て木造住宅の構造設計と防火設計の手引き",
    "           ・木造の設計",
    "           ・３階建混構造住宅の構造設計の手引き",
    "           ・準耐火建築物の防火設計指針",
    "           ・木造軸組工法住宅の許容応力度設計",
};

// The heading stands only over the standards the design policy names.
void write_references() {
    const design_policy_area& policy = vkcom.design_policy;
    // The 2017 guide has a flag of its own outside reference_flags, so it has to be tested
    // separately or its line could stand without the heading.
    const bool any_named = vkcom.design_guide_2017 != 0 ||
                           std::any_of(std::begin(policy.reference_flags), std::end(policy.reference_flags),
                                       [](auto flag) { return flag != 0; });
    if (!any_named) return;
    put_text_line("        準拠した基準・参考図書");
    // Entry 0 has two wordings chosen by revised_standard_flag. Its place in reference_texts is
    // therefore a null pointer, and the loop below has to start at 1.
    if (policy.reference_flags[0] != 0)
        put_text_line(vkcom.revised_standard_flag != 0
                          ? "           ・改正基準法・同施行令・告示等"
                          : "           ・建築基準法・同施行令・告示等");
    // Flag and text are paired by index, so the order of reference_texts must follow
    // reference_flags, and a new text needs a flag at the same position.
    for (int i = 1; i < static_cast<int>(std::size(reference_texts)); ++i)
        if (policy.reference_flags[i] != 0) put_text_line(reference_texts[i]);
    if (vkcom.design_guide_2017 != 0)
        put_text_line("           ・木造軸組工法住宅の許容応力度設計（２０１７年版）");
}

// ---- grid lines ----

double span_mm(int direction, int line) {
    const building_shape_area& shape = vkcom.building_shape;
    const double* spans = direction == 0 ? shape.span_lengths_x : shape.span_lengths_y;
    return spans[line + 1] * 1000.0;
}

// The names of grid lines first to last and the spans between them.
void write_axis_block(int direction, int first, int last) {
    // The two labels take 10 and 15 columns and each value takes 9, so every span is shifted five
    // columns and stands between the names it joins.
    std::string names = "  軸 名   ";
    std::string spans = " スパン長(mm)  ";
    for (int line = first; line <= last; ++line) {
        names += platform::format_text(" %8s", grid_name(direction, line).c_str());
        // The last name of a block has no span here; if the axis goes on, that span opens the next
        // block.
        if (line < last) spans += platform::format_text(" %8.1f", span_mm(direction, line));
    }
    put_text_line(names);
    put_text_line(spans);
    put_text_line(" ");
}

void write_axis_direction(int direction) {
    put_text_line(" ");
    put_text_line(direction == 0 ? "[ Ｘ軸 ]" : "[ Ｙ軸 ]");
    put_text_line(" ");
    const int lines = vkcom.spnmax[direction];
    const int spans_per_block = names_per_block - 1;
    // Each block starts on the line that ended the one before. With 15 lines the blocks are 0 to 9
    // and 9 to 14. The test on first + 1 stops after one block when there are exactly 10 lines,
    // and writes no block for fewer than two.
    for (int first = 0; first + 1 < lines; first += spans_per_block)
        write_axis_block(direction, first, std::min(first + spans_per_block, lines - 1));
}

}  // namespace

int print_general_items_heading() {
    put_heading_line("1.  一般事項", 0);
    return 0;
}

// The order of the calls is the order on the page. The floor areas open the 規模 item, and the
// storey count and heights carry on under it with indented labels.
int print_building_outline() {
    put_heading_line("1.1   建物概要", 1);
    put_text_line(" ");
    write_project_names();
    write_floor_areas();
    write_storeys_and_structure();
    write_heights();
    write_roof();
    write_finishes();
    write_site_and_ground();
    return 0;
}

int print_design_policy() {
    put_heading_line("1.2   設計方針", 2);
    // The flag works in reverse: 0 prints the rigid-floor statement and any other value leaves it
    // out.
    if (vkcom.design_policy.rigid_floor_note_flag == 0)
        put_text_line("        床は剛な床組として設計する");
    // 1 and 2 select the two wordings, the first naming the lower limit of 1.0; any other value
    // prints no torsion statement.
    if (vkcom.torsion_correction == 1)
        put_text_line("        ねじれ補正を行なう（下限値1.0として補正）");
    else if (vkcom.torsion_correction == 2)
        put_text_line("        ねじれ補正を行なう");
    write_references();
    if (vkcom.zone_info.zone_analysis_flag != 0) put_text_line("        ゾーン解析を行なう");
    put_text_line("  ");
    // The designer's comment down to its last written line: empty lines after it would only
    // push what follows down the page.
    int lines = comment_lines_printed;
    while (lines > 0 && field_text(vkcom.design_comment[lines - 1]).empty()) --lines;
    for (int line = 0; line < lines; ++line) put_text_line(field_text(vkcom.design_comment[line]));
    return 0;
}

int print_grid_axis_spans() {
    write_axis_direction(0);
    put_text_line(" ");
    write_axis_direction(1);
    return 0;
}
