// The recent-project list VKFNAM.TXT in the start folder: project paths without extension,
// newest first, one a line. It fills the File menu's recent items, reopens the newest
// project at start and tells the roof program which project to edit.
#pragma once

#include <string>
#include <vector>

constexpr int recent_projects_read = 5;

// The first five entries of the list, each line whole; empty when there is no list.
std::vector<std::string> read_recent_projects();

// Replaces the list by the entries, each ended by CR LF; false when it could not be written.
bool write_recent_projects(const std::vector<std::string>& entries);

// Saving mode (1): the open project is named and goes to the top of the list, which is
// written. Reading mode (0): the project is unnamed and the list is only read; at program
// start its newest entry is opened instead, and dropped from the list first when its file
// cannot be opened. Either mode then fills the recent items, sets
// the caption, presets the save dialog and loads the project's roof data file. Returns 0.
int update_recent_projects(int mode);

// "Tobrin(大) ver4.22 [<project path>]".
std::string main_window_caption();
