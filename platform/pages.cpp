/*
 * Lets a handler refuse a tab change that Qt reports only after the fact: the user_switched()
 * methods step back to the old tab, ask on_changing, then complete the move or leave it. Both
 * controls keep their own index beside Qt's, and that is the one callers get. set_active_page()
 * and set_tab_index() move the Qt tabs with signals blocked, so they do not come back as a user's
 * switch. Tab sheets join their PageControl on construction and leave it on destruction, so it
 * must outlive them.
 */
#include "platform/pages.h"

#include "platform/control_impl.h"
#include "platform/events.h"
#include "platform/qt_bridge.h"

#include <QResizeEvent>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

namespace platform {
namespace {

QTabWidget* tab_widget(const PageControl& control) {
    return static_cast<QTabWidget*>(widget_of(control));
}

// Moves a tab row to another tab from code, without its own signals.
template <class Tabs>
void switch_quietly(Tabs* tabs, int index) {
    // Only the signals of `tabs` itself are held back; the bar inside a QTabWidget still makes it
    // show the other page.
    const bool blocked = tabs->blockSignals(true);
    tabs->setCurrentIndex(index);
    tabs->blockSignals(blocked);
}

// A tab control: the tab row along the top of an area that holds the child controls.
class TabControlWidget : public QWidget {
public:
    QTabBar* bar = new QTabBar(this);

protected:
    void resizeEvent(QResizeEvent* event) override {
        // The bar is in no layout, so its width has to follow the area here.
        bar->setGeometry(0, 0, event->size().width(), bar->sizeHint().height());
    }
};

QTabBar* tab_bar(const TabControl& control) {
    return static_cast<TabControlWidget*>(widget_of(control))->bar;
}

// Asks on_changing with the old tab still current (from -1: no tab was current), then
// makes the move; a refused move leaves the old tab.
template <class Tabs>
bool ask_and_switch(Tabs* tabs, int from, int to, const std::function<void(bool&)>& changing) {
    // Qt has already moved by now. From 0 to 2: back to 0, ask, then on to 2 if allowed, otherwise
    // 0 stays. `allow` starts true, so a handler that leaves it alone permits the move.
    if (from >= 0) switch_quietly(tabs, from);
    bool allow = true;
    fire(changing, allow);
    if (allow) switch_quietly(tabs, to);
    return allow;
}

}  // namespace

PageControl::PageControl(Control* parent, const std::string& name) : Control(parent, name) {
    auto* tabs = new QTabWidget;
    tabs->setUsesScrollButtons(true);
    attach_widget(*this, tabs);
    data().click_from_mouse = false;
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [this](int index) { user_switched(index); });
}

PageControl::~PageControl() = default;

int PageControl::page_count() const { return static_cast<int>(pages_.size()); }

TabSheet* PageControl::page(int index) const {
    return index >= 0 && index < page_count() ? pages_[index] : nullptr;
}

TabSheet* PageControl::active_page() const { return page(current_); }

void PageControl::set_active_page(TabSheet* page) {
    auto found = std::find(pages_.begin(), pages_.end(), page);
    // Null or a page of another control is not found and changes nothing.
    if (found == pages_.end()) return;
    current_ = static_cast<int>(found - pages_.begin());
    switch_quietly(tab_widget(*this), current_);
}

int PageControl::active_page_index() const { return current_; }

void PageControl::set_tabs_hidden(bool hidden) { tab_widget(*this)->tabBar()->setVisible(!hidden); }

void PageControl::add_page(TabSheet& page) {
    QTabWidget* tabs = tab_widget(*this);
    // Qt makes the first tab added current and would report it as a switch; current_ is set by
    // hand below instead.
    const bool blocked = tabs->blockSignals(true);
    tabs->addTab(widget_of(page), to_qt(page.caption()));
    tabs->blockSignals(blocked);
    // Pages and tabs are appended in the same order, so one index serves both.
    pages_.push_back(&page);
    if (current_ < 0) current_ = 0;
    switch_quietly(tabs, current_);
}

