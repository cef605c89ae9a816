#include "platform/form.h"

#include "platform/application_impl.h"
#include "platform/buttons.h"
#include "platform/control_impl.h"
#include "platform/events.h"
#include "platform/field_values.h"
#include "platform/prompt_script.h"
#include "platform/qt_bridge.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

struct FormData {
    FormKind kind = FormKind::top_level;
    // The caption as the program set it; an MDI frame's title also names its maximised
    // child.
    std::string caption;
    int modal_result = modal_none;
    bool modal = false;
    QEventLoop* modal_loop = nullptr;
    bool dying = false;
    bool release_pending = false;
    std::function<void()> forget_global_pointer;
    QPointer<QMdiArea> mdi_area;
    Form* active_child = nullptr;
    Form* frame = nullptr;
    // The buttons of Enter and Esc set by the program; null for the ones found by their
    // modal result.
    Button* default_button = nullptr;
    Button* cancel_button = nullptr;
};

namespace {

std::vector<Form*>& live_forms() {
    static std::vector<Form*> forms;
    return forms;
}

Form*& the_main_form() {
    static Form* form = nullptr;
    return form;
}

bool is_live(const Form* form) {
    const std::vector<Form*>& forms = live_forms();
    return std::find(forms.begin(), forms.end(), form) != forms.end();
}

// The frame the MDI children go into: the newest MDI frame.
Form* current_mdi_frame() {
    const std::vector<Form*>& forms = live_forms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        if ((*it)->kind() == FormKind::mdi_frame) return *it;
    return nullptr;
}

// The part of the window's screen that windows may take (without panels and docks).
QRect work_area_of(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// The window of every form: reports its close box, activation, showing and resizing.
class FormWindow : public QMainWindow {
public:
    explicit FormWindow(Form& form) : form_(form) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (events_live(form_)) form_.run_close_request();
    }

    bool event(QEvent* event) override {
        const bool result = QMainWindow::event(event);
        if (!events_live(form_)) return result;
        switch (event->type()) {
        case QEvent::WindowActivate:
            if (form_.kind() != FormKind::mdi_child) form_.notify_activation(true);
            break;
        case QEvent::WindowDeactivate:
            if (form_.kind() != FormKind::mdi_child) form_.notify_activation(false);
            break;
        case QEvent::Show:
            if (isWindow() && windowState() == Qt::WindowNoState) keep_on_work_area();
            if (!event->spontaneous()) fire(form_.on_show);
            break;
        case QEvent::Resize:
            fire(form_.on_resize);
            break;
        default:
            break;
        }
        return result;
    }

    // Enter and Esc reach the window when the focused control did not take them.
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key() == Qt::Key_Escape                                 ? 27
                        : event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ? 13
                                                                                        : 0;
        if (key != 0 && event->modifiers() == Qt::NoModifier && events_live(form_) &&
            form_.answer_dialog_key(key))
            return;
        QMainWindow::keyPressEvent(event);
    }

    // A child of the MDI frame asks for the size it has, so that cascading the children
    // keeps the size each had (a maximised one first returns to its own).
    QSize sizeHint() const override {
        return form_.kind() == FormKind::mdi_child ? size() : QMainWindow::sizeHint();
    }

private:
    // The frame is known once the window is shown: the window is fitted again, frame and
    // all, so that it opens whole on the work area; a dialog is made wide enough to show its
    // caption whole.
    void keep_on_work_area() {
        const QRect frame = framed_geometry(*this);
        const int caption_width = caption_room(windowTitle()) - (frame.width() - width());
        const bool widen = form_.kind() == FormKind::dialog && width() < caption_width;
        if (!widen && work_area_of(*this).contains(frame)) return;
        // A dialog widened for its caption keeps its centre.
        const int new_width = widen ? caption_width : width();
        place_window(*this, x() - (new_width - width()) / 2, y(), new_width, height());
    }

    Form& form_;
};

Form* child_of_sub_window(const std::vector<Form*>& forms, const QMdiSubWindow* sub) {
    for (Form* form : forms)
        if (form->data().outer_frame == sub) return form;
    return nullptr;
}

