// Numbers placed into fixed columns of a report or calculator line, under edit codes in the
// style of a FORTRAN edit descriptor.
#pragma once

// Writes x right-aligned and blank-filled into the w bytes at `out` (no terminator) under
// `code`: "F[k]w.d" fixed point with d decimals (d = 0 without "."), "I[k]w" integer; "k"
// puts a comma before every group of three integer digits. The value is truncated to its
// d decimals after a bias of 10^-(d+2); a value that does not fit, an infinity or a NaN
// fills the field with overflow marks (0xA5). Returns 1 when the field was written, -1
// (nothing written) for a malformed code: neither "F" nor "I", no width, an "F" width not
// above d + 1, w above 511 or d above 6.
int format_fixed_field(const char* code, double x, char* out);

#include <string>

// The text with x written by format_fixed_field into its blank field of `width` bytes at
// byte `column`; the text unchanged when the code is malformed or the field lies beyond it.
std::string with_fixed_field(std::string text, const char* code, int width, double x, int column);
