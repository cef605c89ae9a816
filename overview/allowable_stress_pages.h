// Pages 許容応力度1 and 許容応力度2: the allowable stresses of concrete and reinforcing bars
// (§1-11), of timber and steel, the multipliers of the horizontal-resistance elements and
// the short-term capacities of the joint hardware.
#pragma once

#include "overview/row_list_page.h"

class CAllowableStress1Page : public row_list_page {
public:
    CAllowableStress1Page(platform::Control* parent, CDizezDoc& document);

    static constexpr int concrete_list = 1001;
    static constexpr int rebar_list = 1002;
};

class CAllowableStress2Page : public row_list_page {
public:
    CAllowableStress2Page(platform::Control* parent, CDizezDoc& document);

    static constexpr int steel_list = 1001;
    static constexpr int timber_list = 1013;
    static constexpr int multiplier_list = 1008;
    static constexpr int joint_hardware_list = 1017;
};
