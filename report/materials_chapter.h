// Section 1.4 of the calculation report: the materials used, the allowable stresses of the
// project's timber grades, of its concrete and of the reinforcing bars, and the capacities
// of the joint hardware with the joint classes of the N-value method. Every writer appends
// to the current text target.
#pragma once

// "1.4   使用材料および許容応力度" (contents entry 3) and the project's material lines,
// breaking a full printed page between them. Returns 0.
int print_materials_heading();

// The title and the six-line head of the timber table. Returns 0.
int print_timber_stress_header();

// The head and a row per named timber grade (up to the first grade without a name) in
// N/mm2, Young's modulus in 1000 N/mm2. Returns -1 and writes nothing when the first grade
// has no name, else 0.
int print_timber_allowable_stress_table();

// The allowable stresses of the project's concrete grade, then those of the four bar
// grades. Returns 0.
int print_concrete_rebar_stress_tables();

// The short-term capacities of the marked joint hardware, on the next printed page where
// the table would run below this one's body, then, always on a new printed page, the joint
// classes of the N-value method. Returns 0.
int print_hardware_capacity_table();

// The three writers above one under the other: the allowable stresses of the timber, the
// concrete and the bars, and the joint hardware. Returns 0.
int print_allowable_stress_tables();
