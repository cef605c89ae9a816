#include "platform/timer.h"

#include "platform/events.h"

#include <QTimer>

namespace platform {

struct TimerData {
    QTimer timer;
    int interval = 1000;
    bool enabled = true;
};

Timer::Timer() : data_(new TimerData) {
    data_->timer.setInterval(data_->interval);
    QObject::connect(&data_->timer, &QTimer::timeout, [this] { fire(on_timer); });
    set_enabled(true);
}

Timer::~Timer() = default;

int Timer::interval() const { return data_->interval; }

void Timer::set_interval(int milliseconds) {
    data_->interval = milliseconds < 0 ? 0 : milliseconds;
    data_->timer.setInterval(data_->interval);
    set_enabled(data_->enabled);
}

bool Timer::enabled() const { return data_->enabled; }

// A timer runs while it is enabled and its interval is above 0.
void Timer::set_enabled(bool enabled) {
    data_->enabled = enabled;
    if (enabled && data_->interval > 0)
        data_->timer.start();
    else
        data_->timer.stop();
}

}  // namespace platform