void set_up_mdi_area(Form& frame, QMdiArea* area) {
    frame.form_data().mdi_area = area;
    frame.data().fills_remaining_space = area;
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [&frame](QMdiSubWindow* sub) {
        if (!events_live(frame)) return;
        FormData& data = frame.form_data();
        Form* now = child_of_sub_window(live_forms(), sub);
        if (now == data.active_child) return;
        Form* before = data.active_child;
        data.active_child = now;
        if (before && is_live(before)) before->notify_activation(false);
        if (now) now->notify_activation(true);
    });
}

Qt::WindowFlags window_flags(FormKind kind) {
    switch (kind) {
    case FormKind::dialog:
        return Qt::Dialog;
    case FormKind::tool_window:
        return Qt::Tool | Qt::WindowStaysOnTopHint;
    default:
        return Qt::Window;
    }
}

// A title bar and border a little larger than the usual window managers draw: the room a
// window is given before any frame is known.
const QMargins usual_frame(4, 36, 4, 4);

bool has_window_manager() {
    return QGuiApplication::platformName() != "offscreen";
}

// A maximised, full-screen or frameless window, and a window inside another, lies as it is
// drawn.
bool framed_as_is(const QWidget& window) {
    return !window.isWindow() || window.windowState() != Qt::WindowNoState ||
           window.windowFlags().testFlag(Qt::FramelessWindowHint);
}

// The frame the window manager drew around a window, by the window's kind (its flags and
// whether its size is fixed), as last seen: a window not framed yet, or unframed between two
// showings, is taken to get the frame its kind got.
QMargins& frame_seen_for_kind(const QWidget& window) {
    static std::map<std::pair<int, bool>, QMargins> seen;
    return seen[{static_cast<int>(window.windowFlags()),
                 window.minimumSize() == window.maximumSize()}];
}

// The frame a window of its own has or will have under the window manager: the one drawn
// once it is known, else the one its kind got, else the usual room. None where no window
// manager runs (the test screens): the toolkit places the window then.
std::optional<QMargins> expected_frame(const QWidget& window) {
    if (!has_window_manager()) return std::nullopt;
    const QWindow* handle = window.windowHandle();
    const QMargins drawn = handle && !framed_as_is(window) ? handle->frameMargins() : QMargins();
    QMargins& seen = frame_seen_for_kind(window);
    if (!drawn.isNull()) seen = drawn;
    return seen.isNull() ? usual_frame : seen;
}

// A place asked for a window whose frame was not known yet: once the window manager has
// framed it, the window is placed again by its real frame (a dialog centred again on the
// window it was asked from).
struct PendingPlacement {
    QRect asked;              // frame's left and top, the window's own width and height
    QPointer<QWidget> owner;  // the window it is centred on; null when placed at `asked`
    QMargins assumed;
    int attempts = 0;
};

std::map<const QWidget*, PendingPlacement>& pending_placements() {
    static std::map<const QWidget*, PendingPlacement> pending;
    return pending;
}

// A placement whose frame may still change waits for the window manager's frame.
void remember_placement(QWidget& window, const QRect& asked, QWidget* owner) {
    const std::optional<QMargins> frame = expected_frame(window);
    if (!frame || framed_as_is(window)) return;
    std::map<const QWidget*, PendingPlacement>& pending = pending_placements();
    const auto [entry, added] = pending.try_emplace(&window);
    PendingPlacement& placement = entry->second;
    placement.asked = asked;
    placement.owner = owner;
    placement.assumed = *frame;
    if (added)
        QObject::connect(&window, &QObject::destroyed,
                         [&window] { pending_placements().erase(&window); });
}

bool frame_drawn(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle && handle->isExposed() && !handle->frameMargins().isNull();
}

// Tries a window manager's answer to one window placed too early a few times at most, so
// that one which keeps moving the window does not keep the program placing it.
constexpr int most_placement_attempts = 3;

// Places again a window whose frame the window manager has drawn otherwise than assumed.
void follow_drawn_frame(QWidget& window) {
    std::map<const QWidget*, PendingPlacement>& pending = pending_placements();
    const auto entry = pending.find(&window);
    if (entry == pending.end() || !frame_drawn(window)) return;
    PendingPlacement placement = entry->second;
    pending.erase(entry);
    const QMargins drawn = window.windowHandle()->frameMargins();
    if (drawn == placement.assumed || framed_as_is(window) ||
        ++placement.attempts > most_placement_attempts)
        return;
    if (placement.owner)
        centre_on(window, *placement.owner);
    else
        place_window(window, placement.asked.left(), placement.asked.top(), placement.asked.width(),
                     placement.asked.height());
    const auto again = pending.find(&window);
    if (again != pending.end()) again->second.attempts = placement.attempts;
}

