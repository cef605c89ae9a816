// The start of the overview program: its frame with the one document, opened from the
// command line or made new.
#pragma once

#include <string>
#include <vector>

class CDizezDoc;

// InitInstance: makes the main frame around `document` and opens the document named by the
// first argument, or makes a new one, then shows the frame. False when that failed: the
// frame is freed again and the program ends.
bool create_overview_program_forms(CDizezDoc& document, const std::vector<std::string>& arguments);

// The whole life of the overview program; returns its exit code.
int start_overview_program(int argc, char** argv);
