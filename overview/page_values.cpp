/*
 * Converts between the texts of edits and the values of the document record, with a store function
 * and a shown function for each kind of number. store_bound_values and load_bound_values run these
 * pairs over the binding lists of a page. On the way in, a number passes typed_item_value first,
 * and only an accepted text reaches the store function; on the way out, a blank value becomes an
 * empty text, which stores as blank again unless the field's rule asks for zero.
 */
#include "overview/page_values.h"

#include "model/text_numbers.h"
#include "output/field_bindings.h"
#include "overview/page_layout.h"
#include "platform/c_locale.h"
#include "platform/edits.h"
#include "platform/text.h"

#include <climits>
#include <cmath>

namespace {

// The truncated value of a real when it lies within lowest..highest.
bool truncated_within(double value, int lowest, int highest, int& truncated) {
    // The fraction is dropped before the range test: for 0 to 255, both 255.9 (as 255) and -0.5
    // (as 0) are accepted. The negated test also refuses NaN, which fails every comparison.
    const double whole = std::trunc(value);
    if (!(whole >= lowest && whole <= highest)) return false;
    truncated = static_cast<int>(whole);
    return true;
}

// A real shown as a whole number; values beyond an int show at its ends.
int shown_whole(double value) {
    // Casting a double outside the range of int is undefined, so the ends are handled first.
    // Written as negations, the tests also catch NaN, which shows as INT_MIN.
    if (!(value > INT_MIN)) return INT_MIN;
    if (!(value < INT_MAX)) return INT_MAX;
    return static_cast<int>(value);
}

constexpr int max_line_count = 255;

}  // namespace

std::optional<double> typed_item_value(const platform::DialogItems& items, int id,
                                       const std::string& shown) {
    platform::Control* edit = items.item(id);
    const std::string text = items.item_text(id);
    const std::optional<double> typed = typed_value(text, edit ? caption_beside(*edit) : "");
    if (!typed && edit) {
        // Putting the old text back is not a user's change, so the edit's events are held off
        // meanwhile.
        platform::QuietChanges quiet(*edit);
        if (auto* box = dynamic_cast<platform::Edit*>(edit)) box->set_text(shown);
    }
    return typed;
}

double leading_real(const std::string& text) { return platform::c_strtod(text.c_str(), nullptr); }

void store_real_text(overview_document& record, doc_field field, const std::string& text,
                     const real_edit_rule& rule) {
    if (!text.empty())
        record.set_real(field, leading_real(text));
    else if (rule.empty_stores_zero)
        record.set_real(field, 0.0);
    else
        record.set_blank(field);
}

std::string shown_real_text(const overview_document& record, doc_field field,
                            const real_edit_rule& rule) {
    if (record.is_blank(field)) return std::string();
    const double value = record.real(field);
    // The rule's flag and format must agree, since the flag decides whether an int or a double is
    // passed: 12.7 shows as 12 under "%d" and as 12.70 under "%.2f".
    if (rule.shows_truncated) return platform::format_text(rule.format, shown_whole(value));
    return platform::format_text(rule.format, value);
}

void store_count_text(overview_document& record, doc_field field, const std::string& text,
                      const count_edit_rule& rule) {
    int count = 0;
    // For a range of 0 to 99, "12.9" stores 12, while "100" and an empty text store the blank.
    if (!text.empty() && truncated_within(leading_real(text), rule.lowest, rule.highest, count))
        record.set_integer(field, count);
    else
        record.set_blank(field);
}

std::string shown_count_text(const overview_document& record, doc_field field) {
    if (record.is_blank(field)) return std::string();
    return platform::format_text("%d", record.integer(field));
}

void store_line_count_text(overview_document& record, doc_field field, int row,
                           const std::string& text) {
    int count = 0;
    // Unlike the other counts, this one has no blank: an empty text or "300" stores 0, which
    // shown_line_count_text turns back into an empty edit.
    if (!truncated_within(leading_real(text), 0, max_line_count, count)) count = 0;
    record.set_integer(field, count, row);
}

std::string shown_line_count_text(const overview_document& record, doc_field field, int row) {
    const int count = record.integer(field, row);
    return count == 0 ? std::string() : platform::format_text("%d", count);
}

void store_bound_values(const platform::DialogItems& items, const page_bindings& bindings,
                        overview_document& record) {
    for (const document_text_binding& text : bindings.texts)
        record.set_text(text.field, items.item_text(text.id));
    for (const check_binding& check : bindings.checks)
        record.set_integer(check.field, items.button_checked(check.id) ? 1 : 0);
    // A real or a count typed as no number is not stored: the document keeps its value.
    for (const real_binding& real : bindings.reals) {
        // Taken from the record before anything is stored, so a refused text gives way to the
        // value the document still holds.
        const std::string shown = shown_real_text(record, real.field, real.rule);
        // typed_item_value only decides whether the text is accepted. The text is then read again
        // in its ASCII form, because leading_real knows no full-width digits.
        if (typed_item_value(items, real.id, shown))
            store_real_text(record, real.field, ascii_number_text(items.item_text(real.id)),
                            real.rule);
    }
    for (const count_binding& count : bindings.counts) {
        if (typed_item_value(items, count.id, shown_count_text(record, count.field)))
            store_count_text(record, count.field, ascii_number_text(items.item_text(count.id)),
                             count.rule);
    }
}

void load_bound_values(platform::DialogItems& items, const page_bindings& bindings,
                       const overview_document& record) {
    for (const document_text_binding& text : bindings.texts)
        set_item_text_quietly(items, text.id, record.text(text.field));
    for (const check_binding& check : bindings.checks)
        check_button_quietly(items, check.id, record.integer(check.field) != 0);
    // Blank reals and counts arrive here as empty texts, so a page filled from another document
    // keeps nothing of the earlier one.
    for (const real_binding& real : bindings.reals)
        set_item_text_quietly(items, real.id, shown_real_text(record, real.field, real.rule));
    for (const count_binding& count : bindings.counts)
        set_item_text_quietly(items, count.id, shown_count_text(record, count.field));
}
