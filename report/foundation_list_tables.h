// The foundation lists as boxed report tables: the strip-footing shapes (基礎形状), the
// reinforcement-condition sets in use (基礎配筋リスト) and the access-opening sets with their
// own bars (人通口下配筋リスト), as numbered by calc/foundation/foundation_lists.h.
#pragma once

// The three boxed lists as report lines by the output mode (0 printed report, 1 result
// display, other values write nothing). A list without rows writes nothing.
void print_foundation_shape_list(int mode);
void print_foundation_rebar_list(int mode);
void print_opening_rebar_list(int mode);
