/*
 * Holds a calculation overview report as one flat byte image and gives typed access to the fields
 * inside it. A compile-time table gives a field's offset, size, kind and strides; the accessors
 * pass field, row and column through element_offset, which rejects a wrong kind or an index
 * outside the field, and then encode or decode the bytes found there. The constructor fixes the
 * length of the image, and make_new and replace_image overwrite it in place, so the table's
 * offsets stay valid. Reals that are not finite become the blank marker both when an image is
 * loaded and when a value is set.
 */
#include "overview/overview_document.h"

#include "model/project_stream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

// real, set_real and set_blank copy bit patterns between a float and a 32-bit integer, and
// blank_real_bits is written as such a pattern. On a host with another float format the same bytes
// would mean other numbers, so the build stops here instead.
static_assert(std::numeric_limits<float>::is_iec559 && sizeof(float) == 4,
              "the overview document stores IEEE-754 single reals");
// The same condition for the f64 fields, whose eight bytes pass through a 64-bit integer.
static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) == 8,
              "the overview document stores IEEE-754 double reals");

namespace {

using K = field_kind;
using F = doc_field;

// A field with a single element: one row, one column and zero strides, so element_offset accepts
// row 0 and column 0 alone and returns the plain offset. Text fields come here directly because
// their size cannot be derived from the kind.
constexpr field_layout one(F field, const char* name, int offset, int size, K kind) {
    return {field, name, offset, size, kind, 1, 0, 1, 0};
}

// A single number, its size derived from its kind. Any kind not named in the expression, text
// included, falls through to 1 byte, so this helper suits numeric kinds only.
constexpr field_layout value(F field, const char* name, int offset, K kind) {
    // The sizes must match what the accessors touch: f64 gives 8, i32 and f32 give 4, i16 gives 2,
    // u8 and i8 give 1.
    const int size = kind == K::f64 ? 8 : kind == K::i32 || kind == K::f32 ? 4 : kind == K::i16 ? 2 : 1;
    return one(field, name, offset, size, kind);
}

// A table field. The strides allow two arrangements: values of a row side by side, as in
// concrete_stress_long (row stride 16, column stride 4), or a whole table per column, as in
// material_quality, where the column stride 512 is 16 rows of 32 bytes. With the default single
// column the column stride of 0 has no effect, since column 1 is refused.
constexpr field_layout rows(F field, const char* name, int offset, int size, K kind, int count,
                            int stride, int columns = 1, int column_stride = 0) {
    return {field, name, offset, size, kind, count, stride, columns, column_stride};
}

// Per storey row, a value for X (column 0) and Y (column 1).
constexpr field_layout pair_rows(F field, const char* name, int offset, K kind, int count,
                                 int stride) {
    // The element size doubles as the column stride, so Y follows X directly: in row 0 of
    // seismic_wi, X lies at 518808 and Y at 518816. Kinds other than f64 are taken as 4 bytes
    // wide.
    const int size = kind == K::f64 ? 8 : 4;
    return rows(field, name, offset, size, kind, count, stride, 2, size);
}

// Row counts shared by the fields of one table. They bound what element_offset accepts, so they
// must agree with the strides and with the offset of whatever follows. The seismic rows start at
// 518800 and take 188 × 128 = 24064 bytes, ending at 542864, before drift_storey at 542876.
constexpr int seismic_rows = 188;
// 100 rows of 168 bytes from 542876 end at 559676, exactly where stiffness_below_06 begins; one
// more row would overlap it.
constexpr int drift_rows = 100;
// 8 rows of 6936 bytes make the column stride 55488, so the Y table starts where the X table ends.
// Both together run from 559680 to 670656, the first byte of the wall quantities. A change to this
// count also means a change to that stride.
constexpr int capacity_rows = 8;
// 100 rows of 80 bytes from 670656 end at 678656, two bytes before model_transferred.
constexpr int wall_quantity_rows = 100;

// Every named field of the document, in the order of doc_field.
constexpr field_layout layouts[] = {
    one(F::source_project_path, "source_project_path", 0, 128, K::text),
    one(F::building_name, "building_name", 128, 128, K::text),
    value(F::document_era_year, "document_era_year", 256, K::u8),
    value(F::document_month, "document_month", 257, K::u8),
    value(F::document_day, "document_day", 258, K::u8),
    one(F::office_prefecture, "office_prefecture", 259, 64, K::text),
    one(F::designer_name, "designer_name", 323, 64, K::text),
    one(F::postal_code, "postal_code", 387, 64, K::text),
    one(F::phone_number, "phone_number", 451, 64, K::text),
    one(F::site, "site", 515, 64, K::text),
    one(F::principal_use, "principal_use", 579, 64, K::text),
    value(F::total_floor_area, "total_floor_area", 644, K::f32),
    value(F::building_area, "building_area", 648, K::f32),
    value(F::storeys_above, "storeys_above", 652, K::i8),
    value(F::storeys_below, "storeys_below", 653, K::i8),
    value(F::building_height, "building_height", 656, K::f32),
    value(F::eaves_height, "eaves_height", 660, K::f32),
    one(F::structure_type, "structure_type", 664, 64, K::text),
    one(F::architect_registration_no, "architect_registration_no", 728, 32, K::text),
    one(F::office_registration_no, "office_registration_no", 760, 96, K::text),
    one(F::architect_class, "architect_class", 856, 128, K::text),
    one(F::architect_registrar, "architect_registrar", 984, 128, K::text),
    one(F::office_address, "office_address", 1112, 128, K::text),
    one(F::office_class, "office_class", 1240, 128, K::text),
    one(F::office_name, "office_name", 1368, 128, K::text),
    rows(F::material_quality, "material_quality", 1496, 32, K::text, 16, 32, 8, 512),
    rows(F::material_part, "material_part", 5592, 64, K::text, 16, 64, 8, 1024),
    rows(F::material_certification, "material_certification", 13784, 32, K::text, 16, 32, 8, 512),
    rows(F::material_remark, "material_remark", 17880, 64, K::text, 16, 64, 8, 1024),
    rows(F::timber_material, "timber_material", 26072, 64, K::text, 256, 64),
    rows(F::timber_standard, "timber_standard", 42456, 64, K::text, 256, 64),
    rows(F::timber_grade, "timber_grade", 58840, 64, K::text, 256, 64),
    rows(F::timber_species, "timber_species", 75224, 64, K::text, 256, 64),
    rows(F::timber_size_form, "timber_size_form", 91608, 64, K::text, 256, 64),
    rows(F::timber_part, "timber_part", 107992, 128, K::text, 256, 128),
    rows(F::timber_remark, "timber_remark", 140760, 128, K::text, 256, 128),
    rows(F::multiplier_frame_type, "multiplier_frame_type", 173528, 64, K::text, 128, 64),
    rows(F::multiplier_approval_no, "multiplier_approval_no", 181720, 128, K::text, 128, 128),
    rows(F::multiplier_resisting_member, "multiplier_resisting_member", 198104, 64, K::text, 128, 64),
    rows(F::multiplier_joint, "multiplier_joint", 206296, 128, K::text, 128, 128),
    rows(F::multiplier_wall_multiplier, "multiplier_wall_multiplier", 222680, 64, K::text, 128, 64),
    rows(F::multiplier_equivalent_multiplier, "multiplier_equivalent_multiplier", 230872, 128,
         K::text, 128, 128),
    rows(F::joint_hardware_part, "joint_hardware_part", 247256, 64, K::text, 128, 64),
    rows(F::joint_hardware_name, "joint_hardware_name", 255448, 128, K::text, 128, 128),
    rows(F::joint_hardware_capacity, "joint_hardware_capacity", 271832, 64, K::text, 128, 64),
    rows(F::joint_hardware_remark, "joint_hardware_remark", 280024, 128, K::text, 128, 128),
    one(F::snow_local_rules, "snow_local_rules", 322008, 512, K::text),
    one(F::ultimate_point_x, "ultimate_point_x", 325080, 512, K::text),
    one(F::ultimate_point_y, "ultimate_point_y", 325592, 512, K::text),
    rows(F::row_counts, "row_counts", 330138, 2, K::i16, 9, 2),
    value(F::foundation_depth, "foundation_depth", 330412, K::f32),
    rows(F::concrete_stress_kind, "concrete_stress_kind", 330416, 32, K::text, 32, 32),
    rows(F::concrete_stress_long, "concrete_stress_long", 331440, 4, K::f32, 16, 16, 4, 4),
    rows(F::concrete_stress_short, "concrete_stress_short", 331696, 4, K::f32, 16, 16, 4, 4),
    rows(F::concrete_stress_remark, "concrete_stress_remark", 331952, 32, K::text, 16, 32),
    value(F::concrete_stress_count, "concrete_stress_count", 332464, K::i16),
    rows(F::rebar_stress_kind, "rebar_stress_kind", 332466, 32, K::text, 16, 32),
    rows(F::rebar_stress_long, "rebar_stress_long", 332980, 4, K::i32, 16, 16, 4, 4),
    rows(F::rebar_stress_short, "rebar_stress_short", 333236, 4, K::i32, 16, 16, 4, 4),
    rows(F::rebar_stress_reference, "rebar_stress_reference", 333492, 4, K::i32, 16, 4),
    rows(F::rebar_stress_remark, "rebar_stress_remark", 333556, 32, K::text, 16, 32),
    value(F::rebar_stress_count, "rebar_stress_count", 334068, K::i16),
    rows(F::steel_stress_kind, "steel_stress_kind", 334070, 32, K::text, 16, 32),
    rows(F::steel_stress_long, "steel_stress_long", 334584, 4, K::i32, 16, 16, 4, 4),
    rows(F::steel_stress_short, "steel_stress_short", 334840, 4, K::i32, 16, 16, 4, 4),
    rows(F::steel_stress_reference, "steel_stress_reference", 335096, 4, K::i32, 16, 4),
    rows(F::steel_stress_remark, "steel_stress_remark", 335160, 32, K::text, 16, 32),
    value(F::steel_stress_count, "steel_stress_count", 335672, K::i16),
    rows(F::timber_stress_material, "timber_stress_material", 335674, 64, K::text, 512, 64),
    rows(F::timber_stress_species, "timber_stress_species", 368442, 64, K::text, 512, 64),
    rows(F::timber_stress_long, "timber_stress_long", 401212, 4, K::f32, 512, 16, 4, 4),
    rows(F::timber_stress_short, "timber_stress_short", 409404, 4, K::f32, 512, 16, 4, 4),
    rows(F::timber_stress_reference, "timber_stress_reference", 417596, 4, K::f32, 512, 16, 4, 4),
    rows(F::timber_stress_remark, "timber_stress_remark", 425788, 64, K::text, 512, 64),
    value(F::timber_stress_count, "timber_stress_count", 458556, K::i16),
    value(F::terrain_category_index, "terrain_category_index", 458560, K::i32),
    rows(F::reference_pages, "reference_pages", 458564, 32, K::text, 50, 32),
    value(F::pages_stored_flag, "pages_stored_flag", 463172, K::u8),
    value(F::mixed_structure_flag, "mixed_structure_flag", 463179, K::u8),
    rows(F::blank_lines, "blank_lines", 463184, 1, K::u8, 9, 1),
    value(F::out_seismic, "out_seismic", 463216, K::u8),
    value(F::out_sharing, "out_sharing", 463217, K::u8),
    value(F::out_wall_quantity, "out_wall_quantity", 463218, K::u8),
    value(F::out_ratio_plans, "out_ratio_plans", 463219, K::u8),
    value(F::out_certificate, "out_certificate", 463220, K::u8),
    value(F::out_drift, "out_drift", 463221, K::u8),
    value(F::out_eccentricity_table, "out_eccentricity_table", 463222, K::u8),
    value(F::out_ds_table, "out_ds_table", 463224, K::u8),
    value(F::out_ultimate_table, "out_ultimate_table", 463225, K::u8),
    value(F::out_zone_scale, "out_zone_scale", 463226, K::u8),
    one(F::structural_architect_no, "structural_architect_no", 463232, 16, K::text),
    one(F::certificate_client, "certificate_client", 463248, 64, K::text),
    one(F::zone_boundary_line, "zone_boundary_line", 463312, 8, K::text),
    rows(F::zone_height, "zone_height", 463320, 4, K::f32, 2, 8),
    rows(F::zone_eaves_height, "zone_eaves_height", 463324, 4, K::f32, 2, 8),
    value(F::zone_analysis, "zone_analysis", 463336, K::u8),
    value(F::zone_direction, "zone_direction", 463337, K::u8),
    rows(F::zone_storeys, "zone_storeys", 463338, 1, K::u8, 2, 1),
    value(F::certificate_building_class, "certificate_building_class", 463340, K::u8),
    value(F::certificate_calc_kind, "certificate_calc_kind", 463341, K::u8),
    value(F::certificate_calc_method, "certificate_calc_method", 463342, K::u8),
    value(F::storeys_penthouse, "storeys_penthouse", 463344, K::i8),
    value(F::snow_reduction, "snow_reduction", 463345, K::u8),
    value(F::calc_ultimate, "calc_ultimate", 463346, K::u8),
    value(F::calc_allowable, "calc_allowable", 463347, K::u8),
    value(F::calc_order82, "calc_order82", 463348, K::u8),
    value(F::program_used, "program_used", 463349, K::u8),
    value(F::steel_593_i, "steel_593_i", 463350, K::u8),
    value(F::steel_593_ro, "steel_593_ro", 463351, K::u8),
    value(F::wind_coef_formula, "wind_coef_formula", 463352, K::u8),
    value(F::wind_coef_tunnel, "wind_coef_tunnel", 463353, K::u8),
    value(F::period_approx, "period_approx", 463357, K::u8),
    value(F::period_exact, "period_exact", 463358, K::u8),
    value(F::structural_architect, "structural_architect", 463359, K::u8),
    value(F::program_certified, "program_certified", 463365, K::u8),
    one(F::text_features, "text_features", 463368, 8192, K::text),
    one(F::text_policy, "text_policy", 471560, 8192, K::text),
    one(F::text_special_study, "text_special_study", 479752, 8192, K::text),
    one(F::text_roofing_study, "text_roofing_study", 487944, 8192, K::text),
    one(F::certificate_other_kind, "certificate_other_kind", 496136, 64, K::text),
    one(F::certificate_remark, "certificate_remark", 496200, 512, K::text),
    value(F::storey_count, "storey_count", 504328, K::i16),
    value(F::snow_depth, "snow_depth", 518740, K::f32),
    value(F::snow_unit_load, "snow_unit_load", 518744, K::f32),
    value(F::ground_type, "ground_type", 518748, K::i8),
    value(F::seismic_zone_factor, "seismic_zone_factor", 518752, K::f32),
    value(F::period_x, "period_x", 518760, K::f32),
    value(F::period_y, "period_y", 518764, K::f32),
    value(F::rt_x, "rt_x", 518768, K::f32),
    value(F::rt_y, "rt_y", 518772, K::f32),
    value(F::c0_x, "c0_x", 518776, K::f32),
    value(F::c0_y, "c0_y", 518780, K::f32),
    value(F::underground_seismic, "underground_seismic", 518784, K::f32),
    value(F::velocity_pressure_q, "velocity_pressure_q", 518788, K::f32),
    rows(F::seismic_storey, "seismic_storey", 518800, 8, K::text, seismic_rows, 128),
    pair_rows(F::seismic_wi, "seismic_wi", 518808, K::f64, seismic_rows, 128),
    pair_rows(F::seismic_sum_wi, "seismic_sum_wi", 518824, K::f64, seismic_rows, 128),
    pair_rows(F::seismic_alpha, "seismic_alpha", 518840, K::f64, seismic_rows, 128),
    pair_rows(F::seismic_ai, "seismic_ai", 518856, K::f64, seismic_rows, 128),
    pair_rows(F::seismic_ci, "seismic_ci", 518872, K::f64, seismic_rows, 128),
    pair_rows(F::seismic_qi, "seismic_qi", 518888, K::f64, seismic_rows, 128),
    rows(F::drift_storey, "drift_storey", 542876, 8, K::text, drift_rows, 168),
    pair_rows(F::drift_displacement, "drift_displacement", 542916, K::f32, drift_rows, 168),
    pair_rows(F::drift_inverse_angle, "drift_inverse_angle", 542924, K::f32, drift_rows, 168),
    pair_rows(F::drift_stiffness_ratio, "drift_stiffness_ratio", 542932, K::f32, drift_rows, 168),
    pair_rows(F::drift_fs, "drift_fs", 542940, K::f32, drift_rows, 168),
    pair_rows(F::drift_eccentricity_ratio, "drift_eccentricity_ratio", 542948, K::f32, drift_rows,
              168),
    pair_rows(F::drift_fe, "drift_fe", 542956, K::f32, drift_rows, 168),
    pair_rows(F::drift_storey_height, "drift_storey_height", 542972, K::f32, drift_rows, 168),
    pair_rows(F::drift_elastic_radius, "drift_elastic_radius", 542980, K::f32, drift_rows, 168),
    pair_rows(F::drift_eccentric_distance, "drift_eccentric_distance", 542988, K::f32, drift_rows,
              168),
    pair_rows(F::drift_centre_of_gravity, "drift_centre_of_gravity", 542996, K::f32, drift_rows,
              168),
    pair_rows(F::drift_centre_of_rigidity, "drift_centre_of_rigidity", 543004, K::f32, drift_rows,
              168),
    value(F::stiffness_below_06, "stiffness_below_06", 559676, K::u8),
    value(F::eccentricity_over_015, "eccentricity_over_015", 559677, K::u8),
    rows(F::capacity_storey, "capacity_storey", 559680, 8, K::text, capacity_rows, 6936, 2, 55488),
    rows(F::capacity_seismic_required, "capacity_seismic_required", 559704, 4, K::f32,
         capacity_rows, 6936, 2, 55488),
    rows(F::capacity_wind_shear, "capacity_wind_shear", 559708, 4, K::f32, capacity_rows, 6936, 2,
         55488),
    rows(F::capacity_allowable_shear, "capacity_allowable_shear", 559712, 4, K::f32,
         capacity_rows, 6936, 2, 55488),
    rows(F::wall_quantity_storey, "wall_quantity_storey", 670656, 8, K::text, wall_quantity_rows,
         80),
    pair_rows(F::wall_quantity_floor_area, "wall_quantity_floor_area", 670664, K::f32,
              wall_quantity_rows, 80),
    pair_rows(F::wall_quantity_projected_area, "wall_quantity_projected_area", 670672, K::f32,
              wall_quantity_rows, 80),
    pair_rows(F::wall_quantity_required_seismic, "wall_quantity_required_seismic", 670680, K::f32,
              wall_quantity_rows, 80),
    pair_rows(F::wall_quantity_required_wind, "wall_quantity_required_wind", 670688, K::f32,
              wall_quantity_rows, 80),
    pair_rows(F::wall_quantity_existing, "wall_quantity_existing", 670696, K::f32,
              wall_quantity_rows, 80),
    value(F::model_transferred, "model_transferred", 678658, K::u8),
    value(F::new_document_mark, "new_document_mark", 678659, K::u8),
    value(F::base_wind_speed, "base_wind_speed", 678660, K::i8),
    value(F::wind_e, "wind_e", 678668, K::f32),
    value(F::eccentricity_over_03, "eccentricity_over_03", 678678, K::u8),
    value(F::ultimate_values_present, "ultimate_values_present", 718290, K::u8),
    value(F::format_stamp, "format_stamp", 718304, K::f32),
};

// Compares each entry's position with the numeric value of its field. The loop finds entries that
// are swapped, repeated or left out in the middle; the final size comparison finds ones missing at
// the end, which the loop cannot see.
constexpr bool table_follows_the_field_order() {
    for (int i = 0; i < static_cast<int>(std::size(layouts)); ++i)
        if (static_cast<int>(layouts[i].field) != i) return false;
    return static_cast<int>(std::size(layouts)) == static_cast<int>(doc_field::count);
}
// layout_of indexes the table by the enum value without searching, so an entry out of place would
// make a field read and write another field's bytes. The check covers order and number, not
// offsets or sizes: those have to be compared with the file layout by hand when a field is added.
static_assert(table_follows_the_field_order(), "one layout per field, in the order of doc_field");

// The kinds that integer and set_integer accept. Their own lists repeat these four, so a new
// integer kind has to be added in all three places and given a case in both switches.
constexpr bool is_integer(field_kind kind) {
    return kind == K::u8 || kind == K::i8 || kind == K::i16 || kind == K::i32;
}

}  // namespace

