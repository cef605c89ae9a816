// Number conversions in the C locale, whatever locale the toolkit set for the process.
// Project files, master tables and reports must read and write '.' decimals everywhere.
#pragma once

#include <cstdarg>
#include <cstdio>

namespace platform {

// While alive, the calling thread formats and scans in the C locale.
class CLocaleScope {
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    void* previous_;
};

// strtod and strtol in the C locale.
double c_strtod(const char* text, char** end);
long c_strtol(const char* text, char** end, int base);

// vfprintf and vfscanf in the C locale.
int c_vfprintf(FILE* stream, const char* format, va_list arguments);
int c_vfscanf(FILE* stream, const char* format, va_list arguments);

}  // namespace platform
