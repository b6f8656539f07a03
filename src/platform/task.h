#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace sr {

// A resumable task: a coroutine that runs its first stretch at once and then one stretch
// per frame, each stretch ending at `co_await nextFrame()`.
//
//   Task blink() { while (on) { toggle(); co_await nextFrame(); } }
//   scene().startTask(*this, blink());
class Task {
public:
    struct promise_type {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Task() = default;
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Task() { reset(); }

    bool done() const { return !handle_ || handle_.done(); }
    void resume() {
        // Copied first: the task may start another one and move this object while it runs. Not
        // const: the browser build's <experimental/coroutine> resumes only a mutable handle.
        auto h = handle_;
        if (h && !h.done()) h.resume();
    }

private:
    explicit Task(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

// Suspends the task until the next frame.
inline std::suspend_always nextFrame() { return {}; }

}  // namespace sr
