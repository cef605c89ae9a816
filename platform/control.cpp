/*
 * Gives a control its behaviour on top of a toolkit widget: events, geometry, looks, focus and the
 * layout of its children. A control starts without a widget; attach_widget supplies one and
 * installs the event filter that turns toolkit events into calls of the control's handlers. Until
 * then getters return defaults and most setters do nothing. Moving, showing or hiding a child goes
 * back to its parent, where arrange_children shares out the space among aligned children and
 * update_scroll_extent measures the unaligned ones. The shared state is each control's
 * ControlData.
 */
#include "platform/control.h"

#include "platform/application_impl.h"
#include "platform/control_impl.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/menus.h"
#include "platform/pages.h"
#include "platform/qt_bridge.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPixmap>
#include <algorithm>

namespace platform {
namespace {

bool open_popup_menu(Control& control, const QPoint& at);

MouseButton button_of(Qt::MouseButton button) {
    if (button == Qt::RightButton) return MouseButton::right;
    if (button == Qt::MiddleButton) return MouseButton::middle;
    // Any other button, a side button for instance, is reported as left, but it neither sets
    // left_pressed nor makes a click, since those test the toolkit's button.
    return MouseButton::left;
}

// The mouse's events stop at the control they reach; a wheel turned over a control that
// takes no wheel input of its own (an image, a panel, a scroll box's inside) scrolls the
// nearest scroll area around it instead.
bool pass_wheel_to_scroll_area(QWidget& widget, QEvent& event) {
    // WheelFocus is several bits, some shared with click and tab focus, so all of them must be
    // present; testing for any one bit would also match widgets that merely take clicks.
    if ((widget.focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) return false;
    for (QWidget* up = widget.parentWidget(); up && !widget.isWindow(); up = up->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(up)) {
            // The area already handles a wheel over its own viewport; sending the event there
            // again would bring it straight back to this filter.
            if (area->viewport() == &widget) return false;
            QCoreApplication::sendEvent(area->viewport(), &event);
            return true;
        }
        if (up->isWindow()) break;
    }
    return false;
}

// Turns the widget's mouse, focus and key events into the control's events.
class ControlEventFilter : public QObject {
public:
    ControlEventFilter(Control& control, QObject* parent) : QObject(parent), control_(control) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // While events are not live the widget still handles its event, but no handler fires and a
        // resize does not rearrange the children.
        if (!events_live(control_)) return false;
        // One filter watches the widget, its client and its mouse widget, which may be the same or
        // different. Each kind of event is taken from its proper source, so that one action is not
        // reported twice.
        const bool on_client = watched == client_of(control_);
        const bool on_mouse_widget = watched == control_.data().mouse_widget;
        const bool on_widget = watched == widget_of(control_);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            if (on_mouse_widget) mouse(static_cast<QMouseEvent&>(*event));
            break;
        case QEvent::Wheel:
            return pass_wheel_to_scroll_area(*static_cast<QWidget*>(watched), *event);
        case QEvent::FocusIn:
            if (on_widget) fire(control_.on_enter);
            break;
        case QEvent::FocusOut:
            if (on_widget) focus_out(static_cast<QFocusEvent&>(*event));
            break;
        case QEvent::KeyPress:
            return on_widget && key_press(static_cast<QKeyEvent&>(*event));
        case QEvent::Enter:
            if (on_widget && !control_.hint().empty()) show_application_hint(control_.hint());
            break;
        case QEvent::Leave:
            // The status bar goes blank once the mouse has left the control it spoke of.
            if (on_widget && !control_.hint().empty()) show_application_hint(std::string());
            break;
        case QEvent::Resize:
            if (on_client) arrange_children(control_);
            break;
        case QEvent::ContextMenu:
            if (on_widget || on_mouse_widget)
                return open_popup_menu(control_, static_cast<QContextMenuEvent&>(*event).globalPos());
            break;
        default:
            break;
        }
        return false;
    }

private:
    void mouse(QMouseEvent& event) {
        const int x = static_cast<int>(event.position().x());
        const int y = static_cast<int>(event.position().y());
        ControlData& data = control_.data();
        switch (event.type()) {
        case QEvent::MouseButtonPress:
            if (event.button() == Qt::LeftButton) data.left_pressed = true;
            fire(control_.on_mouse_down, button_of(event.button()),
                 shift_state(event.modifiers(), event.buttons()), x, y);
            break;
        // A double click arrives in place of the second press and does not set left_pressed, so
        // the release after it makes no second click. The handlers run: down, up, click, down,
        // double click, up.
        case QEvent::MouseButtonDblClick:
            fire(control_.on_mouse_down, button_of(event.button()),
                 shift_state(event.modifiers(), event.buttons(), true), x, y);
            fire(control_.on_double_click);
            break;
        case QEvent::MouseButtonRelease: {
            // Decided before left_pressed is cleared and before on_mouse_up runs. The release must
            // fall inside the widget: on one 100 pixels wide, x = 99 still clicks and x = 100 does
            // not.
            const bool click = event.button() == Qt::LeftButton && data.left_pressed &&
                               data.click_from_mouse && data.mouse_widget &&
                               data.mouse_widget->rect().contains(x, y);
            if (event.button() == Qt::LeftButton) data.left_pressed = false;
            fire(control_.on_mouse_up, button_of(event.button()),
                 shift_state(event.modifiers(), event.buttons()), x, y);
            if (click) fire(control_.on_click);
            break;
        }
        default:
            fire(control_.on_mouse_move, shift_state(event.modifiers(), event.buttons()), x, y);
            break;
        }
    }

