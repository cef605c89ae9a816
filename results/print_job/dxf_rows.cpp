/*
 * Builds the table of drawings that the DXF export walks: framing drawings, calculation plans and
 * foundation drawings. A row holds its check box, what it loops over and the functions that name,
 * title, annotate and draw one item; helpers such as titled_plan, per_case and with_tables fill in
 * the parts that rows have in common. The table is made once, on the first call of dxf_rows, while
 * the functions in it run again for each file, so whatever depends on the model has to be read
 * inside them. Rows are written in table order, and some hooks prepare state for later rows.
 */
#include "results/print_job/dxf_rows.h"

#include "calc/foundation/foundation_lists.h"
#include "calc/foundation/foundation_queries.h"
#include "calc/wall_quantity/projected_areas.h"
#include "calc/wall_strengths.h"
#include "drawings/foundation/foundation_plan.h"
#include "drawings/foundation_sheet.h"
#include "drawings/frame_elevation.h"
#include "drawings/frame_force_plan.h"
#include "drawings/framing_sheet.h"
#include "drawings/hardware_plan.h"
#include "drawings/projected_area_figure.h"
#include "drawings/roof_plan.h"
#include "model/building_model.h"
#include "model/case_zone_selection.h"
#include "model/field_text.h"
#include "output/page_windows.h"
#include "output/pen_font.h"
#include "output/report_frame.h"
#include "output/text_targets.h"
#include "output/wall_plan.h"
#include "platform/text.h"
#include "report/anchor_bolt_tables.h"
#include "report/axial_force_plans.h"
#include "report/column_joint_tables.h"
#include "report/effective_wall_tables.h"
#include "report/floor_multiplier_plan.h"
#include "report/foundation_list_tables.h"
#include "report/load_plans.h"
#include "report/member_design/centre_tables.h"
#include "report/member_design/section_group_lists.h"
#include "report/member_design/wind_centre_tables.h"
#include "report/member_plans.h"
#include "report/projected_area_report.h"
#include "report/quarter_division_tables.h"
#include "report/wall_strength_elevation.h"
#include "results/figures/wind_area_figure.h"
#include "results/reports/report_run.h"

#include <tuple>

using platform::format_text;

