// Page numbers of the contents entries: each chapter writer records the page it starts on,
// so that the contents page printed before the chapters can show them.
#pragma once

#include <cstdint>

constexpr int zone_contents_entry_count = 64;

// Page numbers of the contents entries of the zone part, by zone (1 and 2; row 0 unused)
// and entry.
extern int16_t zone_contents_page_numbers[3][zone_contents_entry_count];

// Contents entry i starts here. In zone 1 or 2: stores the current page number as the
// zone's entry i and returns 0. For the whole building: during the counting pass stores
// and returns the page the entry starts on (0 without page numbers); in the printing pass
// returns what the counting pass stored. An index outside the tables stores nothing and
// returns 0.
int record_contents_page(int i);