    // Leaving the window (another window activated, a menu opened) is not leaving the
    // control for another one.
    void focus_out(const QFocusEvent& event) {
        if (event.reason() == Qt::ActiveWindowFocusReason ||
            event.reason() == Qt::PopupFocusReason)
            return;
        fire(control_.on_exit);
    }

    bool key_press(const QKeyEvent& event) {
        if (!control_.on_key_press) return false;
        const QString text = event.text();
        // Arrow and function keys carry no text, and characters beyond ASCII do not fit the
        // handler's single char; both go on to the widget unreported.
        if (text.size() != 1 || text[0].unicode() > 0x7F) return false;
        char key = static_cast<char>(text[0].unicode());
        control_.on_key_press(key);
        // A handler that sets the key to 0 consumes it: the filter returns true and the widget
        // never sees the keystroke.
        return key == 0;
    }

    Control& control_;
};

// Opens the popup menu of the control, or of its nearest parent that carries one. Over a
// control that keeps the right button the request is taken and nothing opens.
bool open_popup_menu(Control& control, const QPoint& at) {
    for (Control* carrier = &control; carrier; carrier = carrier->parent()) {
        // Tested before the menu at each step up, so a parent that keeps the right button also
        // stops the search for menus further out.
        if (carrier->data().keeps_right_button) return true;
        if (PopupMenu* menu = carrier->data().popup_menu) {
            menu->popup_over(*carrier, at.x(), at.y());
            return true;
        }
    }
    return false;
}

void after_child_moved(Control& parent, Align align) {
    // An unaligned child takes no space from its siblings, so its move needs no new layout, but it
    // can still change how far the parent scrolls.
    if (align != Align::none) arrange_children(parent);
    update_scroll_extent(parent);
}

void remove_from(std::vector<Control*>& list, Control* control) {
    // The remaining controls keep their order, which arrange_children depends on when several
    // share a side.
    list.erase(std::remove(list.begin(), list.end(), control), list.end());
}

}  // namespace

Control::Control(Control* parent, const std::string& name) : data_(new ControlData) {
    data_->name = name;
    data_->parent = parent;
    if (parent) {
        // The form is inherited from the parent, so a control made without one belongs to no form
        // at this point and is in no component list.
        data_->form = parent->owner_form();
        parent->data().children.push_back(this);
        if (data_->form) data_->form->data().components.push_back(this);
    }
}

