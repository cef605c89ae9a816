// The main program: building model, placement, calculations, reports and drawings.
#include "app/program_start.h"

int main(int argc, char** argv) { return start_main_program(argc, argv); }
