#include "output/page_header.h"

#include "model/building_model.h"
#include "output/output_context.h"
#include "output/paged_printing.h"
#include "platform/sjis_text.h"
#include "output/version_text.h"
#include "platform/canvas.h"
#include "platform/text.h"

#include <array>
#include <cstring>
#include <ctime>

namespace {

// The header has its own grid of 106 x 73 cells and 9 pt type.
constexpr int header_columns = 106;
constexpr int header_rows = 73;
constexpr int header_font_points = 9;
// Longest project name in the header, in bytes.
constexpr int project_name_bytes = 38;
// The header line starts at column 8 of row 3; the zone's name stands on the same row after
// the longest header line (81 bytes), above the first body line rather than on it.
constexpr int header_column = 8;
constexpr int header_row = 3;
constexpr int zone_title_column = 91;

std::string bracketed_project_name() {
    char name[sizeof(vkcom.general_items.project_name) + 1] = {};
    std::memcpy(name, vkcom.general_items.project_name, sizeof(vkcom.general_items.project_name));
    cut_sjis_text(name, project_name_bytes);
    return platform::format_text("[ %s ]", name);
}

std::string local_date_time_text() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return platform::format_text("%d/%d/%d %d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                                 local.tm_mday, local.tm_hour, local.tm_min);
}

std::string header_line() {
    return platform::format_text("Tobrin%s 物件%-38s %s %4d", get_version_text(),
                                 bracketed_project_name().c_str(),
                                 output_ctx.header_date_text.c_str(), output_ctx.page_number) +
           "頁";
}

const char* zone_title(int zone) {
    if (zone == 1) return "ゾーン１";
    if (zone == 2) return "ゾーン２";
    return nullptr;
}

}  // namespace

std::function<std::string()> header_date_time_hook;

void print_page_header() {
    if (output_ctx.active_page_number_mode == 1 || output_ctx.header_pending == 0) return;
    std::array<int, 4> saved_grid = output_ctx.text_cell_grid;
    output_ctx.text_cell_grid[0] = 0;
    output_ctx.text_cell_grid[1] = 0;
    set_text_cell_size(header_columns, header_rows);
    // A header printed by a figure's first stroke leaves the figure's font as it was: its
    // height may be a cell height, which a size in points would turn into a taller text.
    platform::Canvas* canvas = output_ctx.current_canvas;
    const platform::Font saved_font = canvas ? canvas->font : platform::Font();
    if (canvas) canvas->set_font_size(header_font_points);

    if (output_ctx.new_document_flag) {
        output_ctx.header_date_text = header_date_time_hook ? header_date_time_hook() : local_date_time_text();
        output_ctx.new_document_flag = 0;
    }
    put_cell_text(header_column, header_row, header_line());
    if (const char* zone = zone_title(current_zone))
        put_cell_text(zone_title_column, header_row, zone);

    if (canvas) canvas->font = saved_font;
    output_ctx.text_cell_grid = saved_grid;
    ++output_ctx.page_number;
    output_ctx.header_pending = 0;
}
