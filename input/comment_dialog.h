// The dialog "設計者コメントの入力（設計方針）": the designer's free comment on the design
// policy that the report prints, thirty lines of the model's comment in one memo. Every
// showing loads the thirty lines, 入力終了 stores them (Esc and the close box leave the
// comment as it was); the model's later lines are kept as they are.
#pragma once

#include "platform/buttons.h"
#include "platform/form.h"
#include "platform/static_controls.h"
#include "platform/text_views.h"

class Tmeinp1 : public platform::Form {
public:
    Tmeinp1();

    platform::Memo Memo1{this, "Memo1"};
    platform::Panel ButtonPanel{this, "ButtonPanel"};
    platform::Button Button1{&ButtonPanel, "Button1", "入力終了"};

    void FormShow();
    // After 入力終了: memo lines beyond the thirtieth are dropped; missing lines store
    // empty, a line longer than its field is cut at a character boundary.
    void FormClose();
};

extern Tmeinp1* meinp1;
