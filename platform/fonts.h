// The font faces the system names, and the installed faces that stand in for them.
//
// The system names a gothic and a mincho face, each in a fixed-pitch and a proportional
// form. Fixed-pitch faces give every CP932 byte one half-width cell, so a double-byte
// character takes exactly two cells and byte-aligned report tables line up on screen, on
// paper and in PDF.
#pragma once

#include <string>

namespace platform {

struct FontFace {
    const char* system_name;  // CP932, as the forms and drawing code name it
    const char* family;       // the installed face drawn in its place
    bool fixed_pitch;
};

// The face for a system name or an installed face's name; a name the table does not hold
// gets the fixed-pitch gothic.
const FontFace& find_font_face(const std::string& system_name);

}  // namespace platform
