// The document's date in the era it lies in: 平成 up to 30 April 2019, 令和 from 1 May 2019.
#include "overview/document_date.h"

#include <gtest/gtest.h>

#include <string>

namespace vk_test {
namespace {

TEST(DocumentDate, TheEraFollowsTheStoredYearAndMonth) {
    const struct {
        int stored_year;
        int month;
        const char* era;
        const char* year;
    } cases[] = {
        {30, 4, "平成", "30"}, {31, 4, "平成", "31"}, {31, 5, "令和", "元"},
        {31, 12, "令和", "元"}, {32, 1, "令和", "2"}, {38, 1, "令和", "8"}, {17, 3, "平成", "17"},
    };
    for (const auto& each : cases) {
        const era_date_year date = document_era_year(each.stored_year, each.month);
        EXPECT_EQ(std::string(date.era) + era_year_text(date.year), std::string(each.era) + each.year)
            << each.stored_year << "/" << each.month;
        EXPECT_EQ(stored_era_year(date.era, date.year), each.stored_year);
    }
}

}  // namespace
}  // namespace vk_test
