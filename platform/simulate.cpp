/*
 * Drives forms, menus and dialogs from inside the process by sending Qt events or calling Qt
 * slots, and reads back what the widgets then show. Clicks and key presses first bring the window
 * forward, pick the widget that would receive the input, send the events synchronously, and then
 * pump the event loop so that queued reactions finish before the call returns. Modal dialogs block
 * their caller, so their answers are queued as timer shots beforehand and run inside the dialog's
 * own event loop. Readings come back as plain strings, numbers and structs that outlive the
 * dialogs they describe. All of it needs a running QApplication and belongs on the GUI thread.
 */
#include "platform/simulate.h"

#include "platform/control_impl.h"
#include "platform/dialogs.h"
#include "platform/dialogs_impl.h"
#include "platform/file_dialogs.h"
#include "platform/file_dialogs_impl.h"
#include "platform/form.h"
#include "platform/menus_impl.h"
#include "platform/print_dialogs.h"
#include "platform/print_dialogs_impl.h"
#include "platform/qt_bridge.h"
#include "platform/string_grid.h"
#include "platform/string_grid_impl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QEnterEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <memory>

// The toolkit's own entry for a key press that may be a shortcut (its test library uses
// it the same way): true when a shortcut took the keys.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* receiver, ulong timestamp, int key,
                                               Qt::KeyboardModifiers modifiers,
                                               const QString& text, bool autorepeat,
                                               ushort count);

namespace platform {
namespace {

// The window holding the control shows and is active, as under a user's hand.
void bring_window_forward(QWidget* widget) {
    QWidget* window = widget->window();
    if (!window->isVisible()) window->show();
    if (!window->isActiveWindow()) {
        window->activateWindow();
        // activateWindow only asks the window manager, which may answer late or not at all. This
        // call makes Qt itself treat the window as active at once, so that focus changes take
        // effect.
        QApplication::setActiveWindow(window);
    }
    // Show, activation and focus events are delivered here, before the caller decides where its
    // input goes.
    QApplication::processEvents();
}

// Where the keys go: the focused control of the window holding `widget`, else `widget`
// (a window manager may still hand the focus around as the window comes forward).
QWidget* focused_in_window_of(QWidget* widget) {
    // A focused widget in another window does not count, so keys meant for this control cannot
    // land in a different form.
    QWidget* focused = QApplication::focusWidget();
    return focused && focused->window() == widget->window() ? focused : widget;
}

// The point a user would click: the centre, or beside the mark of a check box or radio
// button (only the mark and its text take clicks).
QPoint point_on(QWidget* widget, int x, int y) {
    // Both coordinates must be zero or more to be used. With (-1, 5) the given 5 is dropped too
    // and the default point is taken.
    if (x >= 0 && y >= 0) return QPoint(x, y);
    if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))
        return QPoint(6, widget->height() / 2);
    return widget->rect().center();
}

// A press of the mouse gives the focus to a control that takes it on a click, as the
// window system does for a real click.
void give_click_focus(QWidget* target) {
    QWidget* taker = target;
    // Climbs from the clicked widget to the nearest ancestor that accepts focus by click, but not
    // past the window. A click on a plain label inside a focusable panel therefore focuses the
    // panel.
    while (taker && !(taker->focusPolicy() & Qt::ClickFocus) && !taker->isWindow())
        taker = taker->parentWidget();
    // The climb can also end at a window that refuses click focus, hence the second test; the
    // focus then stays where it was.
    if (taker && (taker->focusPolicy() & Qt::ClickFocus)) taker->setFocus(Qt::MouseFocusReason);
}

Qt::MouseButton qt_button(MouseButton button) {
    if (button == MouseButton::right) return Qt::RightButton;
    if (button == MouseButton::middle) return Qt::MiddleButton;
    return Qt::LeftButton;
}