// Precondition: `field` is a real field. doc_field::count is the number of entries, so it lies one
// past the last layout and must not be passed.
const field_layout& layout_of(doc_field field) { return layouts[static_cast<int>(field)]; }

// The parentheses select the vector constructor that takes a length and a fill value, giving
// 718312 zero bytes. The methods index the vector without looking at its length, relying on it
// being at least this long.
overview_document::overview_document() : image_(size, 0) {}

// Starts from zero so that nothing of an earlier document survives, then sets the few fields that
// differ from zero. Reals are therefore 0.0 in a new document and not blank, because is_blank asks
// for −99 or below.
void overview_document::make_new(const calendar_date& today) {
    // Has to come before the stores below, which it would otherwise wipe out.
    std::fill(image_.begin(), image_.end(), 0);
    set_integer(doc_field::document_month, today.month);
    set_integer(doc_field::document_day, today.day);
    // For 2025 this is 25 + 12 = 37. With a four-digit year the result lies between 12 and 111, so
    // it fits the unsigned byte of the field.
    set_integer(doc_field::document_era_year, today.year % 100 + 12);
    set_integer(doc_field::new_document_mark, 1);
    set_integer(doc_field::program_used, 1);
    set_integer(doc_field::program_certified, 2);
}

// Takes a whole file's bytes. The length is tested before anything is copied, so a file that is
// too short or too long leaves the current document as it was.
bool overview_document::replace_image(const std::string& bytes) {
    if (bytes.size() != size) return false;
    std::memcpy(image_.data(), bytes.data(), size);
    // Must follow the copy, as it works on the new image. Without it an infinity or NaN from a
    // file would reach callers of real, and a NaN would also pass is_blank as an entered value,
    // since every comparison with NaN is false.
    blank_reals_that_are_no_numbers();
    return true;
}

