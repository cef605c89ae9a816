// Line conventions of the derivation pages of walls, floors and roofs: the page break that
// a block takes before it starts, and names cut to their printed width.
#pragma once

#include <string>

// The body of a derivation page starts below the page header, at this line.
constexpr int derivation_first_body_line = 6;

// Begins a new printed page: a form-feed line, then the line counter at the page's first
// body line.
void start_derivation_page();
// Begins a new page when the current printed page already holds `lines` lines.
void break_derivation_page_at(int lines);
// The text cut to at most `bytes` bytes without splitting a double-byte character. Reads
// no more than bytes + 1 bytes, so a fixed field need not end in NUL.
std::string cut_name(const char* text, int bytes);
