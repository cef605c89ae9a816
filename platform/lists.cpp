/*
 * Works on the items of combo boxes and list boxes directly in their Qt widgets: no copy of the
 * items or of the index is kept here. The ItemList methods wrap the control's widget in an Items
 * adapter through items_of(), and changes to the items or the choice run inside quietly(). User
 * actions come the other way, as Qt signals connected in the two constructors, which fire the
 * control's event if events_live() agrees. Indexes are checked before the adapter is used, because
 * it passes them on unchecked.
 */
#include "platform/lists.h"

#include "platform/control_impl.h"
#include "platform/events.h"
#include "platform/qt_bridge.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>

namespace platform {
namespace {

// A combo box and a list widget answer the same item questions through this adapter.
struct Items {
    // items_of() sets exactly one of the two; the methods test `combo` and otherwise dereference
    // `list` without a check.
    QComboBox* combo = nullptr;
    QListWidget* list = nullptr;

    int count() const { return combo ? combo->count() : list->count(); }
    QString text(int i) const { return combo ? combo->itemText(i) : list->item(i)->text(); }
    void insert(int i, const QString& text) {
        if (combo)
            combo->insertItem(i, text);
        else
            list->insertItem(i, text);
    }
    // The whole list at once, so that a long list is laid out once rather than per item.
    void insert_all(const QStringList& texts) {
        if (combo)
            combo->insertItems(0, texts);
        else
            list->insertItems(0, texts);
    }
    void remove(int i) {
        // takeItem() only detaches the row and leaves its ownership to the caller, hence the
        // delete.
        if (combo)
            combo->removeItem(i);
        else
            delete list->takeItem(i);
    }
    void clear() {
        if (combo)
            combo->clear();
        else
            list->clear();
    }
    QString hint(int i) const {
        return combo ? combo->itemData(i, Qt::ToolTipRole).toString() : list->item(i)->toolTip();
    }
    void set_hint(int i, const QString& hint) {
        if (combo)
            combo->setItemData(i, hint, Qt::ToolTipRole);
        else
            list->item(i)->setToolTip(hint);
    }
    int current() const { return combo ? combo->currentIndex() : list->currentRow(); }
    void set_current(int i) {
        if (combo) {
            combo->setCurrentIndex(i);
            // The edit field's text is separate from the index, so typed text would stay behind
            // without this.
            if (i < 0 && combo->isEditable()) combo->setEditText(QString());
        } else {
            // Current row and selection are separate in a QListWidget: ClearAndSelect makes row i
            // the sole selected one even in a multi-select list, and for -1 the selection is
            // cleared explicitly.
            list->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
            if (i < 0) list->clearSelection();
        }
    }
};

Items items_of(const Control& control) {
    Items items;
    QWidget* widget = widget_of(control);
    items.combo = qobject_cast<QComboBox*>(widget);
    // This cast is unchecked: an ItemList whose widget is not a combo box must have a QListWidget,
    // as ListBox does.
    if (!items.combo) items.list = static_cast<QListWidget*>(widget);
    return items;
}

// Runs a change made by code with the widget's own signals held back.
template <class Change>
void quietly(const Control& control, Change change) {
    QWidget* widget = widget_of(control);
    // The earlier state is restored below rather than plain false, so a call made while signals
    // are already blocked does not unblock them.
    const bool blocked = widget->blockSignals(true);
    change();
    widget->blockSignals(blocked);
}


}  // namespace

ItemList::ItemList(Control* parent, const std::string& name) : Control(parent, name) {}

int ItemList::item_count() const { return items_of(*this).count(); }

std::string ItemList::item(int index) const {
    if (index < 0 || index >= item_count()) return std::string();
    return from_qt(items_of(*this).text(index));
}

void ItemList::add_item(const std::string& item) { insert_item(item_count(), item); }

std::string ItemList::item_hint(int index) const {
    if (index < 0 || index >= item_count()) return std::string();
    return from_qt(items_of(*this).hint(index));
}

void ItemList::set_item_hint(int index, const std::string& hint) {
    if (index >= 0 && index < item_count()) items_of(*this).set_hint(index, to_qt(hint));
}

void ItemList::insert_item(int index, const std::string& item) {
    // An index equal to the count appends, which add_item() relies on: with 3 items, 0 to 3 are
    // accepted and 4 is ignored.
    if (index < 0 || index > item_count()) return;
    quietly(*this, [&] { items_of(*this).insert(index, to_qt(item)); });
}

void ItemList::delete_item(int index) {
    if (index < 0 || index >= item_count()) return;
    quietly(*this, [&] { items_of(*this).remove(index); });
}

void ItemList::clear_items() {
    quietly(*this, [&] {
        Items items = items_of(*this);
        items.clear();
        items.set_current(-1);
    });
}

void ItemList::set_items(const std::vector<std::string>& items) {
    // Read before clear(), which loses it. The position is kept, not the text: index 4 with three
    // new items becomes -1, index 1 becomes whichever item is now second.
    const int keep = item_index();
    quietly(*this, [&] {
        Items list = items_of(*this);
        list.clear();
        QStringList texts;
        texts.reserve(static_cast<int>(items.size()));
        for (const std::string& item : items) texts.append(to_qt(item));
        list.insert_all(texts);
        // Set even for -1, since Qt may make the first item current when an empty, non-editable
        // combo box is filled. In an editable one, -1 also empties the typed text.
        list.set_current(keep < list.count() ? keep : -1);
    });
}

int ItemList::index_of(const std::string& item) const {
    const QString wanted = to_qt(item);
    Items items = items_of(*this);
    // Compares whole texts, case included, from the top, so the first of several duplicates is
    // found.
    for (int i = 0; i < items.count(); ++i)
        if (items.text(i) == wanted) return i;
    return -1;
}

int ItemList::item_index() const { return items_of(*this).current(); }

void ItemList::set_item_index(int index) {
    if (index < -1 || index >= item_count()) return;
    quietly(*this, [&] { items_of(*this).set_current(index); });
}

ComboBox::ComboBox(Control* parent, const std::string& name, ComboStyle style)
    : ItemList(parent, name), style_(style) {
    auto* combo = new QComboBox;
    combo->setEditable(style == ComboStyle::drop_down);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // lineEdit() is null unless the box is editable, so setEditable() must come first; the
    // drop_down_list style gets neither the validator nor the typing signal.
    if (combo->lineEdit()) combo->lineEdit()->setValidator(new Cp932Validator(max_length_, combo));
    attach_widget(*this, combo);
    data().click_from_mouse = false;
    // activated and textEdited come from the user's actions, while currentIndexChanged and
    // textChanged would report changes made by code too.
    QObject::connect(combo, QOverload<int>::of(&QComboBox::activated), combo, [this] {
        if (events_live(*this)) fire(on_change);
    });
    if (combo->lineEdit()) {
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo, [this] {
            if (events_live(*this)) fire(on_change);
        });
    }
}

