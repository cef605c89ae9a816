// The lines of the printed and displayed foundation pages, written by the report output mode.
#pragma once

// One report line formatted in the C locale and written through report_line_by_mode.
void foundation_line(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same for a line that heads the lines after it (a run's or a panel's heading, a label
// over its figures, a caption), which a page break keeps with the first line it heads.
void foundation_heading(const char* format, ...) __attribute__((format(printf, 1, 2)));
// One empty report line.
void foundation_blank_line();