// Covers only the keyboard part of the state. The held mouse button, `shift.left`, is read by
// simulate_mouse itself.
Qt::KeyboardModifiers qt_modifiers(ShiftState shift) {
    Qt::KeyboardModifiers modifiers;
    if (shift.shift) modifiers |= Qt::ShiftModifier;
    if (shift.ctrl) modifiers |= Qt::ControlModifier;
    if (shift.alt) modifiers |= Qt::AltModifier;
    return modifiers;
}

// `button` is the one that caused the event and `held` is the state after it: a left press passes
// left for both, its release passes left and NoButton, and a move passes NoButton as the cause.
// `at` is in the coordinates of `widget`; the global position is derived from it.
void send_mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                Qt::MouseButtons held, Qt::KeyboardModifiers modifiers) {
    const QPointF local(at);
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, held, modifiers);
    QApplication::sendEvent(widget, &event);
}

// The widget a user's mouse would hit at that point of the control.
QWidget* target_at(const Control& control, QPoint& at) {
    // `at` goes in relative to the control's client widget and comes out relative to the widget
    // returned. Callers must therefore send their event with the changed point, to the returned
    // widget only.
    QWidget* widget = client_of(control);
    QWidget* child = widget->childAt(at);
    if (child && !child->isWindow()) {
        at = child->mapFrom(widget, at);
        return child;
    }
    return widget;
}

// Codes outside the table pass through unchanged, which suits letters and digits because Qt uses
// the same values for them: 65 is Qt::Key_A.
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
    case 35: return Qt::Key_End;
    case 36: return Qt::Key_Home;
    case 46: return Qt::Key_Delete;
    default: return key;
    }
}

// Only these four keys carry a control character. Other keys get empty text, so simulate_key with
// 65 presses the key without typing an "A" into an edit; text is entered through simulate_typing.
QString key_text(int key) {
    if (key == 13) return QStringLiteral("\r");
    if (key == 27) return QString(QChar(27));
    if (key == 9) return QStringLiteral("\t");
    if (key == 8) return QString(QChar(8));
    return QString();
}

}  // namespace

// Focus moves before the press is sent, so the exit handling of the control left behind runs ahead
// of the click handling of this one.
void simulate_click(Control& control, int x, int y) {
    bring_window_forward(widget_of(control));
    QPoint at = point_on(client_of(control), x, y);
    // This rewrites `at` into the coordinates of the child that was hit, which is why the press
    // and release below use it as it stands.
    QWidget* target = target_at(control, at);
    give_click_focus(target);
    send_mouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, {});
    send_mouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, {});
    QApplication::processEvents();
}

// Gives the order Qt uses for a real double click: press, release, double click, release. The
// first two come from simulate_click, so a click handler runs before the double-click handler.
void simulate_double_click(Control& control, int x, int y) {
    simulate_click(control, x, y);
    // Point and target are worked out again because handlers of the first click have already run
    // and may have changed what lies there.
    QPoint at = point_on(client_of(control), x, y);
    QWidget* target = target_at(control, at);
    send_mouse(target, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, {});
    send_mouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, {});
    QApplication::processEvents();
}

