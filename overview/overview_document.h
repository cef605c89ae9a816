// The overview document: everything that goes into one calculation overview report, kept
// as the 718,312-byte image that is also its file (*.ovz).
//
// The image is never a C++ struct: every named field has its offset, size and kind in one
// table (overview_document.cpp), and the accessors encode each value little-endian, so the
// file is the same on any compiler and host. Bytes that no field names are kept as they
// came: zero in a new document, carried unchanged through open and save.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// The named fields of the overview document. A table field is addressed by a row and, where
// it has one, a column (a direction X 0 / Y 1, a material category, a value of a group).
enum class doc_field : int {
    source_project_path,
    building_name,
    document_era_year,
    document_month,
    document_day,
    office_prefecture,
    designer_name,
    postal_code,
    phone_number,
    site,
    principal_use,
    total_floor_area,
    building_area,
    storeys_above,
    storeys_below,
    building_height,
    eaves_height,
    structure_type,
    architect_registration_no,
    office_registration_no,
    architect_class,
    architect_registrar,
    office_address,
    office_class,
    office_name,
    // Non-timber materials: row, material category (0 concrete, 1 reinforcing bar, 2 steel,
    // 3 bolts).
    material_quality,
    material_part,
    material_certification,
    material_remark,
    // Timber materials: row.
    timber_material,
    timber_standard,
    timber_grade,
    timber_species,
    timber_size_form,
    timber_part,
    timber_remark,
    // Wall-multiplier rows: row.
    multiplier_frame_type,
    multiplier_approval_no,
    multiplier_resisting_member,
    multiplier_joint,
    multiplier_wall_multiplier,
    multiplier_equivalent_multiplier,
    // Joint-hardware rows: row.
    joint_hardware_part,
    joint_hardware_name,
    joint_hardware_capacity,
    joint_hardware_remark,
    snow_local_rules,
    ultimate_point_x,
    ultimate_point_y,
    // Rows used: concrete, reinforcing-bar, steel and bolt materials, multipliers, joint
    // hardware, two spare counts, timber materials.
    row_counts,
    foundation_depth,
    // Allowable-stress rows: row, and for the value groups the value within the group.
    concrete_stress_kind,
    concrete_stress_long,
    concrete_stress_short,
    concrete_stress_remark,
    concrete_stress_count,
    rebar_stress_kind,
    rebar_stress_long,
    rebar_stress_short,
    rebar_stress_reference,
    rebar_stress_remark,
    rebar_stress_count,
    steel_stress_kind,
    steel_stress_long,
    steel_stress_short,
    steel_stress_reference,
    steel_stress_remark,
    steel_stress_count,
    timber_stress_material,
    timber_stress_species,
    timber_stress_long,
    timber_stress_short,
    timber_stress_reference,
    timber_stress_remark,
    timber_stress_count,
    terrain_category_index,
    reference_pages,
    pages_stored_flag,
    mixed_structure_flag,
    blank_lines,
    out_seismic,
    out_sharing,
    out_wall_quantity,
    out_ratio_plans,
    out_certificate,
    out_drift,
    out_eccentricity_table,
    out_ds_table,
    out_ultimate_table,
    out_zone_scale,
    structural_architect_no,
    certificate_client,
    zone_boundary_line,
    zone_height,
    zone_eaves_height,
    zone_analysis,
    zone_direction,
    zone_storeys,
    certificate_building_class,
    certificate_calc_kind,
    certificate_calc_method,
    storeys_penthouse,
    snow_reduction,
    calc_ultimate,
    calc_allowable,
    calc_order82,
    program_used,
    steel_593_i,
    steel_593_ro,
    wind_coef_formula,
    wind_coef_tunnel,
    period_approx,
    period_exact,
    structural_architect,
    program_certified,
    text_features,
    text_policy,
    text_special_study,
    text_roofing_study,
    certificate_other_kind,
    certificate_remark,
    storey_count,
    snow_depth,
    snow_unit_load,
    ground_type,
    seismic_zone_factor,
    period_x,
    period_y,
    rt_x,
    rt_y,
    c0_x,
    c0_y,
    underground_seismic,
    velocity_pressure_q,
    // Seismic forces per storey, top storey first: row, direction.
    seismic_storey,
    seismic_wi,
    seismic_sum_wi,
    seismic_alpha,
    seismic_ai,
    seismic_ci,
    seismic_qi,
    // Storey drift, stiffness and eccentricity per storey, top storey first: row, direction.
    drift_storey,
    drift_displacement,
    drift_inverse_angle,
    drift_stiffness_ratio,
    drift_fs,
    drift_eccentricity_ratio,
    drift_fe,
    drift_storey_height,
    drift_elastic_radius,
    drift_eccentric_distance,
    drift_centre_of_gravity,
    drift_centre_of_rigidity,
    stiffness_below_06,
    eccentricity_over_015,
    // Horizontal-force sharing per storey, top storey first: row, direction.
    capacity_storey,
    capacity_seismic_required,
    capacity_wind_shear,
    capacity_allowable_shear,
    // Wall quantities per storey, top storey first: row, direction.
    wall_quantity_storey,
    wall_quantity_floor_area,
    wall_quantity_projected_area,
    wall_quantity_required_seismic,
    wall_quantity_required_wind,
    wall_quantity_existing,
    model_transferred,
    new_document_mark,
    base_wind_speed,
    wind_e,
    eccentricity_over_03,
    ultimate_values_present,
    format_stamp,
    count
};

