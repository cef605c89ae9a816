#include "platform/dialogs.h"

#include "platform/application.h"
#include "platform/prompt_script.h"
#include "platform/qt_bridge.h"

#include <QMessageBox>
#include <QString>

using platform::to_qt;

int show_confirm_box(const std::string& text) {
    if (platform::prompt_script_enabled()) {
        platform::ScriptedPrompt answer;
        platform::take_scripted_answer(platform::PromptKind::confirm_box, text, answer);
    } else {
        QMessageBox box(QMessageBox::NoIcon, to_qt("確認"), to_qt(text), QMessageBox::Ok);
        box.exec();
    }
    platform::process_messages();
    return 1;
}

int ask_yes_no(const std::string& text) {
    if (platform::prompt_script_enabled()) {
        platform::ScriptedPrompt answer;
        if (!platform::take_scripted_answer(platform::PromptKind::yes_no, text, answer)) return 0;
        return answer.answer == 1 ? 1 : 0;
    }
    QMessageBox box(QMessageBox::Question, to_qt("選択"), to_qt(text),
                    QMessageBox::Yes | QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? 1 : 0;
}

namespace platform {

void show_error_box(const std::string& text) {
    if (prompt_script_enabled()) {
        ScriptedPrompt answer;
        take_scripted_answer(PromptKind::error_box, text, answer);
        return;
    }
    QMessageBox box(QMessageBox::Critical, to_qt("エラー"), to_qt(text), QMessageBox::Ok);
    box.exec();
}

}  // namespace platform
