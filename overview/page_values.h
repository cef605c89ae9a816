// The rules by which a page's edit texts become document values and are shown again.
//
// A real or a count is the number its whole text reads as (typed_value); a text that is no
// number is not stored. An empty real stores the blank marker −99.9 (or 0
// where the report wants a zero); a count outside its range stores the blank count 157.
// Shown again, a blank is an empty edit.
#pragma once

#include "overview/overview_document.h"
#include "platform/dialog_items.h"

#include <optional>
#include <string>
#include <vector>

// A real edit: how it is shown, and what an empty edit stores.
struct real_edit_rule {
    // "%.2f" or "%.3f" for the real; "%d" or "%6d" for its truncated value.
    const char* format;
    bool shows_truncated;
    bool empty_stores_zero;
};

// The two ways most reals are shown; an empty edit stores the blank marker.
inline constexpr real_edit_rule two_decimals{"%.2f", false, false};
inline constexpr real_edit_rule three_decimals{"%.3f", false, false};

void store_real_text(overview_document& record, doc_field field, const std::string& text,
                     const real_edit_rule& rule);
std::string shown_real_text(const overview_document& record, doc_field field,
                            const real_edit_rule& rule);

// A count edit: the truncated values it stores; anything else, an empty edit included,
// stores 157. The range is never wider than the signed byte it is stored in.
struct count_edit_rule {
    int lowest;
    int highest;
};

void store_count_text(overview_document& record, doc_field field, const std::string& text,
                      const count_edit_rule& rule);
// An empty text for 157, otherwise the number.
std::string shown_count_text(const overview_document& record, doc_field field);

// A blank-line count of the reference page: 0 to 255 lines, 0 when empty or outside them.
void store_line_count_text(overview_document& record, doc_field field, int row,
                           const std::string& text);
// An empty text for 0 lines.
std::string shown_line_count_text(const overview_document& record, doc_field field, int row);

// The number at the start of a text (0 when it starts with none), in the C locale.
double leading_real(const std::string& text);

// The number typed into the edit `id` (full-width digits, point and signs as ASCII), named by
// the caption beside it; a text that is no number is refused: the user is told, and the edit
// shows `shown` again.
std::optional<double> typed_item_value(const platform::DialogItems& items, int id,
                                       const std::string& shown);

// Which control of a page holds which document field, and by which rule.
struct document_text_binding {
    int id;
    doc_field field;
};
struct check_binding {
    int id;
    doc_field field;
};
struct real_binding {
    int id;
    doc_field field;
    real_edit_rule rule;
};
struct count_binding {
    int id;
    doc_field field;
    count_edit_rule rule;
};
struct page_bindings {
    std::vector<document_text_binding> texts;  // cut to the field on a character boundary
    std::vector<check_binding> checks;  // 0 or 1
    std::vector<real_binding> reals;
    std::vector<count_binding> counts;
};

void store_bound_values(const platform::DialogItems& items, const page_bindings& bindings,
                        overview_document& record);
// Sets the controls without firing their events.
void load_bound_values(platform::DialogItems& items, const page_bindings& bindings,
                       const overview_document& record);
