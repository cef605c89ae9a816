// The values a new project starts from, on File New and before a project file is read.
#pragma once

// Fills the freshly cleared model with the new-project values: the placement undo history
// is emptied, the node grid cleared and the header texts preset. Returns 0.
int set_new_project_defaults();