void simulate_mouse(Control& control, MouseAction action, MouseButton button, ShiftState shift,
                    int x, int y) {
    bring_window_forward(widget_of(control));
    // The point is used as given; unlike in simulate_click, negative values do not stand for the
    // centre.
    QPoint at(x, y);
    // The target is looked up anew in each call, so a press and a later release at another point
    // can reach different child widgets.
    QWidget* target = target_at(control, at);
    const Qt::MouseButton qt = qt_button(button);
    switch (action) {
    case MouseAction::press:
        give_click_focus(target);
        send_mouse(target, QEvent::MouseButtonPress, at, qt, qt, qt_modifiers(shift));
        // The window system asks for a context menu as the right button goes down.
        if (button == MouseButton::right) {
            QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->mapToGlobal(at),
                                      qt_modifiers(shift));
            QApplication::sendEvent(target, &request);
        }
        break;
    case MouseAction::move:
        // No button causes a move, and only the left one can be reported as held. A drag is
        // therefore a press, moves with `shift.left` set, and a release.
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
    // Focus is left alone when the control already has it, so setting it again does not disturb
    // the state of an edit, such as its selection.
    if (!control.focused()) widget->setFocus(Qt::OtherFocusReason);
    // The receiver is chosen once, before the loop, so the whole text goes to one widget even if a
    // handler moves the focus halfway.
    QWidget* receiver = focused_in_window_of(widget);
    const QString typed = to_qt(text);
    // A QChar is one UTF-16 unit, so each key event carries one unit. That is enough for CP932
    // text, whose characters all fit in a single unit.
    for (QChar character : typed) {
        // The key code is 0 and the text alone says what was typed. No release follows, so key-up
        // handlers do not run for typed text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(receiver, &press);
    }
    QApplication::processEvents();
}

void simulate_typing_character(Control& control, char32_t code_point) {
    QWidget* widget = widget_of(control);
    bring_window_forward(widget);
    if (!control.focused()) widget->setFocus(Qt::OtherFocusReason);
    QWidget* receiver = focused_in_window_of(widget);
    // The whole character travels in one event even when it needs two UTF-16 units: U+20BB7
    // becomes the pair D842 DFB7, which would arrive as two key presses if sent unit by unit.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&code_point, 1));
    QApplication::sendEvent(receiver, &press);
    QApplication::processEvents();
}

void simulate_key(Control& control, int key, ShiftState shift) {
    QWidget* widget = widget_of(control);
    bring_window_forward(widget);
    if (!control.focused()) widget->setFocus(Qt::OtherFocusReason);
    // The release goes to the same widget as the press, even if the press moved the focus
    // elsewhere, as Enter or Tab may do.
    QWidget* receiver = focused_in_window_of(widget);
    const Qt::KeyboardModifiers modifiers = qt_modifiers(shift);
    // The event goes straight to the widget and does not pass through Qt's shortcut lookup;
    // simulate_shortcut is the entry for that.
    QKeyEvent press(QEvent::KeyPress, qt_key(key), modifiers, key_text(key));
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, qt_key(key), modifiers, key_text(key));
    QApplication::sendEvent(receiver, &release);
    QApplication::processEvents();
}

bool simulate_shortcut(Form& form, const std::string& keys) {
    QWidget* window = widget_of(form)->window();
    bring_window_forward(window);
    const QKeySequence sequence(to_qt(keys));
    // An empty key text has no combination to press, so it counts as not taken.
    if (sequence.isEmpty()) return false;
    // Only the first combination of a sequence is sent: "Ctrl+K, Ctrl+D" presses Ctrl+K and
    // nothing more.
    const QKeyCombination combination = sequence[0];
    // The receiver matters because shortcuts can be limited to a widget or window. The window
    // stands in when nothing has the focus.
    QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    // Only the shortcut lookup runs. Keys that no shortcut takes are not then delivered as an
    // ordinary key press.
    const bool taken = qt_sendShortcutOverrideEvent(receiver, 0, combination.key(),
                                                    combination.keyboardModifiers(), QString(),
                                                    false, 1);
    QApplication::processEvents();
    return taken;
}

void simulate_close_box(Form& form) {
    QWidget* outer = outer_of(form);
    // A form wrapped in a separate outer widget is closed through that widget, where close() hides
    // it if the close event is accepted.
    if (outer != widget_of(form)) {
        outer->close();
    } else {
        // Here the form's own widget gets the bare close event. Its handler runs, but Qt does not
        // hide the window afterwards as close() would, so what becomes of the form is up to that
        // handler.
        QCloseEvent event;
        QApplication::sendEvent(outer, &event);
    }
    QApplication::processEvents();
}

