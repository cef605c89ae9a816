// The transfer of a project into the overview document: a two-storey house written by the
// project writer and read back by the transfer.
#include "tests/overview/transfer_project_fixture.h"

#include "model/storey_result_fields.h"
#include "overview/model_transfer.h"
#include "overview/report_layer.h"
#include "overview/result_tables.h"
#include "platform/canvas_recorder.h"
#include "platform/printer.h"
#include "tests/support/case_table.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>

namespace vk_test {
namespace {

using F = doc_field;

// Checks that a project's data reaches the overview document with the report's rounding, row order
// and blanks. A case builds the two-storey house in the global model vkcom, alters it, writes it
// to a project file and has the transfer read that file into the record, whose fields are then
// compared. Texts typed into the record beforehand show which fields the transfer overwrites and
// which it leaves. One test also draws the report's tables from such a record onto a recorder.
// Changes to vkcom have to come before the write, and storey tables run from the top storey down.
struct DriftCase;

class ModelTransferTest : public TransferProjectTest {
protected:
    // The drift angle for the stiffness as the project sets it: 1/150 unless told.
    void transfer_drift_case(const DriftCase& c, float stiffness_drift_angle = 150.0f);

    // Writes the project as the model holds it, names it in the document and transfers it.
    void transfer() {
        // The file is written from vkcom, and 0 means success. A failed assertion leaves just this
        // function, so the caller's own checks still run, on a record that may not have been
        // filled.
        ASSERT_EQ(write_project_file(file("HOUSE.VKP").c_str()), 0);
        record.set_text(F::source_project_path, file("HOUSE.VKP"));
        ASSERT_TRUE(transfer_model_to_document(record));
    }

