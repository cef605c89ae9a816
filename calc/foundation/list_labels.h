// The list numbers of the foundation plan: at each beam the size and place of its access
// opening (kind 7), its reinforcement-list and under-opening list numbers (kind 8) or its
// shape (kind 9), and in the mat sections of a mat foundation the slab reinforcement and
// slab thickness. Written beside the bands the foundation plan has drawn.
#pragma once

#include "calc/foundation/foundation_work.h"
#include "geometry/geometry_types.h"

#include <vector>

enum foundation_list_kind { access_opening_labels = 7, list_number_labels = 8, shape_labels = 9 };

// The labels of one figure of kind 7, 8 or 9 over the current page window.
void draw_foundation_list_labels(int kind, int storey);
// Where a beam's label stands: beside the band of the beam along `direction` (0 X, 1 Y)
// that reaches `band_reach` mm past the axis on either side, at the axis' middle (paper).
struct beam_label_place {
    model_point axis_middle;
    int direction = 0;
    double band_reach = 0.0;
};

// One beam's label beside the middle of its axis (model mm relative to the window origin):
// below a beam along X, right of a beam along Y, clear of its band `band_reach` mm wide on
// either side of the axis.
void draw_beam_list_label(int kind, int number, int direction, const model_segment& axis,
                          double band_reach, const std::vector<foundation_shape_entry>& shapes);
// The slab labels of the mat sections in the window (kinds 8 and 9).
void draw_mat_section_list_labels(int kind, int storey);
