// The overview record: its fields at their byte offsets, little-endian, texts that never
// run into the next field, and a new document's date and defaults.
#include "overview/overview_document.h"
#include "tests/support/case_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Pins down the byte layout and the rules of the overview record by comparing its raw image with
// what the setters and getters do. Two helpers serve the comparisons: one cuts a stretch of bytes
// out of the image, the other spells a four-byte value low byte first. A table of cases writes one
// field into an empty record and checks where it lands and what is read back, while a walk over
// the layout shows that no two fields overlap. Other tests cover new documents, texts too long or
// unterminated, indexes outside a field, counts and replacing the whole image.
std::string bytes_at(const overview_document& document, long offset, std::size_t count) {
    const std::vector<unsigned char>& image = document.image();
    return std::string(image.begin() + offset, image.begin() + offset + count);
}

TEST(OverviewDocument, NewDocumentHoldsTheDateAndTheProgramChoicesAndZeroElsewhere) {
    overview_document document;
    document.make_new({2005, 3, 31});
    const std::vector<unsigned char>& image = document.image();
    ASSERT_EQ(image.size(), 718312u);
    // Year, month and day take one byte each. The year is counted from 1988, so 2005 is stored as
    // 17, 0x11.
    EXPECT_EQ(bytes_at(document, 256, 3), std::string("\x11\x03\x1F", 3));
    EXPECT_EQ(image[463349], 1);
    EXPECT_EQ(image[463365], 2);
    EXPECT_EQ(image[678659], 1);
    // 718312 bytes less three of the date and three of the choices checked above leaves 718306
    // zeros. A further default, or a format stamp already set at this point, would change the
    // count.
    EXPECT_EQ(std::count(image.begin(), image.end(), 0), 718306);
}

TEST(OverviewDocument, ANewDocumentForgetsTheDocumentBefore) {
    overview_document document;
    // A text and a number deep in a table are filled in first, so that make_new has something to
    // clear.
    document.set_text(doc_field::building_name, "事務所棟");
    document.set_real(doc_field::seismic_qi, 2.0, 3, 1);
    document.make_new({2026, 12, 14});
    EXPECT_EQ(document.text(doc_field::building_name), "");
    EXPECT_EQ(document.real(doc_field::seismic_qi, 3, 1), 0.0);
    // 2026 - 1988 = 38: the count runs on and does not start again with a later era.
    EXPECT_EQ(document.integer(doc_field::document_era_year), 38);
}

struct OffsetCase {
    const char* what;
    std::function<void(overview_document&)> write;
    // Counted from the start of the image, not from the start of the field's table.
    long offset;
    std::string bytes;  // empty: only the written value's size is checked by `read`
    // May be null, in which case the bytes alone are compared.
    std::function<bool(const overview_document&)> read;
};

std::string le32(std::uint32_t bits) {
    std::string out;
    // The shift brings byte i to the bottom and the cast keeps those eight bits. 0x3FC00000, the
    // float 1.5, gives 00 00 C0 3F whatever the machine's own byte order.
    for (int i = 0; i < 4; ++i) out += static_cast<char>(bits >> (8 * i));
    return out;
}

class FieldOffsets : public ::testing::TestWithParam<OffsetCase> {};

CASE_TEST(FieldOffsets, ValueLandsAtItsOffsetAndReadsBack) {
    const OffsetCase& c = GetParam();
    overview_document document;
    c.write(document);
    // The length of the expected bytes decides how much is compared, so a zero such as a text's
    // terminator is checked only where the case spells it out.
    EXPECT_EQ(bytes_at(document, c.offset, c.bytes.size()), c.bytes) << c.what;
    // An empty std::function tests as false here; calling it would throw.
    if (c.read) {
        EXPECT_TRUE(c.read(document)) << c.what;
    }
    // Nothing else of the image was touched.
    const std::vector<unsigned char>& image = document.image();
    // The record began as zeros, so the non-zero bytes of the image must be as many as those of
    // the expected bytes. For M12 that is 3 - 3 = 0, and one stray non-zero byte elsewhere would
    // leave 1.
    const long elsewhere = std::count_if(image.begin(), image.end(), [](unsigned char b) { return b != 0; })
                           - std::count_if(c.bytes.begin(), c.bytes.end(), [](char b) { return b != 0; });
    EXPECT_EQ(elsewhere, 0) << c.what;
}

using D = overview_document;

