// The fixed texts of the wall-quantity report on its design policy and its methods: the
// wall-quantity, balance and joint paragraphs under "1.2 設計方針", and under "1.3 計算方法"
// the wall-quantity check, the eccentricity and the N-value method with their tables.
// Every writer appends to the current text target and returns 0; the three method texts
// break a full printed page before each of their blocks.
#pragma once

int print_wall_quantity_method_text();
int print_balance_check_method_text();
int print_joint_method_intro_text();

int print_wall_quantity_check_text();
int print_eccentricity_method_text();
int print_joint_n_value_method_text();
