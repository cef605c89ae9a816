/*
 * Walks a tree of controls as it is laid out now and lists what the user could not see whole,
 * without altering any widget. Both entry points make a CutOffSearch for one call, let it walk
 * recursively and return the findings it gathered. find_cut_offs checks each shown control's place
 * in its parent and whether its caption fits. find_out_of_reach leaves captions inside the window
 * alone; it first holds the window against the screen or its MDI frame and its caption against the
 * title bar, then checks places, radio items included.
 */
#include "platform/layout_check.h"

#include "platform/control_impl.h"
#include "platform/qt_bridge.h"
#include "platform/static_controls.h"
#include "platform/text.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

namespace platform {
namespace {

// Room a push or tool button keeps between its frame and its caption.
constexpr int button_frame = 2;

// What the search looks at: every cut-off, or only what lies out of reach.
enum class Search { cut_offs, reach };

class CutOffSearch {
public:
    CutOffSearch(const Control& root, Search search) : top_(widget_of(root)), search_(search) {}

    // The path grows by one name a level, as in "Form1/Panel1/Button1". Each control is measured
    // only against its direct parent, so a child is still checked when its parent is itself out of
    // place.
    void visit(const Control& control, const std::string& path, bool is_root) {
        QWidget* outer = outer_of(control);
        // isVisibleTo asks whether the control would show if the root did, so a form not yet shown
        // can be searched. Returning here leaves out the whole subtree of a hidden control. The
        // root is exempt from this test and from the place check.
        if (!outer || (!is_root && !outer->isVisibleTo(top_))) return;
        if (!is_root) check_place(path, *outer);
        if (search_ == Search::cut_offs) check_caption(control, path);
        if (search_ == Search::reach) check_radio_items(control, path);
        for (const Control* child : control.children()) visit(*child, path + "/" + child->name(), false);
    }

    // The window lies on the screen's work area; an MDI child inside its frame's client area.
    void check_window(const Form& form) {
        const QWidget& outer = *outer_of(form);
        // A parent widget marks an MDI child. Its geometry is in the parent's coordinates, so it
        // is compared with the parent's rect and not with the screen.
        if (const QWidget* area = outer.parentWidget()) {
            if (!area->rect().contains(outer.geometry()))
                report(form.name(), format_text("lies at %d,%d %dx%d beyond its frame's %dx%d", outer.x(), outer.y(),
                                                outer.width(), outer.height(), area->width(), area->height()));
            return;
        }
        const QScreen* screen = outer.screen();
        // Without a screen the room is an empty rectangle, which contains nothing, so the window
        // is reported rather than passed.
        const QRect room = screen ? screen->availableGeometry() : QRect();
        const QRect place = framed_geometry(outer);
        if (!room.contains(place))
            report(form.name(), format_text("lies at %d,%d %dx%d beyond the screen's %d,%d %dx%d", place.x(),
                                            place.y(), place.width(), place.height(), room.x(), room.y(),
                                            room.width(), room.height()));
    }

    // The caption shows whole in the title bar of a window of its own.
    void check_window_caption(const Form& form) {
        const QWidget& outer = *outer_of(form);
        if (outer.parentWidget() || outer.windowTitle().isEmpty()) return;
        const int needed = caption_room(outer.windowTitle());
        const int width = framed_geometry(outer).width();
        if (width < needed)
            report(form.name(), format_text("caption needs %d of %d", needed, width));
    }

    std::vector<CutOff> cut_offs;

private:
    void report(const std::string& path, const std::string& fault) { cut_offs.push_back({path, fault}); }

    // The reach search skips check_caption, and with it check_group_box, so the items of a radio
    // group get their place check here.
    void check_radio_items(const Control& control, const std::string& path) {
        auto* box = qobject_cast<QGroupBox*>(widget_of(control));
        if (!box) return;
        for (QAbstractButton* item : box->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (!item->isHidden()) check_place(path + "[" + from_qt(item->text()) + "]", *item);
    }

    // The control lies inside its parent's client area.
    void check_place(const std::string& path, const QWidget& widget) {
        const QWidget* parent = widget.parentWidget();
        if (!parent) return;
        const QRect place = widget.geometry();
        const QRect room = parent->rect();
        // QRect's right() is the last pixel inside, left + width - 1. In a parent 100 wide (right
        // 99), a control at 60 that is 50 wide ends at 109 and reaches 10 beyond. One control may
        // yield several findings.
        if (place.right() > room.right())
            report(path, format_text("reaches %d beyond the right of its parent", place.right() - room.right()));
        if (place.bottom() > room.bottom())
            report(path, format_text("reaches %d below its parent", place.bottom() - room.bottom()));
        if (place.left() < 0 || place.top() < 0)
            report(path, format_text("starts outside its parent at %d,%d", place.left(), place.top()));
    }

    // A text exactly as large as its room fits. One finding gives both sizes: 120x15 in 100x20
    // reads "text needs 120x15 of 100x20".
    void check_text(const std::string& path, const QSize& needed, const QRect& room) {
        if (needed.width() <= room.width() && needed.height() <= room.height()) return;
        report(path, format_text("text needs %dx%d of %dx%d", needed.width(), needed.height(), room.width(),
                                 room.height()));
    }

    // The Qt class of the widget picks the check. A panel is recognised by its control type
    // instead, and a control of any other kind has no caption measured.
    void check_caption(const Control& control, const std::string& path) {
        QWidget* widget = widget_of(control);
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            check_label(path, *label);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            check_group_box(path, *box);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            check_button(path, *button);
        } else if (const auto* panel = dynamic_cast<const Panel*>(&control)) {
            const std::string caption = panel->caption();
            if (!caption.empty())
                check_text(path, widget->fontMetrics().size(0, to_qt(caption)), widget->contentsRect());
        }
    }