// Whether a window placed before its frame was known is up on the screen, so that its frame
// will be drawn.
bool awaits_frame(const QWidget* window) {
    return window->isVisible() && !window->isMinimized();
}

// Watches the windows placed before their frame was known: each is placed again by the frame
// the window manager draws, whenever that comes, by the program itself as it shows the window
// (the window manager may draw the frame without moving the window).
class FrameFollower : public QObject {
public:
    FrameFollower() {
        timer_.setInterval(look_again_ms);
        QObject::connect(&timer_, &QTimer::timeout, [this] { follow_pending(); });
    }

    // Looks at the windows shown until every one is framed.
    void look_out() {
        if (!timer_.isActive()) timer_.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || pending_placements().count(window) == 0) return false;
        const QEvent::Type type = event->type();
        if (type == QEvent::Show) look_out();
        const bool placed = type == QEvent::Move || type == QEvent::Resize;
        if (placed && event->spontaneous()) follow_drawn_frame(*window);
        return false;
    }

private:
    static constexpr int look_again_ms = 10;

    void follow_pending() {
        std::vector<QWidget*> shown;
        for (const auto& [window, placement] : pending_placements())
            if (awaits_frame(window)) shown.push_back(const_cast<QWidget*>(window));
        for (QWidget* window : shown) follow_drawn_frame(*window);
        for (const auto& [window, placement] : pending_placements())
            if (awaits_frame(window)) return;
        timer_.stop();
    }

    QTimer timer_;
};

FrameFollower& frame_follower() {
    static FrameFollower* follower = nullptr;
    if (!follower) {
        follower = new FrameFollower;
        follower->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(follower);
    }
    return *follower;
}

void follow_frames_once_drawn() {
    frame_follower().look_out();
}

// The window is shown where it belongs and as it is drawn: the window manager has mapped it,
// drawn its frame and placed it.
bool placed_by_window_manager(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (!handle || !window.isVisible() || window.isMinimized()) return true;
    if (!handle->isExposed()) return false;
    if (framed_as_is(window)) return true;
    return !handle->frameMargins().isNull() && pending_placements().count(&window) == 0;
}

// Handles messages until the window manager has placed the windows, a few seconds at most.
// The windows are placed by the program's own following of the frames drawn, never here.
void wait_until_placed(const QList<QWidget*>& windows) {
    if (!has_window_manager()) return;
    const auto all_placed = [&windows] {
        for (QWidget* window : windows)
            if (!placed_by_window_manager(*window)) return false;
        return true;
    };
    // Long enough for any window manager that answers at all; a fixed time never passes.
    constexpr int longest_wait_ms = 3000;
    constexpr int look_again_ms = 10;
    const QDeadlineTimer deadline(longest_wait_ms);
    // Wakes the wait when no event comes, to look at the windows again.
    QTimer look_again;
    look_again.start(look_again_ms);
    while (!all_placed() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();
}

void place_at(QWidget& window, const QRect& asked, QWidget* owner) {
    const QRect area = work_area_of(window);
    if (area.isEmpty()) {
        window.resize(std::max(asked.width(), 0), std::max(asked.height(), 0));
        window.move(asked.topLeft());
        return;
    }
    // The window with its frame opens whole within the work area: no larger than the area,
    // and moved in from any side it would cross.
    const QRect framed = framed_geometry(window);
    const QMargins frame(
        window.geometry().left() - framed.left(), window.geometry().top() - framed.top(),
        framed.right() - window.geometry().right(), framed.bottom() - window.geometry().bottom());
    const int frame_width = frame.left() + frame.right();
    const int frame_height = frame.top() + frame.bottom();
    const int fitted_width = std::clamp(asked.width(), 0, std::max(area.width() - frame_width, 0));
    const int fitted_height =
        std::clamp(asked.height(), 0, std::max(area.height() - frame_height, 0));
    const int right_most = area.right() + 1 - fitted_width - frame_width;
    const int bottom_most = area.bottom() + 1 - fitted_height - frame_height;
    const QPoint corner(std::clamp(asked.left(), area.left(), std::max(area.left(), right_most)),
                        std::clamp(asked.top(), area.top(), std::max(area.top(), bottom_most)));
    if (expected_frame(window)) {
        // Under a window manager the window itself is placed inside the frame expected: the
        // toolkit's own idea of the frame lags behind the window manager's after a showing.
        window.setGeometry(
            QRect(corner + QPoint(frame.left(), frame.top()), QSize(fitted_width, fitted_height)));
        remember_placement(window, asked, owner);
        follow_frames_once_drawn();
        return;
    }
    window.resize(fitted_width, fitted_height);
    window.move(corner);
}

}  // namespace

