// The print dialog and the printer set-up dialog. They choose what the program's printer
// prints to (a PDF file, or a system printer where there is one) and its orientation. In
// tests they are answered by the prompt script, which expects their captions and may give
// a PDF file to print to.
#pragma once

#include <string>

namespace platform {

class PrintDialog {
public:
    std::string caption = "印刷";
    int copies = 1;
    // The pages the user may choose from, and the choice (all pages unless a range was
    // chosen).
    int min_page = 1;
    int max_page = 1;
    bool page_range = false;
    int from_page = 1;
    int to_page = 1;

    // False when the user cancelled.
    bool execute();
};

class PrinterSetupDialog {
public:
    std::string caption = "プリンタの設定";
    // False when the user cancelled.
    bool execute();
};

}  // namespace platform
