/*
 * Stacks six pages under a row of tabs, shows the chosen one, and carries values between the pages
 * and the document's record. The constructor also hooks the view into the document: a user's
 * change on three of the pages marks it modified, and on_store_pages lets the document ask for the
 * edited values. Loading fills all six pages, while storing reads back just the building, loads
 * and reference pages.
 */
#include "overview/overview_view.h"

#include "overview/dizez_doc.h"

namespace {

constexpr int tab_count = 6;
constexpr int building_tab = 0;
constexpr int reference_tab = 5;
constexpr int tab_row_height = 26;

}  // namespace

CDizezView::CDizezView(platform::Control* parent, CDizezDoc& document)
    : DialogPage(parent, "CDizezView"),
      BuildingPage(this, document),
      MaterialsPage(this, document),
      AllowableStress1Page(this, document),
      AllowableStress2Page(this, document),
      LoadsPage(this, document),
      document_(document) {
    bind_item(tab_control_id, Tabs);
    set_align(platform::Align::client);
    Tabs.set_height(tab_row_height);
    Tabs.set_align(platform::Align::top);
    Tabs.set_tabs({"建築物の概要", "使用材料", "許容応力度1", "許容応力度2", "荷重等", "参照頁"});
    // Chosen before on_change is set, so the handler does not run here; the loop below gives the
    // pages their first visibility.
    Tabs.set_tab_index(building_tab);
    Tabs.on_change = [this] { show_selected_tab_page(); };
    for (int tab = 0; tab < tab_count; ++tab) {
        page_of_tab(tab).set_align(platform::Align::client);
        page_of_tab(tab).set_visible(tab == building_tab);
    }
    auto modified = [this] { document_.mark_modified(); };
    BuildingPage.on_user_change = modified;
    LoadsPage.on_user_change = modified;
    ReferencePagesPage.on_user_change = modified;
    document_.on_store_pages = [this] { store_pages_to_document(); };
}

// The callback holds a pointer to this view. The document is only referenced and can outlive the
// view, so the callback must go before the view does.
CDizezView::~CDizezView() { document_.on_store_pages = nullptr; }

platform::DialogPage& CDizezView::page_of_tab(int tab) {
    platform::DialogPage* pages[tab_count] = {&BuildingPage,         &MaterialsPage, &AllowableStress1Page,
                                              &AllowableStress2Page, &LoadsPage,     &ReferencePagesPage};
    // An index outside 0 to 5, such as -1 for no tab, yields the building page, so the reference
    // is valid for any argument.
    return *pages[tab >= 0 && tab < tab_count ? tab : building_tab];
}

void CDizezView::show_selected_tab_page() {
    const int selected = Tabs.tab_index();
    for (int tab = 0; tab < tab_count; ++tab) page_of_tab(tab).set_visible(tab == selected);
    if (selected == building_tab) BuildingPage.item(CBuildingPage::building_name_edit)->set_focus();
    if (selected == reference_tab)
        ReferencePagesPage.item(CReferencePagesPage::first_reference_edit)->set_focus();
}

void CDizezView::store_pages_to_document() {
    overview_document& record = document_.record();
    BuildingPage.store(record);
    LoadsPage.store(record);
    ReferencePagesPage.store(record);
}

void CDizezView::load_pages_from_document() {
    const overview_document& record = document_.record();
    BuildingPage.load(record);
    MaterialsPage.load(record);
    AllowableStress1Page.load(record);
    AllowableStress2Page.load(record);
    LoadsPage.load(record);
    ReferencePagesPage.load(record);
}
