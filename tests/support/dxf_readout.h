// Figures drawn into a DXF file in a test and read back: by an independent DXF reader (the
// lines of tests/support/dxf_readback.py) or entity by entity from the file itself.
#pragma once

#include "geometry/geometry_types.h"
#include "tests/support/output_fixture.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vk_test {

using Lines = std::vector<std::string>;

// A read-back line split at blanks; a text's own blanks are not used here.
std::vector<std::string> fields(const std::string& line);
// A number of the read-back, parsed in the C locale.
double number(const std::string& field);
int count_text(const Lines& texts, const std::string& text);

// What the DXF reader saw.
struct dxf_readout {
    Lines lines;
    // Entities of that kind ("LINE", "TEXT", "CIRCLE") on the layer (any layer for "").
    Lines of_kind(const std::string& kind, const std::string& layer = "") const;
    // Texts of the layer, their text field only.
    Lines texts(const std::string& layer) const;
    // Whether an entity of that kind and layer (any layer for "") has these numbers after
    // its layer and second field (within 1e-6); second, when given, must match that field.
    bool has(const std::string& kind, const std::string& layer, std::vector<double> values,
             const std::string& second = "") const;
};

// One window over the whole grid of the current figure set-up.
void whole_grid_window();

// Draws into a DXF file with named layers of storey 1 at scale 1 (page origin (1080, 600)
// lands at DXF (1080, 27100)) and reads it back; layer mode 2 names the layers of a framing
// sheet, a storey index below 0 gives the plain layer names.
dxf_readout drawn_in_dxf(OutputFixture& fixture, const std::function<void()>& draw,
                         int layer_mode = 1, int storey_index = 0);

// Draws into a DXF file at figure scale 1 with the paper origin at (0, 0), so that a model
// point (mm) relative to the window lands at DXF (x, 26500 + y), over one window of the
// whole counted grid with cells 90 x 120; reads it back.
dxf_readout drawn_in_unit_view(OutputFixture& fixture, const std::function<void()>& draw);
// Whether a text of the layer (any for "") has its top-left corner at the DXF point (the
// entity's insertion point lies one text height below the top), within 1e-6.
bool text_top_left_at(const dxf_readout& dxf, const std::string& layer, const std::string& text,
                      double x, double top);

// One entity of a DXF file: its type and its group values by code.
struct DxfEntity {
    std::string type;
    std::map<int, std::string> groups;
    double number(int code) const;
};

struct DxfPiece {
    plane_point from;
    plane_point to;
};

// The drawn lines are the expected ones, in order, within 1e-5.
void expect_pieces(const std::vector<DxfPiece>& drawn, const std::vector<DxfPiece>& expected);

// A DXF drawing in which page units pass unchanged: x and y as given.
class DxfSheet {
public:
    DxfSheet();

    // Closes the file and lists its entities.
    std::vector<DxfEntity> entities();
    // The entities, every one expected to be a LINE.
    std::vector<DxfPiece> pieces();

private:
    std::string path() const;
    OutputFixture fixture_;
};

}  // namespace vk_test
