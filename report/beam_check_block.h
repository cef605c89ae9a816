// The section check block of one checked beam, girder or floor beam, as the report's
// chapter of beam checks, the result window's beam page and its print show it: the heading
// naming the beam's level, grid line, span and group, its loads, member and section with
// the allowable stresses, then the simple force tables or the detailed moment tables with
// the judgements; and the legend page of the block's symbols.
#pragma once

// The checked beam a block prints: the storey level of the beam list it stands in (the roof
// beams at kai - 1), the node it starts at (grid indexes from 0), its direction (0 along X,
// 1 along Y) and the index of its record among the beam check results (check number - 1).
// The result window and the report fill it from their selection.
struct checked_beam {
    int level;
    int x_index;
    int y_index;
    int direction;
    int check_index;
};

// Writes the block of the beam into the current text target, one line each; `on_paper` is
// non-zero while the report or a print drives the pages. Writes nothing when there are no
// beam check results or the check index lies outside the records counted and held. Selects
// no target, starts no page and counts no lines: the caller does.
void print_beam_check_results(const checked_beam& beam, int on_paper);

// The legend page "梁・桁・胴差断面検定　凡例": written into the main form's hidden rich
// edit, printed on the 106 x 73 grid from column 10, row 6, and followed by a new page.
void print_beam_check_legend();
