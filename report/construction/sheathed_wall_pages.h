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

// Works out surface-sheathed face `face` for every storey and writes its pages; a face that
// cannot be computed writes nothing. Returns 0, or -1 when the face cannot be computed.
int print_surface_face_pages(int face);

// Works out between-post face `face` for storey index `storey` and writes its pages; of the
// faces that cannot be computed, only one with an unusable governing member writes (its
// errors). Returns 0, or -1 when the face or the storey cannot be computed.
int print_between_post_face_pages(int face, int storey);
