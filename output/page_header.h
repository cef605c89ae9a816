// The page header of a printed report: version, project name, date and page number on
// row 3, and the zone on row 4 while a zone is selected.
#pragma once

// Prints the header of the current page when one is pending and page numbers are on; the
// page number then advances.
void print_page_header();
