// Line conventions shared by the derivation pages of the wall and floor make-ups: formatted
// report lines, blocks kept on one page and texts cut to their printed width (from the
// output floor), and the storey and species names the pages print.
#pragma once

#include "output/report_line_writer.h"
#include "output/text_targets.h"

#include <string>

// The verdict of a check on the derivation pages: "ＯＫ" or "ＮＧ".
const char* verdict(bool passes);

// The printed name of storey index `storey`: "4階" or "PH階" for the extra storey, else the
// storey number counted above the concrete storeys below, as "2階".
std::string storey_name(int storey);

// The name of timber species number `species` (1-16) in the model's timber table, its first
// 16 bytes; empty for any other number.
std::string wood_species_name(int species);
constexpr int printed_species_bytes = 16;
