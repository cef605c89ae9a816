// The script of the calculation overview report "構造計算概要書": its 199 lines in print
// order, each a literal text, a line filled from the overview document, or the place of a
// table, figure or special line.
#pragma once

struct report_script_entry {
    // The line's text or template (Shift-JIS); empty for a blank line or a table.
    const char* text;
    // −1 literal line; 0-122 a line filled from the document; 300-320 a table, figure or
    // special line.
    short code;
    // The reference-page text (0-49) a reference line cites; −1 for none.
    short ref_index;
    // The column where continuation lines of a multi-line value start.
    short indent;
};

// The entries in print order, ended by an entry whose text is null.
extern const report_script_entry report_script[];
