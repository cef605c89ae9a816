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
// One beam's label beside the middle of its axis (model mm relative to the window origin)
// along `direction` (0 X, 1 Y): below a beam along X, right of one along Y, clear of its band.
void draw_beam_list_label(int kind, int number, int direction, const model_segment& axis,
                          const std::vector<foundation_shape_entry>& shapes);
// The slab labels of the mat sections in the window (kinds 8 and 9).
void draw_mat_section_list_labels(int kind, int storey);