Control::~Control() {
    if (data_->parent) remove_from(data_->parent->data().children, this);
    // A form can be its own owner; it must not try to leave its own component list while being
    // destroyed.
    if (data_->form && static_cast<Control*>(data_->form) != this)
        remove_from(data_->form->data().components, this);
    // The filter goes before the widget, so that events sent during the widget's destruction
    // cannot reach a control already being torn down.
    delete data_->event_filter;
    delete outer_of(*this);
}

const std::string& Control::name() const { return data_->name; }
Control* Control::parent() const { return data_->parent; }
Form* Control::owner_form() const { return data_->form; }
const std::vector<Control*>& Control::children() const { return data_->children; }

// A window's place is its frame's, as the window manager draws it.
int Control::left() const {
    const QWidget* outer = outer_of(*this);
    return !outer ? 0 : outer->isWindow() ? framed_geometry(*outer).left() : outer->x();
}

int Control::top() const {
    const QWidget* outer = outer_of(*this);
    return !outer ? 0 : outer->isWindow() ? framed_geometry(*outer).top() : outer->y();
}

int Control::width() const { return outer_of(*this) ? outer_of(*this)->width() : 0; }
int Control::height() const { return outer_of(*this) ? outer_of(*this)->height() : 0; }

void Control::set_left(int left) { set_bounds(left, top(), width(), height()); }
void Control::set_top(int top) { set_bounds(left(), top, width(), height()); }
void Control::set_width(int width) { set_bounds(left(), top(), width, height()); }
void Control::set_height(int height) { set_bounds(left(), top(), width(), height); }

void Control::set_bounds(int left, int top, int width, int height) {
    QWidget* outer = outer_of(*this);
    if (!outer) return;
    // A window is placed by its frame and takes no part in a parent's layout, so it returns before
    // the child handling below.
    if (outer->isWindow()) {
        place_window(*outer, left, top, width, height);
        return;
    }
    // Negative sizes become 0. For an aligned child this geometry is provisional: the parent's
    // layout then replaces it, keeping for example just the height of a top-aligned one.
    outer->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
    if (data_->parent) after_child_moved(*data_->parent, data_->align);
}

int Control::client_width() const { return data_->client ? data_->client->width() : 0; }
int Control::client_height() const { return data_->client ? data_->client->height() : 0; }

Align Control::align() const { return data_->align; }

void Control::set_align(Align align) {
    data_->align = align;
    // Runs for Align::none too, so that the siblings take over the space this control gives up.
    if (data_->parent) arrange_children(*data_->parent);
}

// Tells whether the control itself is hidden, not whether it can be seen: a child of a hidden
// panel is still visible here. showing() checks the parents as well.
bool Control::visible() const { return data_->widget && !data_->widget->isHidden(); }

void Control::set_visible(bool visible) {
    if (!data_->widget) return;
    data_->widget->setVisible(visible);
    // arrange_children passes over hidden children, so hiding an aligned one hands its space to
    // the others and showing it takes the space back.
    if (data_->parent) after_child_moved(*data_->parent, data_->align);
}

void Control::show() { set_visible(true); }
void Control::hide() { set_visible(false); }

bool Control::showing() const {
    for (const Control* control = this; control; control = control->parent()) {
        if (!control->visible()) return false;
        const auto* sheet = dynamic_cast<const TabSheet*>(control);
        // A sheet behind another tab counts as not showing, and so does everything on it, even
        // where its own visible flag is set.
        if (sheet && sheet->page_control()->active_page() != sheet) return false;
    }
    return true;
}

bool Control::enabled() const { return data_->widget && data_->widget->isEnabled(); }

void Control::set_enabled(bool enabled) {
    if (data_->widget) data_->widget->setEnabled(enabled);
}

const std::string& Control::hint() const { return data_->hint; }

void Control::set_hint(const std::string& hint) {
    data_->hint = hint;
    // The short part before '|' is the tool tip; the long part goes to the status bar.
    if (data_->widget) data_->widget->setToolTip(to_qt(hint.substr(0, hint.find('|'))));
}

