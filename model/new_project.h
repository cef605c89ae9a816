// The values a new project starts from, on File New and before a project file is read.
#pragma once

// Fills the freshly cleared model with the new-project values: the node grid is cleared
// (the placement undo history went with the model reset before); the preset values are
// stored, the floor and roof make-ups and the material list are read from their list files,
// and the master tables are loaded over the built-in tables. The grid-line counts follow
// the spans.
// Returns 0.
int set_new_project_defaults();