    // gtest builds a new fixture for each test, so a test starts with an empty record; a loop
    // inside one test goes on using the same one.
    overview_document record;
};

struct TransferCase {
    const char* name;
    // Runs after the house is built and before it is written, so an edit to vkcom here ends up in
    // the project file.
    std::function<void()> change;  // what the case changes in the two-storey house
    std::function<void(const overview_document&)> check;
};

class ModelTransferCases : public ModelTransferTest, public ::testing::WithParamInterface<TransferCase> {};

// k counts storeys from the bottom, 0 for storey 1, while the record's rows count from the top: in
// this house results(0) ends up in row 1. The reference points into vkcom, so assigning through it
// changes the model that gets written.
storey_result_record& results(int k) { return vkcom.kcal[k]; }

// In fields with two indexes the first is the row, and in the storey tables the second is the
// direction, 0 for X and 1 for Y. The material tables use the second for the kind of stress or of
// material.
const TransferCase transfer_cases[] = {
    {"Texts", [] {},
     [](const overview_document& d) {
         EXPECT_EQ(d.text(F::building_name), "高橋邸");
         EXPECT_EQ(d.text(F::site), "東京都千代田区 ");
         EXPECT_EQ(d.text(F::designer_name), "山田太郎");
         EXPECT_EQ(d.text(F::principal_use), "住宅");
         EXPECT_FLOAT_EQ(d.real(F::total_floor_area), 123.4f);
         EXPECT_FLOAT_EQ(d.real(F::building_area), 61.7f);
         EXPECT_FLOAT_EQ(d.real(F::c0_x), 0.24f);
         EXPECT_FLOAT_EQ(d.real(F::c0_y), 0.24f);
     }},
    {"SiteCutAtACharacterBoundary",
     [] {
         // 40 double-byte characters make 80 bytes, for a field of 64 with its terminator. Cutting
         // at 63 would split the 32nd character, so 31 characters, 62 bytes, are kept.
         std::string site;
         for (int i = 0; i < 40; ++i) site += "区";
         std::strcpy(vkcom.general_items.building_site, site.c_str());
     },
     [](const overview_document& d) { EXPECT_EQ(d.text(F::site).size(), 62u); }},
    {"TimberStructure", [] {},
     [](const overview_document& d) {
         EXPECT_EQ(d.text(F::structure_type), "木造 ");
         EXPECT_EQ(d.integer(F::mixed_structure_flag), 0);
     }},
    {"FirstStoreyOfConcrete", [] { vkcom.building_shape.structure_kind = 2; },
     [](const overview_document& d) {
         // The kind set here concerns the first storey alone, so 木造 stays in front and the other
         // material is added as a part. Kind 3 in the next case differs only in the name added.
         EXPECT_EQ(d.text(F::structure_type), "木造 一部 ＲＣ造 ");
         EXPECT_EQ(d.integer(F::mixed_structure_flag), 1);
     }},
    {"FirstStoreyOfSteel", [] { vkcom.building_shape.structure_kind = 3; },
     [](const overview_document& d) {
         EXPECT_EQ(d.text(F::structure_type), "木造 一部 Ｓ造 ");
         EXPECT_EQ(d.integer(F::mixed_structure_flag), 1);
     }},
    {"Counts", [] {},
     [](const overview_document& d) {
         EXPECT_EQ(d.integer(F::storey_count), 2);
         EXPECT_EQ(d.integer(F::storeys_above), 2);
         EXPECT_EQ(d.integer(F::storeys_below), 0);
         EXPECT_EQ(d.integer(F::storeys_penthouse), 0);
         EXPECT_EQ(d.integer(F::model_transferred), 1);
         EXPECT_EQ(d.integer(F::calc_allowable), 1);
         // The six output flags are added up: with flags of 0 or 1 the sum reaches 6 only when all
         // of them are on.
         EXPECT_EQ(d.integer(F::out_seismic) + d.integer(F::out_sharing) + d.integer(F::out_wall_quantity) +
                       d.integer(F::out_ratio_plans) + d.integer(F::out_drift) +
                       d.integer(F::out_eccentricity_table),
                   6);
     }},
    {"Heights", [] {},
     [](const overview_document& d) {
         EXPECT_FLOAT_EQ(d.real(F::building_height), 8.0f);
         EXPECT_FLOAT_EQ(d.real(F::eaves_height), 6.0f);
         EXPECT_FLOAT_EQ(d.real(F::period_x), 0.21f);
         EXPECT_FLOAT_EQ(d.real(F::period_y), 0.21f);
     }},
    {"SnowOfAHeavySnowArea", [] {},
     [](const overview_document& d) {
         // The house lies in a heavy snow area as built, which gives 30; the next case clears the
         // flag and gets 20.
         EXPECT_FLOAT_EQ(d.real(F::snow_unit_load), 30.0f);
         EXPECT_FLOAT_EQ(d.real(F::snow_depth), 100.0f);
     }},
    {"OrdinarySnow", [] { vkcom.general_items.heavy_snow_flag = 0; },
     [](const overview_document& d) { EXPECT_FLOAT_EQ(d.real(F::snow_unit_load), 20.0f); }},
    {"WindAndSeismicData", [] {},
     [](const overview_document& d) {
         EXPECT_EQ(d.integer(F::base_wind_speed), 34);
         EXPECT_EQ(d.integer(F::terrain_category_index), 2);
         EXPECT_EQ(d.integer(F::wind_coef_formula), 1);
         EXPECT_EQ(d.integer(F::period_approx), 1);
         EXPECT_FLOAT_EQ(d.real(F::wind_e), 1.5f);
         EXPECT_FLOAT_EQ(d.real(F::velocity_pressure_q), 900.0f);
         EXPECT_FLOAT_EQ(d.real(F::seismic_zone_factor), 0.9f);
         EXPECT_FLOAT_EQ(d.real(F::rt_x), 1.0f);
     }},
    {"WindAreasOfTheFirstSet", [] {},
     [](const overview_document& d) {
         EXPECT_FLOAT_EQ(d.real(F::wall_quantity_projected_area, 0, 0), 30.0f);
         // The wall length required against wind is half the projected area here: 30.0 gives 15.0.
         EXPECT_FLOAT_EQ(d.real(F::wall_quantity_required_wind, 0, 0), 15.0f);
         EXPECT_FLOAT_EQ(d.real(F::wall_quantity_required_wind, 1, 0), 25.0f);
     }},
    {"WindAreasOfTheSecondSet", [] { vkcom.same_wind_areas_flag = 0; },
     [](const overview_document& d) {
         // With the flag at 0 the second set of areas is read. It gives half the figures of the
         // first, so 15.0 and 25.0 become 7.5 and 12.5, and reading the wrong set would show.
         EXPECT_FLOAT_EQ(d.real(F::wall_quantity_required_wind, 0, 0), 7.5f);
         EXPECT_FLOAT_EQ(d.real(F::wall_quantity_required_wind, 1, 0), 12.5f);
     }},
    {"ExistingWallLength", [] {},
     [](const overview_document& d) {
         EXPECT_FLOAT_EQ(d.real(F::wall_quantity_existing, 1, 0), 6.825f);
         // The two zeros catch a length booked to the wrong direction or the wrong storey.
         EXPECT_FLOAT_EQ(d.real(F::wall_quantity_existing, 1, 1), 0.0f);
         EXPECT_FLOAT_EQ(d.real(F::wall_quantity_existing, 0, 0), 0.0f);
     }},
    {"SeismicForcesTopStoreyFirst", [] {},
     [](const overview_document& d) {
         EXPECT_EQ(d.text(F::seismic_storey, 0), "2");
         EXPECT_EQ(d.text(F::seismic_storey, 1), "1");
         EXPECT_DOUBLE_EQ(d.real(F::seismic_wi, 0, 0), 100.0);
         // seismic_qi is kept as an eight-byte double, unlike the four-byte reals of the drift and
         // capacity tables, hence the double comparison.
         EXPECT_DOUBLE_EQ(d.real(F::seismic_qi, 0, 0), 30.0);
         EXPECT_DOUBLE_EQ(d.real(F::seismic_wi, 1, 0), 150.0);
         EXPECT_DOUBLE_EQ(d.real(F::seismic_qi, 1, 0), 50.0);
         EXPECT_DOUBLE_EQ(d.real(F::seismic_ai, 0, 1), 1.25);
     }},
    {"HorizontalForceSharing", [] {},
     [](const overview_document& d) {
         EXPECT_EQ(d.text(F::capacity_storey, 0, 0), "2");
         // The shear to be carried equals the Qi of the seismic table above: 30 for storey 2 and
         // 50 for storey 1.
         EXPECT_FLOAT_EQ(d.real(F::capacity_seismic_required, 0, 0), 30.0f);
         EXPECT_FLOAT_EQ(d.real(F::capacity_seismic_required, 1, 0), 50.0f);
         EXPECT_FLOAT_EQ(d.real(F::capacity_seismic_required, 1, 1), 50.0f);
         EXPECT_FLOAT_EQ(d.real(F::capacity_wind_shear, 1, 1), 12.0f);
         EXPECT_FLOAT_EQ(d.real(F::capacity_allowable_shear, 1, 0), 40.0f);
     }},
    {"WallQuantities", [] {},
     [](const overview_document& d) {
         EXPECT_EQ(d.text(F::wall_quantity_storey, 0), "2");
         EXPECT_FLOAT_EQ(d.real(F::wall_quantity_required_seismic, 0, 0), 6.0f);
         EXPECT_FLOAT_EQ(d.real(F::wall_quantity_required_seismic, 1, 1), 17.4f);
         EXPECT_FLOAT_EQ(d.real(F::wall_quantity_floor_area, 1, 1), 61.7f);
     }},
    {"DefaultMaterials", [] {},
     [](const overview_document& d) {
         EXPECT_EQ(d.text(F::concrete_stress_kind, 0), "Fc=18");
         EXPECT_FLOAT_EQ(d.real(F::concrete_stress_long, 0, 3), 1.8f);
         // The figures follow the concrete's strength: 12.0 is 18 x 2/3, and the 1.05 below is 21
         // / 30 x 1.5.
         EXPECT_FLOAT_EQ(d.real(F::concrete_stress_short, 0, 0), 12.0f);
         EXPECT_FLOAT_EQ(d.real(F::concrete_stress_short, 1, 1), 1.05f);
         EXPECT_EQ(d.text(F::concrete_stress_kind, 1), "Fc=21");
         EXPECT_EQ(d.text(F::rebar_stress_kind, 0), "SD295");
         EXPECT_EQ(d.integer(F::rebar_stress_long, 0, 2), 195);
         EXPECT_EQ(d.integer(F::rebar_stress_short, 0, 0), 295);
         EXPECT_EQ(d.integer(F::rebar_stress_reference, 0), 295);
         EXPECT_EQ(d.integer(F::rebar_stress_reference, 1), 235);
         // Row 1 holds the second grade of a material; the column picks the material, 0 for
         // concrete and 1 for reinforcement.
         EXPECT_EQ(d.text(F::material_quality, 1, 0), "Fc=21");
         EXPECT_EQ(d.text(F::material_quality, 1, 1), "SD235");
         EXPECT_EQ(d.integer(F::concrete_stress_count) + d.integer(F::rebar_stress_count), 4);
         // 4 stands for two concretes and two bar grades, counted here in the material rows and
         // above in the stress tables.
         EXPECT_EQ(d.integer(F::row_counts, 0) + d.integer(F::row_counts, 1), 4);
         // 基礎 was typed before the transfer, which fills in the grade of this row yet leaves its
         // remark.
         EXPECT_EQ(d.text(F::concrete_stress_remark, 0), "基礎");
     }},
    {"TimberStresses", [] {},
     [](const overview_document& d) {
         EXPECT_EQ(d.text(F::timber_stress_species, 0), "スギ");
         const float long_term[] = {11.0f, 14.3f, 1.1f, 3.0f};
         // The long-term stress is the reference strength x 1.1 / 3: 30.0 gives 11.0 and 39.0
         // gives 14.3. 8.18 gives 2.9993 and is expected as 3.0, so the result is rounded. The
         // short-term 22.0 below is twice the long-term 11.0.
         const float reference[] = {30.0f, 39.0f, 3.0f, 8.18f};
         for (int k = 0; k < 4; ++k) {
             EXPECT_FLOAT_EQ(d.real(F::timber_stress_long, 0, k), long_term[k]);
             EXPECT_FLOAT_EQ(d.real(F::timber_stress_reference, 0, k), reference[k]);
         }
         EXPECT_FLOAT_EQ(d.real(F::timber_stress_short, 0, 0), 22.0f);
         EXPECT_EQ(d.integer(F::timber_stress_count), 1);
     }},
    {"ColumnEndJointsInUse", [] {},
     [](const overview_document& d) {
         EXPECT_EQ(d.integer(F::row_counts, 5), 2);
         EXPECT_EQ(d.text(F::joint_hardware_part, 1), "柱頭柱脚");
         EXPECT_EQ(d.text(F::joint_hardware_name, 0), "かど金物");
         EXPECT_EQ(d.text(F::joint_hardware_name, 1), "ホールダウン金物");
         // Capacities are stored as text with one decimal in a width of five, so 5.1 gets two
         // leading spaces. A joint with capacity 0.0 still has its row.
         EXPECT_EQ(d.text(F::joint_hardware_capacity, 0), "  0.0");
         EXPECT_EQ(d.text(F::joint_hardware_capacity, 1), "  5.1");
         EXPECT_EQ(d.text(F::joint_hardware_remark, 0), "既存");
     }},
    {"ReferencePages", [] {},
     [](const overview_document& d) {
         for (int reference : {37, 38, 39, 40, 41})
             EXPECT_EQ(d.text(F::reference_pages, reference), "5");
         // References 1 and 35 are not among those the transfer fills, so the typed p.1 and p.35
         // stay, and 2, where nothing was typed, remains empty.
         EXPECT_EQ(d.text(F::reference_pages, 1), "p.1");
         EXPECT_EQ(d.text(F::reference_pages, 2), "");
         for (int reference : {15, 16, 17, 48})
             EXPECT_EQ(d.text(F::reference_pages, reference), "40");
         EXPECT_EQ(d.text(F::reference_pages, 25), "88") << "§７ １．層間変形角、剛性率 cites 4.2";
         EXPECT_EQ(d.text(F::reference_pages, 35), "p.35");
     }},
    {"ZoneBoundaryOnAGridLine", [] {},
     [](const overview_document& d) {
         EXPECT_EQ(d.integer(F::zone_analysis), 1);
         // The boundary is stored as the name of its grid line and replaces the text typed
         // beforehand.
         EXPECT_EQ(d.text(F::zone_boundary_line), "X2");
         EXPECT_EQ(d.integer(F::zone_storeys, 1), 1);
         EXPECT_FLOAT_EQ(d.real(F::zone_height, 0), 7.5f);
         EXPECT_FLOAT_EQ(d.real(F::zone_eaves_height, 0), 5.5f);
     }},
    {"ZoneBoundaryZero", [] { vkcom.zone_info.zone_boundary_line = 0; },
     [](const overview_document& d) { EXPECT_EQ(d.text(F::zone_boundary_line), ""); }},
    {"NoZones", [] { vkcom.zone_info.zone_analysis_flag = 0; },
     [](const overview_document& d) {
         EXPECT_EQ(d.integer(F::zone_analysis), 0);
         // With the zone analysis off the typed text is kept. In ZoneBoundaryZero the analysis is
         // on, and a boundary of 0 empties the field instead.
         EXPECT_EQ(d.text(F::zone_boundary_line), "typed");
     }},
};

CASE_TEST(ModelTransferCases, WritesWhatTheReportTakesFromTheProject) {
    build_two_storey_house();
    GetParam().change();
    // These texts have to go in before transfer(). Set afterwards, the checks that a typed text is
    // kept would pass whatever the transfer did.
    record.set_text(F::reference_pages, "p.1", 1);
    record.set_text(F::reference_pages, "p.35", 35);
    record.set_text(F::joint_hardware_remark, "既存", 0);
    record.set_text(F::concrete_stress_remark, "基礎", 0);
    record.set_text(F::zone_boundary_line, "typed");
    transfer();
    GetParam().check(record);
}

CASE_TABLE(Project, ModelTransferCases, transfer_cases, case_name());

// Drift, stiffness and eccentricity of the two storeys, the same in both directions, as
// the report prints them (checked in direction X).
struct DriftCase {
    const char* name;
    int structure_kind;
    // A ratio of 0 stands for a storey without a drift result.
    float ratio_1, ratio_2;              // seismic shear ratios R of storeys 1 and 2
    float eccentricity_1;                // Re of storey 1 (storey 2 keeps 0.1)
    // H is in metres and δ in centimetres; rs is the n of the angle 1/n.
    float height_1, drift_1, inverse_1;  // H, δ, rs of storey 1
    float drift_2, inverse_2;
    // The stiffness ratio is a storey's rs over the mean of both storeys: (300 + 100) / 2 = 200
    // gives 1.5 and 0.5. Fs is 1 down to a ratio of 0.6 and 2 - ratio / 0.6 below it, so 0.5 gives
    // 1.1666667.
    float stiffness_1, fs_1, stiffness_2, fs_2;
    // Fe is 1 up to Re = 0.15, 1.5 from 0.3 on and 1 + (Re - 0.15) / 0.3 between them: 0.2 gives
    // 1.1666667.
    float fe_1;
    // One verdict for the house, not one per storey. Lying on the limit does not count as over it:
    // Re = 0.15 leaves over_015 at 0.
    int below_06, over_015, over_03;
};

class DriftTransferCases : public ModelTransferTest, public ::testing::WithParamInterface<DriftCase> {};

// In TimberRe015 storey 1 drifts 2.9 m / 150 x 0.5 = 0.967 cm, kept as 0.97, at 1/300 because 150
// / 0.5 = 300. Storey 2, with ratio 1.5, drifts 2.9 cm at 1/100. The concrete storey has 3.0 m /
// 0.015 m = 200, so the mean is 150 and the ratios are 4/3 and 2/3, both above 0.6.
const DriftCase drift_cases[] = {
    {"TimberRe015", 1, 0.5f, 1.5f, 0.15f, 2.9f, 0.97f, 300.0f, 2.9f, 100.0f, 1.5f, 1.0f, 0.5f,
     1.1666667f, 1.0f, 1, 0, 0},
    {"TimberRe02", 1, 0.5f, 1.5f, 0.2f, 2.9f, 0.97f, 300.0f, 2.9f, 100.0f, 1.5f, 1.0f, 0.5f,
     1.1666667f, 1.1666667f, 1, 1, 0},
    {"TimberRe031", 1, 0.5f, 1.5f, 0.31f, 2.9f, 0.97f, 300.0f, 2.9f, 100.0f, 1.5f, 1.0f, 0.5f,
     1.1666667f, 1.5f, 1, 1, 1},
    // The concrete first storey takes H and δ of its own calculation and counts for
    // neither flag.
    {"ConcreteFirstStorey", 2, 0.5f, 1.5f, 0.31f, 3.0f, 1.5f, 200.0f, 2.9f, 100.0f, 4.0f / 3, 1.0f,
     2.0f / 3, 1.0f, 1.5f, 0, 0, 0},
    // A storey without a drift result was never checked: no stiffness ratio, no Fs and no
    // verdict for any storey (0 leaves the report's cells blank).
    {"NoDrift", 1, 0.0f, 0.0f, 0.0f, 2.9f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0, 0, 0},
    {"UpperStoreyWithoutDrift", 1, 0.5f, 0.0f, 0.15f, 2.9f, 0.97f, 300.0f, 0.0f, 0.0f, 0.0f, 0.0f,
     0.0f, 0.0f, 1.0f, 0, 0, 0},
};

// The house of the case, with its drift settings and ratios, transferred.
void ModelTransferTest::transfer_drift_case(const DriftCase& c, float stiffness_drift_angle) {
    build_two_storey_house();
    vkcom.design_policy.stiffness_drift_angle = stiffness_drift_angle;
    vkcom.building_shape.structure_kind = c.structure_kind;
    // The height and the two displacements belong to a concrete first storey. The timber cases
    // carry them too and still expect 2.9 m and 0.97 cm, so a timber storey must not pick them up.
    vkcom.design_policy.first_storey_structural_height = 3.0f;
    vkcom.design_policy.seismic_displacement_x = 0.015f;
    vkcom.design_policy.seismic_displacement_y = 0.015f;
    for (int d = 0; d < 2; ++d) {
        seismic_shear_ratio(results(0), d) = c.ratio_1;
        seismic_shear_ratio(results(1), d) = c.ratio_2;
        // The house as built lies in a heavy snow area, where the eccentricity is taken from the
        // snow results; an ordinary area reads the _2 results instead.
        eccentricity_ratio_snow(results(0), d) = c.eccentricity_1;
        eccentricity_ratio_snow(results(1), d) = 0.1f;
    }
    transfer();
}

CASE_TEST(DriftTransferCases, RoundsAsTheReportPrints) {
    const DriftCase& c = GetParam();
    transfer_drift_case(c);
    EXPECT_EQ(record.text(F::drift_storey, 0), "2");
    EXPECT_EQ(record.text(F::drift_storey, 1), "1");
    // Members ending in _1 belong to storey 1 and so to row 1; those ending in _2 are compared
    // with row 0.
    EXPECT_FLOAT_EQ(record.real(F::drift_storey_height, 1, 0), c.height_1);
    EXPECT_FLOAT_EQ(record.real(F::drift_displacement, 1, 0), c.drift_1);
    EXPECT_FLOAT_EQ(record.real(F::drift_inverse_angle, 1, 0), c.inverse_1);
    EXPECT_FLOAT_EQ(record.real(F::drift_displacement, 0, 0), c.drift_2);
    EXPECT_FLOAT_EQ(record.real(F::drift_inverse_angle, 0, 0), c.inverse_2);
    EXPECT_FLOAT_EQ(record.real(F::drift_stiffness_ratio, 1, 0), c.stiffness_1);
    EXPECT_FLOAT_EQ(record.real(F::drift_fs, 1, 0), c.fs_1);
    EXPECT_FLOAT_EQ(record.real(F::drift_stiffness_ratio, 0, 0), c.stiffness_2);
    EXPECT_FLOAT_EQ(record.real(F::drift_fs, 0, 0), c.fs_2);
    EXPECT_FLOAT_EQ(record.real(F::drift_eccentricity_ratio, 1, 0), c.eccentricity_1);
    EXPECT_FLOAT_EQ(record.real(F::drift_fe, 1, 0), c.fe_1);
    EXPECT_EQ(record.integer(F::stiffness_below_06), c.below_06);
    EXPECT_EQ(record.integer(F::eccentricity_over_015), c.over_015);
    EXPECT_EQ(record.integer(F::eccentricity_over_03), c.over_03);
}

CASE_TABLE(Project, DriftTransferCases, drift_cases, case_name());

// The displacement is the report's δi = (hi / k) × (Qi / Pi), k the project's drift angle
// for the stiffness (1/120 when the project sets none): storey 1 of 2.9 m at Qi/Pi = 0.5.
TEST_F(ModelTransferTest, TheDriftTakesTheProjectsDriftAngleForTheStiffness) {
    // At 1/120 the drift is 2.9 m / 120 x 0.5 = 1.208 cm, kept as 1.21, and 120 / 0.5 = 240. The
    // row with 0 expects the same figures, which shows the default at work.
    const struct {
        float stiffness_drift_angle;
        float drift;
        float inverse;
    } cases[] = {{150.0f, 0.97f, 300.0f}, {120.0f, 1.21f, 240.0f}, {0.0f, 1.21f, 240.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stiffness_drift_angle);
        // The record is carried over from pass to pass, so each transfer has to overwrite the
        // drift of the one before.
        transfer_drift_case(drift_cases[0], c.stiffness_drift_angle);
        EXPECT_FLOAT_EQ(record.real(F::drift_displacement, 1, 0), c.drift);
        EXPECT_FLOAT_EQ(record.real(F::drift_inverse_angle, 1, 0), c.inverse);
    }
}

// The report's tables drawn from the transferred house: rows from the top storey, X then Y.
TEST_F(ModelTransferTest, TheTransferredHouseFillsTheSeismicAndDriftTables) {
    transfer_drift_case(drift_cases[0]);
    platform::Printer printer;
    const auto recorder = std::make_shared<platform::CanvasRecorder>();
    platform::attach_recorder(printer, recorder);
    // The tables draw on the canvas set here, and the recorder keeps what they send to it. This
    // and the three settings below are global state, so the last two lines of the test end the
    // drawing again.
    begin_report_drawing(&printer.canvas());
    printing_active = 1;
    print_target_page = 1;
    report_page_counter = 1;
    seismic_force_table(10, record);
    std::vector<std::string> labels, texts;
    for (const platform::CanvasRecord& r : recorder->records())
        if (r.operation == "text_out") {
            texts.push_back(r.text);
            // Labels are padded to five places, which keeps them apart from other figures. The
            // order 2, 1, 2, 1 expected below is the X block followed by the Y block.
            if (r.text == "    2" || r.text == "    1") labels.push_back(r.text);
        }
    EXPECT_EQ(labels, (std::vector<std::string>{"    2", "    1", "    2", "    1"}));
    // Wi of storey 2, then of storey 1, each right after its label.
    const auto after = [&texts](const std::string& first, const std::string& next) {
        // Writing the bound as i + 1 < size keeps texts[i + 1] in range and copes with an empty
        // list, where size - 1 would wrap round to a huge number.
        for (std::size_t i = 0; i + 1 < texts.size(); ++i)
            if (texts[i] == first && texts[i + 1] == next) return true;
        return false;
    };
    EXPECT_TRUE(after("    2", "   100.00"));
    EXPECT_TRUE(after("    1", "   150.00"));
    // Without this the seismic rows would still be in the records, and row_of would stop at their
    // labels instead of the drift table's.
    recorder->clear();
    storey_drift_table(10, record);
    std::vector<std::string> drift;
    for (const platform::CanvasRecord& r : recorder->records())
        if (r.operation == "text_out") drift.push_back(r.text);
    const auto row_of = [&drift](const char* label) {
        // The search stops at the first match, which is the row of the X block. A label that was
        // never drawn gives an empty row and fails the comparison; one that was drawn needs five
        // more texts behind it.
        const auto at = std::find(drift.begin(), drift.end(), label);
        return at == drift.end() ? std::vector<std::string>() : std::vector<std::string>(at, at + 6);
    };
    // Lengths are printed in millimetres: 2.9 m as 2900 and 0.97 cm as 9.70. The drift is rounded
    // before it is stored, otherwise 9.67 would appear.
    EXPECT_EQ(row_of("    1"), (std::vector<std::string>{"    1", " 2900", "   9.70", "1/   300", "  1.500", "  1.000"}));
    // The Fs of 1.1666667 is printed as 1.166, cut off rather than rounded to 1.167.
    EXPECT_EQ(row_of("    2"), (std::vector<std::string>{"    2", " 2900", "  29.00", "1/   100", "  0.500", "  1.166"}));
    printing_active = 0;
    // The printer is a local of this test, so the drawing code must not keep a pointer to its
    // canvas afterwards.
    begin_report_drawing(nullptr);
}

TEST_F(ModelTransferTest, EccentricityOfAnOrdinaryAreaComesFromTheOrdinaryCalculation) {
    build_two_storey_house();
    // Clearing the flag makes the _2 results the source. They are set below for storey 1 in
    // direction Y, hence the indexes 1, 1 in the checks.
    vkcom.general_items.heavy_snow_flag = 0;
    storey_result_record& first = results(0);
    gravity_centre_axial(first, 1) = 2.5f;
    rigidity_centre_2(first, 1) = 2.0f;
    eccentric_distance_2(first, 1) = 0.5f;
    elastic_radius_2(first, 1) = 2.4f;
    // 0.5 / 2.4 would be 0.2083. The slightly different 0.2084 lets the Fe check tell the stored
    // ratio from one worked out anew.
    eccentricity_ratio_2(first, 1) = 0.2084f;
    transfer();
    EXPECT_FLOAT_EQ(record.real(F::drift_centre_of_gravity, 1, 1), 2.5f);
    EXPECT_FLOAT_EQ(record.real(F::drift_centre_of_rigidity, 1, 1), 2.0f);
    EXPECT_FLOAT_EQ(record.real(F::drift_eccentric_distance, 1, 1), 0.5f);
    EXPECT_FLOAT_EQ(record.real(F::drift_elastic_radius, 1, 1), 2.4f);
    // The ratio is kept to three decimals. Fe from 0.2084 is 1.19467, while the rounded 0.208
    // would give 1.19333 and fail the next check.
    EXPECT_FLOAT_EQ(record.real(F::drift_eccentricity_ratio, 1, 1), 0.208f);
    // Fe from the unrounded ratio.
    EXPECT_FLOAT_EQ(record.real(F::drift_fe, 1, 1), 1 + (0.2084f - 0.15) * 3.3333333333333335);
}

TEST_F(ModelTransferTest, AProjectThatCannotBeReadLeavesTheDocumentAlone) {
    write_file_bytes(file("EMPTY.VKP"), "");
    record.set_text(F::building_name, "typed");
    record.set_text(F::source_project_path, file("EMPTY.VKP"));
    // Copied after the texts above are set, so that they belong to the state to be kept. Comparing
    // whole images shows a change in any byte.
    const std::vector<unsigned char> before = record.image();
    EXPECT_FALSE(transfer_model_to_document(record));
    EXPECT_EQ(record.image(), before);
}

// The house's zone boundary on line 9 of a grid of three X lines: the project is no building,
// and the document keeps what it held.
TEST_F(ModelTransferTest, AZoneBoundaryBeyondTheGridLeavesTheDocumentAlone) {
    build_two_storey_house();
    vkcom.zone_info.zone_boundary_line = 9;
    // The write itself succeeds, so the refusal has to come from reading the project back.
    // transfer() is no use here because it asserts a transfer that works.
    ASSERT_EQ(write_project_file(file("HOUSE.VKP").c_str()), 0);
    record.set_text(F::zone_boundary_line, "typed");
    record.set_text(F::source_project_path, file("HOUSE.VKP"));
    const std::vector<unsigned char> before = record.image();
    EXPECT_FALSE(transfer_model_to_document(record));
    EXPECT_EQ(record.image(), before);
}

}  // namespace
}  // namespace vk_test
