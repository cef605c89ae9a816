// Reading the joint plans back.
#include "tests/drawings/joint_plan_readout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vk_test::joint_plan {

// The header's extern declarations give these const strings external linkage. They are built at
// start-up, so static initialisers in other files must not read them.
const std::string column_layer = "1階柱";
const std::string beam_layer = "2階梁";  // the beams of a floor carry the storey above
const std::string wall_layer = "1階壁・ブレース";
const std::string joint_layer = "1階金物";
const std::string legend_layer = "凡例・表";

// Relies on the through column being the one circle on the column layer. EXPECT is used because
// ASSERT cannot return from a function with a result.
plane_point origin_of(const dxf_readout& dxf) {
    const Lines circles = dxf.of_kind("CIRCLE", column_layer);
    EXPECT_EQ(circles.size(), 1u);
    // The failure is already recorded; the zero point only lets the caller run on without indexing
    // an empty list.
    if (circles.empty()) return {0, 0};
    const std::vector<std::string> f = fields(circles[0]);
    return {number(f[3]) - 2000.0, number(f[4])};
}

std::string text_of(const std::string& line) {
    std::size_t at = 0;  // "TEXT layer height x y rotation text"
    // Each search starts one past the last blank, so the sixth blank is the one before the text. A
    // line with fewer blanks gives an empty string.
    for (int blank = 0; blank < 6 && at != std::string::npos; ++blank) at = line.find(' ', at + 1);
    return at == std::string::npos ? std::string() : line.substr(at + 1);
}

bool text_at(const dxf_readout& dxf, const std::string& layer, const std::string& text, double x,
             double top) {
    for (const std::string& line : dxf.of_kind("TEXT", layer)) {
        const std::vector<std::string> f = fields(line);
        // A TEXT line holds its lower edge and height, so the top is their sum: y 100 with height
        // 90 gives 190.
        if (text_of(line) == text && std::abs(number(f[3]) - x) < 1e-6 &&
            std::abs(number(f[4]) + number(f[2]) - top) < 1e-6)
            return true;
    }
    return false;
}

bool line_between(const dxf_readout& dxf, const std::string& layer, const plane_point& o,
                  double x1, double y1, double x2, double y2) {
    return dxf.has("LINE", layer, {o.x + x1, o.y + y1, o.x + x2, o.y + y2}) ||
           dxf.has("LINE", layer, {o.x + x2, o.y + y2, o.x + x1, o.y + y1});
}

}  // namespace vk_test::joint_plan
