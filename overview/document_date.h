// The date of an overview document as it is shown and printed.
//
// The document keeps its year counted in the 平成 era (two-digit year + 12), as every stored
// document does. A date from 1 May 2019 on lies in the 令和 era, which counts 30 years
// fewer; its first year is written "元".
#pragma once

#include <string>

struct era_date_year {
    const char* era;  // "平成" or "令和"
    int year;         // the year within that era
};

// The era and the year in it of the stored year and month.
era_date_year document_era_year(int stored_year, int month);

// The stored year of a year counted in `era` (one of the names document_era_year gives).
int stored_era_year(const char* era, int year_in_era);

// The year as printed: "元" for the first year of an era, otherwise its number.
std::string era_year_text(int year_in_era);
