#include "output/dxf_entities.h"

#include "platform/sjis_text.h"
#include "platform/text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Linetypes by line style; a style outside the table draws continuous.
const std::array<const char*, 12> dxf_linetype_names = {
    "CONTINUOUS", "CONTINUOUS", "HIDDEN",     "DOT",        "CENTER",     "PHANTOM",
    "CONTINUOUS", "CONTINUOUS", "CONTINUOUS", "CONTINUOUS", "CONTINUOUS", "CONTINUOUS"};

const char* linetype_name(int line_style) {
    if (line_style < 0 || line_style >= static_cast<int>(dxf_linetype_names.size()))
        return dxf_linetype_names[0];
    return dxf_linetype_names[line_style];
}

std::string layer_name(int numbered_layer) {
    const output_context& c = output_ctx;
    if (c.dxf_layer_mode == 0) return platform::format_text("LAYER%d", numbered_layer);
    // An entity needs a declared layer: an index off the table lands on LAYER0.
    if (c.dxf_layer_index < 0 || c.dxf_layer_index >= dxf_layer_count) return "LAYER0";
    return c.dxf_layer_names[c.dxf_layer_index];
}

void write_group(int code, const std::string& value) {
    output_ctx.dxf_file.write_group_code(code);
    output_ctx.dxf_file.write_line(value);
}

void write_group(int code, double value) {
    output_ctx.dxf_file.write_group_code(code);
    output_ctx.dxf_file.write_number(value);
}

// The entity's type and layer, the opening lines of every entity.
void begin_entity(const char* type, int numbered_layer) {
    output_ctx.dxf_file.write_entity_start();
    output_ctx.dxf_file.write_line(type);
    write_group(8, layer_name(numbered_layer));
}

void write_linetype_and_colour() {
    write_group(6, linetype_name(output_ctx.current_pen_font.line_style));
    write_group(62, "0");
}

// A group value is one line of the file: a CR or LF byte (from a name read out of a
// project file) would end it early and shift every group after it, so each becomes a blank.
// No trail byte of a double-byte character is below 0x40, so no character is touched.
std::string single_line_value(std::string text) {
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

void write_text_entity(const dxf_text_style& style, double x, double y, double angle, bool narrow,
                       const std::string& text) {
    double height = output_ctx.current_pen_font.dxf_text_height * output_ctx.A1BAI;
    begin_entity("TEXT", style.numbered_layer);
    write_group(62, platform::format_text("%d", style.colour));
    write_group(10, x);
    write_group(20, y - height);
    write_group(30, 0.0);
    write_group(40, height);
    if (narrow) write_group(41, 0.5);
    write_group(1, single_line_value(text));
    write_group(50, angle);
}

// Length of the run at `start`: only single-byte or only double-byte characters.
std::size_t run_length(const std::string& text, std::size_t start) {
    bool double_byte = is_sjis_lead_byte(text[start]) == 1;
    std::size_t step = double_byte ? 2 : 1;
    std::size_t p = start;
    while (p < text.size() && (is_sjis_lead_byte(text[p]) == 1) == double_byte) p += step;
    return std::min(p, text.size()) - start;
}

}  // namespace

void write_dxf_line(int numbered_layer, const device_position& from, const device_position& to) {
    begin_entity("LINE", numbered_layer);
    write_linetype_and_colour();
    write_group(10, dxf_x(from));
    write_group(20, dxf_y(from));
    write_group(30, 0.0);
    write_group(11, dxf_x(to));
    write_group(21, dxf_y(to));
    write_group(31, 0.0);
}

void write_dxf_circle(int numbered_layer, const device_position& corner1,
                      const device_position& corner2) {
    begin_entity("CIRCLE", numbered_layer);
    write_linetype_and_colour();
    write_group(10, (dxf_x(corner1) + dxf_x(corner2)) / 2);
    write_group(20, output_ctx.dxf_y_base -
                        (output_ctx.A1BAI * corner1.y + output_ctx.A1BAI * corner2.y) / 2);
    write_group(30, 0.0);
    write_group(40, std::fabs(dxf_x(corner1) - dxf_x(corner2)) / 2);
}

bool write_dxf_text(const dxf_text_style& style, const device_position& corner, double angle,
                    const std::string& text) {
    if (!output_ctx.dxf_split_text_mode) {
        write_text_entity(style, dxf_x(corner), dxf_y(corner), angle, false, text);
        return true;
    }
    // Every byte before a run advances it by half the text height.
    double half_height = output_ctx.current_pen_font.dxf_text_height * 0.5;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t length = run_length(text, start);
        bool double_byte = is_sjis_lead_byte(text[start]) == 1;
        double x = output_ctx.A1BAI * (corner.x + half_height * start);
        write_text_entity(style, x, dxf_y(corner), angle,
                          !double_byte || style.narrow_double_byte_runs,
                          text.substr(start, length));
        start += length;
    }
    return !text.empty();
}
