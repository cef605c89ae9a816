// The overview program: the calculation overview document of one project.
#include "overview/program_start.h"

int main(int argc, char** argv) { return start_overview_program(argc, argv); }
