// The construction lists in the calculation report: the boxed tables of the wall (or floor
// and roof) make-ups in use, of the faces they name and of the boards those faces name, and
// the derivation pages of the wall faces.
#pragma once

#include "construction/make_up_lists_in_use.h"

#include <vector>

// The tables of the kind: the make-ups, then, when faces and boards are listed too, the
// faces and the boards. Writes nothing when no make-up is in use.
void print_spec_list_tables(int kind, const spec_lists_in_use& lists);

// Each page under its heading "《 壁仕様リスト … 》", a between-post face once under it for
// each storey that uses its make-up. The pages begin at the first body line.
void print_wall_spec_details(const std::vector<wall_face_page>& pages);
