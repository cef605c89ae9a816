// The sections (区画) of the projected areas: each band of a direction's elevation cut into
// numbered rectangles and triangles, as the projected-area tables and figure show them.
#pragma once

#include "geometry/geometry_types.h"

#include <functional>
#include <optional>
#include <vector>

constexpr int area_section_bands = 8;

// One section. Corners in elevation millimetres (x along the elevation, y the height):
// bottom-left, bottom-right, top-right, top-left; a triangle uses the first three.
struct area_section {
    short shape = 0;         // 1 rectangle, or triangle with its apex over its first corner;
                             // 2 triangle with its apex over its second corner; 11 and 12
                             // the rectangle under a sloped top whose right (11) or left
                             // (12) corner is the lower
    short vertex_count = 0;  // 3 triangle, 4 quadrilateral
    model_point corners[4];
    char number[8] = {};

    double width() const { return corners[1].x - corners[0].x; }
    double height() const { return corners[2].y - corners[0].y; }
};

// Per direction (0 X, 1 Y) the sections of each band, from the bottom band up.
struct area_section_table {
    std::vector<area_section> bands[2][area_section_bands];
};

// Area of one section and sum of a band's sections (m2), in single precision as the tables
// show them.
float section_area(const area_section& section);
float band_area(const std::vector<area_section>& sections);

// The sections of the last build of each direction.
area_section_table& projected_area_sections();

// Adds the section with corners p0 bottom-left, p1 bottom-right, p2 top-right and
// p3 top-left to the band: a rectangle, a triangle where one side has no height, or a
// rectangle with a triangle on it under a sloped top; nothing for a section without width
// or height.
void add_area_section(std::vector<area_section>& band, const model_point& p0, const model_point& p1,
                      const model_point& p2, const model_point& p3);

// The lowest and highest point of an outline on one vertical line.
struct vertical_reach {
    double bottom;
    double top;
};

// Follows the top of a band's outline from left to right, one position after the other,
// and cuts it into sections: a section runs on while the top continues straight and closes
// where the slope changes, the top or bottom steps, or the outline ends.
class section_tracer {
public:
    // The outline at any position of the part being scanned, for locating breaks.
    using outline_probe = std::function<std::optional<vertical_reach>(double)>;

    explicit section_tracer(std::vector<area_section>& band) : band_(band) {}

    // The outline at position x (nothing where x lies outside it). Positions before the last
    // one visited are skipped; the same position may come twice where two parts meet.
    void visit(double x, const std::optional<vertical_reach>& outline, const outline_probe& probe);
    // Closes the open section after the band's last position.
    void finish();

private:
    struct section_start {
        double x;
        double bottom;
        double top;
    };

    void open(double x, double bottom, double top);
    void close(double x, double top);
    double section_line_at(double x) const;
    void break_between(double x, const vertical_reach& outline, const outline_probe& probe);

    std::vector<area_section>& band_;
    std::optional<section_start> open_;
    double previous_x_ = 0;
    double previous_bottom_ = 0;
    double previous_top_ = 0;
    std::optional<double> last_visited_;
};

// Gives the sections of the direction with vertices the numbers "1", "2", ... in band order
// from the bottom and within a band in their order.
void number_area_sections(int direction);
