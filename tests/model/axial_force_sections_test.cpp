// Axial-force transfers and node forces: their lines, the length of the transfer list and
// the values the file does not carry.
#include "model/axial_force_sections.h"
#include "model/overall_result_sections.h"
#include "model/result_lists.h"

#include "tests/model/result_section_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace vk_test;

// The model is global and outlives a test, so each case here begins with an emptied one.
class AxialForceSections : public ::testing::Test {
protected:
    void SetUp() override { reset_model(true); }
};

TEST_F(AxialForceSections, NoTransfersLeaveNoList) {
    const std::string bytes = section_bytes(dok_section);
    EXPECT_EQ(bytes, crlf_lines({"*_DOK_軸力伝達_*", "0"}));
    // Three leftover records stand in the table before the read, so its being empty afterwards
    // shows that a count of 0 clears the list and does not merely add nothing to it.
    result_lists.axial_transfer_table.resize(3);
    ASSERT_EQ(read_section_bytes(dok_section, bytes), 0);
    EXPECT_TRUE(result_lists.axial_transfer_table.empty());
    EXPECT_EQ(vkcom.axial_transfer_count, 0);
}

TEST_F(AxialForceSections, TransferLineLeavesTheSeismicForceOut) {
    // The 99 is the seismic force. The expected line goes from 12.5 straight to 0.75, so the value
    // has no place in the file.
    axial_transfer_record transfer{1, 3, 2, 1, 3, 5, 12.5f, 99.0f, 0.75f, 0.5f};
    result_lists.axial_transfer_table = {transfer};
    vkcom.axial_transfer_count = 1;
    const std::string bytes = section_bytes(dok_section);
    EXPECT_EQ(body_lines(bytes),
              (std::vector<std::string>{"1", "1 3 2 1 3 5 12.5 0.75 0.5 0 0 0"}));

    reset_model(true);
    ASSERT_EQ(read_section_bytes(dok_section, bytes), 0);
    ASSERT_EQ(vkcom.axial_transfer_count, 1);
    const axial_transfer_record& read = result_lists.axial_transfer_table[0];
    EXPECT_EQ(read.to_x, 5);
    EXPECT_EQ(read.bnLs, 0.75f);
    EXPECT_EQ(read.hi, 0.5f);
    // 99 went in and 0 comes back: the reader leaves the field at zero and shifts none of its
    // neighbours.
    EXPECT_EQ(read.seismic_force, 0.0f);
}

// 40000 is above 32767, the largest signed 16-bit number; a count squeezed into 16 bits would come
// back as -25536. The last record is looked at too, as proof that the whole list was read.
TEST_F(AxialForceSections, ListsBeyondSixteenBitsKeepTheirLength) {
    result_lists.axial_transfer_table.assign(40000,
                                             axial_transfer_record{1, 1, 1, 1, 1, 2, 0, 0, 0, 0});
    vkcom.axial_transfer_count = 40000;
    const std::string bytes = section_bytes(dok_section);
    EXPECT_EQ(body_lines(bytes)[0], "40000");
    reset_model(true);
    ASSERT_EQ(read_section_bytes(dok_section, bytes), 0);
    EXPECT_EQ(vkcom.axial_transfer_count, 40000);
    EXPECT_EQ(result_lists.axial_transfer_table[39999].to_x, 2);
}

// A count that names records the file does not hold makes the file a bad one: nothing of
// the list is kept.
TEST_F(AxialForceSections, AClaimedCountBeyondTheRecordsIsABadFile) {
    std::string text = crlf_lines({"*_DOK_軸力伝達_*", "1000000"});
    for (int i = 1; i <= 3; ++i)
        text += crlf_lines({"1 1 1 1 1 " + std::to_string(i) + " 1 1 1 0 0 0"});
    // Another section follows the three records, so the shortage shows at that section's lines and
    // not at the end of the file.
    text += section_bytes([](int mode, project_stream& file) {
        vkcom.overall_results.overall_codes[0] = 1;
        return kz_section(mode, file);
    });
    reset_model(true);
    EXPECT_EQ(read_sections(text), bad_project_file);
    EXPECT_EQ(vkcom.axial_transfer_count, 0);
    EXPECT_TRUE(result_lists.axial_transfer_table.empty());
}

TEST_F(AxialForceSections, NodeForceLines) {
    // The block has no records after a reset, so the space must be reserved before a reference to
    // its first record is taken.
    reserve_node_force_records(1);
    node_force_record& node = vkcom.node_force_block[0];
    node.storey = 1;
    node.y_line = 2;
    node.x_line = 3;
    for (int k = 0; k < 59; ++k) node.values[k] = static_cast<float>(k);
    vkcom.node_force_count = 1;
    const std::string ndf = section_bytes(ndf_section);
    const std::string nd2f = section_bytes(nd2f_section);
    EXPECT_EQ(body_lines(ndf),
              (std::vector<std::string>{"1", "1 2 3 0 1 2 3 4 46 48 49 50 51 52 47 0 0"}));
    EXPECT_EQ(body_lines(nd2f),
              (std::vector<std::string>{"1", "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0",
                                        "55 56 57 58 0 0 0 0 0 0 0 5 6 7 28 29 30",
                                        value_run(8, 22) + " 0 0", value_run(31, 45) + " 0 0"}));

    reset_model(true);
    read_section_bytes(ndf_section, ndf);
    read_section_bytes(nd2f_section, nd2f);
    EXPECT_EQ(vkcom.node_force_count, 1);
    const node_force_record& read = vkcom.node_force_block[0];
    EXPECT_EQ(read.x_line, 3);
    // Slots 23 to 27, 53 and 54 appear in neither section's lines, so they come back as zero
    // although they held their index before writing.
    for (int k : {23, 24, 25, 26, 27, 53, 54}) EXPECT_EQ(read.values[k], 0.0f) << k;
    for (int k : {0, 4, 5, 22, 28, 45, 46, 47, 52, 55, 58}) EXPECT_EQ(read.values[k], k) << k;
}

}  // namespace
