// The explanatory diagrams of the member calculators: white line sketches on black that
// show the designer which member, supports, loads and dimensions an entry describes.
#pragma once

namespace platform {
class Canvas;
}

// Diagram types: 0-7 secondary members (the kinds in order), 8-9 ground beams, 10-11 sills,
// 12-13 footings.
constexpr int diagram_wind_beam = 7;
constexpr int diagram_simple_ground_beam = 8;
constexpr int diagram_sill_general = 10;
constexpr int diagram_strip_footing = 12;

// Fills (0, 0)-(width, height) black and draws the type's title at the top left and its
// figure about the centre (cx, cy), lengths in units of `scale`; an unknown type draws the
// background only.
void draw_calculator_diagram(int type, int cx, int cy, double scale, int width, int height,
                             platform::Canvas& canvas);
