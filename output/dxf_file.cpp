/*
 * Builds the fixed head of a DXF drawing as a list of text lines, writes it to the shared stream
 * output_ctx.dxf_file, and later ends or drops that file. open_dxf_file sets the scale, the text
 * mode, the layer names and the y base in output_ctx, which the entity writers read while drawing.
 * The head leaves the ENTITIES section open, entities are appended to it, and close_dxf_file ends
 * it. An empty drawing has to be recognised with dxf_file_empty before closing, since the closing
 * lines raise the entity count.
 */
#include "output/dxf_file.h"

#include "model/building_model.h"
#include "output/output_context.h"
#include "platform/text.h"

#include <array>
#include <utility>
#include <vector>

namespace {

using line_list = std::vector<std::string>;
// A group code line and its value line.
using group = std::pair<std::string, std::string>;

// One LTYPE table entry. The element count has to equal the size of elements, and the pattern
// length is the sum of the elements without their signs: CENTER has 1.25 + 0.25 + 0.25 + 0.25 =
// 2.0. A positive element is a dash, a negative one a gap and 0 a dot.
struct dxf_linetype {
    const char* name;
    const char* element_count;
    const char* pattern_length;
    line_list elements;
};

// Entities refer to a linetype by name, so a name used in dxf_entities.cpp has to be declared
// here. The LTYPE table in tables_lines states the count 5 as text and has to follow a change of
// this size.
const std::array<dxf_linetype, 5> linetypes = {{
    {"CONTINUOUS", "0", "0.0", {}},
    {"DOT", "2", "0.25", {"0.0", "-0.25"}},
    {"HIDDEN", "2", "0.375", {"0.25", "-0.125"}},
    {"CENTER", "4", "2.0", {"1.25", "-0.25", "0.25", "-0.25"}},
    {"PHANTOM", "6", "2.5", {"1.25", "-0.25", "0.25", "-0.25", "0.25", "-0.25"}},
}};

constexpr int declared_layer_count = 17;  // LAYER0 to LAYER16

void append(line_list& lines, std::initializer_list<group> groups) {
    for (const group& pair : groups) {
        lines.push_back(pair.first);
        lines.push_back(pair.second);
    }
}

// Leaves the HEADER section open: append_extents has to follow, as it writes the ENDSEC.
void append_header(line_list& lines, int split_text_mode) {
    append(lines, {{"  0", "SECTION"},
                   {"  2", "HEADER"},
                   {"999", split_text_mode ? "KESTRA(A)" : "KESTRA(J)"},
                   {"  9", "$INSBASE"},
                   {" 10", "0.0"},
                   {" 20", "0.0"},
                   {" 30", "0.0"}});
}

// The sheet of x by y, in hundredths for the extents.
void append_extents(line_list& lines, double x, double y) {
    auto number = [](double value) { return platform::format_text("%f", value); };
    append(lines, {{"  9", "$EXTMIN"},
                   {" 10", "0.000000"},
                   {" 20", "0.000000"},
                   {"  9", "$EXTMAX"},
                   {" 10", number(x * 100)},
                   {" 20", number(y * 100)},
                   {"  9", "$LIMMIN"},
                   {" 10", "0.000000"},
                   {" 20", "0.000000"},
                   {"  9", "$LIMMAX"},
                   {" 10", number(x)},
                   {" 20", number(y)},
                   // The version of the entities written, and the code page of the texts,
                   // so that drawing programs read the Japanese layer names and texts.
                   {"  9", "$ACADVER"},
                   {"  1", "AC1009"},
                   {"  9", "$DWGCODEPAGE"},
                   {"  3", "ANSI_932"},
                   {"  0", "ENDSEC"}});
}

line_list tables_lines() {
    line_list lines;
    append(lines, {{"  0", "SECTION"}, {"  2", "TABLES"}});
    append(lines, {{"  0", "TABLE"}, {"  2", "LTYPE"}, {" 70", "5"}});
    for (const dxf_linetype& type : linetypes) {
        append(lines, {{"  0", "LTYPE"},
                       {"  2", type.name},
                       {" 70", "64"},
                       {"  3", type.name},
                       {" 72", "65"},
                       {" 73", type.element_count},
                       {" 40", type.pattern_length}});
        for (const std::string& element : type.elements) append(lines, {{" 49", element}});
    }
    append(lines, {{"  0", "ENDTAB"}});
    append(lines, {{"  0", "TABLE"},
                   {"  2", "STYLE"},
                   {" 70", "1"},
                   {"  0", "STYLE"},
                   {"  2", "STANDARD"},
                   {" 70", "64"},
                   {" 40", "0.0"},
                   {" 41", "1.0"},
                   {" 50", "0.0"},
                   {" 71", "0"},
                   {" 42", "0.000"},
                   {"  3", "TXT"},
                   {"  4", "BIGFONT"},
                   {"  0", "ENDTAB"}});
    append(lines, {{"  0", "TABLE"}, {"  2", "LAYER"}, {" 70", "10"}});
    for (int layer = 0; layer < declared_layer_count; ++layer)
        append(lines, {{"  0", "LAYER"},
                       {"  2", platform::format_text("LAYER%d", layer)},
                       {" 70", "   64"},
                       {" 62", "    0"},
                       {"  6", "CONTINUOUS"}});
    append(lines, {{"  0", "ENDTAB"}, {"  0", "ENDSEC"}, {"  0", "SECTION"}, {"  2", "ENTITIES"}});
    return lines;
}

// A layer name of a per-storey drawing, numbered with the storey `storeys_above` the
// drawing's own (n = storey index + storey number offset + 1); the plain name without a
// storey.
std::string storey_layer(const char* plain, const char* numbered, int storey_index,
                         int storeys_above) {
    if (storey_index < 0) return plain;
    // Beams, joists and floors pass 1 for storeys_above. With storey index 0 and offset 0 the
    // columns get 0 + 1 + 0 = 1, "1階柱", and the beams 0 + 1 + 1 = 2, "2階梁".
    int n = storey_index + vkcom.zone_info.storey_number_offset + 1 + storeys_above;
    return platform::format_text(numbered, n);
}

// Names of layers 0-15 in a named-layer mode (1 general drawings, 2 floor framing plans).
std::array<std::string, dxf_layer_count> named_layers(int mode, int storey_index) {
    // The position in the list is the layer number of the dxf_layer constants (columns 5, load
    // lines or braces 15), so entries cannot be reordered on their own.
    bool framing = mode == 2;
    return {"LAYER0",
            "図面名",
            "階名称・通り名称",
            "寸法線・寸法値",
            "凡例・表",
            storey_layer("柱", "%d階柱", storey_index, 0),
            storey_layer("梁", "%d階梁", storey_index, 1),
            storey_layer("壁・ブレース", "%d階壁・ブレース", storey_index, 0),
            storey_layer("金物", "%d階金物", storey_index, 0),
            storey_layer("屋根", "%d階屋根", storey_index, 0),
            "基礎・基礎梁",
            storey_layer("根太", "%d階根太", storey_index, 1),
            storey_layer("床", "%d階床", storey_index, 1),
            framing ? "下柱" : "アンカーボルト",
            framing ? "柱×" : "数値",
            framing ? "筋交い" : "荷重線"};
}

// In a named-layer mode "LAYER1" to "LAYER15" are declared under their names.
void name_layers(line_list& lines, const std::array<std::string, dxf_layer_count>& names) {
    // The whole line is compared, so "LAYER1" does not catch "LAYER12". LAYER0 and LAYER16 keep
    // their numbered names.
    for (std::string& line : lines)
        for (int layer = 1; layer < dxf_layer_count; ++layer)
            if (line == platform::format_text("LAYER%d", layer)) {
                line = names[layer];
                break;
            }
}

}  // namespace

