/*
 * Converts between the stored year, which runs on in a single count, and the year of the era that
 * is shown. Both directions use the same offset of 30, so stored_era_year undoes
 * document_era_year.
 */
#include "overview/document_date.h"

#include "platform/text.h"

#include <cstring>

namespace {

const char* const heisei = "平成";
const char* const reiwa = "令和";
// 令和 began in 平成 31, month 5.
constexpr int reiwa_first_heisei_year = 31;
constexpr int reiwa_first_month = 5;
constexpr int heisei_years_before_reiwa = 30;

}  // namespace

era_date_year document_era_year(int stored_year, int month) {
    // The month decides only in year 31: month 4 stays 平成 31, month 5 becomes 令和 1.
    const bool in_reiwa = stored_year > reiwa_first_heisei_year ||
                          (stored_year == reiwa_first_heisei_year && month >= reiwa_first_month);
    if (in_reiwa) return {reiwa, stored_year - heisei_years_before_reiwa};
    return {heisei, stored_year};
}

int stored_era_year(const char* era, int year_in_era) {
    return std::strcmp(era, reiwa) == 0 ? year_in_era + heisei_years_before_reiwa : year_in_era;
}

std::string era_year_text(int year_in_era) {
    return year_in_era == 1 ? std::string("元") : platform::format_text("%d", year_in_era);
}
