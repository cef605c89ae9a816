// The roof-beam load check of the editor (the hidden command B5): the end values of the roof
// beams of the storey being edited, computed by the roof-beam load routine and written on the
// plan near each beam end. The values live in memory only; nothing is saved.
#pragma once

namespace roof {

// What the check shows at end 0 (start) or 1 of roof beam `beam` of slot s: component 0, 1 or
// 2 of the reactions summed over the load kinds; 0 for any other component.
float roof_beam_end_value(int s, int beam, int end, int component);

// Labels every roof beam of slot s near each end with that end's three values, one "%.3f"
// line each, in white. Returns -1 without drawing while 屋根梁 is not ticked.
int draw_roof_beam_end_values(int s);

}  // namespace roof
