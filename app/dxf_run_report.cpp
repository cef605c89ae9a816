#include "app/dxf_run_report.h"

#include "platform/text.h"

#include <map>
#include <string>

namespace {

const char* const kind_captions[] = {"柱データ", "壁データ", "梁データ"};

// Lines of the floor per layer number.
std::map<int, int> lines_per_layer(int floor) {
    std::map<int, int> counts;
    for (const dxf_line_record& line : dxf_line_table)
        if (line.floor == floor) ++counts[line.layer_number];
    return counts;
}

int lines_on_layer(int layer_number) {
    int count = 0;
    for (const dxf_line_record& line : dxf_line_table)
        if (line.layer_number == layer_number) ++count;
    return count;
}

// The name of the layer of a number in the floor's layer table; empty when none.
std::string layer_name(int floor, int layer_number) {
    const std::vector<std::string>& names = dxf_run.layer_names[floor];
    const int position = layer_number - dxf_run.first_layer_number[floor];
    if (layer_number < 1 || position < 0 || position >= static_cast<int>(names.size())) return {};
    return names[static_cast<std::size_t>(position)];
}

// The layers of a floor's file, as the layer boxes of the dialog number them (one below the
// layer number), with the lines on each.
void log_floor(int floor) {
    const std::map<int, int> counts = lines_per_layer(floor);
    int lines = 0;
    for (const auto& [layer, count] : counts) lines += count;
    add_dxf_log_line(platform::format_text("===> %d階データ", floor + 1),
                     platform::format_text("線分 %d本", lines),
                     platform::format_text("レイヤ %d個", static_cast<int>(dxf_run.layer_names[floor].size())));
    for (const auto& [layer, count] : counts) {
        if (layer == 0) {
            add_dxf_log_line("　選択できるレイヤにない線分", platform::format_text("%d本", count));
            continue;
        }
        add_dxf_log_line(platform::format_text("　レイヤ%d", layer - 1), "[" + layer_name(floor, layer) + "]",
                         platform::format_text("線分 %d本", count));
    }
}

void log_kind(const dxf_import_request& request, int kind) {
    if (request.kind_mode[kind] == 0) return;
    const int lines = lines_on_layer(request.kind_layer[kind]);
    add_dxf_log_line(kind_captions[kind], platform::format_text("レイヤ%d", request.kind_layer[kind] - 1),
                     platform::format_text("線分 %d本", lines));
    if (lines > 0)
        add_dxf_log_line("　部材となる線分の組がないか、通りの交点から130mm以内にありません");
}

}  // namespace

void log_why_nothing_was_created(const dxf_import_request& request) {
    add_dxf_log_line("取込みにより作成されたデータはありません");
    bool any_floor = false;
    for (int floor = 0; floor < 3; ++floor) {
        if (request.floor_selected[floor] != 1) continue;
        any_floor = true;
        log_floor(floor);
    }
    if (!any_floor) add_dxf_log_line("　取り込む階が選択されていません");
    bool any_kind = false;
    for (int kind = dxf_columns; kind <= dxf_main_beams; ++kind) {
        any_kind = any_kind || request.kind_mode[kind] != 0;
        log_kind(request, kind);
    }
    if (!any_kind) add_dxf_log_line("　作成するデータが選択されていません");
    if (dxf_run.unknown_names.empty()) return;
    std::string names;
    for (const std::string& name : dxf_run.unknown_names) names += (names.empty() ? "" : " ") + name;
    add_dxf_log_line("未登録の名称:", names);
}