void simulate_hover(Control& control) {
    // The position is nominal and is not mapped to the screen. The real pointer does not move;
    // only the enter event reaches the control.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(widget_of(control), &enter);
    QApplication::processEvents();
}

void simulate_wheel(Control& control, int notches) {
    // Qt measures wheel turns in eighths of a degree and a usual notch is 15 degrees, so 15 * 8 =
    // 120. Two notches towards the user give -240.
    constexpr int notch = 120;
    QWidget* target = control.data().mouse_widget;
    const QPointF at = QRectF(target->rect()).center();
    // The pixel delta is left null, so a handler has to go by the angle, as with an ordinary mouse
    // wheel.
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, notches * notch),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
    QApplication::processEvents();
}

void simulate_mouse_leave(Control& control) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget_of(control), &leave);
    QApplication::processEvents();
}

// Sends only the request for the menu, without a press or a change of focus. To have the right
// button's press as well, use simulate_mouse, which sends the press and then the request.
void simulate_context_menu(Control& control) {
    QWidget* widget = client_of(control);
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget_of(control) == widget ? widget : client_of(control), &event);
    QApplication::processEvents();
}

void simulate_menu_choice(MenuItem& item) {
    // The action is triggered directly and the menus above it do not open, so code that runs when
    // a menu pops up is not exercised here.
    action_of(item)->trigger();
    QApplication::processEvents();
}

std::vector<std::string> simulate_submenu_entries(MenuItem& item) {
    std::vector<std::string> entries;
    QMenu* menu = action_of(item)->menu();
    // An item without a submenu gives an empty list.
    if (!menu) return entries;
    // popup returns at once, where exec would block until a choice. Opening the menu first also
    // lets code that fills it on opening run, and gives its entries the geometry tested below.
    menu->popup(QPoint(0, 0));
    QApplication::processEvents();
    for (QAction* entry : menu->actions()) {
        // Hidden entries and collapsed separators take no row of the open menu.
        if (menu->actionGeometry(entry).isEmpty()) continue;
        entries.push_back(entry->isSeparator() ? std::string("-") : from_qt(entry->text()));
    }
    menu->hide();
    QApplication::processEvents();
    return entries;
}

void simulate_tab_choice(Control& tabs, int index) {
    QWidget* widget = widget_of(tabs);
    // A page control is itself a QTabWidget; otherwise the first QTabBar among the children is
    // used. The index is set directly, without mouse events, and a widget with neither is left
    // alone.
    if (auto* pages = qobject_cast<QTabWidget*>(widget))
        pages->setCurrentIndex(index);
    else if (auto* bar = widget->findChild<QTabBar*>())
        bar->setCurrentIndex(index);
    QApplication::processEvents();
}

namespace {

// The captions of the window's labels, buttons, groups and tabs, hidden ones included, in
// the order of its widgets.
void collect_texts(const QWidget& window, std::vector<std::string>& texts) {
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // Collected per widget because a tab widget gives one text for each tab. Empty captions
        // are dropped below.
        QStringList found;
        if (const auto* label = qobject_cast<const QLabel*>(widget)) found << label->text();
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) found << button->text();
        if (const auto* group = qobject_cast<const QGroupBox*>(widget)) found << group->title();
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i) found << tabs->tabText(i);
        for (const QString& text : found)
            if (!text.isEmpty()) texts.push_back(from_qt(text));
    }
}

// Runs `answer` on each modal window that opens while `action` runs, until it closes them.
void answer_modal_windows(const std::function<void(QWidget&)>& answer, const std::function<void()>& action) {
    // The timer is local, so the connection and the references it captures end together when
    // `action` returns.
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&answer] {
        // With no modal window open the shot does nothing. A window that stays open is passed to
        // `answer` again at each shot, so `answer` must close it or be harmless when repeated.
        if (QWidget* modal = QApplication::activeModalWidget()) answer(*modal);
    });
    // An interval of 0 fires on each pass of the event loop, including the nested loop of a modal
    // window, which is how `answer` gets to run while `action` is blocked.
    answering.start(0);
    action();
}

}  // namespace

