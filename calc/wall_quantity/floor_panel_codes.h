// Floor-panel codes of the plan (`ss` of a node): kind 1, the floor or roof panel, is 128
// or 129; the further floor kinds 2 to 10 are 64/65, 32/33, 200/201 ... 260/261, the odd
// code of each pair differing only in the joist direction. Any other value is no panel.
#pragma once

enum class panel_kind { none, floor_or_roof, other_floor };

inline panel_kind kind_of_panel(int code) {
    switch (code) {
        case 128:
        case 129:
            return panel_kind::floor_or_roof;
        case 64:
        case 65:
        case 32:
        case 33:
        case 200:
        case 201:
        case 210:
        case 211:
        case 220:
        case 221:
        case 230:
        case 231:
        case 240:
        case 241:
        case 250:
        case 251:
        case 260:
        case 261:
            return panel_kind::other_floor;
        default:
            return panel_kind::none;
    }
}