QRect framed_geometry(const QWidget& window) {
    const QRect drawn = window.frameGeometry();
    if (framed_as_is(window)) return drawn;
    const QRect inner = window.geometry();
    if (const std::optional<QMargins> frame = expected_frame(window))
        return inner.marginsAdded(*frame);
    // The test screens draw no frames: the usual room keeps the window whole under any
    // window manager.
    return QRect(drawn.topLeft(), inner.size().grownBy(usual_frame));
}

QWidget* dialog_owner(const QWidget* dialog) {
    QWidget* active = QApplication::activeWindow();
    const Form* main = the_main_form();
    QWidget* owner = active != nullptr && active != dialog ? active
                     : main != nullptr                     ? outer_of(*main)
                                                           : nullptr;
    return owner != nullptr && owner != dialog && owner->isVisible() ? owner : nullptr;
}

void centre_on(QWidget& dialog, QWidget& owner) {
    const QRect over = framed_geometry(owner);
    const QSize frame = framed_geometry(dialog).size();
    place_at(dialog,
             QRect(over.center().x() - frame.width() / 2, over.center().y() - frame.height() / 2,
                   dialog.width(), dialog.height()),
             &owner);
}

void centre_on_owner(QWidget& dialog) {
    if (QWidget* owner = dialog_owner(&dialog)) centre_on(dialog, *owner);
}

void place_window(QWidget& window, int left, int top, int width, int height) {
    place_at(window, QRect(left, top, width, height), nullptr);
}

int caption_room(const QString& caption) {
    // The window menu, the minimise, maximise and close buttons, and the margins the window
    // manager keeps between them and the caption.
    constexpr int title_bar_buttons = 140;
    QFont title_font = QApplication::font();
    title_font.setBold(true);
    return QFontMetrics(title_font).horizontalAdvance(caption) + title_bar_buttons;
}

ScreenArea screen_work_area() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    return {area.left(), area.top(), area.width(), area.height()};
}

void wait_for_window_manager() {
    QApplication::processEvents();
    wait_until_placed(QApplication::topLevelWidgets());
}

ScreenArea window_frame(const Form& form) {
    const QRect frame = framed_geometry(*outer_of(form));
    return {frame.left(), frame.top(), frame.width(), frame.height()};
}

bool events_live(const Control& control) {
    const Form* form = control.owner_form();
    return !form || !form->form_data().dying;
}

Form::Form(const std::string& name, FormKind kind)
    : Control(nullptr, name), form_data_(new FormData) {
    data().form = this;
    form_data_->kind = kind;
    auto* window = new FormWindow(*this);
    auto* client = new QWidget;
    window->setCentralWidget(client);
    attach_widget(*this, window, client);
    if (kind == FormKind::mdi_frame) set_up_mdi_area(*this, new QMdiArea(client));
    Form* frame = kind == FormKind::mdi_child ? current_mdi_frame() : nullptr;
    if (frame) {
        form_data_->frame = frame;
        QMdiSubWindow* sub = frame->form_data().mdi_area->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        data().outer_frame = sub;
    } else {
        window->setWindowFlags(window_flags(kind));
    }
    live_forms().push_back(this);
}

Form::~Form() {
    form_data_->dying = true;
    std::vector<Form*>& forms = live_forms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    for (Form* form : forms) {
        if (form->form_data_->active_child == this) form->form_data_->active_child = nullptr;
        if (form->form_data_->frame == this) form->form_data_->frame = nullptr;
    }
    if (the_main_form() == this) the_main_form() = nullptr;
    forget_active_form(this);
    if (form_data_->mdi_area) QObject::disconnect(form_data_->mdi_area, nullptr, nullptr, nullptr);
    if (form_data_->forget_global_pointer) form_data_->forget_global_pointer();
    // The window goes while the form is still whole: its last events see a dying form.
    delete data().event_filter;
    delete outer_of(*this);
}