// Visits each element of the f32 and f64 fields through the table, so a real field added there is
// covered without a change here. Finite values and bytes that no real field names are left alone.
void overview_document::blank_reals_that_are_no_numbers() {
    for (const field_layout& layout : layouts) {
        if (layout.kind != K::f32 && layout.kind != K::f64) continue;
        for (int row = 0; row < layout.rows; ++row)
            for (int column = 0; column < layout.columns; ++column)
                if (!std::isfinite(real(layout.field, row, column)))
                    set_blank(layout.field, row, column);
    }
}

// The single gate to the image: the public accessors get their offset here and give up on −1
// before touching a byte. The caller passes the kinds it can decode, which keeps, for example, a
// four-byte real from being read out of a one-byte flag.
long overview_document::element_offset(doc_field field, int row, int column,
                                       std::initializer_list<field_kind> kinds) const {
    const field_layout& layout = layout_of(field);
    // A field of another kind is treated like a missing element, so text() on a number gives an
    // empty string and set_real() on an integer field does nothing.
    if (std::find(kinds.begin(), kinds.end(), layout.kind) == kinds.end()) return -1;
    if (row < 0 || row >= layout.rows || column < 0 || column >= layout.columns) return -1;
    // For seismic_qi, row 2, Y: 518888 + 2 × 128 + 1 × 8 = 519152. For material_part, row 3,
    // column 2: 5592 + 3 × 64 + 2 × 1024 = 7832.
    return layout.offset + static_cast<long>(row) * layout.row_stride
           + static_cast<long>(column) * layout.column_stride;
}