// The offsets are plain numbers rather than values taken from layout_of, so a change to the layout
// cannot move the expectation along with it. The cases also fix the widths: -2 in a row count
// takes two bytes, FE FF, and 1.5 takes four bytes in a timber stress but eight in seismic_qi.
CASE_TABLE(
    OverviewDocument, FieldOffsets,
    vk_test::case_list(
        OffsetCase{"source_project_path",
                   [](D& d) { d.set_text(doc_field::source_project_path, "A.VKP"); }, 0,
                   std::string("A.VKP\0", 6),
                   [](const D& d) { return d.text(doc_field::source_project_path) == "A.VKP"; }},
        OffsetCase{"total_floor_area blank", [](D& d) { d.set_blank(doc_field::total_floor_area); },
                   644, "\xCD\xCC\xC7\xC2",
                   [](const D& d) { return d.is_blank(doc_field::total_floor_area); }},
        OffsetCase{"storeys_above blank", [](D& d) { d.set_blank(doc_field::storeys_above); }, 652,
                   "\x9D",
                   [](const D& d) {
                       // The blank byte 0x9D is -99 when read as signed (157 - 256), so integer()
                       // returns a number for a blank too and is_blank() has to be asked.
                       // eccentricity_over_03 below gives 200 back from its one byte, so it is
                       // read without a sign.
                       return d.is_blank(doc_field::storeys_above) &&
                              d.integer(doc_field::storeys_above) == -99;
                   }},
        OffsetCase{"material remark, bolts row 2",
                   [](D& d) { d.set_text(doc_field::material_remark, "M12", 2, 3); }, 21080, "M12",
                   [](const D& d) { return d.text(doc_field::material_remark, 2, 3) == "M12"; }},
        OffsetCase{"row count of timber materials",
                   [](D& d) { d.set_integer(doc_field::row_counts, -2, 8); }, 330154, "\xFE\xFF",
                   [](const D& d) { return d.integer(doc_field::row_counts, 8) == -2; }},
        OffsetCase{"timber stress row 3, short-term bending",
                   [](D& d) { d.set_real(doc_field::timber_stress_short, 1.5, 3, 1); }, 409456,
                   le32(0x3FC00000u),
                   [](const D& d) { return d.real(doc_field::timber_stress_short, 3, 1) == 1.5; }},
        OffsetCase{
            "terrain_category_index",
            [](D& d) { d.set_integer(doc_field::terrain_category_index, 0x01020304); }, 458560,
            "\x04\x03\x02\x01",
            [](const D& d) { return d.integer(doc_field::terrain_category_index) == 0x01020304; }},
        OffsetCase{"reference_pages[49]",
                   [](D& d) { d.set_text(doc_field::reference_pages, "12", 49); }, 460132,
                   std::string("12\0", 3),
                   [](const D& d) { return d.text(doc_field::reference_pages, 49) == "12"; }},
        OffsetCase{"seismic_table row 1, Qi Y",
                   [](D& d) { d.set_real(doc_field::seismic_qi, 1.5, 1, 1); }, 519024,
                   std::string("\0\0\0\0\0\0\xF8\x3F", 8),
                   [](const D& d) { return d.real(doc_field::seismic_qi, 1, 1) == 1.5; }},
        OffsetCase{"drift_stiffness_table row 1, Fs Y",
                   [](D& d) { d.set_real(doc_field::drift_fs, -2.0, 1, 1); }, 543112,
                   le32(0xC0000000u),
                   [](const D& d) { return d.real(doc_field::drift_fs, 1, 1) == -2.0; }},
        OffsetCase{
            "capacity_table Y row 2, allowable shear",
            [](D& d) { d.set_real(doc_field::capacity_allowable_shear, 0.5, 2, 1); }, 629072,
            le32(0x3F000000u),
            [](const D& d) { return d.real(doc_field::capacity_allowable_shear, 2, 1) == 0.5; }},
        OffsetCase{
            "wall_quantity_table row 0, existing Y",
            [](D& d) { d.set_real(doc_field::wall_quantity_existing, 2.0, 0, 1); }, 670700,
            le32(0x40000000u),
            [](const D& d) { return d.real(doc_field::wall_quantity_existing, 0, 1) == 2.0; }},
        OffsetCase{"eccentricity_over_03",
                   [](D& d) { d.set_integer(doc_field::eccentricity_over_03, 200); }, 678678,
                   "\xC8",
                   [](const D& d) { return d.integer(doc_field::eccentricity_over_03) == 200; }},
        OffsetCase{"format_stamp",
                   [](D& d) { d.set_real(doc_field::format_stamp, D::current_format); }, 718304,
                   "\xEC\x51\x80\x40", nullptr}),
    [](const ::testing::TestParamInfo<OffsetCase>& info) {
        // gtest takes only letters, digits and underscores in a case's name, and the texts in what
        // contain spaces and commas, so the index is used.
        return "case" + std::to_string(info.index);
    });

