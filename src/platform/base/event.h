#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/ref.h"

using Action = std::function<void()>;

template <class Signature>
class Handler;

/// Something to call, which may be bound to an owner and then ends with it.
/// Two handlers are equal when they call the same function on the same object; a lambda is equal
/// to nothing.
template <class Result, class... Args>
class Handler<Result(Args...)> {
 public:
  using Function = std::function<Result(Args...)>;

  template <std::invocable<Args...> Callable>
    requires(!std::same_as<Callable, Handler>)
  Handler(Callable callable) : function_(callable) {
    if constexpr (std::is_pointer_v<Callable>) Identify(callable);
  }

  Handler(const Referable* owner, Function function)
      : function_(std::move(function)), owner_(owner), owned_(true) {}

  template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  Handler(Owner* owner, Method method)
      : Handler(owner, [owner, method](Args... args) { return (owner->*method)(args...); }) {
    Identify(method);
  }

  bool IsAlive() const { return !owned_ || static_cast<bool>(owner_); }
  Result operator()(Args... args) const { return function_(args...); }

  bool operator==(const Handler& other) const {
    return identity_ != Identity{} && identity_ == other.identity_ && owner_ == other.owner_;
  }

 private:
  using Identity = std::array<char, 2 * sizeof(void*)>;

  template <class Pointer>
  void Identify(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof(Identity));
    std::memcpy(identity_.data(), &pointer, sizeof pointer);
  }

  Function function_;
  Ref<const Referable> owner_;
  bool owned_ = false;
  Identity identity_{};
};

/// A list of handlers, called in the order they were added:
///
///     finished.Add(this, &Controller::OnFinished);
///     finished.Add(this, [this] { ... });
///     finished();
///
/// A handler added during a raise is first called by the next one, and a handler may remove itself.
template <class... Args>
class Event {
 public:
  using Listener = Handler<void(Args...)>;

  void Add(Listener listener) {
    std::erase_if(listeners_, [](const Listener& old) { return !old.IsAlive(); });
    listeners_.push_back(std::move(listener));
  }

  template <class Owner, class Callable>
  void Add(Owner* owner, Callable callable) {
    Add(Listener(owner, std::move(callable)));
  }

  /// Removes one equal handler, if there is any.
  void Remove(const Listener& listener) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
      if (*it != listener) continue;
      listeners_.erase(it);
      return;
    }
  }

  template <class Owner, class Method>
  void Remove(Owner* owner, Method method) {
    Remove(Listener(owner, method));
  }

  void Clear() { listeners_.clear(); }

  void operator()(Args... args) const {
    for (const Listener& listener : std::vector(listeners_)) {
      if (listener.IsAlive()) Guarded([&] { listener(args...); });
    }
  }

 private:
  std::vector<Listener> listeners_;
};