// An element that does not exist gives an empty string, which a caller cannot tell from an empty
// field.
std::string overview_document::text(doc_field field, int row, int column) const {
    const long offset = element_offset(field, row, column, {K::text});
    if (offset < 0) return std::string();
    const char* start = reinterpret_cast<const char*>(image_.data() + offset);
    const int size = layout_of(field).size;
    // The search is bounded by the field size. A field filled to its last byte has no terminator,
    // and an unbounded search would run on into the next field.
    const void* terminator = std::memchr(start, 0, size);
    return std::string(start, terminator ? static_cast<const char*>(terminator) : start + size);
}

// Does nothing for a field that is not text or an index outside the table.
void overview_document::set_text(doc_field field, const std::string& value, int row, int column) {
    const long offset = element_offset(field, row, column, {K::text});
    if (offset < 0) return;
    char* slot = reinterpret_cast<char*>(image_.data() + offset);
    const std::size_t slot_size = layout_of(field).size;
    // Clears the whole slot first, so that the tail of a longer earlier text does not stay in the
    // image, and so in the file, behind a shorter new one.
    std::memset(slot, 0, slot_size);
    store_text(value, slot, slot_size);
}

// Decodes by the kind of the field, low byte first. An absent element or a field that is not an
// integer reads as 0, the same as a stored zero.
int overview_document::integer(doc_field field, int row, int column) const {
    const long offset = element_offset(field, row, column, {K::u8, K::i8, K::i16, K::i32});
    if (offset < 0) return 0;
    switch (layout_of(field).kind) {
    case K::u8: return image_[offset];
    // The cast brings back the sign: the blank byte 157 reads as −99, the value is_blank compares
    // with.
    case K::i8: return static_cast<std::int8_t>(image_[offset]);
    // The two bytes are joined as an int and then narrowed to 16 bits, so FF FF gives 65535 and
    // then −1.
    case K::i16: return static_cast<std::int16_t>(image_[offset] | image_[offset + 1] << 8);
    default: return static_cast<std::int32_t>(read_u32(offset));
    }
}

