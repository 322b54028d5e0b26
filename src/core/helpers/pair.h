/*
 * Groups two values of any types, compares them member by member and prints them; the fmt
 * formatter goes through ToString, so both give the same text.
 */
#pragma once

#include <fmt/core.h>

#include <string>

/// Two values that travel together.
template <class T, class U>
struct Pair {
  T First{};
  U Second{};

  bool operator==(const Pair&) const = default;
  bool Compare(const Pair& other) const { return *this == other; }
  bool Compare(const T& first, const U& second) const { return First == first && Second == second; }

  // A pair of 2 and 5 gives "[Pair: 2, 5]". Both types must be ones that fmt can print.
  std::string ToString() const { return fmt::format("[Pair: {0}, {1}]", First, Second); }
};

template <class T, class U>
struct fmt::formatter<Pair<T, U>> : fmt::formatter<fmt::string_view> {
  auto format(const Pair<T, U>& pair, fmt::format_context& context) const {
    return fmt::format_to(context.out(), "{}", pair.ToString());
  }
};
