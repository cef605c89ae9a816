#include "platform/processes.h"

#include "platform/control_impl.h"
#include "platform/qt_bridge.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

// How often the wait for the program looks after this program's windows.
constexpr int message_interval_ms = 50;
// The longest a start notice stays: a started window the notice never saw take the active
// window has long been up by then.
constexpr qint64 longest_notice_ms = 10000;

// The notice on the screen now, with its text; null when none is.
struct notice_shown {
    const QWidget* window = nullptr;
    std::string text;
};

notice_shown& notice_on_screen() {
    static notice_shown notice;
    return notice;
}

// A small window in the middle of the screen with the text and a busy cursor, while alive;
// wide enough for the text to show whole in its title bar as well.
class StartNotice {
public:
    explicit StartNotice(const std::string& text) {
        window_.setWindowTitle(to_qt(text));
        auto* layout = new QVBoxLayout(&window_);
        layout->setContentsMargins(32, 24, 32, 24);
        layout->addWidget(new QLabel(to_qt(text), &window_));
        window_.adjustSize();
        const int frame_width = framed_geometry(window_).width() - window_.width();
        window_.resize(std::max(window_.width(), caption_room(window_.windowTitle()) - frame_width),
                       window_.height());
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect place = framed_geometry(window_);
            place.moveCenter(screen->availableGeometry().center());
            place_window(window_, place.left(), place.top(), window_.width(), window_.height());
        }
        window_.show();
        window_.raise();
        window_.activateWindow();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        notice_on_screen() = {&window_, text};
        shown_for_.start();
    }
    ~StartNotice() {
        QApplication::restoreOverrideCursor();
        notice_on_screen() = {};
    }
    StartNotice(const StartNotice&) = delete;
    StartNotice& operator=(const StartNotice&) = delete;

    // True once another window has taken the active window from the notice, or it has
    // stood long enough.
    bool done() {
        if (window_.isActiveWindow()) was_active_ = true;
        return (was_active_ && !window_.isActiveWindow()) ||
               shown_for_.elapsed() > longest_notice_ms;
    }

private:
    QWidget window_;
    QElapsedTimer shown_for_;
    bool was_active_ = false;
};

// Shows the notice, handling this program's messages, until the started program's window
// is up or the program has ended.
void show_notice_while_starting(QProcess& process, const std::string& text) {
    StartNotice notice(text);
    while (!notice.done() && !process.waitForFinished(message_interval_ms))
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Hands `text` to the pipe `out`; the copy ends after it, so a short write is not retried
// beyond what the pipe takes.
void write_whole(int out, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t step = ::write(out, text.data() + written, text.size() - written);
        if (step <= 0) return;
        written += static_cast<std::size_t>(step);
    }
}

// Reads the pipe `in` to its end into `text`; false when `longest_ms` pass first.
bool read_until_closed(int in, std::string& text, int longest_ms) {
    QElapsedTimer waited;
    waited.start();
    char block[4096];
    for (;;) {
        const qint64 left = longest_ms - waited.elapsed();
        if (left <= 0) return false;
        pollfd ready{in, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left));
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) return false;
        const ssize_t got = ::read(in, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return got == 0;
        text.append(block, static_cast<std::size_t>(got));
    }
}

}  // namespace

std::optional<std::string> answer_from_program_copy(const std::function<std::string()>& work,
                                                    int longest_ms) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0) return std::nullopt;
    const pid_t copy = ::fork();
    if (copy < 0) {
        ::close(pipe_ends[0]);
        ::close(pipe_ends[1]);
        return std::nullopt;
    }
    if (copy == 0) {
        // The copy answers and ends at once: nothing of this program's ending (its windows,
        // files, leak checks) may run twice.
        ::close(pipe_ends[0]);
        write_whole(pipe_ends[1], work());
        ::_exit(0);
    }
    ::close(pipe_ends[1]);
    std::string answer;
    const bool answered = read_until_closed(pipe_ends[0], answer, longest_ms);
    ::close(pipe_ends[0]);
    if (!answered) ::kill(copy, SIGKILL);
    int status = 0;
    while (::waitpid(copy, &status, 0) < 0 && errno == EINTR) {
    }
    if (!answered || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return answer;
}

int run_program_and_wait(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& start_notice) {
    const std::string path = program.find('/') == std::string::npos ? "./" + program : program;
    QStringList list;
    for (const std::string& argument : arguments) list << to_qt(argument);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(to_qt(path), list);
    if (!process.waitForStarted(-1)) return -1;
    if (!start_notice.empty()) show_notice_while_starting(process, start_notice);
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit) return -1;
    return process.exitCode();
}

std::string shown_start_notice() {
    return notice_on_screen().text;
}

bool start_notice_title_whole() {
    const QWidget* window = notice_on_screen().window;
    return window != nullptr &&
           framed_geometry(*window).width() >= caption_room(window->windowTitle());
}

}  // namespace platform
