// The closing lines of the import log for a run that created nothing: what each floor's
// file held (its layers and the lines on them), how many lines lay on the layer chosen for
// each data kind, and the names in the files that the reader does not know, so that the
// designer sees why nothing came of the drawing.
#pragma once

#include "app/dxf_convert.h"

// Writes those lines through add_dxf_log_line, from the imported-line table and the run's
// contents.
void log_why_nothing_was_created(const dxf_import_request& request);