namespace {

int storey_number(int level) {
    return report_storey_number(level);
}

bool is_penthouse_level(int level) {
    return plan_caption_form_of(level) == plan_caption_form::penthouse;
}

bool is_roof_level(int level) {
    return plan_caption_form_of(level) == plan_caption_form::roof;
}

// The form of a name or title by what the level's plan shows: its roof, the penthouse roof,
// or the floor of the storey above (formats taking n, none, and n, n + 1).
std::string by_plan(int level, const char* roof_form, const char* penthouse_form,
                    const char* floor_form) {
    // For storey number 2 the floor form "%d階(%d階床)" gives 2階(3階床). The penthouse form is returned
    // as it stands, without formatting, so it must hold no placeholder.
    const int n = storey_number(level);
    switch (plan_caption_form_of(level)) {
        case plan_caption_form::roof:
            return format_text(roof_form, n);
        case plan_caption_form::penthouse:
            return penthouse_form;
        case plan_caption_form::floor:
            break;
    }
    return format_text(floor_form, n, n + 1);
}

bool heavy_snow() {
    return vkcom.general_items.heavy_snow_flag != 0;
}

// 1 and 2 are the kinds that the long-term axial force rows use for the drawings without and with
// snow.
int snow_kind() {
    return heavy_snow() ? 2 : 1;
}

// A roof level with a plane, a beam or a strut to draw.
bool roof_drawn_over(int level) {
    // Roof blocks are numbered one above the level, so level 0 reads block 1. The range test comes
    // first, and a level outside the table counts as having no roof.
    const int block = level + 1;
    if (block < 0 || block >= roof_storey_count) return false;
    const roof_storey& r = vkcom.roof_model[block];
    return r.plane_count > 0 || r.beam_count > 0 || r.strut_count > 0;
}

std::string beam_material_name() {
    // The grade counts from 1 while the names count from 0, so grade 1 reads entry 0. A grade
    // outside 1 to 16 gives an empty name, which leaves the material blank in the beam note.
    const int grade = vkcom.design_timber_grade;
    if (grade < 1 || grade > 16) return "";
    return field_text(vkcom.wood_stresses.wood_kind_names[grade - 1]);
}

// Every file is named alike after the base: " D case place.DXF", the drawing's name D, the
// loading case where the drawing goes case by case, and the storey, grid line or nothing
// the file shows.
std::string file_words_of(const std::string& drawing, const std::string& case_label,
                          const std::string& place) {
    // The leading space parts these words from the base name, and an empty case or place adds
    // nothing, not even its space: 伏図 with no case and the place 1階(2階床) gives " 伏図 1階(2階床).DXF".
    std::string words = " " + drawing;
    for (const std::string* part : {&case_label, &place})
        if (!part->empty()) words += " " + *part;
    return words + ".DXF";
}

// The rows drawn below the title with notes, named and titled from the drawing's name D and
// a storey label: " D label.DXF" and "label D", with the case after D in a case loop.
dxf_row titled_plan(int box, dxf_file_loop loop, const char* drawing, std::string (*label)(int),
                    std::function<void(const dxf_item&)> draw,
                    std::vector<std::string> notes = {}) {
    // The name and the label function are captured by value, because these functions run long
    // after this call has returned. The case label is read from the item at that time, so the same
    // row serves with or without per_case. Callers that pass an empty drawing name must replace
    // file_words and title, as the floor multiplier row and the first long-term axial force row
    // do.
    dxf_row row;
    row.box = box;
    row.loop = loop;
    row.title_below = true;
    row.storey_layers = true;
    const std::string d = drawing;
    row.file_words = [d, label](const dxf_item& item) {
        return file_words_of(d, item.case_label, label(item.level));
    };
    row.title = [d, label](const dxf_item& item) {
        if (item.case_label.empty())
            return format_text("%s %s", label(item.level).c_str(), d.c_str());
        return format_text("%s %s %s", label(item.level).c_str(), d.c_str(),
                           item.case_label.c_str());
    };
    row.notes = [notes] { return notes; };
    row.draw = std::move(draw);
    return row;
}

// Repeats the row, its side tables included, for the loading cases chosen on the form; the
// functions made by titled_plan then put the case label into file name and title.
dxf_row per_case(dxf_row row) {
    row.cases = dxf_case_loop::every_case;
    return row;
}

dxf_row with_tables(dxf_row row, std::vector<dxf_side_table> tables) {
    row.tables = std::move(tables);
    return row;
}

// Writes the figure or table of `write` with the bearing walls at the strengths of the
// wall-quantity check, and puts the walls back as they were when it is written.
std::function<void(const dxf_item&)> at_wall_quantity_strengths(
    std::function<void(const dxf_item&)> write) {
    // The scope object needs its name: an unnamed temporary would be destroyed at the end of its
    // own statement, and the walls would be put back before write(item) runs.
    return [write = std::move(write)](const dxf_item& item) {
        const wall_strengths_scope wall_quantity_strengths(0);
        write(item);
    };
}

std::string numbered_storey(int level) {
    return format_text("%d階", storey_number(level));
}

const char* const axial_force_note = "　上段：Ｘ方向軸力(kN) 　下段：Ｙ方向軸力(kN)";
const char* const centre_note = "　○ = 重心    ┼ = 剛心　　　柱下の数字は柱の長期軸力(kN)";

std::vector<dxf_row> framing_rows() {
    std::vector<dxf_row> rows;
    dxf_row framing;
    framing.box = 82;
    framing.loop = dxf_file_loop::levels;
    framing.storey_layers = true;
    // Mode 2 applies to the framing plans alone. The after hook must set mode 1 again, since the
    // rows that follow rely on the mode run_dxf_export chose and do not set it themselves.
    framing.before = [] { set_dxf_layer_mode(2); };
    framing.after = [] { set_dxf_layer_mode(1); };
    framing.file_words = [](const dxf_item& item) {
        return file_words_of("伏図", "", storey_floor_label(item.level));
    };
    framing.title = [](const dxf_item& item) {
        return by_plan(item.level, "%d階 伏図 ( 屋根 )", "PH階 略伏図 (PH階屋根 )",
                       "%d階 伏図 ( %d 階床 )");
    };
    framing.draw = [](const dxf_item& item) {
        draw_structural_framing_plan(item.label_flag, item.level);
    };
    rows.push_back(framing);

    dxf_row foundation;
    // Box 82 also ticks the framing plans above, so one tick writes both sets; this one covers
    // only floors with foundation beams.
    foundation.box = 82;
    foundation.loop = dxf_file_loop::foundation_floors;
    foundation.file_words = [](const dxf_item& item) {
        return file_words_of("基礎伏図", "", format_text("%d階", item.level + 1));
    };
    foundation.title = [](const dxf_item& item) {
        return format_text("%d 階 基礎伏図", item.level + 1);
    };
    foundation.draw = [](const dxf_item& item) { draw_structural_foundation_plan(item.level); };
    rows.push_back(foundation);

    dxf_row frames;
    frames.box = 83;
    frames.loop = dxf_file_loop::frames;
    frames.file_words = [](const dxf_item& item) {
        return file_words_of("軸組図", "", item.line_file_name + "通り");
    };
    frames.title = [](const dxf_item& item) {
        return format_text(
            item.direction == 0 ? "Ｘ方向  %s 通り 軸組図" : "Ｙ方向  %s 通り 軸組図",
            item.line_name.c_str());
    };
    frames.draw = [](const dxf_item& item) {
        draw_frame_elevation(item.label_flag, item.direction, item.line);
    };
    rows.push_back(frames);

    dxf_row hardware;
    hardware.box = 84;
    hardware.loop = dxf_file_loop::levels;
    hardware.storey_layers = true;
    hardware.file_words = [](const dxf_item& item) {
        return file_words_of("金物伏図", "", storey_label(item.level));
    };
    hardware.title = [](const dxf_item& item) {
        return is_penthouse_level(item.level)
                   ? std::string("PH 階 金物伏図")
                   : format_text("%d 階 金物伏図", storey_number(item.level));
    };
    hardware.draw = [](const dxf_item& item) { draw_hardware_plan_dxf(item.level); };
    rows.push_back(hardware);

    dxf_row legend;
    legend.box = 85;
    // A text-only row gets no title, notes or side tables, because write_file skips them in that
    // branch. Its text is laid out in a block of text_width by text_height, so both are set here.
    legend.text_only = true;
    legend.text_width = 10000;
    legend.text_height = 5000;
    legend.file_words = [](const dxf_item&) { return file_words_of("金物伏図凡例", "", ""); };
    legend.draw = [](const dxf_item&) { print_column_joint_plan_legend(); };
    rows.push_back(legend);

    dxf_row members;
    members.box = 86;
    members.loop = dxf_file_loop::levels;
    members.storey_layers = true;
    members.text_only = true;
    members.text_width = 10000;
    members.text_height = 5000;
    members.file_words = [](const dxf_item& item) {
        return file_words_of("柱梁表", "", storey_label(item.level));
    };
    members.draw = [](const dxf_item& item) { print_member_list_table(item.level + 1); };
    rows.push_back(members);

    dxf_row loads;
    loads.box = 124;
    loads.loop = dxf_file_loop::levels;
    loads.storey_layers = true;
    loads.file_words = [](const dxf_item& item) {
        return file_words_of("床荷重伏図", "", storey_floor_label(item.level));
    };
    loads.title = [](const dxf_item& item) {
        return by_plan(item.level, "%d階 床荷重伏図 ( 屋根 )", "PH階 床荷重伏図 ( 屋根 )",
                       "%d階 床荷重伏図 ( %d階床 )");
    };
    // The last argument picks what draw_load_plan shows: 1 the floor loads here, 2 the column and
    // wall loads and 3 the added beam loads in the plan rows.
    loads.draw = [](const dxf_item& item) { draw_load_plan(0, item.level, 1); };
    rows.push_back(loads);

    dxf_row roofs;
    roofs.box = 125;
    roofs.loop = dxf_file_loop::levels;
    roofs.storey_layers = true;
    // Levels without roof geometry are dropped before a file is opened, so they are not reported
    // among the empty drawings either.
    roofs.applies = [](const dxf_item& item) { return roof_drawn_over(item.level); };
    roofs.file_words = [](const dxf_item& item) {
        return file_words_of("屋根伏図", "", storey_label(item.level) + "(屋根)");
    };
    roofs.title = [](const dxf_item& item) {
        return is_penthouse_level(item.level)
                   ? std::string("PH階 屋根伏図 ( 屋根 )")
                   : format_text("%d階 屋根伏図 ( 屋根 )", storey_number(item.level));
    };
    roofs.draw = [](const dxf_item& item) { draw_roof_plan(item.level, 1); };
    rows.push_back(roofs);

    dxf_row anchor_bolts;
    anchor_bolts.box = 153;
    anchor_bolts.loop = dxf_file_loop::foundation_floors;
    anchor_bolts.storey_layers = true;
    anchor_bolts.text_only = true;
    anchor_bolts.text_width = 14000;
    anchor_bolts.text_height = 10000;
    anchor_bolts.file_words = [](const dxf_item& item) {
        return file_words_of("アンカーボルトせん断算定", "", format_text("%d階", item.level + 1));
    };
    anchor_bolts.draw = [](const dxf_item& item) { check_anchor_bolt_shear(item.level); };
    rows.push_back(anchor_bolts);

    dxf_row stresses;
    stresses.box = 118;
    stresses.loop = dxf_file_loop::frames;
    // The drawer is not told the case: write_row selects it before the files of that case are
    // written, and the label only reaches the file name and title.
    stresses.cases = dxf_case_loop::stress_elevation;
    stresses.file_words = [](const dxf_item& item) {
        return file_words_of("応力図", item.case_label, item.line_file_name + "通り");
    };
    stresses.title = [](const dxf_item& item) {
        return format_text(
            item.direction == 0 ? "Ｘ方向  %s 通り%s応力図" : "Ｙ方向  %s 通り%s応力図",
            item.line_name.c_str(), item.case_label.c_str());
    };
    stresses.draw = [](const dxf_item& item) {
        draw_wall_strength_elevation(item.direction, item.line);
    };
    // Sets the split that run_dxf_export set before the first row once more, so these elevations
    // do not depend on what earlier rows left.
    stresses.before = [] { setup_page_split(0, report_window_step_x, report_window_step_y); };
    rows.push_back(stresses);
    return rows;
}

std::vector<dxf_row> plan_rows() {
    using loop = dxf_file_loop;
    std::vector<dxf_row> rows;
    rows.push_back(titled_plan(128, loop::levels, "柱追加・壁荷重伏図", storey_label,
                               [](const dxf_item& item) { draw_load_plan(0, item.level, 2); },
                               {"　数値のあるところは入力した柱追加荷重(N)", "  W : 壁荷重№"}));
    rows.push_back(titled_plan(
        129, loop::levels, "梁追加荷重伏図", storey_floor_label,
        [](const dxf_item& item) { draw_load_plan(0, item.level, 3); },
        {"　通常の数値は梁の追加等分布荷重（N/m）S:の印付きは片持ち梁の先端集中荷重(N)を示す",
         "　又、数値の前に*が付いている場合、追加荷重はその部材の断面計算にのみ考慮している"}));

    // Without the roof program's roof the simple figure stands alone, without title or table.
    dxf_row areas;
    areas.box = 130;
    areas.loop = loop::directions;
    areas.title_below = true;
    const auto area_drawing = [](const dxf_item& item) {
        return std::string(item.direction == 1 ? "Ｘ方向見付面積図" : "Ｙ方向見付面積図");
    };
    areas.file_words = [area_drawing](const dxf_item& item) {
        return file_words_of(area_drawing(item), "", "");
    };
    areas.title = [area_drawing](const dxf_item& item) {
        // An empty string is how a row suppresses its title for one item. The test runs for each
        // file, as the roof model may change between exports.
        return roof_model_present() != 0 ? area_drawing(item) : std::string();
    };
    areas.draw = [](const dxf_item& item) {
        if (roof_model_present() != 0)
            draw_projected_area_figure(1, item.direction, 0, 0);
        else
            draw_wind_area_figure(item.direction);
    };
    // The table counts directions the other way round from the item: the X wind, direction 1, is
    // passed as 0.
    areas.tables = {
        {7000, [](const dxf_item& item) { print_projected_area_table(1 - item.direction); }}};
    areas.tables_shown = [] { return roof_model_present() != 0; };
    rows.push_back(areas);

    rows.push_back(with_tables(
        per_case(titled_plan(
            145, loop::levels, "耐力壁の配置と有効壁長Ｌｄと許容耐力Ｐｉの算定", storey_label,
            [](const dxf_item& item) { draw_wall_plan_figure(0, 1, 0, item.level); })),
        {{6000,
          [](const dxf_item& item) {
              write_effective_wall_length_table_unpaged(0, item.level + 1);
          }},
         {6000, [](const dxf_item& item) {
              write_effective_wall_length_table_unpaged(1, item.level + 1);
          }}}));

    // One plan serves both centre rows, which differ in title, file name and side tables. It
    // captures nothing, so each row can keep its own copy.
    const auto centroid_plan = [](const dxf_item& item) {
        draw_column_axial_force_plan(1, snow_kind(), item.level);
    };
    dxf_row gravity = with_tables(
        titled_plan(131, loop::storeys, "重心の計算(地震時)", numbered_storey, centroid_plan,
                    {centre_note}),
        {{5000, [](const dxf_item& item) { print_gravity_centre_table_one(1, item.level + 1); }},
         {5000, [](const dxf_item& item) { print_gravity_centre_table_one(0, item.level + 1); }}});
    // This row has no case loop, so write_row does not select case 0 after it; the hook does so,
    // whatever case the plan or the tables left selected. The wind row below does the same.
    gravity.after = [] { select_analysis_case(0); };
    rows.push_back(gravity);
    dxf_row wind_centre = with_tables(
        titled_plan(132, loop::storeys, "重心の計算(風圧時)", numbered_storey, centroid_plan,
                    {centre_note}),
        {{5000, [](const dxf_item& item) { print_wind_centre_table(0, item.level + 1, 0, 0); }},
         {5000, [](const dxf_item& item) { print_wind_centre_table(1, item.level + 1, 0, 0); }}});
    wind_centre.after = [] { select_analysis_case(0); };
    rows.push_back(wind_centre);

    rows.push_back(with_tables(
        per_case(titled_plan(
            133, loop::storeys, "剛心の計算", numbered_storey,
            [](const dxf_item& item) { draw_wall_plan_figure(2, snow_kind(), 0, item.level); },
            {"　○ = 重心    ┼ = 剛心　　壁の数字は壁倍率()がある場合はその剛性低減係数"})),
        {{6000, [](const dxf_item& item) { print_rigidity_centre_table_one(1, item.level + 1); }},
         {6000,
          [](const dxf_item& item) { print_rigidity_centre_table_one(0, item.level + 1); }}}));

    rows.push_back(titled_plan(134, loop::levels, "鉛直構面の短期荷重時断面応力図",
                               storey_floor_label,
                               [](const dxf_item& item) {
                                   // Without a case loop write_row selects no case for this row,
                                   // so the draw function selects case 0 itself for every storey
                                   // instead of relying on the row before.
                                   select_analysis_case(0);
                                   draw_frame_stress_plan(item.level);
                               },
                               {"　上段:地震力(kN)   下段:風圧力(kN)"}));
    rows.push_back(titled_plan(135, loop::levels, "鉛直構面の短期荷重時断面検定比図",
                               storey_floor_label, [](const dxf_item& item) {
                                   select_analysis_case(0);
                                   draw_frame_check_ratio_plan(item.level);
                               }));

    // The sufficiency drawings show the walls at the strengths of the wall-quantity check.
    for (const auto& [box, drawing, requirement] :
         {std::tuple{146, "存在壁量と壁量充足率（地震力による）", 0},
          std::tuple{147, "存在壁量と壁量充足率（風圧力による）", 1}}) {
        // Structured bindings cannot be captured by a lambda before C++20, so the value is copied
        // into a plain int, and it is captured by value because the row outlives the loop. It
        // tells the table which check to print: 0 in the earthquake row, 1 in the wind row.
        const int r = requirement;
        // The plan and the table are wrapped separately, because write_file calls them at
        // different moments and the walls are put back after each. Wrapping only the plan would
        // print the table at the strengths in force outside the scope.
        rows.push_back(with_tables(titled_plan(box, loop::storeys, drawing, numbered_storey,
                                               at_wall_quantity_strengths([](const dxf_item& item) {
                                                   draw_wall_plan_figure(0, 0, 1, item.level);
                                               })),
                                   {{6000, at_wall_quantity_strengths([r](const dxf_item& item) {
                                         print_quarter_division_table(0, item.level + 1, r);
                                     })}}));
    }

    // The drawing name is empty because file_words and title are both replaced below; the loop,
    // layers, title position, notes and drawer given to titled_plan remain in use.
    dxf_row multipliers =
        titled_plan(136, loop::storeys, "", storey_label,
                    [](const dxf_item& item) { draw_floor_multiplier_plan(item.level); },
                    {"()内の数字は単位長さあたりの許容せん断耐力(kN/m)"});
    multipliers.file_words = [](const dxf_item& item) {
        return file_words_of("床倍率伏図", "", storey_floor_label(item.level));
    };
    multipliers.title = [](const dxf_item& item) {
        return by_plan(item.level, "%d階 床倍率伏図 ( 屋根 )", "", "%d階 床倍率伏図 ( %d階床 )");
    };
    rows.push_back(multipliers);

    // In heavy-snow areas the long-term axial forces are drawn without and with snow.
    dxf_row axial = titled_plan(137, loop::levels, "", storey_label, [](const dxf_item& item) {
        draw_column_axial_force_plan(0, 1, item.level);
    });
    // With heavy snow, box 137 writes this drawing and the one with snow, and the added (積雪無し)
    // tells their files apart.
    axial.file_words = [](const dxf_item& item) {
        return file_words_of(heavy_snow() ? "長期鉛直軸力伏図(積雪無し)" : "長期鉛直軸力伏図", "",
                             storey_label(item.level));
    };
    axial.title = [](const dxf_item& item) {
        if (heavy_snow())
            return storey_label(item.level) + " 長期鉛直軸力伏図(積雪無し) [積雪無し:G+P]";
        return storey_label(item.level) + " 長期鉛直軸力伏図";
    };
    axial.notes = [] {
        return std::vector<std::string>{heavy_snow() ? "　()内の数値は地震用荷重で積雪含む"
                                                     : "　()内の数値は地震用荷重"};
    };
    rows.push_back(axial);
    dxf_row axial_snow =
        titled_plan(137, loop::levels, "長期鉛直軸力伏図(積雪含む)", storey_label,
                    [](const dxf_item& item) { draw_column_axial_force_plan(0, 2, item.level); },
                    {"　()内の数値は地震用荷重で積雪含む"});
    // Outside heavy-snow areas this row drops out before a file is opened, and box 137 writes only
    // the row above.
    axial_snow.applies = [](const dxf_item&) { return heavy_snow(); };
    axial_snow.title = [](const dxf_item& item) {
        // The reduction is held in percent: 70 becomes 0.7, and %g prints it without trailing
        // zeros, giving G+P+0.7S.
        return format_text("%s 長期鉛直軸力伏図(積雪含む) [積雪含む:G+P+%gS]",
                           storey_label(item.level).c_str(),
                           vkcom.general_items.long_term_snow_reduction * 0.01);
    };
    rows.push_back(axial_snow);

    for (const auto& [box, drawing, kind] :
         {std::tuple{138, "水平力による軸力伏図(許容耐力)", 0},
          std::tuple{157, "水平力による軸力伏図(地震時応力)", 1},
          std::tuple{158, "水平力による軸力伏図(風圧時応力)", 2}}) {
        // Copied so that the lambda can hold it, as in the sufficiency rows. Kinds 0, 1 and 2 pick
        // the allowable strength, earthquake and wind drawings of boxes 138, 157 and 158.
        const int k = kind;
        rows.push_back(per_case(titled_plan(
            box, loop::levels, drawing, storey_label,
            [k](const dxf_item& item) { draw_horizontal_axial_force_plan(item.level, k); },
            {axial_force_note})));
    }
    rows.push_back(per_case(titled_plan(139, loop::levels, "水平力による引抜き伏図", storey_label,
                                        [](const dxf_item& item) { draw_uplift_plan(item.level); },
                                        {"　上段：Ｘ方向引抜き(kN) 　下段：Ｙ方向引抜き(kN)"})));

    rows.push_back(titled_plan(140, loop::levels, "柱断面伏図(柱グルーピング結果)",
                               storey_column_label, [](const dxf_item& item) {
                                   // The group list is printed by the draw function right after
                                   // the plan and not as a side table. Flag 1 selects the columns
                                   // in both calls; the beam row below passes 0. The list counts
                                   // storeys from 1, the plan from 0.
                                   draw_member_grouping_plan(item.level, 1);
                                   print_section_group_list(item.level + 1, 1);
                               }));
    dxf_row depths = titled_plan(141, loop::levels, "梁・桁・胴差算定伏図", beam_level_label,
                                 [](const dxf_item& item) { draw_beam_depth_plan(item.level); });
    // Replaces the notes of titled_plan with a function, because the beam width and timber grade
    // are design settings that have to be read when the file is written. The width is held in
    // centimetres: 10.5 becomes 105 mm, and a remaining fraction is cut off.
    depths.notes = [] {
        return std::vector<std::string>{format_text(
            "  梁幅：%d (mm)   材種：%s   図中の数字は算定梁せい(mm)",
            static_cast<int>(vkcom.design_beam_width * 10.0f), beam_material_name().c_str())};
    };
    rows.push_back(depths);
    rows.push_back(titled_plan(142, loop::levels, "梁・桁・胴差断面伏図(梁グルーピング)",
                               beam_group_level_label, [](const dxf_item& item) {
                                   draw_member_grouping_plan(item.level, 0);
                                   print_section_group_list(item.level + 1, 0);
                               }));
    return rows;
}

// The foundation drawings describe the lowest storey with foundation beams, one file each.
dxf_row foundation_row(int box, const char* name, int kind,
                       std::function<std::vector<std::string>()> notes) {
    // Name and title carry no storey, which keeps the files distinct only because this loop yields
    // at most one floor. The kind is passed on to draw_foundation_diagram unchanged. The notes are
    // a function so that a row can choose them by the foundation type when the file is written.
    dxf_row row;
    row.box = box;
    row.loop = dxf_file_loop::lowest_foundation_floor;
    row.title_below = true;
    row.storey_layers = true;
    const std::string title = name;
    row.file_words = [title](const dxf_item&) { return file_words_of(title, "", ""); };
    row.title = [title](const dxf_item&) { return title; };
    row.notes = std::move(notes);
    row.draw = [kind](const dxf_item& item) { draw_foundation_diagram(kind, item.level); };
    return row;
}

std::function<std::vector<std::string>()> fixed(std::vector<std::string> notes) {
    return [notes] { return notes; };
}

std::vector<dxf_row> foundation_rows() {
    std::vector<dxf_row> rows;
    dxf_row openings = foundation_row(143, "人通口", 7,
                                      fixed({"　上:開口高さ(mm)　　中:開口幅(mm)　　下:"
                                             "直交する部材との交点(下･左)からの距離(mm)"}));
    // The numbering runs in the first of the three rows of box 143, and the two rows after it
    // refer to list numbers in their notes. This row therefore has to stay ahead of them.
    // write_row has built the foundation model by the time the hook runs.
    openings.before = [] { number_foundation_lists(); };
    rows.push_back(openings);

    dxf_row rebars = foundation_row(143, "配筋リスト", 8, [] {
        std::vector<std::string> notes{"　K：基礎梁配筋ﾘｽﾄ№",
                                       "　J：人通口下配筋ﾘｽﾄ№（J：K(基礎梁配筋ﾘｽﾄを使用)）"};
        if (mat_foundation()) {
            notes.push_back("　T：底盤部分配筋（基礎梁配筋ﾘｽﾄ№）");
            notes.push_back("　矢印：配筋方向");
        }
        return notes;
    });
    rebars.tables = {{7000, [](const dxf_item&) {
                          print_foundation_rebar_list(0);
                          put_text_line("");
                          put_text_line("");
                          print_opening_rebar_list(0);
                      }}};
    rows.push_back(rebars);

    dxf_row shapes = foundation_row(143, "基礎形状", 9, [] {
        if (!mat_foundation()) return std::vector<std::string>{"　（）内：基礎形状№"};
        return std::vector<std::string>{
            "　基礎梁位置　上:地盤上の立上がり高さ(mm)　下:立上がり幅(mm)",
            "　床位置　　　底盤厚(mm)"};
    });
    shapes.tables = {{7000, [](const dxf_item&) { print_foundation_shape_list(0); }}};
    // The shape numbers are mentioned in the notes only for foundations other than mats, so the
    // list that explains them is shown under the same condition.
    shapes.tables_shown = [] { return !mat_foundation(); };
    rows.push_back(shapes);

    const auto mat_only = [](dxf_row row) {
        // Overwrites applies, which foundation_row leaves unset. The foundation type is asked when
        // the file is written, so a table built once still follows a changed model.
        row.applies = [](const dxf_item&) { return mat_foundation(); };
        return row;
    };
    // Box 144 writes six drawings for a mat foundation and three otherwise: this one, the floor
    // loads and the reactions.
    rows.push_back(foundation_row(
        144, "基礎梁負担荷重図(詳細)", 16,
        fixed({"　上段:柱軸力集計(kN)　中段：当該階床荷重等(kN)　下段:立ち上がり部重量(kN)"})));
    rows.push_back(foundation_row(
        144, "基礎梁負担荷重図(床荷重等)", 12,
        fixed({"　上段:追加等分布荷重(kN/m)　　中段:追加荷重(kN)　　下段:床荷重負担幅(m)"})));
    rows.push_back(mat_only(foundation_row(
        144, "基礎梁負担荷重図(合計)", 15,
        fixed({"　上段:基礎梁が負担する鉛直荷重(kN)　　下段:単位長さあたりの荷重(kN/m)"}))));
    // Without a mat these notes read the same as those of the total-load row, which is left out in
    // that case.
    rows.push_back(foundation_row(144, "基礎反力図", 14, [] {
        return std::vector<std::string>{
            mat_foundation()
                ? "　上段:長期基礎反力(kN)　　下段:長期接地圧(kN/㎡)"
                : "　上段:基礎梁が負担する鉛直荷重(kN)　　下段:単位長さあたりの荷重(kN/m)"};
    }));
    rows.push_back(
        mat_only(foundation_row(144, "荷重分割図", 13, fixed({"　亀甲分割した負担荷重(kN)"}))));
    rows.push_back(mat_only(foundation_row(
        144, "荷重分割図２", 18,
        fixed({"　上段:基礎梁が負担する荷重(kN)　　下段:単位長さあたりの荷重(kN/m)"}))));
    return rows;
}

}  // namespace

