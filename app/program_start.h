// The start of the main program: its forms, created once in their fixed order.
#pragma once

// Creates the main program's forms, the main window first, and gives the output layer the
// forms it writes to. The main window's creation opens the newest recent project.
void create_main_program_forms();

// Registers the hooks through which the lower floors reach the main program's folders (the
// model reset's clearing of the calculation state and of the undo ring, the calculation's
// step that shows its shape values in the text input, the master forms' view of the text
// input's capacity tables, the calculators' print dialog). The program calls
// it before anything else; so does every test process, to run as the program does.
void register_main_program_hooks();

// The whole life of the main program; returns its exit code.
int start_main_program(int argc, char** argv);
