#include "platform/timer.h"

#include "platform/events.h"
#include "platform/simulate.h"

#include <QTimer>
#include <algorithm>
#include <vector>

namespace platform {

struct TimerData {
    QTimer timer;
    int interval = 1000;
    bool enabled = true;
};

namespace {

// Every timer alive, so that a test can make them all due at once.
std::vector<TimerData*>& live_timers() {
    static std::vector<TimerData*> timers;
    return timers;
}

bool timers_always_due = false;

// A timer runs while it is enabled and its interval is above 0; while a test makes the
// timers always due it fires at every pass of the message pump.
void apply_state(TimerData& data) {
    data.timer.setInterval(timers_always_due ? 0 : data.interval);
    if (data.enabled && data.interval > 0)
        data.timer.start();
    else
        data.timer.stop();
}

}  // namespace

Timer::Timer() : data_(new TimerData) {
    QObject::connect(&data_->timer, &QTimer::timeout, [this] { fire(on_timer); });
    live_timers().push_back(data_.get());
    apply_state(*data_);
}

Timer::~Timer() {
    auto& timers = live_timers();
    timers.erase(std::remove(timers.begin(), timers.end(), data_.get()), timers.end());
}

int Timer::interval() const { return data_->interval; }

void Timer::set_interval(int milliseconds) {
    data_->interval = milliseconds < 0 ? 0 : milliseconds;
    apply_state(*data_);
}

bool Timer::enabled() const { return data_->enabled; }

void Timer::set_enabled(bool enabled) {
    data_->enabled = enabled;
    apply_state(*data_);
}

void simulate_timers_always_due(bool due) {
    timers_always_due = due;
    for (TimerData* data : live_timers()) apply_state(*data);
}

}  // namespace platform
