// Page 使用材料 (§1-10 使用する材料と部位): the concrete, reinforcing-bar, steel and bolt
// materials and the timber materials the building uses, with their parts of use.
#pragma once

#include "overview/row_list_page.h"

class CMaterialsPage : public row_list_page {
public:
    CMaterialsPage(platform::Control* parent, CDizezDoc& document);

    static constexpr int concrete_list = 1001;
    static constexpr int rebar_list = 1002;
    static constexpr int steel_list = 1003;
    static constexpr int bolt_list = 1013;
    static constexpr int timber_list = 1017;
};