void PageControl::remove_page(TabSheet& page) {
    auto found = std::find(pages_.begin(), pages_.end(), &page);
    if (found == pages_.end()) return;
    const int index = static_cast<int>(found - pages_.begin());
    pages_.erase(found);
    QTabWidget* tabs = tab_widget(*this);
    const bool blocked = tabs->blockSignals(true);
    tabs->removeTab(index);
    tabs->blockSignals(blocked);
    // Keeps current_ within the pages: with the last of three active, removing it gives 1.
    // Removing the sole page gives -1, and active_page() is then null.
    if (current_ >= page_count()) current_ = page_count() - 1;
}

void PageControl::user_switched(int index) {
    if (!events_live(*this) || index == current_) return;
    if (!ask_and_switch(tab_widget(*this), current_, index, on_changing)) return;
    // Set only after consent, so on_changing still sees the old active page, and before on_change,
    // which sees the new one.
    current_ = index;
    fire(on_change);
}

TabSheet::TabSheet(PageControl* page_control, const std::string& name, const std::string& caption)
    : Control(page_control, name), page_control_(page_control), caption_(caption) {
    // The widget must be attached first, because add_page() puts it into the tab widget.
    attach_widget(*this, new QWidget);
    page_control_->add_page(*this);
}

TabSheet::~TabSheet() { page_control_->remove_page(*this); }

PageControl* TabSheet::page_control() const { return page_control_; }
std::string TabSheet::caption() const { return caption_; }

void TabSheet::set_caption(const std::string& caption) {
    caption_ = caption;
    tab_widget(*page_control_)->setTabText(page_index(), to_qt(caption));
}

bool TabSheet::tab_visible() const { return tab_visible_; }

void TabSheet::set_tab_visible(bool visible) {
    tab_visible_ = visible;
    // A hidden tab keeps its place in the row, so page indexes do not shift.
    tab_widget(*page_control_)->setTabVisible(page_index(), visible);
}

int TabSheet::page_index() const {
    for (int i = 0; i < page_control_->page_count(); ++i)
        if (page_control_->page(i) == this) return i;
    return -1;
}

TabControl::TabControl(Control* parent, const std::string& name) : Control(parent, name) {
    auto* widget = new TabControlWidget;
    widget->bar->setUsesScrollButtons(true);
    // Tabs keep their natural width instead of stretching across the row.
    widget->bar->setExpanding(false);
    attach_widget(*this, widget);
    data().click_from_mouse = false;
    QObject::connect(widget->bar, &QTabBar::currentChanged, widget,
                     [this](int index) { user_switched(index); });
}

void TabControl::set_tabs(const std::vector<std::string>& tabs) {
    QTabBar* bar = tab_bar(*this);
    // Emptying and refilling the bar makes Qt change its current tab on the way, which must not
    // pass for a user's choice.
    const bool blocked = bar->blockSignals(true);
    while (bar->count() > 0) bar->removeTab(bar->count() - 1);
    for (const std::string& tab : tabs) bar->addTab(to_qt(tab));
    bar->blockSignals(blocked);
    // The position is kept, not the text: index 3 with three new tabs becomes -1, index 1 stays 1.
    if (tab_index_ >= tab_count()) tab_index_ = -1;
    if (tab_index_ >= 0) switch_quietly(bar, tab_index_);
}

void TabControl::add_tab(const std::string& tab) {
    QTabBar* bar = tab_bar(*this);
    const bool blocked = bar->blockSignals(true);
    bar->addTab(to_qt(tab));
    bar->blockSignals(blocked);
    if (tab_index_ >= 0) switch_quietly(bar, tab_index_);
}

int TabControl::tab_count() const { return tab_bar(*this)->count(); }

// No range check is needed, as tabText() gives an empty string for an index without a tab.
std::string TabControl::tab(int index) const { return from_qt(tab_bar(*this)->tabText(index)); }

int TabControl::tab_index() const { return tab_index_; }

void TabControl::set_tab_index(int index) {
    if (index < -1 || index >= tab_count()) return;
    tab_index_ = index;
    // -1 is just recorded in tab_index_; the bar itself is not moved.
    if (index >= 0) switch_quietly(tab_bar(*this), index);
}

void TabControl::user_switched(int index) {
    if (!events_live(*this) || index == tab_index_) return;
    // tab_index_ may be -1 here, and then there is no old tab to step back to before asking.
    if (!ask_and_switch(tab_bar(*this), tab_index_, index, on_changing)) return;
    tab_index_ = index;
    fire(on_change);
}

}  // namespace platform