FormKind Form::kind() const { return form_data_->kind; }

Control* Form::find_component(const std::string& name) const {
    for (Control* control : data().components)
        if (control->name() == name) return control;
    return nullptr;
}

std::string Form::caption() const { return form_data_->caption; }

void Form::set_caption(const std::string& caption) {
    form_data_->caption = caption;
    widget_of(*this)->setWindowTitle(to_qt(caption));
}

void Form::set_border_style(BorderStyle style) {
    if (data().outer_frame) return;
    QWidget* window = widget_of(*this);
    Qt::WindowFlags flags = window_flags(form_data_->kind);
    if (style == BorderStyle::none) flags |= Qt::FramelessWindowHint;
    if (style == BorderStyle::dialog || style == BorderStyle::single ||
        style == BorderStyle::dialog_without_close_box)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    if (style == BorderStyle::dialog_without_close_box)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    const bool shown = window->isVisible();
    window->setWindowFlags(flags);
    if (shown) window->show();
}

void Form::set_auto_scroll(bool on) { set_scrolls_children(*this, on); }

void Form::set_client_size(int width, int height) {
    // The client takes its place in the window (below a menu bar, inside a child's frame)
    // only when the window lays out its parts: before a first showing that is done here.
    for (QWidget* window : {widget_of(*this), outer_of(*this)})
        if (QLayout* parts = window->layout()) parts->activate();
    const QSize frame = outer_of(*this)->size() - client_of(*this)->size();
    set_bounds(left(), top(), width + frame.width(), height + frame.height());
}

bool Form::visible() const { return !outer_of(*this)->isHidden(); }

void Form::set_visible(bool visible) {
    QWidget* outer = outer_of(*this);
    if (!visible) {
        // A window the window manager is still putting up is hidden once it is up: taken
        // away before, the window manager would put it up after it was shown again, and
        // then withdraw it for good.
        if (outer->isWindow()) wait_until_placed({outer});
        outer->hide();
        return;
    }
    // A dialog opens over the window it is asked from, at every showing.
    if (form_data_->kind == FormKind::dialog && outer->isHidden()) centre_on_owner(*outer);
    widget_of(*this)->show();
    outer->show();
    if (outer->parentWidget() || QGuiApplication::platformName() != "offscreen") outer->raise();
    if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(outer)) {
        if (form_data_->frame) form_data_->frame->form_data().mdi_area->setActiveSubWindow(sub);
    } else {
        outer->activateWindow();
    }
}

void Form::bring_to_front() {
    if (visible()) set_visible(true);
}

// Under the prompt script the form is expected by its caption once it shows (its
// on_show may set the caption), then driven by the script's callback.
int Form::show_modal() {
    // A scripted form whose close is refused is driven again, as a user would try again.
    constexpr int scripted_attempts = 10;
    QWidget* window = widget_of(*this);
    QEventLoop loop;
    form_data_->modal_result = modal_none;
    form_data_->modal = true;
    form_data_->modal_loop = &loop;
    window->setWindowModality(Qt::ApplicationModal);
    set_visible(true);
    std::optional<FieldValues> opened;
    if (form_data_->kind == FormKind::dialog) opened.emplace(*this);
    const bool scripted = prompt_script_enabled();
    ScriptedPrompt answer;
    if (scripted && !take_scripted_answer(PromptKind::modal_form, caption(), answer))
        form_data_->modal_result = modal_cancel;
    CloseAction action = CloseAction::none;
    for (int attempt = 1; action == CloseAction::none; ++attempt) {
        if (scripted && attempt > scripted_attempts) {
            report_prompt_problem("modal form refused to close: " + caption());
            break;
        }
        if (scripted && form_data_->modal_result == modal_none) drive_scripted_showing(answer);
        if (form_data_->modal_result == modal_none) loop.exec();
        action = query_close() ? CloseAction::hide : CloseAction::none;
        if (action != CloseAction::none) fire(on_close, action);
        if (action == CloseAction::none) form_data_->modal_result = modal_none;
    }
    form_data_->modal = false;
    form_data_->modal_loop = nullptr;
    window->hide();
    // Closed without taking what it shows: its next opening shows none of the typing.
    if (opened && form_data_->modal_result == modal_cancel) opened->put_back();
    window->setWindowModality(Qt::NonModal);
    if (action == CloseAction::free) release();
    return form_data_->modal_result;
}

