// Recognising marker lines: section markers, older keywords and lines that are not markers.
#include "model/section_markers.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// An entry of -1 means that the line opens no section.
struct MarkerLineCase {
    const char* name;
    std::string line;
    int entry;
};

class MarkerLine : public ::testing::TestWithParam<MarkerLineCase> {};

CASE_TEST(MarkerLine, OpensItsSection) {
    EXPECT_EQ(section_entry_of_line(GetParam().line), GetParam().entry);
}

// New markers and older keywords can lead to the same section: the TW1 marker and :TAIRYOKU_KABE1
// both give 41, MOKUZAI and :ORYOKUDO both 40. The closing asterisk may be missing, but a trailing
// blank or lower-case letters make the line an ordinary one.
CASE_TABLE(Cases, MarkerLine,
           vk_test::case_list(
               MarkerLineCase{"marker", "*_TW1_耐力壁(1階)_*", 41},
               MarkerLineCase{"marker_without_closing_asterisk", "*_GG4_梁(4階)_", 145},
               MarkerLineCase{"mokuzai_is_entry_40", "*_MOKUZAI_木材応力度_*", 40},
               MarkerLineCase{"general1", ":GENERAL1", 32},
               MarkerLineCase{"oryokudo", ":ORYOKUDO", 40},
               MarkerLineCase{"tairyoku_kabe1", ":TAIRYOKU_KABE1", 41},
               MarkerLineCase{"kabe3", ":KABE3", 46}, MarkerLineCase{"hashira2", ":HASHIRA2", 48},
               MarkerLineCase{"hari1", ":HARI1", 50},
               MarkerLineCase{"neta_direction2", ":NETA_DIRECTION2", 54},
               MarkerLineCase{"kani_yuka3", ":KANI_YUKA3", 61},
               MarkerLineCase{"buzai", ":BUZAI", 181}, MarkerLineCase{"kiso", ":KISO", 178},
               MarkerLineCase{"master_only", "*_SUJIKAIMAST_筋交いマスタ_*", -1},
               MarkerLineCase{"output_selection", "*_T3OUTSITEI_Tobrin３出力指定_*", -1},
               MarkerLineCase{"trailing_blank", "*_TW1_耐力壁(1階)_* ", -1},
               MarkerLineCase{"other_case", ":hari1", -1},
               MarkerLineCase{"second_line_texts", "0.00", -1}, MarkerLineCase{"empty", "", -1}),
           [](const ::testing::TestParamInfo<MarkerLineCase>& info) { return info.param.name; });

// Equal sizes of set and list show that no entry is named twice. The loop then checks both
// directions: an entry whose table line leads back to itself must be in the write order, and one
// whose line gives -1 or another entry must not be.
TEST(SectionWriteOrder, NamesEveryDispatchedSectionOnce) {
    std::set<int> written(section_write_order.begin(), section_write_order.end());
    EXPECT_EQ(written.size(), section_write_order.size());
    for (int entry = first_section_marker; entry <= last_section_marker; ++entry) {
        bool dispatched = section_entry_of_line(section_marker_table[entry]) == entry;
        EXPECT_EQ(written.count(entry) == 1, dispatched) << entry;
    }
}

}  // namespace
