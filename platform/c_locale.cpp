/*
 * Converts numbers under one shared C locale, passed directly to strtod_l and strtol_l but
 * installed on the thread around vfprintf and vfscanf, which take no locale argument.
 */
#include "platform/c_locale.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace platform {
namespace {

locale_t c_locale() {
    static locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

}  // namespace

CLocaleScope::CLocaleScope() : previous_(uselocale(c_locale())) {}

// uselocale affects only the calling thread, so a scope must end on the thread that began it,
// nested scopes innermost first.
CLocaleScope::~CLocaleScope() { uselocale(static_cast<locale_t>(previous_)); }

double c_strtod(const char* text, char** end) { return strtod_l(text, end, c_locale()); }

long c_strtol(const char* text, char** end, int base) {
    return strtol_l(text, end, base, c_locale());
}

int c_vfprintf(FILE* stream, const char* format, va_list arguments) {
    CLocaleScope scope;
    return vfprintf(stream, format, arguments);
}

int c_vfscanf(FILE* stream, const char* format, va_list arguments) {
    CLocaleScope scope;
    return vfscanf(stream, format, arguments);
}

}  // namespace platform
