// The first pages of the calculation report: the cover with the building's title and the
// project's names, and the contents of the main report, of the wall-quantity report and of
// the zone part, each entry with the page its chapter starts on.
#pragma once

#include <string>
#include <vector>

// Draws the cover on the printer canvas in the title-page view. Returns 0.
int print_title_page();

// The cover's title by the timber storeys: "　平屋建て木造構造計算書", "　２階建て木造構造計算書",
// or the storeys counted with the concrete ones below and a penthouse used as a storey.
std::string title_page_title();

// Writes the contents of the wall-quantity report when report_kind is not 0, else of the
// main report; with omit_empty an entry whose chapter received no page is an empty line.
// Returns 0.
int print_table_of_contents(int report_kind, int omit_empty);
// Writes the contents of the zone part: the entries of zone 1, then those of zone 2 from
// line 34 on, with the zones' own page numbers. Returns 0.
int print_zone_table_of_contents(int omit_empty);

// The lines of each contents table before page numbers are put in: entries are 101 bytes,
// the title, the rule up to byte 99 and the chapter index in the last two bytes.
std::vector<std::string> main_contents_lines();
std::vector<std::string> wall_quantity_contents_lines();
std::vector<std::string> zone_contents_lines();
