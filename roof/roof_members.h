// The roof framing members of a storey - roof beams, roof struts and support lines - as the
// user places and removes them, and the view of the three tables by member kind through which
// load polygons are bound to the member that carries them.
#pragma once

#include "model/roof_model.h"

namespace roof {

// Member kinds, as a load polygon's carrier names them.
constexpr int no_member = 0;
constexpr int roof_beam_member = 1;
constexpr int roof_strut_member = 2;
constexpr int support_line_member = 3;
constexpr int transfer_member_mark = 8;  // the member chosen to carry new load polygons

// Whether k names one of the three member tables.
bool is_member_kind(int kind);
// The members of a kind in use; 0 for a kind that names no table.
int member_count(const roof_storey& slot, int kind);
int member_mark(const roof_storey& slot, int kind, int index);
void set_member_mark(roof_storey& slot, int kind, int index, int mark);
// 1 while the member lies in the roof plane being divided into load polygons.
int member_split_mark(const roof_storey& slot, int kind, int index);
void set_member_split_mark(roof_storey& slot, int kind, int index, int mark);
// Entry 0-19 of a member's list of carried load polygons (numbers from 1, 0 empty).
int member_load_id(const roof_storey& slot, int kind, int index, int entry);
void set_member_load_id(roof_storey& slot, int kind, int index, int entry, int number);
// The member as a plan segment; a strut is a segment of no length at its position.
model_segment member_segment(const roof_storey& slot, int kind, int index);
// The first empty entry of a member's list; -1 when all 20 are taken.
int first_free_load_id(const roof_storey& slot, int kind, int index);
// Every member of the kind lets go of load polygon `number` (its first entry holding it).
void unlist_load_polygon(roof_storey& slot, int kind, int number);

// The actions of the two- and one-point inputs of the current storey (`editor.input_points`):
// a support line, a roof beam split at the support lines and struts it meets after a
// question and dropped onto the roof, a roof strut (or the move of one within 3 mm). Inputs
// 3 mm or less long create nothing; a full table refuses the addition with a message.
void add_support_line();
void add_roof_beam();
void add_roof_strut();

// Remove every member of the current storey with mark 1; the load polygons they carried stay
// without carrier. Return 0.
int delete_selected_support_lines();
int delete_selected_roof_beams();
int delete_selected_roof_struts();

}  // namespace roof
