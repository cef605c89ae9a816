// Line conventions shared by the derivation pages of the wall and floor make-ups: formatted
// report lines, blocks kept on one page, texts cut to their printed width, and the storey
// names the pages print.
#pragma once

#include "report/report_frame.h"

#include <string>

// Writes one formatted report line (numbers in the C locale).
void report_format(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The first `bytes` bytes of the text, never half a double-byte character: symbols are
// printed with 8 bytes, texts with 48. Reads no more than bytes + 1 bytes, so a fixed field
// need not end in NUL.
std::string cut_text(const char* text, int bytes);
constexpr int printed_symbol_bytes = 8;
constexpr int printed_text_bytes = 48;

// The printed name of storey index `storey`: "4階" or "PH階" for the extra storey, else the
// storey number counted above the concrete storeys below, as "2階".
std::string storey_name(int storey);

// The name of timber species number `species` (1-16) in the model's timber table, its first
// 16 bytes; empty for any other number.
std::string wood_species_name(int species);
constexpr int printed_species_bytes = 16;
