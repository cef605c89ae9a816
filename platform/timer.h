// The timer: fires its event every interval while it is enabled.
#pragma once

#include <functional>
#include <memory>

namespace platform {

struct TimerData;

class Timer {
public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int interval() const;  // milliseconds
    void set_interval(int milliseconds);
    bool enabled() const;
    void set_enabled(bool enabled);

    std::function<void()> on_timer;

private:
    std::unique_ptr<TimerData> data_;
};

}  // namespace platform
