// The main program: building model, placement, calculations, reports and drawings.
#include "app/program_start.h"
#include "results/result_forms_start.h"

int main(int argc, char** argv) {
    register_result_forms();
    return start_main_program(argc, argv);
}
