// The overview program's view: a row of six tabs over the page each tab shows, and the
// copies of the page values into the overview document (before every save, print and
// import) and back (whenever a document becomes the frame's document).
#pragma once

#include "overview/allowable_stress_pages.h"
#include "overview/building_page.h"
#include "overview/loads_page.h"
#include "overview/materials_page.h"
#include "overview/reference_pages_page.h"
#include "platform/dialog_items.h"
#include "platform/pages.h"

#include <vector>

class CDizezDoc;

class CDizezView : public platform::DialogPage {
public:
    CDizezView(platform::Control* parent, CDizezDoc& document);
    ~CDizezView() override;

    static constexpr int tab_control_id = 1000;

    platform::TabControl Tabs{this, "Tabs"};
    // The pages, in the order of their tabs' creation: 107, 114, 105, 109, 110, 108.
    CBuildingPage BuildingPage;
    CMaterialsPage MaterialsPage;
    CAllowableStress1Page AllowableStress1Page;
    CAllowableStress2Page AllowableStress2Page;
    CLoadsPage LoadsPage;
    CReferencePagesPage ReferencePagesPage{this};

    // The page each tab shows, tab by tab.
    platform::DialogPage& page_of_tab(int tab);

    // Shows the page of the chosen tab and hides the others; the building and reference
    // pages take the focus into their first edit.
    void show_selected_tab_page();

    void store_pages_to_document();
    void load_pages_from_document();

private:
    CDizezDoc& document_;
};
