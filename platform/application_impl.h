// Private to platform/*.cpp: what forms and controls tell the application.
#pragma once

#include <string>

namespace platform {

class Form;

// A control or menu item with a hint came under the mouse.
void show_application_hint(const std::string& hint);

// A form became active.
void notify_active_form_changed(Form* form);

// A form is being freed: it is no longer the active one.
void forget_active_form(Form* form);

// The main form closed: ends the message loop when it runs.
void end_event_loop();

}  // namespace platform
