// The page "接合部・筋かい" of the text input: the column-end joints by joint class
// (い to ぬ), the joints of horizontal members (splices and connections, beam seats) and the
// braces, each edited in a grid that shows one class or group at a time. Leaving a class,
// group or page writes its grid back into the model; choosing one shows it. A button
// saves the column-end joints as the defaults of new projects (CJOIN.TXT).
#pragma once

#include "platform/buttons.h"
#include "platform/pages.h"
#include "platform/static_controls.h"
#include "platform/string_grid.h"

#include <memory>
#include <string>
#include <vector>

class TTinp;

class joints_braces_page {
public:
    explicit joints_braces_page(TTinp& form);
    ~joints_braces_page();

    TTinp& form;
    platform::TabSheet& sheet;

    platform::PageControl PageControl2{&sheet, "PageControl2"};
    platform::TabSheet TabSheet23{&PageControl2, "TabSheet23", "選定方法"};
    platform::TabSheet TabSheet16{&PageControl2, "TabSheet16", "柱頭柱脚"};
    platform::TabSheet TabSheet30{&PageControl2, "TabSheet30", "横架材"};
    platform::TabSheet TabSheet15{&PageControl2, "TabSheet15", "筋かい"};

    platform::TabControl TabControl3{&TabSheet16, "TabControl3"};
    platform::Label Label98{&TabSheet16, "Label98", "使う"};
    platform::StringGrid StringGrid6{&TabSheet16, "StringGrid6"};
    platform::Label Label101{&TabSheet16, "Label101"};
    platform::Label Label361{&TabSheet16, "Label361",
                             "注）接合部を追加する場合は、接合部倍率・耐力が低い順になるように入力ください"};
    platform::Button Button20{&TabSheet16, "Button20", "現在の柱接合部を初期マスタとする"};

    platform::TabControl TabControl4{&TabSheet30, "TabControl4"};
    platform::Label Label401{&TabSheet30, "Label401",
                             "注）接合部を追加する場合は、接合引っ張り耐力が低い順になるように入力ください（継手・仕口時）"};
    platform::StringGrid StringGrid5{&TabSheet30, "StringGrid5"};

    platform::Label Label99{&TabSheet15, "Label99", "使う"};
    platform::StringGrid StringGrid4{&TabSheet15, "StringGrid4"};
    platform::Label Label104{&TabSheet15, "Label104",
                             "倍率-->使用時の壁倍率（たすきで配置の場合はｘ２、但し５、５以下)"};
    platform::Label Label105{&TabSheet15, "Label105",
                             "(倍率は番号によって固定です。該当個所を変更してお使い下さい)"};

    // The use boxes of the grid rows, row 1 first: CheckBox32-CheckBox36 (column-end
    // joints), CheckBox56-CheckBox75 (horizontal members), CheckBox22-CheckBox26 (braces).
    std::vector<std::unique_ptr<platform::CheckBox>> column_joint_uses;
    std::vector<std::unique_ptr<platform::CheckBox>> beam_joint_uses;
    std::vector<std::unique_ptr<platform::CheckBox>> brace_uses;

    // Shows the column-end joints of the chosen class, with the class's heading.
    void TabControl3Change();
    // Writes the grid back into the class being left.
    void TabControl3Changing(bool& allow);
    // Shows the joints of the chosen group of horizontal members.
    void TabControl4Change();
    void TabControl4Changing(bool& allow);
    // Shows the braces (on every change of page).
    void PageControl2Change();
    // Writes the braces back whenever a page is left; their multipliers are never written.
    // The brace names are also edited on the construction-list tab, whose store runs first:
    // a name or symbol is written only when it was changed in this grid since it was shown,
    // so a name typed on the other tab is never put back to its old text.
    void PageControl2Changing(bool& allow);
    // Saves all column-end joints as the master of new projects, after the store.
    void Button20Click();

private:
    // The brace texts as the grid showed them, in the order of their bindings.
    std::vector<std::string> brace_texts_shown_;

    void lay_out();
    void bind_events();
    void fill_steps();
};
