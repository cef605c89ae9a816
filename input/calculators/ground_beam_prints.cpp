// The printed pages of the ground beams: the sheets of the accepted entries, two to a page
// under the chapter heading, and the input check on its own.
#include "input/calculators/calculator_prints.h"
#include "input/calculators/ground_beams.h"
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
    start_text_at_row(first_body_line);
    check_ground_beam_input(-1);
    print_listing_sheets();
}
