#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/event.h"

/// An event whose handlers can keep it from those behind them. Fixed handlers always run; dynamic
/// ones follow, in order, until one returns false:
///
///     sceneLoaded += {this, &Bar::MapLoaded};
///     sceneLoaded.Trigger(name);
///
/// A handler ends with its owner. The lists are walked by position, so a handler added during a
/// trigger runs in it, and one that removes itself should return false or the next is passed over.
template <class T>
class SmartEvent {
 public:
  using GenMethod = Handler<bool(T)>;

  /// Returns the handler's index in its list.
  int Add(GenMethod method, bool isFixed) {
    List(isFixed).push_back(std::move(method));
    return static_cast<int>(List(isFixed).size()) - 1;
  }

  void Add(GenMethod method, int at, bool isFixed) {
    List(isFixed).insert(List(isFixed).begin() + at, std::move(method));
  }

  /// Removes one equal handler, if there is any.
  void Remove(const GenMethod& method, bool isFixed) {
    Methods& list = List(isFixed);
    const auto found = std::find(list.begin(), list.end(), method);
    if (found != list.end()) list.erase(found);
  }

  void Remove(int at, bool isFixed) { List(isFixed).erase(List(isFixed).begin() + at); }

  template <std::predicate<const GenMethod&> Predicate>
  void RemoveAll(Predicate predicate, bool isFixed) {
    std::erase_if(List(isFixed), predicate);
  }

  void Trigger(T value) {
    Walk(fixedMethods_, value, /*mayDecline=*/false);
    Walk(dynamicMethods_, value, /*mayDecline=*/true);
  }

  SmartEvent& operator+=(GenMethod method) {
    Add(std::move(method), false);
    return *this;
  }

  SmartEvent& operator-=(const GenMethod& method) {
    Remove(method, false);
    return *this;
  }

  /// Removes every equal dynamic handler.
  SmartEvent& operator/=(const GenMethod& method) {
    std::erase(dynamicMethods_, method);
    return *this;
  }

 private:
  using Methods = std::vector<GenMethod>;

  Methods& List(bool isFixed) { return isFixed ? fixedMethods_ : dynamicMethods_; }

  static void Walk(Methods& list, T& value, bool mayDecline) {
    std::erase_if(list, [](const GenMethod& method) { return !method.IsAlive(); });
    for (size_t i = 0; i < list.size(); ++i) {
      // A copy, since it may remove itself.
      const GenMethod method = list[i];  // NOLINT(performance-unnecessary-copy-initialization)
      bool passesOn = true;
      if (method.IsAlive()) Guarded([&] { passesOn = method(value); });
      if (mayDecline && !passesOn) return;
    }
  }

  Methods fixedMethods_;
  Methods dynamicMethods_;
};