ComboStyle ComboBox::style() const { return style_; }

std::string ComboBox::text() const {
    return from_qt(static_cast<QComboBox*>(widget_of(*this))->currentText());
}

void ComboBox::set_text(const std::string& text) {
    auto* combo = static_cast<QComboBox*>(widget_of(*this));
    quietly(*this, [&] {
        // An editable box takes the text and leaves its index alone. Otherwise the first item with
        // that text is chosen, and the -1 of index_of() for no match clears the choice.
        if (combo->isEditable())
            combo->setEditText(to_qt(text));
        else
            combo->setCurrentIndex(index_of(text));
    });
}

void ComboBox::set_max_length(int bytes) { max_length_ = bytes < 0 ? 0 : bytes; }

ListBox::ListBox(Control* parent, const std::string& name) : ItemList(parent, name) {
    auto* list = new QListWidget;
    attach_widget(*this, list);
    // A scrolling view in Qt receives its mouse events on the viewport, not on the list widget
    // itself.
    route_mouse_from(*this, list->viewport());
    data().click_from_mouse = false;
    QObject::connect(list, &QListWidget::itemClicked, list, [this] {
        if (events_live(*this)) fire(on_click);
    });
}

bool ListBox::multi_select() const {
    return static_cast<QListWidget*>(widget_of(*this))->selectionMode() ==
           QAbstractItemView::ExtendedSelection;
}

void ListBox::set_multi_select(bool on) {
    static_cast<QListWidget*>(widget_of(*this))
        ->setSelectionMode(on ? QAbstractItemView::ExtendedSelection
                              : QAbstractItemView::SingleSelection);
}

bool ListBox::selected(int index) const {
    if (index < 0 || index >= item_count()) return false;
    return static_cast<QListWidget*>(widget_of(*this))->item(index)->isSelected();
}

void ListBox::set_selected(int index, bool selected) {
    if (index < 0 || index >= item_count()) return;
    // Marks or unmarks the row without making it current, so item_index() does not follow.
    quietly(*this, [&] {
        static_cast<QListWidget*>(widget_of(*this))->item(index)->setSelected(selected);
    });
}

int ListBox::selected_count() const {
    return static_cast<int>(static_cast<QListWidget*>(widget_of(*this))->selectedItems().size());
}

}  // namespace platform
