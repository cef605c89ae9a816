#include "output/contents_pages.h"

#include "model/building_model.h"
#include "output/output_context.h"

#include <cstring>

int16_t zone_contents_page_numbers[3][zone_contents_entry_count];

namespace {

// Entries of `chapter_first_page` in the overall results.
constexpr int chapter_entry_count = 54;

bool within(int i, int count) {
    return i >= 0 && i < count;
}

// The number of the page in progress: the page counter, less one once the page's header has
// been printed (which advanced it); 0 without page numbers.
int page_in_progress() {
    if (output_ctx.active_page_number_mode == 1) return 0;
    return output_ctx.page_number - (output_ctx.header_pending == 0 ? 1 : 0);
}

}  // namespace

int record_contents_page(int i) {
    int zone = output_ctx.output_zone;
    if (zone == 1 || zone == 2) {
        if (within(i, zone_contents_entry_count))
            zone_contents_page_numbers[zone][i] = static_cast<int16_t>(page_in_progress());
        return 0;
    }
    if (!within(i, chapter_entry_count)) return 0;
    int16_t* first_page = vkcom.overall_results.chapter_first_page();
    if (!output_ctx.counting_pass[0]) return first_page[i];
    first_page[i] = static_cast<int16_t>(page_in_progress());
    return first_page[i];
}

void clear_zone_contents_pages() {
    std::memset(zone_contents_page_numbers, 0, sizeof zone_contents_page_numbers);
}
