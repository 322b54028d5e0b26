/*
 * Holds three values of independent types and compares them one by one; only ToString needs types
 * that fmt can format, since template members are built when used.
 */
#pragma once

#include <fmt/core.h>

#include <string>

/// Three values that travel together.
template <class T, class U, class W>
struct Trio {
  T First{};
  U Second{};
  W Third{};

  bool operator==(const Trio&) const = default;
  bool Compare(const Trio& other) const { return *this == other; }
  bool Compare(const T& first, const U& second, const W& third) const {
    return First == first && Second == second && Third == third;
  }

  std::string ToString() const {
    return fmt::format("[Trio: {0}, {1}, {2}]", First, Second, Third);
  }
};
