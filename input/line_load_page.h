// The page "線荷重" of the text input: the project's list of line loads, each with a
// symbol, the loads for columns and beams, for the seismic weight and the snow addition
// (N/m), and the text that describes it.
#pragma once

#include "output/field_bindings.h"
#include "platform/pages.h"
#include "platform/static_controls.h"
#include "platform/string_grid.h"

#include <vector>

class TTinp;

class line_load_page {
public:
    explicit line_load_page(TTinp& form);

    TTinp& form;
    platform::TabSheet& sheet;

    platform::Label LineLoadHeading{&sheet, "LineLoadHeading", "線荷重リスト"};
    platform::StringGrid StringGrid7{&sheet, "StringGrid7"};

private:
    void write_heads();
    void fill_steps();

    std::vector<text_binding> texts_;
    std::vector<number_binding> loads_;
};
