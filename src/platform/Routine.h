#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

/// Routines are the flows that span frames: a season, a fade, a web request. Each is a coroutine that a RoutineOwner
/// starts or that another routine awaits. It runs at once up to its first real wait and ends with its owner.
///
///     Routine Blink(Lamp* lamp) {
///         co_await Until([lamp] { return lamp->on; });
///         co_await Seconds(0.5);
///         co_await FadeOut(lamp);
///     }
///
/// A failure passes to the awaiting routine as from a call; one that nobody catches is logged and ends the flow.

class Flow;

/// What a suspended flow waits for: the condition when there is one, else the seconds, and at least the next frame.
struct FrameWait {
    double seconds = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        waiting.promise().WaitFor(*this);
    }
    void await_resume() const {}
};

[[nodiscard]] inline FrameWait NextFrame() {
    return {};
}

[[nodiscard]] inline FrameWait Seconds(double seconds) {
    return {seconds, {}};
}

/// Costs no frame when the condition already holds. The condition is asked often and must change nothing.
[[nodiscard]] inline FrameWait Until(std::function<bool()> condition) {
    return {0, std::move(condition)};
}

/// Safe on any thread. A waiting routine looks at its condition after an event; a thread whose work a routine waits
/// for calls this once that work is done, so that an idle window does not sleep on.
void WakeWaitingRoutines();

namespace detail {

struct RoutineState {
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }
    void WaitFor(const FrameWait& wait) const;
    void Call(std::coroutine_handle<> inner, RoutineState& innerState) const;

    Flow* flow = nullptr;
    std::exception_ptr failure;
};

template <class T>
struct RoutineResult : RoutineState {
    void return_value(T result) { value.emplace(std::move(result)); }
    T Take() { return std::move(*value); }

    std::optional<T> value;
};

template <>
struct RoutineResult<void> : RoutineState {
    void return_void() const {}
    void Take() const {}
};

}  // namespace detail

/// A routine that ends with a result. It does nothing until it is awaited or started.
template <class T>
class [[nodiscard]] RoutineOf {
public:
    struct promise_type : detail::RoutineResult<T> {
        RoutineOf get_return_object() { return RoutineOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    RoutineOf(RoutineOf&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~RoutineOf() {
        if (handle) {
            handle.destroy();
        }
    }

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> outer) const {
        outer.promise().Call(handle, handle.promise());
    }
    T await_resume() const {
        if (handle.promise().failure) {
            std::rethrow_exception(handle.promise().failure);
        }
        return handle.promise().Take();
    }

private:
    friend class Flow;
    explicit RoutineOf(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

using Routine = RoutineOf<void>;

/// Watches or stops a started routine; safe to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Flow> flow) : flow(std::move(flow)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Flow> flow;
};

/// Starts routines and ends those still running when it goes. Declare it as the last member, so that its routines
/// end before the members they use.
class RoutineOwner {
public:
    RoutineOwner() = default;
    RoutineOwner(const RoutineOwner&) = delete;
    RoutineOwner& operator=(const RoutineOwner&) = delete;
    ~RoutineOwner() { StopAll(); }

    RoutineHandle Start(Routine routine);

    /// Starts a coroutine lambda and keeps its captures alive for as long as it runs.
    template <std::invocable Body>
    RoutineHandle Start(Body body) {
        return Start([](Body kept) -> Routine { co_await kept(); }(std::move(body)));
    }

    void StopAll();

private:
    std::vector<RoutineHandle> started;
};
