#pragma once

#include <concepts>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>

/// The base of everything that a Ref can point to.
class Referable {
 public:
  Referable() = default;
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable() = default;

  /// Expires together with the object.
  std::weak_ptr<const void> Lifetime() const { return lifetime_; }

 private:
  std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
};

/// A weak handle, the only way to remember a node or a component past the current call.
/// It reads as empty once its target is gone, and using it then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : target_(&target), lifetime_(target.Lifetime()) {}
  Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}

  template <class Derived>
    requires std::convertible_to<Derived*, T*>
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  T* Get() const { return lifetime_.expired() ? nullptr : target_; }
  explicit operator bool() const { return !lifetime_.expired(); }

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (lifetime_.expired()) {
      throw std::logic_error(std::string("Empty handle in ") +
                             std::source_location::current().function_name());
    }
    return *target_;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> lifetime_;
};
