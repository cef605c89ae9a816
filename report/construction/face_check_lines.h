// The lines of a wall face's derivation pages that check what the face is built of: the
// heading, the board and nail kinds, the nail distances and pitches grouped by equal value,
// with their verdicts.
#pragma once

#include "construction/face_build_checks.h"

#include <string>

// The line formats of one nail-distance check.
struct distance_lines {
    const char* single;        // value, comparison, t, 0.8 t, verdict
    const char* first_prefix;  // symbol
    const char* later_prefix;
    const char* group;  // label, value, comparison, t, 0.8 t, verdict
};

// Writes the end, edge and member distance lines. False when a line failed: the face's
// report ends after it.
bool write_distance_checks(const face_work_record& work, const face_build_checks& checks,
                           const distance_lines (&lines)[nail_distance_count]);

// The nail pitch lines; a failed pitch does not end the report.
void write_pitch_lines(const face_work_record& work, const face_build_checks& checks);

// The type line: board material and thickness, nail kind.
void write_type_line(const char* format, const face_work_record& work,
                     const face_build_checks& checks);

// The face heading: `format` filled with the face number, then `storey`, then
// "：symbol（text）".
void write_face_heading(int face, const char* format, const std::string& storey);
