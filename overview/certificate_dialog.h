// The dialog "安全を確かめた旨の証明書": the date, client, building class, kind and method of
// the structural calculation and the remarks that the report's certificate page prints.
// It reads the document when it opens and writes it on OK.
#pragma once

#include "overview/overview_document.h"
#include "overview/page_layout.h"
#include "platform/dialog_items.h"

#include <memory>
#include <vector>

class CDizezDoc;

class CCertificateDlg : public platform::DialogForm {
public:
    explicit CCertificateDlg(CDizezDoc& document);

    // OnOK: stores the controls into the document and closes; a year, month or day
    // outside 0-255 keeps the dialog open with a message and the focus on that edit.
    void OnOK();

    // The current choice of each radio group: the stored byte until a button is clicked.
    int building_class() const { return choices_[0].value; }
    int calc_kind() const { return choices_[1].value; }
    int calc_method() const { return choices_[2].value; }

private:
    struct radio_choice {
        doc_field field;
        int first_button;
        int button_count;
        int value;
    };

    void OnInitDialog();
    void choose(int id);
    bool store_date();

    CDizezDoc& document_;
    page_controls controls_;
    radio_choice choices_[3];
    // The era the year edit counts in, as its label shows.
    const char* era_ = "";
};

// OpenCertificateOptions: shows the dialog modally.
void open_certificate_options(CDizezDoc& document);
