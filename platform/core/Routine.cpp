/*
 * Manages the lifetime of coroutine handles and records in a suspending routine's promise what it
 * waits for; nothing here resumes a routine.
 */
#include "core/Routine.h"

#include <exception>

#include "core/Log.h"
#include "core/Time.h"

namespace platform {

// The exception is logged and goes no further, so it does not reach whoever resumed the routine.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    // Without this check a self-move would destroy the coroutine it should keep.
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Routine::await_suspend(Handle parent) noexcept {
    parent.promise().wait = RoutineWait::Child;
    parent.promise().child = Release();
}

void detail::SetWait::await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    p.wait = kind;
    p.until = std::move(until);
    // The deadline is fixed on suspending: 3 seconds asked for at time 12 gives 15. The two kinds
    // use different clocks, so resumeAt only makes sense together with wait.
    if (kind == RoutineWait::Seconds) p.resumeAt = Time::time() + seconds;
    if (kind == RoutineWait::RealtimeSeconds) p.resumeAt = Time::realtimeSinceStartup() + seconds;
}

}  // namespace platform
