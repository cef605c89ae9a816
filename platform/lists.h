// Combo boxes and list boxes: lists of CP932 items with a selected index.
//
// Setting the item index from code fires nothing; a user's choice fires on_change (combo
// box) or on_click (list box).
#pragma once

#include "platform/control.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

// Items shared by the combo box and the list box.
class ItemList : public Control {
public:
    int item_count() const;
    std::string item(int index) const;
    void add_item(const std::string& item);
    void insert_item(int index, const std::string& item);
    void delete_item(int index);
    void clear_items();
    // Replaces the items and keeps the item index when it is still within them (-1
    // otherwise).
    void set_items(const std::vector<std::string>& items);
    int index_of(const std::string& item) const;

    int item_index() const;
    // An index outside -1..count-1 is ignored.
    void set_item_index(int index);

    // The text that shows while the mouse rests on the item; "" for none (or no such item).
    std::string item_hint(int index) const;
    void set_item_hint(int index, const std::string& hint);

protected:
    ItemList(Control* parent, const std::string& name);
};

enum class ComboStyle { drop_down, drop_down_list };

// A drop-down list; the drop_down style also takes typed text.
class ComboBox : public ItemList {
public:
    ComboBox(Control* parent, const std::string& name, ComboStyle style = ComboStyle::drop_down);
    ComboStyle style() const;
    // The typed text, or the chosen item's text.
    std::string text() const;
    // A drop_down_list chooses the item with that text (none when there is none).
    void set_text(const std::string& text);
    void set_max_length(int bytes);

    std::function<void()> on_change;

private:
    ComboStyle style_;
    int max_length_ = 0;
};

class ListBox : public ItemList {
public:
    ListBox(Control* parent, const std::string& name);
    bool multi_select() const;
    void set_multi_select(bool on);
    bool selected(int index) const;
    void set_selected(int index, bool selected);
    int selected_count() const;
};

}  // namespace platform