TEST(OverviewDocument, EveryFieldLiesInsideTheImageAndNoTwoFieldsShareAByte) {
    // One entry for each byte of the image: the number of the field that has claimed it, or -1
    // while it is free.
    std::vector<int> owner(overview_document::size, -1);
    for (int f = 0; f < static_cast<int>(doc_field::count); ++f) {
        const field_layout& layout = layout_of(static_cast<doc_field>(f));
        for (int row = 0; row < layout.rows; ++row)
            for (int column = 0; column < layout.columns; ++column) {
                // Start of one element. The elements of a field can lie further apart than their
                // size, with other fields in the gaps, so bytes are claimed element by element and
                // not as one block.
                const long start = layout.offset + long(row) * layout.row_stride + long(column) * layout.column_stride;
                // Has to come before the loop below, which would otherwise index past the end of
                // owner.
                ASSERT_LE(start + layout.size, long(overview_document::size)) << layout.name;
                for (long b = start; b < start + layout.size; ++b) {
                    // The message is put together on failure alone, when owner[b] is a real field
                    // number; -1 never reaches layout_of.
                    ASSERT_EQ(owner[b], -1) << layout.name << " overlaps "
                                            << layout_of(static_cast<doc_field>(owner[b])).name << " at " << b;
                    owner[b] = f;
                }
            }
    }
    // The reserved range between the joint-hardware rows and the snow rules is no field's.
    EXPECT_TRUE(std::all_of(owner.begin() + 296408, owner.begin() + 322008, [](int o) { return o == -1; }));
}

TEST(OverviewDocument, TextIsCutToItsFieldWithoutSplittingACharacter) {
    overview_document document;
    const std::string ascii(70, 'a');
    document.set_text(doc_field::site, ascii);
    // The field has 64 bytes, the last kept for the terminator, so 70 letters are cut to 63 and
    // byte 515 + 63 = 578 is zero.
    EXPECT_EQ(document.text(doc_field::site), ascii.substr(0, 63));
    EXPECT_EQ(document.image()[515 + 63], 0);
    // 62 single bytes then a double-byte character: byte 63 would split it.
    document.set_text(doc_field::site, std::string(62, 'b') + "東京都");
    // The first byte of 東 would still fit and its second would not, so the character is dropped
    // whole and both remaining bytes are zero.
    EXPECT_EQ(document.text(doc_field::site), std::string(62, 'b'));
    EXPECT_EQ(document.image()[515 + 62], 0);
    EXPECT_EQ(document.image()[515 + 63], 0);
    // A shorter text clears the rest of the field.
    document.set_text(doc_field::site, "大阪");
    // Two double-byte characters take 4 bytes. The other 60 have to be zero although 62 letters
    // stood in the field just before.
    EXPECT_EQ(bytes_at(document, 515, 64), std::string("大阪") + std::string(60, '\0'));
}

TEST(OverviewDocument, TextWithoutTerminatorReadsToTheFieldsEndOnly) {
    std::string image(overview_document::size, '\0');
    // Fills the field, bytes 515 to 578, and the 64 bytes behind it, so a read that ran on would
    // return more than 64 letters.
    std::fill(image.begin() + 515, image.begin() + 579 + 64, 'x');
    overview_document document;
    ASSERT_TRUE(document.replace_image(image));
    // 64 and not 63: a field full to its last byte is read whole, although set_text would keep
    // that byte for the terminator.
    EXPECT_EQ(document.text(doc_field::site), std::string(64, 'x'));
}

TEST(OverviewDocument, ElementsOutsideAFieldAreNeitherReadNorWritten) {
    overview_document document;
    // 49 is the last reference page, so 50 is the first index outside the field.
    document.set_text(doc_field::reference_pages, "x", 50);
    document.set_real(doc_field::capacity_wind_shear, 1.0, 8, 0);
    // Taken as plain arithmetic, -1 would land in the bytes before the field.
    document.set_integer(doc_field::row_counts, 7, -1);
    // The kind has to match as well as the index: a real number sent to a text field is dropped.
    document.set_real(doc_field::building_name, 1.0);
    EXPECT_TRUE(std::all_of(document.image().begin(), document.image().end(), [](unsigned char b) { return b == 0; }));
    EXPECT_EQ(document.text(doc_field::reference_pages, 50), "");
}

TEST(OverviewDocument, CountsAreUsedOnlyWithinTheirTable) {
    overview_document document;
    // Whatever count is stored, the one used stays between 0 and the table's 16 rows, so a loop
    // over it cannot leave the table. 157 is 0x9D: read as a signed byte it would be -99 and come
    // out as 0, where 16 is expected.
    struct {
        int stored;
        int used;
    } const cases[] = {{-1, 0}, {0, 0}, {5, 5}, {16, 16}, {0x7FFF, 16}, {157, 16}};
    for (const auto& c : cases) {
        document.set_integer(doc_field::concrete_stress_count, c.stored);
        EXPECT_EQ(document.clamped_count(doc_field::concrete_stress_count, 16), c.used) << c.stored;
    }
}

TEST(OverviewDocument, OnlyAnImageOfExactlyTheRecordsSizeIsTaken) {
    overview_document document;
    document.set_text(doc_field::building_name, "前の建物");
    EXPECT_FALSE(document.replace_image(std::string(overview_document::size - 1, 'z')));
    EXPECT_FALSE(document.replace_image(std::string(overview_document::size + 1, 'z')));
    // Both refusals, one byte short and one byte over, have to happen before anything is copied,
    // or the name would have been overwritten.
    EXPECT_EQ(document.text(doc_field::building_name), "前の建物");
}

}  // namespace
