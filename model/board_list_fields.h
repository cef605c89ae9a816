// Fields of the board list (面材リスト), shared by wall and floor faces. Lengths are in mm.
#pragma once

// Integers.
constexpr int board_nail_arrangement = 0;  // nail arrangement: 1 川型, 2 口型, 3 山型, 4 日型
constexpr int board_orientation = 3;       // 0 upright, 1 lying

// Reals.
constexpr int board_side_1 = 0;  // the two sides of the board, in either order
constexpr int board_side_2 = 1;
constexpr int board_stud_pitch = 2;  // joist or secondary-beam pitch on a floor
constexpr int board_nail_pitch = 3;
constexpr int board_ixy = 4;
constexpr int board_zxy = 5;
constexpr int board_cxy = 6;
constexpr int board_end_distance = 7;     // nail to the board end
constexpr int board_member_distance = 8;  // nail to the edge of the framing member
constexpr int board_edge_distance = 9;    // nail to the board edge
constexpr int board_visible_width = 11;   // stored and shown only
