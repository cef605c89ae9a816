#include "platform/application.h"

#include "platform/application_impl.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/file_dialogs_impl.h"
#include "platform/form.h"
#include "platform/qt_bridge.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QScreen>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>

namespace platform {
namespace {

bool has_display() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// The toolkit application; an error thrown out of an event handler is shown in a box and
// the program goes on with the next event.
class Application : public QApplication {
public:
    Application(int& argc, char** argv) : QApplication(argc, argv) {
        setQuitOnLastWindowClosed(false);
    }

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            show_error_box(std::string("内部エラー: ") + from_qt(QString::fromUtf8(error.what())));
        } catch (...) {
            show_error_box("内部エラー");
        }
        return false;
    }
};

struct ApplicationState {
    std::unique_ptr<Application> application;
    // The toolkit's own Japanese texts: the buttons of the standard dialogs and boxes.
    std::unique_ptr<QTranslator> toolkit_texts;
    ApplicationEvents events;
    std::string hint;
    Form* active = nullptr;
    bool loop_running = false;
};

ApplicationState& state() {
    static ApplicationState instance;
    return instance;
}

// The long part of a hint: the text after '|', or the whole hint.
std::string long_hint(const std::string& hint) {
    const size_t bar = hint.find('|');
    return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

// The toolkit's Japanese texts with the few its catalogue lacks: the two-sided printing and
// page-list choices of the print dialog and the advanced tab of its printer properties.
class ToolkitTexts : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        static const struct {
            const char* context;
            const char* source;
            const char* japanese;
        } missing[] = {
            {"QPrintSettingsOutput", "Double Sided Printing", "両面印刷"},
            {"QPrintSettingsOutput", "Off", "しない"},
            {"QPrintSettingsOutput", "Long side binding", "長辺綴じ"},
            {"QPrintSettingsOutput", "Short side binding", "短辺綴じ"},
            {"QPrintSettingsOutput", "Pages", "ページ指定"},
            {"QPrintPropertiesWidget", "Advanced", "詳細設定"},
            {"QPrintPropertiesWidget", "There are conflicts in some options. Please fix them.",
             "矛盾する設定があります。設定を直してください。"},
            {"QPrintPropertiesDialog", "Advanced Option Conflicts", "詳細設定の矛盾"},
            {"QPrintPropertiesDialog",
             "There are conflicts in some advanced options. Do you want to fix them?",
             "詳細設定に矛盾する設定があります。直しますか?"},
        };
        const QString found = QTranslator::translate(context, source, disambiguation, n);
        if (!found.isEmpty() || !context || !source) return found;
        for (const auto& text : missing)
            if (std::strcmp(context, text.context) == 0 && std::strcmp(source, text.source) == 0)
                return to_qt(text.japanese);
        return found;
    }
};

// The standard dialogs and buttons speak Japanese whatever the user's locale, as the rest
// of the program does. Without the toolkit's translation files they stay in English.
void load_toolkit_texts(ApplicationState& app) {
    auto texts = std::make_unique<ToolkitTexts>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!texts->load(QStringLiteral("qtbase_ja"), folder)) return;
    QApplication::installTranslator(texts.get());
    app.toolkit_texts = std::move(texts);
}

}  // namespace

bool start_application(int& argc, char** argv) {
    if (state().application) return true;
    if (!has_display()) {
        std::fprintf(stderr,
                     "%s needs a display to show its windows, and none is set (DISPLAY).\n"
                     "Run it under a virtual display: xvfb-run -a %s\n",
                     argc > 0 ? argv[0] : "program", argc > 0 ? argv[0] : "program");
        return false;
    }
    state().application = std::make_unique<Application>(argc, argv);
    load_toolkit_texts(state());
    list_every_file_dialog_in_japanese();
    return true;
}

bool toolkit_texts_loaded() { return state().toolkit_texts != nullptr; }

void finish_application() {
    free_all_forms();
    state().toolkit_texts.reset();
    state().application.reset();
}

int run_event_loop() {
    if (!state().application) return 1;
    state().loop_running = true;
    const int exit_code = QApplication::exec();
    state().loop_running = false;
    return exit_code;
}

// Only repainting and the program's own posted work run here: the user's clicks and keys
// wait until the handler that pumps has returned, so no second command of a window can
// start while one runs.
void process_messages() {
    if (state().application) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The windows' pending repaints are their update requests; painting calls no handler of
// the program.
void repaint_windows() {
    if (state().application) QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

void quit_application() { end_event_loop(); }

void end_event_loop() {
    if (state().loop_running) QApplication::exit(0);
}

std::vector<std::string> command_line_arguments() {
    std::vector<std::string> arguments;
    const QStringList all = QApplication::arguments();
    for (int i = 1; i < all.size(); ++i) arguments.push_back(from_qt(all[i]));
    return arguments;
}

void end_process(int exit_code) {
    std::fflush(nullptr);
    std::_Exit(exit_code);
}

ScreenSize screen_size() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {0, 0};
    const QRect area = screen->geometry();
    return {area.width(), area.height()};
}

ApplicationEvents& application_events() { return state().events; }

const std::string& application_hint() { return state().hint; }

Form* active_form() { return state().active; }

void show_application_hint(const std::string& hint) {
    const std::string text = long_hint(hint);
    if (text == state().hint) return;
    state().hint = text;
    fire(state().events.on_hint, text);
}

void notify_active_form_changed(Form* form) {
    if (form == state().active) return;
    state().active = form;
    fire(state().events.on_active_form_change);
}

void forget_active_form(Form* form) {
    if (state().active == form) state().active = nullptr;
}

}  // namespace platform
