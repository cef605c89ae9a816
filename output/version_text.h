// The version of the suite, shown in the main window's caption and in report headers.
#pragma once

// "4.22".
const char* get_version_text();
