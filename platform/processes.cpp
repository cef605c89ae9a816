#include "platform/processes.h"

#include "platform/qt_bridge.h"

#include <QProcess>
#include <QStringList>

namespace platform {

int run_program_and_wait(const std::string& program, const std::vector<std::string>& arguments) {
    const std::string path = program.find('/') == std::string::npos ? "./" + program : program;
    QStringList list;
    for (const std::string& argument : arguments) list << to_qt(argument);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(to_qt(path), list);
    if (!process.waitForStarted(-1)) return -1;
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit) return -1;
    return process.exitCode();
}

}  // namespace platform
