// The member design's fields in the member records: each at its stored word, kept by the
// per-storey result sections through save and reopen, and the column check record's fields
// at their places in the column check section.
#include "model/member_result_sections.h"
#include "model/member_tables.h"
#include "model/project_file.h"
#include "model/result_lists.h"
#include "model/section_check_sections.h"
#include "tests/model/result_section_support.h"
#include "tests/model/start_folder_test.h"
#include "tests/support/member_placement.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace vk_test;

// Subtracts addresses in bytes. Unlike offsetof, this also works for a field reached through a
// method that returns a reference, such as column.size_y(). The field must lie inside the record
// passed with it.
template <typename Record, typename Field>
std::ptrdiff_t offset_of(Record& record, Field& field) {
    return reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&record);
}

// The name serves as the failure message, since the offsets alone would not tell which field has
// moved.
struct offset_case {
    std::string name;
    std::ptrdiff_t offset;
    std::ptrdiff_t expected;
};

// Int16 word n at byte 2n, float word n at byte 4n.
constexpr std::ptrdiff_t int16_word_at(int n) { return 2 * n; }
// In the column record, int16 word 99 takes bytes 198 and 199 and float word 50 starts at byte
// 200, so the two numberings meet there without overlapping.
constexpr std::ptrdiff_t float_word_at(int n) { return 4 * n; }

// Adds thirteen cases for a record type with a design block: seven codes in consecutive int16
// words from first_code and six sizes in consecutive float words from first_size. Beams, bearing
// walls and walls share the field names but not the starting words.
template <typename Member>
void add_design_offsets(std::vector<offset_case>& cases, const char* record, Member& member,
                        int first_code, int first_size) {
    const std::string prefix = record;
    auto add = [&](const char* name, std::ptrdiff_t offset, std::ptrdiff_t expected) {
        cases.push_back({prefix + "." + name, offset, expected});
    };
    // The array order is the expected storage order: entry i must lie at word first_code + i. The
    // list of names below has to keep the same order, or a failure would name the wrong field.
    int16_t* codes[] = {&member.design.output_switch,  &member.design.calculation_switch,
                        &member.design.sized_grade,    &member.design.governing_case,
                        &member.design.section_number, &member.design.section_check_number,
                        &member.design.report_flag};
    const char* code_names[] = {"output_switch",  "calculation_switch",   "sized_grade",
                                "governing_case", "section_number",       "section_check_number",
                                "report_flag"};
    for (int i = 0; i < 7; ++i)
        add(code_names[i], offset_of(member, *codes[i]), int16_word_at(first_code + i));
    // Same rule as for the codes, counted in float words from first_size.
    float* sizes[] = {&member.sized_span,   &member.sized_width,  &member.sized_depth,
                      &member.design_width, &member.design_depth, &member.short_required_depth};
    const char* size_names[] = {"sized_span",   "sized_width",  "sized_depth",
                                "design_width", "design_depth", "short_required_depth"};
    for (int i = 0; i < 6; ++i)
        add(size_names[i], offset_of(member, *sizes[i]), float_word_at(first_size + i));
}

