// The page-settings dialog.
#include "results/print_job/page_settings_form.h"

#include "app/main_form.h"
#include "model/building_model.h"
#include "model/text_numbers.h"
#include "output/field_bindings.h"
#include "platform/text.h"

#include <algorithm>

// May be null: show_page_settings then lets the document go ahead without asking.
TPageSet* PageSet = nullptr;

TPageSet::TPageSet() : Form("PageSet", platform::FormKind::dialog) {
    set_caption("印刷ページ指定");
    set_border_style(platform::BorderStyle::dialog_without_close_box);
    RadioGroup1.set_items({"する", "しない", "数字空き"});
    RadioGroup1.set_columns(3);
    RadioGroup1.set_item_index(0);
    // Though hidden, the group still carries the page-number mode: FormShow loads it from the
    // model and Button1Click writes it back, so opening and confirming the dialog leaves the mode
    // as it was.
    RadioGroup1.hide();
    Button1.set_modal_result(platform::modal_ok);
    set_client_size(260, 150);
    Label1.set_bounds(16, 16, 100, 16);
    Edit1.set_bounds(130, 12, 60, 22);
    RadioGroup1.set_bounds(16, 44, 228, 44);
    GroupBox1.set_bounds(16, 44, 228, 56);
    Label2.set_bounds(12, 24, 40, 16);
    Edit2.set_bounds(56, 20, 50, 22);
    Label3.set_bounds(118, 24, 40, 16);
    Edit3.set_bounds(162, 20, 50, 22);
    Button1.set_bounds(90, 112, 80, 28);
    on_create = [this] { FormCreate(); };
    on_show = [this] { FormShow(); };
    Button1.on_click = [this] { Button1Click(); };
}

// The main window lays out its panels and buttons once the dialog exists, as it always has
// at program start.
void TPageSet::FormCreate() {
    if (MainForm) MainForm->Label3Click();
}

// Runs at each showing and again at the end of Button1Click, so the model, not the boxes, is the
// lasting copy of the settings.
void TPageSet::FormShow() {
    Edit1.set_text(platform::format_text("%d", vkcom.start_page_number));
    RadioGroup1.set_item_index(vkcom.page_number_print_mode);
    Edit2.set_text(float_to_text(static_cast<float>(vkcom.plan_split_unit[0])));
    Edit3.set_text(float_to_text(static_cast<float>(vkcom.plan_split_unit[1])));
}

// A box typed as no whole number leaves its setting as it was.
void TPageSet::Button1Click() {
    const char* const split_names[2] = {"伏図等の分割単位 X方向", "伏図等の分割単位 Y方向"};
    platform::Edit* const split_boxes[2] = {&Edit2, &Edit3};
    // Each box is taken by itself, index 0 for X and 1 for Y: typing -3 and 4 stores 0 and 4, and
    // an entry giving no value does not stop the other from being stored.
    for (int direction = 0; direction < 2; ++direction)
        if (const auto split =
                typed_whole_value(split_boxes[direction]->text(), split_names[direction]))
            vkcom.plan_split_unit[direction] = std::max(*split, 0);
    if (const auto start = typed_whole_value(Edit1.text(), Label1.caption()))
        vkcom.start_page_number = *start;
    vkcom.page_number_print_mode = RadioGroup1.item_index();
    // Rewrites the boxes from the model, so a split typed as -3 now reads 0 and an entry that was
    // not taken gives way to the value still in force.
    FormShow();
}

// The null test comes first, so without a dialog the result is true and printing uses the settings
// already in vkcom.
bool show_page_settings() {
    return PageSet == nullptr || PageSet->show_modal() == platform::modal_ok;
}
