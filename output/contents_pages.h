// Page numbers of the contents entries: each chapter writer records the page it starts on,
// so that the contents page printed before the chapters can show them.
#pragma once

#include <cstdint>

constexpr int zone_contents_entry_count = 64;

// Page numbers of the contents entries of the zone part, by zone (1 and 2; row 0 unused)
// and entry; zone 1's entry zone_settings_contents_entry is the page of the zone settings.
constexpr int zone_settings_contents_entry = 0;
extern int16_t zone_contents_page_numbers[3][zone_contents_entry_count];

// Contents entry i starts on the page in progress (0 without page numbers). In zone 1 or 2:
// stores it as the zone's entry i and returns 0. For the whole building: during the counting
// pass stores and returns it; in the printing pass returns what the counting pass stored.
// An index outside the tables stores nothing and returns 0. A heading put with its contents
// entry (put_heading_line) records it as it is printed.
int record_contents_page(int i);
// Forgets the pages of the zone part's entries, before a book whose contents list them.
void clear_zone_contents_pages();