std::vector<std::string> simulate_print_dialog_texts() {
    QPrinter device;
    QPrintDialog dialog(&device);
    std::vector<std::string> texts;
    // Read without showing the dialog: its child widgets exist once it is constructed.
    collect_texts(dialog, texts);
    // The properties the dialog's button opens, then closed again.
    auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
    if (!properties) return texts;
    // The click blocks while the properties window is open, and the rejection in the callback lets
    // it return. Collecting and rejecting in the same shot keeps the texts from being added a
    // second time.
    answer_modal_windows(
        [&texts](QWidget& shown) {
            collect_texts(shown, texts);
            if (auto* window = qobject_cast<QDialog*>(&shown)) window->reject();
        },
        [properties] { properties->click(); });
    return texts;
}

PrintDialogRun simulate_print_dialog_run() {
    PrintDialogRun run;
    QPrinter device;
    // The printer is described before the dialog is built on it, so that the file name read below
    // reflects that description.
    describe_printer(device);
    QPrintDialog dialog(&device);
    if (const auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
        run.proposed_file = from_qt(name->text());
    const auto answer_no = [&run](QWidget& shown) {
        auto* box = qobject_cast<QMessageBox*>(&shown);
        // The print dialog is itself modal and is passed in here too. It is not a message box, so
        // it is left open.
        if (!box) return;
        run.questions.push_back(from_qt(box->text()));
        // A box without a No button is rejected instead, so that it cannot keep the run waiting.
        if (QAbstractButton* no = box->button(QMessageBox::No))
            no->click();
        else
            box->reject();
    };
    answer_modal_windows(answer_no, [&run, &dialog] {
        // Queued before exec, so it runs once the dialog's loop has started. The click may open
        // question boxes and blocks until answer_no has closed them; only then is the rejection
        // queued.
        QTimer::singleShot(0, &dialog, [&dialog] {
            const auto* buttons = dialog.findChild<QDialogButtonBox*>();
            if (buttons && buttons->button(QDialogButtonBox::Ok)) buttons->button(QDialogButtonBox::Ok)->click();
            // A dialog that refused to print stays open; the user then leaves it.
            QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
        });
        run.printed = dialog.exec() == QDialog::Accepted;
    });
    return run;
}

// The first matching widget type decides. `column` and `row` matter only for a table, and a
// control of another kind gives an empty string.
std::string shown_text(const Control& control, int column, int row) {
    QWidget* widget = widget_of(control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return from_qt(edit->text());
    if (auto* combo = qobject_cast<QComboBox*>(widget)) return from_qt(combo->currentText());
    if (auto* label = qobject_cast<QLabel*>(widget)) return from_qt(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return from_qt(button->text());
    if (auto* group = qobject_cast<QGroupBox*>(widget)) return from_qt(group->title());
    if (auto* table = qobject_cast<QTableWidget*>(widget)) {
        // Qt takes the row first, the reverse of this function's parameters. A cell that was never
        // given an item yields null and is read as empty text.
        const QTableWidgetItem* item = table->item(row, column);
        return item ? from_qt(item->text()) : std::string();
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) return from_qt(text->toPlainText());
    return std::string();
}

namespace {

// The toolkit hides a tool tip only after a while; the next hover must not read the last one.
void hide_tool_tip_now() {
    // QTipLabel is Qt's internal tool tip window, with no public header, so it is recognised by
    // its class name.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel")) window->hide();
}

}  // namespace

CellView simulate_cell_view(const StringGrid& grid, int column, int row) {
    auto* table = static_cast<QTableWidget*>(widget_of(grid));
    CellView view;
    const QModelIndex index = table->model()->index(row, column);
    // A column or row outside the grid gives an empty view instead of a reading.
    if (!index.isValid()) return view;
    // Scrolling comes first because the hover point is taken from the cell's visible rectangle; a
    // cell out of sight would put that point outside the viewport.
    table->scrollTo(index);
    view.shown = from_qt(shown_cell_text(*table, index));
    const QPoint centre = table->visualRect(index).center();
    hide_tool_tip_now();
    // The event goes to the viewport, in whose coordinates visualRect works and through which an
    // item view handles its tool tips.
    QHelpEvent hover(QEvent::ToolTip, centre, table->viewport()->mapToGlobal(centre));
    QApplication::sendEvent(table->viewport(), &hover);
    // Visibility is tested because a cell without a hint opens no tool tip, and `hover` then stays
    // empty.
    if (QToolTip::isVisible()) view.hover = from_qt(QToolTip::text());
    hide_tool_tip_now();
    return view;
}

MessageBoxView simulate_message_box_view(const std::string& text, const std::string& caption) {
    std::unique_ptr<QMessageBox> box = make_message_box(QMessageBox::NoIcon, text, caption, QMessageBox::Ok);
    box->show();
    // The frame belongs to the window manager, so frameGeometry includes the title bar and borders
    // only once it has decorated the window.
    wait_for_window_manager();
    MessageBoxView view;
    view.width = box->frameGeometry().width();
    view.caption_needs = caption_room(box->windowTitle());
    // This is the object name QMessageBox gives its text label. If the label is not found,
    // `text_whole` stays false.
    if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        // Measures the text with its own line breaks but without wrapping. Text needing 300 by 40
        // in a label of 280 by 60 is therefore not whole, although the height would do.
        const QSize needed = label->fontMetrics().size(0, label->text());
        view.text_whole = label->isVisible() && needed.width() <= label->contentsRect().width() &&
                          needed.height() <= label->contentsRect().height();
    }
    box->hide();
    return view;
}

namespace {

// Takes the frame of the modal dialog as soon as it shows where the user sees it, and closes
// it unanswered.
void take_frame_and_close(ScreenArea& frame) {
    auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (shown == nullptr || !shown->isVisible()) {
        // Tries again every 10 ms until the dialog is visible. `frame` must stay alive meanwhile,
        // which holds while the caller is blocked in that dialog.
        QTimer::singleShot(10, [&frame] { take_frame_and_close(frame); });
        return;
    }
    wait_for_window_manager();
    const QRect framed = framed_geometry(*shown);
    frame = {framed.left(), framed.top(), framed.width(), framed.height()};
    // Ends the dialog's modal loop, so the blocked call in simulate_toolkit_dialog_frame returns.
    shown->done(QDialog::Rejected);
}

}  // namespace

ScreenArea simulate_toolkit_dialog_frame(ToolkitDialog kind) {
    // The setting is remembered here and put back at the end, so the caller finds the prompt
    // script as it was.
    const bool scripted = prompt_script_enabled();
    set_prompt_script_enabled(false);
    ScreenArea frame;
    // Must be queued before the switch: each case blocks until its dialog closes, and only this
    // shot closes it. The answers the dialogs return are ignored.
    QTimer::singleShot(0, [&frame] { take_frame_and_close(frame); });
    switch (kind) {
    case ToolkitDialog::error_box:
        show_error_box("ファイルが開けません");
        break;
    case ToolkitDialog::question:
        ask_yes_no("終了しますか？");
        break;
    case ToolkitDialog::print_dialog:
        PrintDialog().execute();
        break;
    case ToolkitDialog::printer_setup:
        PrinterSetupDialog().execute();
        break;
    case ToolkitDialog::open_file:
        FileDialog(FileDialogKind::open).execute();
        break;
    }
    set_prompt_script_enabled(scripted);
    return frame;
}

int simulate_question_closed(const std::string& text, bool cancel_shown, QuestionClosing closing) {
    std::unique_ptr<QMessageBox> box = make_question_box(text, "選択", cancel_shown);
    QMessageBox& shown = *box;
    // Passed to done() and compared with the result of exec, so a box that ignored the closing can
    // be told from one that answered.
    constexpr int stayed_open = -1;
    // Queued before exec so that it runs in the box's own loop. With the box as its context, the
    // shot is dropped if the box is gone.
    QTimer::singleShot(0, &shown, [&shown, closing] {
        if (closing == QuestionClosing::close_box) {
            shown.close();
        } else {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&shown, &escape);
        }
        // A box that stayed open is ended here, so that the caller goes on.
        if (shown.isVisible()) shown.done(stayed_open);
    });
    // exec must run first, since question_answer reads the finished box. It is asked only when the
    // box closed by itself.
    return box->exec() == stayed_open ? stayed_open : question_answer(*box);
}

namespace {

// Far longer than listing a test folder takes; only a broken listing waits that long.
constexpr int listing_wait_limit_ms = 10000;

// Waits until the file model of a dialog has read the folder it lists; made before the
// dialog starts listing, which is before it first shows.
class ListingWait {
public:
    explicit ListingWait(QFileSystemModel& files) {
        // Connecting in the constructor means a listing that finishes before wait() is still
        // noticed, through `listed_`. `loop_` is the context of the connection, which therefore
        // ends with this object.
        QObject::connect(&files, &QFileSystemModel::directoryLoaded, &loop_,
                         [this, &files](const QString& folder) {
                             // The model can report other folders as loaded as well; only the one
                             // it has as its root ends the wait.
                             if (folder != files.rootPath()) return;
                             listed_ = true;
                             loop_.quit();
                         });
    }
    void wait() {
        // The signal may already have come, and would not come again to end the loop below.
        if (listed_) return;
        // On a timeout the loop ends with `listed_` still false and the caller simply goes on,
        // reading whatever has been listed by then.
        QTimer::singleShot(listing_wait_limit_ms, &loop_, &QEventLoop::quit);
        loop_.exec();
    }

private:
    QEventLoop loop_;
    bool listed_ = false;
};

// Runs `shown` on each file dialog as it shows, while alive.
class FileDialogShowWatch : public QObject {
public:
    explicit FileDialogShowWatch(std::function<void(QFileDialog&)> shown) : shown_(std::move(shown)) {
        // Installed on the application, so it sees events of dialogs created later, deep inside
        // toolkit code, to which the caller has no pointer.
        QApplication::instance()->installEventFilter(this);
    }
    ~FileDialogShowWatch() override { QApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter runs before the watched object handles the event, so `shown_` is called before
        // the dialog reacts to being shown.
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched)) shown_(*dialog);
        // Returning false lets the event go on to its receiver; true would swallow it.
        return false;
    }

private:
    std::function<void(QFileDialog&)> shown_;
};