// The records are local and zeroed because only their addresses matter; the global model is not
// used.
TEST(MemberDesignFields, EachNameLiesAtItsStoredWord) {
    column_record column{};
    beam_record beam{};
    bearing_wall_record bearing_wall{};
    wall_record wall{};
    std::vector<offset_case> cases = {
        {"column.output_switch", offset_of(column, column.output_switch), int16_word_at(94)},
        {"column.governing_case", offset_of(column, column.governing_case), int16_word_at(95)},
        {"column.group_number", offset_of(column, column.group_number), int16_word_at(96)},
        {"column.output_number", offset_of(column, column.output_number), int16_word_at(97)},
        {"column.output_flag", offset_of(column, column.output_flag), int16_word_at(98)},
        {"column.effective_support_grade", offset_of(column, column.effective_support_grade),
         int16_word_at(99)},
        {"column.case_long_snow_axial", offset_of(column, column.case_long_snow_axial),
         float_word_at(52)},
        {"column.case_max_short_axial", offset_of(column, column.case_max_short_axial),
         float_word_at(53)},
        {"column.case_seismic_axials", offset_of(column, column.case_seismic_axials[0]),
         float_word_at(54)},
        {"column.case_long_ratio", offset_of(column, column.case_long_ratio), float_word_at(58)},
        {"column.case_short_ratio", offset_of(column, column.case_short_ratio), float_word_at(59)},
        {"column.case_wind_moments", offset_of(column, column.case_wind_moments[0]),
         float_word_at(60)},
        {"column.case_wind_ratio", offset_of(column, column.case_wind_ratio), float_word_at(64)},
        {"column.case_wind_ratio_leeward", offset_of(column, column.case_wind_ratio_leeward),
         float_word_at(65)},
        {"column.checked_tenon_width", offset_of(column, column.checked_tenon_width()),
         float_word_at(137)},
        {"column.checked_tenon_depth", offset_of(column, column.checked_tenon_depth()),
         float_word_at(138)},
        // Names given before keep their words.
        {"column.user_group", offset_of(column, column.user_group()), int16_word_at(20)},
        {"column.base_shape", offset_of(column, column.base_shape()), int16_word_at(22)},
        {"column.size_y", offset_of(column, column.size_y()), float_word_at(50)},
        {"column.base_value", offset_of(column, column.base_value()), float_word_at(51)},
        {"column.column_load_items", offset_of(column, column.column_load_items()[0]),
         float_word_at(129)},
        {"beam.beam_group", offset_of(beam, beam.beam_group()), int16_word_at(6)},
        {"beam.line_load_no", offset_of(beam, beam.line_load_no()), int16_word_at(7)},
        {"bearing_wall.line_load_no", offset_of(bearing_wall, bearing_wall.line_load_no()),
         int16_word_at(24)},
        {"bearing_wall.stiffness_reduction",
         offset_of(bearing_wall, bearing_wall.stiffness_reduction()), float_word_at(76)},
        {"wall.opening_spec_no", offset_of(wall, wall.opening_spec_no()), int16_word_at(9)},
        {"wall.zone_share", offset_of(wall, wall.zone_share), float_word_at(73)},
    };
    // For the beam, output_switch is expected at int16 word 19, byte 38, and report_flag at word
    // 25, byte 50; the sizes run from float word 69, byte 276, to word 74, byte 296.
    add_design_offsets(cases, "beam", beam, 19, 69);
    add_design_offsets(cases, "bearing_wall", bearing_wall, 65, 110);
    add_design_offsets(cases, "wall", wall, 19, 64);
    // EXPECT lets the loop go on, so one run lists all the fields that have moved.
    for (const offset_case& c : cases) EXPECT_EQ(c.offset, c.expected) << c.name;
}

// The blank-separated values of a line.
std::vector<std::string> values_of(const std::string& line) {
    std::vector<std::string> values;
    std::istringstream in(line);
    // Extraction skips runs of blanks, so the checks depend on the order of the values and not on
    // column widths.
    for (std::string value; in >> value;) values.push_back(value);
    return values;
}

// Values first..last (from 1) of a line, joined by blanks.
std::string values_between(const std::string& line, int first, int last) {
    const std::vector<std::string> values = values_of(line);
    std::string text;
    // Stops at the end of the line, so a line that is too short gives a shorter text and a failed
    // comparison, not an access past the vector. The first position must be 1 or more.
    for (int k = first; k <= last && k <= static_cast<int>(values.size()); ++k)
        text += (k == first ? "" : " ") + values[k - 1];
    return text;
}

// Counts from the end: with 20 values and a count of 5 it returns values 16 to 20. The line must
// hold at least count values.
std::string last_values(const std::string& line, int count) {
    const int size = static_cast<int>(values_of(line).size());
    return values_between(line, size - count + 1, size);
}

// The lines of a storey's section in a whole file, after its marker line: the count line,
// then the records' lines.
std::vector<std::string> section_in_file(const std::string& file,
                                         int (*routine)(int, project_stream&, int), int storey) {
    // The marker is the first line of what the section routine itself writes for this storey, so
    // the tests keep no copy of the marker text. The routine runs on the current model, which must
    // still be loaded.
    const std::string marker = split_crlf_lines(section_bytes(storey_section(routine, storey)))[0];
    const std::vector<std::string> lines = split_crlf_lines(file);
    std::vector<std::string> body;
    bool inside = false;
    for (const std::string& line : lines) {
        // The order of these three steps matters. The next marker ends the section, a line is
        // stored only if the marker was met earlier, and the flag is set last, which keeps the
        // marker line itself out of the result.
        if (inside && line.rfind("*_", 0) == 0) break;
        if (inside) body.push_back(line);
        inside = inside || line == marker;
    }
    return body;
}

