// The names of the exported drawing files: the base chosen in the save dialog, to which each
// drawing adds its own words and ".DXF", and the grid-line names put into those words.
#pragma once

#include <string>

// The chosen path without its extension: everything from the last full stop of the file
// name on is dropped; a full stop in a folder name is part of the base, so every file lands
// in the chosen folder. A name without a full stop is used whole.
std::string dxf_base_name(const std::string& chosen_path);

// A project text (a grid-line name) made fit to stand inside one file name: single-byte
// "/", "\" and control bytes become "_", and a name "." or ".." becomes "_", so that no name
// from a project can move a file out of the chosen folder. Double-byte characters are kept
// whole, whatever their second byte.
std::string file_name_component(const std::string& text);