// What the dialog, listed, shows.
FileDialogView view_of(QFileDialog& shown) {
    auto* files = shown.findChild<QFileSystemModel*>();
    auto* types = shown.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    FileDialogView view;
    // Without the model or the type list an empty view is returned, as for a dialog not built from
    // these widgets.
    if (!files || !types) return view;
    for (int i = 0; i < types->count(); ++i) view.file_types.push_back(from_qt(types->itemText(i)));
    view.title = from_qt(shown.windowTitle());
    view.chosen_type = from_qt(types->currentText());
    view.chosen_index = chosen_filter_index(shown);
    const QModelIndex folder = files->index(files->rootPath());
    for (int row = 0; row < files->rowCount(folder); ++row) {
        const QModelIndex entry = files->index(row, 0, folder);
        // Folders are skipped here but appear in the type and date columns below.
        if (!files->isDir(entry)) view.files.push_back(from_qt(files->fileName(entry)));
    }
    if (const auto* list = shown.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        // Lets the list finish its pending layout before its rows and column widths are read.
        QApplication::processEvents();
        // Rows are read through the list's own model and root index, because the view may sit on a
        // model other than the file model; indexes must not be mixed between the two.
        const QAbstractItemModel& listed = *list->model();
        for (int row = 0; row < listed.rowCount(list->rootIndex()); ++row) {
            const QModelIndex name = listed.index(row, 0, list->rootIndex());
            const std::string shown_name = from_qt(name.data().toString()) + ": ";
            // QFileSystemModel's columns are name, size, type and date, numbered from 0, so 2 is
            // the type and 3 the date.
            view.type_column.push_back(shown_name + from_qt(name.siblingAtColumn(2).data().toString()));
            view.date_column.push_back(shown_name + from_qt(name.siblingAtColumn(3).data().toString()));
        }
        // A column counts as cut when it is narrower than its widest entry or than its heading: a
        // width of 80 against entries needing 95 is reported. The cast reaches sizeHintForColumn,
        // which is public in QAbstractItemView but protected in QTreeView.
        for (int column = 0; column < listed.columnCount(list->rootIndex()); ++column)
            if (list->columnWidth(column) < static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(column) ||
                list->columnWidth(column) < list->header()->sectionSizeHint(column))
                view.cut_columns.push_back(from_qt(listed.headerData(column, Qt::Horizontal).toString()));
    }
    // Sorting makes the result independent of the order in which the model lists its entries. File
    // types and cut columns keep the dialog's order.
    std::sort(view.files.begin(), view.files.end());
    std::sort(view.type_column.begin(), view.type_column.end());
    std::sort(view.date_column.begin(), view.date_column.end());
    return view;
}

}  // namespace