    void check_label(const std::string& path, const QLabel& label) {
        if (label.text().isEmpty()) return;
        const QRect room = label.contentsRect();
        // A wrapped text takes the width it is given, so only its height can fail. heightForWidth
        // counts the label's margins in, hence the comparison with the full rect instead of the
        // contents.
        if (label.wordWrap()) {
            check_text(path, QSize(room.width(), label.heightForWidth(label.width())), label.rect());
            return;
        }
        check_text(path, label.fontMetrics().size(0, label.text()), room);
    }

    void check_group_box(const std::string& path, const QGroupBox& box) {
        if (!box.title().isEmpty()) {
            // QGroupBox keeps its own initStyleOption protected, so the option is filled by hand
            // with what the style needs to place the title.
            QStyleOptionGroupBox option;
            option.initFrom(&box);
            option.text = box.title();
            option.textAlignment = box.alignment();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            option.lineWidth = 1;
            const QRect title =
                box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
            if (!box.rect().contains(title))
                report(path, format_text("title needs %dx%d of %dx%d", title.right() + 1, title.bottom() + 1,
                                         box.width(), box.height()));
        }
        // The items of a radio group are the box's own buttons, not controls of the form.
        for (QAbstractButton* item : box.findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) {
            // isHidden is true only for an item hidden itself; one unseen merely because its form
            // is not shown is still checked.
            if (item->isHidden()) continue;
            const std::string item_path = path + "[" + from_qt(item->text()) + "]";
            check_place(item_path, *item);
            check_button(item_path, *item);
        }
    }

    void check_button(const std::string& path, const QAbstractButton& button) {
        const bool radio = qobject_cast<const QRadioButton*>(&button) != nullptr;
        if (radio || qobject_cast<const QCheckBox*>(&button)) {
            QStyleOptionButton option;
            option.initFrom(&button);
            option.text = button.text();
            const QStyle& style = *button.style();
            const QRect mark = style.subElementRect(
                radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, &button);
            // The mark is checked before the empty-text return, so a check box without text is
            // covered too. The + 1 turns the last pixel into a size: a mark ending at pixel 12
            // needs 13.
            if (!button.rect().contains(mark))
                report(path, format_text("%s needs %dx%d of %dx%d", radio ? "radio circle" : "check box",
                                         mark.right() + 1, mark.bottom() + 1, button.width(), button.height()));
            if (button.text().isEmpty()) return;
            const QRect room = style.subElementRect(
                radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, &button);
            // TextShowMnemonic leaves the shortcut's ampersand out of the measure, so "&Save" is
            // as wide as "Save".
            check_text(path, button.fontMetrics().size(Qt::TextShowMnemonic, button.text()), room);
            return;
        }
        // A button with an icon is not measured.
        if (button.text().isEmpty() || !button.icon().isNull()) return;
        // The frame is taken off the sides only: a 75x25 button leaves 71x25 for its caption.
        check_text(path, button.fontMetrics().size(Qt::TextShowMnemonic, button.text()),
                   button.rect().adjusted(button_frame, 0, -button_frame, 0));
    }

    QWidget* top_;
    Search search_;
};

}  // namespace

// The result is empty when everything fits. The root's own place is not judged, only what lies
// within it.
std::vector<CutOff> find_cut_offs(const Control& root) {
    CutOffSearch search(root, Search::cut_offs);
    search.visit(root, root.name(), true);
    return search.cut_offs;
}

// The window's own findings come first in the list. Calling wait_for_window_manager beforehand
// lets the frame measured be the one the user sees.
std::vector<CutOff> find_out_of_reach(const Form& form) {
    CutOffSearch search(form, Search::reach);
    search.check_window(form);
    search.check_window_caption(form);
    search.visit(form, form.name(), true);
    return search.cut_offs;
}

}  // namespace platform
