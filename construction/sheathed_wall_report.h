// The derivation pages of a sheathed wall face: the heading, the checks of what the face may
// be built of, and every numbered step of the calculation with its formula, the legend of its
// symbols and the computed line. The pages print the values of a result record the
// calculation filled; they change nothing in the model.
#pragma once

#include "construction/sheathed_wall.h"

// The pages of surface-sheathed face `face` (1-based), every storey's Pa at the end.
void write_surface_face_report(int face, const surface_face_result& result);

// The pages of between-post face `face` (1-based) for the storey of the result. A face whose
// governing horizontal member is unusable writes its heading and the error lines only.
void write_between_post_face_report(int face, const between_post_face_result& result);
