// Printing and previewing the calculation overview report of the open document: the
// pages are stored into the record, counted by one run of the composer, then each printed
// or shown page is composed by one run of its own.
#pragma once

#include <functional>
#include <string>

class CDizezDoc;
namespace platform {
class PrintPreview;
}

// 印刷: the print dialog with the pages 1 to the count (a chosen range honoured), then the
// printer. A document that could not be printed is warned about ("印刷できませんでした").
void print_overview_report(CDizezDoc& document, const std::string& title);

// 印刷ﾌﾟﾚﾋﾞｭｰ: the preview of the pages, handed to `present` to be shown (modally in the
// program).
void preview_overview_report(CDizezDoc& document, const std::string& title,
                             const std::function<void(platform::PrintPreview&)>& present);
