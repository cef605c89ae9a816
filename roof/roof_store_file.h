// The roof program's reading and writing of the project's roof data file "<project>.yne".
#pragma once

#include "model/roof_model.h"

#include <string>

namespace roof {

// The project path without extension; the roof data file is this + ".yne".
extern std::string project_name;

// Reads the roof data file into `target`: with `storey` -1 into all ten slots (each
// cleared first), with a storey s into the one slot at `target` from the file's storey s.
// Returns the number of records, 0 when there is no file or no record. A damaged file (one
// that ends before the records its counts name) shows "fread error" in the fatal-error box;
// Cancel returns -1 with the target as it was.
int read_roof_store_file(int storey, roof_storey* target);

// Writes the ten slots of `store` as the roof data file; the old file stays until the new
// one is complete. A failure shows "fwrite error" with the file in the fatal-error box,
// where OK ends the program. With Cancel a failed write is tried again, at most ten
// attempts in all; a file that cannot be created (a folder of that name, no permission) is
// not tried again. Returns whether the file was written.
bool write_roof_store_file(const roof_storey* store);

}  // namespace roof
