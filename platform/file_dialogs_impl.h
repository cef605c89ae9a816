// Private to platform/*.cpp: the toolkit's file dialog as the program's settings make it.
#pragma once

#include "platform/file_dialogs.h"

#include <QFileDialog>

namespace platform {

// Makes the list of every toolkit file dialog speak the program's Japanese as it shows, those
// the toolkit opens on its own included; called once the application has started.
void list_every_file_dialog_in_japanese();

// Gives the dialog the title, file types, folder and name of the settings.
void set_up_toolkit_dialog(const FileDialog& settings, QFileDialog& dialog);

// The 1-based index of the file type chosen in the dialog (0 when none is). The toolkit
// names the choice by the line it shows, which is the type's description alone.
int chosen_filter_index(const QFileDialog& dialog);

}  // namespace platform
