// The printed pages of the ground beams: the sheets of the accepted entries, two to a page
// under the chapter heading, and the input check on its own.
#include "input/calculators/calculator_prints.h"
#include "input/calculators/ground_beams.h"
#include "output/paged_printing.h"
#include "output/text_targets.h"

namespace {

constexpr int ground_beam_row_step = 38;

}  // namespace

void print_ground_beam_pages() {
    print_entry_pages({check_ground_beam_input, calc_ground_beam, out_ground_beam_line, draw_ground_beam_figure},
                      {{"3.6.4   地中梁", "", ""}, 0, ground_beam_row_step, false});
}

void print_ground_beam_input_check() {
    if (!start_calculator_print(check_ground_beam_input, false)) return;
    select_text_target(nullptr, 1);
    check_ground_beam_input(-1);
    print_text_target(10, 6);
    report_document_open = report_page_pending = 1;
}
