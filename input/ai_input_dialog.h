// The dialog "Ai直接入力": per storey and direction the values the seismic calculation would
// otherwise derive (Ai, Wi, an added seismic force, Ds and Fes of the held strength) and the
// attic share of the floor area, one set for the whole building and one per zone, with the
// zones' floor areas; below, the concrete storeys under a timber building entered as timber.
// A value of 0 lets the calculation compute it. The dialog keeps nothing of its own; only
// 入力終了 stores what it shows, Esc and the close box leave the model as it was. Enter in a
// box moves on to the next box.
#pragma once

#include "input/kept_at_opening.h"
#include "model/building_model.h"
#include "output/field_bindings.h"
#include "platform/buttons.h"
#include "platform/edits.h"
#include "platform/form.h"
#include "platform/pages.h"
#include "platform/static_controls.h"

#include <memory>
#include <vector>

class TAiinp : public platform::Form {
public:
    TAiinp();
    ~TAiinp() override;

    platform::TabControl TabControl1{this, "TabControl1"};
    platform::Label Label16{this, "Label16", "床面積 (m2)"};
    platform::Panel Panel1{this, "Panel1"};
    platform::RadioGroup RadioGroup1{
        &Panel1, "RadioGroup1",
        "RC造部分の特別階数指定（使用時は一般事項の建物構造は木造とし木造最下階を１階として物件入力）"};
    platform::Label CautionLabel{
        &Panel1, "Label30",
        "（注意）通常の混構造３階建て等の物件を混構造を選択して作成する場合は階数を選択しないでください"};
    platform::Button Button1{this, "Button1", "入力終了"};

    // Edit1 to Edit66 by their number.
    platform::Edit& edit(int number) const;

    void FormShow();
    void FormClose();
    // The set of the selected tab from the model; the floor areas only on a zone tab.
    void TabControl1Change();
    // The set of the selected tab into the model.
    void TabControl1Changing();

private:
    void make_captions();
    void lay_out();
    std::vector<number_binding> set_bindings(int set);
    std::vector<number_binding> concrete_storey_bindings();
    std::vector<platform::Edit*> boxes_in_order() const;
    void move_on_from(const platform::Edit& box);

    std::vector<std::unique_ptr<platform::Edit>> edits_;
    // Turning the set tab stores the set left: closed without 入力終了, the sets and the
    // zones' floor areas are put back.
    kept_at_opening<decltype(vkcom.ai_inputs)> ai_inputs_at_opening_{vkcom.ai_inputs};
    kept_at_opening<zone_info_area> zone_info_at_opening_{vkcom.zone_info};
    std::vector<std::unique_ptr<platform::Label>> captions_;
};

extern TAiinp* Aiinp;