// The offset is 0 for the lower storey and 10 for the upper. It goes into the grade, both section
// numbers and both depths, for example 23.1 and 33.1, so storeys swapped on reading are noticed;
// the other fields are the same on both.
template <typename Member>
void set_design_fields(Member& member, int offset) {
    member.design.output_switch = 1;
    member.design.calculation_switch = 1;
    member.design.sized_grade = static_cast<int16_t>(3 + offset);
    member.design.governing_case = 2;
    member.design.section_number = static_cast<int16_t>(4 + offset);
    member.design.section_check_number = static_cast<int16_t>(5 + offset);
    member.design.report_flag = 1;
    member.sized_span = 3.64f;
    member.sized_width = 10.5f;
    member.sized_depth = 23.1f + static_cast<float>(offset);
    member.design_width = 10.5f;
    member.design_depth = 24.0f + static_cast<float>(offset);
    member.short_required_depth = 13.2f;
}

// Codes are compared exactly. Sizes use EXPECT_FLOAT_EQ, which allows a few units in the last
// place after the trip through text. The name goes into the trace because three record types share
// this function.
template <typename Member>
void expect_design_fields(const Member& expected, const Member& read, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(read.design.output_switch, expected.design.output_switch);
    EXPECT_EQ(read.design.calculation_switch, expected.design.calculation_switch);
    EXPECT_EQ(read.design.sized_grade, expected.design.sized_grade);
    EXPECT_EQ(read.design.governing_case, expected.design.governing_case);
    EXPECT_EQ(read.design.section_number, expected.design.section_number);
    EXPECT_EQ(read.design.section_check_number, expected.design.section_check_number);
    EXPECT_EQ(read.design.report_flag, expected.design.report_flag);
    EXPECT_FLOAT_EQ(read.sized_span, expected.sized_span);
    EXPECT_FLOAT_EQ(read.sized_width, expected.sized_width);
    EXPECT_FLOAT_EQ(read.sized_depth, expected.sized_depth);
    EXPECT_FLOAT_EQ(read.design_width, expected.design_width);
    EXPECT_FLOAT_EQ(read.design_depth, expected.design_depth);
    EXPECT_FLOAT_EQ(read.short_required_depth, expected.short_required_depth);
}

void set_column_fields(column_record& column, int offset) {
    column.d = 10.5f;
    column.k = 1;
    column.tenon_size[0] = column.tenon_size[1] = 3.0f;
    column.size_y() = 12.0f;
    column.output_switch = 1;
    column.governing_case = static_cast<int16_t>(3 + offset);
    column.group_number = static_cast<int16_t>(7 + offset);
    column.output_number = 2;
    column.output_flag = 1;
    column.effective_support_grade = 1;
    // Listed in storage order, float words 52 to 65, which expect_column_fields and the check of
    // the kc line both rely on.
    float* cases[] = {&column.case_long_snow_axial, &column.case_max_short_axial,
                      &column.case_seismic_axials[0], &column.case_seismic_axials[1],
                      &column.case_seismic_axials[2], &column.case_seismic_axials[3],
                      &column.case_long_ratio,      &column.case_short_ratio,
                      &column.case_wind_moments[0], &column.case_wind_moments[1],
                      &column.case_wind_moments[2], &column.case_wind_moments[3],
                      &column.case_wind_ratio,      &column.case_wind_ratio_leeward};
    // Gives 1.5 to 14.5 on the lower storey and 11.5 to 24.5 on the upper. Within a storey no
    // value repeats, so a shifted word shows.
    for (int i = 0; i < 14; ++i) *cases[i] = 1.5f + static_cast<float>(i + offset);
    // Copied from tenon_size, so these two lines must come after tenon_size has been set.
    column.checked_tenon_width() = column.tenon_size[0];
    column.checked_tenon_depth() = column.tenon_size[1];
}