enum class field_kind { text, u8, i8, i16, i32, f32, f64 };

// Where a field lies: element (row, column) starts at offset + row × row_stride +
// column × column_stride and is `size` bytes long.
struct field_layout {
    doc_field field;
    const char* name;
    int offset;
    int size;
    field_kind kind;
    int rows;
    int row_stride;
    int columns;
    int column_stride;
};

const field_layout& layout_of(doc_field field);

struct calendar_date {
    int year;   // four digits
    int month;  // 1-12
    int day;    // 1-31
};

class overview_document {
public:
    static constexpr std::size_t size = 718312;
    // A real holding this bit pattern (−99.9) and a signed byte holding 157 (−99) mean that
    // nothing was entered.
    static constexpr std::uint32_t blank_real_bits = 0xC2C7CCCDu;
    static constexpr double blank_real_value = -99.9;
    static constexpr int blank_count_byte = 157;
    // The stamp written every time the pages are stored.
    static constexpr float current_format = 4.01f;

    // A zero image.
    overview_document();

    // A document created new on `today`: a zero image with the document date (the year as
    // its two digits + 12), the program named as used and not certified.
    void make_new(const calendar_date& today);

    // The whole image, as it is written to the file.
    const std::vector<unsigned char>& image() const { return image_; }
    // Replaces the image; false (and nothing changed) unless `bytes` is exactly one image.
    // A real of the image that is no finite number is taken as blank.
    bool replace_image(const std::string& bytes);

    // A text reads up to its first NUL, or to the field's end when it holds none. A text is
    // stored cut to size − 1 bytes without splitting a double-byte character, then NUL,
    // the rest of the field zero.
    std::string text(doc_field field, int row = 0, int column = 0) const;
    void set_text(doc_field field, const std::string& value, int row = 0, int column = 0);

    // Integers of the u8, i8, i16 and i32 fields; a store keeps the low bytes of `value`.
    int integer(doc_field field, int row = 0, int column = 0) const;
    void set_integer(doc_field field, int value, int row = 0, int column = 0);

    // Reals of the f32 and f64 fields. A value that is no finite number (or none as a
    // single real) is stored as blank.
    double real(doc_field field, int row = 0, int column = 0) const;
    void set_real(doc_field field, double value, int row = 0, int column = 0);

    // Stores the blank marker of a real (−99.9) or signed-byte field.
    void set_blank(doc_field field, int row = 0, int column = 0);
    // A real is blank at −99 and below, a signed byte at −99 (157), as the report prints
    // them.
    bool is_blank(doc_field field, int row = 0, int column = 0) const;

    // A count read from the document, brought into 0..capacity, so that no table is ever
    // read or written beyond its rows.
    int clamped_count(doc_field field, int capacity, int row = 0, int column = 0) const;

private:
    void blank_reals_that_are_no_numbers();

    // The first byte of the element; −1 when the field has no such element or is not of
    // one of `kinds`.
    long element_offset(doc_field field, int row, int column,
                        std::initializer_list<field_kind> kinds) const;

    std::uint32_t read_u32(long offset) const;
    void write_u32(long offset, std::uint32_t bits);
    std::uint64_t read_u64(long offset) const;
    void write_u64(long offset, std::uint64_t bits);

    std::vector<unsigned char> image_;
};
