// The roof program: roof planes, roof framing and load allocation of one project.
#include "roof/roof_program_start.h"

int main(int argc, char** argv) { return roof::start_roof_program(argc, argv); }