int open_dxf_file(const std::string& path, int landscape, int split_text_mode, int storey_index) {
    output_context& c = output_ctx;
    // Tested before any setting is touched, so a second open leaves the scale, text mode and layer
    // names of the running drawing alone.
    if (c.dxf_file.is_open()) return 1;
    c.dxf_split_text_mode = split_text_mode;
    c.BAIBAI = 1.0;
    c.A1BAI = c.dxf_layer_mode == 0 ? 0.4 : 1.0;
    if (!c.dxf_file.open(path)) return 1;

    double sheet_x = landscape ? 388.85 : 275.0;
    double sheet_y = landscape ? 275.0 : 388.85;
    line_list tables = tables_lines();
    if (c.dxf_layer_mode != 0) {
        // layer_name reads the same array for each entity, which keeps the entities on layers the
        // head declares.
        c.dxf_layer_names = named_layers(c.dxf_layer_mode, storey_index);
        name_layers(tables, c.dxf_layer_names);
    }
    line_list lines;
    append_header(lines, split_text_mode);
    append_extents(lines, sheet_x, sheet_y);
    lines.insert(lines.end(), tables.begin(), tables.end());
    // Written as plain lines and not through write_entity_start, so the 0 groups of the head do
    // not count as entities.
    for (const std::string& line : lines) c.dxf_file.write_line(line);
    // Device y runs down and DXF y up, so the writers subtract from this base: 275.0 * 100 = 27500
    // on a landscape sheet, the height given in $EXTMAX.
    c.dxf_y_base = sheet_y * 100;
    return 0;
}

int close_dxf_file() {
    output_context& c = output_ctx;
    int result = 0;
    // With no file open there is nothing to end, and the result stays 0.
    if (c.dxf_file.is_open()) {
        c.dxf_file.write_entity_start();
        c.dxf_file.write_line("ENDSEC");
        c.dxf_file.write_group_code(0);
        c.dxf_file.write_line("EOF");
        result = c.dxf_file.close() ? 0 : 1;
    }
    c.BAIBAI = 1.0;
    return result;
}

// Opening resets the count and closing does not, so the answer describes a drawing only between
// open_dxf_file and close_dxf_file.
bool dxf_file_empty() { return output_ctx.dxf_file.entity_count() == 0; }

void discard_dxf_file() {
    output_ctx.dxf_file.abandon();
    output_ctx.BAIBAI = 1.0;
}

// Uses the scale held at the time of the call: 1414.0 * 0.4 = 565.6 with a scale of 0.4.
// open_dxf_file replaces the value with the height of its own sheet.
void set_dxf_sheet_height() {
    output_ctx.dxf_y_base = 1414.0 * output_ctx.A1BAI;
}

// Entities already written stay where they are. A shift has to come after open_dxf_file, which
// sets the base afresh.
int shift_dxf_sheet(double d) {
    output_ctx.dxf_y_base -= d;
    return 0;
}