void expect_column_fields(column_record expected, column_record read) {
    EXPECT_EQ(read.output_switch, expected.output_switch);
    EXPECT_EQ(read.governing_case, expected.governing_case);
    EXPECT_EQ(read.group_number, expected.group_number);
    EXPECT_EQ(read.output_number, expected.output_number);
    EXPECT_EQ(read.output_flag, expected.output_flag);
    EXPECT_EQ(read.effective_support_grade, expected.effective_support_grade);
    // Goes by word number and not by name, which covers the fourteen case values in one loop and
    // reports the word that differs.
    for (int word = 52; word <= 65; ++word)
        EXPECT_FLOAT_EQ(float_word(read, word), float_word(expected, word)) << word;
    EXPECT_FLOAT_EQ(read.checked_tenon_width(), expected.checked_tenon_width());
    EXPECT_FLOAT_EQ(read.checked_tenon_depth(), expected.checked_tenon_depth());
}

// Builds the model that the save test writes. It extends StartFolderTest, whose folder_ holds the
// two project files.
class MemberDesignFile : public StartFolderTest {
protected:
    // Two storeys of two spans each way; on each storey a column, a beam, a bearing wall
    // and a wall with every member-design field set, the upper storey's differing.
    static void build_two_storeys() {
        start_new_project();
        vkcom.kai = 2;
        vkcom.building_shape.span_lengths_x[1] = vkcom.building_shape.span_lengths_x[2] = 3.64;
        vkcom.building_shape.span_lengths_y[1] = vkcom.building_shape.span_lengths_y[2] = 2.73;
        recount_spnmax();
        for (int storey = 0; storey < 2; ++storey) {
            const int offset = 10 * storey;
            column_record& column = vkcom.c_h[storey][0];
            // The record is cleared before its fields are set, so nothing left from before can get
            // into the file; the fixed lines expected below count on zeros in the unset fields.
            column = column_record{};
            column.grid_x = column.grid_y = 1;
            set_column_fields(column, offset);
            // The count has to go with the record: the section's count line and the number of
            // record lines that follow are checked below.
            vkcom.hcnt[column_kind][storey] = 1;

            beam_record& beam = vkcom.g_h[storey][0];
            beam = beam_record{};
            place(beam, 1, 1, 2, 1);
            beam.dt = main_beam;
            set_design_fields(beam, offset);
            vkcom.hcnt[beam_kind][storey] = 1;

            bearing_wall_record& bearing_wall = vkcom.w_h[storey][0];
            bearing_wall = bearing_wall_record{};
            place(bearing_wall, 1, 1, 1, 2);
            bearing_wall.bai = 2.5f;
            set_design_fields(bearing_wall, offset);
            vkcom.hcnt[bearing_wall_kind][storey] = 1;

            wall_record& wall = vkcom.k_h[storey][0];
            wall = wall_record{};
            place(wall, 2, 1, 2, 2);
            set_design_fields(wall, offset);
            vkcom.hcnt[wall_kind][storey] = 1;
        }
    }
};

