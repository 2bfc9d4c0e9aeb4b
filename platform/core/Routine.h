// Routines: functions that run across frames, written as C++20 coroutines.
//
//   Routine Blink() {
//       while (true) { Toggle(); co_await WaitForSeconds{0.5f}; }
//   }
//   StartCoroutine(Blink());
//
// The first stretch runs at once inside StartCoroutine; each co_await hands control back to
// the frame loop, which resumes the routine when its wait is over:
//   WaitForNextFrame     after the next frame's updates
//   WaitForEndOfFrame    at the end of this frame (after rendering); waiting again from there
//                        means the end of the next frame
//   WaitForSeconds       after that much scaled game time
//   WaitForSecondsRealtime after that much unscaled time
//   WaitUntil{pred}      at the first frame end of updates where pred() is true
//   co_await OtherRoutine()  runs the other routine to its end first
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

enum class RoutineWait { None, NextFrame, EndOfFrame, Seconds, RealtimeSeconds, Until, Child };

class Routine {
  public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        double resumeAt = 0;
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to whoever runs it.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it to its end before the awaiting routine goes on.
    bool await_ready() const noexcept { return !handle_; }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

  private:
    Handle handle_;
};

namespace detail {
struct SetWait {
    RoutineWait kind;
    double seconds = 0;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

struct WaitForNextFrame : detail::SetWait {
    WaitForNextFrame() : SetWait{RoutineWait::NextFrame} {}
};
struct WaitForEndOfFrame : detail::SetWait {
    WaitForEndOfFrame() : SetWait{RoutineWait::EndOfFrame} {}
};
struct WaitForSeconds : detail::SetWait {
    explicit WaitForSeconds(double s) : SetWait{RoutineWait::Seconds, s} {}
};
struct WaitForSecondsRealtime : detail::SetWait {
    explicit WaitForSecondsRealtime(double s) : SetWait{RoutineWait::RealtimeSeconds, s} {}
};
struct WaitUntil : detail::SetWait {
    explicit WaitUntil(std::function<bool()> pred)
        : SetWait{RoutineWait::Until, 0, std::move(pred)} {}
};

// Identifies a running routine so it can be stopped.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace platform
