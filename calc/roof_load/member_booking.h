// Booking a roof load's end reactions on the member that carries it: the member's end nodes
// in MEN3D and the member's roof-load array. Loads are areas in m2 per roof load kind.
#pragma once

// A member named by one number: 100000 + beam, 200000 + bearing wall, 300000 + wall number.
constexpr int member_tag_base = 100000;

// Adds |qa| to MEN[k - 1] of the member's start node and |qb| to its end node on the storey
// (0-based), and, when `into_member_array`, |qa| + |qb| to the member's entry of load kind k.
// 0; -1 when the tag names no live member whose ends lie in MEN3D, with nothing booked. A
// load kind outside 1-11 books nothing.
int book_member_reactions(int member_tag, int storey, int k, double qa, double qb,
                          bool into_member_array);
