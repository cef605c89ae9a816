// Floor drawings made in tests: column outlines and lines on numbered layers, written as
// text DXF files for the import to read.
#pragma once

#include "platform/text.h"

#include <string>
#include <vector>

namespace vk_test {

// Layers of the drawings written here: "L<k>" has layer number k + 1.
constexpr int column_layer = 5, wall_layer = 7, beam_layer = 6;

struct drawn_line {
    int floor;
    int layer;
    double x1, y1, x2, y2;
};

// Where the drawings lie in their own frame: the conversion moves them to the origin.
constexpr double offset_x = 5000, offset_y = 3000;

struct drawing {
    std::vector<drawn_line> lines;
    void line(int layer, double x1, double y1, double x2, double y2, int floor = 0) {
        lines.push_back({floor, layer, x1 + offset_x, y1 + offset_y, x2 + offset_x, y2 + offset_y});
    }
    // A column outline of the given side around (x, y).
    void square(double x, double y, double side = 105, int floor = 0, bool diagonals = false,
                int sides = 4) {
        const double h = side / 2;
        const double corners[5][2] = {{x - h, y - h}, {x + h, y - h}, {x + h, y + h}, {x - h, y + h}, {x - h, y - h}};
        for (int k = 0; k < sides; ++k)
            line(column_layer, corners[k][0], corners[k][1], corners[k + 1][0], corners[k + 1][1], floor);
        if (!diagonals) return;
        line(column_layer, x - h, y - h, x + h, y + h, floor);
        line(column_layer, x + h, y - h, x - h, y + h, floor);
    }
};

inline std::string dxf_text(const std::vector<drawn_line>& lines, int floor) {
    std::string text = "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n 70\n10\n";
    for (int k = 0; k < 10; ++k) text += "  0\nLAYER\n  2\nL" + std::to_string(k) + "\n 70\n0\n";
    text += "  0\nENDTAB\n  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n";
    for (const drawn_line& l : lines) {
        if (l.floor != floor) continue;
        text += platform::format_text("  0\nLINE\n  8\nL%d\n 10\n%.6f\n 20\n%.6f\n 11\n%.6f\n 21\n%.6f\n",
                                      l.layer, l.x1, l.y1, l.x2, l.y2);
    }
    return text + "  0\nENDSEC\n  0\nEOF\n";
}

}  // namespace vk_test