// Works in three rounds: save, reset and reopen; save again and compare the two files; then
// compare the records and look up the lower storey's values in the text. The last round catches a
// writer and a reader that agree with each other but use the wrong place.
TEST_F(MemberDesignFile, FieldsSurviveSaveAndReopen) {
    build_two_storeys();
    // Copies, because reset_model wipes the records in vkcom before the file is read back.
    column_record columns[2];
    beam_record beams[2];
    bearing_wall_record bearing_walls[2];
    wall_record walls[2];
    for (int storey = 0; storey < 2; ++storey) {
        columns[storey] = vkcom.c_h[storey][0];
        beams[storey] = vkcom.g_h[storey][0];
        bearing_walls[storey] = vkcom.w_h[storey][0];
        walls[storey] = vkcom.k_h[storey][0];
    }
    const std::string a = folder_.file("a.VKP");
    const std::string b = folder_.file("b.VKP");
    ASSERT_EQ(write_project_file(a.c_str()), 0);
    reset_model(true);
    ASSERT_EQ(read_project_file(a.c_str()), 0);
    // The second save also covers values that have no check of their own: if one were lost on
    // reading, the two files would differ.
    ASSERT_EQ(write_project_file(b.c_str()), 0);
    const std::string file = read_file_bytes(a);
    EXPECT_TRUE(file == read_file_bytes(b)) << "the reopened project writes other bytes";

    for (int storey = 0; storey < 2; ++storey) {
        SCOPED_TRACE(storey);
        expect_column_fields(columns[storey], vkcom.c_h[storey][0]);
        expect_design_fields(beams[storey], vkcom.g_h[storey][0], "beam");
        expect_design_fields(bearing_walls[storey], vkcom.w_h[storey][0], "bearing wall");
        expect_design_fields(walls[storey], vkcom.k_h[storey][0], "wall");
    }

    // The lower storey's sized_grade, governing_case, section_number, section_check_number and
    // report_flag, in that order. The two switches before them are the "1 1" checked separately.
    const std::string ints = "3 2 4 5 1";
    // The six sizes in storage order, from sized_span to short_required_depth. 24.0 is written
    // without decimals.
    const std::string reals = "3.64 10.5 23.1 10.5 24 13.2";
    const std::vector<std::string> kg = section_in_file(file, kg_section, 0);
    // Element 0 is the count line, so the single beam takes three lines: codes at the end of its
    // first, sizes at the end of its third.
    ASSERT_EQ(kg.size(), 4u);
    EXPECT_EQ(last_values(kg[1], 5), ints);
    EXPECT_EQ(values_between(kg[1], 14, 15), "1 1");
    EXPECT_EQ(last_values(kg[3], 6), reals);

    const std::vector<std::string> kt2 = section_in_file(file, kt2_section, 0);
    // Here the record takes four lines, with the codes at the end of its second and the sizes at
    // the end of its fourth.
    ASSERT_EQ(kt2.size(), 5u);
    EXPECT_EQ(last_values(kt2[2], 5), ints);
    EXPECT_EQ(values_between(kt2[2], 14, 15), "1 1");
    EXPECT_EQ(last_values(kt2[4], 6), reals);

    const std::vector<std::string> kw = section_in_file(file, kw_section, 0);
    ASSERT_EQ(kw.size(), 4u);
    // For a bearing wall the seven codes are split: five stand on the record's first line, and
    // section_check_number and report_flag on its third, directly before the sizes.
    EXPECT_EQ(values_between(kw[1], 16, 20), "1 1 3 2 4");
    EXPECT_EQ(values_between(kw[3], 9, 10), "5 1");
    EXPECT_EQ(values_between(kw[3], 11, 16), reals);

    const std::vector<std::string> k3c = section_in_file(file, k3c_section, 0);
    // The count line and seven lines for the one column.
    ASSERT_EQ(k3c.size(), 8u);
    // These are output_switch, governing_case, group_number, output_number, output_flag and
    // effective_support_grade, int16 words 94 to 99.
    EXPECT_EQ(last_values(k3c[2], 6), "1 3 7 2 1 1");
    // The two tenon sizes, each set to 3, come back here from checked_tenon_width and
    // checked_tenon_depth.
    EXPECT_EQ(values_between(k3c[4], 8, 9), "3 3");

    const std::vector<std::string> kc = section_in_file(file, kc_section, 0);
    ASSERT_EQ(kc.size(), 4u);
    // The line starts at float word 50: size_y is 12, base_value was left at 0, and the fourteen
    // case values follow as words 52 to 65. The four zeros at the end are words that were not set.
    EXPECT_EQ(kc[2], "12 0 1.5 2.5 3.5 4.5 5.5 6.5 7.5 8.5 9.5 10.5 11.5 12.5 13.5 14.5 0 0 0 0");

    // The upper storey adds 10 to governing_case and group_number, so 3 and 7 become 13 and 17.
    // This shows that the section of the right storey was found.
    EXPECT_EQ(last_values(section_in_file(file, k3c_section, 1)[2], 5), "13 17 2 1 1");
}