void Form::drive_scripted_showing(const ScriptedPrompt& answer) {
    QTimer::singleShot(0, widget_of(*this), [this, answer] {
        // Driven as the user would: once the window is up where the user sees it.
        wait_for_window_manager();
        if (answer.drive) answer.drive(*this);
        if (form_data_->modal && form_data_->modal_result == modal_none)
            set_modal_result(answer.answer);
    });
}

bool Form::showing_modally() const { return form_data_->modal; }
int Form::modal_result() const { return form_data_->modal_result; }

void Form::set_modal_result(int result) {
    form_data_->modal_result = result;
    if (result != modal_none && form_data_->modal_loop) form_data_->modal_loop->quit();
}

void Form::close() { run_close_request(); }

void Form::run_close_request() {
    if (form_data_->modal) {
        set_modal_result(modal_cancel);
        return;
    }
    if (!query_close()) return;
    // A child window's close box makes it an icon; the close box of the icon closes it.
    const bool becomes_icon =
        form_data_->kind == FormKind::mdi_child && window_state() != WindowState::minimized;
    CloseAction action = becomes_icon ? CloseAction::minimize : CloseAction::hide;
    fire(on_close, action);
    finish_close(action);
}

bool Form::query_close() {
    if (form_data_->kind == FormKind::mdi_frame) {
        for (int i = 0; i < mdi_child_count(); ++i)
            if (!mdi_child(i)->query_close()) return false;
    }
    bool can_close = true;
    fire(on_close_query, can_close);
    return can_close;
}

void Form::finish_close(CloseAction action) {
    if (action == CloseAction::none) return;
    if (the_main_form() == this) {
        outer_of(*this)->hide();
        end_event_loop();
        return;
    }
    switch (action) {
    case CloseAction::hide:
        set_visible(false);
        break;
    case CloseAction::minimize:
        set_window_state(WindowState::minimized);
        break;
    default:
        release();
        break;
    }
}

void Form::release() {
    if (form_data_->release_pending) return;
    form_data_->release_pending = true;
    Form* form = this;
    QTimer::singleShot(0, [form] {
        if (is_live(form)) free_form(form);
    });
}

WindowState Form::window_state() const {
    const QWidget* outer = outer_of(*this);
    if (outer->isMinimized()) return WindowState::minimized;
    if (outer->isMaximized()) return WindowState::maximized;
    return WindowState::normal;
}

void Form::set_window_state(WindowState state) {
    QWidget* outer = outer_of(*this);
    if (outer->isWindow() && outer->isHidden()) {
        outer->setWindowState(state == WindowState::minimized   ? Qt::WindowMinimized
                              : state == WindowState::maximized ? Qt::WindowMaximized
                                                                : Qt::WindowNoState);
        return;
    }
    switch (state) {
    case WindowState::minimized:
        outer->showMinimized();
        break;
    case WindowState::maximized:
        outer->showMaximized();
        break;
    default:
        outer->showNormal();
        break;
    }
}

bool Form::is_active() const {
    if (form_data_->frame) return form_data_->frame->form_data_->active_child == this;
    return widget_of(*this)->isActiveWindow();
}

void Form::add_shortcut(const std::string& keys, std::function<void()> action) {
    auto* shortcut = new QShortcut(QKeySequence(to_qt(keys)), widget_of(*this));
    QObject::connect(shortcut, &QShortcut::activated, shortcut, [this, action] {
        if (events_live(*this)) fire(action);
    });
}

namespace {

// The button of the form whose modal result is `result`; null for none.
Button* button_with_result(const Form& form, int result) {
    for (Control* control : form.data().components) {
        auto* button = dynamic_cast<Button*>(control);
        if (button && button->modal_result() == result) return button;
    }
    return nullptr;
}

bool can_press(const Button* button) {
    const QWidget* widget = button ? widget_of(*button) : nullptr;
    return widget && widget->isVisible() && widget->isEnabled();
}

}  // namespace

