#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

/// What a sequence waits for. Every wait but EndOfFrame lasts at least until the next frame.
struct Wait {
  std::function<bool()> isOver;
  bool atEndOfFrame = false;
};

inline Wait NextFrame() { return {}; }
inline Wait EndOfFrame() { return {.atEndOfFrame = true}; }
inline Wait Until(std::function<bool()> condition) { return {std::move(condition)}; }
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);

/// Timed behaviour, written as a coroutine that awaits a Wait or another Sequence. It does nothing
/// until Component::StartSequence runs it.
///
/// Take parameters by value, and never make a capturing lambda a coroutine: both would dangle.
class [[nodiscard]] Sequence {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Wait wait;
    Handle inner;  // The awaited sequence; the co_await expression keeps it alive.
    std::exception_ptr fault;

    Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = std::move(next);
      return {};
    }
    std::suspend_always await_transform(Sequence&& next) {
      inner = next.handle_;
      return {};
    }
  };

  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Sequence() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class SequenceRun;
  explicit Sequence(Handle handle) : handle_(handle) {}

  Handle handle_;
};

class SequenceRun;

/// Names a started sequence. It may be empty, and may outlive the sequence.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : run_(std::move(run)) {}

  bool IsRunning() const;

  /// No later step runs. A sequence that stops itself goes on to its next co_await.
  void Stop() const;

 private:
  std::weak_ptr<SequenceRun> run_;
};
