// Calling the event members of forms and controls.
#pragma once

#include <utility>

namespace platform {

// Calls an event member when a handler is set; an empty event is a valid "nothing to do".
template <class Event, class... Arguments>
void fire(const Event& event, Arguments&&... arguments) {
    if (event) event(std::forward<Arguments>(arguments)...);
}

}  // namespace platform