// Nothing is range-checked: 300 stored in a u8 field keeps its low byte and reads back as 44.
// Callers must bring a value into range first where that matters.
void overview_document::set_integer(doc_field field, int value, int row, int column) {
    const long offset = element_offset(field, row, column, {K::u8, K::i8, K::i16, K::i32});
    if (offset < 0) return;
    // Going to unsigned makes the bits of a negative value well defined for the shift and the byte
    // casts: −1 becomes FF FF in an i16 field.
    const auto bits = static_cast<std::uint32_t>(value);
    switch (layout_of(field).kind) {
    case K::u8:
    case K::i8: image_[offset] = static_cast<unsigned char>(bits); break;
    case K::i16:
        image_[offset] = static_cast<unsigned char>(bits);
        image_[offset + 1] = static_cast<unsigned char>(bits >> 8);
        break;
    default: write_u32(offset, bits); break;
    }
}

// An absent element or a field that is not real gives 0.0, not the blank marker, so is_blank
// reports it as not blank.
double overview_document::real(doc_field field, int row, int column) const {
    const long offset = element_offset(field, row, column, {K::f32, K::f64});
    if (offset < 0) return 0.0;
    if (layout_of(field).kind == K::f64) {
        const std::uint64_t bits = read_u64(offset);
        double value;
        // Copying the bits is the defined way to reinterpret them; reading the integer through a
        // double pointer would break the aliasing rules.
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    const std::uint32_t bits = read_u32(offset);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    // Widening to double is exact but keeps the rounding of the single: a stored −99.9 comes back
    // as about −99.9000015. Compare such values with a tolerance or a threshold, not with the
    // decimal literal.
    return value;
}

// Encodes the value in the field's own width. The bits go through write_u32 or write_u64, so the
// byte order does not depend on the host.
void overview_document::set_real(doc_field field, double value, int row, int column) {
    const long offset = element_offset(field, row, column, {K::f32, K::f64});
    if (offset < 0) return;
    // No page, report or file can show a value that is no number (nor one beyond a single
    // real): it is kept as nothing entered.
    if (!std::isfinite(value)
        || (layout_of(field).kind == K::f32 && !std::isfinite(static_cast<float>(value)))) {
        set_blank(field, row, column);
        return;
    }
    // Beyond this point the value is finite in the width of the field. The range test above
    // applies to f32 fields: 1e39 is an ordinary double and is kept in an f64 field, but becomes
    // infinity as a single and is stored as blank.
    if (layout_of(field).kind == K::f64) {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        write_u64(offset, bits);
        return;
    }
    const auto single = static_cast<float>(value);
    std::uint32_t bits;
    std::memcpy(&bits, &single, sizeof bits);
    write_u32(offset, bits);
}

// Writes the marker bits directly instead of going through set_real, which itself calls this
// method for values it cannot keep. Text, u8, i16 and i32 fields have no marker and are left
// unchanged.
void overview_document::set_blank(doc_field field, int row, int column) {
    // Signed bytes are handled first because the element_offset call below admits real kinds only
    // and would refuse them.
    if (layout_of(field).kind == K::i8) {
        set_integer(field, blank_count_byte, row, column);
        return;
    }
    const long offset = element_offset(field, row, column, {K::f32, K::f64});
    if (offset < 0) return;
    if (layout_of(field).kind == K::f64) {
        // The f64 marker is −99.9 as a double, which differs slightly from the single in
        // blank_real_bits; the threshold in is_blank accepts both.
        const double blank = blank_real_value;
        std::uint64_t bits;
        std::memcpy(&bits, &blank, sizeof bits);
        write_u64(offset, bits);
        return;
    }
    write_u32(offset, blank_real_bits);
}

// Kinds without a marker are never blank, and neither is an element outside the table, which reads
// as 0.
bool overview_document::is_blank(doc_field field, int row, int column) const {
    const field_kind kind = layout_of(field).kind;
    // integer() returns the byte with its sign, so the constant is shifted the same way: 157 − 256
    // = −99. Only this exact value counts as blank; −100 does not.
    if (kind == K::i8) return integer(field, row, column) == blank_count_byte - 256;
    // A threshold instead of an equality test, because the stored marker is rounded to the field's
    // width. It follows that an entered real of −99 or less also reads as blank.
    if (kind == K::f32 || kind == K::f64) return real(field, row, column) <= -99.0;
    return false;
}

// For use as a loop bound over a table's rows. With a capacity of 512, a stored 600 gives 512 and
// a stored −3 gives 0. The caller supplies the capacity, which must not exceed the rows of the
// table being walked.
int overview_document::clamped_count(doc_field field, int capacity, int row, int column) const {
    if (!is_integer(layout_of(field).kind)) return 0;
    // std::clamp requires the lower bound not to exceed the upper one, so a negative capacity is
    // first raised to 0 and the result is then 0.
    return std::clamp(integer(field, row, column), 0, std::max(capacity, 0));
}

// Assembles the value from its lowest byte upwards: CD CC C7 C2 gives 0xC2C7CCCD, the blank real.
// The offset must come from element_offset, as nothing is checked here.
std::uint32_t overview_document::read_u32(long offset) const {
    // The widening casts come before the shifts because a byte would otherwise be promoted to a
    // signed int, and a high byte of 128 or more shifted by 24 would not fit in it.
    return static_cast<std::uint32_t>(image_[offset]) | static_cast<std::uint32_t>(image_[offset + 1]) << 8
           | static_cast<std::uint32_t>(image_[offset + 2]) << 16
           | static_cast<std::uint32_t>(image_[offset + 3]) << 24;
}

// Mirror of read_u32: i = 0 stores the lowest eight bits at the lowest address. The two have to
// change together.
void overview_document::write_u32(long offset, std::uint32_t bits) {
    for (int i = 0; i < 4; ++i) image_[offset + i] = static_cast<unsigned char>(bits >> (8 * i));
}

// The low half comes first, matching write_u64. The upper half is widened before the shift, since
// shifting a 32-bit value by 32 is undefined.
std::uint64_t overview_document::read_u64(long offset) const {
    return static_cast<std::uint64_t>(read_u32(offset)) | static_cast<std::uint64_t>(read_u32(offset + 4)) << 32;
}

// The cast drops the upper 32 bits for the first half, and the shift brings them down for the
// second, so the eight bytes run from lowest to highest.
void overview_document::write_u64(long offset, std::uint64_t bits) {
    write_u32(offset, static_cast<std::uint32_t>(bits));
    write_u32(offset + 4, static_cast<std::uint32_t>(bits >> 32));
}
