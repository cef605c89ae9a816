// The page header of a printed report: version, project name, date and page number on
// row 3, and the zone on row 4 while a zone is selected.
#pragma once

#include <functional>
#include <string>

// The date and time the headers of a printed document show, asked once as its first header
// prints; the local time of the clock while none is installed.
extern std::function<std::string()> header_date_time_hook;

// Prints the header of the current page when one is pending and page numbers are on; the
// page number then advances.
void print_page_header();
