// The program's version, as the window caption, the page header and the title page show it.
#pragma once

// "4.22".
const char* get_version_text();
