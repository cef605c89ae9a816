// Reference tables of the sheathed walls, floors and roofs: the single-shear data of the
// sheathing nails, the receiving-member nails of between-post walls, the board materials,
// the timber species names, the nail-arrangement texts, the nail edge-distance test and the
// conversion of centimetres to the whole millimetres the reports print.
#pragma once

#include <string>

// Single shear of one nail: stiffness k (kN/cm), yield and ultimate slip δv, δu (cm) and
// yield strength ΔPv (kN).
struct nail_shear_data {
    float k = 0.0f;
    float yield_slip = 0.0f;
    float ultimate_slip = 0.0f;
    float yield_strength = 0.0f;
};

constexpr int nail_kind_count = 7;
// Between-post walls nail their boards to the receiving members with this kind (N-75).
constexpr int receiving_member_nail_kind = 5;
// Shear modulus GB of the plywood, kN/cm2, whatever the face's shear-modulus choice says.
constexpr float plywood_shear_modulus = 40.0f;
// Least nail distances, mm: to the board end and edge, and to the framing member.
constexpr float least_board_distance_mm = 10.0f;
constexpr float least_member_distance_mm = 20.0f;

// The nail's name as the derivation report prints it; " " for a kind outside 1-7.
const char* nail_name(int kind);

// The nail's text in the list table, e.g. "構造用合板12mm 鉄丸釘N-50"; " " outside 1-7.
const char* nail_list_text(int kind);

// The nail's data as the list table prints them, e.g.
// "k：4.80kN/cm  δv：0.21cm  δu：1.53cm  ΔPv：0.98kN"; empty outside 1-7.
std::string nail_data_text(int kind);

// The nail's shear data into `data`. False, with `data` left alone, outside 1-7.
bool nail_data(int kind, nail_shear_data& data);

// The shear data of the receiving-member nails by species (1 red pine, 2 spruce). False,
// with `data` left alone, for any other species.
bool receiving_member_nail_data(int species, nail_shear_data& data);

// The timber species of a receiving member: 1 red pine, 2 spruce.
constexpr int receiving_species_count = 2;
// The name of a receiving member's species; " " for any other value.
const char* receiving_species_name(int species);

// Board material names: 1 ラワン plywood, 2 ベイマツ plywood, 3 スギ板; " " otherwise.
const char* board_material_name(int material);
bool board_material_known(int material);

// Timber species names of receiving members, joists and rafters, 1-6; " " otherwise.
const char* timber_species_name(int species);

// The nail-arrangement text of board code c (arrangement + 10 x orientation), e.g.
// "縦置き川型"; empty when the arrangement (c mod 10) is not 1-4.
std::string arrangement_text(int code);

// Nail edge-distance test, all in mm: the distance passes when it is not 0 and at least
// the larger of the minimum and 0.8 x the board thickness.
bool edge_distance_passes(float distance, float minimum, float thickness);

// Centimetres to whole millimetres, cut toward zero after a nudge of 0.00001 cm away from
// zero, so that 1.2 cm gives 12 mm; NaN gives 0.
int cm_to_mm(float cm);
