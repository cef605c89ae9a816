// The page "使用材料" of the text input: free lines naming the materials in use, printed as
// they stand in the general items of the report and read by nothing else.
#pragma once

#include "platform/pages.h"
#include "platform/static_controls.h"
#include "platform/text_views.h"

class TTinp;

class materials_page {
public:
    explicit materials_page(TTinp& form);

    TTinp& form;
    platform::TabSheet& sheet;

    platform::Label MaterialsLabel{&sheet, "MaterialsLabel",
                                   "使用材料 (基準法計算書の一般事項出力部分でのみ使用しています）"};
    platform::Memo Memo1{&sheet, "Memo1"};

private:
    void load();
    // The project holds as many lines as its table: the lines beyond it are not kept.
    void store();
};
