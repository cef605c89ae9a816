// Section 1.3 of the allowable-stress report: the four checklist pages of the prescriptive
// timber rules and the structural checks, box-drawn tables whose boxes show the designer's
// ticks and whose fields show the designer's notes, both kept in the project.
#pragma once

#include <string>

// The text of a checklist cell: below 1000 the tick box of that item ("■" ticked, "□" not,
// "□" for an item outside the stored marks); 1000 + k the designer's note k as typed, read
// to at most 128 bytes ("" for a note outside the stored notes).
std::string get_checklist_text(int cell);

// Appends the lines of checklist page 0-3 to the current text target: the title, then the
// framed table, every framed line 110 bytes unless a note runs longer than its field. Any
// other page writes nothing.
void print_spec_checklist_page(int page);
