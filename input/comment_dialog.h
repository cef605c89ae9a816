// The dialog "設計者コメントの入力（設計方針）": the designer's free comment on the design
// policy that the report prints, thirty lines of the model's comment in one memo. Every
// showing loads the thirty lines, every close stores them; the model's later lines are
// kept as they are.
#pragma once

#include "platform/form.h"
#include "platform/text_views.h"

class Tmeinp1 : public platform::Form {
public:
    Tmeinp1();

    platform::Memo Memo1{this, "Memo1"};

    void FormShow();
    // Memo lines beyond the thirtieth are dropped; missing lines store empty, a line longer
    // than its field is cut at a character boundary.
    void FormClose();
};

extern Tmeinp1* meinp1;
