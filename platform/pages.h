// Page controls with their tab sheets, and tab controls (a row of tabs without pages).
//
// Setting the active page or the tab index from code fires nothing. A user's choice of
// another tab fires on_changing first, while the old page or tab is still the current
// one (clearing `allow` keeps it), then on_change. Tabs stay in one row; those that do not
// fit are reached by the row's scroll arrows.
#pragma once

#include "platform/control.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

class TabSheet;

class PageControl : public Control {
public:
    PageControl(Control* parent, const std::string& name);
    ~PageControl() override;

    int page_count() const;
    TabSheet* page(int index) const;
    TabSheet* active_page() const;
    void set_active_page(TabSheet* page);
    // The index of the active page among all pages; -1 when none.
    int active_page_index() const;
    // All tab headers hidden: the pages switch only from code.
    void set_tabs_hidden(bool hidden);

    std::function<void(bool& allow)> on_changing;
    std::function<void()> on_change;

private:
    friend class TabSheet;
    void add_page(TabSheet& page);
    void remove_page(TabSheet& page);
    void user_switched(int index);

    std::vector<TabSheet*> pages_;
    int current_ = -1;
};

// One page of a page control; the controls of the page are its children.
class TabSheet : public Control {
public:
    TabSheet(PageControl* page_control, const std::string& name, const std::string& caption = "");
    ~TabSheet() override;
    PageControl* page_control() const;
    std::string caption() const;
    void set_caption(const std::string& caption);
    bool tab_visible() const;
    void set_tab_visible(bool visible);
    int page_index() const;

private:
    PageControl* page_control_;
    std::string caption_;
    bool tab_visible_ = true;
};

class TabControl : public Control {
public:
    TabControl(Control* parent, const std::string& name);
    void set_tabs(const std::vector<std::string>& tabs);
    void add_tab(const std::string& tab);
    int tab_count() const;
    std::string tab(int index) const;
    // -1 is no tab; an index outside -1..count-1 is ignored.
    int tab_index() const;
    void set_tab_index(int index);

    std::function<void(bool& allow)> on_changing;
    std::function<void()> on_change;

private:
    void user_switched(int index);

    int tab_index_ = -1;
};

}  // namespace platform
