#include "platform/simulate.h"

#include "platform/control_impl.h"
#include "platform/form.h"
#include "platform/qt_bridge.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace platform {
namespace {

// The window holding the control shows and is active, as under a user's hand.
void bring_window_forward(QWidget* widget) {
    QWidget* window = widget->window();
    if (!window->isVisible()) window->show();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    QApplication::processEvents();
}

QPoint point_on(QWidget* widget, int x, int y) {
    if (x < 0 || y < 0) return widget->rect().center();
    return QPoint(x, y);
}

Qt::MouseButton qt_button(MouseButton button) {
    if (button == MouseButton::right) return Qt::RightButton;
    if (button == MouseButton::middle) return Qt::MiddleButton;
    return Qt::LeftButton;
}

Qt::KeyboardModifiers qt_modifiers(ShiftState shift) {
    Qt::KeyboardModifiers modifiers;
    if (shift.shift) modifiers |= Qt::ShiftModifier;
    if (shift.ctrl) modifiers |= Qt::ControlModifier;
    if (shift.alt) modifiers |= Qt::AltModifier;
    return modifiers;
}

void send_mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                Qt::MouseButtons held, Qt::KeyboardModifiers modifiers) {
    const QPointF local(at);
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

// The widget a user's mouse would hit at that point of the control.
QWidget* target_at(const Control& control, QPoint& at) {
    QWidget* widget = client_of(control);
    QWidget* child = widget->childAt(at);
    if (child && !child->isWindow()) {
        at = child->mapFrom(widget, at);
        return child;
    }
    return widget;
}

int qt_key(int key) {
    switch (key) {
    case 13: return Qt::Key_Return;
    case 27: return Qt::Key_Escape;
    case 9: return Qt::Key_Tab;
    case 8: return Qt::Key_Backspace;
    case 37: return Qt::Key_Left;
    case 38: return Qt::Key_Up;
    case 39: return Qt::Key_Right;
    case 40: return Qt::Key_Down;
    default: return key;
    }
}

QString key_text(int key) {
    if (key == 13) return QStringLiteral("\r");
    if (key == 27) return QString(QChar(27));
    if (key == 9) return QStringLiteral("\t");
    if (key == 8) return QString(QChar(8));
    return QString();
}

}  // namespace

void simulate_click(Control& control, int x, int y) {
    bring_window_forward(widget_of(control));
    QPoint at = point_on(client_of(control), x, y);
    QWidget* target = target_at(control, at);
    send_mouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, {});
    send_mouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, {});
    QApplication::processEvents();
}

void simulate_double_click(Control& control, int x, int y) {
    simulate_click(control, x, y);
    QPoint at = point_on(client_of(control), x, y);
    QWidget* target = target_at(control, at);
    send_mouse(target, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, {});
    send_mouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, {});
    QApplication::processEvents();
}

void simulate_mouse(Control& control, MouseAction action, MouseButton button, ShiftState shift,
                    int x, int y) {
    bring_window_forward(widget_of(control));
    QPoint at(x, y);
    QWidget* target = target_at(control, at);
    const Qt::MouseButton qt = qt_button(button);
    switch (action) {
    case MouseAction::press:
        send_mouse(target, QEvent::MouseButtonPress, at, qt, qt, qt_modifiers(shift));
        break;
    case MouseAction::move:
        send_mouse(target, QEvent::MouseMove, at, Qt::NoButton,
                   shift.left ? Qt::LeftButton : Qt::NoButton, qt_modifiers(shift));
        break;
    case MouseAction::release:
        send_mouse(target, QEvent::MouseButtonRelease, at, qt, Qt::NoButton, qt_modifiers(shift));
        break;
    }
    QApplication::processEvents();
}

void simulate_typing(Control& control, const std::string& text) {
    QWidget* widget = widget_of(control);
    bring_window_forward(widget);
    if (!control.focused()) widget->setFocus(Qt::OtherFocusReason);
    QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : widget;
    const QString typed = to_qt(text);
    for (QChar character : typed) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(receiver, &press);
    }
    QApplication::processEvents();
}

void simulate_key(Control& control, int key) {
    QWidget* widget = widget_of(control);
    bring_window_forward(widget);
    if (!control.focused()) widget->setFocus(Qt::OtherFocusReason);
    QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : widget;
    QKeyEvent press(QEvent::KeyPress, qt_key(key), Qt::NoModifier, key_text(key));
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, qt_key(key), Qt::NoModifier, key_text(key));
    QApplication::sendEvent(receiver, &release);
    QApplication::processEvents();
}

void simulate_close_box(Form& form) {
    QWidget* outer = outer_of(form);
    if (outer != widget_of(form)) {
        outer->close();
    } else {
        QCloseEvent event;
        QApplication::sendEvent(outer, &event);
    }
    QApplication::processEvents();
}

}  // namespace platform