std::string storey_label(int level) {
    return is_penthouse_level(level) ? std::string("PH階") : numbered_storey(level);
}

std::string storey_floor_label(int level) {
    return by_plan(level, "%d階(屋根)", "PH階(屋根)", "%d階(%d階床)");
}

// Differs from storey_label only for the penthouse, which is PHR階 instead of PH階.
std::string storey_column_label(int level) {
    return is_penthouse_level(level) ? std::string("PHR階") : numbered_storey(level);
}

// Beams are named after the floor above their storey, so storey number 1 gives 2階梁, while a roof
// level has no such floor and gives 小屋梁.
std::string beam_level_label(int level) {
    if (is_penthouse_level(level)) return "PHR階梁";
    if (is_roof_level(level)) return "小屋梁";
    return format_text("%d階梁", storey_number(level) + 1);
}

// The same as beam_level_label except for the penthouse, which is PH階梁 here and PHR階梁 there.
std::string beam_group_level_label(int level) {
    if (is_penthouse_level(level)) return "PH階梁";
    if (is_roof_level(level)) return "小屋梁";
    return format_text("%d階梁", storey_number(level) + 1);
}

const std::vector<dxf_row>& dxf_rows() {
    // Initialised once, on the first call, even with several threads; the returned reference stays
    // valid until the program ends.
    static const std::vector<dxf_row> rows = [] {
        std::vector<dxf_row> all = framing_rows();
        for (auto* group : {&plan_rows, &foundation_rows}) {
            std::vector<dxf_row> more = (*group)();
            all.insert(all.end(), more.begin(), more.end());
        }
        return all;
    }();
    return rows;
}