FileDialogView simulate_file_dialog_view(const FileDialog& dialog) {
    QFileDialog shown;
    auto* files = shown.findChild<QFileSystemModel*>();
    if (!files) return {};
    // Made before the dialog is set up and shown, so that the end of the listing cannot be missed.
    ListingWait listing(*files);
    set_up_toolkit_dialog(dialog, shown);
    shown.show();
    listing.wait();
    // Read while the dialog is still visible, since column widths are settled by its layout on
    // screen.
    const FileDialogView view = view_of(shown);
    shown.hide();
    return view;
}

FileDialogView simulate_print_file_chooser_view() {
    QPrinter device;
    describe_printer(device);
    QPrintDialog dialog(&device);
    auto* browse = dialog.findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
    FileDialogView view;
    if (!browse) return view;
    std::unique_ptr<ListingWait> listing;
    const FileDialogShowWatch watch([&](QFileDialog& chooser) {
        auto* files = chooser.findChild<QFileSystemModel*>();
        // Only the first chooser is handled. `listing` also marks that one was seen, so a repeated
        // show event does not queue a second reading.
        if (listing || !files) return;
        listing = std::make_unique<ListingWait>(*files);
        // Waiting inside the filter would hold up the show event itself, so the work is queued for
        // the chooser's own loop. Rejecting the chooser lets the button's click return, and the
        // print dialog is rejected in a further shot.
        QTimer::singleShot(0, &chooser, [&listing, &view, &chooser, &dialog] {
            listing->wait();
            view = view_of(chooser);
            chooser.reject();
            QTimer::singleShot(0, &dialog, [&dialog] { dialog.reject(); });
        });
    });
    // Queued because exec below blocks; the click then happens inside the print dialog's loop.
    QTimer::singleShot(0, browse, [browse] { browse->click(); });
    // A chooser that never shows leaves the dialog after the listing's limit.
    QTimer::singleShot(2 * listing_wait_limit_ms, &dialog, [&dialog] { dialog.reject(); });
    // Returns once one of the queued rejections closes the dialog. The fallback comes after 2 *
    // 10000 = 20000 ms, beyond the 10000 ms a slow listing may take, so it leaves time for the
    // reading.
    dialog.exec();
    return view;
}

}  // namespace platform
