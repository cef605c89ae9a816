/*
 * Hands out a string literal, so the pointer stays valid throughout the run.
 */
#include "output/version_text.h"

const char* get_version_text() { return "4.22"; }
