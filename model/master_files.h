// Master table files: the defaults a user saves for new projects, and the masters of the
// seismic diagnosis. Each is a small project-file fragment in the start folder: two banner
// lines, then sections read and written by the project file's own section routines.
//
// Names are bare file names ("CJOIN.TXT"); the files are always opened in the start
// folder, whatever the current directory is.
#pragma once

#include <string>

// Reads the sections of a master file into the model. Each section first clears the table
// it replaces, as the master files have always done. Results:
//   0  read to the end;
//   3  `name` is null;
//   2  the file cannot be opened (it is skipped), or a section breaks a capacity of its
//      table: that table is put back as it was and the rest of the file is not read;
//  -1  no first line, -2 no second line: nothing is read.
int read_master_file(const char* name);

// Copies the built-in joint classes, braces and brace ends, then reads the master files
// of the new-project defaults in their fixed order; a later file wins. Returns 0.
int load_master_tables();

// A value of a master file outside its field's set, which the reading took as the field's
// value before it: the file's name and the value's line. The first of the last
// load_master_tables; an empty name when there was none.
struct master_value_taken {
    std::string file_name;
    int line = 0;
};
const master_value_taken& master_value_taken_as_default();

// The writers. Each replaces its file in the start folder with the banners and the
// sections of the current model. Results: 0 written; 3 `name` is null (or the sheet is not
// 0-2); 2 the file could not be written, or it exists and is read-only: the old file is
// then as it was.
int write_column_joint_master(const char* name);
int write_allowable_stress_master(const char* name);
int write_sheathing_master(const char* name);
int write_wall_face_master(const char* name);
int write_floor_face_master(const char* name);
int write_wall_spec_master(const char* name);
int write_floor_spec_master(const char* name);
int write_output_selection_file(const char* name);
// Sheet 0-2 of the diagnosis sheathing masters: their headlines, and their
// load-deformation data for the reinforcement calculation.
int write_diagnosis_sheathing_master(const char* name, int sheet);
int write_reinforcement_sheathing_master(const char* name, int sheet);
int write_brace_master(const char* name);
int write_brace_master2(const char* name);