void Control::set_font(const std::string& face, int pixel_height) {
    // Kept even when there is no widget yet. A height of 0 or less changes the face and leaves the
    // current size alone.
    data_->font_face = face;
    if (pixel_height > 0) data_->font_pixel_height = pixel_height;
    if (!data_->widget) return;
    QFont font = data_->widget->font();
    font.setFamily(QString::fromLatin1(find_font_face(face).family));
    if (pixel_height > 0) font.setPixelSize(pixel_height);
    data_->widget->setFont(font);
}

void Control::set_font_colour(Colour colour) {
    if (!data_->widget) return;
    QPalette palette = data_->widget->palette();
    // Widgets draw their text with different palette roles: labels, buttons and edit fields each
    // use another of these three.
    palette.setColor(QPalette::WindowText, to_qcolor(colour));
    palette.setColor(QPalette::ButtonText, to_qcolor(colour));
    palette.setColor(QPalette::Text, to_qcolor(colour));
    data_->widget->setPalette(palette);
}

void Control::set_bold(bool bold) {
    if (!data_->widget) return;
    QFont font = data_->widget->font();
    font.setBold(bold);
    data_->widget->setFont(font);
}

void Control::set_background_colour(Colour colour) {
    if (!data_->widget) return;
    QPalette palette = data_->widget->palette();
    palette.setColor(QPalette::Window, to_qcolor(colour));
    palette.setColor(QPalette::Button, to_qcolor(colour));
    palette.setColor(QPalette::Base, to_qcolor(colour));
    data_->widget->setPalette(palette);
    // Without this a plain child widget lets its parent's background show through, whatever its
    // palette says.
    data_->widget->setAutoFillBackground(true);
}

Colour Control::background_colour() const {
    if (!data_->widget) return colour_button_face;
    return from_qcolor(data_->widget->palette().color(QPalette::Window));
}

void Control::set_focus() {
    if (data_->widget) data_->widget->setFocus(Qt::OtherFocusReason);
}

bool Control::focused() const {
    // In a control built of several widgets an inner one holds the focus, so descendants count
    // too. With no focus widget at all the ancestor test is false.
    return data_->widget && (data_->widget->hasFocus() ||
                             data_->widget->isAncestorOf(QApplication::focusWidget()));
}

void Control::repaint() {
    // Schedules the painting for the event loop, so several calls in a row can end in one repaint.
    if (data_->widget) data_->widget->update();
}

void Control::bring_to_front() {
    if (data_->widget) data_->widget->raise();
}

