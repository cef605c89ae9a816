// The list files of the start folder that every new and opened project reads: the floor and
// roof make-ups (ybsiyou.txt) and the material list (Siyouzai.txt). Both are only
// read; a missing file leaves its table empty, without a message.
#pragma once

// Fills floor_roof_spec_table from ybsiyou.txt: per entry a name line and a number line
// "number kind v1 .. v5 code i2 i3 i4". Entries numbered outside 1-50 are dropped; a
// number line that does not scan ends the reading, keeping the entries read. Returns 1 when
// the file cannot be opened, else 0.
int read_floor_roof_spec_file();

// Fills zai from Siyouzai.txt, one material per line, each cut to 255 bytes on a character
// boundary; material_line_count gets the number of lines. Returns 1 when the file cannot be
// opened, 2 when it holds more lines than zai: the list then stays as it was; else 0.
int read_material_list_file();