// Field k of the column check record holds k, reserved fields 0, set through the names.
column_check_record numbered_column_check() {
    column_check_record check{};
    // Fields 1 to 9 in number order; the loop below gives entry k - 1 the value k, so the order
    // here must not change.
    float* singles[] = {&check.d(), &check.depth(), &check.lk(), &check.area(), &check.z_modulus(),
                        &check.radius(), &check.slenderness(), &check.bearing_area(),
                        &check.n_long()};
    for (int k = 1; k <= 9; ++k) *singles[k - 1] = static_cast<float>(k);
    // Fields that come in pairs take two numbers in a row: 10 and 11, 12 and 13, 51 and 52, 57 and
    // 58.
    for (int i = 0; i < 2; ++i) {
        check.e_axial()[i] = static_cast<float>(10 + i);
        check.w_axial()[i] = static_cast<float>(12 + i);
        check.q()[i] = static_cast<float>(51 + i);
        check.width()[i] = static_cast<float>(57 + i);
    }
    // Holds a reference to the field, so assigning through an entry writes into check itself, even
    // though the loop sees the entries as const.
    struct numbered {
        float& field;
        int k;
    };
    // The type is spelled out because a range-for cannot deduce one from a list of braced pairs.
    // Numbers missing here are set before or after the loop or stay 0.
    for (const numbered& n : std::initializer_list<numbered>{
             {check.s_axial(), 14},
             {check.lfk(), 15},
             {check.sfk(), 16},
             {check.lfb(), 17},
             {check.sfb(), 18},
             {check.lfcv(), 19},
             {check.sfcv(), 20},
             {check.long_compression_ratio(), 21},
             {check.short_compression_ratio(), 22},
             {check.long_bearing_ratio(), 29},
             {check.short_bearing_ratio(), 30},
             {check.wind_ratio(), 37},
             {check.wind_ratio_leeward(), 38},
             {check.w_x(), 45},
             {check.w_y(), 46},
             {check.w_x_leeward(), 47},
             {check.m_x(), 48},
             {check.m_y(), 49},
             {check.m_x_leeward(), 50},
             {check.cf_windward(), 54},
             {check.cf_leeward(), 55},
             {check.fc(), 60},
             {check.fb(), 61},
             {check.fcv_support(), 62},
             {check.n_long_snow(), 67},
             {check.n_short_max(), 68},
             {check.w_y_leeward(), 80},
             {check.m_y_leeward(), 81},
             {check.lft(), 82},
             {check.sft(), 83},
             {check.n_snow_short(), 84},
             {check.snow_short_reduction(), 85},
             {check.n_short_beta_max(), 86},
         })
        n.field = static_cast<float>(n.k);
    for (int i = 0; i < 8; ++i) check.n_short()[i] = static_cast<float>(69 + i);
    for (int i = 0; i < 3; ++i) check.snow_reductions()[i] = static_cast<float>(77 + i);
    check.grade() = 63;
    check.bearing_raised() = 64;
    check.group_number() = 65;
    // No name sets 88, 91 or 92, so the last line of the section must show zeros there.
    check.wind_direction() = 87;
    check.wind_ratio_axis() = 89;
    check.wind_ratio_leeward_axis() = 90;
    check.long_snow_factor() = 93;
    check.short_snow_factor() = 94;
    check.snow_mode() = 95;
    check.report_skip() = 96;
    return check;
}

// As a field's value is its own number, the written lines read as a map of the record. A new named
// field needs its number in numbered_column_check and in the line expected here.
TEST(ColumnCheckRecord, NamedFieldsLieAtTheirPlacesInTheSection) {
    reset_model(true);
    result_lists.column_check_results = {numbered_column_check()};
    // The count is kept apart from the list and has to match it: one record, one counted.
    vkcom.column_check_count = 1;
    const std::vector<std::string> lines = body_lines(section_bytes(cken_section));
    // The count line and six lines for the one record.
    ASSERT_EQ(lines.size(), 1u + 6);
    // Field 2, the depth, stands at the end of this line and not after field 1.
    EXPECT_EQ(lines[1], "1 3 4 5 6 7 8 9 10 11 12 13 14 15 16 2");
    // Only four zeros stand between 22 and 29, so on this line a field's number is not its
    // position.
    EXPECT_EQ(lines[2], "17 18 19 20 21 22 0 0 0 0 29 30 0 0 0 0");
    EXPECT_EQ(lines[3], "37 38 0 0 0 0 45 46 47 48 49 50 0 0 0 0");
    // Sixteen places from 51 to 66 without a jump; the zeros are 53, 56, 59 and 66, which have no
    // name in the record above.
    EXPECT_EQ(lines[4], "51 52 0 54 55 0 57 58 0 60 61 62 63 64 65 0");
    EXPECT_EQ(lines[5], value_run(67, 86));
    // Twenty places starting at 87; nothing after 96 is set, so the last ten are zeros.
    EXPECT_EQ(lines[6], "87 0 89 90 0 0 93 94 95 96 0 0 0 0 0 0 0 0 0 0");
}

}  // namespace
