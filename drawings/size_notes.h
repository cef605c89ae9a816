// The sizes a floor's framing sheets and report pages state once in a note ("・特記なき梁は
// %sとする") instead of labelling every member: the group used most often on the floor and
// the section text of a group.
#pragma once

#include "geometry/geometry_types.h"

#include <string>
#include <vector>

// Kinds of most_common_member_size.
enum size_note_kind { beam_size_note = 0, column_size_note = 1 };

// The group number used most often on the floor, 0 when none. Kind 0 counts the beam group
// of the widest member of every grid edge of the whole floor (beams and walls, each once at
// its start node), kind 1 the column group of every column at a node of the floor, whatever
// part of it the figure drawn last showed; groups 1-999 count. On equal counts the lower
// group wins.
int most_common_member_size(int kind, int floor);

// The section of the first member of the floor in beam group key (beams, then walls, then
// bearing walls, each in record order) as "width×depth" in whole millimetres, truncated.
// 1 with the text written, 0 and the text untouched when no member carries the key.
int format_member_size_by_key(int key, int floor, std::string& text);

// The same section as whole millimetres: 1 with width and depth written, 0 and both
// untouched when no member carries the key.
int member_size_by_key(int key, int floor, int& width, int& depth);

// A section as the member design stores it: width and depth in cm (a log's depth 0).
struct member_section {
    float width = 0.0f;
    float depth = 0.0f;
};

// The section of group key on the floor as stored: the first member of the key in the
// beam table, then the wall table, then the bearing-wall table, a later table's member
// taking the place of an earlier one's. 1 with the section written, 0 and the section
// untouched when no member carries the key.
int member_section_by_key(int key, int floor, member_section& section);

// 1 when the first member of group key in the beam table, else the wall table, else the
// bearing-wall table has exactly that section; a table whose first member of the key
// differs, or that has none, leaves the question to the next. 0 when none matches.
int section_matches_key(int key, int floor, const member_section& section);

// A section in whole millimetres.
struct section_size {
    int width = 0;
    int depth = 0;
};

// The texts of the section label of a member of group key 1-999 whose section (as stored,
// truncated to whole millimetres) differs from the floor's default section in width or
// depth: "width×depth" for a member along X (direction 0), its width, "×" and depth for the
// stack of a member along Y. Empty for any other key or for the default section.
std::vector<std::string> section_label_texts(int key, const member_section& section,
                                             const section_size& default_size, int direction);

// The section label of a member of group key 1-999 whose section (as stored, truncated to
// whole millimetres) differs from the floor's default section in width or depth, placed at
// `middle`, the middle of the member's drawn line (page units): "width×depth" beside a member
// along X (direction 0), its width, "×" and depth stacked beside a member along Y. Nothing
// for any other key or for the default section.
void draw_section_label(int key, const member_section& section, const section_size& default_size,
                        int direction, const model_point& middle);
// The same label with its top left corner at `top_left` (page units), the stacked texts one
// text row apart, for a plan that places it clear of what else it draws at the member.
void draw_section_label_at(int key, const member_section& section, const section_size& default_size,
                           int direction, const model_point& top_left);
// The room that label takes along its member (page units): the width of the text beside a
// member along X, the height of the stack beside a member along Y; 0 when nothing is drawn.
double section_label_length(int key, const member_section& section, const section_size& default_size,
                            int direction);
