#include "platform/application.h"

#include "platform/files.h"
#include "platform/text.h"

#include <QApplication>
#include <QMainWindow>
#include <QString>
#include <cstdio>
#include <cstdlib>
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

std::unique_ptr<QApplication>& application() {
    static std::unique_ptr<QApplication> instance;
    return instance;
}

std::unique_ptr<QMainWindow>& plain_main_window() {
    static std::unique_ptr<QMainWindow> window;
    return window;
}

}  // namespace

bool start_application(int& argc, char** argv) {
    if (application()) return true;
    if (!has_display()) {
        std::fprintf(stderr,
                     "%s needs a display to show its windows, and none is set (DISPLAY).\n"
                     "Run it under a virtual display: xvfb-run -a %s\n",
                     argc > 0 ? argv[0] : "program", argc > 0 ? argv[0] : "program");
        return false;
    }
    application() = std::make_unique<QApplication>(argc, argv);
    return true;
}

void finish_application() {
    plain_main_window().reset();
    application().reset();
}

int run_event_loop() { return application() ? QApplication::exec() : 1; }

void process_messages() {
    if (application()) QApplication::processEvents();
}

void quit_application() {
    if (application()) QApplication::quit();
}

void show_main_window(const std::string& caption) {
    plain_main_window() = std::make_unique<QMainWindow>();
    plain_main_window()->setWindowTitle(QString::fromUtf8(cp932_to_utf8(caption).c_str()));
    plain_main_window()->resize(800, 600);
    plain_main_window()->show();
}

}  // namespace platform
