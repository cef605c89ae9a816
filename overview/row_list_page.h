// A page of row lists: each list under its title and its column headings (in the list's
// fixed-pitch face, so that the headings stand over the bar-separated columns), with its
// buttons 編集, 追加 and 削除 beside it.
#pragma once

#include "overview/page_layout.h"
#include "overview/row_lists.h"
#include "platform/dialog_items.h"

#include <string>
#include <vector>

class CDizezDoc;

// A heading over `span` bar-separated columns of the line; "\n" breaks it into lines.
struct heading_cell {
    int span;
    const char* text;
};
using heading_row = std::vector<heading_cell>;

struct row_list_section {
    const char* title;  // above the headings; nullptr for none
    const char* side_label;  // left of the list (the material's name); nullptr for none
    std::vector<heading_row> headings;
    const row_list_description& list;
    int list_height;
};

// The heading rows as text lines, each cell centred over the columns it spans.
std::vector<std::string> heading_lines(const row_list_description& list, const std::vector<heading_row>& rows);

class row_list_page : public platform::DialogPage {
public:
    row_list_page(platform::Control* parent, const std::string& name, CDizezDoc& document,
                  const char* page_title, const std::vector<row_list_section>& sections);

    // Fills every list from the document (the document-to-pages copy).
    void load(const overview_document& record) { lists_.refill(record); }

    platform::ListBox& list_box(int id) const;

private:
    page_controls controls_;
    row_list_set lists_;
};