void Form::set_default_button(Button* button) { form_data_->default_button = button; }
void Form::set_cancel_button(Button* button) { form_data_->cancel_button = button; }

Button* Form::default_button() const {
    return form_data_->default_button ? form_data_->default_button : button_with_result(*this, modal_ok);
}

Button* Form::cancel_button() const {
    return form_data_->cancel_button ? form_data_->cancel_button : button_with_result(*this, modal_cancel);
}

bool Form::answer_dialog_key(int key) {
    if (form_data_->kind != FormKind::dialog) return false;
    if (key == 27) {
        Button* cancel = cancel_button();
        if (can_press(cancel))
            cancel->click();
        else
            run_close_request();
        return true;
    }
    // A focused button of the dialog is the one Enter presses, as a click would.
    auto* focused_button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (focused_button && focused_button->window() == widget_of(*this) && focused_button->isEnabled()) {
        focused_button->click();
        return true;
    }
    Button* button = default_button();
    if (!can_press(button)) return false;
    button->click();
    return true;
}

namespace {

// The frame's sub-windows, the front one first.
QList<QMdiSubWindow*> children_front_first(const QMdiArea* area) {
    QList<QMdiSubWindow*> subs = area->subWindowList(QMdiArea::StackingOrder);
    std::reverse(subs.begin(), subs.end());
    return subs;
}

}  // namespace

int Form::mdi_child_count() const {
    if (!form_data_->mdi_area) return 0;
    return static_cast<int>(form_data_->mdi_area->subWindowList().size());
}

Form* Form::mdi_child(int index) const {
    if (!form_data_->mdi_area || index < 0 || index >= mdi_child_count()) return nullptr;
    return child_of_sub_window(live_forms(), children_front_first(form_data_->mdi_area)[index]);
}

Form* Form::active_mdi_child() const { return form_data_->active_child; }

void Form::cascade() {
    if (form_data_->mdi_area) form_data_->mdi_area->cascadeSubWindows();
}

void Form::tile() {
    if (form_data_->mdi_area) form_data_->mdi_area->tileSubWindows();
}

void Form::arrange_icons() {
    if (!form_data_->mdi_area) return;
    int left = 0;
    const int bottom = form_data_->mdi_area->viewport()->height();
    for (QMdiSubWindow* sub : form_data_->mdi_area->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized()) continue;
        sub->move(left, bottom - sub->height());
        left += sub->width();
    }
}

void Form::minimize_all() {
    // Minimising a child reorders the frame's list of children, so the list is taken first.
    // A maximised child would pass its state on to the child activated after it, which
    // would then leave its icon again: the children are brought to their normal size first.
    std::vector<Form*> children;
    for (int i = 0; i < mdi_child_count(); ++i) children.push_back(mdi_child(i));
    for (Form* child : children)
        if (child->window_state() == WindowState::maximized)
            child->set_window_state(WindowState::normal);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        (*child)->set_window_state(WindowState::minimized);
}

void Form::bind_global_pointer(std::function<void()> forget) {
    form_data_->forget_global_pointer = std::move(forget);
}

void Form::notify_activation(bool active) {
    fire(active ? on_activate : on_deactivate);
    if (active) notify_active_form_changed(this);
}

Form* main_form() { return the_main_form(); }

void finish_form_creation(Form& form) {
    if (!the_main_form()) the_main_form() = &form;
    fire(form.on_create);
    if (form.kind() == FormKind::mdi_child && is_live(&form)) form.set_visible(true);
}

void free_form(Form* form) {
    if (!form || !is_live(form) || form->form_data().dying) return;
    // The children of a frame go first, while the frame that holds their windows is whole.
    std::vector<Form*> children;
    for (int i = 0; i < form->mdi_child_count(); ++i) children.push_back(form->mdi_child(i));
    for (Form* child : children) free_form(child);
    fire(form->on_destroy);
    form->form_data().dying = true;
    delete form;
}

void free_all_forms() {
    free_forms_made_since(0);
}

std::size_t live_form_count() { return live_forms().size(); }

Form* live_form(std::size_t index) { return index < live_forms().size() ? live_forms()[index] : nullptr; }

void free_forms_made_since(std::size_t count) {
    while (live_forms().size() > count) free_form(live_forms().back());
}

}  // namespace platform
