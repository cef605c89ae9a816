// Figures drawn into a DXF file in a test and read back.
#include "tests/support/dxf_readout.h"

#include "output/dxf_file.h"
#include "output/figure_page.h"
#include "output/output_context.h"
#include "output/page_views.h"
#include "output/page_windows.h"
#include "output/pen_font.h"
#include "output/plan_grid.h"
#include "platform/c_locale.h"
#include "tests/support/print_readback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace vk_test {

// Runs of blanks count as one separator, so no field is ever empty, and a blank line gives an
// empty list.
std::vector<std::string> fields(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string field; in >> field;) out.push_back(field);
    return out;
}

double number(const std::string& field) {
    return platform::c_strtod(field.c_str(), nullptr);
}

int count_text(const Lines& texts, const std::string& text) {
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
}

// Field 0 is the kind and field 1 the layer. Lines with fewer than two fields are left out, so a
// caller may take back() of any line found here.
Lines dxf_readout::of_kind(const std::string& kind, const std::string& layer) const {
    Lines found;
    for (const std::string& line : lines) {
        const std::vector<std::string> f = fields(line);
        if (f.size() > 1 && f[0] == kind && (layer.empty() || f[1] == layer)) found.push_back(line);
    }
    return found;
}

Lines dxf_readout::texts(const std::string& layer) const {
    Lines found;
    // Only the last field is kept, so a text written with blanks shows up as its last word.
    for (const std::string& line : of_kind("TEXT", layer)) found.push_back(fields(line).back());
    return found;
}

bool dxf_readout::has(const std::string& kind, const std::string& layer, std::vector<double> values,
                      const std::string& second) const {
    for (const std::string& line : of_kind(kind, layer)) {
        const std::vector<std::string> f = fields(line);
        if (!second.empty() && f[2] != second) continue;
        // The numbers start at field 3: to compare two values a line needs at least five fields,
        // and a shorter one cannot match.
        if (f.size() < 3 + values.size()) continue;
        bool all = true;
        for (std::size_t i = 0; i < values.size(); ++i)
            all = all && std::abs(number(f[3 + i]) - values[i]) < 1e-6;
        if (all) return true;
    }
    return false;
}

void whole_grid_window() {
    int split_x = 0, split_y = 0;
    setup_page_split(0, split_x, split_y);
    set_page_window_origin(0, 0, 0, 0, 0);
    set_page_window_start({0, 0, 0});
}

// The layer mode is set before the file is opened, and the file is closed before it is read back.
// A failed open is reported by EXPECT but does not stop the drawing.
dxf_readout drawn_in_dxf(OutputFixture& fixture, const std::function<void()>& draw,
                         int layer_mode, int storey_index) {
    set_dxf_layer_mode(layer_mode);
    const std::string path = fixture.folder.file("図.DXF");
    EXPECT_EQ(open_dxf_file(path, 1, 0, storey_index), 0);
    fit_drawing_view(0, 0, 14000, 10000, 1000, 1000, nullptr);
    draw();
    restore_drawing_view();
    close_dxf_file();
    // The mode outlives this call, so it is put back to 0, not to the value it had before; a test
    // that needs another mode must set it again.
    set_dxf_layer_mode(0);
    DxfReadback readback = read_back_dxf(path);
    EXPECT_TRUE(readback.error.empty()) << readback.error;
    return {readback.lines};
}

// A group the entity lacks makes at() throw std::out_of_range instead of passing for 0.
double DxfEntity::number(int code) const {
    return platform::c_strtod(groups.at(code).c_str(), nullptr);
}

// The fixture member is built before this body runs, so path() already has its folder. The scales
// of 1 and offsets of 0 go into the shared output_ctx.
DxfSheet::DxfSheet() {
    output_ctx.A1BAI = 1.0;
    output_ctx.BAIBAI = 1.0;
    output_ctx.page_flip_height = 0.0;
    output_ctx.dxf_y_base = 0.0;
    EXPECT_TRUE(output_ctx.dxf_file.open(path()));
}

// The file is closed first so that all its output can be read. Lines are then taken in pairs,
// group code and value: 0, LINE, 10, 5.0 gives an entity of type LINE with groups[10] = "5.0".
// Pairs before the first code 0 are dropped, and a code repeated within an entity keeps its last
// value.
std::vector<DxfEntity> DxfSheet::entities() {
    EXPECT_TRUE(output_ctx.dxf_file.close());
    std::vector<std::string> lines = file_lines(path());
    std::vector<DxfEntity> result;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        const int code = std::atoi(lines[i].c_str());
        if (code == 0)
            result.push_back({lines[i + 1], {}});
        else if (!result.empty())
            result.back().groups[code] = lines[i + 1];
    }
    return result;
}

std::vector<DxfPiece> DxfSheet::pieces() {
    std::vector<DxfPiece> result;
    for (const DxfEntity& e : entities()) {
        EXPECT_EQ(e.type, "LINE");
        // Codes 10 and 20 hold the start of the line, 11 and 21 its end.
        result.push_back({{e.number(10), e.number(20)}, {e.number(11), e.number(21)}});
    }
    return result;
}

std::string DxfSheet::path() const {
    return fixture_.folder.file("figure.dxf");
}

void expect_pieces(const std::vector<DxfPiece>& drawn, const std::vector<DxfPiece>& expected) {
    // The size check must be an ASSERT: it leaves the function before drawn[k] could be read past
    // its end.
    ASSERT_EQ(drawn.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(drawn[k].from.x, expected[k].from.x, 1e-5) << "line " << k;
        EXPECT_NEAR(drawn[k].from.y, expected[k].from.y, 1e-5) << "line " << k;
        EXPECT_NEAR(drawn[k].to.x, expected[k].to.x, 1e-5) << "line " << k;
        EXPECT_NEAR(drawn[k].to.y, expected[k].to.y, 1e-5) << "line " << k;
    }
}

dxf_readout drawn_in_unit_view(OutputFixture& fixture, const std::function<void()>& draw) {
    // The settings are made inside the callback, after the file is open and the view fitted,
    // directly before the figure is drawn. They are globals and keep these values afterwards.
    return drawn_in_dxf(fixture, [&draw] {
        whole_grid_window();
        count_grid_spans(plan_storey_count, plan_span_count_y, plan_span_count_x);
        figure_scale = 1.0f;
        figure_origin[0] = 0;
        figure_origin[1] = 0;
        figure_cell_width = 90;
        figure_cell_height = 120;
        figure_half_cell = 60;
        draw();
    });
}

bool text_top_left_at(const dxf_readout& dxf, const std::string& layer, const std::string& text,
                      double x, double top) {
    for (const std::string& line : dxf.of_kind("TEXT", layer)) {
        const std::vector<std::string> f = fields(line);
        if (f.back() != text) continue;
        // Field 2 is the text height and field 4 the insertion y: a height of 250 at y 1000
        // matches a top of 1250.
        if (std::abs(number(f[3]) - x) < 1e-6 && std::abs(number(f[4]) + number(f[2]) - top) < 1e-6)
            return true;
    }
    return false;
}

}  // namespace vk_test
