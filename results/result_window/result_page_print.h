// Printing one page of the result window: the page's report writers and figure drawers run
// again in the layout of the printed report, the text through the default rich-text target
// onto the page grid, the figures straight onto the printer's canvas.
#pragma once

#include <string>

class TDspout;

// Prints the page of the pane named `pane_name` (the pane the popup menu was opened on)
// into the printed document already begun, for the choice on the page's selectors. A pane
// without a printed page, or a storey, level or check entry the building does not have,
// prints nothing. The walls are printed as the allowable-stress route counts them and are
// left as they were found.
void print_result_page(TDspout& window, const std::string& pane_name);
