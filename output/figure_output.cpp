/*
 * Keeps one shared output pointer; installing replaces it without deleting the old.
 */
#include "output/figure_output.h"

namespace {

figure_output* installed = nullptr;

}  // namespace

void install_figure_output(figure_output* output) { installed = output; }

figure_output* installed_figure_output() { return installed; }