bool Control::grab_to_png(const std::string& path) const {
    if (!data_->widget) return false;
    data_->widget->ensurePolished();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded in memory first, so a failed encoding returns before the target file
    // is touched.
    if (!data_->widget->grab().save(&buffer, "PNG")) return false;
    return write_file_atomically(path, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
}

// A count rather than a flag, so nested objects on one control work: it goes 0, 1, 2, 1, 0 and
// stays above zero until the outermost ends. The control must outlive them.
QuietChanges::QuietChanges(Control& control) : control_(control) { ++control_.data().quiet; }
QuietChanges::~QuietChanges() { --control_.data().quiet; }

void attach_widget(Control& control, QWidget* widget, QWidget* client) {
    ControlData& data = control.data();
    data.widget = widget;
    data.client = client ? client : widget;
    data.mouse_widget = data.client;
    // Keeps a mouse event from travelling on to the parent widget, where the parent control's
    // filter would report it a second time.
    widget->setAttribute(Qt::WA_NoMousePropagation);
    data.client->setAttribute(Qt::WA_NoMousePropagation);
    auto* filter = new ControlEventFilter(control, widget);
    data.event_filter = filter;
    widget->installEventFilter(filter);
    if (data.client != widget) data.client->installEventFilter(filter);
    if (data.parent) {
        widget->setParent(client_of(*data.parent));
        // Changing a widget's parent hides it, so it has to be shown again explicitly.
        widget->setVisible(true);
    }
}

void route_mouse_from(Control& control, QWidget* widget) {
    ControlData& data = control.data();
    // Call this after attach_widget, whose filter it reuses. The former mouse widget may keep the
    // filter, but its mouse events no longer match mouse_widget and are ignored.
    if (data.mouse_widget == widget) return;
    data.mouse_widget = widget;
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->installEventFilter(data.event_filter);
}

QWidget* widget_of(const Control& control) { return control.data().widget; }
QWidget* outer_of(const Control& control) {
    const ControlData& data = control.data();
    // The frame, where there is one, is what gets positioned, measured and deleted; font, colour
    // and focus still go to the inner widget.
    return data.outer_frame ? data.outer_frame.data() : data.widget.data();
}
QWidget* client_of(const Control& control) { return control.data().client; }

void set_scrolls_children(Control& control, bool on) {
    ControlData& data = control.data();
    QWidget* client = data.client;
    if (on == static_cast<bool>(data.scroller) || !client) return;
    auto* window = qobject_cast<QMainWindow*>(data.widget.data());
    if (!window) return;
    if (on) {
        // The client must be taken out first, because setting another central widget would destroy
        // the one in place.
        window->takeCentralWidget();
        auto* scroller = new QScrollArea;
        scroller->setWidgetResizable(true);
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidget(client);
        window->setCentralWidget(scroller);
        data.scroller = scroller;
        update_scroll_extent(control);
    } else {
        // Frees the client before the scroll area is replaced and destroyed with whatever it still
        // holds. Dropping the minimum size then lets the window shrink below the old extent.
        data.scroller->takeWidget();
        client->setMinimumSize(0, 0);
        window->setCentralWidget(client);
        data.scroller.clear();
    }
}

void update_scroll_extent(Control& control) {
    ControlData& data = control.data();
    if (!data.scroller || !data.client) return;
    // scroll_range is the least extent; children can only enlarge it.
    QSize extent = data.scroll_range;
    for (Control* child : data.children) {
        QWidget* widget = widget_of(*child);
        // Aligned children follow the client's size, so counting them would stop the client from
        // ever shrinking again.
        if (!widget || widget->isHidden() || child->align() != Align::none) continue;
        // right() is the last pixel inside: a child at 200 with width 50 has right() 249 and needs
        // an extent of 250.
        extent = extent.expandedTo(QSize(widget->geometry().right() + 1,
                                         widget->geometry().bottom() + 1));
    }
    data.client->setMinimumSize(extent);
    // Lays the area out now, so that a scroll position set next already has its range.
    data.scroller->setWidgetResizable(true);
}

void arrange_children(Control& control) {
    QWidget* client = client_of(control);
    if (!client) return;
    QRect space = client->contentsRect();
    // The order of sides decides the corners: top and bottom take the full width, left and right
    // the height between them. In a 200 by 100 client, a top of 20 and a bottom of 10 leave rows
    // 20 to 89; a left of 50 then leaves 150 by 70 for the client-aligned child.
    for (Align side : {Align::top, Align::bottom, Align::left, Align::right, Align::client}) {
        for (Control* child : control.children()) {
            QWidget* widget = widget_of(*child);
            // Within one side the children go in list order, the earliest outermost. A hidden
            // child takes no space.
            if (child->align() != side || !widget || widget->isHidden()) continue;
            QRect place = space;
            switch (side) {
            case Align::top:
                place.setHeight(widget->height());
                space.setTop(place.bottom() + 1);
                break;
            case Align::bottom:
                place.setTop(space.bottom() + 1 - widget->height());
                space.setBottom(place.top() - 1);
                break;
            case Align::left:
                place.setWidth(widget->width());
                space.setLeft(place.right() + 1);
                break;
            case Align::right:
                place.setLeft(space.right() + 1 - widget->width());
                space.setRight(place.left() - 1);
                break;
            // A client-aligned child gets all the remaining space without reducing it, so two of
            // them would lie on top of each other.
            default:
                break;
            }
            // Set on the widget directly: going through set_bounds would call this function again
            // for the same parent, without end.
            widget->setGeometry(place);
        }
    }
    if (control.data().fills_remaining_space) control.data().fills_remaining_space->setGeometry(space);
}

}  // namespace platform
