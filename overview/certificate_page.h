// The last page of the overview report: the certificate that the safety of the building
// has been confirmed by structural calculation, a fixed form filled from the document.
#pragma once

#include "overview/overview_document.h"

// Draws the certificate on the current report page; `line` is unused (the page has no
// lines of its own) and is returned unchanged.
int draw_certificate_page(int line, const overview_document& document);
