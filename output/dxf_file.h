// The DXF drawing file: its fixed head (header, sheet extents, linetypes, one text style
// and 17 layers, numbered or named in Japanese) written at opening, and its end written at
// closing. While it is open every drawing primitive appends its entity.
#pragma once

#include <string>

// Opens the file at the CP932 path for a sheet on its side (`landscape` non-zero) or
// upright; in split text mode texts are written in runs of one character width. A storey
// index of 0 or more names the storey layers ("1階柱"), below 0 gives the plain names.
// Returns 0, or 1 when the file cannot be made or one is open already (that one goes on).
int open_dxf_file(const std::string& path, int landscape, int split_text_mode, int storey_index);
// Ends the entities and the file. Returns 0, or 1 when a line, the close or the
// replacement of the target failed (the target is left as it was). No file is open
// afterwards, and the scale is 1.
int close_dxf_file();
// Whether the open file has no entity yet: a drawing with nothing in it.
bool dxf_file_empty();
// Drops the open file without writing it; the target is left as it was, and the scale is 1.
void discard_dxf_file();
// The DXF y of the top of a sheet 1414 units high; run once at start-up.
void set_dxf_sheet_height();
// Moves the drawing down the sheet by d. Returns 0.
int shift_dxf_sheet(double d);
