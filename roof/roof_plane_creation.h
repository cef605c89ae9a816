// Roof planes built over an outline drawn on the current storey: a hip roof of up to four
// planes, a gable roof of two, or one plate following the outline, with the shape, ridge
// height and direction chosen in 屋根一括 and the eaves at the input height.
#pragma once

namespace roof {

// Builds the planes over `editor.input_points` (already counter-clockwise) and appends them
// to the current storey. Nothing is built when the dialog is cancelled, and nothing is
// stored, after a message, when a plane would exceed 64 vertices or the storey 300 planes.
void create_roof_planes();

}  // namespace roof
